#pragma once
// The model behind the Pair Details dialog: one board of the current round,
// its two players side by side and a comment line for each defect of the
// pair. It reads the tournament when it is built and when the form asks for
// a cell; nothing is written back.

#include "model/Board.h"
#include "tools/Refusals.h"

#include <string>
#include <vector>

namespace TourFormMaster {

// The comment lines of a pair: one for each defect flag.
inline constexpr int CommentLineCount = 6;
// The grid: a heading row and ten rows of player texts, a heading column
// and a column for Black and for White.
inline constexpr int PairGridRows = 11;
inline constexpr int PairGridColumns = 3;

class MPairTube {
 public:
  // The tube of board number board (> 0) of the current round, whose
  // players are pair; a board number of 0 or less gives an empty tube.
  MPairTube(int board, const GBoard& pair);

  // The text of cell (row 0 to 10, column 0 to 2) of the grid: headings in
  // row 0 and column 0, Black's texts in column 1, White's in column 2; an
  // empty place has an empty column. Empty outside the grid.
  std::string CellText(int row, int column) const;

  // The board number given.
  int Board = 0;
  // The current round when the tube was built.
  int Round = 0;
  // The slots of Black and White; 0 for an empty place.
  GBoard Pair;
  // The tournament title for the caption (1252).
  std::string Title;
  // "Board 3     Round 5".
  std::string Caption;
  // The text of each defect of the pair in flag order, then empty lines up
  // to CommentLineCount (none for an empty tube).
  std::vector<std::string> CommentLines;
};

// Why the Pair Details command does not open on a row of a draw or results
// grid: no refusal when it opens, else the refusal of "Please select a
// board" for the heading row or no row (row below 1), "There is no board
// here" when boardFound is false, "Please select a non-empty board" when
// neither place of board holds a player.
Refusals::Refusal PairDetailsRefusal(int row, bool boardFound, const GBoard& board);

}  // namespace TourFormMaster
