#include "draw/DrawDriver.h"

#include "DrawFixtures.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "draw/RoundTable.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

using DrawTest::Slot;
using PairMaster::PairCount;

using DrawDriverTest = DrawTest::DrawOrderTest;

int Count() { return static_cast<int>(TheTourMaster.playerCount); }
int Round() { return static_cast<int>(TheTourMaster.currentRound); }
const GGame& Game(int slot) { return Slot(slot).games.at(TheTourMaster.currentRound - 1); }

std::vector<int> Opponents() {
  std::vector<int> opponents;
  for (int slot = 1; slot <= Count(); ++slot) opponents.push_back(Game(slot).opponent);
  return opponents;
}

// The three counts in their order, printable by the test framework.
std::array<int, 3> Counts(const PairCount& c) { return {c.uneven, c.club, c.land}; }

// PlainTour with three attempts and the counters counted, as a tournament
// opened for a draw has them.
void Plain(int count, int round) {
  DrawTest::PlainTour(count, round);
  TheTourMaster.pairing.SetStoredAttempts(3);
  TheTourMaster.Recount();
}

// Every player's draw tallies and games: what a draw changes and its undoing
// must give back.
struct Tallies {
  std::vector<int> colour, floatBalance, floatCount;
  std::vector<std::vector<std::array<int, 7>>> games;
  bool operator==(const Tallies&) const = default;
};

Tallies TakeTallies() {
  Tallies t;
  for (int slot = 1; slot <= Count(); ++slot) {
    const GPlayer& p = Slot(slot);
    t.colour.push_back(p.colourBalance);
    t.floatBalance.push_back(p.floatBalance);
    t.floatCount.push_back(p.floatCount);
    std::vector<std::array<int, 7>> games;
    for (const GGame& g : p.games) {
      games.push_back({g.board, g.opponent, g.komi, g.stones, g.colour, g.floatMark, ToByte(g.result)});
    }
    t.games.push_back(games);
  }
  return t;
}

// Every player's opponent and colour in the current round.
std::vector<std::array<int, 2>> Pairs() {
  std::vector<std::array<int, 2>> pairs;
  for (int slot = 1; slot <= Count(); ++slot) pairs.push_back({Game(slot).opponent, Game(slot).colour});
  return pairs;
}

// The pairs and counts of one attempt drawn on its own from seed, the
// players then put back as they were.
struct Attempt {
  std::vector<std::array<int, 2>> pairs;
  PairCount counts;
};

Attempt DrawAlone(unsigned seed, int toPair) {
  const GTourMaster before = TheTourMaster;
  Tools::TheRandom().Seed(seed);
  PairTool::InitOrder(Count() + 1);
  int paired = 0;
  EXPECT_TRUE(Pair::DrawRound(paired));
  Attempt attempt{Pairs(), PairCount{}};
  if (paired == toPair) DrawMaster::CountDefects(attempt.counts);
  PairTool::ClearOrder();
  TheTourMaster = before;
  return attempt;
}

// 20 players in round 2 after a round 1 nobody played: four score groups of
// five, so floats are picked and colours drawn by lot, and the seed shows.
void RandomnessTour(DrawSystem system) {
  Plain(20, 2);
  TheTourMaster.rules.drawSystem = system;
  for (int slot = 1; slot <= 20; ++slot) {
    Slot(slot).games.at(0).result = ResultCodes::NotPlaying;
    Slot(slot).entryScore = static_cast<QuarterPoints>(4 * (slot % 4));
  }
  DrawMaster::RecomputeScores();
  TheTourMaster.Recount();
}

TEST_F(DrawDriverTest, AttemptsAreSeededByAttemptTimesRoundPlusPlayersAndTheBestIsDrawnAgain) {
  for (const DrawSystem system : {DrawSystems::McMahon, DrawSystems::Swiss}) {
    RandomnessTour(system);
    SCOPED_TRACE(system);
    ASSERT_EQ(TheTourMaster.PlayingNow, 20);

    std::vector<Attempt> alone;
    for (const unsigned seed : {20u, 22u, 24u}) alone.push_back(DrawAlone(seed, 20));
    // The seeds make a difference, so the pairs below show which was used.
    ASSERT_NE(alone[0].pairs, alone[1].pairs);
    ASSERT_NE(alone[1].pairs, alone[2].pairs);

    PairCount actual;
    std::vector<PairCount> trials(3);
    ASSERT_TRUE(DrawMaster::RunDraw(DrawModes::Normal, 20, actual, trials));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Counts(trials[i]), Counts(alone[i].counts)) << i;
    const int chosen = DrawMaster::BestAttempt(trials, 3, system, 20);
    EXPECT_EQ(Pairs(), alone[static_cast<std::size_t>(chosen)].pairs);
    EXPECT_EQ(Counts(actual), Counts(trials[static_cast<std::size_t>(chosen)]));
    EXPECT_TRUE(PairTool::DrawOrder.empty());
  }
}

TEST_F(DrawDriverTest, BestAttemptHasTheFewestComparedCountsInTheirOrder) {
  struct Case {
    DrawSystem system;
    std::vector<PairCount> trials;
    int chosen;
  };
  const std::vector<Case> cases{
      // Fewer uneven games win whatever the clubs; equal counts: the later.
      {DrawSystems::McMahon, {{2, 1, 3}, {2, 1, 3}, {1, 2, 3}}, 2},
      {DrawSystems::McMahon, {{2, 1, 3}, {1, 1, 3}, {1, 0, 2}}, 2},
      {DrawSystems::McMahon, {{1, 0, 4}, {1, 0, 4}, {2, 0, 0}}, 1},
      // Equal uneven games: the club-free draw, in either order, even with
      // more same-country pairs.
      {DrawSystems::McMahon, {{10, 1, 46}, {10, 0, 52}}, 1},
      {DrawSystems::McMahon, {{10, 0, 52}, {10, 1, 46}}, 0},
      // Equal uneven and club counts: fewer same-country pairs.
      {DrawSystems::McMahon, {{3, 2, 5}, {3, 2, 4}, {3, 2, 6}}, 1},
      // Bar Low and the Swiss systems compare uneven games alone.
      {DrawSystems::BarLow, {{3, 0, 5}, {3, 4, 0}}, 1},
      {DrawSystems::BarLow, {{3, 0, 5}, {2, 4, 9}}, 1},
      {DrawSystems::Swiss, {{3, 0, 5}, {3, 4, 0}}, 1},
      {DrawSystems::SwissHandicap, {{3, 0, 0}, {4, 0, 0}}, 0},
      // Incomplete attempts are never chosen; with none complete, attempt 0.
      {DrawSystems::McMahon, {{-1, -1, -1}, {5, 5, 5}, {-1, -1, -1}}, 1},
      {DrawSystems::McMahon, {{-1, -1, -1}, {-1, -1, -1}}, 0},
      // Counts above the player count are never accepted.
      {DrawSystems::McMahon, {{1, 1, 1}, {0, 61, 0}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawMaster::BestAttempt(c.trials, static_cast<int>(c.trials.size()), c.system, 60), c.chosen)
        << "system " << c.system << ", first trial " << Counts(c.trials[0])[0] << ","
        << Counts(c.trials[0])[1] << "," << Counts(c.trials[0])[2];
  }
}

TEST_F(DrawDriverTest, BestAttemptCountsDoNotDependOnTheOrderOfTheAttempts) {
  // Attempts that are each better in one count and worse in another.
  const std::vector<PairCount> trials{{10, 1, 46}, {10, 0, 52}, {9, 3, 40},
                                      {9, 2, 55},  {9, 2, 50},  {-1, -1, -1}};
  // The counts chosen over every order of the same attempts.
  std::set<std::array<int, 3>> chosen;
  std::vector<std::size_t> order{0, 1, 2, 3, 4, 5};
  do {
    std::vector<PairCount> shuffled;
    for (const std::size_t i : order) shuffled.push_back(trials[i]);
    const int best = DrawMaster::BestAttempt(shuffled, 6, DrawSystems::McMahon, 60);
    chosen.insert(Counts(shuffled[static_cast<std::size_t>(best)]));
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(chosen, (std::set<std::array<int, 3>>{{9, 2, 50}}));
}

TEST_F(DrawDriverTest, OneAttemptIsTheDrawAndItsCountsAreThoseOfThePairsMade) {
  DrawTest::BuildTour({.seed = 5, .players = 24, .attempts = 1});
  PairCount actual;
  std::vector<PairCount> trials(1);
  ASSERT_TRUE(DrawMaster::RunDraw(DrawModes::Normal, 24, actual, trials));
  PairCount now;
  DrawMaster::CountDefects(now);
  EXPECT_EQ(Counts(actual), Counts(now));
  EXPECT_EQ(Counts(trials[0]), Counts(now));
  for (int slot = 1; slot <= Count(); ++slot) EXPECT_EQ(Slot(slot).state, PlayerStates::Paired) << slot;
}

// Four players who have all met: no round 4 pair avoids a repeat.
void AllMetTour() {
  Plain(4, 4);
  TheTourMaster.rules.drawSystem = DrawSystems::Swiss;
  DrawTest::PlayGame(1, 1, 2, ResultCodes::Win);
  DrawTest::PlayGame(1, 3, 4, ResultCodes::Win);
  DrawTest::PlayGame(2, 1, 3, ResultCodes::Win);
  DrawTest::PlayGame(2, 2, 4, ResultCodes::Win);
  DrawTest::PlayGame(3, 1, 4, ResultCodes::Win);
  DrawTest::PlayGame(3, 2, 3, ResultCodes::Win);
}

TEST_F(DrawDriverTest, AllAttemptsIncompleteLeaveEveryCountUncounted) {
  AllMetTour();
  PairCount actual{0, 0, 0};
  std::vector<PairCount> trials(3, PairCount{9, 9, 9});
  ASSERT_TRUE(DrawMaster::RunDraw(DrawModes::Normal, 4, actual, trials));
  for (const PairCount& trial : trials) EXPECT_EQ(Counts(trial), Counts(PairCount{}));
  EXPECT_EQ(Counts(actual), Counts(PairCount{}));
}

TEST_F(DrawDriverTest, MustPlayGroupsTakingEveryoneMakeNoAttempt) {
  Plain(6, 1);
  for (int slot = 1; slot <= 6; ++slot) Slot(slot).group = "A*";
  TheTourMaster.Recount();
  PairCount actual;
  std::vector<PairCount> trials(3, PairCount{7, 7, 7});
  ASSERT_TRUE(DrawMaster::RunDraw(DrawModes::Normal, 6, actual, trials));
  for (const PairCount& trial : trials) EXPECT_EQ(Counts(trial), Counts(PairCount{7, 7, 7}));
  // All "NOC" of one country: every pair counts as same club and country.
  EXPECT_EQ(Counts(actual), Counts(PairCount{0, 3, 3}));
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(Slot(slot).state, PlayerStates::OnBoard) << slot;
}

TEST_F(DrawDriverTest, AttemptsOutOfRangeRefuseToDraw) {
  Plain(4, 1);
  for (const int stored : {0, 31, -3}) {
    TheTourMaster.pairing.SetStoredAttempts(stored);
    PairCount actual;
    std::vector<PairCount> trials;
    EXPECT_FALSE(DrawMaster::RunDraw(DrawModes::Normal, 4, actual, trials)) << stored;
    EXPECT_EQ(Opponents(), std::vector<int>(4, 0));
  }
}

TEST_F(DrawDriverTest, AnOddNumberToPairLeavesRoundLatestRoundAndStateAsTheyWere) {
  struct Case {
    int round;
    TourState state;
  };
  for (const Case c : {Case{0, TourStates::RegistrationClosed}, Case{2, TourStates::RoundCompleted}}) {
    Plain(7, c.round);
    TheTourMaster.state = c.state;
    const Tallies before = TakeTallies();
    PairCount model;
    EXPECT_FALSE(DrawMaster::BeginNextRound(model)) << c.round;
    EXPECT_EQ(Round(), c.round);
    EXPECT_EQ(TheTourMaster.latestRound, static_cast<std::uint32_t>(c.round));
    EXPECT_EQ(TheTourMaster.state, c.state);
    EXPECT_EQ(TakeTallies(), before);
  }
}

TEST_F(DrawDriverTest, RoundStepping) {
  struct Case {
    TourState state;
    int round, latest;
    int newRound, newLatest;
  };
  const std::vector<Case> cases{
      {TourStates::RegistrationClosed, 0, 0, 1, 1}, {TourStates::RoundCompleted, 2, 2, 3, 3},
      {TourStates::ManualDraw, 3, 2, 3, 3},         {TourStates::DrawCompleted, 2, 2, 2, 2},
      {TourStates::PastRound, 1, 2, 1, 2},
  };
  for (const Case& c : cases) {
    Plain(4, c.round);
    TheTourMaster.state = c.state;
    TheTourMaster.latestRound = static_cast<std::uint32_t>(c.latest);
    DrawMaster::NextRound();
    EXPECT_EQ(Round(), c.newRound) << c.state;
    EXPECT_EQ(TheTourMaster.latestRound, static_cast<std::uint32_t>(c.newLatest)) << c.state;
  }

  for (const int round : {1, 3}) {
    Plain(4, round);
    TheTourMaster.state = TourStates::DrawCompleted;
    DrawMaster::PreviousRound();
    EXPECT_EQ(Round(), round - 1);
    EXPECT_EQ(TheTourMaster.latestRound, static_cast<std::uint32_t>(round - 1));
    EXPECT_EQ(TheTourMaster.state, round == 1 ? TourStates::RegistrationClosed : TourStates::RoundCompleted);
  }

  // Cancelling a manual pairing keeps the latest round and the state.
  Plain(4, 3);
  TheTourMaster.latestRound = 2;
  TheTourMaster.state = TourStates::ManualDraw;
  DrawMaster::CancelRound();
  EXPECT_EQ(Round(), 2);
  EXPECT_EQ(TheTourMaster.latestRound, 2u);
  EXPECT_EQ(TheTourMaster.state, TourStates::ManualDraw);
}

TEST_F(DrawDriverTest, RoundStatesFollowWhoPlaysTheRound) {
  Plain(4, 2);
  Slot(3).games.at(1).result = ResultCodes::NotPlaying;
  Slot(4).games.at(0).result = ResultCodes::NotPlaying;
  DrawMaster::SetRoundStates();
  EXPECT_EQ(Slot(1).state, PlayerStates::ResultEntered);
  EXPECT_EQ(Slot(3).state, PlayerStates::OutOfDraw);
  EXPECT_EQ(Slot(4).state, PlayerStates::ResultEntered);

  TheTourMaster.currentRound = 1;
  TheTourMaster.latestRound = 1;
  DrawMaster::SetRoundStates();
  EXPECT_EQ(Slot(1).state, PlayerStates::Registered);
  EXPECT_EQ(Slot(4).state, PlayerStates::OutOfDraw);

  // An earlier round viewed: 6 for whoever played it.
  TheTourMaster.latestRound = 2;
  DrawMaster::SetRoundStates();
  EXPECT_EQ(Slot(1).state, PlayerStates::ResultEntered);
  EXPECT_EQ(Slot(4).state, PlayerStates::OutOfDraw);

  TheTourMaster.currentRound = 0;
  Slot(1).state = PlayerStates::Paired;
  DrawMaster::SetRoundStates();
  EXPECT_EQ(Slot(1).state, PlayerStates::Paired);
}

TEST_F(DrawDriverTest, CountDefectsCountsEachPairOnceWithNoClubLikeAnyClub) {
  Plain(8, 1);
  Slot(2).score = 4;  // a point above 1: uneven
  Slot(4).score = 3;  // less than a point above 3: even
  Slot(4).country = "YY";
  Slot(6).club = "ABC";
  for (const auto& [a, b] : {std::array{1, 2}, {3, 4}, {5, 6}, {7, 8}}) PairOps::MakeGame(a, b);
  Slot(7).state = PlayerStates::OnBoard;
  Slot(8).state = PlayerStates::OnBoard;
  PairCount counts;
  DrawMaster::CountDefects(counts);
  // Countries: 1-2, 5-6, 7-8; clubs too: 1-2 and 7-8 ("NOC").
  EXPECT_EQ(Counts(counts), Counts(PairCount{1, 2, 3}));
}

TEST_F(DrawDriverTest, BoardsGoInRankOrderWithBlackFirst) {
  Plain(10, 1);
  // Rank follows the slot: slot 1 ranks first.
  for (int slot = 1; slot <= 10; ++slot) {
    Slot(slot).entryScore = static_cast<QuarterPoints>(40 - 4 * slot);
    Slot(slot).score = Slot(slot).entryScore;
  }
  // The best-ranked player of each pair ranks 1, 2, 4, 7, 9.
  const std::vector<std::array<int, 2>> pairs{{9, 10}, {4, 6}, {1, 3}, {7, 8}, {2, 5}};
  for (const auto& [a, b] : pairs) PairOps::MakeGame(a, b);
  // A fixed pair gets its board with the others.
  Slot(9).state = PlayerStates::OnBoard;
  Slot(10).state = PlayerStates::OnBoard;
  TheTourMaster.sortColumn = 0;

  int paired = -1;
  ASSERT_EQ(DrawMaster::AllocateBoards(paired), 0);
  EXPECT_EQ(paired, 10);
  ASSERT_EQ(TheTourMaster.Boards.size(), 6u);
  const std::array<int, 5> best{1, 2, 4, 7, 9};
  for (int board = 1; board <= 5; ++board) {
    const GBoard& b = TheTourMaster.Boards[static_cast<std::size_t>(board)];
    EXPECT_TRUE(b.black == best[board - 1] || b.white == best[board - 1]) << board;
    EXPECT_EQ(Game(b.black).colour, -1) << board;
    EXPECT_EQ(Game(b.white).colour, 1) << board;
    EXPECT_EQ(Game(b.black).board, board);
    EXPECT_EQ(Game(b.white).board, board);
    EXPECT_EQ(Slot(b.black).state, PlayerStates::OnBoard);
  }
  // The ranking left column 19, which keeps the register in slot order.
  EXPECT_EQ(TheTourMaster.sortColumn, 19);
  for (std::uint32_t row = 0; row <= 10; ++row) EXPECT_EQ(TheTourMaster.order[row], row);
}

TEST_F(DrawDriverTest, AllocateBoardsFailures) {
  // A paired player whose opponent is not paired.
  Plain(4, 1);
  PairOps::MakeGame(1, 2);
  PairOps::MakeGame(3, 4);
  Slot(2).state = PlayerStates::OutOfDraw;
  int paired = -1;
  EXPECT_EQ(DrawMaster::AllocateBoards(paired), -3);

  // Round 0.
  Plain(4, 0);
  EXPECT_EQ(DrawMaster::AllocateBoards(paired), -2);
  EXPECT_EQ(paired, 0);

  // Nobody ranked: nobody has a game he plays.
  Plain(2, 1);
  for (int slot = 1; slot <= 2; ++slot) {
    for (GGame& game : Slot(slot).games) game.result = ResultCodes::NotPlaying;
  }
  EXPECT_EQ(DrawMaster::AllocateBoards(paired), -1);
}

TEST_F(DrawDriverTest, FitRoomSizes) {
  struct Case {
    std::array<int, 3> rooms;
    int boards;
    std::array<int, 3> fitted;
    int result;
  };
  const std::vector<Case> cases{
      {{10, 5, 0}, 18, {10, 8, 0}, 3}, {{10, 5, 0}, 12, {10, 5, 0}, -3}, {{0, 0, 0}, 7, {7, 0, 0}, 7},
      {{0, 4, 0}, 6, {0, 6, 0}, 2},    {{0, 0, 0}, 0, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    Plain(2, 1);
    TheTourMaster.boardsPerRoom = {};
    for (std::size_t i = 0; i < 3; ++i) TheTourMaster.boardsPerRoom[i] = c.rooms[i];
    TheTourMaster.Boards.assign(c.boards == 0 ? 0 : static_cast<std::size_t>(c.boards) + 1, GBoard{});
    EXPECT_EQ(DrawMaster::FitRoomSizes(), c.result) << c.boards;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(TheTourMaster.boardsPerRoom[i], c.fitted[i]) << c.boards;
  }
}

TEST_F(DrawDriverTest, UndoDrawGivesBackEveryTallyAndStepsTheRoundBack) {
  const DrawTest::TourPlan plan{.seed = 3, .players = 16, .played = 2};
  DrawTest::BuildTour(plan);
  SCOPED_TRACE(DrawTest::Describe(plan));
  const Tallies before = TakeTallies();
  PairCount actual;
  std::vector<PairCount> trials(3);
  ASSERT_TRUE(DrawMaster::RunDraw(DrawModes::Normal, TheTourMaster.PlayingNow, actual, trials));
  int paired = 0;
  ASSERT_EQ(DrawMaster::AllocateBoards(paired), 0);
  TheTourMaster.pairing.SetCounts(PairCount{1, 1, 1}, actual, trials);
  ASSERT_NE(TakeTallies(), before);

  ASSERT_TRUE(DrawMaster::UndoDraw());
  EXPECT_EQ(TakeTallies(), before);
  EXPECT_EQ(Round(), 2);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  PairCount model;
  PairCount stored;
  std::vector<PairCount> none;
  TheTourMaster.pairing.GetCounts(model, stored, none);
  EXPECT_EQ(Counts(model), Counts(PairCount{}));
  EXPECT_EQ(Counts(stored), Counts(PairCount{}));

  Plain(4, 0);
  EXPECT_FALSE(DrawMaster::UndoDraw());
}

TEST_F(DrawDriverTest, UndoingADrawLeavesTheCountersAsARecountGivesThem) {
  // Slots 5 and 6 sat round 1 out and are drawn in round 2: once the draw
  // is undone they must not count as leaving round 1.
  Plain(6, 1);
  DrawTest::PlayGame(1, 1, 2, ResultCodes::Win);
  DrawTest::PlayGame(1, 3, 4, ResultCodes::Loss);
  for (const int slot : {5, 6}) {
    Slot(slot).games.at(0).result = ResultCodes::NotPlaying;
    Slot(slot).state = PlayerStates::OutOfDraw;
  }
  for (const int slot : {1, 2, 3, 4}) Slot(slot).state = PlayerStates::ResultEntered;
  TheTourMaster.state = TourStates::RoundCompleted;
  TheTourMaster.Recount();
  PairCount model;
  ASSERT_TRUE(DrawMaster::BeginNextRound(model));
  for (const auto& [a, b] : {std::array{1, 5}, {2, 6}, {3, 4}}) PairOps::MakeGame(a, b);

  ASSERT_TRUE(DrawMaster::UndoDraw());
  EXPECT_EQ(Round(), 1);
  EXPECT_EQ(Slot(5).state, PlayerStates::OutOfDraw);
  EXPECT_EQ(TheTourMaster.ForcedEdits, 0);
  DrawTest::ExpectCountersAsRecounted();
}

TEST_F(DrawDriverTest, UnpairStateTakesOnlyThatStateAndTheirOpponents) {
  Plain(6, 1);
  for (const auto& [a, b] : {std::array{1, 2}, {3, 4}, {5, 6}}) PairOps::MakeGame(a, b);
  Slot(3).state = PlayerStates::OnBoard;
  Slot(4).state = PlayerStates::OnBoard;
  EXPECT_TRUE(DrawMaster::UnpairState(PlayerStates::Paired));
  EXPECT_EQ(Opponents(), (std::vector<int>{0, 0, 4, 3, 0, 0}));
  TheTourMaster.currentRound = 0;
  EXPECT_FALSE(DrawMaster::UnpairState(PlayerStates::OnBoard));
}

}  // namespace
