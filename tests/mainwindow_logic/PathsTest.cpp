/*
 * Checks the helpers that place the program's files below a start folder: the tournament-file
 * backup, the making of the Tours folder, and the name comparison used to sort player slots.
 * ScopedStartFolder redirects the start folder through Platform for one test. FakeUiServices
 * records the message boxes, so a test can see what the user would be told. Paths must not depend
 * on the current working folder, and an absolute name is still kept below the start folder.
 */
#include "mainwindow/Paths.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "tools/Platform.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Points the start folder at folder for one test and puts the test folder
// back afterwards.
class ScopedStartFolder {
 public:
  explicit ScopedStartFolder(const fs::path& folder) { Platform::SetStartFolder(folder); }
  // The test folder is restored, not the previous value, so every later test finds its files in
  // the same place.
  ~ScopedStartFolder() { Platform::SetStartFolder(TestSupport::TestFolder()); }
  // Copying is deleted so that only one object restores the folder for a given scope.
  ScopedStartFolder(const ScopedStartFolder&) = delete;
  ScopedStartFolder& operator=(const ScopedStartFolder&) = delete;
};

// A fresh, empty folder below the test folder.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = TestSupport::TestFolder() / name;
  // Removing the folder first clears anything a previous run left behind, and create_directories
  // also makes any missing parent folders.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(PathsTest, FilesAndFoldersLieBelowTheStartFolder) {
  const fs::path start = TestSupport::TestFolder() / "T";
  ScopedStartFolder scoped(start);
  struct Case {
    const char* what;
    fs::path got;
    fs::path expected;
  };
  // AppPath joins the name to the start folder, HelpPath adds Help, and ToursPath adds Tours. A
  // leading separator is dropped, so "/etc/passwd" becomes start/etc/passwd.
  const Case cases[] = {
      {"file beside the program", AppPath("GoPlayers.kpi"), start / "GoPlayers.kpi"},
      {"name with a sub-folder", AppPath("Tours/Club.kpf"), start / "Tours" / "Club.kpf"},
      {"help file", HelpPath("Tarnel.hlp"), start / "Help" / "Tarnel.hlp"},
      {"tournament file", ToursPath("Open 2024.kpf"), start / "Tours" / "Open 2024.kpf"},
      {"absolute name stays below", AppPath("/etc/passwd"), start / "etc" / "passwd"},
      {"absolute tour name stays below", ToursPath("/x.kpf"), start / "Tours" / "x.kpf"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_EQ(TheStartFolder(), start);
}

TEST(PathsTest, StartFolderAtTheRootJoinsWithOneSeparator) {
  // With the root as start folder, a careless join would produce "//GoPlayers.kpi".
  ScopedStartFolder scoped("/");
  EXPECT_EQ(AppPath(FileNames::KnownPlayersFile).string(), "/GoPlayers.kpi");
  EXPECT_EQ(HelpPath(FileNames::MainHelpFile).string(), "/Help/Tarnel.hlp");
}

TEST(PathsTest, ChangingTheCurrentFolderDoesNotMoveTheProgramsFiles) {
  const fs::path elsewhere = FreshFolder("elsewhere");
  // The current folder is changed before the path is built and restored before the check, so a
  // failure does not leave later tests in the wrong folder.
  fs::current_path(elsewhere);
  const fs::path prefs = AppPath(FileNames::PrefsFile);
  fs::current_path(TestSupport::TestFolder());
  EXPECT_EQ(prefs, TestSupport::TestFolder() / "TarnelINI.kpi");
}

// The tournament master with a tournament file name, put back afterwards.
class PathsBackupTourFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshFolder("backup");
    // The backup's name is the whole file name with ".bak" appended.
    TheTourMaster.fileName = (folder_ / "Club Open.kpf").string();
  }
  // Resetting the global master keeps this file name from reaching other tests.
  void TearDown() override { ResetTheTourMaster(); }

  fs::path Backup() const { return folder_ / "Club Open.kpf.bak"; }

  fs::path folder_;
  TestSupport::FakeUiServices ui_;
};

TEST_F(PathsBackupTourFileTest, CopiesTheFileBesideItselfReplacingAnOlderCopy) {
  // The bytes include an embedded NUL and CR LF, and the length is given so the string is not cut
  // at the NUL. The copy must therefore keep every byte.
  const std::string bytes("tournament\0bytes\r\n", 18);
  TestSupport::WriteFileBytes(TheTourMaster.fileName, bytes);
  // The older backup is longer, so a copy that did not replace it completely would leave trailing
  // bytes behind.
  TestSupport::WriteFileBytes(Backup(), "an older and longer copy of the file");

  EXPECT_TRUE(BackupTourFile());
  EXPECT_EQ(TestSupport::ReadFileBytes(Backup()), bytes);
  EXPECT_EQ(TestSupport::ReadFileBytes(TheTourMaster.fileName), bytes);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(PathsBackupTourFileTest, AMissingTournamentFileIsReportedAndTheCommandGoesOn) {
  TestSupport::WriteFileBytes(Backup(), "the last good copy");

  // The missing file gives one operator-error box and a false result, and the existing backup is
  // left as it was.
  EXPECT_FALSE(BackupTourFile());
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
  EXPECT_EQ(ui_.boxes()[0].text, "Cannot copy tournament file - see Manual");
  EXPECT_EQ(TestSupport::ReadFileBytes(Backup()), "the last good copy") << "an old copy survives";

  // With no file name at all, the call fails again and a second box is shown.
  TheTourMaster.fileName.clear();
  EXPECT_FALSE(BackupTourFile()) << "no tournament open";
  EXPECT_EQ(ui_.boxes().size(), 2u);
}

TEST(PathsStartToursDirectoryTest, CreatesTheToursFolderWhenMissing) {
  const fs::path start = FreshFolder("first-start");
  ScopedStartFolder scoped(start);
  TestSupport::FakeUiServices ui;

  EXPECT_EQ(StartToursDirectory(), start / "Tours");
  EXPECT_TRUE(fs::is_directory(start / "Tours"));
  // A second call finds the folder in place and returns the same path without showing a box.
  EXPECT_EQ(StartToursDirectory(), start / "Tours") << "an existing folder is kept";
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(PathsStartToursDirectoryTest, AFolderThatCannotBeMadeIsReportedOnce) {
  // A file named "Tours" stands where the folder should go; permissions
  // would not stop a test run as root.
  const fs::path start = FreshFolder("blocked-start");
  TestSupport::WriteFileBytes(start / "Tours", "not a folder");
  ScopedStartFolder scoped(start);
  TestSupport::FakeUiServices ui;

  // Even when the folder cannot be made, its path is returned, and exactly one box is shown.
  EXPECT_EQ(StartToursDirectory(), start / "Tours") << "the choosers still start there";
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
  EXPECT_EQ(ui.boxes()[0].text, "Cannot create sub-directory 'Tours' - try doing this manually.");
}

TEST(PathsComparePlayerNamesTest, SortsSlotsByStoredNameBytewiseWithBadSlotsLast) {
  TheTourMaster.rules.rounds = 1;
  // The rebuild empties the master for one round, so the four players added below take slots 1 to
  // 4 in the order listed.
  TheTourMaster.ReBuild(0);
  for (const char* name : {"Smith,Anna", "Brown,Zoe", "\xC9lan,Marc", "Brown,Adam"}) {
    GPlayer player(static_cast<int>(TheTourMaster.playerCount) + 1, 1);
    player.name = name;
    TheTourMaster.AddPlayer(player);
  }
  // Slots 0 and 7 hold no player, so they must sort after the four named slots.
  std::vector<int> bySort = {7, 1, 2, 0, 3, 4};
  std::sort(bySort.begin(), bySort.end(), FileMaster::ComparePlayerNames);
  // The master is reset right after sorting, before any check can fail and leave the players
  // behind.
  ResetTheTourMaster();

  // Byte by byte, so the accented 0xC9 sorts after every ASCII letter.
  const std::vector<int> named(bySort.begin(), bySort.begin() + 4);
  // Brown,Adam (4) comes before Brown,Zoe (2) and Smith,Anna (1), and slot 3 comes last because
  // its first byte is 0xC9.
  EXPECT_EQ(named, (std::vector<int>{4, 2, 1, 3}));
  // The relative order of the two empty slots is not fixed, so either order passes.
  EXPECT_TRUE((bySort[4] == 0 && bySort[5] == 7) || (bySort[4] == 7 && bySort[5] == 0));
}

}  // namespace
