#pragma once
// The arithmetic of a printed page, apart from any painting: the page's
// metrics and margins, how many blocks of five rows fit below a header, how
// rows fall onto pages and where each row of a page stands, the page text
// ("PAGE 1 OF 2") and the shortening of a field that is too wide. Every
// printout plans its pages with these before it paints, so a plan can be
// checked without a window or a printer. Every figure is in device units of
// the printable area: origin at its top-left corner, x right, y down.

#include "tools/ETour.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One cell of a printed layout: a rectangle and where text sits in it. A
// cell made without values is empty and centred both ways.
struct PrCell {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // 3 x vertical + horizontal: 0 top left, 1 top centre, 2 top right,
  // 3 middle left, 4 middle centre, ... 8 bottom right.
  std::uint8_t alignment = 4;
};

namespace Printing {

// column's cell on a row: its left, right and alignment from top to top +
// height.
PrCell RowCell(const PrCell& column, int top, int height);

// Raises the printer layer's error: ETour of class cls with module
// "PrinterAPI" and the given function and message texts (class 0 is logged
// first). Every failure of the page layer and the printouts goes through it.
[[noreturn]] void RaiseError(ErrorClass cls, std::int16_t function, std::int16_t message);

// What a page device tells of its page, in its own units.
struct PageMetrics {
  int pixelsPerInchX = 0;  // horizontal resolution, units per inch
  int pixelsPerInchY = 0;  // vertical resolution, units per inch
  int physWidth = 0;       // the whole sheet of paper
  int physHeight = 0;
  int physOffsetX = 0;  // where the printable area starts on the paper
  int physOffsetY = 0;
  int printWidth = 0;  // the printable area
  int printHeight = 0;
};

// The margins of a page as x and y coordinates of the printable area.
struct PageMargins {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
};

// A twentieth of the width at either side and a thirtieth of the height at
// top and bottom (rounded half away from zero), inside the printable area
// wherever the offset puts it on the paper. Raises the OPERATOR ERROR "The
// printer driver is corrupt" when the paper is smaller than its offset and
// printable area.
PageMargins MarginsOf(const PageMetrics& page);

// How many blocks of five rows fit between top and bottom below a header:
// rows of a/b line heights, gaps of d/b line heights between the blocks
// (none after the last). 0 when less than two line heights remain below
// the header, or when b is not positive.
int BlocksThatFit(int a, int b, int header, int d, int lineHeight, int top, int bottom);

// How many rows a page holds below a header, as BlocksThatFit counts them:
// whole blocks of five when one fits, else as many rows as fit, so that a
// page too low for a block (a landscape page with wide margins) still
// prints its rows a few at a time. 0 when not one row fits.
int RowsPerPage(int a, int b, int header, int d, int lineHeight, int top, int bottom);

// How many rows of a table, from row first (from 1) of its rows, fit in
// room together with the table's heading above them: heading and rows are
// rowHeight high, and half a row more follows every fifth row of the table
// (the gap below the last row printed need not fit). 0 when not even one
// row fits.
int TableRowsThatFit(int rowHeight, int first, int rows, int room);

// The rows of a printout spread over its pages, a fixed number a page.
struct PagePlan {
  int rows = 0;         // the rows of the whole printout
  int rowsPerPage = 0;  // at least 1
  int pages = 0;        // 0 only when there are no rows

  // The first and the last row (from 1) of page (from 1).
  int FirstRow(int page) const;
  int LastRow(int page) const;
};

// The plan of rows over pages of rowsPerPage rows; none when not one row
// fits on a page or the count of rows is negative, so that a page too
// small for its printout fails rather than never ends.
std::optional<PagePlan> PlanPages(int rows, int rowsPerPage);

// pageWord, a blank, the page, a blank, ofWord, a blank and the pages, as
// "PAGE 2 OF 5".
std::string PageText(const std::string& pageWord, int page, const std::string& ofWord, int pages);

// word, three blanks, first, " - " and last: the rows a page holds, as
// "PLAYERS   41 - 80".
std::string RangeText(const std::string& word, int first, int last);

// The widest RangeText that the pages of a list of rows print, to be
// measured for its cell: both numbers nines of as many digits as the last
// row has ("PLAYERS   999 - 999" for 180 rows, four nines from row 1000).
// Figures of a printing face are all of one width.
std::string WidestRangeText(const std::string& word, int rows);

// Where row k (from 0) of a page starts below the first row when rows of
// rowHeight stand in blocks of five with a further gapAfterFive after each.
int RowOffset(int k, int rowHeight, int gapAfterFive);

// The text a field of boxWidth shows, every text measured with width as
// it prints: unchanged when it fits (a text that cannot be measured counts
// as 0 wide and fits); else its longest beginning that fits together with
// "..." after it, when that keeps more than three characters; else, without
// dots, its longest beginning that fits alone (none when not even one
// character fits). What it gives is always measured to fit, so the painter
// clips no letter and no dot (a cut estimated from the average character
// width left many texts too wide).
std::string ShortenedField(const std::string& text, int boxWidth,
                           const std::function<int(const std::string&)>& width);

// The text of a heading that most overflows its room: the width it needs
// and the room it has, in device units.
struct Overflow {
  int needs = 0;
  int room = 1;

  // Takes a text that needs textNeeds in textRoom when it overflows more
  // than the one taken before.
  void Take(int textNeeds, int textRoom);
  bool Fits() const { return needs <= room; }
};

// The average width, from width down, of a font in which the texts that
// overflowAt measures in a font of a given width fit: narrowed by the
// worst overflow's room / needs at a time, at most times times, so that a
// heading too wide for a narrow page is printed whole in a narrower font.
// The last call of overflowAt is for the width returned.
int NarrowToFit(int width, int times, const std::function<Overflow(int width)>& overflowAt);

// A column head as printed: its text over the columns from to to of a
// table.
struct Head {
  int from = 0;
  int to = 0;
  std::string text;
};

// How far heads overflow their columns when each, width(text) wide, must
// stand a blank clear of its neighbours: a centred head has half a blank
// on either side, one at the left of its columns a blank on its right. A
// head over columns of no width (a column not shown) is not printed and
// counts for nothing.
Overflow HeadsOverflow(const std::vector<Head>& heads, std::span<const PrCell> columns, int blank,
                       const std::function<int(const std::string&)>& width);

// A cell from left, width + 1 wide, with that alignment (top and bottom 0).
PrCell CellAfter(int left, int width, std::uint8_t alignment);

// How many of fields are not empty.
int FilledCount(const std::vector<std::string>& fields);

// The fields of line split at TABs into at most n fields (those after the
// n-th ignored, missing ones empty).
std::vector<std::string> LineFields(const std::string& line, int n);

// The number in field when it is one to nine decimal digits and nothing
// else; none otherwise, so that a count read from a print file is known
// sound before it indexes anything.
std::optional<int> CountField(const std::string& field);

// The lines of a print file as its writer wrote them (1252 bytes, CR LF
// after each); false when it cannot be read.
bool ReadPrintFile(const std::filesystem::path& file, std::vector<std::string>& lines);

}  // namespace Printing
