#pragma once
// The model behind the rank list viewer: it ranks the tournament when it is
// built and gives the text of every cell of the viewer's grid, the standings
// of the viewed round, one row per ranked player in rank order. Nothing is
// written back; the ranking itself stays (the register rows in rank order,
// the places, scores and tie-break values), and putting the register's own
// order back is the opening command's business.

#include <string>

class GPlayer;

namespace TourRankMaster {

// The columns before the rounds: place, number, name, grade, club, country,
// group, wins, McMahon score and the two tie-breaks.
inline constexpr int FixedTextColumns = 11;
// Place, number and name stay in view while the other columns scroll.
inline constexpr int StillColumns = 3;

class MRankTube {
 public:
  // Ranks TheTourMaster (Tours::RankSort).
  MRankTube();

  // The text of cell (column, row): the headings in row 0, the player of
  // register row n (1 to PlayerCount) in row n, "?" in every column of a row
  // without a player, and empty beyond the last column.
  std::string CellText(int column, int row) const;

  // The ranked players: those with a round of the rules they do not sit
  // out; 0 when there are none.
  int PlayerCount = 0;
  // The rounds of the rules and the eleven columns before them.
  int ColumnCount = 0;
  // The tournament title for the caption (1252).
  std::string Title;
};

// The player of register row 1 to count of TheTourMaster; null for any
// other row and for a row without a player.
const GPlayer* RankedPlayer(int row, int count);

}  // namespace TourRankMaster
