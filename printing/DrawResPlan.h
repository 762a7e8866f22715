#pragma once
// The plan of the printed draw or results, apart from any painting: the
// header lines of "DrawPRI.txt" or "ResPRI.txt" checked and read into the
// page texts and the rooms' runs of boards, the fonts and cells of a page
// worked out from the sheet's measures, the pages of each room, and the
// cells of a board line. A draw and a results file plan alike.

#include "printing/PagePlan.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace PrintDrawRes {

// What ReadHeader finds wrong, the first fault in the order of the checks.
namespace HeaderFaults {
inline constexpr int None = 0;
inline constexpr int RoomsLine = -101;      // line 1 lacks one of its 4 fields
inline constexpr int Counts = -102;         // rooms or boards not a count of 1 or more
inline constexpr int RoomLine = -103;       // a room line lacks a field or names boards outside the round
inline constexpr int TitleLine = -104;      // line 0 lacks one of its 5 fields
inline constexpr int HeadingLine = -105;    // the column heading line lacks one of its 4 fields
inline constexpr int MissingBoards = -106;  // the file ends before the last board line
}  // namespace HeaderFaults

// One room's run of boards.
struct BoardRange {
  std::string label;  // the room's number as its room line writes it
  int firstBoard = 0;
  int lastBoard = 0;  // below firstBoard: the room prints nothing
};

// What the header lines say.
struct DrawHeader {
  std::string roundTitle;       // "ROUND 3"
  std::string tournamentTitle;  // the tournament and its year
  std::string roomWord;         // "ROOM"
  std::string boardsWord;       // "BOARDS"
  std::string blackHead;        // "BLACK"
  std::string handicapHead;     // "HANDICAP"
  std::string whiteHead;        // "WHITE"
  int boards = 0;               // boards of the round, at least 1
  int firstBoardLine = 0;       // the line of board 1 (board b is on firstBoardLine + b - 1)
  // The rooms in the order of their lines, fitted to boards 1 to boards.
  std::vector<BoardRange> ranges;
};

// Reads the header of the file's lines into header; HeaderFaults::None when
// it is sound, else the fault. Every count is checked before it indexes a
// line, and the file must hold every board line that it announces, so that
// printing never reads beyond the file.
int ReadHeader(const std::vector<std::string>& lines, DrawHeader& header);

// The separator of the boards in a room banner.
inline constexpr const char* Separator = "  -  ";

// The room banner of a page: "ROOM 2      BOARDS  16  -  30".
std::string RoomBanner(const DrawHeader& header, const std::string& label, int firstBoard, int lastBoard);

// A font's cell height and average width, device units.
struct FontSize {
  int height = 0;
  int width = 0;
};

// The title font (14 elevenths of the base font) and the body font (13
// elevenths, no wider than a hundredth of the width between the margins)
// from the base font's line height and average width.
FontSize TitleFont(int baseLine, int baseChar);
FontSize BodyFont(int baseLine, int baseChar, int width);

// What the printout measured on the page, in device units.
struct Measures {
  int x0 = 0;         // the left margin
  int y0 = 0;         // the top margin
  int width = 0;      // from the left to the right margin
  int titleLine = 0;  // line height of the title font
  int bodyLine = 0;   // line height of the body font
  // The widest room banner of the printout in the title font; 0: not
  // measured, the banner takes half the width.
  int bannerWidth = 0;
  // The other texts of the heading in the title font, 0 where not
  // measured: the round, the tournament, a blank (the least room between
  // two texts of a line) and the Black, handicap and White heads.
  int roundWidth = 0;
  int tournamentWidth = 0;
  int blank = 0;
  int headWidths[3] = {0, 0, 0};
};

// Fractions of the body line: rows of RowTimes / Per of it, and a gap of
// GapTimes / Per after every fifth row.
inline constexpr int RowTimes = 140;
inline constexpr int GapTimes = 128;
inline constexpr int Per = 64;

// The body columns.
enum Column { Board, Black, Handicap, White };

// The cells of every page; the body cells' tops and bottoms are set row by
// row.
struct PageLayout {
  PrCell title[3];       // round, tournament, room banner
  PrCell head[3];        // over the Black, handicap and White columns
  PrCell body[4];        // board, Black, handicap, White
  int titleLines = 1;    // 2: the room banner on a line of its own
  int headerHeight = 0;  // from the top margin to the first row
  int firstRowY = 0;
  int rowHeight = 0;
  int blockGap = 0;  // more after every fifth row
  // The heading's text that most overflows its room (the title font
  // narrowed by room / needs fits it); none when every text fits.
  Printing::Overflow heading;
};

// The cells of a page. The title row holds the round on the left, the
// tournament in the middle and the room banner on the right; when the
// measured texts do not fit side by side (a narrow page), the banner takes
// the line below, right-aligned, and the tournament the rest of the first
// line after the round. A heading that fits neither way says how much it
// overflows (PageLayout::heading), for the title font to be narrowed.
PageLayout LayoutOf(const Measures& m);

// One printed page: the boards of one room that it holds.
struct DrawPage {
  std::string label;  // the room
  int firstBoard = 0;
  int lastBoard = 0;
};

// The pages of the rooms in order, each room from a new page with
// rowsPerPage boards to a page (the last page of a room may hold fewer);
// a room without boards has none. Empty when rowsPerPage is below 1.
std::vector<DrawPage> PagesOf(const std::vector<BoardRange>& ranges, int rowsPerPage);

// The four cell texts of a board line: the board, Black's result and text,
// the handicap, White's result and text; none when fewer than five of its
// first six fields are filled.
std::optional<std::array<std::string, 4>> BoardCells(const std::string& line);

}  // namespace PrintDrawRes
