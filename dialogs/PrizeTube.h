#pragma once
// The model behind the prize list viewer: it orders the tournament by wins
// when it is built and gives the text of every cell of the viewer's grid,
// one row per ranked player, most wins first and equal wins in rank order,
// whatever his number of wins. Nothing is written back; the order stays in
// the register until the opening command puts the register's own back.

#include <string>

namespace TourPrizeMaster {

// Row number, number, name, grade, club, country, wins and place.
inline constexpr int PrizeColumnCount = 8;

class MPrizeTube {
 public:
  // Orders TheTourMaster by wins (Tours::RankSortByWins).
  MPrizeTube();

  // The text of cell (column, row): the headings in row 0, the player of
  // register row n (1 to PlayerCount) in row n, "?" in every column of a row
  // without a player, and empty beyond the last column.
  std::string CellText(int column, int row) const;

  // The ranked players; 0 when there are none.
  int PlayerCount = 0;
  // Always PrizeColumnCount.
  int ColumnCount = PrizeColumnCount;
  // The tournament title for the caption (1252).
  std::string Title;
};

}  // namespace TourPrizeMaster
