#pragma once
// A change of the tournament rules without a window: the rules dialog hands
// over what the director chose, and this checks it against the state of the
// tournament, writes it into the tournament master, works the bars, entry
// scores and handicaps out anew when the draw system moved between the
// McMahon-like systems and the others, writes the whole file and says what
// the windows must show again. A write that fails has been reported by the
// save itself and leaves memory as it was, in agreement with the file.

#include "model/Tour.h"
#include "tools/Refusals.h"

#include <array>
#include <cstdint>

namespace RulesChange {

// The rules as the director left them, in the tournament's own units.
struct NewRules {
  // The fields the dialog edits: draw system, both tie-breaks, rule set,
  // segregation, rounds, handicap adjustment, points per stone,
  // supergroup displacement, prize threshold and unresolved score. The bars
  // and the legacy mark are not taken from here.
  RulesRecord rules;
  // Boards in each room, room 1 first; 0 a room without boards.
  std::array<std::int32_t, GTour::MaxRooms> boardsPerRoom{};
  // The pairing parameters followed by the spare bytes, as the file holds them.
  GTour::PairingArea pairing{};
};

// The most boards a room may have: a field of 2000 players fills one room
// with 1000 boards when registration closes.
inline constexpr int MostBoardsInRoom = 9999;

// How a change ended.
enum class RulesResult {
  Applied,     // in memory and in the file; pending status "Rules Done"
  Refused,     // nothing changed; refusal says why
  NotWritten,  // the file would not take it (reported); memory as before
};

struct RulesOutcome {
  RulesResult result = RulesResult::Refused;
  // The refusal (Refused); none otherwise.
  Refusals::Refusal refusal;
  // The number of rounds changed: every player's round records were resized.
  bool roundsChanged = false;
  // The draw system moved between McMahon or Bar Low and the others: bars,
  // entry scores, top-group codes, scores and handicaps were worked out anew.
  bool systemClassChanged = false;
};

// Whether the rules may be changed in state: from the first tournament
// state up to "Tournament completed"; never while no tournament is open, a
// draw is being made or edited, or an earlier round is viewed.
bool RulesEditable(TourState state);

// Why the tournament master would refuse rules; no refusal when it would
// take them: the state does not allow a change, the rounds
// lie outside the latest round drawn to 12, the searches outside 1 to 30,
// or a code or number lies outside what the file can hold.
Refusals::Refusal RulesRefusal(const NewRules& rules);

// Checks rules (RulesRefusal), then writes them into the tournament master: the
// players' round records resized to a new number of rounds (new games
// empty, state "Round completed" and "Tournament completed" moving into
// each other when the rounds pass the latest round drawn), the rules,
// rooms and pairing parameters stored, rooms in use up to the last room
// with boards, the bars worked out anew on a change of the system's class,
// the whole file written, the counters recounted. An exception on the way
// puts the master back and passes on.
RulesOutcome ChangeRules(const NewRules& rules);

}  // namespace RulesChange
