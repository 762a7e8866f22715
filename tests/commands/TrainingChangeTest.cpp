// The training settings stored without a window: written to memory and the
// file together, a chance the file cannot hold refused, and a file that will
// not take the change leaving memory as the file still has it.

#include "commands/TrainingChange.h"
#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using SettingsMaster::ChangeTraining;
using SettingsMaster::TrainingOutcome;

// Starts in Normal mode with chance 10 and saves the header, so memory and file begin equal and
// each test can see whether either moved.
class TrainingChangeTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(6);
    TheTourMaster.pairing.SetDrawMode(DrawModes::Normal);
    TheTourMaster.pairing.SetIncompleteChance(10);
    ASSERT_TRUE(TheTourMaster.SaveHeader());
  }

  static GTourMaster OnDisk() {
    GTourMaster saved;
    TestSupport::ReadBack(saved);
    return saved;
  }

  TestSupport::FakeUiServices ui_;
};

TEST_F(TrainingChangeTest, TheModeAndChanceReachMemoryAndTheFile) {
  // 0 and 255 are the ends of a byte. Each value is saved over the one before, and each time the
  // pairing area on disk must equal memory.
  for (const int chance : {0, 1, 200, 255}) {
    SCOPED_TRACE(chance);
    const TrainingOutcome outcome = ChangeTraining(DrawModes::Model, chance);
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.status, TextId::StatusReady);
    EXPECT_FALSE(outcome.refusal);
    EXPECT_EQ(TheTourMaster.pairing.DrawMode(), DrawModes::Model);
    EXPECT_EQ(TheTourMaster.pairing.IncompleteChance(), chance);
    EXPECT_EQ(OnDisk().GetPairingArea(), TheTourMaster.GetPairingArea());
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(TrainingChangeTest, AChanceOutsideAByteOrNoTournamentIsRefusedWithNothingChanged) {
  const auto before = TheTourMaster.GetPairingArea();
  // These values fall outside 0 to 255. Each is refused with no status, and both the pairing area
  // in memory and the one on disk stay as they were.
  for (const int chance : {256, 999, -1}) {
    SCOPED_TRACE(chance);
    const TrainingOutcome outcome = ChangeTraining(DrawModes::Model, chance);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.refusal, Refusals::Refusal(TextId::MessageChanceOutOfRange));
    EXPECT_EQ(TheTourMaster.GetPairingArea(), before);
    EXPECT_EQ(OnDisk().GetPairingArea(), before);
  }

  // With no tournament open, the change is refused with its own text and the mode in memory is
  // still Normal.
  TheTourMaster.New(TourStates::NoTournament);
  const TrainingOutcome none = ChangeTraining(DrawModes::Test, 5);
  EXPECT_FALSE(none.saved);
  EXPECT_EQ(none.refusal, Refusals::Refusal(TextId::MessageNoTournamentToEdit));
  EXPECT_EQ(TheTourMaster.pairing.DrawMode(), DrawModes::Normal);
}

TEST_F(TrainingChangeTest, AFailedWriteLeavesMemoryAsTheFileHasItAndNoSuccessMessage) {
  // Write, Sync and Rename are faulted in turn. Each time there must be one box and no status, and
  // memory must keep Normal with chance 10, equal to the disk.
  for (const Tools::FileStep step :
       {Tools::FileStep::Write, Tools::FileStep::Sync, Tools::FileStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    ui_.clear();
    // The step is captured by value, so the hook faults only that one step with ENOSPC.
    Tools::SetFileFaultHook([step](Tools::FileStep now) { return now == step ? ENOSPC : 0; });
    const TrainingOutcome outcome = ChangeTraining(DrawModes::Test, 42);
    Tools::SetFileFaultHook({});
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
    EXPECT_EQ(ui_.boxes().size(), 1u) << "the save reports its failure once";

    const GTourMaster disk = OnDisk();
    EXPECT_EQ(TheTourMaster.GetPairingArea(), disk.GetPairingArea());
    EXPECT_EQ(TheTourMaster.pairing.DrawMode(), DrawModes::Normal);
    EXPECT_EQ(TheTourMaster.pairing.IncompleteChance(), 10);
  }
  // The lock is still held: the same change goes through afterwards.
  EXPECT_TRUE(ChangeTraining(DrawModes::Test, 42).saved);
  EXPECT_EQ(OnDisk().pairing.IncompleteChance(), 42);
}

}  // namespace
