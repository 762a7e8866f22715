/*
 * Tests the rank-list print plan, which starts from the tab-separated lines of a rank list: a
 * title line, a heads line and then one line per player. ReadHeader checks these lines and turns
 * them into a RankHeader with headings, counts, location styles and tie-break flags, or refuses
 * them. WidthsOf turns the styles, tie-breaks and round count into column widths in characters.
 * ColumnsOf places those widths as cells from a left edge. HeadsOf groups the heads over column
 * ranges, and Printing::HeadsOverflow checks that they fit those cells.
 */
#include "printing/RankListPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RankListPrint::LocationStyles;
using RankListPrint::ReadHeader;

// Eight fields: heading words, round, the two title parts, the players word, the total and a
// four-digit layout code. These tests read the code as club style, country style and the two
// tie-break flags, so "2211" means names for both with both tie-breaks.
const std::string TitleLine = "RANK LIST\tROUND\t2\tSpring Cup\t2024\tPLAYERS\t2\t2211";
const std::string HeadLine = "pos\tnum\tname\tgrade\tclub\tcountry\t  1\t  2\twin\tmms\tsos  \tsdos";
const std::string Player1 =
    "   1\t   1\tBrown,Ann\t 5d\tAmber Go Club\tArgentina\t   2+\t   2+\t 2 \t  12 \t  24 \t  40 ";
// An empty position field, as for a tied place, still counts as a player line.
const std::string Player2 = "\t   2\tClark,Ben\t 1k\tBirch\tBolivia\t   1-\t   1-\t 0 \t  10 \t  24 \t  40 ";

TEST(RankListPlanTest, ReadsTheHeaderLinesIntoHeadingsCountsAndStyles) {
  // An extra title field and a line beyond the two announced players are accepted and ignored.
  const auto header = ReadHeader({TitleLine + "\tbeyond", HeadLine, Player1, Player2, "ignored"});
  ASSERT_TRUE(header.has_value());
  // The first two title fields and the round are joined with three spaces between the halves. The
  // tournament parts are joined with a single space.
  EXPECT_EQ(header->leftHeading, "RANK LIST   ROUND 2");
  EXPECT_EQ(header->title, "Spring Cup 2024");
  EXPECT_EQ(header->playersWord, "PLAYERS");
  EXPECT_EQ(header->total, 2);
  EXPECT_EQ(header->rounds, 2);
  EXPECT_EQ(header->styles.club, 2);
  EXPECT_EQ(header->styles.land, 2);
  EXPECT_FALSE(header->styles.clubCut || header->styles.landCut);
  EXPECT_TRUE(header->tieBreak1);
  EXPECT_TRUE(header->tieBreak2);
  // The heads are padded with empty strings up to 22 entries, whatever the heads line holds.
  ASSERT_EQ(header->heads.size(), 22u);
  EXPECT_EQ(header->heads[2], "name");
  EXPECT_EQ(header->heads[11], "sdos");
  EXPECT_EQ(header->heads[12], "");
  // The two joined heads drop the trailing blanks of "sos  ".
  EXPECT_EQ(RankListPrint::LocationHead(*header), "club/country");
  EXPECT_EQ(RankListPrint::TieBreakHead(*header), "sos/sdos");

  // Zero players, with no player lines, is accepted. Layout code "0100" gives club style 0,
  // country style 1 and no tie-breaks.
  const auto none = ReadHeader({"RANK LIST\tROUND\t0\tCup\t2024\tPLAYERS\t0\t0100", "pos"});
  ASSERT_TRUE(none.has_value()) << "no listed player";
  EXPECT_EQ(none->styles.club, 0);
  EXPECT_EQ(none->styles.land, 1);
  EXPECT_FALSE(none->tieBreak1 || none->tieBreak2);
}

TEST(RankListPlanTest, RefusesAHeaderThatCannotBeTrusted) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const std::string head = "RANK LIST\tROUND\t";
  const Case cases[] = {
      {"no lines", {}},
      {"no heads line", {TitleLine}},
      {"an empty tournament", {head + "2\t\t2024\tPLAYERS\t2\t2211", HeadLine, Player1, Player2}},
      {"seven fields", {head + "2\tCup\t2024\tPLAYERS\t2", HeadLine, Player1, Player2}},
      {"a total that is no number", {head + "2\tCup\t2024\tPLAYERS\ttwo\t2211", HeadLine, Player1, Player2}},
      {"a negative total", {head + "2\tCup\t2024\tPLAYERS\t-2\t2211", HeadLine, Player1, Player2}},
      {"a total beyond any file", {head + "2\tCup\t2024\tPLAYERS\t999999999\t2211", HeadLine, Player1}},
      {"a round that is no number", {head + "x\tCup\t2024\tPLAYERS\t2\t2211", HeadLine, Player1, Player2}},
      {"more rounds than a tournament has", {head + "13\tCup\t2024\tPLAYERS\t0\t2211", HeadLine}},
      {"a short layout code", {head + "2\tCup\t2024\tPLAYERS\t0\t221", HeadLine}},
      {"a layout code of letters", {head + "2\tCup\t2024\tPLAYERS\t0\t2a11", HeadLine}},
      {"fewer player lines than announced", {TitleLine, HeadLine, Player1}},
  };
  // Each case must be refused, including 13 rounds and a layout code that is not four digits.
  for (const Case& c : cases) EXPECT_FALSE(ReadHeader(c.lines).has_value()) << c.name;
}

TEST(RankListPlanTest, TheTableWidthFollowsTheStylesRoundsAndTieBreaks) {
  // Location widths for club styles 0 to 2 (rows) and country styles 0 to 2.
  const int location[3][3] = {{0, 4, 14}, {5, 10, 20}, {18, 23, 33}};
  for (int club = 0; club < 3; ++club) {
    for (int land = 0; land < 3; ++land) {
      // The arguments are the styles, the two tie-break flags and the round count. With no rounds
      // or tie-breaks, 67 characters stay fixed besides the location.
      const auto widths = RankListPrint::WidthsOf({club, land, false, false}, false, false, 0);
      EXPECT_EQ(widths.location, location[club][land]) << club << land;
      EXPECT_EQ(widths.characters, location[club][land] + 67) << club << land;
    }
  }
  struct Tie {
    bool first, second;
    int tie1, tie2, tie;
  };
  // The second tie-break is shown only beside the first.
  const Tie ties[] = {
      {false, false, 0, 0, 0}, {true, false, 7, 0, 7}, {true, true, 7, 7, 15}, {false, true, 0, 0, 0}};
  for (const Tie& t : ties) {
    // Club and country by code take 10 characters and each round takes 7. With both tie-breaks and
    // 12 rounds, that is 10 + 84 + 15 + 67 = 176.
    const auto widths = RankListPrint::WidthsOf({1, 1, false, false}, t.first, t.second, 12);
    EXPECT_EQ(widths.tieBreak1, t.tie1);
    EXPECT_EQ(widths.tieBreak2, t.tie2);
    EXPECT_EQ(widths.tie, t.tie);
    EXPECT_EQ(widths.characters, 10 + 7 * 12 + t.tie + 67);
  }
}

TEST(RankListPlanTest, NamesTooWideForThePageAreCutToCodes) {
  // Style 2 (whole names) falls to style 1 (codes) and sets the matching cut flag. Lower styles
  // are left as they are.
  const LocationStyles both = RankListPrint::CutToCodes({2, 2, false, false});
  EXPECT_EQ(both.club, 1);
  EXPECT_EQ(both.land, 1);
  EXPECT_TRUE(both.clubCut && both.landCut);
  const LocationStyles countryOnly = RankListPrint::CutToCodes({1, 2, false, false});
  EXPECT_EQ(countryOnly.club, 1);
  EXPECT_FALSE(countryOnly.clubCut);
  EXPECT_TRUE(countryOnly.landCut);
  const LocationStyles none = RankListPrint::CutToCodes({0, 1, false, false});
  EXPECT_FALSE(none.clubCut || none.landCut);

  // The field count is 10 plus the rounds. Cut names keep three letters for a club and two for a
  // country.
  const std::vector<std::string> fields = RankListPrint::PlayerFields(Player1, 2, both);
  ASSERT_EQ(fields.size(), 12u);
  EXPECT_EQ(fields[4], "Amb");
  EXPECT_EQ(fields[5], "Ar");
  EXPECT_EQ(fields[2], "Brown,Ann");
  // Uncut names stay whole; fields beyond the columns are left out and
  // missing ones are empty.
  const std::vector<std::string> whole = RankListPrint::PlayerFields(Player1, 0, {2, 2, false, false});
  ASSERT_EQ(whole.size(), 10u);
  EXPECT_EQ(whole[4], "Amber Go Club");
  EXPECT_EQ(whole[9], "  12 ");
  // A line with only two fields is padded with empty fields up to the column count.
  EXPECT_EQ(RankListPrint::PlayerFields("   1\t   1", 2, both)[11], "");
}

TEST(RankListPlanTest, ColumnsStandLeftToRightInCharactersOfTheBodyFont) {
  struct Column {
    int left, right, alignment;
  };
  // Club and country by code, two rounds, both tie-breaks; 10 units a
  // character from 100.
  const auto widths = RankListPrint::WidthsOf({1, 1, false, false}, true, true, 2);
  // The arguments are the widths, the rounds, the left edge and the units per character. For
  // example, the name starts 20 units after num for its two-character gap and ends 25 characters
  // later at 510.
  const std::vector<PrCell> columns = RankListPrint::ColumnsOf(widths, 2, 100, 10);
  const Column expected[] = {
      {100, 170, 2}, {170, 240, 2}, {260, 510, 0}, {510, 590, 1},  {600, 650, 0},   {660, 700, 0},
      {720, 780, 0}, {790, 850, 0}, {870, 920, 1}, {930, 1000, 0}, {1010, 1080, 0}, {1090, 1160, 0},
  };
  ASSERT_EQ(columns.size(), 12u);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    EXPECT_EQ(columns[k].left, expected[k].left) << "column " << k;
    EXPECT_EQ(columns[k].right, expected[k].right) << "column " << k;
    EXPECT_EQ(columns[k].alignment, expected[k].alignment) << "column " << k;
  }

  // Round 0, no club, country or tie-break: ten columns, the empty ones
  // taking no room, wins two characters after the grade's gap.
  const auto bare =
      RankListPrint::ColumnsOf(RankListPrint::WidthsOf({0, 0, false, false}, false, false, 0), 0, 100, 10);
  ASSERT_EQ(bare.size(), 10u);
  EXPECT_EQ(bare[4].left, 600);
  EXPECT_EQ(bare[5].right, 600);
  EXPECT_EQ(bare[6].left, 620);  // wins
  EXPECT_EQ(bare[7].right, 750);
  EXPECT_EQ(bare[9].right, 760);
}

TEST(RankListPlanTest, TheHeadingSharesTheSpareRoomAsTwoGaps) {
  // The arguments are the left edge, the line width, the top, the height and the three text
  // widths. Spare room is 1000 - 600 = 400, so each gap is 200.
  const auto cells = RankListPrint::HeadingCells(100, 1000, 40, 30, 200, 300, 100);
  EXPECT_EQ(cells[0].left, 100);
  EXPECT_EQ(cells[0].right, 300);
  EXPECT_EQ(cells[1].left, 500);  // (1000 - 600) / 2 after
  EXPECT_EQ(cells[1].right, 800);
  EXPECT_EQ(cells[2].left, 1000);
  EXPECT_EQ(cells[2].right, 1100);
  EXPECT_EQ(cells[2].top, 40);
  EXPECT_EQ(cells[2].bottom, 70);
  EXPECT_EQ(cells[0].alignment, 3);
  EXPECT_EQ(cells[1].alignment, 4);
  EXPECT_EQ(cells[2].alignment, 5);
  // Texts wider than the line are a unit apart.
  const auto crowded = RankListPrint::HeadingCells(100, 1000, 40, 30, 600, 500, 100);
  EXPECT_EQ(crowded[1].left, 701);
  EXPECT_EQ(crowded[2].left, 1202);
}

// The location head joins heads 4 and 5 with '/', keeping only the non-empty ones. The tie-break
// heads start at index 8 plus the rounds, so index 8 here.
TEST(RankListPlanTest, HeadsOverTwoColumnsJoinWhatThereIs) {
  RankListPrint::RankHeader header;
  header.rounds = 0;
  header.heads.assign(22, "");
  EXPECT_EQ(RankListPrint::LocationHead(header), "");
  EXPECT_EQ(RankListPrint::TieBreakHead(header), "");
  header.heads[4] = "location";
  header.heads[8] = "wins ";
  EXPECT_EQ(RankListPrint::LocationHead(header), "location");
  EXPECT_EQ(RankListPrint::TieBreakHead(header), "wins");
  header.heads[4] = "";
  header.heads[5] = "country";
  EXPECT_EQ(RankListPrint::LocationHead(header), "country");
}

TEST(RankListPlanTest, EachHeadStandsOverItsColumnsAndMustFitThem) {
  RankListPrint::RankHeader header;
  header.rounds = 2;
  // Twelve heads for two rounds, padded to MostColumns empty entries.
  header.heads = {"pos", "num", "name", "grade", "club", "country", "1", "2", "win", "mms", "sos", "sdos"};
  header.heads.resize(RankListPrint::MostColumns);
  const std::vector<Printing::Head> heads = RankListPrint::HeadsOf(header);
  std::vector<std::string> shown;
  for (const Printing::Head& head : heads)
    shown.push_back(std::to_string(head.from) + "-" + std::to_string(head.to) + " " + head.text);
  // Location and tie-break heads each span two column indices, and every other head spans one.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"0-0 pos", "1-1 num", "2-2 name", "3-3 grade", "4-5 club/country",
                                      "6-6 1", "7-7 2", "8-8 win", "9-9 mms", "10-11 sos/sdos"}));

  // Clubs and countries by name, both tie-breaks: columns of characters
  // 10 wide. Heads of letters 12 wide fit a blank apart; 16 wide, the
  // grade (80 + 16 in 80) and the wins (48 + 16 in 50) overflow, the wins
  // more.
  const std::vector<PrCell> columns =
      RankListPrint::ColumnsOf(RankListPrint::WidthsOf({2, 2, false, false}, true, true, 2), 2, 100, 10);
  // The measure gives each character a fixed width, the same width as the blank passed beside it.
  const auto lettersOf = [](int letter) {
    return [letter](const std::string& text) { return letter * static_cast<int>(text.size()); };
  };
  EXPECT_TRUE(Printing::HeadsOverflow(heads, columns, 12, lettersOf(12)).Fits());
  const Printing::Overflow wide = Printing::HeadsOverflow(heads, columns, 16, lettersOf(16));
  EXPECT_EQ(wide.needs, 64);
  EXPECT_EQ(wide.room, 50);

  // A head over columns not shown is not printed, however wide.
  const std::vector<PrCell> bare =
      RankListPrint::ColumnsOf(RankListPrint::WidthsOf({0, 0, false, false}, false, false, 2), 2, 100, 10);
  // The head spans the club and country columns, which have zero width here.
  const std::vector<Printing::Head> location = {
      {RankListPrint::Club, RankListPrint::Country, "club/country"}};
  EXPECT_TRUE(Printing::HeadsOverflow(location, bare, 12, lettersOf(12)).Fits());
}

}  // namespace
