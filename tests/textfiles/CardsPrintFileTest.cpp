/*
 * Checks the cards print file against a small tournament stretched to four rounds and ranked into
 * five places. WriteCards builds a CardsPriFile for a range of places, writes that many cards,
 * commits and reads the bytes back, so each test sees exactly what lands on disk. The tests
 * compare a whole file, the result character of each code, a partial range, and a range starting
 * at place 0 that must throw and leave the previous file as it was.
 */
#include "textfiles/PrintFiles.h"

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/ETour.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TextTest::BuildSmallTour;
using TextTest::CrLfLines;
using TextTest::Slot;
using TextTest::SplitCrLf;

class CardsPrintFileTest : public TextTest::TextFileTest {
 protected:
  // The small tournament with a fourth round not drawn yet, which players 5
  // and 6 will not play; player 4 joined round 3 after its draw and has no
  // opponent. Ranked: places 1 to 5 are players 1, 2, 3, 5, 4.
  void SetUp() override {
    TextFileTest::SetUp();
    BuildSmallTour();
    TheTourMaster.rules.rounds = 4;
    // Grows each player's games to the four rounds just set; the added round 4 entries keep their
    // defaults, which the cards print as "__" (not drawn yet).
    for (GPlayer& player : TheTourMaster.players) player.games.resize(4);
    // Round 4 is marked NotPlaying for players 5 and 6; player 5 holds place 4, so that card ends
    // with ".." rather than "__".
    TextTest::SetGame(5, 4, 0, 0, 0, ResultCodes::NotPlaying);
    TextTest::SetGame(6, 4, 0, 0, 0, ResultCodes::NotPlaying);
    TextTest::SetGame(4, 3, 0, 0, 0, ResultCodes::NoResult);
    // Player 1's first-round float mark prints as "+" in the float cell of that round; the
    // balances set below appear in the card's C, M and U fields, for example player 2's -3 as "C
    // -3".
    Slot(1).games[0].floatMark = 1;
    Slot(1).floatBalance = 1;
    Slot(1).floatCount = 1;
    Slot(1).colourBalance = 1;
    Slot(2).colourBalance = -3;
    Slot(3).colourBalance = 1;
    Slot(5).colourBalance = 1;
    // Five ranked places, player 6 stays unranked and gets no card; a different count stops the
    // test before any byte comparison.
    ASSERT_EQ(Tours::RankSort(TheTourMaster), 5);
  }

  // Writes "CardsPRI.txt" for places first to last and reads it back.
  static std::string WriteCards(int first, int last) {
    CardsPriFile writer(AppPath(FileNames::CardsPrintFile), first, last, &TheTourMaster);
    // The count passed is the number of places in the range: places 1 to 5 give 5 cards.
    writer.Write(last - first + 1);
    writer.Commit();
    return TestSupport::ReadFileBytes(AppPath(FileNames::CardsPrintFile));
  }
};

TEST_F(CardsPrintFileTest, WritesOneCardPerPlaceWithFourFieldsPerRound) {
  // Round cells: opponent's place, colour, float, result; ".." not played,
  // "__" not drawn yet.
  const std::string out = "\t..\t..\t..\t..";
  const std::string open = "\t__\t__\t__\t__";
  const std::vector<std::string> cards = {
      "0001  A Brown (5d)\tAmber AR\tMMS\t4\tC  +1\tM  +1\tU   1"  //
      "\t0005\tw\t+\t1"
      "\t0002\tw\to\t0"
      "\t0003\tb\to\t?" +
          open,
      "0002  B Clark (1k)\tBirch BO\tMMS\t0\xBD\tC  -3\tM  +0\tU   0"  //
      "\t0003\tb\to\tJ"
      "\t0001\tb\to\t1"
      "\t0004\tb\to\t?" +
          open,
      "0003  C Dale (1k)\tAmber AR\tMMS\t0\xBD\tC  +1\tM  +0\tU   0"  //
      "\t0002\tw\to\tJ"
      "\t0005\tb\to\t1"
      "\t0001\tw\to\t?" +
          open,
      "0004  E Ford (5k)\tCedar AR\tMMS\t-4\tC  +1\tM  +0\tU   0" + out + out + "\t0002\tw\to\t?" + out,
      // Round 3 joined after its draw: no opponent to name, not played.
      "0005  D Evans (12k)\tBirch BO\tMMS\t-12\tC  +0\tM  +0\tU   0"  //
      "\t0001\tb\to\t0"
      "\t0003\tw\to\t0" +
          out + open,
  };
  // Two header lines come before the cards: round 3 of 4 with tournament name and year, then the
  // place range.
  std::vector<std::string> lines = {"CARDS\tROUND\t3\tOf\t4\tSpring Cup\t2024", "PLAYERS\t1\tTo\t5"};
  lines.insert(lines.end(), cards.begin(), cards.end());

  EXPECT_EQ(WriteCards(1, 5), CrLfLines(lines));
}

TEST_F(CardsPrintFileTest, ResultCharactersAndAMissingColour) {
  struct Case {
    std::uint8_t code;
    const char* field;
  };
  // Codes 3 and 10 both fall back to "?"; each other code maps to one character.
  const Case cases[] = {{0, "0"}, {2, "J"}, {4, "1"},  {5, "u"}, {6, "d"},
                        {7, "f"}, {8, "v"}, {10, "?"}, {3, "?"}};
  // A colour of 0 must leave the colour field empty rather than printing w or b.
  Slot(1).games[0].colour = 0;
  for (const Case& c : cases) {
    Slot(1).games[0].result = FromByte<ResultCode>(c.code);
    const std::vector<std::string> lines = SplitCrLf(WriteCards(1, 1));
    ASSERT_EQ(lines.size(), 3u);
    // Seven fields before the rounds and four per round for four rounds; index 7 is round 1's
    // opponent, 8 its colour, 10 its result.
    std::string fields[7 + 4 * 4];
    ASSERT_EQ(Tools::SplitTabCount(lines[2], 7 + 4 * 4, fields), 7 + 4 * 4);
    EXPECT_EQ(fields[8], "") << "no colour";
    EXPECT_EQ(fields[10], c.field) << "result code " << int{c.code};
  }
}

TEST_F(CardsPrintFileTest, APartOfTheRankingWritesThosePlacesOnly) {
  const std::vector<std::string> lines = SplitCrLf(WriteCards(2, 3));

  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "PLAYERS\t2\tTo\t3");
  EXPECT_EQ(lines[2].substr(0, 6), "0002  ");
  EXPECT_EQ(lines[3].substr(0, 6), "0003  ");
}

TEST_F(CardsPrintFileTest, ARangeFromPlaceZeroFailsAndLeavesTheEarlierFile) {
  TestSupport::WriteFileBytes(AppPath(FileNames::CardsPrintFile), "earlier\r\n");

  // Place 0 is outside the ranking, so the writer throws; the file on disk must still hold the
  // earlier bytes afterwards.
  EXPECT_THROW(WriteCards(0, 2), ToolsGUI::ETour);

  EXPECT_EQ(TestSupport::ReadFileBytes(AppPath(FileNames::CardsPrintFile)), "earlier\r\n");
}

}  // namespace
