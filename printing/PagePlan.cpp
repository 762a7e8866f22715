/*
 * Page arithmetic and text helpers shared by the printouts: margins from the page metrics, how
 * many rows or five-row blocks fit between the margins, the split of rows into pages, page and
 * range texts, a field shortened to its box, and a font narrowed until its headings fit. Overflow
 * keeps the worst ratio of needed width to room, and NarrowToFit scales a font width by that ratio
 * through a measuring callback. ReadPrintFile turns a print file into lines, which LineFields,
 * FilledCount and CountField then split and check.
 */
#include "printing/PagePlan.h"

#include "tools/Cp1252.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace Printing {

PrCell RowCell(const PrCell& column, int top, int height) {
  PrCell cell = column;
  cell.top = top;
  cell.bottom = top + height;
  return cell;
}

// Every printing error is raised under the PrinterAPI module, with the caller's function and
// message texts.
void RaiseError(ErrorClass cls, std::int16_t function, std::int16_t message) {
  ToolsGUI::ThrowTour(cls, TextId::ModulePrinterAPI, function, message);
}

// The printable area plus its offset must lie within the paper, else the driver is taken as
// corrupt.
PageMargins MarginsOf(const PageMetrics& page) {
  if (page.physWidth < page.physOffsetX + page.printWidth ||
      page.physHeight < page.physOffsetY + page.printHeight) {
    RaiseError(ErrorClasses::Operator, TextId::FunctionPrSheet, TextId::MessagePrinterDriverCorrupt);
  }
  // Margins of a twentieth of the width at each side and a thirtieth of the height at top and
  // bottom: a printWidth of 4000 gives left 200 and right 3800.
  const double left = 0.05 * page.printWidth;
  const double top = page.printHeight / 30.0;
  PageMargins margins;
  margins.left = static_cast<int>(std::lround(left));
  margins.right = static_cast<int>(std::lround(left + (page.printWidth - 2 * left)));
  margins.top = static_cast<int>(std::lround(top));
  margins.bottom = static_cast<int>(std::lround(top + (page.printHeight - 2 * top)));
  // The sheet draws in the printable area's own coordinates, whose origin
  // already lies the offset in from the paper's edge: the offset (which
  // holds the margins set up for the printer) is not counted a second time.
  margins.left = std::max(margins.left, 0);
  margins.right = std::min(margins.right, page.printWidth);
  margins.top = std::max(margins.top, 0);
  margins.bottom = std::min(margins.bottom, page.printHeight);
  return margins;
}

// A block is five rows and a gap; the last block needs no gap after it, hence room + gap. With
// lineHeight 64, a 140, b 64 and d 128, a row is 140 and a block 828, so a room of 2000 holds
// (2000 + 128) / 828 = 2 blocks. Under two lines of room nothing fits.
int BlocksThatFit(int a, int b, int header, int d, int lineHeight, int top, int bottom) {
  const int room = bottom - top - header;
  if (b < 1 || room < 2 * lineHeight) return 0;
  const int row = a * lineHeight / b;
  const int gap = d * lineHeight / b;
  const int block = 5 * row + gap;
  // Rows of no height would fit without end: a page takes none of them.
  if (block < 1) return 0;
  return std::max(0, (room + gap) / block);
}

// When no whole block fits, single rows are counted instead, so a short page may still hold a few
// rows.
int RowsPerPage(int a, int b, int header, int d, int lineHeight, int top, int bottom) {
  if (const int blocks = BlocksThatFit(a, b, header, d, lineHeight, top, bottom); blocks > 0)
    return 5 * blocks;
  if (b < 1) return 0;
  const int row = a * lineHeight / b;
  return row < 1 ? 0 : std::max(0, (bottom - top - header) / row);
}

// The heading takes one row, and a half-row gap goes before rows 6, 11, 16 as numbered from 1, not
// from first. With rowHeight 20, first 1 and room 150, rows 1 to 6 reach exactly 150 and fit,
// while row 7 would need 170.
int TableRowsThatFit(int rowHeight, int first, int rows, int room) {
  int height = rowHeight;  // the heading
  int fit = 0;
  for (int row = first; row <= rows; ++row) {
    if (row > first && (row - 1) % 5 == 0) height += rowHeight / 2;
    height += rowHeight;
    if (height > room) break;
    ++fit;
  }
  return fit;
}

// Pages are numbered from 1: with 30 rows to a page, page 2 starts at row 31.
int PagePlan::FirstRow(int page) const { return (page - 1) * rowsPerPage + 1; }

int PagePlan::LastRow(int page) const { return std::min(FirstRow(page) + rowsPerPage - 1, rows); }

std::optional<PagePlan> PlanPages(int rows, int rowsPerPage) {
  if (rows < 0 || rowsPerPage < 1) return std::nullopt;
  PagePlan plan;
  plan.rows = rows;
  plan.rowsPerPage = rowsPerPage;
  // Pages round up: 61 rows at 30 a page make 3 pages, and 0 rows make 0 pages.
  plan.pages = rows / rowsPerPage + (rows % rowsPerPage != 0 ? 1 : 0);
  return plan;
}

std::string PageText(const std::string& pageWord, int page, const std::string& ofWord, int pages) {
  return pageWord + Tools::TextConstants::Blank + Tools::IntToStd(page) + Tools::TextConstants::Blank +
         ofWord + Tools::TextConstants::Blank + Tools::IntToStd(pages);
}

std::string RangeText(const std::string& word, int first, int last) {
  return word + "   " + Tools::IntToStd(first) + " - " + Tools::IntToStd(last);
}

// The smallest all-nines number not below rows, such as 999 for 120 rows, is used as the widest
// range text; growth stops before it would overflow int.
std::string WidestRangeText(const std::string& word, int rows) {
  int nines = 9;
  while (nines < rows && nines <= (std::numeric_limits<int>::max() - 9) / 10) nines = 10 * nines + 9;
  return RangeText(word, nines, nines);
}

// For k 7, rowHeight 20 and gap 10, the offset is 140 + 10 = 150.
int RowOffset(int k, int rowHeight, int gapAfterFive) { return k * rowHeight + (k / 5) * gapAfterFive; }

namespace {

// The most characters of text (below its length) whose beginning, followed
// by tail, fits in boxWidth as width measures it; -1 when not even the
// tail alone fits. The beginnings grow no narrower as they lengthen, so the
// count is sought by halves, and only a count measured to fit is given.
int LongestFitting(const std::string& text, const std::string& tail, int boxWidth,
                   const std::function<int(const std::string&)>& width) {
  const auto fits = [&](int keep) {
    return width(text.substr(0, static_cast<std::size_t>(keep)) + tail) <= boxWidth;
  };
  // The candidate counts run from 0 to one below the text's length, since the whole text was
  // already measured by the caller.
  int fitting = -1;  // measured to fit
  int low = 0;
  int high = static_cast<int>(text.size()) - 1;
  while (low <= high) {
    const int keep = low + (high - low) / 2;
    if (fits(keep)) {
      fitting = keep;
      low = keep + 1;
    } else {
      high = keep - 1;
    }
  }
  return fitting;
}

}  // namespace

std::string ShortenedField(const std::string& text, int boxWidth,
                           const std::function<int(const std::string&)>& width) {
  // An ellipsis is added only when more than three characters can stand before it; otherwise the
  // longest bare beginning is kept, which may be empty.
  if (width(text) <= boxWidth) return text;
  if (const int keep = LongestFitting(text, "...", boxWidth, width); keep > 3)
    return text.substr(0, static_cast<std::size_t>(keep)) + "...";
  return text.substr(0, static_cast<std::size_t>(std::max(0, LongestFitting(text, "", boxWidth, width))));
}

void Overflow::Take(int textNeeds, int textRoom) {
  // A room of zero or less counts as 1. The text is kept when it overflows more, relative to its
  // room, than the one held; the products are taken in 64 bits so wide measures cannot overflow.
  textRoom = std::max(textRoom, 1);
  if (textNeeds > textRoom &&
      static_cast<std::int64_t>(textNeeds) * room > static_cast<std::int64_t>(needs) * textRoom) {
    needs = textNeeds;
    room = textRoom;
  }
}

// The last call of overflowAt is always made with the width that is returned, so whatever the
// callback sets up matches it. Width 20 with needs 1200 against room 1000 becomes 16. The loop
// stops at width 1 or after times narrowings.
int NarrowToFit(int width, int times, const std::function<Overflow(int width)>& overflowAt) {
  for (int narrowed = 0;; ++narrowed) {
    const Overflow overflow = overflowAt(width);
    if (overflow.Fits() || width <= 1 || narrowed == times) return width;
    width = std::max(1, static_cast<int>(static_cast<std::int64_t>(width) * overflow.room / overflow.needs));
  }
}

Overflow HeadsOverflow(const std::vector<Head>& heads, std::span<const PrCell> columns, int blank,
                       const std::function<int(const std::string&)>& width) {
  Overflow overflow;
  for (const Head& head : heads) {
    // A head spans from the left of its first column to the right of its last; the blank is its
    // least room on each side of the text, and a head with no room is skipped.
    const int room =
        columns[static_cast<std::size_t>(head.to)].right - columns[static_cast<std::size_t>(head.from)].left;
    if (room > 0) overflow.Take(width(head.text) + blank, room);
  }
  return overflow;
}

PrCell CellAfter(int left, int width, std::uint8_t alignment) {
  PrCell cell;
  cell.left = left;
  // The right edge lies one unit beyond the measured width.
  cell.right = left + width + 1;
  cell.alignment = alignment;
  return cell;
}

int FilledCount(const std::vector<std::string>& fields) {
  return static_cast<int>(
      std::count_if(fields.begin(), fields.end(), [](const std::string& f) { return !f.empty(); }));
}

std::vector<std::string> LineFields(const std::string& line, int n) {
  // A count of zero or less gives no fields and splits nothing.
  std::vector<std::string> fields(static_cast<std::size_t>(std::max(n, 0)));
  if (n > 0) Tools::SplitTabCount(line, n, fields.data());
  return fields;
}

std::optional<int> CountField(const std::string& field) {
  // Only digits, at most nine of them, so the value always fits in an int; signs and spaces are
  // refused.
  if (field.empty() || field.size() > 9) return std::nullopt;
  if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return Tools::DigitsToInt(field.data(), field.data() + field.size());
}

bool ReadPrintFile(const std::filesystem::path& file, std::vector<std::string>& lines) {
  // The lines are cleared first, so a failed read leaves them empty; the file is read in binary so
  // that its bytes reach the CP1252 split unchanged.
  lines.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  lines = Cp1252::SplitLines(bytes);
  return true;
}

}  // namespace Printing
