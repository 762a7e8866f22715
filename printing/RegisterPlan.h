#pragma once
// The plan of the printed register, apart from any painting: the two header
// lines of "RegPRI.txt" checked and read, the cells of a page worked out
// from the page's width and the measured texts, and the fields of a player
// line. The printout measures, plans, then paints.

#include "printing/PagePlan.h"

#include <optional>
#include <string>
#include <vector>

namespace RegisterPrint {

// The fields a player line of the file holds.
inline constexpr int PlayerFieldCount = 9;
// The register's columns, as the fields of a player line.
enum Column { Id, Reg, Name, Grade, Club, Country, Rounds, Group, Note };

// What lines 0 and 1 of the file say.
struct RegisterHeader {
  std::string sortTitle;   // "REGISTER SORTED BY NAME"
  std::string tournament;  // the tournament and its year
  std::string pageWord;    // "PAGE"
  std::string ofWord;      // "OF"
  int rounds = 0;          // rounds of the tournament, 0 to the most a tournament has
  int players = 0;         // player lines that follow the two header lines
  // The column heads: ID, NAME, GRADE, CLUB/COUNTRY, ROUNDS, GROUP, NOTE.
  std::string heads[7];
};

// Reads the header of the file's lines; none when one of the first six
// fields of line 0 or of the first nine of line 1 is empty, when the
// rounds or players are not a plain count (or more rounds than a
// tournament has), or when fewer player lines follow than announced.
std::optional<RegisterHeader> ReadHeader(const std::vector<std::string>& lines);

// The rounds field ("1 2 _ 4 ... 12") of each of the first players player
// lines, which follow the two header lines: the rounds column is as wide
// as the widest of them prints.
std::vector<std::string> RoundsFields(const std::vector<std::string>& lines, int players);

// The column heads over the body columns, each as its column aligns its
// fields: ID, NAME, GRADE, CLUB/COUNTRY over the club and the country,
// ROUNDS, GROUP and NOTE.
std::vector<Printing::Head> HeadsOf(const RegisterHeader& header);

// What the printout measured on the page, in device units. The heads are
// measured in the font they are printed in, each with a blank of it, so
// that they stand a blank apart.
struct Measures {
  int x0 = 0;           // the left margin
  int y0 = 0;           // the top margin
  int width = 0;        // from the left to the right margin
  int titleLine = 0;    // line height of the title font
  int bodyLine = 0;     // line height of the body font
  int blank = 0;        // width of a blank in the body font
  int gradeWidth = 0;   // the GRADE head and a blank
  int groupWidth = 0;   // the GROUP head and a blank
  int roundsWidth = 0;  // the widest of the ROUNDS head and a blank and the RoundsFields
};

// The cells of every page; the body cells' tops and bottoms are set row by
// row.
struct RegisterLayout {
  PrCell title[3];  // sort title, tournament, page text
  PrCell head[7];   // the column heads, as HeadsOf gives them
  PrCell body[PlayerFieldCount];
  int headerHeight = 0;  // from the top margin to the first row
  int rowHeight = 0;
  int blockGap = 0;  // more after every fifth row
  int firstRowY = 0;
};

// Fractions of the body line: the row height is RowTimes / Per, the gap
// after a block GapTimes / Per.
inline constexpr int RowTimes = 71;
inline constexpr int GapTimes = 77;
inline constexpr int Per = 64;

RegisterLayout LayoutOf(const Measures& m);

// The nine fields of a player line; none when fewer than seven of them are
// filled (group and note may be empty).
std::optional<std::vector<std::string>> PlayerFields(const std::string& line);

}  // namespace RegisterPrint
