#pragma once
// The model behind the Joining Draw question: the players who sat out the
// current round and are due to play the next, whom the director confirms
// as present before that round is drawn.

#include <string>

namespace TourJoinMaster {

class MJoinDrawTube {
 public:
  // The title and the number of players of TheTourMaster.
  MJoinDrawTube();

  // The player of slot player (1 to PlayerCount) sits the current round
  // out and plays the next one; false for any other slot.
  bool MayJoin(int player) const;

  // The list line of the player of slot player (1 to PlayerCount): his
  // name, grade and rounds, TAB-separated (1252); empty for any other slot.
  std::string CellText(int player) const;

  // The tournament title for the caption (1252).
  std::string Title;
  // The tournament's number of players.
  int PlayerCount = 0;
};

}  // namespace TourJoinMaster
