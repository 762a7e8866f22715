#pragma once
// The plan of the printed prize list, apart from any painting: the two
// header lines of "PrizePRI.txt" checked and read, the eight columns in
// average characters of the body font, the three parts of the title line
// and the fields of a player line. The printout measures, plans, then
// paints.

#include "printing/PagePlan.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace PrizeListPrint {

// The fields of every line of the file and the columns of the page.
inline constexpr int ColumnCount = 8;
// The body font is as wide as this many characters fill the line.
inline constexpr int LineCharacters = 113;

// What lines 0 and 1 of the file say.
struct PrizeHeader {
  std::string listTitle;                          // "PRIZE LIST   ROUND 5" and ten blanks
  std::string tournament;                         // the tournament and its year
  std::string playersWord;                        // "PLAYERS"
  int players = 0;                                // player lines that follow the two header lines
  std::array<std::string, ColumnCount> headings;  // NO, ID, NAME, ... RANK
};

// Reads the header of the file's lines; none when one of the eight fields
// of line 0 or of line 1 is empty, when the count of player lines is not a
// plain count, or when fewer player lines follow than it announces.
std::optional<PrizeHeader> ReadHeader(const std::vector<std::string>& lines);

// The eight columns from left in characters charWidth wide; their tops and
// bottoms are set row by row.
std::array<PrCell, ColumnCount> ColumnsOf(int left, int charWidth);

// The three parts of the title line from the top margin, lineHeight high:
// the list title (titleWidth wide), the tournament in the middle and the
// banner (bannerWidth wide) to the right margin. When the two do not leave
// a middle, the line is split three eighths, a quarter, three eighths.
std::array<PrCell, 3> TitleCells(int leftMargin, int rightMargin, int top, int lineHeight, int titleWidth,
                                 int bannerWidth);

// The eight fields of a player line (missing ones empty).
std::vector<std::string> PlayerFields(const std::string& line);

// Fractions of the body line: the row height is RowTimes / Per, the gap
// after a block GapTimes / Per.
inline constexpr int RowTimes = 78;
inline constexpr int GapTimes = 60;
inline constexpr int Per = 64;

}  // namespace PrizeListPrint
