// Closing registration: the duplicate-name lookup, the top-group marks at the
// McMahon bar, the unknown-grade count, what becomes of the late players
// (in memory only: the close writes the file once, with all it changed)
// and the players imported after the close.

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "model/ByteStream.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using TestSupport::ReadFileBytes;
namespace LateChoices = RegMaster::LateChoices;

constexpr int kRounds = 5;

// One player as a line: number, state and one result character per round
// ('_' not playing, '?' no result yet), e.g. "2 s2 _????".
std::string Summary(const GPlayer& player) {
  std::string line = std::to_string(player.number) + " s" + std::to_string(ToByte(player.state)) + ' ';
  for (const GGame& game : player.games) line += Tours::ResultChar(game.result);
  return line;
}

// Every player of the master in slot order.
std::vector<std::string> SlotSummaries() {
  std::vector<std::string> lines;
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
    lines.push_back(Summary(*TheTourMaster.PlayerAt(slot)));
  return lines;
}

// A five-round McMahon tournament saved as a file: Ash, Cole and Eyre
// (numbers 1, 3, 5) registered, Bell and Dorn (2, 4) only listed; register
// sorted by Reg, registered first, as the close command leaves it before it
// asks about the late players.
class RegClose : public testing::Test {
 protected:
  void SetUp() override { Build(); }

  void Build() {
    ResetTheTourMaster();
    GTourMaster& master = TheTourMaster;
    master.New(TourStates::Registering);
    master.rules.rounds = kRounds;
    master.fileName = (TestSupport::TestFolder() / "close.kpf").string();
    const char* const names[] = {"Ash,Ann", "Bell,Bob", "Cole,Cal", "Dorn,Dee", "Eyre,Eve"};
    for (int number = 1; number <= 5; ++number) {
      GPlayer player(number, kRounds);
      player.state = number % 2 == 1 ? PlayerStates::Registered : PlayerStates::Listed;
      player.name = names[number - 1];
      player.club = master.ClubCode("Leeds");
      player.country = master.LandCode("England");
      player.group = "  ";
      player.note = "";
      master.AddPlayer(player);
    }
    master.NextNumber = 6;
    master.Recount();
    RegMaster::sort_register(RegMaster::RegisterFields::Reg, +1);
    ASSERT_TRUE(master.SaveTournament());
    ASSERT_EQ(master.Registered, 3);
    fileBefore_ = ReadFileBytes(master.fileName);
  }

  TestSupport::FakeUiServices ui_;
  std::string fileBefore_;
};

// --- Duplicate names -----------------------------------------------------------------

TEST_F(RegClose, FindNameGivesTheRegisterRowIgnoringOnlyTheCaseOfAToZ) {
  GTourMaster& master = TheTourMaster;
  master.PlayerAt(4)->name = "Ash,Ann";  // a second Ash, sorted after the first
  master.PlayerAt(2)->name = "\xC9lan,Eve";
  RegMaster::sort_register(RegMaster::RegisterFields::Id, -1);  // rows 1 to 5 hold numbers 5 to 1
  struct Case {
    const char* name;
    int row;
  };
  const Case cases[] = {
      {"EYRE,EVE", 1},     // the row, not the slot
      {"ASH,ANN", 2},      // the first row of two with that name
      {"\xC9LAN,EVE", 4},  // a byte outside a to z compares as it is
      {"\xE9LAN,EVE", 0},  // so the lower-case accent does not match
      {"Eyre,Eve", 0},     // the caller upper-cases
      {"EYRE,EV", 0},      // whole names only
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RegMaster::find_name(c.name), c.row) << c.name;

  // An empty name is never a match, even against a record without a name.
  master.PlayerAt(3)->name.clear();
  EXPECT_EQ(RegMaster::find_name(""), 0);
  // A row whose slot names no player is passed over, not raised on.
  master.order[1] = 9;
  EXPECT_EQ(RegMaster::find_name(master, "ASH,ANN"), 2);
  EXPECT_EQ(RegMaster::find_name(master, "EYRE,EVE"), 0);
}

// --- Top group and unknown grades ---------------------------------------------------------

TEST_F(RegClose, SetBarGroupsMarksExactlyThePlayersAtTheBarWithoutAGroup) {
  struct Case {
    const char* label;
    QuarterPoints entryScore;
    const char* group;
    const char* mcmahon;  // after the call in McMahon and Bar Low
  };
  const Case cases[] = {
      {"at the bar", 0, "  ", "0:"},
      {"at the bar, never given a group", 0, "", "0:"},
      {"at the bar in a letter group", 0, "A*", "A*"},
      {"below the bar, old mark", -4, "0:", "  "},
      {"in a supergroup above the bar", 16, "2:", "2:"},
  };
  GTourMaster& master = TheTourMaster;
  master.rules.mcmahonBar = 0;
  for (const DrawSystem system :
       {DrawSystems::McMahon, DrawSystems::BarLow, DrawSystems::Swiss, DrawSystems::AllPlayAllHandicap}) {
    master.rules.drawSystem = system;
    const bool groups = system == DrawSystems::McMahon || system == DrawSystems::BarLow;
    for (std::uint32_t slot = 1; slot <= 5; ++slot) {
      master.PlayerAt(slot)->entryScore = cases[slot - 1].entryScore;
      master.PlayerAt(slot)->group = cases[slot - 1].group;
    }
    RegMaster::set_bar_groups();
    for (std::uint32_t slot = 1; slot <= 5; ++slot) {
      EXPECT_EQ(master.PlayerAt(slot)->group, groups ? cases[slot - 1].mcmahon : "  ")
          << "system " << system << ": " << cases[slot - 1].label;
    }
  }
}

TEST_F(RegClose, CountUnknownGradesCountsTheThreeUnknownGradesOnly) {
  GTourMaster& master = TheTourMaster;
  const GradeCode grades[] = {GradeCodes::UnknownPro, GradeCodes::UnknownDan, GradeCodes::UnknownKyu,
                              60 /* 9p */, -4};
  for (std::uint32_t slot = 1; slot <= 5; ++slot) master.PlayerAt(slot)->grade = grades[slot - 1];
  EXPECT_EQ(RegMaster::count_unknown_grades(), 3);
  master.PlayerAt(1)->grade = 0;
  EXPECT_EQ(RegMaster::count_unknown_grades(), 2);
}

// --- Late players at the close -------------------------------------------------------

TEST_F(RegClose, LatePlayersAreRegisteredSittingOutRoundOneOrEveryRoundInMemoryOnly) {
  struct Case {
    int choice;
    const char* bell;
    const char* dorn;
  };
  const Case cases[] = {
      {LateChoices::SleepAllRounds, "2 s2 _____", "4 s2 _____"},
      {LateChoices::SleepFirstRound, "2 s2 _????", "4 s2 _????"},
      // Any answer but deletion and every round sits round 1 out.
      {3, "2 s2 _????", "4 s2 _????"},
  };
  for (const Case& c : cases) {
    Build();
    EXPECT_TRUE(RegMaster::close_late_players(c.choice)) << c.choice;
    EXPECT_EQ(SlotSummaries(),
              (std::vector<std::string>{"1 s2 ?????", c.bell, "3 s2 ?????", c.dorn, "5 s2 ?????"}))
        << c.choice;
    EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore_) << c.choice;
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RegClose, DeletingLatePlayersTakesOnlyTheUnregisteredWhateverTheRegisterOrderInMemoryOnly) {
  struct Case {
    const char* label;
    int sortColumn;
    int registeredCount;  // the counter as the close finds it
  };
  const Case cases[] = {
      {"sorted by Reg", RegMaster::RegisterFields::Reg, 3},
      {"sorted by number: rows 4 and 5 are Dorn and Eyre", RegMaster::RegisterFields::Id, 3},
      {"a stale count", RegMaster::RegisterFields::Reg, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Build();
    RegMaster::sort_register(c.sortColumn, +1);
    TheTourMaster.Registered = c.registeredCount;
    EXPECT_TRUE(RegMaster::close_late_players(LateChoices::Delete));

    // Bell (slot 2) and Dorn (slot 4) go; Eyre moves into slot 2.
    EXPECT_EQ(SlotSummaries(), (std::vector<std::string>{"1 s2 ?????", "5 s2 ?????", "3 s2 ?????"}));
    EXPECT_EQ(TheTourMaster.PlayerAt(2)->name, "Eyre,Eve");
    EXPECT_EQ(TheTourMaster.Registered, 3);
    EXPECT_EQ(TheTourMaster.NextNumber, 6);
    EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore_) << "the close writes the file, once";
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RegClose, NobodyLateChangesNothing) {
  // Everyone registered: no deletion is tried, so no "Could not delete" box.
  for (std::uint32_t slot = 1; slot <= 5; ++slot)
    TheTourMaster.PlayerAt(slot)->state = PlayerStates::Registered;
  TheTourMaster.Recount();
  for (const int choice : {LateChoices::Delete, LateChoices::SleepAllRounds, LateChoices::SleepFirstRound}) {
    EXPECT_TRUE(RegMaster::close_late_players(choice)) << choice;
    EXPECT_EQ(TheTourMaster.playerCount, 5u) << choice;
    EXPECT_EQ(TheTourMaster.PlayerAt(2)->games[0].result, ResultCodes::NoResult) << choice;
  }
  EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), fileBefore_);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RegClose, LatePlayersNotDeletedAreReportedToTheCaller) {
  GTourMaster& master = TheTourMaster;
  // A register that even sorted by Reg mixes registered players among the
  // late ones (a player joining the drawn round sorts after them) is left
  // alone, and the caller is told so.
  master.state = TourStates::DrawCompleted;
  master.currentRound = master.latestRound = 1;
  master.PlayerAt(1)->state = PlayerStates::OutOfDraw;
  RegMaster::sort_register(RegMaster::RegisterFields::Id, +1);
  EXPECT_FALSE(RegMaster::close_late_players(LateChoices::Delete));
  EXPECT_EQ(master.playerCount, 5u);
  EXPECT_EQ(ReadFileBytes(master.fileName), fileBefore_);
  EXPECT_TRUE(ui_.boxes().empty());
}

// --- Players imported after the close ---------------------------------------------------

TEST_F(RegClose, InitLatePlayerScoresHimAndSitsHimOutOfTheRoundsDrawn) {
  struct Case {
    const char* label;
    TourState state;
    std::uint32_t latest;
    GradeCode grade;
    QuarterPoints entry;
    QuarterPoints score;
    const char* summary;
  };
  // Bar 0 (1 dan), novice bar -80 (20 kyu).
  const Case cases[] = {
      {"closed, nothing drawn", TourStates::RegistrationClosed, 0, -20, -20, -20, "9 s1 ?????"},
      {"round 3 drawn", TourStates::EnteringResults, 3, -20, -20, -16, "9 s3 ___??"},
      // The entry score is set before his rounds are marked: at the bar, not below it.
      {"round 3 drawn, above the bar", TourStates::EnteringResults, 3, 8, 0, 4, "9 s3 ___??"},
      {"round 5 drawn, below the novice bar", TourStates::RoundCompleted, 5, -100, -80, -72, "9 s3 _____"},
  };
  GTourMaster& master = TheTourMaster;
  master.rules.mcmahonBar = 0;
  master.rules.noviceBar = -80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    master.state = c.state;
    master.latestRound = c.latest;
    master.currentRound = c.latest;
    GPlayer player(9, kRounds);
    player.state = PlayerStates::Listed;
    player.group = "  ";
    player.grade = c.grade;
    RegMaster::init_late_player(player);
    EXPECT_EQ(player.entryScore, c.entry);
    EXPECT_EQ(player.score, c.score);
    EXPECT_EQ(Summary(player), c.summary);
  }
}

}  // namespace
