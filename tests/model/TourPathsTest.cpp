/*
 * Tests BackupTourFile, which copies the file named in TheTourMaster to the same name with ".bak"
 * added and reports a failure in an operator error box. Also tests FileMaster::ComparePlayerNames,
 * which orders slots by the players' stored names.
 */
#include "model/TourPaths.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh, empty folder below the test folder.
fs::path FreshFolder(const std::string& name) {
  // Anything left from an earlier run is removed, so each test starts from an empty folder.
  const fs::path folder = TestSupport::TestFolder() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The tournament master with a tournament file name, put back afterwards.
class BackupTourFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshFolder("backup");
    TheTourMaster.fileName = (folder_ / "Club Open.kpf").string();
  }
  // A full reset puts back the file name set on the global master.
  void TearDown() override { ResetTheTourMaster(); }

  fs::path Backup() const { return folder_ / "Club Open.kpf.bak"; }

  fs::path folder_;
  // Records the message boxes shown, which the tests read through boxes().
  TestSupport::FakeUiServices ui_;
};

TEST_F(BackupTourFileTest, CopiesTheFileBesideItselfReplacingAnOlderCopy) {
  // The length is given so the embedded NUL is kept. The copy must come out byte for byte, and
  // shorter than the older backup it replaces.
  const std::string bytes("tournament\0bytes\r\n", 18);
  TestSupport::WriteFileBytes(TheTourMaster.fileName, bytes);
  TestSupport::WriteFileBytes(Backup(), "an older and longer copy of the file");

  EXPECT_TRUE(BackupTourFile());
  EXPECT_EQ(TestSupport::ReadFileBytes(Backup()), bytes);
  EXPECT_EQ(TestSupport::ReadFileBytes(TheTourMaster.fileName), bytes);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(BackupTourFileTest, AMissingTournamentFileIsReportedAndTheCommandGoesOn) {
  TestSupport::WriteFileBytes(Backup(), "the last good copy");

  EXPECT_FALSE(BackupTourFile());
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
  EXPECT_EQ(ui_.boxes()[0].text, "Cannot copy tournament file - press Help");
  EXPECT_EQ(TestSupport::ReadFileBytes(Backup()), "the last good copy") << "an old copy survives";

  TheTourMaster.fileName.clear();
  // With no file name the call fails again and shows a second box.
  EXPECT_FALSE(BackupTourFile()) << "no tournament open";
  EXPECT_EQ(ui_.boxes().size(), 2u);
}

TEST(ComparePlayerNamesTest, SortsSlotsByStoredNameBytewiseWithBadSlotsLast) {
  TheTourMaster.rules.rounds = 1;
  TheTourMaster.ReBuild(0);
  for (const char* name : {"Smith,Anna", "Brown,Zoe", "\xC9lan,Marc", "Brown,Adam"}) {
    GPlayer player(static_cast<int>(TheTourMaster.playerCount) + 1, 1);
    player.name = name;
    TheTourMaster.AddPlayer(player);
  }
  // Slots 0 and 7 hold no player and must sort after the four named ones, in either order.
  std::vector<int> bySort = {7, 1, 2, 0, 3, 4};
  std::sort(bySort.begin(), bySort.end(), FileMaster::ComparePlayerNames);
  // The reset waits until the sort is done, since the comparison reads the global master's
  // players.
  ResetTheTourMaster();

  // Byte by byte, so the accented 0xC9 sorts after every ASCII letter.
  const std::vector<int> named(bySort.begin(), bySort.begin() + 4);
  EXPECT_EQ(named, (std::vector<int>{4, 2, 1, 3}));
  EXPECT_TRUE((bySort[4] == 0 && bySort[5] == 7) || (bySort[4] == 7 && bySort[5] == 0));
}

}  // namespace
