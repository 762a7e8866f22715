#include "model/RegisterSort.h"

#include "model/SortOrderCheck.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Slots = std::vector<std::uint32_t>;

struct Entry {
  int number;
  const char* name;
  GradeCode grade;
  const char* club;
  const char* country;
  int roundsMask;  // round 1 the highest bit
  const char* group;
  const char* note;
  PlayerState state;
};

// Six players, three rounds, numbers running against the slots so that the
// Id order and the slot order differ. Every name is distinct, so each column
// gives one order under +1 and exactly its reverse under -1.
const Entry kRoster[] = {
    {60, "Smith,John", 8, "Cambridge", "England", 7, "  ", "b", PlayerStates::Registered},
    {50, "Brown,Alan", -8, "Bristol", "England", 5, "A*", "a", PlayerStates::Listed},
    {40, "Brown,Al Bert", GradeCodes::UnknownKyu, "Cambridge", "Wales", 3, "0:", "",
     PlayerStates::Registered},
    {30, "Young,Zoe", -8, "Aberdeen", "Scotland", 7, "Z*", "B", PlayerStates::Registered},
    {20, "Adams,Eve", GradeCodes::UnknownDan, "Bristol", "Wales", 7, "1:", "a", PlayerStates::Listed},
    {10, "Clark,Ann", GradeCodes::UnknownPro, "Aberdeen", "Scotland", 6, "A+", "a", PlayerStates::Registered},
};

void Fill(GTour& tour, GPlayer& player, const Entry& entry) {
  player.number = entry.number;
  player.name = entry.name;
  player.grade = entry.grade;
  player.club = tour.ClubCode(entry.club);
  player.country = tour.LandCode(entry.country);
  player.group = entry.group;
  player.note = entry.note;
  player.state = entry.state;
  const int rounds = static_cast<int>(player.games.size());
  for (int r = 0; r < rounds; ++r) {
    const bool plays = (entry.roundsMask >> (rounds - 1 - r)) & 1;
    player.games[static_cast<std::size_t>(r)].result =
        plays ? ResultCodes::NoResult : ResultCodes::NotPlaying;
  }
}

GTour MakeRosterTour() {
  GTour tour;
  tour.rules.rounds = 3;
  tour.ReBuild(std::size(kRoster));
  tour.state = TourStates::Registering;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot)
    Fill(tour, *tour.PlayerAt(slot), kRoster[slot - 1]);
  return tour;
}

// The rows 1 to playerCount of the order.
Slots Rows(const GTour& tour) { return Slots(tour.order.begin() + 1, tour.order.end()); }

// The comparator objects in column order.
using Comparator = std::function<bool(std::uint32_t, std::uint32_t)>;
const Comparator kComparators[SortColumns::Count] = {
    Tours::ByNumber(),  Tours::ByRegistration(), Tours::ByName(),  Tours::ByGrade(), Tours::ByClub(),
    Tours::ByCountry(), Tours::ByRounds(),       Tours::ByGroup(), Tours::ByNote()};

// The rows after sorting with the comparator object of column, as a caller
// that brings its own std::sort would.
Slots SortWithComparator(GTour& tour, int column) {
  GTour::SetSortTour(&tour);
  tour.ResetOrder();
  std::sort(tour.order.begin() + 1, tour.order.end(), kComparators[column]);
  return Rows(tour);
}

Slots SortWithRows(GTour& tour, int column) {
  tour.ResetOrder();
  Tours::SortRegisterRows(tour, column);
  return Rows(tour);
}

struct ColumnCase {
  const char* title;
  int column;
  Slots ascending;  // the slots in row order under +1
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.title; }

class RegisterSortColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(RegisterSortColumns, AscendingDescendingAndSlotOrder) {
  const ColumnCase& c = GetParam();
  GTour tour = MakeRosterTour();
  Slots descending(c.ascending.rbegin(), c.ascending.rend());
  const Slots bySlot = {1, 2, 3, 4, 5, 6};

  tour.sortDirection = 1;
  EXPECT_EQ(SortWithRows(tour, c.column), c.ascending);
  EXPECT_EQ(SortWithComparator(tour, c.column), c.ascending);
  tour.sortDirection = -1;
  EXPECT_EQ(SortWithRows(tour, c.column), descending);
  EXPECT_EQ(SortWithComparator(tour, c.column), descending);
  tour.sortDirection = 0;
  EXPECT_EQ(SortWithRows(tour, c.column), bySlot);
  EXPECT_EQ(SortWithComparator(tour, c.column), bySlot);
}

INSTANTIATE_TEST_SUITE_P(RegisterSort, RegisterSortColumns,
                         testing::Values(
                             // The Id column orders by the number field, not the slot.
                             ColumnCase{"Id", SortColumns::Id, {6, 5, 4, 3, 2, 1}},
                             // Registered players first, then the listed ones, each by name.
                             ColumnCase{"Reg", SortColumns::Reg, {3, 6, 1, 4, 5, 2}},
                             // Family part "Brown,Al" (of "Brown,Al Bert") before "Brown,Alan".
                             ColumnCase{"Name", SortColumns::Name, {5, 3, 2, 6, 1, 4}},
                             // 0k, 0d, 0p above every real grade; 3d before 2k; equal grades by name.
                             ColumnCase{"Grade", SortColumns::Grade, {3, 5, 6, 1, 2, 4}},
                             // By club name (Aberdeen, Bristol, Cambridge), not code; one club by name.
                             ColumnCase{"Club", SortColumns::Club, {6, 4, 5, 2, 3, 1}},
                             ColumnCase{"Country", SortColumns::Country, {2, 1, 6, 4, 5, 3}},
                             // Masks 7 before 6 before 5 before 3.
                             ColumnCase{"Rounds", SortColumns::Rounds, {5, 1, 4, 6, 2, 3}},
                             // "0:" then "1:", then Z before A ("A+" before "A*"), no group last.
                             ColumnCase{"Group", SortColumns::Group, {3, 5, 4, 6, 2, 1}},
                             // Bytes: empty, "B", "a", "b".
                             ColumnCase{"Note", SortColumns::Note, {3, 4, 5, 2, 6, 1}}),
                         [](const testing::TestParamInfo<ColumnCase>& param) {
                           return std::string(param.param.title);
                         });

TEST(RegisterSort, EveryComparatorIsAStrictWeakOrderInEveryDirection) {
  // Ties on purpose: a repeated name, grade, club, rounds and note, and a
  // number used twice, so that equal keys and equal names both occur.
  GTour tour = MakeRosterTour();
  GPlayer twin = *tour.PlayerAt(2);
  twin.number = 60;
  tour.AddPlayer(twin);
  GPlayer other = *tour.PlayerAt(4);
  other.name = "Young,Zoe Ann";
  tour.AddPlayer(other);
  GTour::SetSortTour(&tour);
  const Slots slots = {1, 2, 3, 4, 5, 6, 7, 8};

  for (const int direction : {1, -1, 0}) {
    tour.sortDirection = direction;
    SCOPED_TRACE("direction " + std::to_string(direction));
    for (int column = 0; column < SortColumns::Count; ++column) {
      EXPECT_TRUE(TestSupport::IsStrictWeakOrder(kComparators[column], slots)) << "column " << column;
    }
  }
  // The same stored name: no order between the two under +1 and -1, slot
  // order under 0.
  for (const int direction : {1, -1}) {
    tour.sortDirection = direction;
    EXPECT_FALSE(Tours::ByName()(2, 7));
    EXPECT_FALSE(Tours::ByName()(7, 2));
  }
  tour.sortDirection = 0;
  EXPECT_TRUE(Tours::ByName()(2, 7));
}

TEST(RegisterSort, RegistrationOnceDrawnPutsJoiningThenLeavingLast) {
  GTour tour = MakeRosterTour();
  tour.state = TourStates::EnteringResults;
  tour.currentRound = 2;
  tour.latestRound = 2;
  // Slot 1 joins round 2 (out of the draw, result still to come); slot 4
  // leaves it (on a board, now not playing).
  tour.PlayerAt(1)->state = PlayerStates::OutOfDraw;
  tour.PlayerAt(1)->games[1].result = ResultCodes::NoResult;
  tour.PlayerAt(4)->state = PlayerStates::OnBoard;
  tour.PlayerAt(4)->games[1].result = ResultCodes::NotPlaying;
  tour.sortDirection = 1;
  // Registered 3 and 6, listed 5 and 2, then the joining 1 and the leaving 4.
  EXPECT_EQ(SortWithRows(tour, SortColumns::Reg), (Slots{3, 6, 5, 2, 1, 4}));

  // Up to state 3 the round marks do not count.
  tour.state = TourStates::RegistrationClosed;
  EXPECT_EQ(SortWithRows(tour, SortColumns::Reg), (Slots{3, 6, 1, 4, 5, 2}));
}

TEST(RegisterSort, MissingCodeRaisesCorruptStringListAndKeepsTheOrderWhole) {
  GTour tour = MakeRosterTour();
  tour.PlayerAt(5)->club = "QQQ";
  tour.PlayerAt(3)->country = "QQ";
  tour.sortDirection = 1;
  tour.ResetOrder();
  std::reverse(tour.order.begin() + 1, tour.order.end());
  const Slots before = Rows(tour);

  for (const int column : {SortColumns::Club, SortColumns::Country}) {
    try {
      Tours::SortRegisterRows(tour, column);
      ADD_FAILURE() << "no error for column " << column;
    } catch (const ToolsGUI::ETour& error) {
      EXPECT_EQ(error.errorClass(), ErrorClasses::Software);
      EXPECT_NE(std::string(error.what()).find("Corrupt String List"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Rows(tour), before);
  }
  // The other columns do not look the codes up.
  EXPECT_NO_THROW(Tours::SortRegisterRows(tour, SortColumns::Name));
}

TEST(RegisterSort, OtherColumnsAndEmptyTournamentsLeaveTheOrder) {
  GTour tour = MakeRosterTour();
  tour.ResetOrder();
  std::reverse(tour.order.begin() + 1, tour.order.end());
  const Slots before = Rows(tour);
  for (const int column : {SortColumns::RankOrder, SortColumns::NoColumn, SortColumns::Count}) {
    Tours::SortRegisterRows(tour, column);
    EXPECT_EQ(Rows(tour), before) << column;
  }
  EXPECT_EQ(GTour::SortTour(), &tour);

  GTour empty;
  empty.ReBuild(0);
  Tours::SortRegisterRows(empty, SortColumns::Name);
  EXPECT_EQ(empty.order, (Slots{0}));
}

}  // namespace
