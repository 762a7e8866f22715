/*
 * Checks how the prize list print reads its tab-separated file and places it on the page. The
 * first line gives the list title, tournament, prize count and players word, and the second gives
 * eight column headings. Each later line is one player's fields, read by position so that empty
 * fields keep their place. The columns and the three title cells are laid out from margins and
 * widths in device units.
 */
#include "printing/PrizeListPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PrizeListPrint::ReadHeader;

// Eight tab fields: the list title, the round word and number, two tournament fields joined into
// one name, the prize word, the prize count and the players word.
const std::string TitleLine = "PRIZE LIST\tROUND\t5\tSpring Cup\t2024\tPRIZES\t2\tPLAYERS";
const std::string HeadLine = "NO\tID\tNAME\tGRADE\tCLUB\tCOUNTRY\tWINS \tRANK";
const std::string Player1 = "1\t0007\tAnn Brown\t5d\tAmber\tArgentina\t5\t1";
// The club field is empty, and it must stay an empty fifth field rather than shifting the country
// into its place.
const std::string Player2 = "2\t0042\tBen Clark\t1k\t\tBolivia\t4\xbd\t3";

TEST(PrizeListPlanTest, ReadsTheHeaderLinesIntoTitlesCountAndHeadings) {
  // Fields past the eighth and any line past the counted players are not read.
  const auto header = ReadHeader({TitleLine + "\tbeyond", HeadLine + "\tMORE", Player1, Player2, "ignored"});
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->listTitle, "PRIZE LIST   ROUND 5          ");
  EXPECT_EQ(header->tournament, "Spring Cup 2024");
  EXPECT_EQ(header->playersWord, "PLAYERS");
  EXPECT_EQ(header->players, 2);
  EXPECT_EQ(header->headings[0], "NO");
  EXPECT_EQ(header->headings[6], "WINS ");
  EXPECT_EQ(header->headings[7], "RANK");
  EXPECT_EQ(PrizeListPrint::PlayerFields(Player2)[4], "");
  EXPECT_EQ(PrizeListPrint::PlayerFields(Player2)[6], "4\xbd");
}

TEST(PrizeListPlanTest, RefusesAHeaderThatCannotBeTrusted) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  // Shares the first three title fields, so each case below differs only in the tournament, count,
  // headings or number of player lines.
  const std::string head = "PRIZE LIST\tROUND\t5\t";
  const Case cases[] = {
      {"no lines", {}},
      {"no headings line", {TitleLine}},
      {"a tournament of blanks only", {head + "\t2024\tPRIZES\t2\tPLAYERS", HeadLine, Player1, Player2}},
      {"seven title fields", {head + "Cup\t2024\tPRIZES\t2", HeadLine, Player1, Player2}},
      {"an empty heading", {TitleLine, "NO\tID\tNAME\tGRADE\t\tCOUNTRY\tWINS \tRANK", Player1, Player2}},
      {"a count that is no number", {head + "Cup\t2024\tPRIZES\t2x\tPLAYERS", HeadLine, Player1, Player2}},
      {"a negative count", {head + "Cup\t2024\tPRIZES\t-1\tPLAYERS", HeadLine, Player1, Player2}},
      {"a count beyond any file", {head + "Cup\t2024\tPRIZES\t999999999\tPLAYERS", HeadLine, Player1}},
      // More prizes than the players listed: the file cannot hold them.
      {"more prizes than player lines", {head + "Cup\t2024\tPRIZES\t3\tPLAYERS", HeadLine, Player1, Player2}},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadHeader(c.lines).has_value()) << c.name;
  // A count of 0 needs no player lines, so the two header lines alone are accepted.
  EXPECT_TRUE(ReadHeader({head + "Cup\t2024\tPRIZES\t0\tPLAYERS", HeadLine}).has_value()) << "no prize";
}

TEST(PrizeListPlanTest, TheEightColumnsFill113CharactersFromTheLeftMargin) {
  // Columns 2 and 3 meet at 2000 with no gap between them. By index, column 3 takes alignment 1,
  // columns 6 and 7 take 2, and the rest take 0.
  const auto columns = PrizeListPrint::ColumnsOf(238, 40);
  const int expected[8][3] = {{238, 478, 0},   {518, 799, 0},   {879, 2000, 0},  {2000, 2401, 1},
                              {2441, 3242, 0}, {3282, 4083, 0}, {4203, 4444, 2}, {4484, 4765, 2}};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(columns[k].left, expected[k][0]) << "column " << k;
    EXPECT_EQ(columns[k].right, expected[k][1]) << "column " << k;
    EXPECT_EQ(columns[k].alignment, expected[k][2]) << "column " << k;
  }
}

TEST(PrizeListPlanTest, TheTitleLineGivesTheTournamentWhatTheTitleAndBannerLeave) {
  // Line from 100 to 900, top 30, height 40, title 300 wide and banner 200 wide. The title takes
  // 100 to 400, the banner 700 to 900, and the tournament the 401 to 699 between them.
  const auto cells = PrizeListPrint::TitleCells(100, 900, 30, 40, 300, 200);
  EXPECT_EQ(cells[0].left, 100);
  EXPECT_EQ(cells[0].right, 400);
  EXPECT_EQ(cells[1].left, 401);
  EXPECT_EQ(cells[1].right, 699);
  EXPECT_EQ(cells[2].left, 700);
  EXPECT_EQ(cells[2].right, 900);
  EXPECT_EQ(cells[0].top, 30);
  EXPECT_EQ(cells[2].bottom, 70);
  EXPECT_EQ(cells[0].alignment, 3);
  EXPECT_EQ(cells[1].alignment, 4);
  EXPECT_EQ(cells[2].alignment, 5);
  // Together wider than the line: three eighths, a quarter, three eighths.
  const auto split = PrizeListPrint::TitleCells(100, 900, 30, 40, 600, 300);
  // The line is 800 wide and 600 + 300 exceeds it. Three eighths (300) ends the title at 400, a
  // quarter (200) ends the tournament at 601, and the banner keeps the rest to 900.
  EXPECT_EQ(split[0].right, 400);
  EXPECT_EQ(split[1].left, 401);
  EXPECT_EQ(split[1].right, 601);
  EXPECT_EQ(split[2].left, 602);
  EXPECT_EQ(split[2].right, 900);
}

}  // namespace
