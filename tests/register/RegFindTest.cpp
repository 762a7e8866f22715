/*
 * Checks the register search. find_players validates every ticked criterion text, then walks the
 * players of TheTourMaster and writes one result line per match; id_of_find_line and row_of_id
 * turn such a line back into a register row. Every searching test first calls LoadFixture, and
 * Targets and Find wrap the call so results compare as player numbers. Further tests cover how
 * tournament state and draw system change what a criterion accepts, and how the register lists are
 * cleared.
 */
#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "register/RegFind.h"
#include "register/RegMaster.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Numbers = std::vector<int>;
using RegMaster::FindCriteria::Club;
using RegMaster::FindCriteria::Country;
using RegMaster::FindCriteria::Grade;
using RegMaster::FindCriteria::Group;
using RegMaster::FindCriteria::InitialMms;
using RegMaster::FindCriteria::Name;
using RegMaster::FindCriteria::Note;
using RegMaster::FindCriteria::Playing;

// One player of the find fixture.
struct FixturePlayer {
  int number;
  const char* name;
  GradeCode grade;
  const char* club;
  const char* country;
  const char* group;
  const char* note;
  QuarterPoints entryScore;
  const char* rounds;  // per round '1' plays, '0' sits out
};

// Five players of a three-round McMahon tournament in the tournament
// master; number 4 has been deleted, so slots and numbers part from slot 4.
void LoadFixture(TourState state = TourStates::Registering, DrawSystem system = DrawSystems::McMahon) {
  // Grade codes step by 4, so -20 is 5k, -4 is 1k, and 72 is what an unknown 0k parses to. Entry
  // scores are quarter points, so -12 is -3 whole points. The blanks around Vegetarian and the
  // lower-case a* group test trimming and case.
  const FixturePlayer fixture[] = {
      {1, "Smith,Adam", -20, "London", "England", "A*", "vip guest", -12, "111"},
      {2, "Smithers,Jo", 0, "Bristol", "England", "  ", "", 0, "110"},
      {3, "Hart,Anna Mae", -20, "Westby", "Wales", "0:", "  Vegetarian ", -12, "011"},
      {5, "Vale,Ben", 72, "Londonderry", "Ireland", "a*", "late", 72, "100"},
      {6, "Dorn", -4, "Lune Vale", "Wales", "B+", "", -4, "111"},
  };
  ResetTheTourMaster();
  GTourMaster& tour = TheTourMaster;
  tour.rules.rounds = 3;
  tour.rules.drawSystem = system;
  tour.state = state;
  // ReBuild(5) makes slots 1 to 5, whose records the loop fills.
  tour.ReBuild(5);
  for (std::uint32_t slot = 1; slot <= 5; ++slot) {
    const FixturePlayer& source = fixture[slot - 1];
    GPlayer& player = *tour.bySlot[slot];
    player.state = PlayerStates::Registered;
    player.number = source.number;
    player.name = source.name;
    player.grade = source.grade;
    // ClubCode and LandCode turn each name into the stored code, which the club and country
    // criteria match back by name.
    player.club = tour.ClubCode(source.club);
    player.country = tour.LandCode(source.country);
    player.group = source.group;
    player.note = source.note;
    player.entryScore = source.entryScore;
    for (int round = 0; round < 3; ++round) {
      // A round sat out is stored as NotPlaying and a round played as NoResult; the Playing
      // criterion reads these codes.
      player.games[round].result =
          source.rounds[round] == '1' ? ResultCodes::NoResult : ResultCodes::NotPlaying;
    }
  }
  // After this, rows follow slots: number 5, in slot 4, is row 4.
  tour.ResetOrder();
}

// A search's checked criteria: element and text.
using Checks = std::vector<std::pair<int, std::string>>;

RegMaster::FindTargets Targets(const Checks& checks) {
  RegMaster::FindTargets targets;
  for (const auto& [element, text] : checks) {
    targets[element].checked = true;
    // Only ticked entries get text; the text of unticked entries is not read.
    targets[element].text = Tools::ToAnsi(text);
  }
  return targets;
}

// Runs a search; found gets the player numbers of the result lines in order.
int Find(const Checks& checks, Numbers& found) {
  QStringList results;
  // Result lines come back in results, one per matching player.
  const int code = RegMaster::find_players(&RegMaster::TheRegisterLists, Targets(checks), results);
  found.clear();
  // Each line starts with the player number, which id_of_find_line reads back.
  for (const QString& line : results) found.push_back(RegMaster::id_of_find_line(line));
  return code;
}

class RegFind : public testing::Test {
 protected:
  void TearDown() override { ResetTheTourMaster(); }
};

TEST_F(RegFind, EachCriterionMatchesAsTheDirectorTypesIt) {
  struct Case {
    const char* label;
    Checks checks;
    Numbers found;
  };
  // Name, club, country and note texts are trimmed and matched as case-free prefixes; names keep
  // their comma, so Smith Adam finds nobody. Grades parse as in registration, so 5K matches -20.
  // Playing takes one character per round, with * for either, so 1*0 matches only 2 (110) and 5
  // (100). Every ticked criterion must hold.
  const Case cases[] = {
      {"name prefix, any case", {{Name, "smi"}}, {1, 2}},
      {"name trimmed", {{Name, "  hart,anna "}}, {3}},
      {"a blank is not the stored comma", {{Name, "Smith Adam"}}, {}},
      {"grade", {{Grade, "5K"}}, {1, 3}},
      {"unknown grade while registering", {{Grade, "0k"}}, {5}},
      {"club name prefix", {{Club, "lon"}}, {1, 5}},
      {"club name with a blank", {{Club, "lune v"}}, {6}},
      {"country name, not code", {{Country, "wal"}}, {3, 6}},
      {"digit group", {{Group, "0:"}}, {3}},
      {"letter group, case as typed", {{Group, "a*"}}, {5}},
      {"group cut to two characters", {{Group, "A*B"}}, {1}},
      {"empty group finds nobody", {{Group, ""}}, {}},
      {"note prefix of the trimmed note", {{Note, "veg"}}, {3}},
      {"empty note finds everybody", {{Note, ""}}, {1, 2, 3, 5, 6}},
      {"initial MMS in whole points", {{InitialMms, "-3"}}, {1, 3}},
      {"initial MMS with a plus", {{InitialMms, "+0"}}, {2}},
      {"plays 1, sleeps 3", {{Playing, "1*0"}}, {2, 5}},
      {"sleeps 1", {{Playing, "0**"}}, {3}},
      {"all stars", {{Playing, "***"}}, {1, 2, 3, 5, 6}},
      {"every criterion holds", {{Name, "smi"}, {Grade, "5k"}}, {1}},
      {"one criterion fails", {{Club, "lon"}, {Playing, "**1"}}, {1}},
      {"no player satisfies both", {{Name, "vale"}, {Grade, "1d"}}, {}},
  };
  LoadFixture();
  for (const Case& c : cases) {
    Numbers found;
    EXPECT_EQ(Find(c.checks, found), RegMaster::FindResults::Done) << c.label;
    EXPECT_EQ(found, c.found) << c.label;
  }
}

TEST_F(RegFind, FirstInvalidCheckedCriterionIsTheResult) {
  struct Case {
    const char* label;
    Checks checks;
    int code;
  };
  // Texts are validated before any player is read, and a failure returns the criterion's own
  // number. The order is fixed by criterion, not by the table: grade is reported before playing,
  // name before note.
  const Case cases[] = {
      {"name with a digit", {{Name, "Sm1th"}}, Name},
      {"empty name", {{Name, "  "}}, Name},
      {"grade", {{Grade, "5x"}}, Grade},
      {"club ending in a hyphen", {{Club, "Lon-"}}, Club},
      {"country with a bracket", {{Country, "Wales (UK)"}}, Country},
      {"group without attribute", {{Group, "A"}}, Group},
      {"note outside ASCII", {{Note, "caf\xE9"}}, Note},
      {"MMS not a number", {{InitialMms, "3.5"}}, InitialMms},
      {"MMS empty", {{InitialMms, ""}}, InitialMms},
      {"MMS a bare sign", {{InitialMms, "-"}}, InitialMms},
      {"round character", {{Playing, "1x*"}}, Playing},
      {"rounds text is not trimmed", {{Playing, " 1*"}}, Playing},
      {"first of two invalid", {{Playing, "x"}, {Grade, "5x"}, {Club, "lon"}}, Grade},
      {"name before note", {{Note, "\x01"}, {Name, "9"}}, Name},
      {"nothing checked", {}, RegMaster::FindResults::NothingChecked},
  };
  LoadFixture();
  for (const Case& c : cases) {
    Numbers found;
    EXPECT_EQ(Find(c.checks, found), c.code) << c.label;
    EXPECT_TRUE(found.empty()) << c.label;
  }
  // An invalid text is not looked at while its box is unticked.
  RegMaster::FindTargets targets = Targets({{Name, "hart"}});
  // The unticked Grade text zz is ignored, and a null list pointer is accepted here.
  targets[Grade].text = "zz";
  QStringList results;
  EXPECT_EQ(RegMaster::find_players(nullptr, targets, results), RegMaster::FindResults::Done);
  EXPECT_EQ(results.size(), 1);
}

TEST_F(RegFind, RulesAndStateOfTheTournamentDecide) {
  Numbers found;
  // Once registration has closed an unknown grade is no grade at all.
  LoadFixture(TourStates::RegistrationClosed);
  EXPECT_EQ(Find({{Grade, "0k"}}, found), Grade);
  EXPECT_EQ(Find({{Grade, "5k"}}, found), RegMaster::FindResults::Done);
  EXPECT_EQ(found, (Numbers{1, 3}));
  // Groups exist in McMahon and Bar Low only.
  LoadFixture(TourStates::Registering, DrawSystems::Swiss);
  EXPECT_EQ(Find({{Group, "A*"}}, found), Group);
  EXPECT_EQ(Find({{Group, ""}}, found), RegMaster::FindResults::Done);
  LoadFixture(TourStates::Registering, DrawSystems::BarLow);
  EXPECT_EQ(Find({{Group, "B+"}}, found), RegMaster::FindResults::Done);
  EXPECT_EQ(found, (Numbers{6}));
}

TEST_F(RegFind, SearchRunsInSlotOrderAndOnlyIntoAnEmptyList) {
  LoadFixture();
  // Sorting descending by number does not change search order; matches still come in slot order.
  RegMaster::sort_register(SortColumns::Id, -1);
  Numbers found;
  // Country e matches England only and the empty note matches everyone, which leaves players 1 and
  // 2.
  EXPECT_EQ(Find({{Country, "e"}, {Note, ""}}, found), RegMaster::FindResults::Done);
  EXPECT_EQ(found, (Numbers{1, 2}));

  QStringList results{"old line"};
  // A list that already holds lines is refused with ListNotEmpty and left as it was.
  EXPECT_EQ(RegMaster::find_players(nullptr, Targets({{Name, "smi"}}), results),
            RegMaster::FindResults::ListNotEmpty);
  EXPECT_EQ(results, QStringList{"old line"});
}

TEST_F(RegFind, RoundsPatternOfAnotherLengthNeverReadsPastItsEnd) {
  LoadFixture();
  Numbers found;
  // Rounds the pattern does not reach are "don't care"; characters beyond
  // the rounds are checked but match nothing.
  EXPECT_EQ(Find({{Playing, "0"}}, found), RegMaster::FindResults::Done);
  EXPECT_EQ(found, (Numbers{3}));
  // The four-character pattern gives the same players as 1*0.
  EXPECT_EQ(Find({{Playing, "1*01"}}, found), RegMaster::FindResults::Done);
  EXPECT_EQ(found, (Numbers{2, 5}));
  // An empty pattern is valid and finds every player.
  EXPECT_EQ(Find({{Playing, ""}}, found), RegMaster::FindResults::Done);
  EXPECT_EQ(found, (Numbers{1, 2, 3, 5, 6}));
}

TEST_F(RegFind, InitialMmsBeyondTheScoreRangeFindsNobody) {
  LoadFixture();
  Numbers found;
  // 16384 x 4 wraps to 0 in 16 bits; it must not find the players with 0.
  for (const char* text : {"16384", "-16384", "536870912"}) {
    EXPECT_EQ(Find({{InitialMms, text}}, found), RegMaster::FindResults::Done) << text;
    EXPECT_TRUE(found.empty()) << text;
  }
  // A number too long for an int fails validation instead of finding nobody.
  EXPECT_EQ(Find({{InitialMms, "99999999999"}}, found), InitialMms);
}

TEST_F(RegFind, ResultLineShowsNumberNameGradeClubAndCountryCode) {
  LoadFixture();
  const GPlayer& hart = *TheTourMaster.PlayerAt(3);
  QString line = "old";
  // find_line writes into line and returns it.
  const QString result = RegMaster::find_line(line, nullptr, hart);
  EXPECT_EQ(result, line);
  // Hart,Anna Mae shows with the given names first, grade -20 prints as 5k and the country as its
  // code.
  EXPECT_EQ(Tools::ToStd(line), "0003\tAnna Mae Hart\t5k\tWestby\t" + hart.country + "\r\n");

  GPlayer odd = *TheTourMaster.PlayerAt(5);
  EXPECT_EQ(Tools::ToStd(RegMaster::find_line(line, nullptr, odd)),
            "0006\tDorn\t1k\tLune Vale\t" + odd.country + "\r\n");
  // A name that does not split shows empty; a club code without entry shows
  // the list's question marks instead of stopping the search.
  odd.name = "9 Bad";
  odd.club = "QQQ";
  // 28 prints as 1p.
  odd.grade = 28;
  EXPECT_EQ(Tools::ToStd(RegMaster::find_line(line, nullptr, odd)),
            "0006\t\t1p\t???\t" + odd.country + "\r\n");

  // With its club code unknown, player 1 no longer matches lon, yet the search completes and finds
  // player 5.
  TheTourMaster.PlayerAt(1)->club = "QQQ";
  Numbers found;
  EXPECT_EQ(Find({{Club, "lon"}}, found), RegMaster::FindResults::Done);
  EXPECT_EQ(found, (Numbers{5}));
}

TEST_F(RegFind, IdOfFindLine) {
  struct Case {
    const char* line;
    int id;
  };
  const Case cases[] = {
      {"0012\tHart\r\n", 12}, {"5\t", 5}, {"No players found", 0},
      {"\t0012", 0},          {"", 0},    {"0000\tnobody", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RegMaster::id_of_find_line(c.line), c.id) << c.line;
}

TEST_F(RegFind, RowOfIdFollowsTheCurrentRegisterOrder) {
  LoadFixture();
  // Number 5 sits in slot 4 because number 4 was deleted.
  EXPECT_EQ(RegMaster::row_of_id(5), 4);
  RegMaster::sort_register(SortColumns::Id, -1);  // numbers 6, 5, 3, 2, 1
  EXPECT_EQ(RegMaster::row_of_id(6), 1);
  EXPECT_EQ(RegMaster::row_of_id(5), 2);
  EXPECT_EQ(RegMaster::row_of_id(1), 5);
  // The deleted number, no number and a number past the last.
  for (const int number : {4, 0, 7, -1}) EXPECT_EQ(RegMaster::row_of_id(number), 0) << number;

  // A clicked result line leads to the player's row.
  QString line;
  RegMaster::find_line(line, nullptr, *TheTourMaster.PlayerAt(3));
  // The round trip from player 3's result line lands on row 3.
  EXPECT_EQ(RegMaster::row_of_id(RegMaster::id_of_find_line(line)), 3);

  ResetTheTourMaster();
  // With no players, every lookup gives 0.
  EXPECT_EQ(RegMaster::row_of_id(1), 0);
}

TEST_F(RegFind, RegisterListsStartEmptyAndClearToNull) {
  // Each slot of TheRegisterLists starts null.
  for (QStringList* list : RegMaster::TheRegisterLists) EXPECT_EQ(list, nullptr);

  QStringList grades{"1d", "5k"};
  RegMaster::RegisterLists lists{};
  lists[RegMaster::RegisterListSlots::Grades] = &grades;
  // One list may fill two slots. Clearing nulls the pointers and returns the array it was given.
  lists[RegMaster::RegisterListSlots::Notes] = &grades;
  RegMaster::RegisterLists& cleared = RegMaster::clear_register_lists(lists);
  EXPECT_EQ(&cleared, &lists);
  for (QStringList* list : lists) EXPECT_EQ(list, nullptr);
  // The lists themselves belong to the form and are left alone.
  EXPECT_EQ(grades.size(), 2);
}

}  // namespace
