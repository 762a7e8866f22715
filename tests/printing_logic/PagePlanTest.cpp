#include "printing/PagePlan.h"

#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Printing::PageMetrics;

// A page of 1000 by 1500 units at 300 units an inch, printable all over.
PageMetrics WholePage() {
  PageMetrics page;
  page.pixelsPerInchX = page.pixelsPerInchY = 300;
  page.physWidth = page.printWidth = 1000;
  page.physHeight = page.printHeight = 1500;
  return page;
}

TEST(PagePlanTest, MarginsAreATwentiethAtTheSidesAndAThirtiethAboveAndBelow) {
  const Printing::PageMargins margins = Printing::MarginsOf(WholePage());
  EXPECT_EQ(margins.left, 50);
  EXPECT_EQ(margins.right, 950);
  EXPECT_EQ(margins.top, 50);
  EXPECT_EQ(margins.bottom, 1450);

  // Halves round away from zero: 0.05 x 1010 = 50.5, 1505 / 30 = 50.17.
  PageMetrics odd = WholePage();
  odd.physWidth = odd.printWidth = 1010;
  odd.physHeight = odd.printHeight = 1505;
  const Printing::PageMargins rounded = Printing::MarginsOf(odd);
  EXPECT_EQ(rounded.left, 51);
  EXPECT_EQ(rounded.right, 960);  // 50.5 + 909 = 959.5
  EXPECT_EQ(rounded.top, 50);
  EXPECT_EQ(rounded.bottom, 1455);
}

// The printable area starts the offset in from the paper's edge (on a page
// set up with wide margins, those margins): the sheet's margins lie a
// twentieth and a thirtieth inside it all the same, the offset not counted
// again.
TEST(PagePlanTest, TheMarginsLieInsideThePrintableAreaWhateverItsOffset) {
  PageMetrics page = WholePage();
  page.physOffsetX = 600;
  page.physOffsetY = 700;
  page.physWidth = 1000 + 2 * 600;
  page.physHeight = 1500 + 2 * 700;
  const Printing::PageMargins margins = Printing::MarginsOf(page);
  EXPECT_EQ(margins.left, 50);
  EXPECT_EQ(margins.top, 50);
  EXPECT_EQ(margins.right, 950);
  EXPECT_EQ(margins.bottom, 1450);
}

TEST(PagePlanTest, APaperSmallerThanItsPrintableAreaIsACorruptDriver) {
  for (const bool tooNarrow : {true, false}) {
    PageMetrics page = WholePage();
    page.physOffsetX = page.physOffsetY = 10;
    // One unit short of the offset and the printable area in one direction.
    page.physWidth = 1010 - (tooNarrow ? 1 : 0);
    page.physHeight = 1510 - (tooNarrow ? 0 : 1);
    try {
      Printing::MarginsOf(page);
      ADD_FAILURE() << "no error raised, too narrow " << tooNarrow;
    } catch (const ToolsGUI::ETour& e) {
      EXPECT_EQ(e.errorClass(), ErrorClasses::Operator);
      EXPECT_STREQ(e.what(), "~OPERATOR ERROR~PrinterAPI~PrSheet~The printer driver is corrupt~");
    }
  }
}

TEST(PagePlanTest, BlocksThatFitCountsGapsBetweenBlocksOnly) {
  struct Case {
    const char* name;
    int a, b, header, d, lineHeight, top, bottom;
    int blocks;
  };
  const Case cases[] = {
      // Rows of 10 and gaps of 10: 5 x 10 + 10 = 60 a block; room 170 holds
      // (170 + 10) / 60 = 3 blocks (the last needs no gap after it).
      {"three exactly", 1, 1, 30, 1, 10, 0, 200, 3},
      {"one short of three", 1, 1, 31, 1, 10, 0, 200, 2},
      // The register's fractions: rows 71/64, gaps 77/64 of a line of 64.
      {"register", 71, 64, 224, 77, 64, 100, 3000, 6},
      {"two lines left", 1, 1, 0, 1, 10, 0, 20, 0},
      {"under two lines left", 1, 1, 0, 1, 10, 0, 19, 0},
      {"header below the bottom", 1, 1, 500, 1, 10, 0, 200, 0},
      {"no denominator", 1, 0, 0, 1, 10, 0, 200, 0},
      {"rows of no height", 0, 1, 0, 0, 10, 0, 200, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Printing::BlocksThatFit(c.a, c.b, c.header, c.d, c.lineHeight, c.top, c.bottom), c.blocks)
        << c.name;
  }
}

// A page holds whole blocks of five where one fits; a page too low for a
// block (landscape with wide margins) still holds the rows that fit.
TEST(PagePlanTest, APageTooLowForABlockHoldsTheRowsThatFit) {
  struct Case {
    const char* name;
    int header, bottom;
    int rows;
  };
  // Rows and gaps of 10.
  const Case cases[] = {
      {"two blocks", 0, 110, 10}, {"one block exactly", 0, 50, 5}, {"four rows", 0, 49, 4},
      {"one row", 20, 30, 1},     {"not one row", 21, 30, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Printing::RowsPerPage(1, 1, c.header, 1, 10, 0, c.bottom), c.rows) << c.name;
  EXPECT_EQ(Printing::RowsPerPage(1, 0, 0, 1, 10, 0, 200), 0) << "no denominator";
  EXPECT_EQ(Printing::RowsPerPage(0, 1, 0, 0, 10, 0, 200), 0) << "rows of no height";
}

// A table's rows under its heading, with half a row after every fifth row
// of the table: from row 1, 16 rows of 10 take 10 + 160 + 3 x 5.
TEST(PagePlanTest, ATableTakesTheRowsThatFitUnderItsHeading) {
  struct Case {
    const char* name;
    int first, room;
    int fit;
  };
  const Case cases[] = {
      {"the whole table", 1, 185, 15},
      {"the gap below the last row need not fit", 1, 170, 15},
      {"the gap after row 10 pushes row 15 out", 1, 169, 14},
      {"five rows and the heading", 1, 60, 5},
      {"the sixth row needs the gap before it", 1, 74, 5},
      {"a piece from row 6: its gap after row 10", 6, 115, 10},
      {"the heading alone fits", 1, 19, 0},
      {"beyond the last row", 16, 500, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Printing::TableRowsThatFit(10, c.first, 15, c.room), c.fit) << c.name;
}

TEST(PagePlanTest, RowsSpreadOverPagesWithTheLastPageShort) {
  // 23 players at four blocks of five a page.
  const std::optional<Printing::PagePlan> plan = Printing::PlanPages(23, 20);
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->pages, 2);
  EXPECT_EQ(plan->FirstRow(1), 1);
  EXPECT_EQ(plan->LastRow(1), 20);
  EXPECT_EQ(plan->FirstRow(2), 21);
  EXPECT_EQ(plan->LastRow(2), 23);
  EXPECT_EQ(Printing::PageText("PAGE", 1, "OF", plan->pages), "PAGE 1 OF 2");
  EXPECT_EQ(Printing::PageText("PAGE", 2, "OF", plan->pages), "PAGE 2 OF 2");
  EXPECT_EQ(Printing::RangeText("PLAYERS", plan->FirstRow(2), plan->LastRow(2)), "PLAYERS   21 - 23");

  EXPECT_EQ(Printing::PlanPages(20, 20)->pages, 1);
  EXPECT_EQ(Printing::PlanPages(21, 20)->pages, 2);
  EXPECT_EQ(Printing::PlanPages(0, 20)->pages, 0);
}

TEST(PagePlanTest, TheWidestRangeIsPrintedAsEveryRangeIsWithTheLastRowsDigits) {
  const struct {
    int rows;
    const char* widest;
  } cases[] = {
      {0, "PLAYERS   9 - 9"},          {99, "PLAYERS   99 - 99"},
      {100, "PLAYERS   999 - 999"},    {180, "PLAYERS   999 - 999"},
      {1040, "PLAYERS   9999 - 9999"}, {123456789, "PLAYERS   999999999 - 999999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(Printing::WidestRangeText("PLAYERS", c.rows), c.widest) << c.rows;
}

TEST(PagePlanTest, APageThatHoldsNoRowHasNoPlan) {
  // Without a row a page, no count of pages ever prints them all.
  EXPECT_FALSE(Printing::PlanPages(5, 0).has_value());
  EXPECT_FALSE(Printing::PlanPages(5, -5).has_value());
  EXPECT_FALSE(Printing::PlanPages(-1, 20).has_value());
}

TEST(PagePlanTest, RowsStandInBlocksOfFiveWithAGapAfterEach) {
  const std::vector<int> expected = {0, 10, 20, 30, 40, 53, 63, 73, 83, 93, 106};
  for (int k = 0; k < static_cast<int>(expected.size()); ++k) {
    EXPECT_EQ(Printing::RowOffset(k, 10, 3), expected[static_cast<std::size_t>(k)]) << "row " << k;
  }
}

// The width of a text in a face of letters 10 units wide, but for the wide
// W (16), the narrow i (4) and the dot (5): "..." is 15 wide.
int FaceWidth(const std::string& text) {
  int width = 0;
  for (const char c : text) width += c == 'W' ? 16 : c == 'i' ? 4 : c == '.' ? 5 : 10;
  return width;
}

TEST(PagePlanTest, AFieldTooWideIsCutUntilItAndItsDotsFitAsMeasured) {
  struct Case {
    const char* name;
    std::string text;
    int boxWidth;
    std::string shown;
  };
  const Case cases[] = {
      {"fits", "Brown,Ann", 90, "Brown,Ann"},
      // 120 wide in 100: 8 letters (80) and the dots (15) fit, 9 do not.
      {"cut with dots", "Rosenfeld,Al", 100, "Rosenfel..."},
      // Wide letters first: the average width (12 letters in 120) would
      // keep 7 of them and the dots, 115 wide in 100.
      {"wide letters first", "WWWWWWiiiiii", 100, "WWWWW..."},
      // Narrow letters first: the average width would keep 3 and no dots.
      {"narrow letters first", "iiiiiiWWWWWW", 60, "iiiiiiW..."},
      // Four letters and the dots fill the box exactly: still dots.
      {"four kept", "Abcdefghij", 55, "Abcd..."},
      // Only three would stay before the dots: no dots, as many letters as
      // fit alone.
      {"three kept", "Abcdefghij", 54, "Abcde"},
      {"dots alone too wide", "Abcdefghij", 12, "A"},
      {"nothing kept", "Abcdefghij", 9, ""},
      {"no room", "Abcdefghij", 0, ""},
      {"box inside out", "Abcdefghij", -500, ""},
      {"empty", "", 0, ""},
  };
  for (const Case& c : cases) {
    const std::string shown = Printing::ShortenedField(c.text, c.boxWidth, FaceWidth);
    EXPECT_EQ(shown, c.shown) << c.name;
    if (shown != c.text) {
      EXPECT_LE(FaceWidth(shown), std::max(c.boxWidth, 0)) << c.name;
    }
  }
  // A text that cannot be measured counts as 0 wide: it is shown whole.
  EXPECT_EQ(Printing::ShortenedField("Brown,Ann", 10, [](const std::string&) { return 0; }), "Brown,Ann");
}

TEST(PagePlanTest, AHeadingTooWideIsNarrowedByItsWorstOverflow) {
  Printing::Overflow overflow;
  EXPECT_TRUE(overflow.Fits());
  overflow.Take(90, 100);
  EXPECT_TRUE(overflow.Fits()) << "a text that fits overflows nothing";
  overflow.Take(330, 300);
  overflow.Take(120, 100);
  overflow.Take(110, 100);
  EXPECT_FALSE(overflow.Fits());
  EXPECT_EQ(overflow.needs, 120) << "a fifth over, more than a tenth";
  EXPECT_EQ(overflow.room, 100);

  // A heading of 50 characters and 100 units more in a room of 1000, and
  // a head of 8 characters in headRoom.
  std::vector<int> asked;
  int headRoom = 200;
  const auto measure = [&](int width) {
    asked.push_back(width);
    Printing::Overflow o;
    o.Take(50 * width + 100, 1000);
    o.Take(8 * width, headRoom);
    return o;
  };
  EXPECT_EQ(Printing::NarrowToFit(15, 4, measure), 15) << "fits as it is";
  asked.clear();
  EXPECT_EQ(Printing::NarrowToFit(40, 4, measure), 18);
  // 40 * 1000 / 2100 = 19, 19 * 1000 / 1050 = 18.
  EXPECT_EQ(asked, (std::vector<int>{40, 19, 18})) << "the last width asked is the one given";
  asked.clear();
  headRoom = 100;
  EXPECT_EQ(Printing::NarrowToFit(20, 4, measure), 12);
  EXPECT_EQ(asked, (std::vector<int>{20, 12})) << "the head overflows more: 20 * 100 / 160";

  // A text no narrowing fits: a few times, then the narrowest, never
  // below a unit.
  const auto never = [](int) {
    Printing::Overflow o;
    o.Take(5000, 1000);
    return o;
  };
  EXPECT_EQ(Printing::NarrowToFit(1000, 2, never), 40);
  EXPECT_EQ(Printing::NarrowToFit(3, 4, never), 1);
}

TEST(PagePlanTest, CountsAreReadOnlyFromPlainDigits) {
  EXPECT_EQ(Printing::CountField("23"), 23);
  EXPECT_EQ(Printing::CountField("0"), 0);
  EXPECT_EQ(Printing::CountField("000000012"), 12);
  for (const char* bad : {"", "-3", "+3", "2 3", "12a", " 7", "1234567890"}) {
    EXPECT_FALSE(Printing::CountField(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(PagePlanTest, LineFieldsKeepEmptyFieldsAndIgnoreTheRest) {
  EXPECT_EQ(Printing::LineFields("a\t\tc\td\te", 4), (std::vector<std::string>{"a", "", "c", "d"}));
  EXPECT_EQ(Printing::LineFields("a\tb", 4), (std::vector<std::string>{"a", "b", "", ""}));
}

}  // namespace
