/*
 * Tests the simulated results: the win probability of two strengths, the strength made from grade
 * and score, the result codes a drawn number falls into, seeded board simulation in each draw
 * mode, and the round and board commands on a saved eight-player round. The round fixture draws
 * round 1, saves it and compares memory with the file reloaded aside, so a simulated result must
 * reach the file too. Each test seeds or resets the shared generator, and teardown resets it, so
 * no test inherits another's draws.
 */
#include "draw/SimulatedResults.h"

#include "DrawFixtures.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "draw/PairOps.h"
#include "model/PairPars.h"
#include "model/TourMaster.h"
#include "tools/ETour.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using DrawTest::Slot;
using Codes = std::pair<ResultCode, ResultCode>;

TEST(SimulatedResultsTest, WinProbabilityEqualStrengthsGiveOneHalf) {
  // Equal strengths give exactly one half at any size, even 2000, far beyond any grade.
  for (const int strength : {-400, -150, -40, 0, 24, 60, 124, 2000}) {
    EXPECT_EQ(WinProbability(strength, strength), 0.5) << strength;
  }
}

TEST(SimulatedResultsTest, WinProbabilityTheStrongerIsFavouredAndBothSidesAddUpToOne) {
  const std::vector<std::pair<int, int>> pairs = {{-80, -84}, {-20, -60}, {0, -8}, {20, 12}, {-100, 100}};
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(b));
    const double p = WinProbability(a, b);
    // The two sides' chances must be complements, whichever player is named first.
    EXPECT_NEAR(p + WinProbability(b, a), 1.0, 1e-12);
    EXPECT_EQ(p > 0.5, a > b);
    EXPECT_GE(p, 0.0);
    EXPECT_LE(p, 1.0);
  }
  // A wider gap favours the stronger more.
  EXPECT_LT(WinProbability(-80, -84), WinProbability(-80, -88));
  // One grade between weak players: pinned so that a wrong coefficient shows.
  EXPECT_NEAR(WinProbability(-84, -80), 0.2845486, 1e-6);
}

TEST(SimulatedResultsTest, StrengthMixesGradeAndScoreTruncatingTowardsZero) {
  struct Row {
    GradeCode grade;
    QuarterPoints score;
    int strength;
  };
  // The rows fit three parts grade to one part score, divided by four and truncated towards zero:
  // (3·8+12)/4 = 9, and (3·(−4)+2)/4 = −2.5 becomes −2.
  for (const Row& row : {Row{-4, 2, -2}, Row{8, 12, 9}, Row{-120, -120, -120}, Row{0, 0, 0}}) {
    GPlayer player;
    player.grade = row.grade;
    player.score = row.score;
    EXPECT_EQ(SimulationStrength(player), row.strength) << row.grade << " " << row.score;
  }
}

TEST(SimulatedResultsTest, ResultBandsOfTheDrawnNumber) {
  struct Row {
    int r;
    int a;
    int b;
    Codes codes;
  };
  // Each band is pinned at both edges: 1029 unresolved, 1025–1028 void, 1019–1024 and 1011–1018
  // the two defaults, 1001–1010 jigo. Below that the first player wins when r is under 1000 ×
  // WinProbability(a, b): for −84 against −80 that is 284.5, so 284 wins and 285 loses.
  const std::vector<Row> rows = {
      {1029, 0, 0, {ResultCodes::Unresolved, ResultCodes::Unresolved}},
      {1028, 0, 0, {ResultCodes::Void, ResultCodes::Void}},
      {1025, 0, 0, {ResultCodes::Void, ResultCodes::Void}},
      {1024, 0, 0, {ResultCodes::LostByDefault, ResultCodes::WonByDefault}},
      {1019, 0, 0, {ResultCodes::LostByDefault, ResultCodes::WonByDefault}},
      {1018, 0, 0, {ResultCodes::WonByDefault, ResultCodes::LostByDefault}},
      {1011, 0, 0, {ResultCodes::WonByDefault, ResultCodes::LostByDefault}},
      {1010, 0, 0, {ResultCodes::Jigo, ResultCodes::Jigo}},
      {1001, 0, 0, {ResultCodes::Jigo, ResultCodes::Jigo}},
      // 1000 is never below 1000 x P, not even when a is sure to win.
      {1000, 100, -100, {ResultCodes::Loss, ResultCodes::Win}},
      {0, 0, 0, {ResultCodes::Win, ResultCodes::Loss}},
      {499, -40, -40, {ResultCodes::Win, ResultCodes::Loss}},
      {500, -40, -40, {ResultCodes::Loss, ResultCodes::Win}},
      {284, -84, -80, {ResultCodes::Win, ResultCodes::Loss}},
      {285, -84, -80, {ResultCodes::Loss, ResultCodes::Win}},
  };
  for (const Row& row : rows) {
    // NoResult to begin with, so a code the call leaves unset shows as a mismatch.
    Codes codes{ResultCodes::NoResult, ResultCodes::NoResult};
    ResultOfDraw(row.r, row.a, row.b, codes.first, codes.second);
    EXPECT_EQ(codes, row.codes) << "r " << row.r;
  }
}

// n simulated board results for equal players from the generator's seed.
std::vector<Codes> SimulatedCodes(unsigned seed, DrawMode drawMode, int n) {
  // The shared generator, so the same seed repeats the same boards.
  Tools::TheRandom().Seed(seed);
  std::vector<Codes> codes(static_cast<std::size_t>(n));
  // Equal strengths give a win chance of one half, so every band turns up.
  for (Codes& c : codes) SimulatedBoardResult(-40, -40, drawMode, c.first, c.second);
  return codes;
}

TEST(SimulatedResultsTest, TestModeTurnsJigoAndUnresolvedIntoBlackLosing) {
  constexpr int Boards = 3000;
  const std::vector<Codes> model = SimulatedCodes(11, DrawModes::Model, Boards);
  const std::vector<Codes> test = SimulatedCodes(11, DrawModes::Test, Boards);
  // Normal mode simulates as Model does. Test mode matching Model board by board elsewhere shows
  // it draws the same numbers and changes only the codes.
  EXPECT_EQ(SimulatedCodes(11, DrawModes::Normal, Boards), model);
  const Codes blackLoses{ResultCodes::Loss, ResultCodes::Win};
  int changed = 0;
  for (std::size_t i = 0; i < model.size(); ++i) {
    const bool drawn = model[i].first == ResultCodes::Jigo || model[i].first == ResultCodes::Unresolved;
    if (drawn) ++changed;
    EXPECT_EQ(test[i], drawn ? blackLoses : model[i]) << "board " << i;
  }
  // The seed gives both kinds; without them the test would prove nothing.
  EXPECT_GT(changed, 10);
  // Later tests must not start from this seed.
  Tools::ResetRandom();
}

// The pairs of codes a board can be given: each the mirror of the other.
const std::set<Codes> BoardCodes = {
    {ResultCodes::Loss, ResultCodes::Win},
    {ResultCodes::Win, ResultCodes::Loss},
    {ResultCodes::Jigo, ResultCodes::Jigo},
    {ResultCodes::Unresolved, ResultCodes::Unresolved},
    {ResultCodes::Void, ResultCodes::Void},
    {ResultCodes::LostByDefault, ResultCodes::WonByDefault},
    {ResultCodes::WonByDefault, ResultCodes::LostByDefault},
};

// Round 1 of 3 drawn for eight players of mixed grades on four boards, and
// a fifth board left empty by an edit; the tournament is in its file.
class SimulatedResultsRoundTest : public ::testing::Test {
 protected:
  static constexpr int Players = 8;

  void SetUp() override {
    Tools::ResetRandom();
    DrawTest::PlainTour(Players, 1, 3);
    GTourMaster& master = TheTourMaster;
    master.name = "Simulation";
    master.name.resize(GTour::NameLength, ' ');
    master.NextNumber = Players + 1;
    master.rules.drawSystem = DrawSystems::Swiss;
    for (int slot = 1; slot <= Players; ++slot) {
      // Grades −52 to 4 in steps of eight, and entry scores 1 to 8, so every board's players
      // differ in strength.
      Slot(slot).grade = static_cast<GradeCode>(-60 + 8 * slot);
      Slot(slot).entryScore = static_cast<QuarterPoints>(slot);
      Slot(slot).score = Slot(slot).entryScore;
    }
    // Element 0 is a placeholder, so a board's number is its index.
    master.Boards = {{}};
    for (int board = 1; board <= Players / 2; ++board) {
      PairOps::SetGame(board, 2 * board - 1, 2 * board, 0, 0);
      master.Boards.push_back({2 * board - 1, 2 * board});
    }
    // Board 5 has no players, as an edit can leave it.
    master.Boards.push_back({});
    // Model mode keeps jigo and unresolved as drawn.
    master.pairing.SetDrawMode(DrawModes::Model);
    master.state = TourStates::DrawCompleted;
    master.Recount();
    ASSERT_EQ(master.ResultsMissing, Players);
    // The simulation writes to this file, and SavedCodes reads it back.
    master.SaveAs(Path());
  }

  void TearDown() override {
    ResetTheTourMaster();
    Tools::ResetRandom();
  }

  static std::string Path() { return (TestSupport::TestFolder() / "simulate.kpf").string(); }

  // Every player's code of round 1.
  static std::vector<ResultCode> RoundCodes(const GTour& tour) {
    std::vector<ResultCode> codes;
    for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
      // games[0] is round 1.
      codes.push_back(tour.PlayerAt(slot)->games[0].result);
    }
    return codes;
  }

  static std::vector<ResultCode> SavedCodes() {
    // A separate master, so the reload leaves TheTourMaster as it is.
    GTourMaster saved;
    EXPECT_TRUE(saved.LoadAside(Path()));
    return RoundCodes(saved);
  }

  // Its boxes show whether any message was put to the director.
  TestSupport::FakeUiServices ui_;
};

TEST_F(SimulatedResultsRoundTest, SimulatesEveryBoardAndClearsItAgain) {
  ASSERT_TRUE(SimulateRoundResults());
  for (int board = 1; board <= Players / 2; ++board) {
    SCOPED_TRACE(board);
    const GPlayer& black = Slot(2 * board - 1);
    const GPlayer& white = Slot(2 * board);
    // Found once means the two codes are a mirrored pair from BoardCodes.
    EXPECT_EQ(BoardCodes.count({black.games[0].result, white.games[0].result}), 1u);
    for (const GPlayer* player : {&black, &white}) {
      EXPECT_EQ(player->state, PlayerStates::ResultEntered);
      // Each score is the entry score plus the points of the new result.
      EXPECT_EQ(player->score, player->entryScore + GGame::ResultPoints(player->games[0].result));
    }
  }
  EXPECT_EQ(TheTourMaster.ResultsMissing, 0);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(SavedCodes(), RoundCodes(TheTourMaster));

  // Clearing must undo everything in memory and in the file: codes, player states, scores,
  // counters and tournament state.
  ASSERT_TRUE(ClearRoundResults());
  for (int slot = 1; slot <= Players; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Slot(slot).games[0].result, ResultCodes::NoResult);
    EXPECT_EQ(Slot(slot).state, PlayerStates::OnBoard);
    EXPECT_EQ(Slot(slot).score, Slot(slot).entryScore);
  }
  EXPECT_EQ(TheTourMaster.ResultsMissing, Players);
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(SavedCodes(), std::vector<ResultCode>(Players, ResultCodes::NoResult));
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(SimulatedResultsRoundTest, TheSameSeedGivesTheSameResults) {
  // Boards 1 to 4 of 5, so that the draws differ from one seed to another.
  std::vector<std::vector<ResultCode>> runs;
  // Seed 5 twice for equality; seeds 6 and 7 both, so one chance match with seed 5 cannot fail the
  // test.
  for (const unsigned seed : {5u, 5u, 6u, 7u}) {
    // Each run starts from a round with no results.
    ASSERT_TRUE(ClearRoundResults());
    Tools::TheRandom().Seed(seed);
    ASSERT_TRUE(SimulateRoundResults());
    runs.push_back(RoundCodes(TheTourMaster));
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_TRUE(runs[2] != runs[0] || runs[3] != runs[0]);
}

TEST_F(SimulatedResultsRoundTest, BoardsOutsideTheRoundGetNothing) {
  // Boards 0 and 6 lie outside boards 1 to 5. Board 5 exists, so it succeeds, but with no players
  // it gives nobody a result.
  EXPECT_FALSE(SimulateBoard(0));
  EXPECT_FALSE(SimulateBoard(6));
  EXPECT_TRUE(SimulateBoard(5));  // the empty board
  // With no current round, even board 1 is refused.
  TheTourMaster.currentRound = 0;
  EXPECT_FALSE(SimulateBoard(1));
  EXPECT_EQ(RoundCodes(TheTourMaster), std::vector<ResultCode>(Players, ResultCodes::NoResult));
  EXPECT_EQ(TheTourMaster.ResultsMissing, Players);
}

TEST_F(SimulatedResultsRoundTest, AFailedWriteStopsTheRunAndRaisesTheFilesError) {
  // A folder that does not exist, so writing the file fails.
  TheTourMaster.fileName = (TestSupport::TestFolder() / "missing" / "gone.kpf").string();
  // The error reaches the caller as ETour rather than as a message box.
  EXPECT_THROW(SimulateRoundResults(), ToolsGUI::ETour);
  EXPECT_TRUE(ui_.boxes().empty());
  // A board whose result cannot be written keeps none, so memory and file
  // agree; the later boards are untouched.
  for (int slot = 1; slot <= Players; ++slot) EXPECT_EQ(Slot(slot).games[0].result, ResultCodes::NoResult);
}

}  // namespace
