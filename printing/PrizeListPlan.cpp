#include "printing/PrizeListPlan.h"

#include "tools/Text.h"

#include <algorithm>

namespace PrizeListPrint {

namespace {

// The blanks after the round in the list title.
constexpr const char* TitleTail = "          ";

}  // namespace

std::optional<PrizeHeader> ReadHeader(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return std::nullopt;
  const std::vector<std::string> title = Printing::LineFields(lines[0], ColumnCount);
  const std::vector<std::string> headings = Printing::LineFields(lines[1], ColumnCount);
  if (Printing::FilledCount(title) < ColumnCount || Printing::FilledCount(headings) < ColumnCount) {
    return std::nullopt;
  }
  const std::optional<int> players = Printing::CountField(title[6]);
  // The prize count may say no more than the lines that follow it.
  if (!players || lines.size() - 2 < static_cast<std::size_t>(*players)) return std::nullopt;
  PrizeHeader header;
  header.listTitle = title[0] + "   " + title[1] + Tools::TextConstants::Blank + title[2] + TitleTail;
  header.tournament = title[3] + Tools::TextConstants::Blank + title[4];
  header.playersWord = title[7];
  header.players = *players;
  std::copy(headings.begin(), headings.end(), header.headings.begin());
  return header;
}

std::array<PrCell, ColumnCount> ColumnsOf(int left, int charWidth) {
  struct Placing {
    int gap, width;
    std::uint8_t alignment;
  };
  // NO, ID, NAME, GRADE, CLUB, COUNTRY, WINS, RANK: 113 characters in all.
  const Placing placings[ColumnCount] = {{0, 6, 0},  {1, 7, 0},  {2, 28, 0}, {0, 10, 1},
                                         {1, 20, 0}, {1, 20, 0}, {3, 6, 2},  {1, 7, 2}};
  std::array<PrCell, ColumnCount> columns;
  for (int k = 0; k < ColumnCount; ++k) {
    const Placing& p = placings[k];
    PrCell& cell = columns[static_cast<std::size_t>(k)];
    // Each column after the first is a unit wider than its characters.
    cell.left = k == 0 ? left : columns[static_cast<std::size_t>(k) - 1].right + p.gap * charWidth;
    cell.right = cell.left + p.width * charWidth + (k == 0 ? 0 : 1);
    cell.alignment = p.alignment;
  }
  return columns;
}

std::array<PrCell, 3> TitleCells(int leftMargin, int rightMargin, int top, int lineHeight, int titleWidth,
                                 int bannerWidth) {
  const int line = rightMargin - leftMargin;
  // The middle starts and ends a unit after its neighbours: the banner's
  // part is as wide as the banner measured.
  int middle = line - titleWidth - bannerWidth - 2;
  if (middle < 0) {
    titleWidth = 3 * line / 8;
    middle = line / 4;
  }
  std::array<PrCell, 3> cells;
  cells[0].left = leftMargin;
  cells[0].right = leftMargin + titleWidth;
  cells[0].alignment = 3;
  cells[1].left = cells[0].right + 1;
  cells[1].right = cells[1].left + middle;
  cells[1].alignment = 4;
  cells[2].left = cells[1].right + 1;
  cells[2].right = rightMargin;
  cells[2].alignment = 5;
  for (PrCell& cell : cells) {
    cell.top = top;
    cell.bottom = top + lineHeight;
  }
  return cells;
}

std::vector<std::string> PlayerFields(const std::string& line) {
  return Printing::LineFields(line, ColumnCount);
}

}  // namespace PrizeListPrint
