// The register panel's work without a window: the checks before a close,
// the close itself with its late players and its automatic bar, Re Open,
// Register All, Restore and the bar changes; each with a file that will not
// take the change, after which memory must agree with the file again.

#include "commands/RegPanelMaster.h"
#include "common/FakeUiServices.h"
#include "common/FullDisk.h"
#include "common/ReadOnlyFolder.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace RegPanelMaster;
using Refusals::Refusal;
namespace Columns = RegMaster::RegisterFields;
namespace LateChoices = RegMaster::LateChoices;

// The grade constants step by four per grade (Dan1 0, Dan3 8, Dan4 12, Kyu3 -12), so raw values
// such as -40 in the tests below are ten steps under Dan1.
constexpr GradeCode Kyu3 = -12;
constexpr GradeCode Dan1 = 0;
constexpr GradeCode Dan3 = 8;
constexpr GradeCode Dan4 = 12;

// Slots count from 1, as the loops here do. The pointer is dereferenced as is, so the slot must
// name an existing player.
GPlayer& Slot(std::uint32_t slot) { return *TheTourMaster.PlayerAt(slot); }

using TestSupport::FileBytes;
using TestSupport::MemoryBytes;

// The tournament file read aside, as the next start would open it.
GTourMaster FileOnDisk() {
  // The file is loaded into a separate master, so the on-disk state can be compared without
  // disturbing TheTourMaster. EXPECT rather than ASSERT is used because gtest's ASSERT macros only
  // work in functions returning void.
  GTourMaster aside;
  EXPECT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  // Reading made the copy the register comparators' tournament.
  GTour::SetSortTour(&TheTourMaster);
  return aside;
}

// States are listed in slot order, not display order, so two tournaments compare slot by slot even
// when their sort columns differ.
std::vector<PlayerState> PlayerStatesOf(const GTour& tour) {
  std::vector<PlayerState> states;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) states.push_back(tour.PlayerAt(slot)->state);
  return states;
}

// Sets the grades of slots 1, 2, ... in turn and writes the file.
void SetGrades(const std::vector<GradeCode>& grades) {
  // Grade i goes to slot i+1, and slots past the end of the list keep their grade. Recount and
  // save follow, so memory and file agree before the test acts; callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE because the ASSERT here only leaves this helper.
  for (std::size_t i = 0; i < grades.size(); ++i) Slot(static_cast<std::uint32_t>(i + 1)).grade = grades[i];
  TheTourMaster.Recount();
  ASSERT_TRUE(TheTourMaster.SaveTournament());
}

using TestSupport::FullDisk;

// Shared by every test below; ui_ collects the message boxes the commands raise, so a test can
// count and read them.
class RegPanelMasterTest : public testing::Test {
 protected:
  // A failed write has been reported once, as the file error it is, and
  // memory is byte for byte what it was, and what the file (untouched) holds.
  void ExpectPutBack(const std::string& memoryBefore, const std::string& fileBefore) {
    // Exactly one box, carrying the cannot-write text, is allowed; a second box or a different
    // message fails here.
    EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageCannotWriteFile)});
    EXPECT_TRUE(FileBytes() == fileBefore) << "the tournament file changed";
    // Together with the next check, this requires the caller to take both snapshots right after a
    // save, when memory and file are equal.
    EXPECT_TRUE(MemoryBytes() == fileBefore) << "memory does not agree with the file";
    EXPECT_TRUE(MemoryBytes() == memoryBefore) << "memory is not as it was";
    // A put-back leaves no status queued: the failed change must not announce itself.
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  }

  TestSupport::FakeUiServices ui_;
};

// --- The checks before a close ---------------------------------------------------

TEST_F(RegPanelMasterTest, NobodyRegisteredRefusesTheClose) {
  // The counts in these tests fit BuildRegister leaving every slot divisible by its second
  // argument unregistered, with 0 leaving none. Here (6, 1) gives no one registered, (10, 5) gives
  // late slots 5 and 10, and (10, 3) gives seven registered.
  TestSupport::BuildRegister(6, 1);
  const CloseCheck check = CheckClose();
  // A Refusal pairs the message with a list of way-out messages; this one has none.
  EXPECT_EQ(check.refusal, Refusal({TextId::CloseRefusedNoneRegistered, {}}));
  // With nobody registered there is no row to point at, so the cursor stays put.
  EXPECT_FALSE(check.moveCursor);
  EXPECT_FALSE(check.latePlayers);
}

TEST_F(RegPanelMasterTest, UnknownGradesRefuseWithThemAtTheTop) {
  TestSupport::BuildRegister(8, 0);
  // A single unknown grade among eight known ones is enough to refuse.
  Slot(5).grade = GradeCodes::UnknownDan;
  const CloseCheck check = CheckClose();
  EXPECT_EQ(check.refusal, Refusal({TextId::CloseRefusedUnknownGrades, {}}));
  EXPECT_TRUE(check.moveCursor);
  EXPECT_EQ(check.cursorColumn, Columns::Grade);
  EXPECT_EQ(check.cursorRow, CursorRow::LastPlayer);
  EXPECT_EQ(TheTourMaster.sortColumn, Columns::Grade);
  EXPECT_EQ(TheTourMaster.sortDirection, 1);
  // The check itself sorts by grade in direction 1, which puts slot 5 in display row 1 (order is
  // 1-based too), so the director sees it first.
  EXPECT_EQ(TheTourMaster.order[1], 5u);
}

TEST_F(RegPanelMasterTest, FewerThanTwoToPairRefuses) {
  TestSupport::BuildRegister(3, 0);
  Slot(1).games[0].result = ResultCodes::NotPlaying;
  Slot(2).games[0].result = ResultCodes::NotPlaying;
  // Recount is what updates PlayingNow after the results were edited; without it the count would
  // still be three.
  TheTourMaster.Recount();
  ASSERT_EQ(TheTourMaster.PlayingNow, 1);
  const CloseCheck check = CheckClose();
  EXPECT_EQ(check.refusal, Refusal({TextId::CloseRefusedTooFewPlayers, {}}));
  EXPECT_FALSE(check.moveCursor);
}

// Three players, all registered: the total is odd and there are no late players to offer, so only
// the even-round way out applies.
TEST_F(RegPanelMasterTest, AnOddNumberAllRegisteredRefusesSortedByRounds) {
  TestSupport::BuildRegister(3, 0);
  const CloseCheck check = CheckClose();
  EXPECT_EQ(check.refusal, Refusal({TextId::CloseRefusedOdd, {TextId::WayOutEvenRound}}));
  EXPECT_TRUE(check.moveCursor);
  EXPECT_EQ(check.cursorColumn, Columns::Name);
  EXPECT_EQ(check.cursorRow, CursorRow::NewPlayer);
  EXPECT_EQ(TheTourMaster.sortColumn, Columns::Rounds);
  EXPECT_EQ(TheTourMaster.sortDirection, 1);
  EXPECT_FALSE(check.latePlayers);
}

// (4, 4) leaves slot 4 unregistered and three registered. The close offers both registering the
// late player and an even round, and sorts by the Reg column so slot 4 lands in the last row.
TEST_F(RegPanelMasterTest, AnOddNumberWithSomeUnregisteredRefusesSortedByReg) {
  TestSupport::BuildRegister(4, 4);
  const CloseCheck check = CheckClose();
  EXPECT_EQ(check.refusal, Refusal({TextId::CloseRefusedOddSomeUnregistered,
                                    {TextId::WayOutRegisterLate, TextId::WayOutEvenRound}}));
  EXPECT_EQ(check.cursorColumn, Columns::Name);
  EXPECT_EQ(check.cursorRow, CursorRow::NewPlayer);
  EXPECT_EQ(TheTourMaster.sortColumn, Columns::Reg);
  // Last, where the way out says the players not registered are.
  EXPECT_EQ(Slot(TheTourMaster.order[4]).state, PlayerStates::Listed);
}

// (8, 4) leaves slots 4 and 8 listed: six registered is even, so the close may go on. It still
// stops for a late-player choice, with those two sorted into rows 7 and 8 and the cursor on the
// Reg column.
TEST_F(RegPanelMasterTest, LatePlayersComeLastForTheDirectorsChoice) {
  TestSupport::BuildRegister(8, 4);
  const CloseCheck check = CheckClose();
  EXPECT_FALSE(check.refusal);
  EXPECT_TRUE(check.latePlayers);
  EXPECT_TRUE(check.moveCursor);
  EXPECT_EQ(check.cursorColumn, Columns::Reg);
  EXPECT_EQ(check.cursorRow, CursorRow::NewPlayer);
  EXPECT_EQ(TheTourMaster.sortColumn, Columns::Reg);
  for (std::uint32_t row = 7; row <= 8; ++row)
    EXPECT_EQ(Slot(TheTourMaster.order[row]).state, PlayerStates::Listed) << "row " << row;
}

TEST_F(RegPanelMasterTest, AnEvenRegisterAllHereMayClose) {
  TestSupport::BuildRegister(8, 0);
  const CloseCheck check = CheckClose();
  EXPECT_FALSE(check.refusal);
  EXPECT_FALSE(check.latePlayers);
  // Even and with no one late, there is nothing to choose and nothing to show, so no cursor move.
  EXPECT_FALSE(check.moveCursor);
}

// --- Closing registration --------------------------------------------------------

TEST_F(RegPanelMasterTest, CloseSetsTheBarScoresGroupsAndRoomAndWritesTheFile) {
  TestSupport::BuildRegister(10, 0);
  // 1 dan at the top, three grades above the next; handicap bar 10 kyu.
  ASSERT_NO_FATAL_FAILURE(SetGrades({-120, -108, -96, -84, -72, -60, -48, -36, -24, Dan1}));
  ASSERT_EQ(TheTourMaster.roomCount, 0);
  // Delete is passed, but with nobody late it has nothing to act on.
  const CloseOutcome outcome = CloseRegistration(LateChoices::Delete);

  const GTourMaster& master = TheTourMaster;
  ASSERT_EQ(outcome.result, CloseResult::Closed);
  EXPECT_EQ(outcome.autoBarMessage, 0);
  EXPECT_FALSE(outcome.raisedToHandicapBar);
  EXPECT_EQ(outcome.cursorColumn, Columns::Name);
  EXPECT_EQ(outcome.cursorRow, CursorRow::NewPlayer);
  EXPECT_EQ(master.rules.mcmahonBar, Dan1);
  EXPECT_EQ(
      outcome.barInfo,
      "The register is now closed and the bar has been automatically set at  1d.\n\nIf necessary, the bar "
      "can be manually changed,\nbut only before the draw for round 1");
  EXPECT_EQ(master.state, TourStates::RegistrationClosed);
  EXPECT_EQ(master.currentRound, 0u);
  EXPECT_EQ(master.latestRound, 0u);
  // The room count was 0 before the close, so the close creates one room; 10 players give 5
  // boards.
  EXPECT_EQ(master.roomCount, 1);
  EXPECT_EQ(master.boardsPerRoom[0], 5);
  EXPECT_EQ(Slot(10).entryScore, Dan1);
  EXPECT_EQ(Slot(10).group, "0:");
  // Slot 1's -120 is below the novice bar, so it enters at that bar. Slot 5's -72 lies between the
  // bars and keeps its own grade, without the "0:" top-group mark.
  EXPECT_EQ(Slot(1).entryScore, master.rules.noviceBar);
  EXPECT_EQ(Slot(5).entryScore, -72);
  EXPECT_EQ(Slot(5).group, "  ");
  // Only slot 10 is at or above the Dan1 bar, so the bar population is 1.
  EXPECT_EQ(master.McMahonBarPopulation, 1);
  EXPECT_EQ(master.sortColumn, Columns::Grade);
  // After the close the register is sorted by grade, and slot 10 (the highest) comes first.
  EXPECT_EQ(master.order[1], 10u);
  EXPECT_EQ(master.PendingStatus, TextId::MessageRegisterClosed);
  // MemoryBytes and FileBytes are whole-tournament images; equality means nothing changed in
  // memory that the file lacks.
  EXPECT_TRUE(MemoryBytes() == FileBytes()) << "memory does not agree with the file";
  EXPECT_EQ(FileOnDisk().state, TourStates::RegistrationClosed);
  EXPECT_TRUE(ui_.boxes().empty());
}

// Rooms already set up are kept; a room is only created when the count is 0, as the previous test
// shows.
TEST_F(RegPanelMasterTest, CloseKeepsTheRoomsInUse) {
  TestSupport::BuildRegister(10, 0);
  TheTourMaster.roomCount = 2;
  TheTourMaster.boardsPerRoom[0] = 3;
  TheTourMaster.boardsPerRoom[1] = 4;
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  EXPECT_EQ(TheTourMaster.roomCount, 2);
  EXPECT_EQ(TheTourMaster.boardsPerRoom[0], 3);
  EXPECT_EQ(TheTourMaster.boardsPerRoom[1], 4);
}

TEST_F(RegPanelMasterTest, LatePlayersAreDealtWithAsChosenAndTheStatusSaysSo) {
  struct Row {
    int choice;
    int status;
    std::uint32_t players;
    // Each late player plays three games, so sleeping all rounds marks all three NotPlaying.
    int roundsAsleep;  // of each late player
  };
  for (const Row& row : {Row{LateChoices::Delete, TextId::StatusLateDeleted, 8, 0},
                         Row{LateChoices::SleepAllRounds, TextId::StatusLateSleepAll, 10, 3},
                         Row{LateChoices::SleepFirstRound, TextId::StatusLateFromRound2, 10, 1}}) {
    SCOPED_TRACE("choice " + std::to_string(row.choice));
    TestSupport::BuildRegister(10, 5);
    // A status is planted beforehand to show that the close replaces it with its own.
    TheTourMaster.PendingStatus = TextId::MessageBarEditAccepted;  // replaced by the close's own
    ASSERT_TRUE(CheckClose().latePlayers);
    ASSERT_EQ(CloseRegistration(row.choice).result, CloseResult::Closed);
    const GTourMaster& master = TheTourMaster;
    EXPECT_EQ(master.PendingStatus, row.status);
    EXPECT_EQ(master.playerCount, row.players);
    // Under both sleep choices the late players become registered, so the registered count equals
    // the player count.
    EXPECT_EQ(master.Registered, static_cast<std::int32_t>(row.players));
    // Only the sleep choices keep slots 5 and 10; after Delete there are eight players and
    // Slot(10) would not exist.
    if (row.players == 10) {
      for (const std::uint32_t slot : {5u, 10u}) {
        int asleep = 0;
        for (const GGame& game : Slot(slot).games) asleep += game.result == ResultCodes::NotPlaying ? 1 : 0;
        EXPECT_EQ(asleep, row.roundsAsleep) << "slot " << slot;
      }
    }
    EXPECT_TRUE(MemoryBytes() == FileBytes()) << "memory does not agree with the file";
  }
}

TEST_F(RegPanelMasterTest, AnUnknownRuleSetStopsTheCloseNamingTheCause) {
  TestSupport::BuildRegister(10, 5);
  // Saved with the unknown rule set, so the file that memory must return to carries it too.
  TheTourMaster.rules.ruleSet = 2;
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  ASSERT_TRUE(CheckClose().latePlayers);
  const std::string file = FileBytes();

  // SleepAllRounds first marks slot 5 and slot 10 as registered and asleep. The failed automatic
  // bar then undoes that, which the NoResult in round 2 shows.
  const CloseOutcome outcome = CloseRegistration(LateChoices::SleepAllRounds);
  EXPECT_EQ(outcome.result, CloseResult::BarNotSet);
  EXPECT_EQ(outcome.autoBarMessage, TextId::AutoBarRuleSetUnknown);
  EXPECT_NE(Tools::LoadText(outcome.autoBarMessage).find("rule set"), std::string::npos);
  // The late players registered for the close are unregistered again, as
  // the file has them, and the close says nothing of having happened.
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(Slot(5).state, PlayerStates::Listed);
  EXPECT_EQ(Slot(5).games[1].result, ResultCodes::NoResult);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
  EXPECT_TRUE(MemoryBytes() == file) << "memory does not agree with the file";
}

TEST_F(RegPanelMasterTest, NobodyPlayingEveryRoundStopsTheCloseWithNobodyDeleted) {
  TestSupport::BuildRegister(10, 5);
  // Every player sits out round 3 (games[2]), so nobody plays every round and the automatic bar
  // has no one to place.
  for (std::uint32_t slot = 1; slot <= 10; ++slot) Slot(slot).games[2].result = ResultCodes::NotPlaying;
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  ASSERT_TRUE(CheckClose().latePlayers);
  const std::string file = FileBytes();

  const CloseOutcome outcome = CloseRegistration(LateChoices::Delete);
  EXPECT_EQ(outcome.result, CloseResult::BarNotSet);
  EXPECT_EQ(outcome.autoBarMessage, TextId::AutoBarAllAsleep);
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  // Delete was chosen, yet all ten players remain: deletion does not happen when the bar cannot be
  // set.
  EXPECT_EQ(TheTourMaster.playerCount, 10u);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
  EXPECT_TRUE(MemoryBytes() == file) << "memory does not agree with the file";
}

TEST_F(RegPanelMasterTest, AdviceFromTheAutomaticBarDoesNotStopTheClose) {
  // The numbers here are 0 for nobody late and 4 players in all.
  TestSupport::BuildRegister(4, 0);  // three rounds want four to eight at the top
  // All four at the top, in two grades.
  ASSERT_NO_FATAL_FAILURE(SetGrades({-4, -4, Dan1, Dan1}));
  // The AllAboveBar message is advice only: the result is still Closed and the state moves on.
  const CloseOutcome outcome = CloseRegistration(LateChoices::Delete);
  EXPECT_EQ(outcome.result, CloseResult::Closed);
  EXPECT_EQ(outcome.autoBarMessage, TextId::AutoBarAllAboveBar);
  EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
}

TEST_F(RegPanelMasterTest, ABarBelowTheHandicapBarIsRaisedToIt) {
  TestSupport::BuildRegister(10, 0);
  // The top group comes out at 15 kyu, below the handicap bar at 10 kyu.
  ASSERT_NO_FATAL_FAILURE(SetGrades({-120, -108, -96, -84, -72, -60, -60, -56, -52, -52}));
  ASSERT_EQ(TheTourMaster.rules.handicapBar, -40);
  const CloseOutcome outcome = CloseRegistration(LateChoices::Delete);
  ASSERT_EQ(outcome.result, CloseResult::Closed);
  EXPECT_TRUE(outcome.raisedToHandicapBar);
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, -40);
  EXPECT_EQ(FileOnDisk().rules.mcmahonBar, -40);
  // Once the bar is raised to -40, slot 9 at -52 is below it: it keeps its grade and gets no mark,
  // and nobody reaches the bar, so the population is 0.
  EXPECT_EQ(Slot(9).entryScore, -52);
  EXPECT_EQ(Slot(9).group, "  ");
  EXPECT_EQ(TheTourMaster.McMahonBarPopulation, 0);
}

TEST_F(RegPanelMasterTest, ASwissCloseNamesNoBar) {
  TestSupport::BuildRegister(8, 0);
  TheTourMaster.rules.drawSystem = DrawSystems::Swiss;
  // A stale top-group mark is planted; the Swiss close clears it along with every entry score.
  Slot(3).group = "0:";
  const CloseOutcome outcome = CloseRegistration(LateChoices::Delete);
  ASSERT_EQ(outcome.result, CloseResult::Closed);
  EXPECT_TRUE(outcome.barInfo.empty());
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageRegisterClosed);
  for (std::uint32_t slot = 1; slot <= 8; ++slot) {
    EXPECT_EQ(Slot(slot).entryScore, 0) << "slot " << slot;
    EXPECT_EQ(Slot(slot).group, "  ") << "slot " << slot;
  }
}

TEST_F(RegPanelMasterTest, ACloseTheFileWillNotTakeLeavesRegistrationOpen) {
  TestSupport::BuildRegister(10, 5);
  // With a handicap bar this high the close would raise the McMahon bar. The outcome must not
  // report that, because the raise was not kept.
  TheTourMaster.rules.handicapBar = 40;  // the bar would be raised to it
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  ASSERT_TRUE(CheckClose().latePlayers);
  const std::string memory = MemoryBytes();
  const std::string file = FileBytes();
  // The room layout is snapshotted: the close would fill rooms from a count of 0, and a failed
  // close must leave them as they were.
  const std::vector<std::int32_t> rooms(TheTourMaster.boardsPerRoom.begin(),
                                        TheTourMaster.boardsPerRoom.end());
  CloseOutcome outcome;
  {
    const FullDisk full;
    outcome = CloseRegistration(LateChoices::SleepFirstRound);
  }
  EXPECT_EQ(outcome.result, CloseResult::NotWritten);
  EXPECT_FALSE(outcome.raisedToHandicapBar);
  EXPECT_TRUE(outcome.barInfo.empty());
  ExpectPutBack(memory, file);
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(Slot(5).state, PlayerStates::Listed);
  EXPECT_EQ(TheTourMaster.roomCount, 0);
  EXPECT_EQ(std::vector<std::int32_t>(TheTourMaster.boardsPerRoom.begin(), TheTourMaster.boardsPerRoom.end()),
            rooms);

  // With room on the disk again the close goes through.
  EXPECT_EQ(CloseRegistration(LateChoices::SleepFirstRound).result, CloseResult::Closed);
}

// A close that deletes players is one change: the file is copied beside
// itself, every player in the copy, and then written with the close.
TEST_F(RegPanelMasterTest, ACloseThatDeletesKeepsTheFileBesideItself) {
  TestSupport::BuildRegister(10, 5);
  ASSERT_TRUE(CheckClose().latePlayers);
  const std::string file = FileBytes();
  // The backup sits at the tournament's own name plus ".bak".
  const std::string backup = TheTourMaster.fileName + ".bak";
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  // The backup holds the file from before the close, with all ten players, while the tournament
  // file holds the eight left after the deletion.
  EXPECT_EQ(TestSupport::ReadFileBytes(backup), file);
  EXPECT_EQ(TheTourMaster.playerCount, 8u);
  const GTourMaster written = FileOnDisk();
  EXPECT_EQ(written.playerCount, 8u);
  EXPECT_EQ(written.state, TourStates::RegistrationClosed);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RegPanelMasterTest, ACloseThatDeletesAndIsNotWrittenLosesNobody) {
  struct Row {
    const char* name;
    Tools::FileStep failing;
    int failingFrom;  // the first of the steps that fail
    int box;          // the one box shown
  };
  const Row rows[] = {
      // The copy beside the file goes through, the close's own file not.
      {"the close's rename", Tools::FileStep::Rename, 2, TextId::MessageCannotWriteFile},
      {"the close's write", Tools::FileStep::Write, 2, TextId::MessageCannotWriteFile},
      // Without its copy the close deletes nobody.
      {"the copy's write", Tools::FileStep::Write, 1, TextId::MessageCannotCopyTourFile},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestSupport::BuildRegister(10, 5);
    ASSERT_TRUE(CheckClose().latePlayers);
    // Boxes from earlier rows or from building the register are dropped, so only this close's box
    // is counted.
    ui_.clear();
    const std::string memory = MemoryBytes();
    const std::string file = FileBytes();
    int steps = 0;
    // The hook counts only calls of the step under test and fails them with ENOSPC from the
    // failingFrom-th call on. With 2, the first rename or write (the copy beside the file)
    // succeeds and the second (the close's own file) fails; returning 0 lets a step through.
    Tools::SetFileFaultHook([&row, &steps](Tools::FileStep step) {
      if (step != row.failing) return 0;
      return ++steps >= row.failingFrom ? ENOSPC : 0;
    });
    const CloseOutcome outcome = CloseRegistration(LateChoices::Delete);
    // The hook is removed straight after the close, so the checks' file reads and the next row's
    // BuildRegister run without faults.
    Tools::SetFileFaultHook({});
    EXPECT_EQ(outcome.result, CloseResult::NotWritten);
    EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(row.box)});
    EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
    EXPECT_TRUE(MemoryBytes() == memory) << "memory is not as it was";
    EXPECT_EQ(TheTourMaster.playerCount, 10u);
    EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
    // Read from disk as well: the copy step may already have written, but the tournament file
    // itself must still list ten players.
    EXPECT_EQ(FileOnDisk().playerCount, 10u);
  }
}

// A tournament whose folder has become read-only (a write-protected disk)
// cannot be copied beside itself: the box says why, and nobody is deleted.
TEST_F(RegPanelMasterTest, ACloseThatDeletesInAReadOnlyFolderSaysSoAndLosesNobody) {
  TestSupport::BuildRegister(10, 5, "read-only-folder.kpf");
  ASSERT_TRUE(CheckClose().latePlayers);
  ui_.clear();
  const std::string file = FileBytes();
  // The lock is put on the folder that holds the tournament file, which the backup would be
  // written into.
  const std::filesystem::path folder = std::filesystem::path(TheTourMaster.fileName).parent_path();
  {
    // ReadOnlyFolder makes the folder read-only only for this block; after it, the folder is
    // writable again for the retry.
    const TestSupport::ReadOnlyFolder locked(folder);
    EXPECT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::NotWritten);
  }
  EXPECT_EQ(ui_.boxTexts(),
            std::vector<std::string>{
                "Cannot copy tournament file to its .bak copy - the tournament's folder cannot "
                "be written - make the folder writable"});
  EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
  // No partial backup is left behind.
  EXPECT_FALSE(std::filesystem::exists(TheTourMaster.fileName + ".bak"));
  EXPECT_EQ(TheTourMaster.playerCount, 10u);
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  // Writable again, the same close goes through.
  EXPECT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  EXPECT_EQ(TheTourMaster.playerCount, 8u);
}

// --- The top-group mark follows the bar ------------------------------------------

// Twelve players, all registered, closed at 3 dan: two 4 dan, two 3 dan, the
// rest 1 dan to 8 kyu.
class TopGroupTest : public RegPanelMasterTest {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(12, 0);
    // Two 4 dan, two 3 dan, two 1 dan, then 1 kyu down to 8 kyu in steps of one or two grades.
    ASSERT_NO_FATAL_FAILURE(SetGrades({Dan4, Dan4, Dan3, Dan3, Dan1, Dan1, -4, -8, -12, -16, -24, -32}));
    ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
    // The automatic bar is overridden by hand, so the tests start from a known Dan3 bar.
    ASSERT_FALSE(ChangeBar(BarTags::McMahon, Dan3).refusal);
    ASSERT_EQ(Slot(3).entryScore, Dan3);
    ASSERT_EQ(Slot(3).group, "0:");
  }
};

TEST_F(TopGroupTest, TheMarkFollowsTheBarUpAndDownAgain) {
  // The bar moves up to 4 dan, which leaves the two 3 dan below it.
  ChangeBar(BarTags::McMahon, Dan4);
  // At his grade, below the new bar: the old mark does not hold him at it.
  EXPECT_EQ(Slot(3).entryScore, Dan3);
  EXPECT_EQ(Slot(3).group, "  ");
  EXPECT_EQ(Slot(1).entryScore, Dan4);
  EXPECT_EQ(Slot(1).group, "0:");
  EXPECT_EQ(FileOnDisk().PlayerAt(3)->group, "  ");

  // Lowering the bar again marks slot 3 once more and sends slot 1 back to the bar. So the entry
  // score of anyone at or above the bar is the bar (Dan3) and not their own grade (Dan4).
  ChangeBar(BarTags::McMahon, Dan3);
  EXPECT_EQ(Slot(3).entryScore, Dan3);
  EXPECT_EQ(Slot(3).group, "0:");
  EXPECT_EQ(Slot(1).entryScore, Dan3);
  EXPECT_EQ(Slot(1).group, "0:");
  EXPECT_EQ(FileOnDisk().PlayerAt(3)->group, "0:");
}

TEST_F(TopGroupTest, APlayerGivenTheMarkAfterTheCloseEntersAtTheBar) {
  // A copy of slot 5 (1 dan) is edited, so the tournament itself is untouched.
  GPlayer edited = Slot(5);
  edited.group = "0:";
  // Given the mark, the copy enters at the bar (Dan3), above its own Dan1.
  RegMaster::set_mcmahon_grade(edited);
  EXPECT_EQ(edited.entryScore, Dan3);
}

// --- Bar changes -----------------------------------------------------------------

TEST_F(RegPanelMasterTest, AnUnknownTagOrBarsOutOfOrderChangeNothing) {
  TestSupport::BuildRegister(10, 0);
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  // Cleared after the close, so the check for no status below sees only what ChangeBar queues.
  TheTourMaster.PendingStatus = 0;
  const RulesRecord rules = TheTourMaster.rules;
  const std::string memory = MemoryBytes();
  const std::string file = FileBytes();
  struct Row {
    const char* name;
    int tag;
    int grade;
    int refusal;
  };
  // The rows run in turn against the same snapshots, which holds only because each refusal leaves
  // everything as it was.
  for (const Row& row :
       {Row{"unknown tag", 4, Dan1, TextId::BarRuleUnknown},
        Row{"handicap above McMahon", BarTags::Handicap, rules.mcmahonBar + 4, TextId::BarsOutOfOrder},
        Row{"novice above handicap", BarTags::Novice, rules.handicapBar + 4, TextId::BarsOutOfOrder},
        Row{"McMahon below handicap", BarTags::McMahon, rules.handicapBar - 4, TextId::BarsOutOfOrder}}) {
    SCOPED_TRACE(row.name);
    const BarOutcome outcome = ChangeBar(row.tag, static_cast<GradeCode>(row.grade));
    EXPECT_EQ(outcome.refusal, Refusal(row.refusal));
    EXPECT_FALSE(outcome.reloadRegister);
    EXPECT_TRUE(MemoryBytes() == memory) << "memory changed";
    EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  }
}

TEST_F(RegPanelMasterTest, EqualBarsAreTaken) {
  TestSupport::BuildRegister(10, 0);
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  const GradeCode mcmahonBar = TheTourMaster.rules.mcmahonBar;
  // Handicap is set equal to the McMahon bar, then novice equal to both, so equality is allowed at
  // each level.
  EXPECT_FALSE(ChangeBar(BarTags::Handicap, mcmahonBar).refusal);
  EXPECT_FALSE(ChangeBar(BarTags::Novice, mcmahonBar).refusal);
  const GTourMaster written = FileOnDisk();
  EXPECT_EQ(written.rules.handicapBar, mcmahonBar);
  EXPECT_EQ(written.rules.noviceBar, mcmahonBar);
}

TEST_F(RegPanelMasterTest, TheHandicapBarAloneLeavesEntryScoresButIsWritten) {
  TestSupport::BuildRegister(10, 0);
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  // An entry score no bar gives: it stays unless the scores are set anew.
  Slot(2).entryScore = 44;
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  TheTourMaster.PendingStatus = 0;

  const BarOutcome outcome = ChangeBar(BarTags::Handicap, -60);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_FALSE(outcome.reloadRegister);
  // No advice and no status text, yet the accepted message is queued and the new bar is in the
  // file.
  EXPECT_TRUE(outcome.infoText.empty());
  EXPECT_TRUE(outcome.statusText.empty());
  EXPECT_EQ(Slot(2).entryScore, 44);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageBarEditAccepted);
  EXPECT_EQ(FileOnDisk().rules.handicapBar, -60);
  EXPECT_TRUE(MemoryBytes() == FileBytes()) << "memory does not agree with the file";
}

TEST_F(RegPanelMasterTest, ANoviceBarAfterARoundKeepsThePointsOfTheRound) {
  TestSupport::BuildRegister(10, 0);
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(1));
  ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  TheTourMaster.PendingStatus = 0;

  // The novice bar moves from its default to -60 after round 1 was played.
  const BarOutcome outcome = ChangeBar(BarTags::Novice, -60);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageBarEditAccepted);
  int winners = 0;
  for (std::uint32_t slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const GPlayer& player = Slot(slot);
    // Each entry score becomes the higher of the player's grade and -60.
    EXPECT_EQ(player.entryScore, std::max<GradeCode>(player.grade, -60));
    const bool won = player.games[0].result == ResultCodes::Win;
    winners += won ? 1 : 0;
    // Round points are added on top of the new entry score, 4 per win, so points already won are
    // not lost.
    EXPECT_EQ(player.score, player.entryScore + (won ? 4 : 0));
  }
  // Ten players on five boards, so five winners.
  EXPECT_EQ(winners, 5);
  EXPECT_TRUE(MemoryBytes() == FileBytes()) << "memory does not agree with the file";
}

// Ten players after the close: three 3 dan, seven 1 dan; three rounds under
// rule set 0 want four to eight players at the top. The automatic bar stays
// at 3 dan, since the 1 dan would make ten.
class BarAdviceTest : public RegPanelMasterTest {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(10, 0);
    ASSERT_NO_FATAL_FAILURE(SetGrades({Dan3, Dan3, Dan3, Dan1, Dan1, Dan1, Dan1, Dan1, Dan1, Dan1}));
    ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
    // Ten at the top would exceed the maximum of eight, so the automatic bar stays at 3 dan with
    // three above it.
    ASSERT_EQ(TheTourMaster.rules.mcmahonBar, Dan3);
    TheTourMaster.PendingStatus = 0;
  }
};

TEST_F(BarAdviceTest, TwoGradesBelowTheTopWithTooManyAboveNamesTheMaximum) {
  // Lowering the bar to 1 dan puts all ten players at the top, over the maximum of 8.
  const BarOutcome outcome = ChangeBar(BarTags::McMahon, Dan1);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(
      outcome.infoText,
      "The bar population is above the recommended maximum of 8 players.\nConsider trying to raise the bar.");
  EXPECT_TRUE(outcome.statusText.empty());
  EXPECT_TRUE(outcome.reloadRegister);
  // When advice is shown, the accepted status is not queued, unlike the no-advice case below.
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_EQ(TheTourMaster.McMahonBarPopulation, 10);
  for (std::uint32_t slot = 1; slot <= 10; ++slot) EXPECT_EQ(Slot(slot).group, "0:") << "slot " << slot;
  EXPECT_TRUE(MemoryBytes() == FileBytes()) << "memory does not agree with the file";
}

TEST_F(BarAdviceTest, ThreeGradesBelowTheTopAdvisesOnTheDepth) {
  // -4 is three grades under the top (8, 4, 0, -4), which brings the depth advice rather than the
  // count advice.
  EXPECT_EQ(ChangeBar(BarTags::McMahon, -4).infoText, Tools::LoadText(TextId::BarDepthAdvice));
}

TEST_F(BarAdviceTest, TooFewAtTheTopNamesTheMinimum) {
  // The bar goes down to 1 dan first, so the next change is a real move back to 3 dan with three
  // players at the top.
  ASSERT_FALSE(ChangeBar(BarTags::McMahon, Dan1).refusal);
  const BarOutcome outcome = ChangeBar(BarTags::McMahon, Dan3);
  // rfind at position 0 tests only the start of the text; what follows the first line is not fixed
  // here.
  EXPECT_EQ(outcome.infoText.rfind("The bar population is below the recommended minimum of 4 players.\n", 0),
            0u)
      << outcome.infoText;
}

TEST_F(BarAdviceTest, NoAdviceDueLeavesTheBarAccepted) {
  // 2 dan: one grade below the top, the three 3 dan at the bar.
  const BarOutcome outcome = ChangeBar(BarTags::McMahon, 4);
  EXPECT_TRUE(outcome.infoText.empty());
  EXPECT_TRUE(outcome.reloadRegister);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageBarEditAccepted);
}

TEST_F(BarAdviceTest, AnUnknownRuleSetGivesNoAdviceNoReloadButStoresTheBar) {
  TheTourMaster.rules.ruleSet = 2;
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  // With an unknown rule set the bar is kept, but the register is not reloaded and no advice is
  // given.
  const BarOutcome outcome = ChangeBar(BarTags::McMahon, Dan1);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_TRUE(outcome.infoText.empty());
  EXPECT_TRUE(outcome.statusText.empty());
  EXPECT_FALSE(outcome.reloadRegister);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, Dan1);
  // Written (a file the loader would refuse for its rule set: compared as
  // written).
  EXPECT_TRUE(MemoryBytes() == FileBytes()) << "memory does not agree with the file";
}

TEST_F(BarAdviceTest, ABarChangeTheFileWillNotTakeIsUndone) {
  const std::string memory = MemoryBytes();
  const std::string file = FileBytes();
  BarOutcome outcome;
  {
    const FullDisk full;
    outcome = ChangeBar(BarTags::McMahon, Dan1);
  }
  EXPECT_TRUE(outcome.notWritten);
  EXPECT_TRUE(outcome.infoText.empty());
  EXPECT_FALSE(outcome.reloadRegister);
  ExpectPutBack(memory, file);
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, Dan3);
  // Slot 4 (1 dan) would have been marked under the Dan1 bar, and it has lost that mark again.
  EXPECT_EQ(Slot(4).group, "  ");
}

TEST_F(RegPanelMasterTest, BeforeTheCloseTheAdviceGoesToTheStatusLine) {
  TestSupport::BuildRegister(10, 0);
  ASSERT_NO_FATAL_FAILURE(SetGrades({Dan3, Dan3, Dan3, Dan1, Dan1, Dan1, Dan1, Dan1, Dan1, Dan1}));
  struct Row {
    GradeCode bar;
    int message;
  };
  // The rows run one after another on the same register, each bar replacing the one before.
  for (const Row& row :
       {Row{Dan1, TextId::AutoBarPopulationTooLarge}, Row{Dan3, TextId::BarPopulationTooSmall},
        Row{-4, TextId::AutoBarPopulationTooLarge}}) {
    SCOPED_TRACE("bar " + std::to_string(row.bar));
    const BarOutcome outcome = ChangeBar(BarTags::McMahon, row.bar);
    EXPECT_EQ(outcome.statusText, Tools::LoadText(row.message));
    EXPECT_TRUE(outcome.infoText.empty());
    EXPECT_TRUE(outcome.reloadRegister);
    // Before the close, advice goes only to the status line, with no box text and no queued
    // status.
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  }
  // Within the limits the bar will be set anew at the close anyway.
  ASSERT_NO_FATAL_FAILURE(SetGrades({Dan3, Dan3, Dan3, Dan3, Dan3}));
  EXPECT_EQ(ChangeBar(BarTags::McMahon, Dan3).statusText, Tools::LoadText(TextId::BarRecalculatedAtClose));
}

// --- Re Open and Register All ----------------------------------------------------

TEST_F(RegPanelMasterTest, ReOpenOnlyAfterTheClose) {
  TestSupport::BuildRegister(10, 0);
  const std::string file = FileBytes();
  // ReOpen while still registering returns false and writes nothing.
  EXPECT_FALSE(ReOpen());
  EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);

  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  const GradeCode bar = TheTourMaster.rules.mcmahonBar;
  const QuarterPoints entry = Slot(1).entryScore;
  TheTourMaster.PendingStatus = 0;
  // Reopening keeps the bar and the entry scores set by the close; only the state and the status
  // change.
  EXPECT_TRUE(ReOpen());
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageRegisterReopened);
  EXPECT_EQ(TheTourMaster.rules.mcmahonBar, bar);
  EXPECT_EQ(Slot(1).entryScore, entry);
  EXPECT_EQ(FileOnDisk().state, TourStates::Registering);
}

TEST_F(RegPanelMasterTest, AReOpenTheFileWillNotTakeLeavesTheRegisterClosed) {
  TestSupport::BuildRegister(10, 0);
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  TheTourMaster.PendingStatus = 0;
  const std::string memory = MemoryBytes();
  const std::string file = FileBytes();
  bool reopened = true;
  {
    const FullDisk full;
    reopened = ReOpen();
  }
  EXPECT_FALSE(reopened);
  ExpectPutBack(memory, file);
  EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
}

TEST_F(RegPanelMasterTest, RegisterAllAndBackKeepTheOrder) {
  TestSupport::BuildRegister(10, 3);
  // The register is sorted by name first, so there is a display order whose survival can be
  // checked.
  RegMaster::sort_register(Columns::Name, +1);
  const std::vector<std::uint32_t> order = TheTourMaster.order;
  TheTourMaster.PendingStatus = TextId::MessageBarEditAccepted;  // replaced

  // +1 registers everyone and -1 unregisters everyone; the display order stays as it was either
  // way.
  ASSERT_TRUE(RegisterAll(+1));
  EXPECT_EQ(PlayerStatesOf(TheTourMaster), std::vector<PlayerState>(10, PlayerStates::Registered));
  EXPECT_EQ(TheTourMaster.Registered, 10);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageAllRegistered);
  EXPECT_EQ(TheTourMaster.order, order);
  EXPECT_EQ(PlayerStatesOf(FileOnDisk()), PlayerStatesOf(TheTourMaster));

  ASSERT_TRUE(RegisterAll(-1));
  EXPECT_EQ(PlayerStatesOf(TheTourMaster), std::vector<PlayerState>(10, PlayerStates::Listed));
  EXPECT_EQ(TheTourMaster.Registered, 0);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageAllUnregistered);
  EXPECT_EQ(PlayerStatesOf(FileOnDisk()), PlayerStatesOf(TheTourMaster));
}

TEST_F(RegPanelMasterTest, RegisterAllTheFileWillNotTakeLeavesEveryPlayerAsHeWas) {
  TestSupport::BuildRegister(10, 3);
  const std::string memory = MemoryBytes();
  const std::string file = FileBytes();
  bool registered = true;
  {
    const FullDisk full;
    registered = RegisterAll(+1);
  }
  EXPECT_FALSE(registered);
  ExpectPutBack(memory, file);
  // (10, 3) had left slots 3, 6 and 9 listed, so seven are still registered.
  EXPECT_EQ(TheTourMaster.Registered, 7);
}

// --- Restore ---------------------------------------------------------------------

// Twelve players, ten of them drawn in round 1 with no result yet, two
// sitting it out; then register edits make slot 1 leave the drawn round
// and slot 12 join it.
class RestoreTest : public RegPanelMasterTest {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(12, 0);
    ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
    // Slots 11 and 12 sit out round 1, leaving ten to draw on five boards.
    Slot(11).games[0].result = ResultCodes::NotPlaying;
    Slot(12).games[0].result = ResultCodes::NotPlaying;
    TheTourMaster.Recount();
    DrawMaster::DrawRun run;
    ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawMaster::DrawOutcome::Completed);
    ASSERT_EQ(Slot(12).state, PlayerStates::OutOfDraw);
    opponent_ = static_cast<std::uint32_t>(Slot(1).games[0].opponent);
    // The board's first result goes to one side and the second to the other, so slot 1's own
    // result is read back rather than assumed.
    ASSERT_TRUE(DrawMaster::SetBoardResult(Slot(1).games[0].board, ResultCodes::Win, ResultCodes::Loss));
    result_ = Slot(1).games[0].result;

    // This mimics the register edits: slot 1 leaves the drawn round and slot 12 joins it.
    Slot(1).games[0].result = ResultCodes::NotPlaying;
    Slot(12).games[0].result = ResultCodes::NoResult;
    TheTourMaster.state = TourStates::WaitingToEditDraw;
    TheTourMaster.DrawEditsApplied = 1;
    TheTourMaster.Recount();
    // Recount finds the two forced edits: the leaver and the joiner.
    ASSERT_EQ(TheTourMaster.ForcedEdits, 2);
    // Saved so that memory and file agree before each test.
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    TheTourMaster.PendingStatus = 0;
  }

  // The leaver, before he left, and the opponent his result mirrors.
  ResultCode result_ = ResultCodes::NoResult;
  std::uint32_t opponent_ = 0;
};

TEST_F(RestoreTest, TheEditsOfTheDrawnRoundAreUndoneAndWritten) {
  EXPECT_EQ(Restore(), RestoreResult::Restored);
  const GTourMaster& master = TheTourMaster;
  // The leaver has the result his opponent's mirrors, the joiner sits out.
  ASSERT_NE(result_, ResultCodes::NoResult);
  // Slot 1 gets back its pre-edit result, which differs from the opponent's mirrored one.
  EXPECT_EQ(Slot(1).games[0].result, result_);
  EXPECT_NE(Slot(opponent_).games[0].result, result_);
  EXPECT_EQ(Slot(12).games[0].result, ResultCodes::NotPlaying);
  EXPECT_EQ(master.ForcedEdits, 0);
  EXPECT_EQ(master.DrawEditsApplied, 0);
  EXPECT_EQ(master.state, TourStates::EnteringResults);
  EXPECT_EQ(master.Boards.size(), 6u);
  EXPECT_EQ(master.PendingStatus, TextId::MessageRegisterEditsRemoved);
  EXPECT_TRUE(MemoryBytes() == FileBytes()) << "memory does not agree with the file";
  EXPECT_EQ(FileOnDisk().state, TourStates::EnteringResults);
}

TEST_F(RestoreTest, RefusalsChangeNothing) {
  const std::string memory = MemoryBytes();
  const std::string file = FileBytes();
  const auto expectUnchanged = [&] {
    EXPECT_TRUE(MemoryBytes() == memory) << "memory changed";
    EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  };

  // The count says three, the players two.
  TheTourMaster.ForcedEdits = 3;
  // ForcedEdits is 3 while only two players were edited, so Restore reports the tournament as
  // corrupt and keeps the count.
  EXPECT_EQ(Restore(), RestoreResult::Corrupt);
  expectUnchanged();
  EXPECT_EQ(TheTourMaster.ForcedEdits, 3);

  TheTourMaster.ForcedEdits = 0;
  EXPECT_EQ(Restore(), RestoreResult::NoForcedEdits);
  expectUnchanged();

  // The setup's count is put back, so only the round is wrong here.
  TheTourMaster.ForcedEdits = 2;
  TheTourMaster.currentRound = 4;
  EXPECT_EQ(Restore(), RestoreResult::BadRound);
  // Round 1 is put back before the check, so the comparison sees only what Restore did.
  TheTourMaster.currentRound = 1;
  expectUnchanged();
}

TEST_F(RestoreTest, ARestoreTheFileWillNotTakeLeavesTheEditsPending) {
  const std::string memory = MemoryBytes();
  const std::string file = FileBytes();
  RestoreResult result = RestoreResult::Restored;
  {
    const FullDisk full;
    result = Restore();
  }
  EXPECT_EQ(result, RestoreResult::NotWritten);
  ExpectPutBack(memory, file);
  // The edit counts and the waiting state stay, so a later Restore can still undo the edits.
  EXPECT_EQ(TheTourMaster.ForcedEdits, 2);
  EXPECT_EQ(TheTourMaster.DrawEditsApplied, 1);
  EXPECT_EQ(TheTourMaster.state, TourStates::WaitingToEditDraw);
}

TEST_F(RegPanelMasterTest, RestoreBeforeTheFirstRoundIsABadRound) {
  TestSupport::BuildRegister(10, 0);
  ASSERT_EQ(CloseRegistration(LateChoices::Delete).result, CloseResult::Closed);
  // After the close but before any draw, there is no drawn round to restore.
  EXPECT_EQ(Restore(), RestoreResult::BadRound);
}

}  // namespace
