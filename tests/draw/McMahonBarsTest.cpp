/*
 * Exercises the McMahon bar code in DrawMaster and the register's rescoring of edited players, all
 * against the global TheTourMaster. AutoBar picks the bar from the strongest grade groups within
 * the population limits that BarPopulationLimits gives for the rounds and rule set. SetEntryScores
 * turns grades, bars and group marks into entry scores and returns the bar depth.
 * RecomputeBarsAndHandicaps then reruns bars, scores and handicaps on a tournament already under
 * way. Each fixture builds its tournament from scratch, and TearDown resets the global state so
 * that no case sees another's players.
 */
#include "draw/McMahonBars.h"

#include "DrawFixtures.h"
#include "draw/PairOps.h"
#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using DrawMaster::AutoBar;
using DrawMaster::DGroup;
using DrawTest::Slot;
namespace Codes = DrawMaster::AutoBarCodes;

// Grades on the quarter scale.
constexpr GradeCode Dan5 = 16;
constexpr GradeCode Dan4 = 12;
constexpr GradeCode Dan3 = 8;
constexpr GradeCode Dan2 = 4;
constexpr GradeCode Dan1 = 0;
// Kyu grades count down from 1 dan at 0, four quarter points per grade, so 5 kyu lies five steps
// below at -20.
constexpr GradeCode Kyu5 = -20;
constexpr GradeCode Kyu9 = -36;

// Bars a test starts from, none of which AutoBar would choose.
constexpr GradeCode StartMcMahonBar = -60;
// Each starting bar differs from the others, so ExpectBarsUnchanged can tell which bar, if any, a
// call wrote.
constexpr GradeCode StartHandicapBar = -80;
constexpr GradeCode StartNoviceBar = -100;

// The fixture's helpers are static because every test works on the single global tournament rather
// than on fixture members.
class McMahonBarsTest : public ::testing::Test {
 protected:
  // Without the reset, the players and rules of one test would carry over into the next through
  // the global tournament.
  void TearDown() override { ResetTheTourMaster(); }

  // A tournament before the close of registration whose players form the
  // grade groups (listed weakest first, so that AutoBar has to sort), then
  // one player of each grade in absentGrades who sits out round 1.
  static void Build(int rounds, std::uint8_t ruleSet, DrawSystem system, const std::vector<DGroup>& groups,
                    const std::vector<GradeCode>& absentGrades = {}) {
    // Absent players take slots too, so they count towards the tournament size.
    int count = static_cast<int>(absentGrades.size());
    for (const DGroup& group : groups) count += group.count;
    DrawTest::PlainTour(count, 0, rounds);
    RulesRecord& rules = TheTourMaster.rules;
    rules.ruleSet = ruleSet;
    rules.drawSystem = system;
    rules.mcmahonBar = StartMcMahonBar;
    rules.handicapBar = StartHandicapBar;
    rules.noviceBar = StartNoviceBar;
    int slot = 1;
    // The groups arrive strongest first and are stored in reverse. For example, {{2, Dan5}, {4,
    // Dan4}} puts 4 dan in slots 1 to 4 and 5 dan in slots 5 and 6.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
      for (int i = 0; i < group->count; ++i) Slot(slot++).grade = group->grade;
    }
    for (const GradeCode grade : absentGrades) {
      Slot(slot).grade = grade;
      // games[0] is round 1, so each absent player fails the play-every-round test that AutoBar
      // applies.
      Slot(slot++).games[0].result = ResultCodes::NotPlaying;
    }
  }

  // Checks all three bars, since only the McMahon bar may ever change and only on success.
  static void ExpectBarsUnchanged() {
    EXPECT_EQ(TheTourMaster.rules.mcmahonBar, StartMcMahonBar);
    EXPECT_EQ(TheTourMaster.rules.handicapBar, StartHandicapBar);
    EXPECT_EQ(TheTourMaster.rules.noviceBar, StartNoviceBar);
  }

  static void ExpectSortedByGrade() {
    EXPECT_EQ(TheTourMaster.sortColumn, SortColumns::Grade);
    EXPECT_EQ(TheTourMaster.sortDirection, 1);
    // order lists slots by row from 1. Each row must be no stronger than the row above, which
    // means descending grade for sortDirection 1.
    for (std::uint32_t row = 2; row <= TheTourMaster.playerCount; ++row) {
      EXPECT_GE(Slot(static_cast<int>(TheTourMaster.order[row - 1])).grade,
                Slot(static_cast<int>(TheTourMaster.order[row])).grade)
          << "row " << row;
    }
  }
};

// One proposal of the automatic bar.
struct BarCase {
  const char* name;
  int rounds;
  std::uint8_t ruleSet;
  DrawSystem system;
  std::vector<DGroup> groups;  // strongest first
  // code is AutoBar's expected return, bar the mcmahonBar it must leave, and population the count
  // it reports through its reference argument.
  int code;
  GradeCode bar;
  int population;
};

// For the first case the limits are 6 to 12. Adding groups gives 2, then 6, then 9, and the next
// group would make 14, so the bar stops at 3 dan with 9 players.
TEST_F(McMahonBarsTest, AutoBarChoosesTheTopGroup) {
  // Five rounds under rule set 0 recommend 6 to 12, four under rule set 1
  // 8 to 12.
  constexpr DrawSystem McMahon = DrawSystems::McMahon;
  // clang-format off
  const std::vector<BarCase> cases = {
      {"groups taken while the total stays within the maximum", 5, 0, McMahon,
       {{2, Dan5}, {4, Dan4}, {3, Dan3}, {5, Dan2}}, Codes::BarSet, Dan3, 9},
      {"Bar Low chooses like McMahon", 5, 0, DrawSystems::BarLow,
       {{2, Dan5}, {4, Dan4}, {3, Dan3}, {5, Dan2}}, Codes::BarSet, Dan3, 9},
      {"the second group would overflow", 5, 0, McMahon,
       {{7, Dan5}, {12, Dan4}}, Codes::BarSet, Dan5, 7},
      {"top group alone above the maximum", 5, 0, McMahon,
       {{13, Dan5}, {3, Dan4}}, Codes::TopGroupTooLarge, Dan5, 13},
      {"top group exactly the maximum", 5, 0, McMahon,
       {{12, Dan5}, {3, Dan4}}, Codes::BarSet, Dan5, 12},
      {"all within two steps stay below the minimum", 4, 1, McMahon,
       {{2, Dan5}, {2, Dan4}, {2, Dan3}}, Codes::TooSmall, Dan3, 6},
      {"a third step joins to reach the minimum", 4, 1, McMahon,
       {{3, Dan5}, {2, Dan4}, {2, Dan3}, {3, Dan2}}, Codes::BarSet, Dan2, 7},
      {"a third step that overflows stays out", 4, 1, McMahon,
       {{3, Dan5}, {2, Dan4}, {2, Dan3}, {6, Dan2}}, Codes::BarSet, Dan3, 7},
      {"a fourth step never joins", 4, 1, McMahon,
       {{3, Dan5}, {2, Dan4}, {2, Dan3}, {3, Dan1}}, Codes::BarSet, Dan3, 7},
      {"everyone above the bar in two grades", 5, 0, McMahon,
       {{3, Dan5}, {4, Dan4}}, Codes::AllAboveBar, Dan4, 7},
      {"one grade within the limits", 5, 0, McMahon,
       {{8, Dan5}}, Codes::BarSet, Dan5, 8},
  };
  // clang-format on
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.rounds, c.ruleSet, c.system, c.groups);
    // The -1 start shows that AutoBar writes the population on every path.
    int population = -1;
    EXPECT_EQ(AutoBar(TheTourMaster, population), c.code);
    EXPECT_EQ(TheTourMaster.rules.mcmahonBar, c.bar);
    EXPECT_EQ(population, c.population);
    // AutoBar moves only the McMahon bar; the novice bar must keep its start value.
    EXPECT_EQ(TheTourMaster.rules.noviceBar, StartNoviceBar);
    // AutoBar sorts the register by grade as a side effect, even when it reports a problem.
    ExpectSortedByGrade();
  }
}

TEST_F(McMahonBarsTest, AutoBarCountsOnlyPlayersWhoPlayEveryRound) {
  // A 7 dan and a 3 dan who sit out round 1 neither set the top grade nor
  // join the top group.
  Build(5, 0, DrawSystems::McMahon, {{2, Dan5}, {4, Dan4}, {3, Dan3}, {5, Dan2}}, {28, Dan3});
  // The count and bar match the first case of the table, so both absent players were left out
  // entirely.
  int population = 0;
  EXPECT_EQ(AutoBar(TheTourMaster, population), Codes::BarSet);
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, Dan3);
  EXPECT_EQ(population, 9);
}

// There are six players here, but the population is 5: everyone who plays every round, including
// the 5 kyu players below bar 0.
TEST_F(McMahonBarsTest, AutoBarInTheOtherSystemsSetsBarZero) {
  for (const DrawSystem system : {DrawSystems::Swiss, DrawSystems::SwissHandicap, DrawSystems::AllPlayAll,
                                  DrawSystems::AllPlayAllHandicap}) {
    SCOPED_TRACE(static_cast<int>(system));
    Build(5, 0, system, {{2, Dan5}, {3, Kyu5}}, {Dan4});
    int population = 0;
    EXPECT_EQ(AutoBar(TheTourMaster, population), Codes::BarSet);
    EXPECT_EQ(TheTourMaster.rules.mcmahonBar, 0);
    EXPECT_EQ(population, 5);
    ExpectSortedByGrade();
  }
}

// An empty register and a register of absent players must both leave every bar at its start value.
TEST_F(McMahonBarsTest, AutoBarWithoutAnyoneToMeasureKeepsTheBars) {
  // No players at all.
  Build(5, 0, DrawSystems::McMahon, {});
  int population = -1;
  EXPECT_EQ(AutoBar(TheTourMaster, population), Codes::NoPlayers);
  EXPECT_EQ(population, 0);
  ExpectBarsUnchanged();

  // Players, but every one of them sits out a round: there is no top grade.
  for (const DrawSystem system : {DrawSystems::McMahon, DrawSystems::BarLow}) {
    SCOPED_TRACE(static_cast<int>(system));
    Build(5, 0, system, {}, {Dan5, Dan3, Kyu5, Kyu9});
    population = -1;
    EXPECT_EQ(AutoBar(TheTourMaster, population), Codes::NoPlayers);
    EXPECT_EQ(population, 0);
    ExpectBarsUnchanged();
  }

  // Where the bar plays no part it still goes to 0, over nobody.
  Build(5, 0, DrawSystems::Swiss, {}, {Dan5, Kyu5});
  population = -1;
  EXPECT_EQ(AutoBar(TheTourMaster, population), Codes::BarSet);
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, 0);
  EXPECT_EQ(population, 0);
}

// These rule combinations have no recommended sizes, so AutoBar must return before it sorts or
// touches a bar.
TEST_F(McMahonBarsTest, AutoBarWithoutRecommendedSizesChangesNothing) {
  struct Rules {
    const char* name;
    int rounds;
    std::uint8_t ruleSet;
  };
  for (const Rules& r :
       {Rules{"unknown rule set", 5, 2}, Rules{"no rounds", 0, 0}, Rules{"13 rounds", 13, 1}}) {
    SCOPED_TRACE(r.name);
    // Build uses valid rules; the invalid ones are written afterwards so the players still exist.
    Build(5, 0, DrawSystems::McMahon, {{2, Dan5}, {4, Dan4}});
    TheTourMaster.rules.rounds = r.rounds;
    TheTourMaster.rules.ruleSet = r.ruleSet;
    // Setting the sort column to Name, together with the saved order, would reveal any sort
    // AutoBar performs.
    TheTourMaster.sortColumn = SortColumns::Name;
    const std::vector<std::uint32_t> order = TheTourMaster.order;
    int population = -1;
    EXPECT_EQ(AutoBar(TheTourMaster, population), Codes::NoLimits);
    ExpectBarsUnchanged();
    EXPECT_EQ(TheTourMaster.sortColumn, SortColumns::Name);
    EXPECT_EQ(TheTourMaster.order, order);
  }
}

TEST_F(McMahonBarsTest, BarPopulationLimitsFollowRoundsAndRuleSet) {
  struct Row {
    int rounds;
    std::uint8_t ruleSet;
    bool known;
    int minimum;
    int maximum;
  };
  const std::vector<Row> rows = {
      {1, 0, true, 2, 4},  {1, 1, true, 2, 4},   {4, 0, true, 5, 10},   {4, 1, true, 8, 12},
      {7, 0, true, 8, 18}, {7, 1, true, 20, 30}, {12, 0, true, 13, 40}, {12, 1, true, 40, 60},
      {0, 0, false, 0, 0}, {13, 0, false, 0, 0}, {-1, 1, false, 0, 0},  {5, 2, false, 0, 0},
  };
  // One plain GTour is reused because BarPopulationLimits reads only the rounds and the rule set.
  GTour tour;
  for (const Row& row : rows) {
    SCOPED_TRACE("rounds " + std::to_string(row.rounds) + ", rule set " + std::to_string(row.ruleSet));
    tour.rules.rounds = row.rounds;
    tour.rules.ruleSet = row.ruleSet;
    // The -7 sentinels show that both outputs are written, to zero, even when the limits are
    // unknown.
    int minimum = -7;
    int maximum = -7;
    EXPECT_EQ(DrawMaster::BarPopulationLimits(tour, minimum, maximum), row.known);
    EXPECT_EQ(minimum, row.minimum);
    EXPECT_EQ(maximum, row.maximum);
  }
}

TEST_F(McMahonBarsTest, SetEntryScoresFromGradesAndBars) {
  // The novice bar floors weaker grades. For example, -140 enters at -120.
  constexpr GradeCode Novice = -120;  // 30 kyu
  constexpr GradeCode Bar = Dan2;
  constexpr std::int16_t Displacement = 8;
  struct Entry {
    const char* name;
    GradeCode grade;
    const char* group;
    bool missesARound;
    QuarterPoints mcmahon;  // McMahon and Bar Low
    // In systems without a bar, everyone enters at 0 whatever his grade or group.
    QuarterPoints swiss;    // the other systems
    // His score worked out alone in McMahon and Bar Low, edited after the
    // close; the top-group mark keeps him at the bar there.
    QuarterPoints edited;
  };
  const std::vector<Entry> entries = {
      {"35 kyu enters at the novice bar", -140, "  ", false, Novice, 0, Novice},
      {"at the novice bar", Novice, "  ", false, Novice, 0, Novice},
      {"just above the novice bar", Novice + 4, "  ", false, Novice + 4, 0, Novice + 4},
      {"5 kyu at his grade", Kyu5, "  ", false, Kyu5, 0, Kyu5},
      {"4 dan who plays every round at the bar", Dan4, "  ", false, Bar, 0, Bar},
      {"at the bar", Bar, "  ", false, Bar, 0, Bar},
      {"4 dan who misses a round a step below", Dan4, "  ", true, Bar - 4, 0, Bar - 4},
      {"supergroup 2 above the bar", Kyu9, "2:", false, Bar + 2 * Displacement, 0, Bar + 2 * Displacement},
      {"top group mark above the bar", Dan3, "0:", false, Bar, 0, Bar},
      // The bars place everyone by grade; the mark follows them afterwards.
      {"top group mark on a weaker player", Kyu5, "0:", false, Kyu5, 0, Bar},
      {"top group mark on a top player who misses a round", Dan4, "0:", true, Bar - 4, 0, Bar},
      {"letter group changes nothing", Kyu5, "A+", false, Kyu5, 0, Kyu5},
  };
  for (const DrawSystem system : {DrawSystems::McMahon, DrawSystems::BarLow, DrawSystems::Swiss}) {
    SCOPED_TRACE(static_cast<int>(system));
    DrawTest::PlainTour(static_cast<int>(entries.size()), 0, 5);
    RulesRecord& rules = TheTourMaster.rules;
    rules.drawSystem = system;
    rules.supergroupDisplacement = Displacement;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      GPlayer& player = Slot(static_cast<int>(i) + 1);
      player.grade = entries[i].grade;
      player.group = entries[i].group;
      // The 99 sentinel checks that SetEntryScores also resets the running score to the entry
      // score.
      player.score = 99;
      // games[2] is round 3, so this player misses a round.
      if (entries[i].missesARound) player.games[2].result = ResultCodes::NotPlaying;
    }
    // Grades above the bar but with a missed round drop one step: 4 dan enters at Bar - 4, which
    // is 1 dan. A "2:" supergroup on 9 kyu enters at Bar + 16, which is 12.
    DrawMaster::SetEntryScores(Novice, 123, Bar, TheTourMaster);
    const bool mcmahonLike = system != DrawSystems::Swiss;
    // The register scores a player edited after the close by the same rule,
    // but for the top-group mark given by hand.
    rules.noviceBar = Novice;
    rules.mcmahonBar = Bar;
    TheTourMaster.state = TourStates::RegistrationClosed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(entries[i].name);
      const GPlayer& player = Slot(static_cast<int>(i) + 1);
      EXPECT_EQ(player.entryScore, mcmahonLike ? entries[i].mcmahon : entries[i].swiss);
      EXPECT_EQ(player.score, player.entryScore);
      // The copy keeps the register's rescoring from touching the slot the draw scored.
      GPlayer edited = player;
      RegMaster::set_mcmahon_grade(edited);
      EXPECT_EQ(edited.entryScore, mcmahonLike ? entries[i].edited : entries[i].swiss);
    }
  }
}

// The depth is the strongest counted grade minus the bar, and 0 when nobody stands above it. For
// example, 4 dan over a 2 dan bar gives 16 - 4 = 12.
TEST_F(McMahonBarsTest, SetEntryScoresGivesTheBarDepth) {
  constexpr GradeCode Bar = Dan2;
  struct Row {
    const char* name;
    DrawSystem system;
    std::vector<GradeCode> grades;
    GradeCode absentGrade;  // one more player of that grade misses a round; 0 none
    int depth;
  };
  const std::vector<Row> rows = {
      {"strongest two grades above the bar", DrawSystems::McMahon, {Kyu5, Dan2, Dan4, Dan3}, 0, Dan4 - Bar},
      {"a strong player who misses a round counts", DrawSystems::BarLow, {Kyu5, Dan3}, Dan5, Dan5 - Bar},
      {"strongest at the bar", DrawSystems::McMahon, {Kyu9, Dan2}, 0, 0},
      {"everyone below the bar", DrawSystems::McMahon, {Kyu9, Kyu5}, 0, 0},
      {"unknown grades do not count", DrawSystems::McMahon, {Dan3, GradeCodes::UnknownDan}, 0, Dan3 - Bar},
      {"no bar outside McMahon and Bar Low", DrawSystems::Swiss, {Kyu5, Dan4}, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The absent player takes the last slot, after all the listed grades.
    const int count = static_cast<int>(row.grades.size()) + (row.absentGrade != 0 ? 1 : 0);
    DrawTest::PlainTour(count, 0, 5);
    TheTourMaster.rules.drawSystem = row.system;
    for (std::size_t i = 0; i < row.grades.size(); ++i) Slot(static_cast<int>(i) + 1).grade = row.grades[i];
    if (row.absentGrade != 0) {
      Slot(count).grade = row.absentGrade;
      // games[1] is round 2. Unlike the bar itself, the depth still counts this player.
      Slot(count).games[1].result = ResultCodes::NotPlaying;
    }
    EXPECT_EQ(DrawMaster::SetEntryScores(StartNoviceBar, StartHandicapBar, Bar, TheTourMaster), row.depth);
  }
}

class McMahonBarsRecomputeTest : public McMahonBarsTest {
 protected:
  // Eight players in round 1 of 5 (limits 6 to 12): two 4 dan, four 3 dan,
  // a 5 kyu and a 9 kyu on four boards; board 1 has its result, board 2
  // stones from before, board 4 pairs the two kyu players, the 9 kyu Black.
  void SetUp() override {
    DrawTest::PlainTour(8, 1, 5);
    const std::vector<GradeCode> grades = {Dan4, Dan4, Dan3, Dan3, Dan3, Dan3, Kyu5, Kyu9};
    for (std::size_t i = 0; i < grades.size(); ++i) Slot(static_cast<int>(i) + 1).grade = grades[i];
    Slot(1).group = "2:";
    Slot(7).group = "A+";
    // Board 2 is given 8 stones from before; only the round-0 test expects them to survive.
    PairOps::SetGame(1, 1, 2, 0, 0);
    PairOps::SetGame(2, 3, 4, 8, 0);
    PairOps::SetGame(3, 5, 6, 0, 0);
    PairOps::SetGame(4, 8, 7, 0, 0);
    // Entry 0 is left empty so that board numbers index directly from 1.
    TheTourMaster.Boards = {{}, {1, 2}, {3, 4}, {5, 6}, {8, 7}};
    // Only board 1 has a result, which lets the later score checks tell a win from an entry score.
    Slot(1).games[0].result = ResultCodes::Win;
    Slot(2).games[0].result = ResultCodes::Loss;
    TheTourMaster.state = TourStates::EnteringResults;
  }

  static const GGame& Game(int slot) { return Slot(slot).games[0]; }
};

// Two 4 dan and four 3 dan make 6, the minimum. The 5 kyu is too many grades below the top to
// join, so the bar is 3 dan.
TEST_F(McMahonBarsRecomputeTest, IntoMcMahonSetsBarGroupsScoresAndHandicaps) {
  TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
  DrawMaster::RecomputeBarsAndHandicaps();

  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, Dan3);
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(slot);
    // Recompute overwrites the slot 1 "2:" and slot 7 "A+" marks with the top-group mark or a
    // blank.
    EXPECT_EQ(Slot(slot).group, slot <= 6 ? "0:" : "  ");
    EXPECT_EQ(Slot(slot).entryScore, slot <= 6 ? Dan3 : Slot(slot).grade);
  }
  // Slot 1's win adds 4 quarter points to his entry score.
  EXPECT_EQ(Slot(1).score, Dan3 + 4);
  EXPECT_EQ(Slot(2).score, Dan3);
  EXPECT_EQ(Slot(7).score, Kyu5);

  // Four grades apart less one stone's adjustment: three stones to Black.
  EXPECT_EQ(Game(8).stones, 12);
  EXPECT_EQ(Game(7).stones, -12);
  EXPECT_EQ(Game(8).komi, 0);
  EXPECT_EQ(Game(7).komi, 0);
  // Above the bar nobody gets stones; the stale ones go.
  EXPECT_EQ(Game(3).stones, 0);
  EXPECT_EQ(Game(4).stones, 0);
  // Colours and results are the draw's and stay.
  EXPECT_EQ(Game(8).colour, -1);
  EXPECT_EQ(Game(1).result, ResultCodes::Win);
}

TEST_F(McMahonBarsRecomputeTest, ATopPlayerWhoMissesARoundStaysAStepBelowTheBarWithoutTheMark) {
  // games[2] marks a missed round 3. This drops the 3 dan a step and keeps him out of the top
  // group, while the bar itself stays put.
  Slot(6).games[2].result = ResultCodes::NotPlaying;
  TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
  DrawMaster::RecomputeBarsAndHandicaps();

  ASSERT_EQ(TheTourMaster.rules.mcmahonBar, Dan3);
  EXPECT_EQ(Slot(6).entryScore, Dan3 - 4);
  EXPECT_EQ(Slot(6).group, "  ");
  EXPECT_EQ(Slot(5).entryScore, Dan3);
  EXPECT_EQ(Slot(5).group, "0:");
  // Edited later, the register scores him as the recomputation did.
  GPlayer edited = Slot(6);
  RegMaster::set_mcmahon_grade(edited);
  EXPECT_EQ(edited.entryScore, Dan3 - 4);
}

// Recompute runs in McMahon first, so the Swiss pass has bars, marks and stones to clear.
TEST_F(McMahonBarsRecomputeTest, OutOfMcMahonClearsBarGroupsScoresAndHandicaps) {
  TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
  DrawMaster::RecomputeBarsAndHandicaps();
  TheTourMaster.rules.drawSystem = DrawSystems::Swiss;
  DrawMaster::RecomputeBarsAndHandicaps();

  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, 0);
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Slot(slot).group, "  ");
    EXPECT_EQ(Slot(slot).entryScore, 0);
    // Only the slot 1 round-1 win survives, as 4 quarter points over an entry score of 0.
    EXPECT_EQ(Slot(slot).score, slot == 1 ? 4 : 0);
    EXPECT_EQ(Game(slot).stones, 0);
  }
}

// With no round begun, the bar and scores are recomputed but the games are left alone. The stale 8
// stones stay, and the kyu pair gets none.
TEST_F(McMahonBarsRecomputeTest, BeforeTheFirstRoundNoGameIsTouched) {
  TheTourMaster.currentRound = 0;
  TheTourMaster.latestRound = 0;
  TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
  DrawMaster::RecomputeBarsAndHandicaps();
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, Dan3);
  EXPECT_EQ(Game(3).stones, 8);
  EXPECT_EQ(Game(8).stones, 0);
  // Round 0 counts no results: everyone stands at his entry score.
  EXPECT_EQ(Slot(1).score, Dan3);
}

}  // namespace
