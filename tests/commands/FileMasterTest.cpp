// The File menu's work without a window: New, Open and Close remember (or
// forget) the tournament for the next start and set the status; an open
// that fails or is declined changes neither the tournament held nor the
// preferences.

#include "commands/FileMaster.h"
#include "commands/RoundView.h"
#include "common/FakeUiServices.h"
#include "common/LegacyFixture.h"
#include "common/ReadOnlyFolder.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/Platform.h"
#include "tools/Refusals.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;

// Raw bytes of the preferences file, compared whole to show that a failed command left it
// untouched.
std::string PrefsBytes() { return ReadFileBytes(AppPath(FileNames::PrefsFile)); }

// A register saved as fileName and closed again: its path.
std::string SavedRegister(const std::string& fileName) {
  TestSupport::BuildRegister(6, 0, fileName);
  const std::string file = TheTourMaster.fileName;
  // New(NoTournament) drops the register from memory, so the caller opens it from disk as a file
  // not yet held.
  TheTourMaster.New(TourStates::NoTournament);
  return file;
}

class FileMasterTest : public testing::Test {
 protected:
  // Records the boxes the commands would show; no test here expects a window.
  TestSupport::FakeUiServices ui_;
};

TEST_F(FileMasterTest, OpenRemembersTheFileAndSetsTheStatus) {
  struct Row {
    const char* name;
    // Rounds are played before the held tournament is dropped, so the open must restore them from
    // the file.
    int rounds;      // rounds played before the tournament is saved
    bool pastRound;  // saved while viewing round 1
    int status;      // the pending status after the open
  };
  for (const Row& row : {Row{"Registering", 0, false, TextId::MessageReady},
                         Row{"LatestRound", 2, false, TextId::MessageReady},
                         Row{"PastRound", 2, true, TextId::MessageReadyPastRound}}) {
    SCOPED_TRACE(row.name);
    TestSupport::BuildRegister(10, 0, std::string(row.name) + ".kpf");
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(row.rounds));
    if (row.pastRound) {
      // Viewing round 1 of two played gives the state the open must report with its own ready
      // status.
      ASSERT_EQ(RegPanelMaster::ViewRound(1), RegPanelMaster::RoundViewOutcome::Shown);
    }
    const std::string file = TheTourMaster.fileName;
    TheTourMaster.New(TourStates::NoTournament);
    // The status is cleared so that the value checked after the open comes from the open alone.
    TheTourMaster.PendingStatus = 0;

    ASSERT_TRUE(FileMaster::OpenTournamentFile(file));
    EXPECT_EQ(TheTourMaster.fileName, file);
    EXPECT_EQ(TheTourMaster.playerCount, 10u);
    EXPECT_EQ(TheTourMaster.PendingStatus, row.status);
    EXPECT_EQ(ThePrefs.AutostartFile, file);
    // The file is remembered twice: in ThePrefs and as a TOURFILE line ended by CRLF in the
    // preferences file.
    EXPECT_NE(PrefsBytes().find("TOURFILE=" + file + "\r\n"), std::string::npos);
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(FileMasterTest, AnOpenThatFailsOrIsDeclinedKeepsTheTournamentAndThePreferences) {
  // A legacy file converted once: opening it again would overwrite the
  // converted file, which the director declines below.
  const fs::path legacy = TestSupport::TestFolder() / "SPRING.95";
  TestSupport::WriteFileBytes(legacy, TestSupport::OneRoundLegacyBytes("SPRING.95"));
  // The first open converts the legacy file; opening it again asks before overwriting the
  // converted file.
  ASSERT_TRUE(FileMaster::OpenTournamentFile(legacy.string()));
  const fs::path garbage = TestSupport::TestFolder() / "bad.kpf";
  TestSupport::WriteFileBytes(garbage, "not a tournament");

  const std::string held = SavedRegister("held.kpf");
  ASSERT_TRUE(FileMaster::OpenTournamentFile(held));
  const std::string prefs = PrefsBytes();
  // The held tournament, its status and the preferences bytes are the baseline every failed open
  // below must leave.
  const int status = TheTourMaster.PendingStatus;

  struct Row {
    const char* name;
    fs::path file;
  };
  for (const Row& row : {Row{"NoTournament", garbage}, Row{"Missing", TestSupport::TestFolder() / "none.kpf"},
                         Row{"ConversionDeclined", legacy}}) {
    SCOPED_TRACE(row.name);
    // No answers the conversion row's question; it is set again for each row because one answer is
    // used per question.
    ui_.setNextAnswer(Platform::BoxResult::No);
    bool opened = true;
    try {
      opened = FileMaster::OpenTournamentFile(row.file.string());
    } catch (const std::exception&) {
      // A failure may come as false or as an exception; both count as not opened.
      opened = false;  // the window reports it
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(TheTourMaster.fileName, held);
    EXPECT_EQ(TheTourMaster.playerCount, 6u);
    // The held file's lock survives, so a failing open never let go of the tournament already
    // held.
    EXPECT_TRUE(TheTourMaster.HoldsFileLock());
    EXPECT_EQ(TheTourMaster.PendingStatus, status);
    EXPECT_EQ(ThePrefs.AutostartFile, held);
    EXPECT_TRUE(PrefsBytes() == prefs) << "the preferences file changed";
  }
}

TEST_F(FileMasterTest, CloseForgetsTheTournamentAndHoldsNone) {
  ASSERT_TRUE(FileMaster::OpenTournamentFile(SavedRegister("close.kpf")));
  FileMaster::CloseTournament();
  EXPECT_EQ(TheTourMaster.state, TourStates::NoTournament);
  EXPECT_TRUE(TheTourMaster.fileName.empty());
  EXPECT_EQ(TheTourMaster.playerCount, 0u);
  EXPECT_EQ(TheTourMaster.Registered, 0);
  EXPECT_FALSE(TheTourMaster.HoldsFileLock());
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageTournamentClosed);
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  // Close leaves the remembered file empty in both places: a TOURFILE line with nothing before its
  // CRLF.
  EXPECT_NE(PrefsBytes().find("TOURFILE=\r\n"), std::string::npos);
}

TEST_F(FileMasterTest, NewRemembersTheNewFileAndAFailedNewChangesNothing) {
  const std::string name(GTour::NameLength, ' ');
  const std::string created = (TestSupport::TestFolder() / "Spring_26.kpf").string();
  // A blank name padded to GTour::NameLength; only the file path matters to the checks.
  FileMaster::CreateTournament({"", name, 2026, created});
  EXPECT_EQ(TheTourMaster.fileName, created);
  EXPECT_EQ(ThePrefs.AutostartFile, created);
  EXPECT_NE(PrefsBytes().find("TOURFILE=" + created + "\r\n"), std::string::npos);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::MessageReadyEnterPlayer);

  // Something that is no file stands where the next one would go.
  const fs::path blocked = TestSupport::TestFolder() / "Blocked_26.kpf";
  // A directory stands at the new file's path, so creating it must fail and throw, after which the
  // held file and the preferences must be as before.
  fs::create_directories(blocked);
  const std::string prefs = PrefsBytes();
  EXPECT_ANY_THROW(FileMaster::CreateTournament({"", name, 2026, blocked.string()}));
  EXPECT_EQ(TheTourMaster.fileName, created);
  EXPECT_EQ(ThePrefs.AutostartFile, created);
  EXPECT_TRUE(PrefsBytes() == prefs) << "the preferences file changed";
}

}  // namespace

// Backup and Save Copy As: what is copied where, and what the director is
// told.
class FileCopyCommandTest : public FileMasterTest {
 protected:
  // The six files beside the program that a backup copies with the tournament; each gets bytes
  // naming it, so every copy can be traced to its source.
  static constexpr std::array<const char*, 6> Beside = {
      FileNames::PrefsFile,          FileNames::TourNamesFile, FileNames::ClubCodeFile,
      FileNames::RatingClubCodeFile, FileNames::LandCodeFile,  FileNames::KnownPlayersFile};
  void SetUp() override {
    for (const char* name : Beside)
      TestSupport::WriteFileBytes(AppPath(name), std::string("bytes of ") + name);
    TestSupport::BuildRegister(6, 0, "Club.kpf");
    tourFile_ = TheTourMaster.fileName;
    // The tournament's path and bytes are kept to show that no copy command changes the original.
    tourBytes_ = ReadFileBytes(tourFile_);
  }
  static fs::path FreshFolder(const char* name) {
    const fs::path folder = TestSupport::TestFolder() / name;
    // Anything left by an earlier test is removed, so each folder starts empty and its checks see
    // only this test's copies.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
  }
  fs::path tourFile_;
  std::string tourBytes_;
};

TEST_F(FileCopyCommandTest, BackupIsRefusedWithoutATournamentOrAFolder) {
  const fs::path folder = FreshFolder("backups");
  EXPECT_EQ(FileMaster::BackupRefusal(TourStates::NoTournament, folder),
            Refusals::Refusal(TextId::MessageNothingToBackup));
  EXPECT_EQ(FileMaster::BackupRefusal(TourStates::Registering, folder / "gone"),
            Refusals::Refusal(TextId::MessageBackupPathMissing));
  EXPECT_EQ(FileMaster::BackupRefusal(TourStates::Registering, {}),
            Refusals::Refusal(TextId::MessageBackupPathMissing));
  // A path naming an existing file is refused like a missing folder.
  EXPECT_EQ(FileMaster::BackupRefusal(TourStates::Registering, tourFile_),
            Refusals::Refusal(TextId::MessageBackupPathMissing))
      << "a file is no folder";
  // An empty Refusal converts to false, which lets the backup go ahead.
  EXPECT_FALSE(FileMaster::BackupRefusal(TourStates::Registering, folder));
}

TEST_F(FileCopyCommandTest, BackupCopiesTheTournamentAndTheSixFilesBesideTheProgram) {
  const fs::path folder = FreshFolder("backups");
  const FileMaster::CopyOutcome outcome = FileMaster::BackupTo(folder);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.failure, 0);
  EXPECT_EQ(outcome.status, TextId::MessageBackedUp);
  EXPECT_EQ(ReadFileBytes(folder / "Club.kpf"), tourBytes_);
  for (const char* name : Beside)
    EXPECT_EQ(ReadFileBytes(folder / name), ReadFileBytes(AppPath(name))) << name;
  // A backup leaves the open tournament on its own file, not on the copy.
  EXPECT_EQ(TheTourMaster.fileName, tourFile_.string());
}

TEST_F(FileCopyCommandTest, BackupIntoTheTournamentsOwnFolderSaysSoAndStopsBeforeTheSix) {
  const fs::path folder = tourFile_.parent_path();
  const fs::path other = FreshFolder("other");
  // The six lie elsewhere, so that only the tournament file could be copied
  // onto itself.
  Platform::SetStartFolder(other);
  for (const char* name : Beside) TestSupport::WriteFileBytes(AppPath(name), "x");
  const FileMaster::CopyOutcome outcome = FileMaster::BackupTo(folder);
  // The start folder is set back at once, before any check, so that later tests find AppPath in
  // the test folder again.
  Platform::SetStartFolder(TestSupport::TestFolder());
  EXPECT_EQ(outcome.refusal, Refusals::Refusal(TextId::MessageBackupTourInBackupFolder));
  EXPECT_EQ(outcome.failure, 0);
  EXPECT_EQ(outcome.status, TextId::MessageBackupAborted);
  EXPECT_EQ(ReadFileBytes(tourFile_), tourBytes_) << "the tournament file is untouched";
  for (const char* name : Beside)
    EXPECT_EQ(ReadFileBytes(folder / name), std::string("bytes of ") + name) << name;
}

TEST_F(FileCopyCommandTest, BackupWithAFileAbsentCopiesThePresentOnesAndSucceeds) {
  fs::remove(AppPath(FileNames::RatingClubCodeFile));
  fs::remove(AppPath(FileNames::KnownPlayersFile));
  const fs::path folder = FreshFolder("backups");
  const FileMaster::CopyOutcome outcome = FileMaster::BackupTo(folder);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.failure, 0);
  EXPECT_EQ(outcome.status, TextId::MessageBackedUp);
  EXPECT_TRUE(fs::exists(folder / "Club.kpf"));
  for (const char* name : Beside) {
    // name and the FileNames constants are compared as pointers; that works because Beside holds
    // those same pointers.
    const bool present = name != FileNames::RatingClubCodeFile && name != FileNames::KnownPlayersFile;
    EXPECT_EQ(fs::exists(folder / name), present) << name;
  }
}

TEST_F(FileCopyCommandTest, BackupWithAPresentFileNotCopiedCopiesTheRestAndSaysSo) {
  const fs::path folder = FreshFolder("backups");
  // A folder in the way of one copy.
  fs::create_directory(folder / FileNames::LandCodeFile);
  const FileMaster::CopyOutcome outcome = FileMaster::BackupTo(folder);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.failure, 0);
  EXPECT_EQ(outcome.status, TextId::MessageBackupSomeFileFailed);
  // The known-players file comes after the blocked one in Beside and is still copied: the backup
  // goes on past a failed copy and only changes its status.
  EXPECT_EQ(ReadFileBytes(folder / FileNames::KnownPlayersFile),
            ReadFileBytes(AppPath(FileNames::KnownPlayersFile)));
}

// A folder or name that cannot take the copy refuses the director's
// choice; a copy that fails where the choice was taken is a failure.
TEST_F(FileCopyCommandTest, ARefusedChoiceIsARefusalAndAFailedCopyAFailure) {
  using Refusals::Refusal;
  const TestSupport::ReadOnlyFolder locked(TestSupport::TestFolder() / "write-protected");
  const fs::path blocked = FreshFolder("blocked");
  fs::create_directory(blocked / "Club.kpf");
  // Every outcome is computed as the array is built, one row after another, before any check runs.
  const struct Row {
    const char* name;
    FileMaster::CopyOutcome outcome;
    Refusal refusal;
    int failure;
    int status;
  } rows[] = {
      {"copy onto the tournament's file", FileMaster::SaveCopyTo(tourFile_),
       Refusal(TextId::MessageCopyIsTheOpenTourFile), 0, 0},
      {"copy into a read-only folder", FileMaster::SaveCopyTo(locked.Path() / "copy.kpf"),
       Refusal(TextId::MessageCopyFolderReadOnly), 0, 0},
      {"copy onto a folder", FileMaster::SaveCopyTo(blocked / "Club.kpf"), Refusal(),
       TextId::MessageCannotCopyTourFile, 0},
      {"copy", FileMaster::SaveCopyTo(TestSupport::TestFolder() / "copy.kpf"), Refusal(), 0,
       TextId::MessageFileSavedOk},
      {"backup into a read-only folder", FileMaster::BackupTo(locked.Path()),
       Refusal(TextId::MessageBackupFolderReadOnly), 0, TextId::MessageBackupAborted},
      {"backup onto a folder", FileMaster::BackupTo(blocked), Refusal(), TextId::MessageBackupDeviceNotReady,
       TextId::MessageBackupAborted},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.outcome.refusal, row.refusal);
    EXPECT_EQ(row.outcome.failure, row.failure);
    EXPECT_EQ(row.outcome.status, row.status);
  }
  EXPECT_EQ(ReadFileBytes(tourFile_), tourBytes_);
  // The original tournament file is unchanged and nothing reached the read-only folder.
  EXPECT_TRUE(fs::is_empty(locked.Path()));
}

TEST_F(FileCopyCommandTest, BackupWithoutATournamentCopiesOnlyTheSix) {
  TheTourMaster.New(TourStates::NoTournament);
  const fs::path folder = FreshFolder("backups");
  // Without a tournament the six are still copied, and the status is the same as for a full
  // backup.
  EXPECT_EQ(FileMaster::BackupTo(folder).status, TextId::MessageBackedUp);
  EXPECT_FALSE(fs::exists(folder / "Club.kpf"));
}
