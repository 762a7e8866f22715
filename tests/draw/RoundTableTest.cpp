#include "draw/RoundTable.h"

#include "DrawFixtures.h"
#include "common/FakeUiServices.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using DrawTest::PlayGame;
using DrawTest::Slot;

int Round() { return static_cast<int>(TheTourMaster.currentRound); }
const GGame& Game(int slot) { return Slot(slot).games.at(static_cast<std::size_t>(Round() - 1)); }
int Opponent(int slot) { return Game(slot).opponent; }

// Whether anyone holds an opponent in the current round.
bool AnyonePaired() {
  for (int slot = 1; slot <= static_cast<int>(TheTourMaster.playerCount); ++slot) {
    if (Opponent(slot) != 0) return true;
  }
  return false;
}

// Whether slots a and b met in a round before the current one.
bool MetBefore(int a, int b) {
  for (int r = 1; r < Round(); ++r) {
    if (Slot(a).games.at(static_cast<std::size_t>(r - 1)).opponent == b) return true;
  }
  return false;
}

// Closes the current round and opens the next for its draw.
void NextRound() {
  for (int slot = 1; slot <= static_cast<int>(TheTourMaster.playerCount); ++slot) {
    Slot(slot).state = PlayerStates::ResultEntered;
  }
  ++TheTourMaster.currentRound;
  TheTourMaster.latestRound = TheTourMaster.currentRound;
}

class RoundTableTest : public DrawTest::DrawOrderTest {
 protected:
  // count players standing in round `round` of rounds, drawn by `system`.
  static void Start(int count, int round, DrawSystem system = DrawSystems::AllPlayAll, int rounds = 5) {
    DrawTest::PlainTour(count, round, rounds);
    TheTourMaster.rules.drawSystem = system;
  }

  // Expects slot black to hold Black against white on board.
  static void ExpectBoard(int board, int black, int white) {
    SCOPED_TRACE("board " + std::to_string(board));
    EXPECT_EQ(Opponent(black), white);
    EXPECT_EQ(Opponent(white), black);
    EXPECT_EQ(Game(black).colour, -1);
    EXPECT_EQ(Game(white).colour, +1);
    EXPECT_EQ(Game(black).board, board);
    EXPECT_EQ(Game(white).board, board);
    EXPECT_EQ(Slot(black).state, PlayerStates::OnBoard);
    EXPECT_EQ(Slot(white).state, PlayerStates::OnBoard);
  }

  TestSupport::FakeUiServices ui_;
};

TEST_F(RoundTableTest, AllPlayAllRoundOneFoldsTheSlotOrderWithTheLastPlayerBlackOnBoardOne) {
  Start(4, 1);
  ASSERT_TRUE(Pair::DrawAllPlayAll());
  ExpectBoard(1, 4, 1);
  ExpectBoard(2, 3, 2);
  EXPECT_TRUE(PairTool::DrawOrder.empty());
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
}

TEST_F(RoundTableTest, AllPlayAllRoundTwoTurnsOnceAndGivesBoardOneBlackToTheFirstPlayer) {
  Start(4, 2);
  PlayGame(1, 4, 1, ResultCodes::Win);
  PlayGame(1, 3, 2, ResultCodes::Win);
  ASSERT_TRUE(Pair::DrawAllPlayAll());
  ExpectBoard(1, 1, 3);
  ExpectBoard(2, 2, 4);
}

// Whole all-play-alls drawn round after round: every round succeeds, nobody
// meets anyone twice, everyone has met everyone at the end, the first
// player keeps board 1 with the colour of the round's parity, and one more
// round cannot be drawn without a repeat.
TEST_F(RoundTableTest, WholeAllPlayAllMeetsEveryoneOnceThenRefusesARepeat) {
  for (const int count : {2, 4, 6, 8, 10, 12}) {
    SCOPED_TRACE(std::to_string(count) + " players");
    Start(count, 1, DrawSystems::AllPlayAll, count);
    std::set<std::pair<int, int>> met;
    for (int r = 1; r < count; ++r) {
      SCOPED_TRACE("round " + std::to_string(r));
      ASSERT_TRUE(Pair::DrawAllPlayAll());
      std::set<int> boards;
      for (int slot = 1; slot <= count; ++slot) {
        const int opponent = Opponent(slot);
        ASSERT_NE(opponent, 0);
        EXPECT_EQ(Opponent(opponent), slot);
        EXPECT_EQ(Game(slot).colour, -Game(opponent).colour);
        EXPECT_FALSE(MetBefore(slot, opponent));
        met.insert({std::min(slot, opponent), std::max(slot, opponent)});
        boards.insert(Game(slot).board);
      }
      EXPECT_EQ(boards.size(), static_cast<std::size_t>(count / 2));
      EXPECT_EQ(Game(1).board, 1);
      EXPECT_EQ(Game(1).colour, r % 2 == 0 ? -1 : +1);
      NextRound();
    }
    EXPECT_EQ(met.size(), static_cast<std::size_t>(count * (count - 1) / 2));

    EXPECT_FALSE(Pair::DrawAllPlayAll());
    EXPECT_EQ(TheTourMaster.PendingStatus, TextId::AllPlayAllRepeat);
    EXPECT_FALSE(AnyonePaired());
    EXPECT_TRUE(PairTool::DrawOrder.empty());
  }
}

TEST_F(RoundTableTest, AllPlayAllHandicapLetsMakeGameGiveTheStrongerPlayerWhite) {
  Start(4, 1, DrawSystems::AllPlayAllHandicap);
  for (int slot = 1; slot <= 4; ++slot) Slot(slot).grade = static_cast<GradeCode>(-4 * slot);
  ASSERT_TRUE(Pair::DrawAllPlayAll());
  for (const auto& [strong, weak] : {std::pair{1, 4}, std::pair{2, 3}}) {
    EXPECT_EQ(Opponent(strong), weak);
    EXPECT_EQ(Game(strong).colour, +1);
    EXPECT_EQ(Game(weak).colour, -1);
    EXPECT_EQ(Slot(strong).state, PlayerStates::OnBoard);
    EXPECT_EQ(Slot(weak).state, PlayerStates::OnBoard);
  }
  EXPECT_GT(Game(4).stones, 0);
}

TEST_F(RoundTableTest, AllPlayAllRefusesASleepingPlayerInABox) {
  struct Case {
    const char* name;
    PlayerState state;
    ResultCode result;
  };
  for (const Case& c :
       {Case{"out of the draw", PlayerStates::OutOfDraw, ResultCodes::NoResult},
        Case{"not playing the round", PlayerStates::ResultEntered, ResultCodes::NotPlaying}}) {
    SCOPED_TRACE(c.name);
    Start(4, 2);
    ui_.clear();
    Slot(3).state = c.state;
    Slot(3).games[1].result = c.result;
    EXPECT_FALSE(Pair::DrawAllPlayAll());
    ASSERT_EQ(ui_.boxes().size(), 1u);
    EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::AllPlayAllSleepers));
    EXPECT_FALSE(AnyonePaired());
    EXPECT_TRUE(PairTool::DrawOrder.empty());
  }
}

// The score-group systems are drawn by the McMahon engine, whatever the
// draw order held; the all-play-all systems are left to their own draw.
TEST_F(RoundTableTest, DrawRoundRunsTheEngineForTheScoreGroupSystemsOnly) {
  for (const DrawSystem system :
       {DrawSystems::McMahon, DrawSystems::Swiss, DrawSystems::SwissHandicap, DrawSystems::BarLow,
        DrawSystems::AllPlayAll, DrawSystems::AllPlayAllHandicap}) {
    DrawTest::TourPlan plan;
    plan.system = system;
    DrawTest::BuildTour(plan);
    SCOPED_TRACE(system);
    DrawTest::SetOrder(std::vector<int>(static_cast<std::size_t>(plan.players), 0));
    int paired = -1;
    const bool engine = system != DrawSystems::AllPlayAll && system != DrawSystems::AllPlayAllHandicap;
    EXPECT_EQ(Pair::DrawRound(paired), engine);
    int inPairs = 0;
    for (int slot = 1; slot <= plan.players; ++slot) {
      if (Opponent(slot) == 0) continue;
      ++inPairs;
      EXPECT_EQ(Opponent(Opponent(slot)), slot);
      EXPECT_EQ(Slot(slot).state, PlayerStates::Paired);
    }
    EXPECT_EQ(paired, inPairs);
    EXPECT_EQ(paired > 0, engine);
  }
}

TEST_F(RoundTableTest, TableKnowsTheEarliestRoundEachPlayerMetTheStretch) {
  Start(6, 4);
  PlayGame(1, 1, 2, ResultCodes::Win);
  PlayGame(2, 1, 3, ResultCodes::Win);
  PlayGame(3, 1, 2, ResultCodes::Win);  // 1 and 2 met again: the later round counts
  PlayGame(3, 3, 6, ResultCodes::Win);  // 6 stands outside the stretch
  PlayGame(2, 4, 5, ResultCodes::Win);  // so does 5
  DrawTest::SetOrder({1, 2, 3, 4, 5, 6});
  const Pair::PRoundTable table(1, 4);
  EXPECT_EQ(table.EarliestRound(0), 2);  // 1: met 2 last in round 3, 3 in round 2
  EXPECT_EQ(table.EarliestRound(1), 3);  // 2: met 1 in rounds 1 and 3
  EXPECT_EQ(table.EarliestRound(2), 2);  // 3: met 1 in round 2
  EXPECT_EQ(table.EarliestRound(3), 4);  // 4: met nobody of the stretch
  EXPECT_TRUE(table.Ok());
  EXPECT_FALSE(table.HasRepeat(4, 3));
  EXPECT_EQ(DrawTest::OrderSlots(5, 6), (std::vector<int>{5, 6}));
}

// Those who met someone of the stretch earliest come first, each bucket in
// slot order. The pair who met in round 1 cannot be folded alone against
// round 1, but the whole stretch can: that decides.
TEST_F(RoundTableTest, StretchIsBucketedByEarliestRoundAndDecidedByTheWholeFold) {
  Start(6, 3);
  PlayGame(1, 3, 1, ResultCodes::Win);
  PlayGame(2, 2, 5, ResultCodes::Win);  // 5 and 6 stand outside the stretch
  PlayGame(2, 4, 6, ResultCodes::Win);
  DrawTest::SetOrder({4, 3, 2, 1, 5, 6});
  const Pair::PRoundTable table(1, 4);
  EXPECT_TRUE(table.Ok());
  EXPECT_EQ(DrawTest::OrderSlots(1, 4), (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(RoundTableTest, OddStretchLeavesItsMiddlePlayerOutOfTheFold) {
  Start(5, 2);
  PlayGame(1, 1, 5, ResultCodes::Win);
  PlayGame(1, 2, 4, ResultCodes::Win);
  DrawTest::SetOrder({1, 2, 3, 4, 5});
  Pair::PRoundTable table(1, 5);
  ASSERT_TRUE(table.Ok());
  const std::vector<int> order = DrawTest::OrderSlots(1, 5);
  EXPECT_EQ(order[0], 1);  // the first position never turns
  EXPECT_FALSE(PairOps::HasPlayed(order[0], order[4], 1));
  EXPECT_FALSE(PairOps::HasPlayed(order[1], order[3], 1));
  // Three players who all met: no turn avoids a repeat.
  Start(3, 4);
  PlayGame(1, 1, 2, ResultCodes::Win);
  PlayGame(2, 1, 3, ResultCodes::Win);
  PlayGame(3, 2, 3, ResultCodes::Win);
  DrawTest::SetOrder({1, 2, 3});
  EXPECT_FALSE(Pair::PRoundTable(1, 3).Ok());
}

// 12 players: slots 1-4 "A*", 5-10 "B*", 11-12 without a group. Round 1
// paired A with A, B with B, and 11 with 12, so the groups must turn.
class RoundTableMustPlayTest : public RoundTableTest {
 protected:
  void SetUp() override {
    RoundTableTest::SetUp();
    Start(12, 2, DrawSystems::McMahon);
    for (int slot = 1; slot <= 10; ++slot) Slot(slot).group = slot <= 4 ? "A*" : "B*";
    for (int a = 1; a < 12; a += 2) PlayGame(1, a, a + 1, ResultCodes::Win);
  }

  static void ExpectPairedWithin(int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
      SCOPED_TRACE("slot " + std::to_string(slot));
      const int opponent = Opponent(slot);
      EXPECT_GE(opponent, first);
      EXPECT_LE(opponent, last);
      EXPECT_NE(opponent, slot);
      EXPECT_EQ(Opponent(opponent), slot);
      EXPECT_FALSE(MetBefore(slot, opponent));
      EXPECT_EQ(Slot(slot).state, PlayerStates::OnBoard);
    }
  }
  static void ExpectWaiting(int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
      EXPECT_EQ(Opponent(slot), 0) << "slot " << slot;
      EXPECT_EQ(Slot(slot).state, PlayerStates::ResultEntered) << "slot " << slot;
    }
  }
};

TEST_F(RoundTableMustPlayTest, EachGroupMeetsOnlyItselfWithoutRepeats) {
  int paired = -1;
  EXPECT_TRUE(Pair::DrawMustPlayGroups(paired));
  EXPECT_EQ(paired, 10);
  ExpectPairedWithin(1, 4);
  ExpectPairedWithin(5, 10);
  ExpectWaiting(11, 12);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_TRUE(PairTool::DrawOrder.empty());
}

TEST_F(RoundTableMustPlayTest, OddGroupStopsThePairingAndKeepsTheGroupsBefore) {
  Slot(10).group = "  ";
  int paired = -1;
  EXPECT_FALSE(Pair::DrawMustPlayGroups(paired));
  EXPECT_EQ(paired, 4);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MustPlayGroupOdd);
  ExpectPairedWithin(1, 4);
  ExpectWaiting(5, 12);
}

TEST_F(RoundTableMustPlayTest, GroupThatMustRepeatStaysUnpairedAndTheOthersArePaired) {
  // "A*" becomes 1 and 2, who met; "C*" (paired after "B*") 3 and 11.
  Slot(3).group = "C*";
  Slot(4).group = "  ";
  Slot(11).group = "C*";
  int paired = -1;
  EXPECT_FALSE(Pair::DrawMustPlayGroups(paired));
  EXPECT_EQ(paired, 8);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MustPlayGroupRepeat);
  ExpectWaiting(1, 2);
  ExpectPairedWithin(5, 10);
  EXPECT_EQ(Opponent(3), 11);
  EXPECT_EQ(Slot(11).state, PlayerStates::OnBoard);
}

TEST_F(RoundTableMustPlayTest, GroupWithAPairThatMetEarlyIsStillPairedLater) {
  // Round 3: of "A*" only 1 and 2 met (round 1); 1-4 and 2-3 repeat nothing.
  Start(8, 3, DrawSystems::McMahon);
  for (int slot = 1; slot <= 4; ++slot) Slot(slot).group = "A*";
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 5}, std::pair{4, 6}, std::pair{7, 8}})
    PlayGame(1, a, b, ResultCodes::Win);
  for (const auto& [a, b] : {std::pair{1, 7}, std::pair{2, 8}, std::pair{3, 6}, std::pair{4, 5}})
    PlayGame(2, a, b, ResultCodes::Win);
  int paired = -1;
  EXPECT_TRUE(Pair::DrawMustPlayGroups(paired));
  EXPECT_EQ(paired, 4);
  ExpectPairedWithin(1, 4);
  ExpectWaiting(5, 8);
}

TEST_F(RoundTableMustPlayTest, EarlierPendingMessageIsKept) {
  TheTourMaster.SetPendingStatus(TextId::AllPlayAllRepeat);
  Slot(10).group = "  ";
  int paired = 0;
  EXPECT_FALSE(Pair::DrawMustPlayGroups(paired));
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::AllPlayAllRepeat);
}

// Seeded tournaments with random group codes: whatever the outcome, every
// pair made lies inside one 'Must Play' group and repeats no game, and
// success means every 'Must Play' player was paired.
TEST_F(RoundTableTest, MustPlayPairsStayInsideTheirGroupOnSeededTournaments) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    DrawTest::TourPlan plan;
    plan.seed = seed;
    plan.players = 24;
    plan.groupPercent = 60;
    plan.played = static_cast<int>(seed % 4);
    DrawTest::BuildTour(plan);
    SCOPED_TRACE(DrawTest::Describe(plan));
    int paired = -1;
    const bool ok = Pair::DrawMustPlayGroups(paired);
    int onBoard = 0;
    for (int slot = 1; slot <= plan.players; ++slot) {
      const GPlayer& player = Slot(slot);
      const int opponent = Opponent(slot);
      if (opponent == 0) {
        if (ok) {
          EXPECT_NE(PairTool::Attribute(player.group), '*') << "slot " << slot;
        }
        continue;
      }
      ++onBoard;
      EXPECT_EQ(player.state, PlayerStates::OnBoard);
      EXPECT_EQ(PairTool::Attribute(player.group), '*');
      EXPECT_EQ(player.group, Slot(opponent).group);
      EXPECT_FALSE(MetBefore(slot, opponent));
    }
    EXPECT_EQ(paired, onBoard);
    if (!ok) {
      EXPECT_TRUE(TheTourMaster.PendingStatus == TextId::MustPlayGroupOdd ||
                  TheTourMaster.PendingStatus == TextId::MustPlayGroupRepeat);
    }
  }
}

}  // namespace
