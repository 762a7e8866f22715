/*
 * Tests the register services: sorting the register order by a column and direction, setting a
 * player's McMahon entry score from the rules and tournament state, and writing round flags as
 * text. A four-player fixture whose player numbers differ from their slots feeds the sort tests.
 * Each sort rewrites order rows 1 onward, leaves row 0 at 0, stores the column and direction on
 * the tour, and makes that tour the SortTour. Tests that use TheTourMaster reset it before and
 * after, because it is shared global state.
 */
#include "model/TourMaster.h"
#include "register/RegMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::uint32_t>;

// Rows 1 to the player count of the register order.
Rows RegisterRows(const GTour& tour) { return Rows(tour.order.begin() + 1, tour.order.end()); }

// One player of the register fixture; every column orders the four apart.
struct FixturePlayer {
  int number;
  const char* name;
  PlayerState state;
  GradeCode grade;
  const char* club;
  const char* country;
  int roundOut;  // the round he sits out; 0 none
  const char* group;
  const char* note;
};

// Four players of a three-round McMahon tournament whose player numbers
// differ from their slots, as after a deletion.
GTour FourPlayers() {
  // The rows are in slot order: slot s takes fixture[s - 1], so slot 1 holds number 3 and slot 2
  // holds number 1.
  const FixturePlayer fixture[] = {
      {3, "Ashby,Anna", PlayerStates::Registered, -20, "Westby", "Wales", 0, "  ", "b"},
      {1, "Vale,Ben", PlayerStates::Listed, 0, "Lune", "England", 2, "A*", "d"},
      {4, "Hart,Cara", PlayerStates::Registered, 8, "Bree", "Scotland", 1, "0:", "a"},
      {2, "Dorn,Dan", PlayerStates::Listed, -40, "Ashby Cole", "Ireland", 3, "B+", "c"},
  };
  GTour tour;
  tour.rules.rounds = 3;
  tour.state = TourStates::Registering;
  // ReBuild(4) must come first, because the loop dereferences bySlot[1] to bySlot[4].
  tour.ReBuild(4);
  for (std::uint32_t slot = 1; slot <= 4; ++slot) {
    const FixturePlayer& source = fixture[slot - 1];
    GPlayer& player = *tour.bySlot[slot];
    player.number = source.number;
    player.name = source.name;
    player.state = source.state;
    player.grade = source.grade;
    // Club and country are stored as codes from the tour's lists, yet columns 4 and 5 sort by the
    // names behind those codes.
    player.club = tour.ClubCode(source.club);
    player.country = tour.LandCode(source.country);
    // roundOut counts from 1, so Vale's 2 marks games[1] as NotPlaying.
    if (source.roundOut > 0) player.games[source.roundOut - 1].result = ResultCodes::NotPlaying;
    player.group = source.group;
    player.note = source.note;
  }
  return tour;
}

TEST(RegServices, SortRegisterOrdersEveryColumnBothWays) {
  struct Case {
    int column;
    Rows ascending;
  };
  // Each case gives the ascending order of slots; for example, column 0 sorts by numbers 1 to 4,
  // which sit in slots 2, 4, 1 and 3.
  const Case cases[] = {
      {0, {2, 4, 1, 3}},   // player numbers 1 to 4, not slots
      {1, {1, 3, 4, 2}},   // registered first, then by name
      {2, {1, 4, 3, 2}},   // Ashby, Dorn, Hart, Vale
      {3, {3, 2, 1, 4}},   // strongest first
      {4, {4, 3, 2, 1}},   // club names, not codes
      {5, {2, 4, 3, 1}},   // country names
      {6, {1, 4, 2, 3}},   // the earlier his missed round, the later
      {7, {3, 4, 2, 1}},   // "0:", "B+", "A*", no group
      {8, {3, 1, 4, 2}},   // notes a to d
      {19, {1, 2, 3, 4}},  // the rank order's column keeps slot order
      {-1, {1, 2, 3, 4}},
  };
  GTour tour = FourPlayers();
  for (const Case& c : cases) {
    for (const int direction : {+1, -1}) {
      SCOPED_TRACE("column " + std::to_string(c.column) + " direction " + std::to_string(direction));
      // Start from a scrambled order: the sort must not depend on the last one.
      tour.order = {0, 4, 2, 3, 1};
      RegMaster::sort_register(tour, c.column, direction);
      Rows expected = c.ascending;
      // Only columns 0 to 8 reverse under direction -1; column 19 and -1 keep slot order in both
      // directions.
      const bool isColumn = c.column >= 0 && c.column <= 8;
      if (direction < 0 && isColumn) std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(RegisterRows(tour), expected);
      EXPECT_EQ(tour.order[0], 0u);
      EXPECT_EQ(tour.sortColumn, c.column);
      EXPECT_EQ(tour.sortDirection, direction);
      EXPECT_EQ(GTour::SortTour(), &tour);
    }
  }
}

// Direction 0 gives slot order on every register column, and it is still stored as the sort
// direction.
TEST(RegServices, SortRegisterDirectionZeroKeepsSlotOrder) {
  GTour tour = FourPlayers();
  for (int column = 0; column <= 8; ++column) {
    tour.order = {0, 4, 2, 3, 1};
    RegMaster::sort_register(tour, column, 0);
    EXPECT_EQ(RegisterRows(tour), (Rows{1, 2, 3, 4})) << "column " << column;
    EXPECT_EQ(tour.sortDirection, 0);
  }
}

// With no players the order holds only its row 0 entry, yet the column and direction are still
// stored.
TEST(RegServices, SortRegisterWithoutPlayersOnlyStoresTheSort) {
  GTour tour;
  tour.ReBuild(0);
  RegMaster::sort_register(tour, 3, -1);
  EXPECT_EQ(tour.order, (Rows{0}));
  EXPECT_EQ(tour.sortColumn, 3);
  EXPECT_EQ(tour.sortDirection, -1);
}

// The overload without a tour argument works on TheTourMaster and also makes it the SortTour.
TEST(RegServices, SortRegisterDefaultsToTheTourMaster) {
  ResetTheTourMaster();
  TheTourMaster.ReBuild(3);
  RegMaster::sort_register(0, -1);
  EXPECT_EQ(RegisterRows(TheTourMaster), (Rows{3, 2, 1}));
  EXPECT_EQ(TheTourMaster.sortColumn, 0);
  EXPECT_EQ(TheTourMaster.sortDirection, -1);
  EXPECT_EQ(GTour::SortTour(), &TheTourMaster);
  ResetTheTourMaster();
}

// Only McMahon and BarLow use grades; other systems give 0. While registration is open, the grade
// stands unchanged. A digit group n gives n times the displacement, for example "2:" gives 16 and
// "9:" gives 72. A grade below -80 is raised to -80. A grade at or above the bar gives the bar, or
// -4 if the player sits out round 2.
TEST(RegServices, SetMcMahonGradeFollowsRulesAndState) {
  struct Case {
    const char* label;
    DrawSystem system;
    TourState state;
    const char* group;
    GradeCode grade;
    bool sitsOut;  // he sits out round 2
    QuarterPoints expected;
  };
  // Bar 0 (1 dan), novice bar -80 (20 kyu), supergroups 8 apart.
  const Case cases[] = {
      {"swiss", DrawSystems::Swiss, TourStates::EnteringResults, "  ", 8, false, 0},
      {"swiss handicap", DrawSystems::SwissHandicap, TourStates::Registering, "  ", -20, false, 0},
      {"all play all", DrawSystems::AllPlayAll, TourStates::RegistrationClosed, "2:", 8, false, 0},
      {"all play all handicap", DrawSystems::AllPlayAllHandicap, TourStates::RoundCompleted, "  ", -100, true,
       0},
      {"open: the grade itself", DrawSystems::McMahon, TourStates::Registering, "2:", 8, true, 8},
      {"open: an unknown grade kept", DrawSystems::McMahon, TourStates::WaitingToRegister, "  ", 72, false,
       72},
      {"open: bar low, state 0", DrawSystems::BarLow, TourStates::NoTournament, "  ", -100, false, -100},
      {"supergroup 2", DrawSystems::McMahon, TourStates::RegistrationClosed, "2:", -100, false, 16},
      {"supergroup 9 sitting out", DrawSystems::BarLow, TourStates::EnteringResults, "9:", 8, true, 72},
      {"top group 0: gives the bar", DrawSystems::McMahon, TourStates::RegistrationClosed, "0:", -20, false,
       0},
      {"letter group is no supergroup", DrawSystems::McMahon, TourStates::RegistrationClosed, "A*", 8, false,
       0},
      {"empty group text", DrawSystems::McMahon, TourStates::RegistrationClosed, "", -20, false, -20},
      {"below the novice bar", DrawSystems::McMahon, TourStates::RegistrationClosed, "  ", -100, false, -80},
      {"at the novice bar", DrawSystems::McMahon, TourStates::RegistrationClosed, "  ", -80, false, -80},
      {"below the bar", DrawSystems::McMahon, TourStates::RegistrationClosed, "  ", -20, false, -20},
      {"below the bar sitting out", DrawSystems::McMahon, TourStates::DrawCompleted, "  ", -20, true, -20},
      {"at the bar", DrawSystems::McMahon, TourStates::RegistrationClosed, "  ", 0, false, 0},
      {"at the bar sitting out", DrawSystems::McMahon, TourStates::RegistrationClosed, "  ", 0, true, -4},
      {"above the bar", DrawSystems::BarLow, TourStates::PastRound, "  ", 8, false, 0},
      {"above the bar sitting out", DrawSystems::McMahon, TourStates::RegistrationClosed, "  ", 8, true, -4},
      {"unknown grade after close", DrawSystems::McMahon, TourStates::RegistrationClosed, "  ", 72, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GTour tour;
    tour.rules.drawSystem = c.system;
    tour.rules.mcmahonBar = 0;
    tour.rules.noviceBar = -80;
    tour.rules.supergroupDisplacement = 8;
    tour.state = c.state;
    GPlayer player(1, 3);
    player.group = c.group;
    player.grade = c.grade;
    // Setting 99 first shows that every case writes entryScore, even where the expected value is
    // 0.
    player.entryScore = 99;
    if (c.sitsOut) player.games[1].result = ResultCodes::NotPlaying;
    RegMaster::set_mcmahon_grade(tour, player);
    EXPECT_EQ(player.entryScore, c.expected);
  }
}

// With bar 12, the grade 20 is above the bar, so the entry score becomes the bar, 12.
TEST(RegServices, SetMcMahonGradeReadsTheTourMaster) {
  ResetTheTourMaster();
  TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
  TheTourMaster.rules.mcmahonBar = 12;
  TheTourMaster.state = TourStates::RegistrationClosed;
  GPlayer player(1, 3);
  player.group = "  ";
  player.grade = 20;
  RegMaster::set_mcmahon_grade(player);
  EXPECT_EQ(player.entryScore, 12);
  ResetTheTourMaster();
}

TEST(RegServices, RoundsToText) {
  // Flags from a pattern: '1' plays, '0' sits out.
  const auto flags = [](const std::string& pattern) {
    std::vector<bool> rounds;
    for (const char c : pattern) rounds.push_back(c == '1');
    return rounds;
  };
  struct Case {
    const char* pattern;
    const char* text;
  };
  // Rounds 1 to 9 that are sat out show as "_" and later ones as "__". Each round is separated by
  // one space.
  const Case cases[] = {
      {"", ""},
      {"1", "1"},
      {"0", "_"},
      {"11010", "1 2 _ 4 _"},
      {"111111111011", "1 2 3 4 5 6 7 8 9 __ 11 12"},
      {"111111110000", "1 2 3 4 5 6 7 8 _ __ __ __"},
      {"000000000000", "_ _ _ _ _ _ _ _ _ __ __ __"},
  };
  for (const Case& c : cases) {
    // The text starts out filled, so the cases show that the output replaces the old text rather
    // than adding to it.
    std::string text = "old text";
    RegMaster::rounds_to_text(flags(c.pattern), text);
    EXPECT_EQ(text, c.text) << c.pattern;
  }
}

}  // namespace
