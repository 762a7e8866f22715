#pragma once
// The plan of the printed rank list, apart from any painting: the two
// header lines of "RankPRI.txt" checked and read, the width of the table in
// characters by the club and country styles and the tie-breaks, the
// narrowing of club and country names to codes when the table is too wide
// for the page, the columns, the heading cells and the column heads over
// them, and the fields of a player line. The printout measures, plans, then paints.

#include "printing/PagePlan.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace RankListPrint {

// The columns before the rounds: position, list number, name, grade, club
// and country; the rounds follow, then wins, McMahon score and the two
// tie-break values.
enum Column { Position, Number, Name, Grade, Club, Country, FirstRound };
// The columns other than the rounds.
inline constexpr int FixedColumns = 10;
// The heads line holds at most this many fields (the rounds at their most).
inline constexpr int MostColumns = 22;

// The column of wins, McMahon score and the tie-breaks when the list has
// that many rounds.
inline int WinsColumn(int rounds) { return FirstRound + rounds; }
inline int ScoreColumn(int rounds) { return FirstRound + rounds + 1; }
inline int TieBreak1Column(int rounds) { return FirstRound + rounds + 2; }
inline int TieBreak2Column(int rounds) { return FirstRound + rounds + 3; }

// How clubs and countries are shown: 0 not at all, 1 by code, 2 by name
// (any other digit not at all); cut when names are printed as codes of the
// first three (club) or two (country) characters so that the table fits.
struct LocationStyles {
  int club = 0;
  int land = 0;
  bool clubCut = false;
  bool landCut = false;
};

// What lines 1 and 2 of the file say.
struct RankHeader {
  std::string leftHeading;  // "RANK LIST   ROUND 5"
  std::string title;        // the tournament and its year
  std::string playersWord;  // "PLAYERS"
  int total = 0;            // player lines that follow the two header lines
  int rounds = 0;           // the round of the list, 0 to the most a tournament has
  LocationStyles styles;    // as the layout code gives them, never cut
  bool tieBreak1 = false;   // the rules set tie-break 1
  bool tieBreak2 = false;   // the rules set tie-break 2
  // The column heads, MostColumns of them (missing ones empty).
  std::vector<std::string> heads;
};

// Reads the header of the file's lines; none when line 1 lacks one of its
// eight fields, when the round or the total is not a plain count (or the
// round beyond the most a tournament has), when the layout code is not
// four digits, or when fewer player lines follow than the total announces.
std::optional<RankHeader> ReadHeader(const std::vector<std::string>& lines);

// The widths of the table in characters of the body font.
struct TableWidths {
  int club = 0;        // 5 by code, 18 by name
  int country = 0;     // 4 by code, 14 by name
  int location = 0;    // both, with a blank between when both are shown
  int tieBreak1 = 0;   // 7 when set
  int tieBreak2 = 0;   // 7 when both are set
  int tie = 0;         // both, with a blank between when both are shown
  int characters = 0;  // the whole table
};

TableWidths WidthsOf(const LocationStyles& styles, bool tieBreak1, bool tieBreak2, int rounds);

// The styles with names narrowed to codes, each marked cut.
LocationStyles CutToCodes(LocationStyles styles);

// The columns of the table (FixedColumns + rounds) from left, in
// characters charWidth wide; their tops and bottoms are set row by row.
std::vector<PrCell> ColumnsOf(const TableWidths& widths, int rounds, int left, int charWidth);

// The three heading cells on the top margin, textHeight high: the left
// heading, the title and the players range, leftWidth, titleWidth and
// rangeWidth wide, with the room to spare shared out as two gaps.
std::array<PrCell, 3> HeadingCells(int left, int width, int top, int textHeight, int leftWidth,
                                   int titleWidth, int rangeWidth);

// The head over club and country: "club/country" when both heads are
// there, else the one there is.
std::string LocationHead(const RankHeader& header);
// The head over the tie-breaks, trimmed: "sos/sdos" with both, else the
// first.
std::string TieBreakHead(const RankHeader& header);

// The heads printed over the table, each centred over its columns, left to
// right: position, list number, name and grade, club and country as one,
// the rounds, wins and McMahon score, the tie-breaks as one; empty heads
// are left out.
std::vector<Printing::Head> HeadsOf(const RankHeader& header);

// The fields of a player line, one for each column (missing ones empty,
// those beyond the columns left out), club and country names cut as the
// styles say.
std::vector<std::string> PlayerFields(const std::string& line, int rounds, const LocationStyles& styles);

// Fractions of the body line: the row height is RowTimes / Per, the gap
// after a block GapTimes / Per.
inline constexpr int RowTimes = 78;
inline constexpr int GapTimes = 60;
inline constexpr int Per = 64;

}  // namespace RankListPrint
