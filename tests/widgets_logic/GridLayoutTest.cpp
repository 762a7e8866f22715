/*
 * Tests the grid's layout arithmetic as plain functions, with no widget: how FitColumns shares the
 * pane's width among columns from a first scrolled column on, how PlanGrid picks scroll bars,
 * visible rows and row heights, and how MovePage, MoveRow and MoveColumn move the current row or
 * column and the view's first line, with a beep at an edge. Each test feeds fixed widths and sizes
 * and checks the exact pixels and rows that come out.
 */
#include "widgets/GridLayout.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using GridLayout::ColumnWidth;

// Id, Reg, Name (weighted) and Grade, as the register starts.
const std::vector<ColumnWidth> FourColumns = {{35, false}, {26, false}, {140, true}, {34, false}};
// No weighted column here, so any spare width has to go to the fixed columns themselves.
const std::vector<ColumnWidth> FixedOnly = {{10, false}, {20, false}, {30, false}};

// The taken columns and one line after each.
int TakenWidth(const GridLayout::FittedColumns& fitted, int first, int lineWidth) {
  int sum = 0;
  // Counts one line per taken column, so the sum can be checked against the pane width, which
  // holds the lines too.
  for (int c = first; c <= fitted.last; ++c) sum += fitted.widths[static_cast<std::size_t>(c)] + lineWidth;
  return sum;
}

TEST(GridLayoutTest, FitColumnsFillsThePaneToOnePixelShort) {
  struct Case {
    const char* name;
    std::vector<ColumnWidth> table;
    int clientWidth;
    std::vector<int> widths;
    int last;
  };
  const std::vector<Case> cases = {
      {"weighted column stretches", FourColumns, 300, {35, 26, 201, 34}, 3},
      {"exact fit keeps nominal widths, last one pixel less", FixedOnly, 62, {10, 20, 29}, 2},
      {"fixed columns share by their widths", FixedOnly, 72, {10, 23, 36}, 2},
      {"only the first column fits and takes the pane", FourColumns, 100, {35, 63, 140, 34}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GridLayout::FittedColumns fitted = GridLayout::FitColumns(c.table, 1, c.clientWidth, 1);
    EXPECT_EQ(fitted.widths, c.widths);
    EXPECT_EQ(fitted.last, c.last);
    // Column 0 and its line, plus the taken columns and theirs, add up to the client width. At 300
    // that is 36 + (26+1 + 201+1 + 34+1) = 300, the weighted column taking all 61 spare pixels.
    EXPECT_EQ(TakenWidth(fitted, 1, 1), c.clientWidth - c.table[0].nominal - 1);
  }
}

TEST(GridLayoutTest, FitColumnsFromColumnZeroFitsNothing) {
  const GridLayout::FittedColumns fitted = GridLayout::FitColumns(FourColumns, 0, 300, 1);
  EXPECT_EQ(fitted.widths, (std::vector<int>{35, 26, 140, 34}));
  // With column 0 as the first, last stays 0 and the nominal widths come back unchanged.
  EXPECT_EQ(fitted.last, 0);
}

TEST(GridLayoutTest, PlanGridChoosesBarsAndRowHeights) {
  // 30 rows of 18 pixels in 250: 12 whole rows below a header of 25.
  const GridLayout::GridPlan tall = GridLayout::PlanGrid(FourColumns, 400, 250, 10, 31, 18, 1);
  EXPECT_FALSE(tall.horizontalBar);
  EXPECT_TRUE(tall.verticalBar);
  // The vertical bar's 10 pixels come off the width: 400 - 10.
  EXPECT_EQ(tall.clientWidth, 390);
  EXPECT_EQ(tall.visibleRows, 12);
  // The header takes what 12 rows of 18 leave, less one line: 250 - 216 - 1 = 33.
  EXPECT_EQ(tall.headerHeight, 250 - 12 * 18 - 1);
  // A data row is its 18 pixels less the 1-pixel line.
  EXPECT_EQ(tall.dataRowHeight, 17);

  // Few rows: no vertical bar, and the columns fill the whole width.
  const GridLayout::GridPlan shortGrid = GridLayout::PlanGrid(FourColumns, 400, 250, 10, 5, 18, 1);
  EXPECT_FALSE(shortGrid.verticalBar);
  // Four widths and three lines fill the 400 pixels to one short.
  EXPECT_EQ(std::accumulate(shortGrid.widths.begin(), shortGrid.widths.end(), 0) + 3, 400 - 1);
}

TEST(GridLayoutTest, PlanGridWidensTheLastColumnWhenColumnsScroll) {
  const GridLayout::GridPlan plan = GridLayout::PlanGrid(FourColumns, 100, 200, 10, 5, 18, 1);
  EXPECT_TRUE(plan.horizontalBar);
  // The horizontal bar's 10 pixels come off the height instead.
  EXPECT_EQ(plan.clientHeight, 190);
  EXPECT_EQ(plan.headerHeight, 190 - 9 * 18 - 1);
  // Scrolled fully right, the last column fills what column 0 leaves.
  EXPECT_EQ(plan.widths, (std::vector<int>{35, 63, 140, 63}));
}

TEST(GridLayoutTest, MovePageByWholePages) {
  struct Case {
    int top, visible, rows, direction;
    int newTop;
    bool beep, pastLastRow;
  };
  const std::vector<Case> cases = {
      {1, 10, 100, -1, 1, true, false},     // first page: only a beep
      {1, 10, 100, +1, 11, false, false},   // next page
      {11, 10, 100, -1, 1, false, false},   // previous page
      {5, 10, 100, -1, 1, true, false},     // inside the first page: back to its start
      {81, 10, 100, +1, 91, false, false},  // to the last page
      {91, 10, 100, +1, 91, true, true},    // last page: beep, past the last row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "top " << c.top << " direction " << c.direction);
    const GridLayout::PageMove move = GridLayout::MovePage(c.top, c.visible, c.rows, c.direction);
    EXPECT_EQ(move.topRow, c.newTop);
    EXPECT_EQ(move.beep, c.beep);
    EXPECT_EQ(move.pastLastRow, c.pastLastRow);
  }
}

TEST(GridLayoutTest, MoveRowAtTheEdgesAndOutOfView) {
  struct Case {
    const char* name;
    int current, top, direction;
    int newCurrent, newTop;
    bool beep, pastLastRow;
  };
  // 100 rows (99 data rows), 10 in view.
  const std::vector<Case> cases = {
      {"out of view only scrolls", 50, 1, +1, 50, 50, false, false},
      {"up from row 1 beeps", 1, 1, -1, 1, 1, true, false},
      {"down from the last row beeps", 99, 90, +1, 99, 90, true, true},
      {"down past the view scrolls one row", 10, 1, +1, 11, 2, false, false},
      {"inside the view the top stays", 5, 1, +1, 6, 1, false, false},
      {"up past the view scrolls back", 20, 20, -1, 19, 19, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GridLayout::LineMove move = GridLayout::MoveRow(c.current, c.top, 10, 100, c.direction);
    EXPECT_EQ(move.current, c.newCurrent);
    EXPECT_EQ(move.first, c.newTop);
    EXPECT_EQ(move.beep, c.beep);
    EXPECT_EQ(move.pastLastRow, c.pastLastRow);
  }
}

TEST(GridLayoutTest, MoveColumnScrollsAndNeverEntersColumnZero) {
  const std::vector<int> widths = {35, 26, 140, 34, 74};
  struct Case {
    const char* name;
    int current, left, direction;
    int newCurrent, newLeft;
    bool beep;
  };
  // 200 pixels: with left column 1, columns 1 and 2 start at 36 and 63;
  // column 2 ends at 203 and is not wholly in view.
  const std::vector<Case> cases = {
      {"right into a column cut by the edge scrolls", 1, 1, +1, 2, 2, false},
      {"left from column 1 beeps", 1, 1, -1, 1, 1, true},
      {"out of view scrolls first, then moves", 2, 1, -1, 1, 1, false},
      {"right from the last column beeps", 4, 4, +1, 4, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GridLayout::LineMove move = GridLayout::MoveColumn(c.current, c.left, widths, 200, 1, c.direction);
    EXPECT_EQ(move.current, c.newCurrent);
    EXPECT_EQ(move.first, c.newLeft);
    EXPECT_EQ(move.beep, c.beep);
  }
  // Column 0 counts as in view even with column 3 at the left.
  EXPECT_TRUE(GridLayout::ColumnInView(0, 3, widths, 200, 1));
  // With column 1 at the left, column 2 ends at 203, past the 200 pixels.
  EXPECT_FALSE(GridLayout::ColumnInView(2, 1, widths, 200, 1));
  // Once column 2 is the left column, it is in view.
  EXPECT_TRUE(GridLayout::ColumnInView(2, 2, widths, 200, 1));
}

}  // namespace
