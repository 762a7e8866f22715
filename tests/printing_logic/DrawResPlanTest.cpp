/*
 * Checks the draw-printing plan without a printer: reading a draw file's header into page texts
 * and room board ranges, paging each room, sizing the fonts, and laying out the title, heading and
 * body cells. DrawFile builds a file in the order the reader expects: title, rooms line, room
 * lines, heading, then board lines. Ranges prints ranges as label:first-last for one-line
 * comparisons. ReadHeader returns a fault code, the first it meets in the order of its checks.
 * LayoutOf takes measured text widths in Measures and reports through heading whether the title
 * and heads fit.
 */
#include "printing/DrawResPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PrintDrawRes;

const std::string TitleLine = "ROUND\t3\tDRAW\tSpring Cup\t2024";
const std::string HeadingLine = "BOARD\tBLACK\tHANDICAP\tWHITE";

std::string RoomsLine(const std::string& rooms, const std::string& boards) {
  // The rooms line: the room count, then the board count, in four fields.
  return "ROOMS\t" + rooms + "\tBOARDS\t" + boards;
}
std::string RoomLine(const std::string& label, const std::string& first, const std::string& last) {
  // A room line: label, then first and last board, in six fields.
  return "ROOM\t" + label + "\tBOARDS\t" + first + "\tTO\t" + last;
}
std::string BoardLine(int board) {
  // Six fields: board, "_", black's name, an empty handicap, "_", white's name.
  return "  " + std::to_string(board) + "\t_\tBlack " + std::to_string(board) + " (3)\t\t_\tWhite (2)";
}

// A file of the title, the rooms line, the room lines, the heading and
// boardLines board lines.
std::vector<std::string> DrawFile(const std::string& rooms, const std::string& boards,
                                  const std::vector<std::string>& roomLines, int boardLines) {
  std::vector<std::string> lines = {TitleLine, RoomsLine(rooms, boards)};
  lines.insert(lines.end(), roomLines.begin(), roomLines.end());
  lines.push_back(HeadingLine);
  for (int b = 1; b <= boardLines; ++b) lines.push_back(BoardLine(b));
  return lines;
}

// A page 1440 wide from (100, 50), title lines of 40, body lines of 64.
Measures PageMeasures() { return {.x0 = 100, .y0 = 50, .width = 1440, .titleLine = 40, .bodyLine = 64}; }

std::vector<std::string> Ranges(const DrawHeader& header) {
  std::vector<std::string> out;
  for (const BoardRange& r : header.ranges) {
    out.push_back(r.label + ":" + std::to_string(r.firstBoard) + "-" + std::to_string(r.lastBoard));
  }
  return out;
}

TEST(DrawResPlanTest, ReadsTheHeaderIntoPageTextsAndRanges) {
  const std::vector<std::string> lines =
      DrawFile("2", "10", {RoomLine("2", "1", "4"), RoomLine("5", "5", "10")}, 10);
  DrawHeader header;
  ASSERT_EQ(ReadHeader(lines, header), HeaderFaults::None);
  EXPECT_EQ(header.roundTitle, "ROUND 3");
  EXPECT_EQ(header.tournamentTitle, "Spring Cup 2024");
  EXPECT_EQ(header.roomWord, "ROOM");
  EXPECT_EQ(header.boardsWord, "BOARDS");
  EXPECT_EQ(header.blackHead, "BLACK");
  EXPECT_EQ(header.handicapHead, "HANDICAP");
  EXPECT_EQ(header.whiteHead, "WHITE");
  EXPECT_EQ(header.boards, 10);
  // Two room lines put the first board line at 2 + 2 + 1 = 5, after the title, the rooms line, the
  // room lines and the heading.
  EXPECT_EQ(header.firstBoardLine, 5);
  EXPECT_EQ(lines[static_cast<std::size_t>(header.firstBoardLine)], BoardLine(1));
  EXPECT_EQ(Ranges(header), (std::vector<std::string>{"2:1-4", "5:5-10"}));
  // The banner's spacing is pinned exactly as the page shows it.
  EXPECT_EQ(RoomBanner(header, "5", 16, 30), "ROOM 5      BOARDS  16  -  30");
}

// The board count decides where the rooms end: the last room is cut or stretched to it.
TEST(DrawResPlanTest, FitsTheRoomsToTheBoardsOfTheRound) {
  const std::vector<std::string> three = {RoomLine("1", "1", "10"), RoomLine("2", "11", "20"),
                                          RoomLine("3", "21", "30")};
  struct Case {
    const char* name;
    std::string rooms;
    std::vector<std::string> roomLines;
    int boards;
    std::vector<std::string> ranges;
  };
  // The third case announces two rooms, but its first already reaches board 25, so the malformed
  // second line is never read.
  const Case cases[] = {
      {"a surplus is cut from the last room", "3", three, 25, {"1:1-10", "2:11-20", "3:21-25"}},
      {"a shortfall goes to the last room", "3", three, 40, {"1:1-10", "2:11-20", "3:21-40"}},
      {"a room that reaches the boards ends the rooms, the rest unread",
       "2",
       {RoomLine("1", "1", "30"), "ROOM\t\tmalformed"},
       25,
       {"1:1-25"}},
      {"one room without its surplus", "1", {RoomLine("1", "1", "30")}, 12, {"1:1-12"}},
  };
  for (const Case& c : cases) {
    DrawHeader header;
    ASSERT_EQ(ReadHeader(DrawFile(c.rooms, std::to_string(c.boards), c.roomLines, c.boards), header),
              HeaderFaults::None)
        << c.name;
    EXPECT_EQ(Ranges(header), c.ranges) << c.name;
  }
}

TEST(DrawResPlanTest, RefusesAHeaderThatCannotBeTrustedWithItsCode) {
  const std::vector<std::string> one = {RoomLine("1", "1", "3")};
  std::vector<std::string> noTitle = DrawFile("1", "3", one, 3);
  noTitle[0] = "ROUND\t3\tDRAW\t\t2024";  // a name of blanks only is written empty
  std::vector<std::string> noHead = DrawFile("1", "3", one, 3);
  // Only the handicap head is left empty.
  noHead[3] = "BOARD\tBLACK\t\tWHITE";
  std::vector<std::string> badEverywhere = noTitle;
  // Faults in both the title and the rooms line: the rooms line is checked first, so its code
  // wins.
  badEverywhere[1] = "ROOMS\t1\tBOARDS";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int fault;
  };
  // Count faults come from the rooms line's numbers, room-line faults from a room line, and
  // MissingBoards from fewer board lines than the count. With 999999999 rooms, the one room line
  // ends at board 1 short of 3, and no second room line follows.
  const Case cases[] = {
      {"no lines", {}, HeaderFaults::RoomsLine},
      {"three fields in the rooms line", {TitleLine, "ROOMS\t1\tBOARDS"}, HeaderFaults::RoomsLine},
      {"no boards", DrawFile("1", "0", one, 0), HeaderFaults::Counts},
      {"no rooms", DrawFile("0", "3", one, 3), HeaderFaults::Counts},
      {"a board count that is no number", DrawFile("1", "3x", one, 3), HeaderFaults::Counts},
      {"a negative room count", DrawFile("-1", "3", one, 3), HeaderFaults::Counts},
      {"a room line without its last board", DrawFile("1", "3", {"ROOM\t1\tBOARDS\t1\tTO\t"}, 3),
       HeaderFaults::RoomLine},
      {"a room line whose board is no number", DrawFile("1", "3", {RoomLine("1", "one", "3")}, 3),
       HeaderFaults::RoomLine},
      {"more rooms than room lines",
       {TitleLine, RoomsLine("999999999", "3"), RoomLine("1", "1", "1")},
       HeaderFaults::RoomLine},
      {"a room from board 0", DrawFile("1", "3", {RoomLine("1", "0", "2")}, 3), HeaderFaults::RoomLine},
      {"a room beyond the boards of the round",
       DrawFile("3", "10", {RoomLine("1", "1", "2"), RoomLine("2", "5", "40"), RoomLine("3", "41", "50")},
                10),
       HeaderFaults::RoomLine},
      {"an empty tournament name", noTitle, HeaderFaults::TitleLine},
      {"a missing column heading", noHead, HeaderFaults::HeadingLine},
      {"the first fault in the order of the checks", badEverywhere, HeaderFaults::RoomsLine},
      {"fewer board lines than boards", DrawFile("1", "3", one, 2), HeaderFaults::MissingBoards},
      {"a board count beyond any file", DrawFile("1", "999999999", one, 3), HeaderFaults::MissingBoards},
  };
  for (const Case& c : cases) {
    DrawHeader header;
    EXPECT_EQ(ReadHeader(c.lines, header), c.fault) << c.name;
  }
}

// A room whose last board comes before its first keeps its range but gets no page. The last room,
// 5 to 9, is stretched to 10 and paged at five rows as 5-9 and 10 alone, so its first page is the
// second of three.
TEST(DrawResPlanTest, ARoomWithoutBoardsPrintsNothingButTheOthersDo) {
  DrawHeader header;
  ASSERT_EQ(
      ReadHeader(DrawFile("3", "10",
                          {RoomLine("1", "1", "4"), RoomLine("2", "9", "8"), RoomLine("3", "5", "9")}, 10),
                 header),
      HeaderFaults::None);
  EXPECT_EQ(Ranges(header), (std::vector<std::string>{"1:1-4", "2:9-8", "3:5-10"}));
  const std::vector<DrawPage> pages = PagesOf(header.ranges, 5);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[1].label, "3");
}

TEST(DrawResPlanTest, EachRoomStartsANewPageOfAtMostRowsPerPageBoards) {
  const auto pageTexts = [](const std::vector<BoardRange>& ranges, int rowsPerPage) {
    std::vector<std::string> out;
    for (const DrawPage& p : PagesOf(ranges, rowsPerPage)) {
      out.push_back(p.label + ":" + std::to_string(p.firstBoard) + "-" + std::to_string(p.lastBoard));
    }
    return out;
  };
  // 40 boards at 15 a page give 1-15, 16-30 and the 10 left over.
  EXPECT_EQ(pageTexts({{"1", 1, 40}}, 15), (std::vector<std::string>{"1:1-15", "1:16-30", "1:31-40"}));
  // Rooms never share a page: room 1 fills one, and room 3's 15 boards take two.
  EXPECT_EQ(pageTexts({{"1", 1, 10}, {"3", 11, 25}}, 10),
            (std::vector<std::string>{"1:1-10", "3:11-20", "3:21-25"}));
  EXPECT_EQ(pageTexts({{"1", 1, 15}}, 15), (std::vector<std::string>{"1:1-15"}));
  EXPECT_TRUE(PagesOf({{"1", 1, 40}}, 0).empty()) << "a page without rows never ends a room";
}

// Title and body heights and widths follow from the base 92 by 40. The body width is then capped
// at a hundredth of the page width: 6000 and 4700 keep 47, while 4000 cuts it to 40.
TEST(DrawResPlanTest, FontsFollowTheBaseFontAndTheBodyFitsAHundredCharacters) {
  const FontSize title = TitleFont(92, 40);
  EXPECT_EQ(title.height, 117);
  EXPECT_EQ(title.width, 50);
  const FontSize wide = BodyFont(92, 40, 6000);
  EXPECT_EQ(wide.height, 108);
  EXPECT_EQ(wide.width, 47);
  EXPECT_EQ(BodyFont(92, 40, 4700).width, 47) << "exactly a hundred characters";
  EXPECT_EQ(BodyFont(92, 40, 4000).width, 40) << "a narrow page: the width over a hundred";
}

TEST(DrawResPlanTest, LaysTheCellsOutAcrossTheWidth) {
  Measures m = PageMeasures();
  const PageLayout layout = LayoutOf(m);
  // A header of 200, five title lines of 40, puts the first row at 50 + 200 = 250; the block gap
  // is two body lines, 128.
  EXPECT_EQ(layout.headerHeight, 200);
  EXPECT_EQ(layout.firstRowY, 250);
  EXPECT_EQ(layout.rowHeight, 140);
  EXPECT_EQ(layout.blockGap, 128);

  struct Edge {
    int left, right, alignment;
  };
  // Title: 2/12 round, 4/12 tournament, 6/12 banner.
  const Edge title[3] = {{100, 340, 0}, {340, 821, 1}, {821, 1542, 2}};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(layout.title[c].left, title[c].left) << "title " << c;
    EXPECT_EQ(layout.title[c].right, title[c].right) << "title " << c;
    EXPECT_EQ(layout.title[c].alignment, title[c].alignment) << "title " << c;
    EXPECT_EQ(layout.title[c].top, 50);
    EXPECT_EQ(layout.title[c].bottom, 90);
  }
  // Body: 11/144 board, 50/144 each player, the handicap between.
  const Edge body[4] = {{100, 210, 0}, {210, 711, 0}, {711, 1042, 0}, {1042, 1543, 0}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(layout.body[c].left, body[c].left) << "column " << c;
    EXPECT_EQ(layout.body[c].right, body[c].right) << "column " << c;
    EXPECT_EQ(layout.body[c].alignment, 0);
  }
  // Heads over Black, handicap and White on the fourth title line.
  EXPECT_EQ(layout.head[0].left, layout.body[Black].left);
  EXPECT_EQ(layout.head[1].right, layout.body[Handicap].right);
  EXPECT_EQ(layout.head[2].left, layout.body[White].left);
  EXPECT_EQ(layout.head[2].top, 170);
  EXPECT_EQ(layout.head[2].bottom, 210);

  // A measured banner narrower than half the width gives the rest to the
  // tournament; a wider one keeps its half.
  m.bannerWidth = 500;
  const PageLayout measured = LayoutOf(m);
  EXPECT_EQ(measured.title[1].left, 340);
  // The tournament takes 1440 - 240 - 500 = 700, plus the one-past edge, and the banner its
  // measured 500.
  EXPECT_EQ(measured.title[1].right, 340 + 700 + 1);
  EXPECT_EQ(measured.title[2].right, 1041 + 500 + 1);
  m.bannerWidth = 900;
  // A banner of 900 starts at 1541 - 900 = 641, leaving the tournament 300.
  EXPECT_EQ(LayoutOf(m).title[2].left, 340 + 300 + 1) << "a banner wider than half the width is whole";
  EXPECT_EQ(LayoutOf(m).titleLines, 1);
}

TEST(DrawResPlanTest, AHeadingTooWideForItsLineTakesTwoLinesOrANarrowerFont) {
  Measures m = PageMeasures();
  m.roundWidth = 200;
  m.bannerWidth = 500;
  m.blank = 10;
  // Between a round cell of 240 and the banner: 700 for the tournament
  // and a blank either side.
  m.tournamentWidth = 680;
  PageLayout layout = LayoutOf(m);
  EXPECT_EQ(layout.titleLines, 1);
  // 680 + 2 * 10 = 700 fits exactly, and the cell is that 700 plus one.
  EXPECT_EQ(layout.title[1].right - layout.title[1].left, 701);
  EXPECT_EQ(layout.title[2].top, 50);
  EXPECT_TRUE(layout.heading.Fits());

  // Ten more: the banner goes below, right-aligned across the width, a
  // quarter line clear of the first; the tournament follows the round.
  m.tournamentWidth = 690;
  layout = LayoutOf(m);
  // 690 + 20 = 710 passes 700, giving two title lines. The banner sits at 100 to 140, 10 (a
  // quarter of 40) below the first line's 90, and the tournament starts a blank past the round's
  // 200, at 310.
  EXPECT_EQ(layout.titleLines, 2);
  struct Cell {
    int left, top, right, bottom, alignment;
  };
  const Cell title[3] = {{100, 50, 300, 90, 0}, {310, 50, 1540, 90, 1}, {100, 100, 1540, 140, 2}};
  for (int c = 0; c < 3; ++c) {
    const PrCell& cell = layout.title[c];
    EXPECT_EQ(cell.left, title[c].left) << "title " << c;
    EXPECT_EQ(cell.top, title[c].top) << "title " << c;
    EXPECT_EQ(cell.right, title[c].right) << "title " << c;
    EXPECT_EQ(cell.bottom, title[c].bottom) << "title " << c;
    EXPECT_EQ(cell.alignment, title[c].alignment) << "title " << c;
  }
  EXPECT_TRUE(layout.heading.Fits());
  EXPECT_LT(layout.title[2].bottom, layout.head[0].top);

  // Too wide even so: the text that overflows most says by how much, a
  // head a blank clear of the next one.
  struct Case {
    const char* name;
    int tournament, banner, handicapHead;
    int needs, room;
  };
  // needs is the width the text would take and room the width it has. The handicap head 330 plus a
  // blank of 10 needs 340 in a column of 331. In the last case the tournament, over by 70, is
  // reported rather than the head, over by 9.
  const Case cases[] = {
      {"the round and the tournament", 1300, 500, 100, 200 + 10 + 1300, 1440},
      {"the banner", 600, 1500, 100, 1500, 1440},
      {"the handicap head", 600, 500, 330, 340, 331},
      {"the tournament overflows more than the head", 1300, 500, 330, 1510, 1440},
  };
  for (const Case& c : cases) {
    m.tournamentWidth = c.tournament;
    m.bannerWidth = c.banner;
    m.headWidths[1] = c.handicapHead;
    layout = LayoutOf(m);
    EXPECT_FALSE(layout.heading.Fits()) << c.name;
    EXPECT_EQ(layout.heading.needs, c.needs) << c.name;
    EXPECT_EQ(layout.heading.room, c.room) << c.name;
  }
}

TEST(DrawResPlanTest, ABoardLineNeedsFiveFilledFields) {
  // The cells are the board; the second field and black's name joined by two spaces; the handicap;
  // and the fifth field and white's name joined the same way. A seventh field is ignored.
  const auto cells = BoardCells("  7\t1\tAnn Brown (4)\t2 stones\t0\tCy Dale (3)\textra");
  ASSERT_TRUE(cells.has_value());
  EXPECT_EQ(*cells, (std::array<std::string, 4>{"  7", "1  Ann Brown (4)", "2 stones", "0  Cy Dale (3)"}));
  EXPECT_EQ((*BoardCells(BoardLine(3)))[2], "") << "an even game has no handicap text";
  // An empty black name leaves four filled fields, so the line is refused, whereas an even game
  // with an empty handicap still has five.
  EXPECT_FALSE(BoardCells("  3\t_\t\t\t_\tWhite (2)").has_value());
  EXPECT_FALSE(BoardCells("").has_value());
}

}  // namespace
