// The round box's work without a window: an earlier round viewed and the
// latest again, the choices that change nothing, the refusal while a past
// round lacks results, and a file that will not take the change.

#include "commands/RoundView.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "draw/BoardResults.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using RegPanelMaster::RoundViewOutcome;
using RegPanelMaster::ViewRound;

// What viewing a round changes in memory: the round, the state, every
// player's state, the boards and the counters of the round.
auto RoundInMemory() {
  const GTourMaster& master = TheTourMaster;
  std::vector<int> states;
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot)
    states.push_back(static_cast<int>(master.PlayerAt(slot)->state));
  std::vector<std::pair<int, int>> boards;
  for (const GBoard& board : master.Boards) boards.emplace_back(board.black, board.white);
  return std::make_tuple(master.currentRound, static_cast<int>(master.state), states, boards,
                         master.PlayingNow, master.PlayingNext, master.ResultsMissing);
}

std::string FileBytes() { return TestSupport::ReadFileBytes(TheTourMaster.fileName); }

// The tournament file read aside, as the next start would open it.
GTourMaster FileOnDisk() {
  GTourMaster aside;
  EXPECT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  // Reading made the copy the register comparators' tournament.
  GTour::SetSortTour(&TheTourMaster);
  return aside;
}

// Ten players, two rounds played with every result in; the latest round
// viewed and no status pending, as the round box's command starts.
class RoundViewTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(10, 0, "rounds.kpf");
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
    ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
    TheTourMaster.PendingStatus = 0;
    ui_.clear();
  }

  TestSupport::FakeUiServices ui_;
};

TEST_F(RoundViewTest, AnEarlierRoundAndTheLatestAgainAreShownAndWritten) {
  ASSERT_EQ(ViewRound(1), RoundViewOutcome::Shown);
  const GTourMaster& master = TheTourMaster;
  EXPECT_EQ(master.currentRound, 1u);
  EXPECT_EQ(master.state, TourStates::PastRound);
  EXPECT_EQ(master.PendingStatus, TextId::MessageViewingPastRound);
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot)
    EXPECT_EQ(master.PlayerAt(slot)->state, PlayerStates::ResultEntered) << "slot " << slot;
  EXPECT_EQ(master.Boards.size(), 6u);  // five boards after the empty element 0
  EXPECT_EQ(master.ResultsMissing, 0);
  GTourMaster written = FileOnDisk();
  EXPECT_EQ(written.currentRound, 1u);
  EXPECT_EQ(written.state, TourStates::PastRound);

  TheTourMaster.PendingStatus = 0;
  ASSERT_EQ(ViewRound(2), RoundViewOutcome::Shown);
  EXPECT_EQ(master.currentRound, 2u);
  EXPECT_EQ(master.state, TourStates::RoundCompleted);
  EXPECT_EQ(master.PendingStatus, TextId::MessageLatestRoundRestored);
  written = FileOnDisk();
  EXPECT_EQ(written.currentRound, 2u);
  EXPECT_EQ(written.state, TourStates::RoundCompleted);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(RoundViewTest, TheRoundViewedOrOneNotDrawnChangesNothing) {
  const auto before = RoundInMemory();
  const std::string file = FileBytes();
  for (const std::uint32_t round : {2u, 0u, 3u}) {
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(ViewRound(round), RoundViewOutcome::Unchanged);
    EXPECT_EQ(RoundInMemory(), before);
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
    EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
  }
}

TEST_F(RoundViewTest, APastRoundWithResultsMissingIsNotLeft) {
  ASSERT_EQ(ViewRound(1), RoundViewOutcome::Shown);
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, ResultCodes::NoResult, ResultCodes::NoResult));
  TheTourMaster.PendingStatus = 0;
  const auto before = RoundInMemory();
  const std::string file = FileBytes();
  EXPECT_EQ(ViewRound(2), RoundViewOutcome::RefusedMissingResults);
  EXPECT_EQ(RoundInMemory(), before);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";

  // Only a past round holds the director: from the latest round, with its
  // results still coming in, he may look back.
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, ResultCodes::Win, ResultCodes::Loss));
  ASSERT_EQ(ViewRound(2), RoundViewOutcome::Shown);
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, ResultCodes::NoResult, ResultCodes::NoResult));
  ASSERT_EQ(TheTourMaster.state, TourStates::EnteringResults);
  EXPECT_EQ(ViewRound(1), RoundViewOutcome::Shown);
  EXPECT_EQ(TheTourMaster.state, TourStates::PastRound);
}

TEST_F(RoundViewTest, AFileThatWillNotTakeTheChangeLeavesMemoryAsItWas) {
  const auto before = RoundInMemory();
  const std::string file = FileBytes();
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  const RoundViewOutcome outcome = ViewRound(1);
  Tools::SetFileFaultHook({});
  EXPECT_EQ(outcome, RoundViewOutcome::NotWritten);
  EXPECT_EQ(RoundInMemory(), before);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_TRUE(TheTourMaster.HoldsFileLock());
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageCannotWriteFile));
  // The file opens as before, in the latest round.
  EXPECT_TRUE(FileBytes() == file) << "the tournament file changed";
  EXPECT_EQ(FileOnDisk().currentRound, 2u);

  // With room on the disk again the same choice goes through.
  EXPECT_EQ(ViewRound(1), RoundViewOutcome::Shown);
  EXPECT_EQ(FileOnDisk().currentRound, 1u);
}

}  // namespace
