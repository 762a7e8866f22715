/*
 * Checks the card-printing plan without a printer: reading a cards file's title and range header,
 * laying out one card on a page, placing card n on the page, and splitting a card line into
 * fields. CardsFile builds a file from a title line, a range line and numbered card lines.
 * Portrait gives fixed page metrics so that every layout number can be pinned exactly.
 */
#include "printing/CardsPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace CardsPrint;

const std::string TitleLine = "CARDS\tROUND\t3\tOf\t5\tSpring Cup\t2024";

std::vector<std::string> CardsFile(const std::string& title, const std::string& range, int cards) {
  std::vector<std::string> lines = {title, range};
  // Card lines are numbered from 1; the header check counts them against the range.
  for (int c = 1; c < cards + 1; ++c) lines.push_back("000" + std::to_string(c) + "  Player (1k)\tClub AR");
  return lines;
}

// A portrait page of 4760 x 6779 printable units on 4960 x 7016.
Printing::PageMetrics Portrait() {
  Printing::PageMetrics page;
  page.pixelsPerInchX = page.pixelsPerInchY = 600;
  page.physWidth = 4960;
  page.physHeight = 7016;
  page.physOffsetX = 100;
  page.physOffsetY = 118;
  page.printWidth = 4760;
  page.printHeight = 6779;
  return page;
}

TEST(CardsPlanTest, ReadsTheRoundsAndTheRangeOfTheHeader) {
  // An extra field after the title's seven is tolerated. Cards() is last - first + 1, here 5 - 3 +
  // 1 = 3.
  const auto header = ReadCardsHeader(CardsFile(TitleLine + "\textra", "PLAYERS\t3\tTo\t5", 3));
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->round, 3);
  EXPECT_EQ(header->rounds, 5);
  EXPECT_EQ(header->first, 3);
  EXPECT_EQ(header->last, 5);
  EXPECT_EQ(header->Cards(), 3);
  // Twelve rounds and round 0 of 0 are both accepted, while thirteen is refused below.
  EXPECT_TRUE(ReadCardsHeader(CardsFile("CARDS\tROUND\t12\tOf\t12\tT\t2024", "PLAYERS\t1\tTo\t1", 1)));
  EXPECT_TRUE(ReadCardsHeader(CardsFile("CARDS\tROUND\t0\tOf\t0\tT\t2024", "PLAYERS\t1\tTo\t1", 1)));
}

TEST(CardsPlanTest, RefusesAHeaderThatCannotBeTrusted) {
  const std::string range = "PLAYERS\t1\tTo\t2";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  // The range 1 to 2 needs two card lines, so every case supplies two unless the fault lies in the
  // count.
  const Case cases[] = {
      {"no lines", {}},
      {"no range line", {TitleLine}},
      {"a tournament name of blanks", CardsFile("CARDS\tROUND\t3\tOf\t5\t\t2024", range, 2)},
      {"three fields in the range line", CardsFile(TitleLine, "PLAYERS\t1\tTo", 2)},
      {"thirteen rounds", CardsFile("CARDS\tROUND\t3\tOf\t13\tT\t2024", range, 2)},
      {"round thirteen viewed", CardsFile("CARDS\tROUND\t13\tOf\t12\tT\t2024", range, 2)},
      {"rounds that are no number", CardsFile("CARDS\tROUND\t3\tOf\tfive\tT\t2024", range, 2)},
      {"a negative place", CardsFile(TitleLine, "PLAYERS\t-1\tTo\t2", 4)},
      {"last before first", CardsFile(TitleLine, "PLAYERS\t5\tTo\t4", 2)},
      {"fewer card lines than the range", CardsFile(TitleLine, "PLAYERS\t1\tTo\t24", 20)},
      {"a range beyond any file", CardsFile(TitleLine, "PLAYERS\t1\tTo\t999999999", 2)},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadCardsHeader(c.lines).has_value()) << c.name;
}

TEST(CardsPlanTest, LaysACardOutOnAPortraitPage) {
  // Eight rows of three cards: 4760 / 3 gives cards 1586 wide and 6779 / 8 gives cards 847 high,
  // each 8 smaller inside. The inner height splits into five rows of 839 / 5 = 167, and the left
  // part holds four round cells of 1291 / 4 = 322.
  const CardLayout card = CardLayoutOf(Portrait(), 92);
  EXPECT_EQ(card.down, 8);
  EXPECT_EQ(card.CardsPerPage(), 24);
  EXPECT_EQ(card.cardWidth, 1586);
  EXPECT_EQ(card.cardHeight, 847);
  EXPECT_EQ(card.innerWidth, 1578);
  EXPECT_EQ(card.innerHeight, 839);
  EXPECT_EQ(card.rowHeight, 167);
  EXPECT_EQ(card.leftWidth, 1291);
  EXPECT_EQ(card.rightWidth, 286);
  EXPECT_EQ(card.fontHeight, 92);
  EXPECT_EQ(card.fontWidth, 40);
  EXPECT_EQ(card.smallFontHeight, 57);
  EXPECT_EQ(card.smallFontWidth, 25);

  // Round cells fill the third to fifth rows, four to a row. Round index 4 starts the fourth row
  // at x 0, y 3 * 167 = 501; round index 11 is the fourth cell of the fifth row, at x 3 * 322 =
  // 966, y 4 * 167 = 668.
  const RoundCell& first = card.rounds[0];
  EXPECT_EQ(first.width, 322);
  EXPECT_EQ(first.height, 167);
  const auto span = [](const PrCell& c) {
    return std::vector<int>{c.left, c.top, c.right, c.bottom, c.alignment};
  };
  // Floating and colour share one column, one above the other, while opponent and result take the
  // full round height.
  EXPECT_EQ(span(first.opponent), (std::vector<int>{20, 335, 213, 500, 3}));
  EXPECT_EQ(span(first.floating), (std::vector<int>{214, 335, 254, 416, 7}));
  EXPECT_EQ(span(first.colour), (std::vector<int>{214, 418, 254, 500, 1}));
  EXPECT_EQ(span(first.result), (std::vector<int>{255, 335, 321, 500, 3}));
  EXPECT_EQ(card.rounds[4].x, 0);
  EXPECT_EQ(card.rounds[4].y, 501);
  EXPECT_EQ(card.rounds[11].x, 966);
  EXPECT_EQ(card.rounds[11].y, 668);

  // Name and club take the first two rows on the left, and the scores run down the right part, the
  // last one ending on the inner bottom, 838.
  EXPECT_EQ(span(card.name), (std::vector<int>{12, 1, 1290, 166, 3}));
  EXPECT_EQ(span(card.club), (std::vector<int>{12, 167, 1290, 333, 4}));
  EXPECT_EQ(span(card.score[0]), (std::vector<int>{1292, 1, 1577, 166, 4}));
  EXPECT_EQ(span(card.score[2]), (std::vector<int>{1292, 334, 1577, 500, 4}));
  EXPECT_EQ(span(card.score[4]), (std::vector<int>{1292, 668, 1577, 838, 4}));
}

TEST(CardsPlanTest, ALandscapePageHoldsFourRowsOfCardsAndLowRowsALowerFont) {
  Printing::PageMetrics landscape = Portrait();
  std::swap(landscape.physWidth, landscape.physHeight);
  std::swap(landscape.printWidth, landscape.printHeight);
  // Swapping the sides gives four rows of three cards.
  const CardLayout card = CardLayoutOf(landscape, 92);
  EXPECT_EQ(card.down, 4);
  EXPECT_EQ(card.CardsPerPage(), 12);
  EXPECT_EQ(card.fontHeight, 92) << "rows high enough for the base font";

  // Rows lower than the base font: the font is no higher than the row.
  Printing::PageMetrics flat = landscape;
  flat.printHeight = 800;
  // A card 800 / 4 = 200 high, less 8 inside, gives rows of 192 / 5 = 38, and the font is cut to
  // 36, under the row.
  EXPECT_EQ(CardLayoutOf(flat, 92).fontHeight, 36) << "rows of 38";

  // Cards too narrow for a font a unit wide: the printout must fail on the
  // font rather than print nothing legible.
  Printing::PageMetrics narrow = Portrait();
  narrow.printWidth = 90;
  // Cards 90 / 3 = 30 wide give a font width of 0.
  EXPECT_EQ(CardLayoutOf(narrow, 92).fontWidth, 0);
}

TEST(CardsPlanTest, CardsFillThePageRowByRow) {
  const CardLayout templ = CardLayoutOf(Portrait(), 92);
  // Card n sits at column n % 3 and row n / 3: card 2 ends the first row, card 3 starts the
  // second, and card 23 is in row 7.
  const CardLayout third = CardOnPage(templ, 2);
  EXPECT_EQ(third.x, 2 * 1586);
  EXPECT_EQ(third.y, 0);
  const CardLayout fourth = CardOnPage(templ, 3);
  EXPECT_EQ(fourth.x, 0);
  EXPECT_EQ(fourth.y, 847);
  // Every box moves with the card.
  EXPECT_EQ(fourth.name.top, templ.name.top + 847);
  // Card 3 is in the first column, so its horizontal edges match the template and only the
  // vertical ones move.
  EXPECT_EQ(fourth.score[4].right, templ.score[4].right);
  EXPECT_EQ(fourth.rounds[11].opponent.left, templ.rounds[11].opponent.left);
  EXPECT_EQ(fourth.rounds[11].y, templ.rounds[11].y + 847);
  EXPECT_EQ(CardOnPage(templ, 23).y, 7 * 847);
}

TEST(CardsPlanTest, ARoundsFieldsFollowTheSevenLeadingOnes) {
  const std::vector<std::string> fields = CardLineFields(
      "0001  A Brown (5d)\tAmber AR\tMMS\t4\tC  +1\tM  +1\tU   1\t0005\tw\t+\t1\t0002\t\to\t0");
  // The line has 15 fields, but the split pads to CardFields, so round 12 reads as empty.
  ASSERT_EQ(fields.size(), static_cast<std::size_t>(CardFields));
  const RoundFields first = RoundFieldsOf(fields, 0);
  EXPECT_EQ(first.opponent, "0005");
  EXPECT_EQ(first.colour, "w");
  EXPECT_EQ(first.floating, "+");
  EXPECT_EQ(first.result, "1");
  const RoundFields second = RoundFieldsOf(fields, 1);
  EXPECT_EQ(second.colour, "") << "a game without a colour";
  EXPECT_EQ(second.result, "0");
  EXPECT_EQ(RoundFieldsOf(fields, 11).result, "") << "round twelve, not in the line";
}

}  // namespace
