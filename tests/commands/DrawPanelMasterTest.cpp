// The draw panel's work without a window: the checks before a manual
// pairing, a manual pairing cancelled or ended (also when its end cannot be
// written), an edit opened and left, and a draw cancelled; after every
// failure memory must agree with the file.

#include "commands/DrawPanelMaster.h"
#include "common/FakeUiServices.h"
#include "common/FullDisk.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "draw/DrawDriver.h"
#include "model/TourMaster.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace DrawPanelMaster;
using DrawMaster::DrawOutcome;
using Refusals::Refusal;
using TestSupport::FileBytes;
using TestSupport::MemoryBytes;

using TestSupport::FullDisk;

class DrawPanelMasterTest : public testing::Test {
 protected:
  // A tournament of count players with rounds played, in the file.
  static void Played(int count, int rounds) {
    TestSupport::BuildRegister(count, 0, "panel.kpf");
    TestSupport::PlayRounds(rounds);
  }
  // Manual opened as the window opens it, with the pane holding it.
  static void OpenManual() {
    PairMaster::PairCount model;
    OpenManualRound(model);
    ManualOpened();
  }

  TestSupport::FakeUiServices ui_;
};

// An odd round names how to make it even: before the first draw only by
// registration opened again, after it by the Playing cells.
TEST_F(DrawPanelMasterTest, ManualIsRefusedForAnOddNextRoundAndForAllPlayAll) {
  using namespace TextId;
  struct Case {
    int players;
    int played;
    DrawSystem system;
    Refusal refusal;
  };
  const Case cases[] = {
      {10, 0, DrawSystems::McMahon, {}},
      {10, 1, DrawSystems::McMahon, {}},
      {10, 0, DrawSystems::AllPlayAll, {MessageNoManualAllPlayAll, {}}},
      {10, 0, DrawSystems::AllPlayAllHandicap, {MessageNoManualAllPlayAll, {}}},
      {11, 0, DrawSystems::McMahon, {MessageUnevenNextRound, {WayOutEvenRound, WayOutReOpen}}},
  };
  for (const Case& c : cases) {
    Played(c.players, c.played);
    TheTourMaster.rules.drawSystem = c.system;
    EXPECT_EQ(ManualRefusal(), c.refusal) << c.players << " players, " << c.played << " played";
  }
  // One player sitting round 2 out leaves an odd number next round.
  Played(10, 1);
  TestSupport::SitOut(3, {2});
  TheTourMaster.Recount();
  ASSERT_EQ(TheTourMaster.PlayingNext % 2, 1);
  EXPECT_EQ(ManualRefusal(), Refusal({MessageUnevenNextRound, {WayOutEvenRound, WayOutPlayingCells}}));
}

TEST_F(DrawPanelMasterTest, ACancelledManualPairingIsAsBeforeAndWritesNothing) {
  Played(12, 1);
  const std::string file = FileBytes();
  OpenManual();
  EXPECT_EQ(TheTourMaster.state, TourStates::ManualDraw);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(TheTourMaster.latestRound, 1u);
  // Each command starts with no message pending.
  TheTourMaster.PendingStatus = 0;
  CancelEditOrManual();
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.latestRound, 1u);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageManualCancelled);
  EXPECT_TRUE(FileBytes() == file);
}

TEST_F(DrawPanelMasterTest, EndManualWithNobodyPairedByHandDrawsEveryoneAndWrites) {
  Played(12, 1);
  OpenManual();
  DrawMaster::DrawRun run;
  EXPECT_EQ(EndManual(run, 0), DrawOutcome::Completed);
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(TheTourMaster.latestRound, 2u);
  EXPECT_EQ(run.paired, 12);
  EXPECT_TRUE(MemoryBytes() == FileBytes());
}

TEST_F(DrawPanelMasterTest, AnEndManualTheFileWillNotTakeGoesBackOnceToBeforeManual) {
  // Round 0 and a later round: the round goes back to where Manual began,
  // never below it, and memory agrees with the untouched file.
  for (const int played : {0, 1}) {
    Played(12, played);
    const std::string file = FileBytes();
    const TourState before = TheTourMaster.state;
    OpenManual();
    DrawMaster::DrawRun run;
    {
      const FullDisk full;
      EXPECT_EQ(EndManual(run, 0), DrawOutcome::SaveFailed) << played;
    }
    EXPECT_EQ(TheTourMaster.state, before) << played;
    EXPECT_EQ(TheTourMaster.currentRound, static_cast<std::uint32_t>(played));
    EXPECT_EQ(TheTourMaster.latestRound, static_cast<std::uint32_t>(played));
    EXPECT_TRUE(FileBytes() == file) << played;
    EXPECT_TRUE(MemoryBytes() == file) << played;
  }
}

TEST_F(DrawPanelMasterTest, EditRemembersTheStateAndAFailedOpeningPutsItBack) {
  Played(10, 1);
  TheTourMaster.state = TourStates::PastRound;
  EXPECT_FALSE(BeginEdit());
  EditOpened();
  EXPECT_EQ(TheTourMaster.state, TourStates::EditingDraw);
  EXPECT_EQ(StateBeforeEdit(), TourStates::PastRound);
  TheTourMaster.PendingStatus = 0;
  CancelEditOrManual();
  EXPECT_EQ(TheTourMaster.state, TourStates::PastRound);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageEditCancelled);

  // Players joined the round and their number is now odd.
  TheTourMaster.state = TourStates::WaitingToEditDraw;
  TheTourMaster.PlayingNow = 9;
  const Refusal refusal = BeginEdit();
  EXPECT_EQ(refusal.text, TextId::MessageUnevenThisRound);
  EXPECT_EQ(refusal.waysOut.front(), TextId::WayOutRestorePlayers);
  EditFailed();
  EXPECT_EQ(TheTourMaster.state, TourStates::WaitingToEditDraw);
}

TEST_F(DrawPanelMasterTest, CancelDrawStepsBackInMemoryAndFile) {
  Played(12, 1);
  TestSupport::DrawRound();
  ASSERT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(CancelDraw(), UndoResult::Undone);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageDrawCancelled);
  EXPECT_TRUE(MemoryBytes() == FileBytes());
}

TEST_F(DrawPanelMasterTest, CancelDrawTheFileWillNotTakeKeepsTheDraw) {
  Played(12, 0);
  TestSupport::DrawRound();
  const std::string file = FileBytes();
  {
    const FullDisk full;
    EXPECT_EQ(CancelDraw(), UndoResult::NotWritten);
  }
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_TRUE(FileBytes() == file);
  EXPECT_TRUE(MemoryBytes() == file);
}

TEST_F(DrawPanelMasterTest, CancelDrawInRoundZeroIsRefused) {
  Played(10, 0);
  EXPECT_EQ(CancelDraw(), UndoResult::NoRound);
  EXPECT_EQ(TheTourMaster.currentRound, 0u);
}

}  // namespace
