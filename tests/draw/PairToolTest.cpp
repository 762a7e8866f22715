#include "DrawFixtures.h"

#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/ETour.h"
#include "tools/Random.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using DrawTest::ExpectPairError;
using DrawTest::OrderSlots;
using DrawTest::SetOrder;
using DrawTest::Slot;

class PairTool : public DrawTest::DrawOrderTest {};

// The McMahon scores of the players at positions first .. last.
std::vector<int> Scores(int first, int last) {
  std::vector<int> scores;
  for (int p = first; p <= last; ++p) scores.push_back(::PairTool::OrderPlayer(p)->score);
  return scores;
}

TEST_F(PairTool, InitOrderFillsEveryPositionWithItsOwnNumber) {
  ::PairTool::InitOrder(5);
  EXPECT_EQ(::PairTool::DrawOrder, (std::vector<int>{0, 1, 2, 3, 4}));
  ::PairTool::ClearOrder();
  EXPECT_TRUE(::PairTool::DrawOrder.empty());
  for (int size : {0, -3}) ExpectPairError([size] { ::PairTool::InitOrder(size); });
}

TEST_F(PairTool, PairErrorIsThePlainUnknownMessageWhenTheIdHasNoText) {
  for (int id : {::PairTool::Errors::OrderSize, ::PairTool::Errors::RepeatLastNotWaiting, 14597, 14501}) {
    ASSERT_TRUE(Tools::LoadText(id).empty()) << id;
    ExpectPairError([id] { ::PairTool::PairError(id); });
  }
}

TEST_F(PairTool, PairErrorWithATextIsASoftwareErrorOfTheDrawModule) {
  try {
    ::PairTool::PairError(TextId::NotEnoughMemoryHelp);
    FAIL() << "no error";
  } catch (const ToolsGUI::ETour& e) {
    EXPECT_EQ(e.errorClass(), ErrorClasses::Software);
    // The module and function ids have no text, so only the message shows.
    EXPECT_EQ(std::string(e.what()),
              ToolsGUI::ErrorText(ErrorClasses::Software, ::PairTool::PairModuleId,
                                  ::PairTool::PairFunctionId, TextId::NotEnoughMemoryHelp));
  }
}

TEST_F(PairTool, RangesAndAddressing) {
  DrawTest::PlainTour(4, 1);
  ::PairTool::InitOrder(5);
  struct Case {
    int first, last;
    bool valid;
  };
  for (const Case c : {Case{1, 4, true}, Case{2, 2, true}, Case{0, 2, false}, Case{3, 2, false},
                       Case{1, 5, false}, Case{-1, -1, false}}) {
    EXPECT_EQ(::PairTool::ValidRange(c.first, c.last), c.valid) << c.first << ".." << c.last;
  }
  ::PairTool::DrawOrder[1] = 3;
  EXPECT_EQ(::PairTool::OrderPlayer(1), &Slot(3));
  EXPECT_EQ(::PairTool::Player(4), &Slot(4));
  for (int position : {0, 5}) ExpectPairError([position] { ::PairTool::OrderPlayer(position); });
  for (int slot : {0, 5}) ExpectPairError([slot] { ::PairTool::Player(slot); });

  // A draw order shorter than the player list: its end is the end of the range.
  ::PairTool::InitOrder(3);
  EXPECT_FALSE(::PairTool::ValidRange(1, 3));
  ExpectPairError([] { ::PairTool::OrderPlayer(3); });
  // One longer than the player list names nobody beyond the last player.
  ::PairTool::InitOrder(9);
  EXPECT_FALSE(::PairTool::ValidRange(1, 5));
}

TEST_F(PairTool, RandomNumbersComeFromTheSeededGenerator) {
  Tools::RandomGenerator reference(77);
  Tools::TheRandom().Seed(77);
  // Ranges of one value give it without using up a number.
  EXPECT_EQ(::PairTool::RandomBelow(1), 0);
  EXPECT_EQ(::PairTool::RandomBelow(0), 0);
  EXPECT_EQ(::PairTool::RandomBetween(7, 7), 7);
  EXPECT_EQ(::PairTool::RandomBetween(9, 3), 9);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(::PairTool::RandomBelow(10), reference.Next() % 10);
    EXPECT_EQ(::PairTool::RandomBetween(3, 8), 3 + reference.Next() % 6);
  }
}

// A plain tournament in round `round` whose players have these McMahon
// scores, slot 1 first, with the draw order 1..count.
void ScoreTour(int round, const std::vector<int>& scores) {
  const int count = static_cast<int>(scores.size());
  DrawTest::PlainTour(count, round);
  for (int slot = 1; slot <= count; ++slot)
    Slot(slot).score = static_cast<QuarterPoints>(scores[static_cast<std::size_t>(slot - 1)]);
  ::PairTool::InitOrder(count + 1);
}

// Group codes are the same code when their first two characters are (a
// shorter code only with one as short): the code key, which the engine
// compares, says exactly that.
TEST(GroupCodes, TheSameCodeIsTheSameFirstTwoCharacters) {
  const std::string codes[] = {"", "A", "A~", "A~x", "A+", "B~", std::string("A\0", 2), "\xE9~", "\xE9~ "};
  for (const std::string& a : codes) {
    for (const std::string& b : codes)
      EXPECT_EQ(::PairTool::SameCode(a, b), a.compare(0, 2, b, 0, 2) == 0) << '"' << a << "\" \"" << b << '"';
  }
}

TEST_F(PairTool, SortByMMSPutsTheWaitingPlayersFirstHighestScoreFirst) {
  struct Case {
    const char* name;
    std::vector<int> scores;
    int notWaiting;  // slot
    std::vector<int> sorted;
    int last;
  };
  const std::vector<Case> cases{
      {"one not waiting", {12, 20, 20, 8}, 4, {20, 20, 12, 8}, 3},
      // Scores far apart take the comparison sort instead of counting by score.
      {"wide spread", {-30000, 30000, 0, 30000, -4}, 3, {30000, 30000, -4, -30000, 0}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreTour(2, c.scores);
    Slot(c.notWaiting).state = PlayerStates::OutOfDraw;
    int last = static_cast<int>(c.scores.size());
    ::PairTool::SortByMMS(1, last);
    EXPECT_EQ(Scores(1, static_cast<int>(c.scores.size())), c.sorted);
    EXPECT_EQ(last, c.last);
  }
}

TEST_F(PairTool, SortByMMSBeforeTheFirstRoundSortsBySlot) {
  ScoreTour(0, {4, 8, 12, 16});
  Slot(4).state = PlayerStates::Listed;
  SetOrder({4, 2, 3, 1});
  int last = 4;
  ::PairTool::SortByMMS(1, last);
  EXPECT_EQ(OrderSlots(1, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(last, 3);
}

TEST_F(PairTool, SortByMMSRefusesAStretchWithoutWaitingPlayers) {
  DrawTest::PlainTour(3, 2);
  ::PairTool::InitOrder(4);
  Slot(2).state = PlayerStates::Paired;
  int last = 2;
  ExpectPairError([&last] { ::PairTool::SortByMMS(2, last); });  // one position, not waiting
  ExpectPairError([&last] { ::PairTool::SortByMMS(3, last); });  // bad stretch
  for (int slot = 1; slot <= 3; ++slot) Slot(slot).state = PlayerStates::OnBoard;
  last = 3;
  ExpectPairError([&last] { ::PairTool::SortByMMS(1, last); });
  // An entry that is no slot is refused before any player is read.
  Slot(1).state = PlayerStates::ResultEntered;
  for (int entry : {0, 4, -2}) {
    ::PairTool::DrawOrder[2] = entry;
    ExpectPairError([&last] { ::PairTool::SortByMMS(1, last); });
  }
}

TEST_F(PairTool, MakeMMGroupsSplitsTheWaitingPlayersByScore) {
  ScoreTour(2, {12, 20, 16, 12, 20, 12, 99, 0});
  Slot(7).state = PlayerStates::Paired;
  Slot(8).state = PlayerStates::OutOfDraw;
  TheTourMaster.rules.handicapBar = -40;
  Slot(1).grade = -40;  // at the bar
  Slot(4).grade = -44;  // below it
  Slot(6).grade = -36;  // above it
  std::vector<::PairTool::MMGroup> groups(3);
  ::PairTool::MakeMMGroups(groups);

  struct Expected {
    int score, first, size, barCount;
  };
  const std::vector<Expected> expected{{20, 1, 2, 0}, {16, 3, 1, 0}, {12, 4, 3, 2}};
  ASSERT_EQ(groups.size(), expected.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(groups[g].score, expected[g].score);
    EXPECT_EQ(groups[g].first, expected[g].first);
    EXPECT_EQ(groups[g].size, expected[g].size);
    EXPECT_EQ(groups[g].left, expected[g].size);
    EXPECT_EQ(groups[g].eligible, 0);
    EXPECT_EQ(groups[g].closed, 0);
    EXPECT_EQ(groups[g].barCount, expected[g].barCount);
    for (int p = groups[g].first; p < groups[g].first + groups[g].size; ++p)
      EXPECT_EQ(::PairTool::OrderPlayer(p)->groupIndex, static_cast<int>(g));
  }
}

// Builds the groups of a seeded tournament and returns the draw order.
std::vector<int> GroupOrder(const DrawTest::TourPlan& plan, std::vector<::PairTool::MMGroup>& groups) {
  DrawTest::BuildTour(plan);
  ::PairTool::InitOrder(plan.players + 1);
  ::PairTool::MakeMMGroups(groups);
  return ::PairTool::DrawOrder;
}

TEST_F(PairTool, GroupsOfSeededToursHoldEveryWaitingPlayerOnce) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    DrawTest::TourPlan plan;
    plan.seed = seed;
    plan.players = 10 + static_cast<int>(seed) * 3;
    plan.played = static_cast<int>(seed % 5);
    plan.absentPercent = 15;
    plan.attempts = seed % 2 == 0 ? 1 : 3;
    SCOPED_TRACE(DrawTest::Describe(plan));
    std::vector<::PairTool::MMGroup> groups;
    const std::vector<int> order = GroupOrder(plan, groups);

    int waiting = 0;
    for (int slot = 1; slot <= plan.players; ++slot) waiting += Slot(slot).ReadyForDraw() ? 1 : 0;
    ASSERT_FALSE(groups.empty());
    int next = 1;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      EXPECT_EQ(groups[g].first, next);
      if (g > 0) {
        EXPECT_LT(groups[g].score, groups[g - 1].score);
      }
      for (int p = groups[g].first; p < groups[g].first + groups[g].size; ++p) {
        const GPlayer& member = *::PairTool::OrderPlayer(p);
        EXPECT_TRUE(member.ReadyForDraw());
        EXPECT_EQ(member.score, groups[g].score);
        EXPECT_EQ(member.groupIndex, static_cast<int>(g));
      }
      next += groups[g].size;
    }
    EXPECT_EQ(next - 1, waiting);
    std::vector<int> sorted(order.begin() + 1, order.end());
    std::sort(sorted.begin(), sorted.end());
    for (int slot = 1; slot <= plan.players; ++slot)
      EXPECT_EQ(sorted[static_cast<std::size_t>(slot - 1)], slot);
  }
}

TEST_F(PairTool, OnlyOneAttemptShufflesTheGroups) {
  DrawTest::TourPlan plan;
  plan.players = 40;
  plan.played = 0;
  plan.highestGrade = plan.lowestGrade;  // one score group of 40
  std::vector<::PairTool::MMGroup> groups;

  // Several attempts: the same seed gives the same order, and the seeded
  // generator is not touched.
  Tools::TheRandom().Seed(5);
  const std::vector<int> first = GroupOrder(plan, groups);
  ::PairTool::MakeMMGroups(groups);
  EXPECT_EQ(::PairTool::DrawOrder, first);
  EXPECT_EQ(GroupOrder(plan, groups), first);
  Tools::RandomGenerator reference(5);
  EXPECT_EQ(Tools::TheRandom().Next(), reference.Next());

  // One attempt: each build mixes the group again, from a generator of its own.
  plan.attempts = 1;
  Tools::TheRandom().Seed(5);
  GroupOrder(plan, groups);
  const std::vector<int> once = ::PairTool::DrawOrder;
  ::PairTool::MakeMMGroups(groups);
  EXPECT_NE(::PairTool::DrawOrder, once);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].size, 40);
  Tools::RandomGenerator same(5);
  EXPECT_EQ(Tools::TheRandom().Next(), same.Next());
}

TEST_F(PairTool, CountFloatCodesCountsTheFloatsOfPlayedRounds) {
  DrawTest::PlainTour(6, 3);
  DrawTest::PlayGame(1, 1, 2, ResultCodes::Win, -1);   // 1 floated down and won
  DrawTest::PlayGame(2, 1, 3, ResultCodes::Loss, +1);  // 1 floated up and lost
  DrawTest::PlayGame(1, 3, 4, ResultCodes::Loss, -1);  // down and lost: not counted
  DrawTest::PlayGame(2, 4, 5, ResultCodes::Win, 0);    // no float
  DrawTest::PlayGame(2, 2, 6, ResultCodes::Jigo, +1);  // up with a jigo: not counted
  Slot(6).floatUpLost = 9;                             // stale values are replaced
  ::PairTool::CountFloatCodes();
  struct Counts {
    int downWon, upLost;
  };
  const std::vector<Counts> expected{{1, 1}, {0, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 0}};
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(Slot(slot).floatDownWon, expected[static_cast<std::size_t>(slot - 1)].downWon) << slot;
    EXPECT_EQ(Slot(slot).floatUpLost, expected[static_cast<std::size_t>(slot - 1)].upLost) << slot;
  }
}

}  // namespace
