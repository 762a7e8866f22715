#pragma once
// The arithmetic of the grids' layout and keyboard moves, apart from any
// widget so that it can be checked on its own: fitting the columns to the
// width of a pane, choosing the scroll bars and row heights, and where the
// current cell and the top row go for a row, column or page move.

#include <vector>

namespace GridLayout {

// One column of a width table.
struct ColumnWidth {
  int nominal = 0;        // designed width in pixels
  bool weighted = false;  // the column may stretch or shrink with the pane
};

// What FitColumns sets.
struct FittedColumns {
  std::vector<int> widths;  // one width per column of the table
  int last = 0;             // the last column that fitted; first when none did
};

// Fits the columns from first onwards into clientWidth less column 0's
// nominal width: columns are taken while they fit at their nominal widths;
// the weighted ones among them share what the others leave, and the last
// taken column absorbs the rounding, so that the taken columns and one grid
// line after each come to one pixel less than that width. Columns not taken
// keep their nominal widths. Nothing is fitted (every width nominal, last =
// first) when first is below 1.
FittedColumns FitColumns(const std::vector<ColumnWidth>& table, int first, int clientWidth, int lineWidth);

// The sizes a grid takes for its client area and rows.
struct GridPlan {
  bool horizontalBar = false;  // columns at their nominal widths are wider than the pane
  bool verticalBar = false;    // more data rows than fit below the header
  int clientWidth = 0;         // the client size once the bars are shown
  int clientHeight = 0;
  int visibleRows = 0;    // whole data rows that fit: clientHeight / rowHeight - 1
  int headerHeight = 0;   // the header row takes what the data rows leave
  int dataRowHeight = 0;  // rowHeight less the grid line
  std::vector<int> widths;
};

// The layout of a grid of rowCount rows (the header included) in a client
// area of width x height without scroll bars, bars of barExtent pixels
// where needed, data rows rowHeight pixels apart: the bars, the header and
// row heights and the column widths (FitColumns from column 1; when not
// every column fits, the last column is widened so that scrolling fully
// right shows the columns at the end filling the pane exactly).
GridPlan PlanGrid(const std::vector<ColumnWidth>& table, int width, int height, int barExtent, int rowCount,
                  int rowHeight, int lineWidth);

// The rows of a grid's data part seen from a page move; rows count from 1.
struct PageMove {
  int topRow = 1;            // the new top row
  bool beep = false;         // the move reached the first or last page
  bool pastLastRow = false;  // page down on the last page
};

// Page up (direction -1) or down (+1) with visibleRows whole rows in view
// and rowCount rows (header included): the top row moves to the start of
// the page before or after the one that holds topRow. Page up from row 1
// only beeps.
PageMove MovePage(int topRow, int visibleRows, int rowCount, int direction);

// A move of the current cell by one row or column along one axis.
struct LineMove {
  int current = 0;           // the new current row or column
  int first = 1;             // the new top row or left column
  bool beep = false;         // the move was refused at an edge
  bool pastLastRow = false;  // a row move down refused on the last row
};

// A row move (direction -1 up, +1 down) of the current row among rowCount
// rows, with topRow the top row and visibleRows whole rows in view. A
// current row out of view is only brought to the top; otherwise the row
// moves, beeping at the edges, and the view follows by one row when the row
// leaves it.
LineMove MoveRow(int current, int topRow, int visibleRows, int rowCount, int direction);

// Whether column lies wholly in view when leftColumn is the first column
// shown after the fixed column 0, in a client area clientWidth wide.
bool ColumnInView(int column, int leftColumn, const std::vector<int>& widths, int clientWidth, int lineWidth);

// A column move of the current column among the columns of widths, with
// leftColumn the left column. A current column out of view first scrolls
// the view by one column; then the column moves, beeping at the edges (the
// fixed column 0 is never entered), and the view follows by one column when
// the column leaves it.
LineMove MoveColumn(int current, int leftColumn, const std::vector<int>& widths, int clientWidth,
                    int lineWidth, int direction);

}  // namespace GridLayout
