/*
 * Tests the path helpers that place the program's files below the start folder, and the setup of
 * the backup and tournament folders. ScopedStartFolder sets Platform's start folder for one test
 * and restores the shared test folder when it is destroyed. FreshFolder gives a test an empty
 * folder of its own. The StartToursDirectory tests hold a FakeUiServices, so every message box can
 * be counted and read.
 */
#include "prefs/Paths.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "tools/Platform.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Points the start folder at folder for one test and puts the test folder
// back afterwards.
class ScopedStartFolder {
 public:
  explicit ScopedStartFolder(const fs::path& folder) { Platform::SetStartFolder(folder); }
  ~ScopedStartFolder() { Platform::SetStartFolder(TestSupport::TestFolder()); }
  // Copying is deleted so that only one object restores the start folder, and only once.
  ScopedStartFolder(const ScopedStartFolder&) = delete;
  ScopedStartFolder& operator=(const ScopedStartFolder&) = delete;
};

// A fresh, empty folder below the test folder.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = TestSupport::TestFolder() / name;
  // remove_all before create_directories empties any folder a previous run left behind.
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
  // An absolute name cannot leave the start folder: its root is dropped and the rest is joined
  // below the start folder or below Tours.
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
  // With the root as the start folder, the joined text must not begin with a doubled separator.
  ScopedStartFolder scoped("/");
  EXPECT_EQ(AppPath(FileNames::KnownPlayersFile).string(), "/GoPlayers.kpi");
  EXPECT_EQ(HelpPath(FileNames::MainHelpFile).string(), "/Help/Tarnel.hlp");
}

TEST(PathsTest, ChangingTheCurrentFolderDoesNotMoveTheProgramsFiles) {
  const fs::path elsewhere = FreshFolder("elsewhere");
  // The current folder is moved before AppPath and restored right after, so the result shows that
  // AppPath depends only on the start folder.
  fs::current_path(elsewhere);
  const fs::path prefs = AppPath(FileNames::PrefsFile);
  fs::current_path(TestSupport::TestFolder());
  // No ScopedStartFolder is in force here, so the test folder is the start folder.
  EXPECT_EQ(prefs, TestSupport::TestFolder() / "TarnelINI.kpi");
}

TEST(PathsTest, TheDefaultBackupFolderIsItsOwnNotTheTournamentsFolder) {
  const fs::path start = FreshFolder("backup-start");
  ScopedStartFolder scoped(start);
  const fs::path chosen = FreshFolder("chosen-backup");
  struct Row {
    const char* what;
    fs::path chosen;
    fs::path settled;
  };
  // The fallback is start/Backup whenever the chosen path is empty, missing or a file. Every
  // settled folder must exist afterwards, so the call creates the fallback when needed.
  for (const Row& row : {Row{"none chosen", fs::path(), start / "Backup"},
                         Row{"a chosen folder that is gone", start / "gone", start / "Backup"},
                         Row{"a file, not a folder", AppPath("TarnelINI.kpi"), start / "Backup"},
                         Row{"a chosen folder", chosen, chosen}}) {
    SCOPED_TRACE(row.what);
    // The file row needs TarnelINI.kpi on disk, so that the path exists but is not a folder.
    if (row.chosen.filename() == "TarnelINI.kpi") TestSupport::WriteFileBytes(row.chosen, "x");
    EXPECT_EQ(SettledBackupFolder(row.chosen), row.settled);
    EXPECT_TRUE(fs::is_directory(row.settled));
  }
  EXPECT_NE(SettledBackupFolder({}), AppPath(FileNames::ToursFolder));
}

TEST(PathsStartToursDirectoryTest, CreatesTheToursFolderWhenMissing) {
  const fs::path start = FreshFolder("first-start");
  ScopedStartFolder scoped(start);
  TestSupport::FakeUiServices ui;

  // The second call finds the folder already there and returns the same path without showing a
  // message.
  EXPECT_EQ(StartToursDirectory(), start / "Tours");
  EXPECT_TRUE(fs::is_directory(start / "Tours"));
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

  EXPECT_EQ(StartToursDirectory(), start / "Tours") << "the choosers still start there";
  // ASSERT stops the test before an empty box list could be indexed.
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
  EXPECT_EQ(ui.boxes()[0].text, "Cannot create sub-directory 'Tours' - try doing this manually.");
}

}  // namespace
