#pragma once
// The model behind the Tournament Rules dialog: the rules of the open
// tournament in the units the director sees (half points, grades, stones),
// the names its boxes offer, the boards of each room and a copy of the
// pairing parameters. The form edits the tube; the Settings|Rules command
// hands its Outcome to RulesChange::ChangeRules after OK. The checks of what
// the director typed live here, so that they are tested without a window.

#include "commands/RulesChange.h"
#include "model/PairPars.h"
#include "tools/Refusals.h"

#include <array>
#include <string>
#include <vector>

namespace RulesMaster {

// Rooms of a tournament, and the most rounds.
inline constexpr int Rooms = GTour::MaxRooms;
inline constexpr int MaxRounds = 12;

class MRulesTube {
 public:
  // Every field from TheTourMaster; editable while RulesChange::RulesEditable.
  MRulesTube();

  // The board range of a room from its first board and the first board
  // after it: "1-10"; empty when the room has no board.
  static std::string RoomRangeText(int first, int firstAfter);
  // The range of room 1 to Rooms, the rooms numbered through from board 1.
  std::string RoomRange(int room) const;
  // Boards of all rooms together.
  int BoardsTotal() const;

  // What the rounds box offers: the latest round drawn (1 before the first
  // draw) to 12.
  std::vector<std::string> RoundsItems() const;

  // The three edits as typed: stored when each is a whole number within what
  // its edit takes (sign and two digits, two digits, one digit). No refusal
  // when taken; else the refusal, nothing stored.
  Refusals::Refusal TakeEdits(const std::string& handicap, const std::string& komi,
                              const std::string& supergroup);
  // The Boards cell of room 1 to Rooms as typed: empty 0, else a whole
  // number of at most four digits. No refusal when taken; else the
  // refusal, the room then counted as 0.
  Refusals::Refusal TakeBoards(int room, const std::string& text);

  // The advice OK gives before accepting, the first that applies: equal
  // tie-breaks, Cuss with Cusp, SoDos, segregation under EGF, then under
  // NRF, fewer boards than the draw needs. 0 when none applies.
  int Warning() const;

  // The pairing parameters of the tube, and the tube's copy replaced.
  PairPars Pars() const;
  void SetPars(const PairPars& pars);
  // The number of searches as typed into the pairing-parameters dialog:
  // a whole number from 1 to 30, the most attempts a draw makes. No refusal
  // and attempts set when taken; else the refusal, attempts unchanged.
  static Refusals::Refusal ReadAttempts(const std::string& text, int& attempts);

  // The rules in the tournament's units, for RulesChange::ChangeRules.
  RulesChange::NewRules Outcome() const;

  // The names of the boxes (1252), index the code.
  std::vector<std::string> DrawSystemNames;
  std::vector<std::string> TieBreakNames;
  std::vector<std::string> UnresolvedNames;
  // The tournament title for the caption.
  std::string Title;
  // The rules may be changed; the command may clear it.
  bool Editable = false;
  // DrawSystems code.
  int DrawSystem = 0;
  // TieBreaks codes.
  int TieOne = 0;
  int TieTwo = 0;
  // 0 zero, 1 jigo, 2 one.
  int Unresolved = 0;
  int Rounds = 1;
  // The latest round drawn; 0 before the first draw.
  int LatestRound = 0;
  // In half points.
  int PrizeThreshold = 0;
  // 0 ignore club and country above the bar, 1 avoid same club or country.
  int Segregation = 0;
  // 0 NRF, 1 EGF.
  int RuleSet = 0;
  // In grades or stones, as the director types them.
  int HandicapAdjustment = 0;
  int KomiPerStone = 0;
  int SupergroupDisplacement = 0;
  // Boards of the current round; the OK check's measure of enough boards.
  int BoardsInDraw = 0;
  std::array<int, Rooms> BoardsPerRoom{};
  // The stored pairing parameters and the bytes behind them.
  GTour::PairingArea Pairing{};
};

}  // namespace RulesMaster
