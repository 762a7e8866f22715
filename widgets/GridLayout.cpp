/*
 * Layout and keyboard-move arithmetic for a grid whose column 0 stays fixed and whose first row is
 * a header. PlanGrid picks the scroll bars and row heights from the nominal widths, then calls
 * FitColumns to fill the pane. The Move functions turn a key press into a new current cell, top
 * row or left column, plus beep flags. No state is kept between calls.
 */
#include "widgets/GridLayout.h"

#include <algorithm>
#include <cstddef>

namespace GridLayout {

namespace {

std::vector<int> NominalWidths(const std::vector<ColumnWidth>& table) {
  std::vector<int> widths;
  widths.reserve(table.size());
  for (const ColumnWidth& column : table) widths.push_back(column.nominal);
  return widths;
}

int LastIndex(const std::vector<ColumnWidth>& table) { return static_cast<int>(table.size()) - 1; }

}  // namespace

// Example with space 100 and lineWidth 1, a weighted column of 30 then a fixed one of 20. The loop
// gives weightedSum 31 and fixedSum 21. The weighted column becomes 79*30/31 = 76 and the fixed
// one keeps 20. The total 98 then grows the last column to 21, so widths and lines come to 99.
FittedColumns FitColumns(const std::vector<ColumnWidth>& table, int first, int clientWidth, int lineWidth) {
  FittedColumns fitted{NominalWidths(table), first};
  if (first < 1 || table.empty()) return fitted;
  const int space = clientWidth - table[0].nominal;
  int weightedSum = 0;
  int fixedSum = 0;
  int taken = 0;
  for (int c = first; c <= LastIndex(table); ++c) {
    if (weightedSum + fixedSum + table[c].nominal > space) break;
    fitted.last = c;
    ++taken;
    (table[c].weighted ? weightedSum : fixedSum) += table[c].nominal + lineWidth;
  }
  if (taken == 0) return fitted;
  const int last = fitted.last;
  if (weightedSum + fixedSum == space) {
    fitted.widths[last] = table[last].nominal - 1;
    return fitted;
  }
  for (int c = first; c <= last; ++c) {
    // Weighted columns split what the fixed ones leave in proportion to their nominal widths,
    // while the fixed ones keep theirs. With no weighted column, the fixed ones are scaled
    // instead. Integer division rounds down; the step below absorbs it.
    if (weightedSum > 0) {
      if (table[c].weighted) fitted.widths[c] = (space - fixedSum) * table[c].nominal / weightedSum;
    } else {
      fitted.widths[c] = space * table[c].nominal / fixedSum;
    }
  }
  int sum = 0;
  for (int c = first; c <= last; ++c) sum += fitted.widths[c] + lineWidth;
  // The taken columns end one pixel short of the pane, as they do when they
  // fit exactly.
  if (sum != space) fitted.widths[last] += space - sum - 1;
  return fitted;
}

GridPlan PlanGrid(const std::vector<ColumnWidth>& table, int width, int height, int barExtent, int rowCount,
                  int rowHeight, int lineWidth) {
  GridPlan plan;
  if (table.empty() || rowHeight < 1) return plan;
  int columnsWidth = 0;
  for (std::size_t c = 1; c < table.size(); ++c) columnsWidth += table[c].nominal + lineWidth;
  const int space = width - table[0].nominal;
  plan.horizontalBar = columnsWidth > space;
  plan.clientHeight = height - (plan.horizontalBar ? barExtent : 0);
  // One row's height goes to the header. With clientHeight 205 and rowHeight 20, 9 data rows show
  // and the header gets 205 - 180 - 1 = 24 pixels.
  plan.visibleRows = std::max(plan.clientHeight / rowHeight - 1, 0);
  plan.verticalBar = plan.visibleRows < rowCount - 1;
  plan.clientWidth = width - (plan.verticalBar ? barExtent : 0);
  plan.headerHeight = std::max(plan.clientHeight - plan.visibleRows * rowHeight - 1, 1);
  plan.dataRowHeight = std::max(rowHeight - lineWidth, 1);
  if (columnsWidth == space) {
    plan.widths = NominalWidths(table);
    return plan;
  }
  const FittedColumns fitted = FitColumns(table, 1, plan.clientWidth, lineWidth);
  plan.widths = fitted.widths;
  const int last = LastIndex(table);
  if (fitted.last == last) return plan;
  // Not every column fits: widen the last one so that, scrolled fully
  // right, the columns at the end fill the pane to the pixel.
  const int rightSpace = plan.clientWidth - plan.widths[0];
  int sum = 0;
  // Walks back from the last column, counting columns past fitted.last at nominal width, while
  // they fit in rightSpace; column 1 is never counted. The last column then takes the leftover, so
  // this tail ends one pixel short, as fitted columns do.
  for (int c = last; c > 1; --c) {
    const int columnWidth = (c > fitted.last ? table[c].nominal : plan.widths[c]) + lineWidth;
    if (sum + columnWidth > rightSpace) break;
    sum += columnWidth;
  }
  if (sum != rightSpace) plan.widths[last] = table[last].nominal + rightSpace - sum - 1;
  return plan;
}

PageMove MovePage(int topRow, int visibleRows, int rowCount, int direction) {
  PageMove move{topRow};
  const int page = std::max(visibleRows, 1);
  // With page 10 and topRow 15, pageStart is 11. Page up goes to 1. With 30 rows, page down goes
  // to 21; from 21 the test 21 < 20 fails, so the top stays with a beep.
  const int pageStart = page * (topRow / page) + 1;
  if (direction < 0) {
    if (topRow <= 1) {
      move.beep = true;
    } else if (page < pageStart) {
      move.topRow = pageStart - page;
    } else {
      move.topRow = pageStart;
      move.beep = true;
    }
    return move;
  }
  if (pageStart < rowCount - page) {
    move.topRow = pageStart + page;
  } else {
    move.topRow = pageStart;
    move.beep = true;
    move.pastLastRow = true;
  }
  return move;
}

LineMove MoveRow(int current, int topRow, int visibleRows, int rowCount, int direction) {
  LineMove move{current, topRow};
  // inView reads move.first, which stays topRow until the last step, so both checks use the old
  // view. A refused move leaves current in view and never scrolls.
  const auto inView = [&](int row) { return row >= move.first && row < move.first + visibleRows; };
  if (!inView(current)) {
    move.first = current;
    return move;
  }
  if (direction < 0) {
    if (current <= 1) {
      move.beep = true;
    } else {
      --move.current;
    }
  } else if (current >= rowCount - 1) {
    move.beep = true;
    move.pastLastRow = true;
  } else {
    ++move.current;
  }
  if (!inView(move.current)) move.first = std::clamp(topRow + direction, 1, std::max(rowCount - 1, 1));
  return move;
}

bool ColumnInView(int column, int leftColumn, const std::vector<int>& widths, int clientWidth,
                  int lineWidth) {
  const int count = static_cast<int>(widths.size());
  if (column < 0 || column >= count) return false;
  if (column == 0) return true;
  if (column < leftColumn) return false;
  int x = widths[0] + lineWidth;
  // x is the left edge of column. For widths {40,50,60}, lineWidth 1 and leftColumn 1, column 2
  // starts at 41 + 51 = 92 and fits when 152 <= clientWidth.
  for (int c = leftColumn; c < column; ++c) x += widths[c] + lineWidth;
  return x + widths[column] <= clientWidth;
}

LineMove MoveColumn(int current, int leftColumn, const std::vector<int>& widths, int clientWidth,
                    int lineWidth, int direction) {
  LineMove move{current, leftColumn};
  const int lastColumn = static_cast<int>(widths.size()) - 1;
  // scroll shifts the left column one step in the move's direction, kept within 1 and lastColumn.
  // It can run twice in one call.
  const auto scroll = [&] { move.first = std::clamp(move.first + direction, 1, std::max(lastColumn, 1)); };
  if (!ColumnInView(current, move.first, widths, clientWidth, lineWidth)) scroll();
  if (direction < 0) {
    if (current <= 1) {
      move.beep = true;
    } else {
      --move.current;
    }
  } else if (current >= lastColumn) {
    move.beep = true;
  } else {
    ++move.current;
  }
  if (!ColumnInView(move.current, move.first, widths, clientWidth, lineWidth)) scroll();
  return move;
}

}  // namespace GridLayout
