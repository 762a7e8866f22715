#pragma once
// The draw editor and manual pairing over the current round of
// TheTourMaster: the handicap text typed in the draw grid's column "H+K"
// (stones, optionally a sign and the komi), saving an edited draw back into
// the players' games with its boards renumbered, storing a hand pair with its
// handicap, and the draw grid's handicap text and pairing marks of a pair.
// Boards hold slots; stones and komi are in quarter units (4 a stone or a
// point), the komi positive when Black receives it. Nothing here raises of
// its own accord; the pairing primitives' internal errors pass through.

#include "model/Board.h"
#include "model/Player.h"

#include <list>
#include <string>
#include <vector>

namespace DrawMaster {

// The handicap typed for one board in the draw editor.
struct GHandicap {
  // The board (1 to the board count) it was typed for; 0 in a default value.
  int board = 0;
  // Stones Black takes, in quarter units; 0 none.
  int stones = 0;
  // Komi in quarter units: positive when Black receives it, negative when he
  // gives it; 0 none.
  int komi = 0;

  bool operator==(const GHandicap&) const = default;
};

// The results of ParseHandicap. The caller shows HandicapMessage(code): for
// Accepted as the status message, for any other code as an operator error.
namespace HandicapCodes {
inline constexpr int Accepted = 0;       // a handicap, or the empty text
inline constexpr int BadCharacter = -1;  // no digit where one must stand
inline constexpr int NoSign = 1;         // neither '+' nor '-' after the stones
inline constexpr int NoKomi = 2;         // nothing after the sign
inline constexpr int KomiNotDigits = 3;  // something after the komi digits
inline constexpr int TooManyStones = 5;  // 32 stones or more
inline constexpr int TooMuchKomi = 6;    // a komi of 1000 points or more
}  // namespace HandicapCodes

// Reads a handicap text (blanks already trimmed): the stones Black takes in
// digits, optionally followed by '+' and the komi he receives or '-' and the
// komi he gives, in digits ("9", "13+80", "11-20"). Returns a HandicapCodes
// value. stones and komi start at 0 and keep what was read before an error
// (the stones may be set); the empty text is Accepted with both 0. Leading
// zeros are allowed ("009" is 9 stones); a run of digits too long for any
// number is TooManyStones or TooMuchKomi.
int ParseHandicap(const std::string& text, int& stones, int& komi);

// The string-table id of the message for a ParseHandicap code:
// TextId::HandicapEditAccepted for Accepted, TextId::HandicapEditBadCharacter
// for a negative code, TextId::HandicapEditBadCharacter + code otherwise.
int HandicapMessage(int code);

// The handicap of board as text reads it; a bad text gives what ParseHandicap
// read before the error (the draw grid refuses such a text before the draw
// can be saved).
GHandicap MakeHandicap(int board, const std::string& text);

// Every board of loaded that saved does not hold joins saved as {board, 0, 0}
// (a handicap deleted in the editor means no stones and no komi); then saved
// is sorted by board number.
void MergeHandicaps(const std::list<GHandicap>& loaded, std::list<GHandicap>& saved);

// Saves an edited draw: edited[i] (i from 1; element 0 unused) is board i as
// the editor left it, loaded the handicaps shown when the round was loaded
// into the editor and saved those present now. Boards with an empty place,
// a place naming no player, or one player twice are left out. A pair that is
// not already Black against White in the round is made afresh as a fixed game
// (the players' old opponents unpaired first) with the handicap typed for its
// board, or none; a pair that stands keeps its game, or takes the handicap
// typed for its board. The boards are renumbered 1, 2, 3 ... in edited order
// into the round's board list and the players' games; players marked as
// leaving the round are then taken out of the draw; McMahon scores are worked
// out again. Both lists are emptied. False, with the lists emptied and no
// game changed, before the first round.
bool SaveDraw(const std::vector<GBoard>& edited, std::list<GHandicap>& loaded, std::list<GHandicap>& saved);

// Stores a hand pair on board with the handicap of text: a ParseHandicap code
// other than Accepted is returned and nothing is set; otherwise the pair
// becomes a fixed game on board (Black the pair's black) and Accepted is
// returned.
int SetBoardHandicap(int board, const GBoard& pair, const std::string& text);

// The handicap that a, taking Black, would get against b now under the draw
// system ("9", "13+80", "11-20": whole stones, then the komi with its sign),
// given only when a is the weaker: by McMahon score in McMahon, by grade in
// Swiss Handicap and All play all Handicap. Empty in the other systems, for a
// handicap under one stone, and when either player is missing.
std::string HandicapText(const GPlayer* a, const GPlayer* b);

// The marks of the draw grid for slots a (Black) and b (White) of the current
// round: playedBefore when b was a's opponent in an earlier round; reversed
// when the pair would have a handicap and a's grade is above b's (the stronger
// would take Black). Both false when either slot names no player.
void PairingMarks(int a, int b, bool& playedBefore, bool& reversed);

}  // namespace DrawMaster
