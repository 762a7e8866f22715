/*
 * Tests for the draw-order filters and sorts of PairTool. Each test builds a small tournament with
 * the DrawTest fixtures and fills the global DrawOrder through InitOrder or SetOrder, so positions
 * 1..count hold player slots. It then runs a filter over a stretch first..last, reads the
 * positions back with OrderSlots, and checks how far the filter narrowed `last` to the leading run
 * it keeps. The Orders comparators act as the reference rules: they are checked for strict weak
 * ordering, and they sort copies of the slot list so whole draw orders can be compared. Filters
 * share state only through TheTourMaster, the player slots and DrawOrder, so each test rebuilds
 * the tour before it calls them.
 */
#include "DrawFixtures.h"

#include "../model/SortOrderCheck.h"
#include "draw/PairOrders.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using DrawTest::ExpectPairError;
using DrawTest::OrderSlots;
using DrawTest::SetOrder;
using DrawTest::Slot;
namespace Orders = ::PairTool::Orders;

// Adds nothing to DrawOrderTest; the helpers below and the group fixture further down build on it.
class PairFilters : public DrawTest::DrawOrderTest {};

// A plain tournament in round 2 with the draw order 1..count; set(slot,
// player) fills each player.
void Players(int count, const std::function<void(int, GPlayer&)>& set) {
  // Each call builds the tour anew, so a test that calls Players a second time starts again from
  // the order 1..count.
  DrawTest::PlainTour(count, 2);
  // The players are filled before the order is set up. InitOrder gets count + 1 so that positions
  // 1..count index DrawOrder directly, as the tests read DrawOrder[1] as the first position.
  for (int slot = 1; slot <= count; ++slot) set(slot, Slot(slot));
  ::PairTool::InitOrder(count + 1);
}

// Slot numbers 1..playerCount as unsigned values, the element type the Orders comparators are
// handed in these tests.
std::vector<std::uint32_t> AllSlots() {
  std::vector<std::uint32_t> slots;
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot) slots.push_back(slot);
  return slots;
}

// Positions inside a run of equal keys have no fixed order, so runs are compared as multisets; a
// slot that turns up twice still counts.
std::multiset<int> AsSet(const std::vector<int>& slots) { return {slots.begin(), slots.end()}; }

// A seeded tournament whose players carry random draw scratch as well.
void ScratchTour(unsigned seed) {
  // Twenty-four players after three rounds, some grouped, some absent, some without a club, from
  // three clubs and two countries, so every ordering rule sees varied keys.
  DrawTest::TourPlan plan;
  plan.seed = seed;
  plan.players = 24;
  plan.played = 3;
  plan.groupPercent = 60;
  plan.absentPercent = 10;
  plan.noClubPercent = 25;
  plan.clubs = 3;
  plan.countries = 2;
  DrawTest::BuildTour(plan);
  // The scratch fields get a generator of their own seeded with the same seed, so tour and scratch
  // are both fixed by the seed.
  Tools::RandomGenerator random(seed);
  for (int slot = 1; slot <= plan.players; ++slot) {
    GPlayer& p = Slot(slot);
    // Every scratch field is drawn from a small range, so many players tie and the comparators are
    // tested on equal keys as well as on differing ones.
    for (std::uint8_t& mark : p.marks) mark = static_cast<std::uint8_t>(random.RandomBelow(3));
    p.floatOption = static_cast<std::int8_t>(random.RandomBelow(4));
    p.floatDownWon = static_cast<std::int8_t>(random.RandomBelow(3));
    p.floatUpLost = static_cast<std::int8_t>(random.RandomBelow(3));
    p.floatBalance = static_cast<std::int8_t>(random.RandomBetween(-2, 2));
    p.floatCount = static_cast<std::uint8_t>(random.RandomBelow(4));
    p.colourBalance = static_cast<std::int8_t>(random.RandomBetween(-2, 2));
    p.inGroupOptions = static_cast<std::int16_t>(random.RandomBelow(3));
  }
}

// Every comparator and every mode or direction it takes must be a strict weak order over all
// slots, since the filters hand them to standard sorts.
TEST_F(PairFilters, EveryOrderingRuleIsAStrictWeakOrder) {
  const std::string country = "XX";
  const std::string club = "AMB";
  const std::string code = "A+";
  for (unsigned seed : {1u, 2u, 3u}) {
    ScratchTour(seed);
    // Keys that some players carry.
    Slot(1).country = country;
    // Only slot 1 carries the segregation keys and only slot 2 the group code, so BySegregation
    // and ByGroupKey compare players with and without their key.
    Slot(1).club = club;
    Slot(2).group = code;
    const auto slots = AllSlots();
    SCOPED_TRACE(seed);
    EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByScore{}, slots));
    EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::BySegregation{country, club}, slots));
    EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByGroupCode{}, slots));
    EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByGroupOptions{}, slots));
    EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::AvailableFirst{}, slots));
    for (bool keyFirst : {true, false})
      EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByGroupKey{code, keyFirst}, slots));
    for (int direction : {-1, 1})
      EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByRepeatCounts{direction}, slots));
    for (int mode : {1, 2, 3}) EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByFloat{mode}, slots));
    for (int direction : {1, 2})
      EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByFloatOption{direction}, slots));
    for (int mode : {0, 1, 2})
      EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::ByColourBalance{mode}, slots));
  }
}

// The float preference of modes 1 and 2 ("count greater and balance
// smaller", "count greater and balance greater") is no strict weak order;
// handed to std::sort as it stands its behaviour would be undefined.
TEST_F(PairFilters, FloatPreferenceOfModesOneAndTwoIsNoStrictWeakOrder) {
  // Slot 1 has count 2 and balance 0, slot 2 has (1, 1), slot 3 has (0, -1). Under mode 1, slot 1
  // is preferred to slot 2, yet slot 3 is incomparable to both; incomparability is then not
  // transitive, which breaks the strict weak order.
  Players(3, [](int slot, GPlayer& p) {
    const int counts[] = {2, 1, 0};
    const int balances[] = {0, 1, -1};
    // The same value goes to floatDownWon and floatUpLost, so one table serves mode 1 and mode 2.
    p.floatDownWon = p.floatUpLost = static_cast<std::int8_t>(counts[slot - 1]);
    p.floatBalance = static_cast<std::int8_t>(balances[slot - 1]);
  });
  EXPECT_FALSE(TestSupport::IsStrictWeakOrder(Orders::FloatPreference{1}, AllSlots()));
  // Mode 3 orders by float count alone, and that stays a strict weak order.
  EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Orders::FloatPreference{3}, AllSlots()));
}

struct FloatCase {
  const char* name;
  int mode;
  std::vector<int> counts;    // floated-down-and-won (mode 1), up-and-lost (2), float count (3)
  std::vector<int> balances;  // float balance
  std::set<int> kept;         // the slots of the leading run
};

// SortByFloat narrows last to the players no other player is preferred to and returns the float
// balance of the first one kept. In "mode 1 chain", slot 4 at (2, -2) is preferred to each of the
// rest, so only slot 4 stays. In "mode 3 fewest floats", slots 2 and 4, with no floats, are kept.
TEST_F(PairFilters, SortByFloatKeepsThePreferredPlayers) {
  const std::vector<FloatCase> cases{
      // Mixed counts: (2,0) is preferred to (1,1) only; nobody to (0,-1).
      {"mode 1 mixed", 1, {2, 1, 0}, {0, 1, -1}, {1, 3}},
      {"mode 1 mixed, other order", 1, {0, 1, 2}, {-1, 1, 0}, {1, 3}},
      {"mode 2 mixed", 2, {2, 1, 0}, {0, 1, -1}, {1, 2}},
      {"mode 1 chain", 1, {0, 1, 0, 2}, {0, -1, 0, -2}, {4}},
      {"mode 2 chain", 2, {0, 2, 1}, {0, 2, 1}, {2}},
      {"mode 1 nobody preferred", 1, {1, 1, 0}, {0, 0, 0}, {1, 2, 3}},
      {"mode 3 fewest floats", 3, {2, 0, 1, 0}, {0, 0, 0, 0}, {2, 4}},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int count = static_cast<int>(c.counts.size());
    Players(count, [&c](int slot, GPlayer& p) {
      const auto i = static_cast<std::size_t>(slot - 1);
      // One table serves all three modes: the counts go to both counters and to floatCount, and
      // each mode reads the field it uses.
      p.floatDownWon = p.floatUpLost = static_cast<std::int8_t>(c.counts[i]);
      p.floatCount = static_cast<std::uint8_t>(c.counts[i]);
      p.floatBalance = static_cast<std::int8_t>(c.balances[i]);
    });
    int last = count;
    const int balance = ::PairTool::SortByFloat(1, last, c.mode);
    const std::vector<int> kept = OrderSlots(1, last);
    EXPECT_EQ(std::set<int>(kept.begin(), kept.end()), c.kept);
    // The returned value is the first kept player's float balance, whichever slot that is.
    EXPECT_EQ(balance, Slot(kept.front()).floatBalance);
    // No player further down is preferred to one before him.
    const Orders::FloatPreference preferred{c.mode};
    // Over the whole stretch, not only the kept run, no later position may be preferred to an
    // earlier one.
    for (int i = 1; i <= count; ++i)
      for (int j = i + 1; j <= count; ++j)
        EXPECT_FALSE(preferred(::PairTool::DrawOrder[static_cast<std::size_t>(j)],
                               ::PairTool::DrawOrder[static_cast<std::size_t>(i)]));
  }
}

// Mode 0 returns 0 and leaves the order 3, 1, 2 as it was. A stretch of a single position returns
// that player's balance, and a mode outside 0..3 or a first position of 0 raises a pair error.
TEST_F(PairFilters, SortByFloatModeZeroOneplaceAndBadModes) {
  Players(3, [](int slot, GPlayer& p) { p.floatBalance = static_cast<std::int8_t>(slot); });
  SetOrder({3, 1, 2});
  int last = 3;
  // `last` keeps its value under mode 0: no run is cut.
  EXPECT_EQ(::PairTool::SortByFloat(1, last, 0), 0);
  EXPECT_EQ(OrderSlots(1, 3), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(last, 3);
  last = 2;
  // Position 2 holds slot 1, whose balance is 1, so the call returns 1.
  EXPECT_EQ(::PairTool::SortByFloat(2, last, 1), 1);  // one position: its balance
  for (int mode : {-1, 4}) ExpectPairError([&last, mode] { ::PairTool::SortByFloat(1, last, mode); });
  last = 3;
  ExpectPairError([&last] { ::PairTool::SortByFloat(0, last, 1); });
}

// Options 0, 2, 1, 3, 2 with direction 2: slots 2, 4 and 5 (options 2, 3, 2) move ahead in their
// own order and 1 and 3 follow, so last becomes 3. The call returns whether anyone was kept.
TEST_F(PairFilters, SortByFloatOption) {
  const std::vector<int> options{0, 2, 1, 3, 2};
  Players(5, [&options](int slot, GPlayer& p) {
    p.floatOption = static_cast<std::int8_t>(options[static_cast<std::size_t>(slot - 1)]);
  });
  int last = 5;
  EXPECT_TRUE(::PairTool::SortByFloatOption(1, last, 2));
  EXPECT_EQ(OrderSlots(1, 5), (std::vector<int>{2, 4, 5, 1, 3}));  // stable
  EXPECT_EQ(last, 3);

  // Nobody can float up among 2, 5, 1: the whole stretch stays, in order.
  SetOrder({2, 5, 1});
  last = 3;
  // A false return leaves both the order and `last` untouched.
  EXPECT_FALSE(::PairTool::SortByFloatOption(1, last, 1));
  EXPECT_EQ(OrderSlots(1, 3), (std::vector<int>{2, 5, 1}));
  EXPECT_EQ(last, 3);

  // One position holding a player who can float both ways: true either way.
  SetOrder({4});
  // Slot 4 carries option 3, which is accepted for direction 1 and for direction 2 alike;
  // directions 0 and 3 raise a pair error.
  last = 1;
  EXPECT_TRUE(::PairTool::SortByFloatOption(1, last, 1));
  EXPECT_TRUE(::PairTool::SortByFloatOption(1, last, 2));
  for (int direction : {0, 3})
    ExpectPairError([&last, direction] { ::PairTool::SortByFloatOption(1, last, direction); });
}

// Each case lists the colour balances of the players kept at the front. The balances are read back
// through OrderPlayer, so ties between slots with equal balances do not matter.
TEST_F(PairFilters, SortByColourBalance) {
  struct Case {
    int mode;
    std::vector<int> balances;
    std::vector<int> leading;  // balances of the kept players
  };
  // Under mode 0, -2 is kept from -2, 1, 2, 0; -1 is kept from 1, -1, 0, 1; both 2s are kept from
  // 2, 0, 2. Mode 1 keeps the two -1s, and mode 2 keeps the lone 2.
  const std::vector<Case> cases{{0, {-2, 1, 2, 0}, {-2}},
                                {0, {1, -1, 0, 1}, {-1}},
                                {0, {2, 0, 2}, {2, 2}},
                                {1, {1, -1, 0, -1}, {-1, -1}},
                                {2, {1, -1, 2}, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    const int count = static_cast<int>(c.balances.size());
    Players(count, [&c](int slot, GPlayer& p) {
      p.colourBalance = static_cast<std::int8_t>(c.balances[static_cast<std::size_t>(slot - 1)]);
    });
    // The stretch covers all players, and the filter cuts `last` down to the kept run.
    int last = count;
    ::PairTool::SortByColourBalance(1, last, c.mode);
    std::vector<int> leading;
    for (int p = 1; p <= last; ++p) leading.push_back(::PairTool::OrderPlayer(p)->colourBalance);
    EXPECT_EQ(leading, c.leading);
  }
  // Mode 0 orders -2, +2, +1, 0.
  Players(4, [](int slot, GPlayer& p) {
    p.colourBalance = static_cast<std::int8_t>(std::vector{-2, 1, 2, 0}[slot - 1]);
  });
  int last = 4;
  ::PairTool::SortByColourBalance(1, last, 0);
  // Balances -2, 1, 2, 0 in slots 1..4 come out as slots 1, 3, 2, 4, that is -2, +2, +1, 0.
  EXPECT_EQ(OrderSlots(1, 4), (std::vector<int>{1, 3, 2, 4}));
  // The mode is checked only for a stretch worth sorting.
  last = 2;
  ::PairTool::SortByColourBalance(2, last, 7);
  // With four positions, mode 3 raises a pair error; the earlier call with mode 7 over the single
  // position 2..2 raised none.
  last = 4;
  ExpectPairError([&last] { ::PairTool::SortByColourBalance(1, last, 3); });
}

TEST_F(PairFilters, SortByRepeatCountsDirKeepsTheRunOfEqualCounters) {
  // Slot by slot, the (country, club) repeat counters are (0,0), (1,0), (0,0) and (2,1).
  const std::vector<std::pair<int, int>> counters{{0, 0}, {1, 0}, {0, 0}, {2, 1}};
  const auto setCounters = [&counters](int slot, GPlayer& p) {
    ::PairTool::CountryRepeats(p) =
        static_cast<std::uint8_t>(counters[static_cast<std::size_t>(slot - 1)].first);
    ::PairTool::ClubRepeats(p) =
        static_cast<std::uint8_t>(counters[static_cast<std::size_t>(slot - 1)].second);
  };
  // Direction -1 puts the fewest repeats first: slots 1 and 3, both at (0,0), are kept in either
  // order, and 2 and 4 follow in that order, so last becomes 2.
  Players(4, setCounters);
  int last = 4;
  ::PairTool::SortByRepeatCountsDir(-1, 1, last);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(AsSet(OrderSlots(1, 2)), (std::multiset<int>{1, 3}));
  EXPECT_EQ(OrderSlots(3, 4), (std::vector<int>{2, 4}));

  Players(4, setCounters);
  last = 4;
  ::PairTool::SortByRepeatCountsDir(+1, 1, last);
  EXPECT_EQ(OrderSlots(1, 2), (std::vector<int>{4, 2}));
  // Direction +1 puts the most first, and only slot 4 has (2,1), so the kept run is that one
  // position.
  EXPECT_EQ(last, 1);

  // Any other direction does nothing.
  SetOrder({4, 3, 2, 1});
  last = 4;
  ::PairTool::SortByRepeatCountsDir(0, 1, last);
  EXPECT_EQ(OrderSlots(1, 4), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(last, 4);

  // The run kept must end on a waiting player.
  Slot(1).state = Slot(3).state = PlayerStates::Paired;
  // With the order 4, 3, 2, 1 and slots 1 and 3 paired, the run of fewest repeats is made of
  // paired players, and the call raises a pair error. A single position that holds a paired player
  // raises one too.
  ExpectPairError([&last] { ::PairTool::SortByRepeatCountsDir(-1, 1, last); });
  SetOrder({1});
  last = 1;
  ExpectPairError([&last] { ::PairTool::SortByRepeatCountsDir(-1, 1, last); });
}

// Six players of one country in round 3 (entry score 0, bar 12): 1, 2 and 6
// of club AAA, 3 of BBB, 4 and 5 without a club; 6 is above the bar.
// Round 1: 1-2, 3-4, 5-6; round 2: 1-6, 2-3, 4-5.
void RepeatTour() {
  // Round 3 makes rounds 1 and 2 the ones counted. The NOC club is given to players 4 and 5, whom
  // the comment above calls club-less.
  DrawTest::PlainTour(6, 3);
  const char* clubs[] = {"AAA", "AAA", "BBB", "NOC", "NOC", "AAA"};
  for (int slot = 1; slot <= 6; ++slot) Slot(slot).club = clubs[slot - 1];
  Slot(6).entryScore = 12;
  // Each tuple is a round and the two slots that met in it, with a Win result entered.
  for (const auto& [round, a, b] : std::vector<std::tuple<int, int, int>>{
           {1, 1, 2}, {1, 3, 4}, {1, 5, 6}, {2, 1, 6}, {2, 2, 3}, {2, 4, 5}}) {
    DrawTest::PlayGame(round, a, b, ResultCodes::Win);
  }
  ::PairTool::InitOrder(7);
}

std::vector<std::pair<int, int>> RepeatCounters() {
  std::vector<std::pair<int, int>> counters;
  for (int slot = 1; slot <= 6; ++slot)
    counters.emplace_back(::PairTool::CountryRepeats(Slot(slot)), ::PairTool::ClubRepeats(Slot(slot)));
  return counters;
}

TEST_F(PairFilters, SortByRepeatCountsCountsSameCountryAndClubGames) {
  RepeatTour();
  int last = 6;
  ::PairTool::SortByRepeatCounts(+1, 1, last);
  // Player 1 met 2 and 6, both of his country and of club AAA, hence (2, 2). Player 2 met 1 (AAA)
  // and 3 (BBB), hence (2, 1). Player 3 gets (2, 0), and 4, 5 and 6 stay at 0 in this call.
  EXPECT_EQ(RepeatCounters(),
            (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}, {2, 0}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(last, 1);
  // Under +1, only player 1 holds the highest counters, so the run is that one position.
  EXPECT_EQ(::PairTool::DrawOrder[1], 1);

  // Segregation at the bar too: player 6 is counted as well.
  RepeatTour();
  // With segregation set to 1, player 6 above the bar is counted: he met 5 and 1, and only 1
  // shares his club, hence (2, 1). Under -1, players 4 and 5 are the two kept.
  TheTourMaster.rules.segregation = 1;
  last = 6;
  ::PairTool::SortByRepeatCounts(-1, 1, last);
  EXPECT_EQ(RepeatCounters()[5], (std::pair<int, int>{2, 1}));
  EXPECT_EQ(last, 2);
  EXPECT_EQ(AsSet(OrderSlots(1, 2)), (std::multiset<int>{4, 5}));
}

TEST_F(PairFilters, SortByRepeatCountsNeedsAClubRepeatAndASecondRound) {
  // Without a club repeat the stretch stays as it is.
  RepeatTour();
  // Once 2 and 6 have their own clubs, no two players of one club met, so nothing is sorted and
  // `last` stays 6.
  Slot(2).club = "CCC";
  Slot(6).club = "DDD";
  SetOrder({6, 5, 4, 3, 2, 1});
  int last = 6;
  ::PairTool::SortByRepeatCounts(+1, 1, last);
  EXPECT_EQ(OrderSlots(1, 6), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(last, 6);

  // In round 1 nothing is counted and the counters keep what they held.
  RepeatTour();
  // In round 1 there are no earlier games. The counters are set to 7 first so the test can show
  // they keep that value.
  TheTourMaster.currentRound = TheTourMaster.latestRound = 1;
  for (int slot = 1; slot <= 6; ++slot) ::PairTool::CountryRepeats(Slot(slot)) = 7;
  ::PairTool::SortByRepeatCounts(+1, 1, last);
  EXPECT_EQ(::PairTool::CountryRepeats(Slot(3)), 7);
  EXPECT_EQ(OrderSlots(1, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A first position of 0 raises a pair error.
  ExpectPairError([&last] { ::PairTool::SortByRepeatCounts(+1, 0, last); });
}

// Players of the key country "UK" and club "AAA" and others.
void SegregationTour(const std::vector<std::pair<const char*, const char*>>& codes) {
  // Every player gets his country and club from the list, in slot order.
  Players(static_cast<int>(codes.size()), [&codes](int slot, GPlayer& p) {
    p.country = codes[static_cast<std::size_t>(slot - 1)].first;
    p.club = codes[static_cast<std::size_t>(slot - 1)].second;
  });
}

TEST_F(PairFilters, SegregateCountryClubPrefersOtherCountriesThenOtherClubs) {
  // The keys are UK and AAA. Slot 4 (other country, other club) comes first, then slot 2 (other
  // country, key club). Then come slots 3 and 5 of the key country only, and slot 1, who holds
  // both keys, is last. The cut leaves him out, so last becomes 4.
  SegregationTour({{"UK", "AAA"}, {"DE", "AAA"}, {"UK", "BBB"}, {"DE", "CCC"}, {"UK", "NOC"}});
  int last = 5;
  EXPECT_TRUE(::PairTool::SegregateCountryClub(1, last, "UK", "AAA"));
  EXPECT_EQ(OrderSlots(1, 2), (std::vector<int>{4, 2}));
  EXPECT_EQ(AsSet(OrderSlots(3, 4)), (std::multiset<int>{3, 5}));
  EXPECT_EQ(::PairTool::DrawOrder[5], 1);
  EXPECT_EQ(last, 4);

  // Nobody of both keys: the players of the last one's codes are cut.
  SegregationTour({{"UK", "BBB"}, {"DE", "CCC"}, {"UK", "BBB"}});
  // Nobody holds both keys. The DE player comes first, then the two UK BBB players, who share the
  // codes of the last one and are cut, leaving last at 1.
  last = 3;
  EXPECT_TRUE(::PairTool::SegregateCountryClub(1, last, "UK", "AAA"));
  EXPECT_EQ(OrderSlots(1, 3), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(last, 1);

  // No club: nothing to keep apart.
  SegregationTour({{"UK", "AAA"}, {"DE", "AAA"}, {"UK", "BBB"}, {"DE", "CCC"}, {"UK", "NOC"}});
  last = 5;
  // With club NOC as the key, nothing is kept apart, and the order and `last` stay as they were.
  EXPECT_TRUE(::PairTool::SegregateCountryClub(1, last, "UK", "NOC"));
  EXPECT_EQ(OrderSlots(1, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(last, 5);

  // One position: false only for a player of both keys.
  last = 1;
  // Position 1 holds slot 1 (UK, AAA): the call is false with club key AAA and true with club key
  // BBB. A first position past `last` raises a pair error.
  EXPECT_FALSE(::PairTool::SegregateCountryClub(1, last, "UK", "AAA"));
  EXPECT_TRUE(::PairTool::SegregateCountryClub(1, last, "UK", "BBB"));
  ExpectPairError([&last] { ::PairTool::SegregateCountryClub(2, last, "UK", "AAA"); });
}

TEST_F(PairFilters, SegregateCountryClubCallFallsBackToTheFewestRepeats) {
  // 2, 3 and 4 share the keys; 2 met two of them before, 3 one, 4 none.
  SegregationTour({{"UK", "AAA"},
                   {"UK", "AAA"},
                   {"UK", "AAA"},
                   {"UK", "AAA"},
                   {"UK", "AAA"},
                   {"UK", "AAA"},
                   {"DE", "ZZZ"}});
  // Round 3, so that the round 1 and round 2 games below count as repeats.
  TheTourMaster.currentRound = TheTourMaster.latestRound = 3;
  // Slot 2 met 5 and 6 and slot 3 met 5, all of them UK AAA; slot 4 met only 7, who is DE ZZZ.
  DrawTest::PlayGame(1, 2, 5, ResultCodes::Win);
  DrawTest::PlayGame(2, 2, 6, ResultCodes::Win);
  DrawTest::PlayGame(2, 3, 5, ResultCodes::Win);
  DrawTest::PlayGame(1, 4, 7, ResultCodes::Win);
  SetOrder({2, 3, 4});
  int last = 3;
  // Everybody holds both keys, so the plain filter returns false and keeps all three.
  EXPECT_FALSE(::PairTool::SegregateCountryClub(1, last, "UK", "AAA"));
  EXPECT_EQ(last, 3);
  ::PairTool::SegregateCountryClubCall(1, last, "UK", "AAA");
  // The Call variant falls back to the fewest repeats and keeps slot 4, who met no one of his
  // keys.
  EXPECT_EQ(last, 1);
  EXPECT_EQ(::PairTool::DrawOrder[1], 4);
}

TEST_F(PairFilters, FilterGroupAttribute) {
  struct Case {
    const char* name;
    char attribute;
    std::string code;
    std::vector<std::string> codes;
    std::set<int> kept;
  };
  // Each case holds an attribute character, a key code, each player's code, and the slots left in
  // the kept run. A '+' keeps the players of '+' codes when any are there. A '-' drops its own
  // code. An attribute that does not match the code's own attribute, or '~', filters nothing.
  const std::vector<Case> cases{
      {"'+' keeps its own code", '+', "A+", {"  ", "A+", "A+"}, {2, 3}},
      {"'+' without its code changes nothing", '+', "A+", {"  ", "  "}, {1, 2}},
      {"'+' keeps another '+' code too", '+', "A+", {"B+", "A+"}, {1, 2}},
      {"'-' leaves its code out", '-', "A-", {"A-", "  "}, {2}},
      {"'-' code without '-' players", '-', "A-", {"  ", "B+"}, {1, 2}},
      {"attribute not the code's", '-', "A+", {"A+", "  "}, {1, 2}},
      {"'~' is no filter", '~', "A~", {"A~", "  "}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int count = static_cast<int>(c.codes.size());
    Players(count, [&c](int slot, GPlayer& p) { p.group = c.codes[static_cast<std::size_t>(slot - 1)]; });
    int last = count;
    ::PairTool::FilterGroupAttribute(1, last, c.attribute, c.code);
    const std::vector<int> kept = OrderSlots(1, last);
    EXPECT_EQ(std::set<int>(kept.begin(), kept.end()), c.kept);
  }
  int last = 1;
  // A first position of 0 raises a pair error.
  ExpectPairError([&last] { ::PairTool::FilterGroupAttribute(0, last, '+', "A+"); });
}

TEST_F(PairFilters, SortByGroupCodeOrdersByAttributeThenCode) {
  // There is one code of each kind. Slot 9 shares "A*" with 5 and 11 but is made paired below.
  const std::vector<std::string> codes{"  ", "1:", "B*", "A~", "A*", "9:", "C+", "A-", "A*", "?x", "A*"};
  Players(static_cast<int>(codes.size()),
          [&codes](int slot, GPlayer& p) { p.group = codes[static_cast<std::size_t>(slot - 1)]; });
  Slot(9).state = PlayerStates::Paired;
  int last = 11;
  ::PairTool::SortByGroupCode(1, last);
  // The expected order puts "?x" first, then the '*' codes (A before B), then '~', '-', '+', the
  // ':' codes with "9:" before "1:", and the blank code. The paired slot 9 goes last and is cut,
  // so last becomes 10.
  EXPECT_EQ(OrderSlots(1, 11), (std::vector<int>{10, 5, 11, 3, 4, 8, 7, 6, 2, 1, 9}));
  EXPECT_EQ(last, 10);

  SetOrder({9});
  last = 1;
  // A single position holding a paired player raises a pair error.
  ExpectPairError([&last] { ::PairTool::SortByGroupCode(1, last); });
}

TEST_F(PairFilters, NextGroupRunWalksTheRunsOfEqualCodes) {
  const std::vector<std::string> codes{"A*", "A*", "B*", "  "};
  Players(4, [&codes](int slot, GPlayer& p) { p.group = codes[static_cast<std::size_t>(slot - 1)]; });
  std::string code;
  int runFirst = 0;
  int runLast = 0;
  struct Run {
    int first, last;
    std::string code;
  };
  // runFirst works as the cursor: 0 starts at the front, and each call returns the next run of
  // equal codes with its bounds and code.
  for (const Run& run : {Run{1, 2, "A*"}, Run{3, 3, "B*"}, Run{4, 4, "  "}}) {
    ASSERT_TRUE(::PairTool::NextGroupRun(1, 4, code, runFirst, runLast));
    EXPECT_EQ(runFirst, run.first);
    EXPECT_EQ(runLast, run.last);
    EXPECT_EQ(code, run.code);
  }
  // Once past the last run, the call returns false and clears the code.
  EXPECT_FALSE(::PairTool::NextGroupRun(1, 4, code, runFirst, runLast));
  EXPECT_EQ(code, "");

  // A run ends at a player who is not waiting.
  Slot(2).state = PlayerStates::Paired;
  runFirst = 0;
  // The paired slot at position 2 closes the first run at position 1, and the next call finds
  // nothing more.
  ASSERT_TRUE(::PairTool::NextGroupRun(1, 4, code, runFirst, runLast));
  EXPECT_EQ(runLast, 1);
  EXPECT_FALSE(::PairTool::NextGroupRun(1, 4, code, runFirst, runLast));

  // One position: that run, but false.
  runFirst = 0;
  // A stretch of one position still fills in its run and code but returns false.
  EXPECT_FALSE(::PairTool::NextGroupRun(3, 3, code, runFirst, runLast));
  EXPECT_EQ(runFirst, 3);
  EXPECT_EQ(runLast, 3);
  EXPECT_EQ(code, "B*");

  // A negative start or a bad stretch gives nothing.
  runFirst = -1;
  // A negative cursor, or a stretch that ends beyond the four players, returns false.
  EXPECT_FALSE(::PairTool::NextGroupRun(1, 4, code, runFirst, runLast));
  runFirst = 0;
  EXPECT_FALSE(::PairTool::NextGroupRun(1, 9, code, runFirst, runLast));
}

TEST_F(PairFilters, StableFiltersKeepTheOrderOfEquals) {
  const std::vector<int> options{2, 1, 3, 1, 1};
  // Slots get options 2, 1, 3, 1, 1 and unavailable marks 1, 0, 1, 0, 1 (odd slots are marked).
  Players(5, [&options](int slot, GPlayer& p) {
    p.inGroupOptions = static_cast<std::int16_t>(options[static_cast<std::size_t>(slot - 1)]);
    ::PairTool::UnavailableMark(p) = static_cast<std::uint8_t>(slot % 2);
  });
  int last = 5;
  ::PairTool::SortByGroupOptions(1, last);
  // Fewest options first, equal ones in their order: 2, 4, 5 (one option each), then 1 and 3. The
  // run of 1s ends at position 3.
  EXPECT_EQ(OrderSlots(1, 5), (std::vector<int>{2, 4, 5, 1, 3}));
  EXPECT_EQ(last, 3);

  SetOrder({5, 4, 3, 2, 1});
  last = 5;
  ::PairTool::SortAvailableFirst(1, last);
  // Unmarked slots 4 and 2 move ahead in the order they had, and the marked ones follow, so last
  // is 2.
  EXPECT_EQ(OrderSlots(1, 5), (std::vector<int>{4, 2, 5, 3, 1}));
  EXPECT_EQ(last, 2);

  // Everybody marked: the stretch narrows to its first position.
  SetOrder({5, 3, 1});
  last = 3;
  ::PairTool::SortAvailableFirst(1, last);
  EXPECT_EQ(OrderSlots(1, 3), (std::vector<int>{5, 3, 1}));
  EXPECT_EQ(last, 1);

  // Only positions 2..5 are sorted by slot number; slot 5 at position 1 stays.
  SetOrder({5, 3, 1, 4, 2});
  ::PairTool::SortByNumber(2, 5);
  EXPECT_EQ(OrderSlots(1, 5), (std::vector<int>{5, 1, 2, 3, 4}));
  // A stretch past the five players raises a pair error, as does a first position (4) beyond
  // `last` (1).
  ExpectPairError([] { ::PairTool::SortByNumber(1, 6); });
  ExpectPairError([&last] { ::PairTool::SortByGroupOptions(4, last); });
}

TEST_F(PairFilters, CountryAndClubSortsAndSizes) {
  // Three of country PA club PPA, two of PA club PPB, one of QA club QQA, and
  // one more of QA who is not waiting.
  const std::vector<std::pair<const char*, const char*>> codes{{"QA", "QQA"}, {"PA", "PPB"}, {"PA", "PPA"},
                                                               {"QA", "QQA"}, {"PA", "PPA"}, {"PA", "PPB"},
                                                               {"PA", "PPA"}};
  // The draw order starts as 1..7.
  SegregationTour(codes);
  // Slot 4 is on a board, so it sorts last and the cut leaves it out.
  Slot(4).state = PlayerStates::OnBoard;
  int last = 7;
  ::PairTool::SortByCountryClub(1, last);
  EXPECT_EQ(last, 6);
  EXPECT_EQ(AsSet(OrderSlots(1, 3)), (std::multiset<int>{3, 5, 7}));
  EXPECT_EQ(AsSet(OrderSlots(4, 5)), (std::multiset<int>{2, 6}));
  // The codes sort as text: PA PPA, then PA PPB, then QA QQA, and the slot that is not waiting
  // ends the order.
  EXPECT_EQ(OrderSlots(6, 7), (std::vector<int>{1, 4}));

  // Sizes as the analysis marks them, then the largest first.
  ::PairTool::MarkCountrySize(1, 5);
  ::PairTool::MarkClubSize(1, 3);
  ::PairTool::MarkClubSize(4, 2);
  ::PairTool::MarkCountrySize(6, 1);
  ::PairTool::MarkClubSize(6, 1);
  ::PairTool::MarkCountrySize(6, 300);  // stops at the end of the draw order
  // MarkCountrySize(1, 5) writes 5 to the players at positions 1..5. Slot 3 is among them, and
  // slot 6, at position 4 or 5, gets club size 2.
  EXPECT_EQ(::PairTool::CountrySize(Slot(3)), 5);
  EXPECT_EQ(::PairTool::ClubSize(Slot(6)), 2);
  // The mark that starts at position 6 with size 300 reaches slot 1 there and stops at the end of
  // the order.
  EXPECT_EQ(::PairTool::CountrySize(Slot(1)), 300);
  ::PairTool::MarkCountrySize(6, 1);
  // Slot 1 is set back to country size 1 before the sizes are sorted.
  SetOrder({1, 2, 6, 3, 5, 7});
  ::PairTool::SortByCountryClubSize(1, 6);
  // The largest country and club come first: the three PPA players, then the two PPB players, then
  // slot 1.
  EXPECT_EQ(AsSet(OrderSlots(1, 3)), (std::multiset<int>{3, 5, 7}));
  EXPECT_EQ(AsSet(OrderSlots(4, 5)), (std::multiset<int>{2, 6}));
  EXPECT_EQ(::PairTool::DrawOrder[6], 1);

  SetOrder({4});
  last = 1;
  // A single position that holds a player on a board raises a pair error; once the player is
  // registered, the same call passes. The two-position size sort after it raises one as well.
  ExpectPairError([&last] { ::PairTool::SortByCountryClub(1, last); });
  Slot(4).state = PlayerStates::Registered;
  ::PairTool::SortByCountryClub(1, last);
  ExpectPairError([] { ::PairTool::SortByCountryClubSize(1, 2); });
}

// The codes sort as one text, country code then club code, by unsigned
// bytes: codes of other lengths interleave, the same text is one code, and
// a byte above 127 comes after every letter. Equal sizes leave that order.
TEST_F(PairFilters, CodesSortAsOneTextOfUnsignedBytes) {
  // The joined texts are ZZAAA, a text that starts with a byte above 127, ABC twice, ABB and ZZAA.
  // They sort ABB (slot 5), ABC (3 and 4), ZZAA (6), ZZAAA (1), and the high byte's text (2) last.
  SegregationTour({{"ZZ", "AAA"}, {"\xC4X", "AAA"}, {"AB", "C"}, {"A", "BC"}, {"A", "BB"}, {"ZZ", "AA"}});
  // Two different starting orders must give the same result, so the outcome depends only on the
  // codes.
  for (const std::vector<int>& start :
       {std::vector<int>{1, 2, 3, 4, 5, 6}, std::vector<int>{2, 6, 4, 1, 3, 5}}) {
    SetOrder(start);
    int last = 6;
    ::PairTool::SortByCountryClub(1, last);
    EXPECT_EQ(OrderSlots(1, 1), (std::vector<int>{5}));
    EXPECT_EQ(AsSet(OrderSlots(2, 3)), (std::multiset<int>{3, 4}));
    EXPECT_EQ(OrderSlots(4, 6), (std::vector<int>{6, 1, 2}));

    ::PairTool::MarkCountrySize(1, 6);
    ::PairTool::MarkClubSize(1, 6);
    // All sizes are marked 6, so the size sort falls back on the code order and must match the
    // order above.
    SetOrder(start);
    ::PairTool::SortByCountryClubSize(1, 6);
    EXPECT_EQ(OrderSlots(1, 1), (std::vector<int>{5}));
    EXPECT_EQ(AsSet(OrderSlots(2, 3)), (std::multiset<int>{3, 4}));
    EXPECT_EQ(OrderSlots(4, 6), (std::vector<int>{6, 1, 2}));
  }
}

// Stretches longer than the few players a sort orders one by one, full of
// equal keys, come out exactly as sorting their slots by each rule does: the
// stable filters as a stable sort, the others as std::sort itself, whose
// order of equals the draws hang on. Group options of a narrow spread, of a
// wide one and already in order take each way the stable sort has.
TEST_F(PairFilters, LargeStretchesComeOutAsSortingByTheirRules) {
  // 300 players is more than the sorts order one by one, so the general sorting path is the one
  // tested.
  constexpr int count = 300;
  struct Spread {
    const char* name;
    int low;
    int high;
    bool inOrder;
  };
  // Group options from 0 to 4 make long runs of equals, ±30000 makes almost all values distinct
  // and still fits an int16, and the in-order start is already sorted. Between them they reach
  // each path of the stable sort.
  for (const Spread& spread : {Spread{"narrow", 0, 4, false}, Spread{"wide", -30000, 30000, false},
                               Spread{"in order", 0, 60, true}}) {
    SCOPED_TRACE(spread.name);
    // Each spread is seeded by its upper bound, so its draw repeats from run to run.
    Tools::RandomGenerator random(static_cast<unsigned>(spread.high));
    Players(count, [&random, &spread](int, GPlayer& p) {
      p.inGroupOptions = static_cast<std::int16_t>(random.RandomBetween(spread.low, spread.high));
      p.colourBalance = static_cast<std::int8_t>(random.RandomBetween(-3, 3));
      p.floatOption = static_cast<std::int8_t>(random.RandomBelow(4));
      ::PairTool::UnavailableMark(p) = static_cast<std::uint8_t>(random.RandomBelow(2));
      p.country = random.RandomBelow(2) == 0 ? "XX" : "YY";
      p.club = random.RandomBelow(3) == 0 ? "AMB" : "BIR";
    });
    std::vector<int> start;
    for (int slot = 1; slot <= count; ++slot) start.push_back(slot);
    // A Fisher–Yates shuffle of the slots from the seeded generator gives the starting order.
    for (int i = count - 1; i > 0; --i) std::swap(start[i], start[random.RandomBelow(i + 1)]);
    // For the "in order" spread, the start is presorted by group options, so that filter meets an
    // already sorted stretch.
    if (spread.inOrder) std::stable_sort(start.begin(), start.end(), Orders::ByGroupOptions{});

    // Runs one filter over the whole stretch and checks that the full order equals the start
    // sorted by the reference rule. Narrowing of `last` is not checked here.
    const auto expectSortedBy = [&start](const char* filter, const std::function<void(int&)>& run,
                                         const std::function<void(std::vector<int>&)>& sort) {
      SCOPED_TRACE(filter);
      SetOrder(start);
      int last = count;
      run(last);
      std::vector<int> expected = start;
      sort(expected);
      EXPECT_EQ(OrderSlots(1, count), expected);
    };
    // The stable filters must match std::stable_sort, keeping the relative order of equal players.
    const auto stableBy = [](const auto& rule) {
      return [rule](std::vector<int>& slots) { std::stable_sort(slots.begin(), slots.end(), rule); };
    };
    // These filters must match std::sort exactly, including where it places equal players.
    const auto sortBy = [](const auto& rule) {
      return [rule](std::vector<int>& slots) { std::sort(slots.begin(), slots.end(), rule); };
    };
    expectSortedBy(
        "group options", [](int& last) { ::PairTool::SortByGroupOptions(1, last); },
        stableBy(Orders::ByGroupOptions{}));
    expectSortedBy(
        "available", [](int& last) { ::PairTool::SortAvailableFirst(1, last); },
        stableBy(Orders::AvailableFirst{}));
    for (int direction : {1, 2}) {
      expectSortedBy(
          "float option", [direction](int& last) { ::PairTool::SortByFloatOption(1, last, direction); },
          stableBy(Orders::ByFloatOption{direction}));
    }
    for (int mode : {0, 1, 2}) {
      expectSortedBy(
          "colour balance", [mode](int& last) { ::PairTool::SortByColourBalance(1, last, mode); },
          sortBy(Orders::ByColourBalance{mode}));
    }
    const std::string country = "XX";
    const std::string club = "AMB";
    // The segregation keys XX and AMB are carried by a random part of the players.
    expectSortedBy(
        "segregation", [&](int& last) { ::PairTool::SegregateCountryClub(1, last, country, club); },
        sortBy(Orders::BySegregation{country, club}));
  }
}

// Eight players in round 4 of 5: scores 8 (slots 1 to 4) and 4 (5 to 8).
// Player 1 ("A~", club AAA) is being paired: he met 2 in rounds 1 and 2 and
// 6 in round 3; 3 and 6 share his '~' code, 4 has another.
class PairFiltersGroups : public PairFilters {
 protected:
  // Slot 1 is made the player being paired. He shares country and club with nobody but slot 5, and
  // only once that test sets it, while 3 and 6 share his '~' code.
  void SetUp() override {
    PairFilters::SetUp();
    DrawTest::PlainTour(8, 4);
    for (int slot = 1; slot <= 8; ++slot) {
      // Score 8 for slots 1 to 4 and 4 for 5 to 8 gives two score groups.
      Slot(slot).score = slot <= 4 ? 8 : 4;
      Slot(slot).club = "BBB";
    }
    Slot(1).club = "AAA";
    Slot(1).group = Slot(3).group = Slot(6).group = "A~";
    Slot(4).group = "B~";
    DrawTest::PlayGame(1, 1, 2, ResultCodes::Win);
    DrawTest::PlayGame(2, 1, 2, ResultCodes::Win);
    DrawTest::PlayGame(3, 1, 6, ResultCodes::Win);
    ::PairTool::InitOrder(9);
    ::PairTool::MakeMMGroups(groups);
    // The engine has taken him.
    Slot(1).state = PlayerStates::Paired;
    // Slot 1 was counted in group 0 when the groups were built. Taking one from its `left` keeps
    // the count in step with his being paired.
    --groups[0].left;
  }

  // Built by MakeMMGroups in SetUp: index 0 is the score-8 group and index 1 the score-4 group.
  std::vector<::PairTool::MMGroup> groups;
};

TEST_F(PairFiltersGroups, CountGroupOptionsCountsEachUnavailablePlayerOnce) {
  // The two score levels give exactly two groups.
  ASSERT_EQ(groups.size(), 2u);
  ::PairTool::CountGroupOptions(1, groups);
  // Group 0: 2, 3, 4 left; 2 met (twice) and 3 of his code.
  EXPECT_EQ(groups[0].eligible, 1);
  // Group 1: 5 to 8; 6 both met and of his code.
  EXPECT_EQ(groups[1].eligible, 3);
  // A player without a '~' code loses only his opponents.
  Slot(1).group = "A+";
  ::PairTool::CountGroupOptions(1, groups);
  // With a '+' code, only past opponents are dropped: 2 in group 0, leaving 3 and 4, and 6 in
  // group 1.
  EXPECT_EQ(groups[0].eligible, 2);
  EXPECT_EQ(groups[1].eligible, 3);
  // Never below 0.
  groups[1].left = 0;
  ::PairTool::CountGroupOptions(1, groups);
  // With `left` at 0, eligible stays at 0 and does not drop below it, although slot 6 would still
  // be taken off.
  EXPECT_EQ(groups[1].eligible, 0);
}

TEST_F(PairFiltersGroups, MarkUnavailable) {
  // Every mark starts at 9, so each mark read back was written by MarkUnavailable.
  for (int slot = 1; slot <= 8; ++slot) ::PairTool::UnavailableMark(Slot(slot)) = 9;
  ::PairTool::MarkUnavailable(1, 0, groups);
  ::PairTool::MarkUnavailable(1, 1, groups);
  std::vector<int> marks;
  for (int slot = 1; slot <= 8; ++slot) marks.push_back(::PairTool::UnavailableMark(Slot(slot)));
  // Player 1 himself, his opponents 2 and 6, and 3, who shares his '~' code, are marked 1; every
  // other player of groups 0 and 1 gets 0.
  EXPECT_EQ(marks, (std::vector<int>{1, 1, 1, 0, 0, 1, 0, 0}));
  ::PairTool::MarkUnavailable(1, 2, groups);  // no such group: nothing
}

TEST_F(PairFiltersGroups, GroupHasOpponentAtOrBelowTheHandicapBar) {
  // The bar sits at grade -40. Slots 5, 6 and 8 are at it, but 5 shares his club and 6 met him,
  // which leaves slot 8.
  TheTourMaster.rules.handicapBar = -40;
  Slot(5).club = "AAA";  // his own country and club
  Slot(5).grade = Slot(6).grade = Slot(8).grade = -40;
  ::PairTool::MakeMMGroups(groups);  // recounts the bar members
  ::PairTool::CountGroupOptions(1, groups);
  // Slot 8 is eligible and at the bar, so group 1 has an opponent for him.
  EXPECT_TRUE(::PairTool::GroupHasOpponent(1, groups[1]));
  // Grade -36 lies above the bar of -40, which leaves no bar opponent.
  Slot(8).grade = -36;
  EXPECT_FALSE(::PairTool::GroupHasOpponent(1, groups[1]));
  Slot(8).grade = -40;
  // An eligible count of 0, or a bar count of 0, is also enough for a false result.
  groups[1].eligible = 0;
  EXPECT_FALSE(::PairTool::GroupHasOpponent(1, groups[1]));
  ::PairTool::CountGroupOptions(1, groups);
  groups[1].barCount = 0;
  EXPECT_FALSE(::PairTool::GroupHasOpponent(1, groups[1]));
}

// Every leading-run filter over every score group of seeded tournaments:
// the stretch keeps its players, nothing outside it moves, it is sorted,
// the run kept holds the players as good as the first and stops before the
// first worse one.
TEST_F(PairFilters, LeadingRunFiltersNarrowToTheBestOfAGroup) {
  // Each filter is paired with the order it sorts by and with a rule that says when a player is
  // cut after the leader. The float modes sort by ByFloat but cut by FloatPreference.
  struct Filter {
    const char* name;
    std::function<void(int, int&)> run;
    std::function<bool(int, int)> sortedBefore;  // the sort order
    std::function<bool(int, int)> worse;         // second is cut after first
  };
  const std::vector<Filter> filters{
      {"group options", [](int f, int& l) { ::PairTool::SortByGroupOptions(f, l); }, Orders::ByGroupOptions{},
       Orders::ByGroupOptions{}},
      {"repeats -1", [](int f, int& l) { ::PairTool::SortByRepeatCountsDir(-1, f, l); },
       Orders::ByRepeatCounts{-1}, Orders::ByRepeatCounts{-1}},
      {"repeats +1", [](int f, int& l) { ::PairTool::SortByRepeatCountsDir(1, f, l); },
       Orders::ByRepeatCounts{1}, Orders::ByRepeatCounts{1}},
      {"float 1", [](int f, int& l) { ::PairTool::SortByFloat(f, l, 1); }, Orders::ByFloat{1},
       Orders::FloatPreference{1}},
      {"float 2", [](int f, int& l) { ::PairTool::SortByFloat(f, l, 2); }, Orders::ByFloat{2},
       Orders::FloatPreference{2}},
      {"float 3", [](int f, int& l) { ::PairTool::SortByFloat(f, l, 3); }, Orders::ByFloat{3},
       Orders::FloatPreference{3}},
      {"float option 2", [](int f, int& l) { ::PairTool::SortByFloatOption(f, l, 2); },
       Orders::ByFloatOption{2}, Orders::ByFloatOption{2}},
      {"colour 0", [](int f, int& l) { ::PairTool::SortByColourBalance(f, l, 0); },
       Orders::ByColourBalance{0}, Orders::ByColourBalance{0}},
      {"colour 2", [](int f, int& l) { ::PairTool::SortByColourBalance(f, l, 2); },
       Orders::ByColourBalance{2}, Orders::ByColourBalance{2}},
  };
  // Eight seeded tours, each filter over each score group, starting from the order that InitOrder
  // gives.
  for (unsigned seed = 1; seed <= 8; ++seed) {
    ScratchTour(seed);
    std::vector<::PairTool::MMGroup> groups;
    ::PairTool::InitOrder(25);
    ::PairTool::MakeMMGroups(groups);
    for (const Filter& filter : filters) {
      for (const ::PairTool::MMGroup& group : groups) {
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", " << filter.name << ", group at " << group.first);
        const int first = group.first;
        const int end = group.first + group.size - 1;
        // A copy of the order before the call; `after` is a reference to the live global.
        const std::vector<int> before = ::PairTool::DrawOrder;
        int last = end;
        filter.run(first, last);
        const std::vector<int>& after = ::PairTool::DrawOrder;
        // The filters reorder in place and never change the size of the order.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t p = 0; p < after.size(); ++p) {
          if (p < static_cast<std::size_t>(first) || p > static_cast<std::size_t>(end)) {
            EXPECT_EQ(after[p], before[p]);
          }
        }
        // The stretch holds the same slots as before the call, only moved about.
        EXPECT_EQ(AsSet(OrderSlots(first, end)), AsSet({before.begin() + first, before.begin() + end + 1}));
        // The kept run is never empty and never goes past the stretch.
        ASSERT_GE(last, first);
        ASSERT_LE(last, end);
        for (int p = first + 1; p <= end; ++p)
          EXPECT_FALSE(filter.sortedBefore(after[static_cast<std::size_t>(p)],
                                           after[static_cast<std::size_t>(p - 1)]));
        // Every position up to `last` is as good as the leader, and the first position after it is
        // worse.
        const int leader = after[static_cast<std::size_t>(first)];
        for (int p = first + 1; p <= last; ++p)
          EXPECT_FALSE(filter.worse(leader, after[static_cast<std::size_t>(p)]));
        if (last < end) {
          EXPECT_TRUE(filter.worse(leader, after[static_cast<std::size_t>(last + 1)]));
        }
      }
    }
  }
}

TEST_F(PairFilters, ChoicesRepeatForTheSameSeed) {
  // A pick as the engine makes one: groups, the fewest options, the float
  // and colour preferences, and a random member of what is left.
  const auto picks = [] {
    // The tour and the global generator are both seeded at the start of each call, so both calls
    // start from the same state.
    ScratchTour(11);
    Tools::TheRandom().Seed(2024);
    std::vector<::PairTool::MMGroup> groups;
    std::vector<int> chosen;
    ::PairTool::InitOrder(25);
    // Each pick marks its player paired, so the next MakeMMGroups works on one waiting player
    // fewer.
    for (int round = 0; round < 5; ++round) {
      ::PairTool::MakeMMGroups(groups);
      // The pick cycles through the groups by index modulo the group count.
      const ::PairTool::MMGroup& group = groups[static_cast<std::size_t>(round) % groups.size()];
      int last = group.first + group.size - 1;
      ::PairTool::SortByGroupOptions(group.first, last);
      ::PairTool::SortByFloat(group.first, last, 3);
      ::PairTool::SortByColourBalance(group.first, last, 0);
      // After the three filters, a random position in the kept run group.first..last is chosen.
      const int slot =
          ::PairTool::DrawOrder[static_cast<std::size_t>(::PairTool::RandomBetween(group.first, last))];
      Slot(slot).state = PlayerStates::Paired;
      chosen.push_back(slot);
    }
    return chosen;
  };
  const std::vector<int> first = picks();
  // A second run of the same picks must choose the same five slots.
  EXPECT_EQ(picks(), first);
}

}  // namespace
