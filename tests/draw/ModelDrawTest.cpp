#include "draw/ModelDraw.h"

#include "DrawFixtures.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using DrawTest::Slot;
using PairMaster::PairCount;

int Count() { return static_cast<int>(TheTourMaster.playerCount); }
const GGame& Game(int slot) { return Slot(slot).games.at(TheTourMaster.currentRound - 1); }
int Opponent(int slot) { return Game(slot).opponent; }

std::vector<int> Opponents() {
  std::vector<int> opponents;
  for (int slot = 1; slot <= Count(); ++slot) opponents.push_back(Opponent(slot));
  return opponents;
}

std::vector<PlayerState> States() {
  std::vector<PlayerState> states;
  for (int slot = 1; slot <= Count(); ++slot) states.push_back(Slot(slot).state);
  return states;
}

// The three counts in their order (uneven, club, land), printable by the test framework.
std::array<int, 3> Counts(const PairCount& c) { return {c.uneven, c.club, c.land}; }

// Takes slot out of the current round.
void SitOut(int slot) {
  Slot(slot).state = PlayerStates::OutOfDraw;
  Slot(slot).games.at(TheTourMaster.currentRound - 1).result = ResultCodes::NotPlaying;
}

using ModelDrawTest = DrawTest::DrawOrderTest;

TEST_F(ModelDrawTest, SlideMeetsTheTopHalfOfTheScoreOrderWithTheBottomHalfInOrder) {
  DrawTest::PlainTour(10, 2);
  // Score order 3, 7, 1, 8, 2, 6, 4, 5 (1 and 8 tie and stay in slot order).
  const std::vector<std::pair<int, QuarterPoints>> scores{{3, 40}, {7, 36}, {1, 32}, {8, 32},
                                                          {2, 24}, {6, 20}, {4, 16}, {5, 12}};
  for (const auto& [slot, score] : scores) Slot(slot).score = score;
  SitOut(9);
  SitOut(10);

  int paired = -1;
  ASSERT_TRUE(SlidePairing(paired));
  EXPECT_EQ(paired, 8);
  for (const auto& [a, b] : {std::pair{3, 2}, std::pair{7, 6}, std::pair{1, 4}, std::pair{8, 5}}) {
    EXPECT_EQ(Opponent(a), b) << a;
    EXPECT_EQ(Opponent(b), a) << b;
    EXPECT_EQ(Slot(a).state, PlayerStates::Paired);
  }
  EXPECT_EQ(Opponent(9), 0);
  EXPECT_EQ(Opponent(10), 0);
}

TEST_F(ModelDrawTest, SlideRefusesAnOddNumberOfWaitingPlayers) {
  DrawTest::PlainTour(6, 2);
  SitOut(4);
  int paired = -1;
  EXPECT_FALSE(SlidePairing(paired));
  EXPECT_EQ(paired, 0);
  EXPECT_EQ(Opponents(), std::vector<int>(6, 0));
}

// 12 players in round 2: 1-2 a 'Must Play' pair and 3-4 a hand pair, both
// fixed (state 5); the other 8 slid, among them 5 of a '*' group.
class ModelDrawIncompleteTest : public DrawTest::DrawOrderTest {
 protected:
  void SetUp() override {
    DrawOrderTest::SetUp();
    DrawTest::PlainTour(12, 2);
    Slot(1).group = "A*";
    Slot(2).group = "A*";
    Slot(5).group = "B*";
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 4}}) {
      PairOps::MakeGame(a, b);
      Slot(a).state = PlayerStates::OnBoard;
      Slot(b).state = PlayerStates::OnBoard;
    }
    int paired = 0;
    ASSERT_TRUE(SlidePairing(paired));
    ASSERT_EQ(paired, 8);
  }
};

TEST_F(ModelDrawIncompleteTest, ChanceZeroLeavesTheDrawWholeAndOneUnpairsEveryLoosePair) {
  const std::vector<int> whole = Opponents();
  TheTourMaster.pairing.SetIncompleteChance(0);
  MakeIncompleteDraw();
  EXPECT_EQ(Opponents(), whole);

  TheTourMaster.pairing.SetIncompleteChance(1);
  MakeIncompleteDraw();
  const int partnerOf5 = whole[4];
  for (int slot = 1; slot <= 12; ++slot) {
    const bool kept = slot <= 4 || slot == 5 || slot == partnerOf5;
    EXPECT_EQ(Opponent(slot), kept ? whole[static_cast<std::size_t>(slot - 1)] : 0) << slot;
    if (!kept) {
      EXPECT_EQ(Slot(slot).state, PlayerStates::ResultEntered) << slot;
    }
  }
}

// A larger seeded draw with a chance of 1 in 3: some pairs go, some stay,
// pairs go whole, and the same seed leaves the same pairs out.
TEST_F(ModelDrawTest, IncompleteDrawByChanceIsReproducibleForASeed) {
  const auto drawOnce = [](unsigned seed) {
    DrawTest::TourPlan plan;
    plan.players = 40;
    DrawTest::BuildTour(plan);
    int paired = 0;
    EXPECT_TRUE(SlidePairing(paired));
    TheTourMaster.pairing.SetIncompleteChance(3);
    Tools::TheRandom().Seed(seed);
    MakeIncompleteDraw();
    return Opponents();
  };
  const std::vector<int> first = drawOnce(11);
  int unpaired = 0;
  for (int slot = 1; slot <= Count(); ++slot) {
    const int opponent = Opponent(slot);
    if (opponent == 0) {
      ++unpaired;
      EXPECT_TRUE(Slot(slot).ReadyForDraw()) << slot;
    } else {
      EXPECT_EQ(Opponent(opponent), slot);
    }
  }
  EXPECT_GT(unpaired, 0);
  EXPECT_LT(unpaired, Count());
  EXPECT_EQ(drawOnce(11), first);
}

// Players of score `score` in slots first..last, each of his own country.
void ScoreGroup(int first, int last, QuarterPoints score) {
  for (int slot = first; slot <= last; ++slot) {
    Slot(slot).score = score;
    Slot(slot).country = {static_cast<char>('A' + slot - 1), 'Q'};
  }
}

TEST_F(ModelDrawTest, ModelCountsFloatOnePlayerDownFromEachOddGroup) {
  // Groups of 3, 4 and 5: the first floats one into the second, which is
  // then odd and floats one into the third.
  DrawTest::PlainTour(12, 2);
  ScoreGroup(1, 3, 40);
  ScoreGroup(4, 7, 36);
  ScoreGroup(8, 12, 32);
  const std::vector<PlayerState> before = States();
  PairCount model;
  ModelCounts(model);
  EXPECT_EQ(Counts(model), (std::array{2, 0, 0}));
  EXPECT_EQ(States(), before);
  EXPECT_TRUE(PairTool::DrawOrder.empty());
}

TEST_F(ModelDrawTest, ModelCountsTheSameCountryAndClubPairsAGroupCannotAvoid) {
  struct Case {
    const char* name;
    // Country and club of each player.
    std::vector<std::pair<std::string, std::string>> players;
    // Uneven, club, land.
    std::array<int, 3> expected;
  };
  const std::vector<Case> cases{
      {"five of six from one country, three of one club",
       {{"AA", "X1"}, {"AA", "X1"}, {"AA", "X1"}, {"AA", "X2"}, {"AA", "X2"}, {"BB", "Y1"}},
       {0, 0, 2}},
      {"six from one country, five of one club",
       {{"AA", "X1"}, {"AA", "X1"}, {"AA", "X1"}, {"AA", "X1"}, {"AA", "X1"}, {"AA", "X2"}},
       {0, 2, 3}},
      {"two countries of three",
       {{"AA", "X1"}, {"AA", "X1"}, {"AA", "X1"}, {"BB", "X1"}, {"BB", "X1"}, {"BB", "X1"}},
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawTest::PlainTour(static_cast<int>(c.players.size()), 2);
    for (std::size_t i = 0; i < c.players.size(); ++i) {
      Slot(static_cast<int>(i) + 1).country = c.players[i].first;
      Slot(static_cast<int>(i) + 1).club = c.players[i].second;
    }
    PairCount model;
    ModelCounts(model);
    EXPECT_EQ(Counts(model), c.expected);
  }
}

TEST_F(ModelDrawTest, ModelCountsOfAnOddOrEmptyFieldStayWithinTheGroups) {
  // A manual pairing may open a round with an odd number waiting: the last
  // group's odd player has nobody to float to.
  DrawTest::PlainTour(7, 2);
  ScoreGroup(1, 3, 40);
  ScoreGroup(4, 7, 36);
  PairCount model;
  ModelCounts(model);
  EXPECT_EQ(Counts(model), (std::array{1, 0, 0}));

  // Nobody waiting forces nothing.
  DrawTest::PlainTour(4, 2);
  for (int slot = 1; slot <= 4; ++slot) SitOut(slot);
  ModelCounts(model);
  EXPECT_EQ(Counts(model), (std::array{0, 0, 0}));
  EXPECT_TRUE(PairTool::DrawOrder.empty());
}

// With several attempts the counts reseed the generator themselves, so
// whatever came before, the same tournament gives the same model, and the
// players are left waiting as they were.
TEST_F(ModelDrawTest, ModelCountsAreTheSameForTheSameRoundWhateverTheGeneratorHeld) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    DrawTest::TourPlan plan;
    plan.seed = seed;
    plan.players = 30;
    plan.clubs = 3;
    plan.countries = 2;
    plan.attempts = 3;
    DrawTest::BuildTour(plan);
    SCOPED_TRACE(DrawTest::Describe(plan));
    const std::vector<PlayerState> before = States();
    PairCount first;
    ModelCounts(first);
    EXPECT_EQ(States(), before);
    EXPECT_GE(first.uneven, 0);
    EXPECT_GE(first.land, first.club);
    Tools::TheRandom().Seed(seed * 1000);
    PairCount second;
    ModelCounts(second);
    EXPECT_EQ(Counts(second), Counts(first));
  }
}

}  // namespace
