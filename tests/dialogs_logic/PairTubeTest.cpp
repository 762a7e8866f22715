/*
 * Tests MPairTube, the model that shows one board's Black and White players in a grid of labelled
 * rows together with comment lines for pairing defects. The fixture builds an eight-player
 * register, plays two rounds and clears the club and country screen flags, so every test starts
 * from the same state in the global TheTourMaster and ThePrefs. Column reads one grid column
 * through CellText, and the expected texts are built with the same text helpers that format those
 * fields. PairDetailsRefusal, a free function, decides whether the details command may open for a
 * selected row.
 */
#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/PairTube.h"
#include "draw/BoardResults.h"
#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TourFormMaster::MPairTube;

// Calls CellText for each of the PairGridRows rows of one column.
std::vector<std::string> Column(const MPairTube& tube, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < TourFormMaster::PairGridRows; ++row) texts.push_back(tube.CellText(row, column));
  return texts;
}

// Eight players, two rounds drawn and played (every board won by Black).
class PairTubeTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(8, 0);
    TestSupport::PlayRounds(2);
    ASSERT_EQ(TheTourMaster.currentRound, 2u);
    // With both screen flags off, only a repeat game gives a comment unless a test turns a flag
    // back on.
    ThePrefs.ScreenFlagClub = false;
    ThePrefs.ScreenFlagLand = false;
  }

  // Lives for each test's lifetime; the tests never call it directly.
  TestSupport::FakeUiServices ui_;
};

TEST_F(PairTubeTest, TheGridShowsBothPlayersUnderTheirHeadings) {
  // Copies round 2's first board and gives its Black distinct values, so each row can be matched
  // to its field: float balance 1 in row 7, colour balance -2 in row 8, float count 3 in row 9.
  const GBoard board = TheTourMaster.Boards[1];
  GPlayer& black = *TheTourMaster.PlayerAt(board.black);
  black.colourBalance = -2;
  black.floatBalance = 1;
  black.floatCount = 3;
  const MPairTube tube(1, board);
  EXPECT_EQ(Column(tube, 0), (std::vector<std::string>{
                                 "", "Name", "Location", "Initial MMS", "Start of round MMS", "Points",
                                 "Wins", "Up/Dn Balance", "Colour Balance", "Uneven Games", "Home games"}));
  const std::vector<std::string> blackColumn = Column(tube, 1);
  EXPECT_EQ(blackColumn[0], "BLACK");
  EXPECT_EQ(blackColumn[1], Tours::NameGradeText(TheTourMaster, &black));
  EXPECT_EQ(blackColumn[2], Tours::CountryClubText(TheTourMaster, &black));
  EXPECT_EQ(blackColumn[3], Tours::QuarterText(black.entryScore));
  EXPECT_EQ(blackColumn[4], Tours::QuarterText(black.McMahonScore(1)));
  EXPECT_EQ(blackColumn[5], DrawMaster::ScoreText(&black));
  EXPECT_EQ(blackColumn[6], DrawMaster::WinsText(&black));
  EXPECT_EQ(blackColumn[7], "1");
  EXPECT_EQ(blackColumn[8], "-2");
  EXPECT_EQ(blackColumn[9], "3");
  EXPECT_EQ(blackColumn[10], DrawMaster::SameClubOpponentsText(&black));
  EXPECT_EQ(tube.CellText(0, 2), "WHITE");
  EXPECT_EQ(tube.CellText(1, 2), Tours::NameGradeText(TheTourMaster, TheTourMaster.PlayerAt(board.white)));
  // Row 11 is past the last row, column 3 is past White's column, and negative indexes are out of
  // range too; each gives "".
  for (const auto& [row, column] : {std::pair{11, 1}, {-1, 1}, {1, 3}, {1, -1}})
    EXPECT_EQ(tube.CellText(row, column), "") << row << "," << column;
}

TEST_F(PairTubeTest, TheCaptionNamesBoardAndRoundAndAnEmptyTubeHasNothing) {
  // Board 12 in round 2 gives "Board 12     Round 2", with five blanks between the parts, and the
  // title is the tournament's.
  const MPairTube tube(12, TheTourMaster.Boards[1]);
  EXPECT_EQ(tube.Caption, "Board 12     Round 2");
  EXPECT_EQ(tube.Title, TheTourMaster.Title());
  EXPECT_EQ(tube.Board, 12);
  EXPECT_EQ(tube.Round, 2);

  // A board number of 0 gives an empty tube, with no caption, title or comment lines and a zero
  // pair and round, even though the board passed has players.
  const MPairTube empty(0, TheTourMaster.Boards[1]);
  EXPECT_EQ(empty.Caption, "");
  EXPECT_EQ(empty.Title, "");
  EXPECT_TRUE(empty.CommentLines.empty());
  EXPECT_EQ(empty.Pair.black, 0);
  EXPECT_EQ(empty.Round, 0);
}

TEST_F(PairTubeTest, ACommentLineForEachDefectThenEmptyLinesUpToSix) {
  // Black of round 2's first board against his opponent of round 1: a
  // repeat game; made of one country, a same-country pair too.
  GTourMaster& master = TheTourMaster;
  const GPlayer& first = *master.PlayerAt(master.Boards[1].black);
  // Pairs round 2's first Black with his opponent from round 1; giving that opponent Black's
  // country makes the pair share a country as well.
  const GBoard repeat{master.Boards[1].black, first.RoundGame(1)->opponent};
  ASSERT_NE(repeat.white, 0);
  master.PlayerAt(repeat.white)->country = first.country;
  const std::vector<std::string> empty(6, "");

  // With the country flag on, the same-country defect adds a line after the repeat-game line, and
  // empty strings pad the list to six lines.
  ThePrefs.ScreenFlagLand = true;
  EXPECT_EQ(
      MPairTube(1, repeat).CommentLines,
      (std::vector<std::string>{"Repeat game - played in earlier round", "Same country", "", "", "", ""}));
  ThePrefs.ScreenFlagLand = false;
  EXPECT_EQ(MPairTube(1, repeat).CommentLines,
            (std::vector<std::string>{"Repeat game - played in earlier round", "", "", "", "", ""}));

  // Only Black: White's column holds its heading alone and no defect shows.
  const MPairTube alone(1, GBoard{repeat.black, 0});
  EXPECT_EQ(alone.CommentLines, empty);
  const std::vector<std::string> white = Column(alone, 2);
  EXPECT_EQ(white[0], "WHITE");
  // Every row below White's heading, all ten of them, is blank.
  EXPECT_EQ(std::vector<std::string>(white.begin() + 1, white.end()), std::vector<std::string>(10, ""));
}

// With only the register built, rows 3, 4, 7, 8 and 9 (both MMS rows and the three balance rows)
// are blank for both players. Name, location, points, wins and home games still show text.
TEST(PairTubeRoundZeroTest, BeforeTheFirstRoundTheScoresAndBalancesAreEmpty) {
  TestSupport::BuildRegister(4, 0);
  const MPairTube tube(1, GBoard{1, 2});
  for (const int column : {1, 2}) {
    const std::vector<std::string> texts = Column(tube, column);
    for (const int row : {3, 4, 7, 8, 9}) EXPECT_EQ(texts[static_cast<std::size_t>(row)], "") << row;
    for (const int row : {1, 2, 5, 6, 10}) EXPECT_NE(texts[static_cast<std::size_t>(row)], "") << row;
  }
}

// Row 0 is the heading and -1 means no row; both ask for a board to be selected whatever the
// board. A row without a board is refused next. A board whose numbers match nobody in the
// four-player register, such as 0 and 0 or 9 and -3, is refused after that. A board with at least
// one player opens.
TEST(PairTubeRefusalTest, TheCommandOpensOnlyOnARowWithAPlayer) {
  TestSupport::BuildRegister(4, 0);
  const struct {
    const char* name;
    int row;
    bool found;
    GBoard board;
    int refusal;
  } cases[] = {
      {"heading row", 0, true, {1, 2}, TextId::MessageSelectBoard},
      {"no row", -1, true, {1, 2}, TextId::MessageSelectBoard},
      {"no board in the row", 3, false, {0, 0}, TextId::MessageNoBoardHere},
      {"both places empty", 2, true, {0, 0}, TextId::MessageSelectNonEmptyBoard},
      {"numbers of nobody", 2, true, {9, -3}, TextId::MessageSelectNonEmptyBoard},
      {"Black alone", 2, true, {1, 0}, 0},
      {"White alone", 2, true, {0, 4}, 0},
      {"a pair", 1, true, {1, 2}, 0},
  };
  for (const auto& c : cases) {
    // RefusedIf builds a refusal only when the case gives an ID, so an ID of 0 expects the command
    // to open.
    EXPECT_EQ(TourFormMaster::PairDetailsRefusal(c.row, c.found, c.board),
              Refusals::RefusedIf(c.refusal != 0, c.refusal))
        << c.name;
  }
}

}  // namespace
