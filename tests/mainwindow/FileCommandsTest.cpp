// The File menu's commands through the main window: New (also a failed and a
// seeded one), Open (current and legacy files, damaged files refused), Close,
// Backup, Save Copy As and Exit with its checks.

#include "commands/Commands.h"
#include "common/FakeUiServices.h"
#include "common/LegacyFixture.h"
#include "common/ReadOnlyFolder.h"
#include "common/TestFolder.h"
#include "dialogs/NewForm.h"
#include "draw/BoardResults.h"
#include "guisupport/Children.h"
#include "guisupport/HelpKey.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/RegisterFixture.h"
#include "mainwindow/TarnelForm.h"
#include "model/ByteStream.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/ErrorLog.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;

// The fixture adds nothing to TestSupport::MainWindowFixture, so every test here runs on that
// fixture as it stands and builds its own tournament files.
class FileCommandsTest : public TestSupport::MainWindowFixture {};

TEST_F(FileCommandsTest, NewCreatesTheTournamentFileAndShowsIt) {
  Start();
  bool done = false;
  // The expected file name below is built from these two texts: "spring open" with 2026 gives
  // SpringOpen_26.kpf, each word capitalised, the space dropped and the year cut to its last two
  // digits, while the caption shows "Spring Open-2026".
  AnswerNewTournament(QStringLiteral("spring open"), QStringLiteral("2026"), done);
  Trigger("FileNew");
  ASSERT_TRUE(done);
  const fs::path file = ToursPath("SpringOpen_26.kpf");
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(TheTourMaster.fileName, file.string());
  EXPECT_EQ(TheTourMaster.state, TourStates::WaitingToRegister);
  EXPECT_EQ(ThePrefs.AutostartFile, file.string());
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageReadyEnterPlayer));
  // The grid has two rows beyond the players. Here 0 players give 2 rows; the tests below with 6
  // players expect 8 rows and with 12 players expect 14.
  EXPECT_EQ(Grid().RowCount(), 2);
  EXPECT_EQ(RoundBox().count(), 0);
  EXPECT_NE(window_->windowTitle().toStdString().find("Spring Open-2026"), std::string::npos);
  // The controls of state 1.
  EXPECT_TRUE(Enabled(MainCommands::FileClose));
  // A tournament waiting to register can be closed, but fast registration is not offered yet.
  EXPECT_FALSE(Enabled(MainCommands::FastReg));
  // A second master loaded from disk checks what New wrote to the file, not just what
  // TheTourMaster holds in memory.
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(file.string()));
  EXPECT_EQ(aside.state, TourStates::WaitingToRegister);
  EXPECT_EQ(aside.year, 2026u);
}

// The name box holds no more than the 24 characters of a name the file
// keeps: typed longer, the name shows as it is stored, not cut unseen.
TEST_F(FileCommandsTest, TheNewTournamentsNameBoxHoldsWhatTheFileKeeps) {
  Start();
  const QString typed = QStringLiteral("Championnat Bretagne Ouest");
  // Twenty-six characters are typed so that the last two have to be dropped: "Championnat Bretagne
  // Oue" is the first 24.
  ASSERT_EQ(typed.size(), 26);
  std::string shown;
  // Trigger blocks while the New form is modal, so the typing is queued on a timer before the
  // command and runs inside the form's event loop.
  timers_.After(0, [&] {
    QWidget* form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    QLineEdit* name = TestSupport::Child<QComboBox>(*form, "TourBox")->lineEdit();
    name->clear();
    QTest::keyClicks(name, typed);
    // The text is read back after typing, so shown holds what the box accepted, not what was
    // typed.
    shown = name->text().toStdString();
    TestSupport::Child<QLineEdit>(*form, "YearEd")->setText(QStringLiteral("2026"));
    QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "OkBtn"), Qt::LeftButton);
  });
  // Any modal form still open after 5000 ms is closed, so a failed assertion inside the timer does
  // not leave Trigger waiting.
  timers_.CloseModalAfter(5000);
  Trigger("FileNew");
  EXPECT_EQ(shown, "Championnat Bretagne Oue");
  // The stored name is compared after Trim, so padding kept in the stored field does not count
  // against the 24 characters.
  EXPECT_EQ(Tools::Trim(TheTourMaster.name), shown);
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  EXPECT_EQ(Tools::Trim(aside.name), shown);
}

TEST_F(FileCommandsTest, AFailedNewKeepsTheOpenTournament) {
  TestSupport::BuildRegister(6, 0, "open.kpf");
  const std::string open = TheTourMaster.fileName;
  // Resetting the in-memory master means Start opens nothing. The tournament is then opened
  // explicitly, so it holds its file lock before New is tried.
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, open));
  // Something that is no file stands where the new file would go.
  fs::create_directories(ToursPath("Blocked_26.kpf"));
  bool done = false;
  AnswerNewTournament(QStringLiteral("blocked"), QStringLiteral("2026"), done);
  // Yes is the default answer to any box, including the question about replacing what is at the
  // path, so the failure comes from the creation itself.
  ui_.setDefaultAnswer(Platform::BoxResult::Yes);  // replace what is there
  Trigger("FileNew");
  ASSERT_TRUE(done);
  EXPECT_EQ(TheTourMaster.fileName, open);
  EXPECT_EQ(TheTourMaster.playerCount, 6u);
  // The old tournament keeps its lock, its six players (eight rows) and its place in the
  // preferences.
  EXPECT_TRUE(TheTourMaster.HoldsFileLock());
  EXPECT_EQ(Grid().RowCount(), 8);
  EXPECT_EQ(ThePrefs.AutostartFile, open);
  // The last box shown carries the cannot-create message; earlier boxes, such as the replace
  // question, are not checked.
  EXPECT_NE(ui_.boxTexts().back().find(Tools::LoadText(TextId::MessageCannotCreateTournament)),
            std::string::npos);
}

TEST_F(FileCommandsTest, NewSeededKeepsThePlayersWithoutTheirRegistration) {
  TestSupport::BuildRegister(6, 0, "seed.kpf");
  const std::string seed = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  // The chooser that the seed button opens is answered with the six-player file built above.
  ui_.setNextFileName(seed);
  bool seeded = false;
  // This timer is queued before the one that fills the form, so Seed is pressed first. The lambda
  // returns without setting seeded when there is no form or no button, so the assertion reports
  // the missing button rather than crashing on null.
  timers_.After(0, [&seeded] {
    QWidget* form = QApplication::activeModalWidget();
    auto* seedButton = form == nullptr ? nullptr : form->findChild<QPushButton*>(QStringLiteral("SeedBtn"));
    if (seedButton == nullptr) return;
    seedButton->click();
    seeded = true;
  });
  bool done = false;
  AnswerNewTournament(QStringLiteral("autumn cup"), QStringLiteral("2026"), done);
  Trigger("FileNew");
  ASSERT_TRUE(seeded);
  ASSERT_TRUE(done);
  EXPECT_EQ(TheTourMaster.fileName, ToursPath("AutumnCup_26.kpf").string());
  // A seeded tournament starts out Registering, not WaitingToRegister, because it already holds
  // the seed's six players. None of them counts as registered, and the Reg cell of the first row
  // is empty.
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(TheTourMaster.playerCount, 6u);
  EXPECT_EQ(TheTourMaster.Registered, 0);
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Reg, 1), "");
  EXPECT_EQ(Grid().RowCount(), 8);
}

TEST_F(FileCommandsTest, OpenShowsTheTournamentAndRemembersIt) {
  TestSupport::BuildRegister(12, 4, "spring.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  // The fake file chooser answers the FileOpen dialog with this path.
  ui_.setNextFileName(file);
  Trigger("FileOpen");
  EXPECT_EQ(TheTourMaster.fileName, file);
  EXPECT_EQ(Grid().RowCount(), 14);
  // The cursor waits on the new-player row's Name, as after start-up.
  EXPECT_EQ(Grid().Row(), 13);
  EXPECT_EQ(Grid().Col(), RegGUI::RegColumns::Name);
  EXPECT_EQ(Status(0), "Ready");
  EXPECT_EQ(Status(1), "Registration in progress");
  EXPECT_EQ(ThePrefs.AutostartFile, file);
  // The preferences file on disk holds a TOURFILE line for the path, so the choice outlasts a
  // restart, not only ThePrefs in memory.
  EXPECT_NE(ReadFileBytes(AppPath(FileNames::PrefsFile)).find("TOURFILE=" + file), std::string::npos);
  EXPECT_NE(window_->windowTitle().toStdString().find("(" + file + ")"), std::string::npos);
  EXPECT_TRUE(Enabled(MainCommands::FastReg));

  // A file that is not a tournament, one cut short (a copy that stopped
  // half way) and one of another version: each is refused in one box that
  // names it whole, "~" and all, and the open one is kept.
  const std::string whole = ReadFileBytes(file);
  std::string newer = whole;
  // Overwriting the last character of the version field that follows the stamp leaves a file of
  // full length whose version does not match.
  newer[TourFile::StampLength + TourFile::VersionLength - 1] = '9';
  const struct {
    const char* name;
    std::string bytes;
    int message;
  } refused[] = {
      {"Round~2.kpf", "not a tournament", TextId::MessageFileCorrupt},
      {"cut short.kpf", whole.substr(0, whole.size() - 100), TextId::MessageFileSizeTampered},
      {"newer.kpf", newer, TextId::MessageFileIncompatible},
  };
  // The folder and the first file name both hold "~", so the expected box text shows that the path
  // is printed whole.
  const fs::path folder = TestSupport::TestFolder() / "spring~open";
  fs::create_directory(folder);
  for (const auto& damaged : refused) {
    SCOPED_TRACE(damaged.name);
    const fs::path path = folder / damaged.name;
    TestSupport::WriteFileBytes(path, damaged.bytes);
    // Clearing the fake before each file means the one-box count belongs to that file alone.
    ui_.clear();
    ui_.setNextFileName(path);
    Trigger("FileOpen");
    ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    // The box text is the loaded message, then "\r\n", then the full path.
    EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(damaged.message) + "\r\n" + path.string());
    EXPECT_EQ(TheTourMaster.fileName, file);
    EXPECT_EQ(TheTourMaster.playerCount, 12u);
    EXPECT_EQ(Grid().RowCount(), 14);
    EXPECT_EQ(ThePrefs.AutostartFile, file);
    // A refused file is left on disk byte for byte as written.
    EXPECT_EQ(ReadFileBytes(path), damaged.bytes);
  }
}

TEST_F(FileCommandsTest, OpenConvertsALegacyFile) {
  const fs::path legacy = TestSupport::TestFolder() / "SPRING.95";
  // The converted file lands beside the legacy one, with the dot turned into an underscore and
  // .kpf added: SPRING.95 becomes SPRING_95.kpf.
  TestSupport::WriteFileBytes(legacy, TestSupport::OneRoundLegacyBytes("SPRING.95"));
  Start();
  ui_.setNextFileName(legacy);
  Trigger("FileOpen");
  const fs::path converted = TestSupport::TestFolder() / "SPRING_95.kpf";
  EXPECT_TRUE(fs::is_regular_file(converted));
  EXPECT_EQ(TheTourMaster.fileName, converted.string());
  EXPECT_EQ(ThePrefs.AutostartFile, converted.string());
  // Four rows means two players by the players-plus-two count, and the round box lists the one
  // round.
  EXPECT_EQ(Grid().RowCount(), 4);
  EXPECT_EQ(RoundBox().count(), 1);
}

TEST_F(FileCommandsTest, CloseForgetsTheTournamentAndAsksDuringADrawEdit) {
  TestSupport::BuildRegister(5, 4, "close.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  // The file is saved as the autostart file, so Start reopens it, as the caption check then
  // confirms.
  ThePrefs.AutostartFile = file;
  ThePrefs.Save();
  Start();
  EXPECT_NE(window_->windowTitle().toStdString().find("(" + file + ")"), std::string::npos);
  Trigger("FileClose");
  EXPECT_EQ(TheTourMaster.state, TourStates::NoTournament);
  // With no tournament the caption is the program's name alone.
  EXPECT_EQ(window_->windowTitle().toStdString(), "Tarnel");
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  EXPECT_EQ(Status(0), "Tournament Closed");
  EXPECT_EQ(Grid().RowCount(), 2);
  EXPECT_TRUE(ui_.boxes().empty());

  // While a draw is edited the director is asked first.
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  // The state is forced to EditingDraw and the commands are re-enabled, so FileClose is offered in
  // that state.
  TheTourMaster.state = TourStates::EditingDraw;
  window_->EnableCommands();
  // Cancel answers the warning. The tournament stays open and the status line reports the close as
  // abandoned.
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  Trigger("FileClose");
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes().back().caption, "WARNING");
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageCloseLosesDrawEdits) +
                                         Tools::LoadText(TextId::MessageCloseChoose));
  EXPECT_EQ(Status(0), "Close abandoned");
  EXPECT_EQ(TheTourMaster.fileName, file);
}

TEST_F(FileCommandsTest, BackupGoesToAFolderOfItsOwnAndReportsEachOutcome) {
  StartWithRegister(6, 0, "club.kpf");
  const fs::path tourFile = TheTourMaster.fileName;
  // The default folder is not the tournaments' folder, where a backup
  // could only fail on the tournament file.
  const fs::path folder = AppPath(FileNames::BackupFolder);
  EXPECT_EQ(fs::path(ThePrefs.BackupPath), folder);
  ASSERT_TRUE(fs::is_directory(folder));
  // Each code and player file is written with its own name as content, so all of them exist for
  // the backup to copy.
  for (const char* name : {FileNames::TourNamesFile, FileNames::ClubCodeFile, FileNames::RatingClubCodeFile,
                           FileNames::LandCodeFile, FileNames::KnownPlayersFile})
    TestSupport::WriteFileBytes(AppPath(name), name);
  Trigger("FileBackup");
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(Status(0), "Files backed up successfully");
  EXPECT_EQ(ReadFileBytes(folder / "club.kpf"), ReadFileBytes(tourFile));

  // Into the tournament's own folder: the box shows over the running
  // message, and the aborted backup stays on the status line.
  ThePrefs.BackupPath = tourFile.parent_path().string();
  std::string statusDuringBox;
  // The callback records the status line while the box is up, showing that the running message is
  // still there before it is replaced by the aborted one.
  ui_.setWhileBoxShows([&](const TestSupport::RecordedBox&) { statusDuringBox = Status(0); });
  Trigger("FileBackup");
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageBackupTourInBackupFolder));
  EXPECT_EQ(statusDuringBox, "Backing up files - please wait ...");
  EXPECT_EQ(Status(0), "Backup aborted - see Help");

  // A folder that does not exist is refused with its own wording. The boxes are never cleared in
  // this test, so each failure adds one at the next index.
  ThePrefs.BackupPath = (folder / "gone").string();
  Trigger("FileBackup");
  ASSERT_EQ(ui_.boxes().size(), 2u);
  EXPECT_EQ(ui_.boxes()[1].text, "Cannot backup - path does not exist - see Settings|Preferences");

  // A folder that cannot be written is named as the cause, not a device.
  {
    // The braces end the read-only folder's lifetime before the tournament is closed.
    const TestSupport::ReadOnlyFolder locked(folder / "write-protected");
    ThePrefs.BackupPath = locked.Path().string();
    Trigger("FileBackup");
    ASSERT_EQ(ui_.boxes().size(), 3u);
    EXPECT_EQ(ui_.boxes()[2].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui_.boxes()[2].text,
              "Cannot backup - the backup folder cannot be written - choose another folder in "
              "Settings|Preferences");
    EXPECT_EQ(Status(0), "Backup aborted - see Help");
    // The refused backup writes nothing into the locked folder.
    EXPECT_TRUE(fs::is_empty(locked.Path()));
  }

  Trigger("FileClose");
  // With no tournament open there is nothing to back up, and a box says so.
  Trigger("FileBackup");
  ASSERT_EQ(ui_.boxes().size(), 4u);
  EXPECT_EQ(ui_.boxes()[3].text, "Nothing to Backup");
}

// In a fresh start folder the code and player files are not there yet: a
// backup copies what there is and reports no failure. A tournament opened
// from the backup folder is told to be there already.
TEST_F(FileCommandsTest, BackupInAFreshStartFolderSucceedsAndFromTheBackupFolderSaysWhereTheTournamentIs) {
  // Removing the five files recreates a start folder where they have not been made yet.
  for (const char* name : {FileNames::TourNamesFile, FileNames::ClubCodeFile, FileNames::RatingClubCodeFile,
                           FileNames::LandCodeFile, FileNames::KnownPlayersFile})
    fs::remove(AppPath(name));
  StartWithRegister(6, 0, "fresh.kpf");
  const fs::path folder = ThePrefs.BackupPath;
  Trigger("FileBackup");
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(Status(0), "Files backed up successfully");
  EXPECT_TRUE(fs::exists(folder / "fresh.kpf"));
  EXPECT_TRUE(fs::exists(folder / FileNames::PrefsFile));
  // A missing file is skipped; the backup does not create an empty one in its place.
  EXPECT_FALSE(fs::exists(folder / FileNames::ClubCodeFile));

  // The copy in the backup folder opened and backed up.
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, (folder / "fresh.kpf").string()));
  const std::string bytes = ReadFileBytes(folder / "fresh.kpf");
  ui_.clear();
  Trigger("FileBackup");
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text,
            "Cannot backup - the tournament file is already in the backup folder - choose "
            "another folder in Settings|Preferences");
  EXPECT_EQ(Status(0), "Backup aborted - see Help");
  // The refused backup leaves the copy unchanged.
  EXPECT_EQ(ReadFileBytes(folder / "fresh.kpf"), bytes);
}

TEST_F(FileCommandsTest, SaveCopyAsProposesTheLastNameAndLeavesTheTournamentFile) {
  StartWithRegister(6, 0, "club.kpf");
  const fs::path tourFile = TheTourMaster.fileName;
  const fs::path copy = TestSupport::TestFolder() / "copy.kpf";
  fs::remove(copy);

  // Choosing the tournament's own file as the copy target must be refused with a box.
  ui_.setNextFileName(tourFile);
  Trigger("FileSaveCopyAs");
  ASSERT_EQ(ui_.fileRequests().size(), 1u);
  EXPECT_TRUE(ui_.fileRequests()[0].save);
  // The first proposal is the tournament file itself, split into start folder and suggested name.
  EXPECT_EQ(ui_.fileRequests()[0].startFolder / ui_.fileRequests()[0].suggestedName, tourFile);
  ASSERT_EQ(ui_.boxes().size(), 1u) << "a copy onto the tournament file itself";
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text,
            "Cannot copy tournament file - it is the open tournament's own file - choose another name");

  ui_.setNextFileName(copy);
  Trigger("FileSaveCopyAs");
  // Still one box: the successful copy adds none, and the open tournament keeps its own file.
  EXPECT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(Status(0), "Ready - File saved OK");
  EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(tourFile));
  EXPECT_EQ(TheTourMaster.fileName, tourFile.string()) << "changes still go to the open file";

  Trigger("FileSaveCopyAs");  // cancelled
  // Three requests by now; the cancelled third one proposed copy.kpf, the name chosen last.
  ASSERT_EQ(ui_.fileRequests().size(), 3u);
  EXPECT_EQ(ui_.fileRequests()[2].startFolder / ui_.fileRequests()[2].suggestedName, copy);
  EXPECT_EQ(ui_.boxes().size(), 1u);

  // The chooser's own words, and a name typed bare becomes a tournament file.
  EXPECT_EQ(ui_.fileRequests()[2].caption, "SAVE COPY AS");
  EXPECT_EQ(ui_.fileRequests()[2].filter, "Tournament(*.kpf);;Any(*.*)");
  // A name typed without an extension gets .kpf added.
  ui_.setNextFileName(TestSupport::TestFolder() / "bare");
  Trigger("FileSaveCopyAs");
  EXPECT_EQ(ReadFileBytes(TestSupport::TestFolder() / "bare.kpf"), ReadFileBytes(tourFile));

  // Into a folder that cannot be written: the box says so.
  const TestSupport::ReadOnlyFolder locked(TestSupport::TestFolder() / "write-protected");
  ui_.setNextFileName(locked.Path() / "copy.kpf");
  Trigger("FileSaveCopyAs");
  ASSERT_EQ(ui_.boxes().size(), 2u);
  EXPECT_EQ(ui_.boxes()[1].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[1].text,
            "Cannot copy tournament file - the folder cannot be written - choose another folder");
  EXPECT_FALSE(fs::exists(locked.Path() / "copy.kpf"));
}

// The copy of one tournament is never proposed for another to replace: each
// tournament is first proposed its own name, and the name chosen last is
// proposed again only for the tournament it was chosen for.
TEST_F(FileCommandsTest, SaveCopyAsProposesTheLastNameOnlyForTheTournamentCopied) {
  // Beta is built first and the master reset, so the window starts on alpha while beta waits on
  // disk.
  TestSupport::BuildRegister(8, 0, "beta.kpf");
  const fs::path beta = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  StartWithRegister(6, 0, "alpha.kpf");
  const fs::path alpha = TheTourMaster.fileName;
  const fs::path alphaCopy = TestSupport::TestFolder() / "AlphaCopy.kpf";
  const fs::path betaCopy = TestSupport::TestFolder() / "BetaCopy.kpf";
  // The proposal is the start folder joined to the suggested name of the latest file request.
  const auto proposed = [this] {
    const TestSupport::FileRequest& request = ui_.fileRequests().back();
    return request.startFolder / request.suggestedName;
  };

  ui_.setNextFileName(alphaCopy);
  Trigger("FileSaveCopyAs");
  EXPECT_EQ(proposed(), alpha);
  ASSERT_EQ(ReadFileBytes(alphaCopy), ReadFileBytes(alpha));

  ui_.setNextFileName(beta);
  Trigger("FileOpen");
  ASSERT_EQ(fs::path(TheTourMaster.fileName), beta);
  // Beta is first proposed its own file, not alphaCopy, the last name chosen for alpha.
  Trigger("FileSaveCopyAs");  // cancelled
  EXPECT_EQ(proposed(), beta) << "A's copy proposed for B";
  ui_.setNextFileName(betaCopy);
  Trigger("FileSaveCopyAs");
  // This request is the one that chose betaCopy, so its proposal is still beta; only the next
  // request shows the remembered name.
  EXPECT_EQ(proposed(), beta);
  Trigger("FileSaveCopyAs");  // cancelled
  EXPECT_EQ(proposed(), betaCopy) << "the same tournament keeps its last name";
  EXPECT_EQ(ReadFileBytes(betaCopy), ReadFileBytes(beta));
  // Writing betaCopy left alphaCopy as it was.
  EXPECT_EQ(ReadFileBytes(alphaCopy), ReadFileBytes(alpha)) << "A's copy was replaced";

  ui_.setNextFileName(alpha);
  Trigger("FileOpen");
  Trigger("FileSaveCopyAs");  // cancelled
  // The last name chosen was betaCopy, for beta, so reopened alpha is proposed its own file again.
  EXPECT_EQ(proposed(), alpha);
  // No box appears anywhere in this sequence.
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
}

TEST_F(FileCommandsTest, ExitOfACompletedTournamentForgetsItAndLogsOnce) {
  TestSupport::BuildRegister(5, 4, "done.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  // The state is forced to TournamentCompleted before the window is closed.
  TheTourMaster.state = TourStates::TournamentCompleted;
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  const std::string log = ReadFileBytes(AppPath(FileNames::ErrorLogFile));
  // find equal to rfind means SHUTDOWN occurs at most once in the log; the next check makes sure
  // it occurs at all.
  EXPECT_EQ(log.find("SHUTDOWN"), log.rfind("SHUTDOWN"));
  EXPECT_NE(log.find("SHUTDOWN"), std::string::npos);
}

// File|Exit with a changed player stops at the File menu's word and asks
// nothing more.
TEST_F(FileCommandsTest, ExitWithAChangedPlayerAsksForTheEditFirst) {
  StartWithRegister(5, 0, "exit.kpf");
  // Player 2 is opened in the edit form and marked as changed by setting ChangedFields to 1.
  window_->EditPlayer(2);
  EditForm().ChangedFields = 1;
  ui_.clear();
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Trigger("FileExit");
  // Exit stops at the edit: the window, the form and the changed count all stay, and exactly one
  // box names the editing message.
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(EditForm().isVisible());
  EXPECT_EQ(EditForm().ChangedFields, 1U);
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_NE(ui_.boxes()[0].text.find(Tools::LoadText(TextId::MessageEditingBeforeFileMenu)),
            std::string::npos)
      << ui_.boxes()[0].text;

  // Unchanged, the form goes and the program ends without a question.
  EditForm().ChangedFields = 0;
  ui_.clear();
  Trigger("FileExit");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
}

TEST_F(FileCommandsTest, ExitDuringAManualPairingAsksAndCancelKeepsRunning) {
  TestSupport::BuildRegister(5, 4, "manual.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  // The state is forced to ManualDraw before the window is closed.
  TheTourMaster.state = TourStates::ManualDraw;
  // The preferences file is read first, so the cancelled exit can be shown to write nothing to it.
  const std::string prefs = ReadFileBytes(AppPath(FileNames::PrefsFile));
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  // close() returns false because the Cancel answer refused the close.
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(window_->isVisible());
  ASSERT_EQ(ui_.boxes().size(), 1u);
  // The warning is three loaded texts joined in order: what exit loses, the manual pairings lost,
  // and the choice.
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageExitLoses) +
                                         Tools::LoadText(TextId::MessageExitLosesManualPairings) +
                                         Tools::LoadText(TextId::MessageExitChoose));
  EXPECT_EQ(ReadFileBytes(AppPath(FileNames::PrefsFile)), prefs);
  // A cancelled exit logs no SHUTDOWN line.
  EXPECT_EQ(ReadFileBytes(AppPath(FileNames::ErrorLogFile)).find("SHUTDOWN"), std::string::npos);
}

}  // namespace
