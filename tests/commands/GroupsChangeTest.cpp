// The Groups dialog's result applied without a window: changed codes stored
// with the McMahon scores worked out again and read back from the file, no
// change, a list of the wrong length refused, and a file that will not take
// the change, after which memory must agree with the file again.

#include "commands/GroupsChange.h"
#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using namespace GroupsChange;

using TestSupport::FileBytes;
using TestSupport::MemoryBytes;

// The code of every register row as the tournament holds it now.
std::vector<std::string> CurrentCodes() {
  std::vector<std::string> codes;
  for (int row = 1; row <= static_cast<int>(TheTourMaster.playerCount); ++row)
    codes.push_back(TheTourMaster.GetPlayer(row)->group);
  return codes;
}

// Eight players, one round played: the McMahon scores stand on the entry
// scores the groups give.
class GroupsChangeTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(8, 0);
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(1));
    TheTourMaster.PendingStatus = 0;
  }
  TestSupport::FakeUiServices ui_;
};

TEST_F(GroupsChangeTest, ChangedCodesAreStoredScoredAndWrittenWhole) {
  const GPlayer before = *TheTourMaster.GetPlayer(2);
  std::vector<std::string> codes = CurrentCodes();
  codes[1] = "3:";  // row 2 into supergroup 3
  codes[3] = "A*";  // row 4 into a must-play group
  const GroupsOutcome outcome = ApplyGroups(codes);

  EXPECT_EQ(outcome.result, GroupsResult::Changed);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.changedRows, (std::vector<int>{2, 4}));
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::StatusGroupsUpdated);
  const GPlayer& after = *TheTourMaster.GetPlayer(2);
  const int raised = after.entryScore - before.entryScore;
  EXPECT_GT(raised, 0) << "a supergroup enters above the bar";
  EXPECT_EQ(after.score - before.score, raised) << "the McMahon score follows the entry score";

  EXPECT_TRUE(FileBytes() == MemoryBytes()) << "the file holds what memory holds";
  GTourMaster file;
  TestSupport::ReadBack(file);
  GTour::SetSortTour(&TheTourMaster);
  std::vector<std::string> onFile;
  for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot) {
    const GPlayer& player = *file.PlayerAt(slot);
    if (player.group != "  ") onFile.push_back(std::to_string(player.number) + player.group);
    if (player.number == 2) {
      EXPECT_EQ(player.entryScore, after.entryScore);
    }
  }
  EXPECT_EQ(onFile, (std::vector<std::string>{"23:", "4A*"}));
}

TEST_F(GroupsChangeTest, CodesAsTheyAreChangeNothingAndWriteNothing) {
  const std::string fileBefore = FileBytes();
  std::vector<std::string> codes = CurrentCodes();
  codes[0] = "";  // an empty code is no group, as the two blanks the file holds
  const GroupsOutcome outcome = ApplyGroups(codes);
  EXPECT_EQ(outcome.result, GroupsResult::Unchanged);
  EXPECT_TRUE(outcome.changedRows.empty());
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::StatusNoGroupChanges);
  EXPECT_TRUE(FileBytes() == fileBefore);
}

TEST_F(GroupsChangeTest, AListWithoutOneCodePerPlayerIsRefused) {
  const std::string fileBefore = FileBytes();
  for (const std::size_t count : {std::size_t{7}, std::size_t{9}, std::size_t{0}}) {
    TheTourMaster.PendingStatus = 0;
    const GroupsOutcome outcome = ApplyGroups(std::vector<std::string>(count, "A*"));
    EXPECT_EQ(outcome.result, GroupsResult::Refused) << count;
    EXPECT_EQ(outcome.refusal, Refusals::Refusal(TextId::MessageGroupsLineCount)) << count;
    EXPECT_EQ(TheTourMaster.PendingStatus, TextId::StatusGroupsReady) << count;
  }
  EXPECT_EQ(CurrentCodes(), std::vector<std::string>(8, "  "));
  EXPECT_TRUE(FileBytes() == fileBefore);
}

TEST_F(GroupsChangeTest, AFailedWriteLeavesMemoryAsTheFileHoldsIt) {
  const std::string fileBefore = FileBytes();
  const std::string memoryBefore = MemoryBytes();
  std::vector<std::string> codes = CurrentCodes();
  codes[0] = "1:";
  codes[5] = "B~";
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  const GroupsOutcome outcome = ApplyGroups(codes);
  Tools::SetFileFaultHook({});

  EXPECT_EQ(outcome.result, GroupsResult::NotWritten);
  EXPECT_TRUE(outcome.changedRows.empty());
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageCannotWriteFile)});
  EXPECT_EQ(TheTourMaster.PendingStatus, 0) << "no success after a failure";
  EXPECT_EQ(CurrentCodes(), std::vector<std::string>(8, "  "));
  EXPECT_TRUE(FileBytes() == fileBefore);
  EXPECT_TRUE(MemoryBytes() == memoryBefore);
}

}  // namespace
