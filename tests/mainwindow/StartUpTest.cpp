// The main window's start-up: in an empty start folder, with a tournament to
// re-open (or a remembered file that is none, or a legacy file converted in
// folders that refuse their sync), after a run that crashed, beside a
// running copy of the program (its tournament), and where the keys are once
// it is up.

#include "commands/Commands.h"
#include "common/FakeUiServices.h"
#include "common/LegacyFixture.h"
#include "common/ReadOnlyFolder.h"
#include "common/TestFolder.h"
#include "common/UnsyncedFolders.h"
#include "dialogs/NewForm.h"
#include "draw/BoardResults.h"
#include "guisupport/Children.h"
#include "guisupport/HelpKey.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/FileMenu.h"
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
#include "tools/Cp1252.h"
#include "tools/ETour.h"
#include "tools/ErrorLog.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;

#ifdef TARNEL_PROGRAM
// The program itself, started in folder on the offscreen platform, as the
// copy a director has running; killed when the test ends.
class RunningProgram {
 public:
  explicit RunningProgram(const fs::path& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(QString::fromStdString(folder.string()));
    // Never read, so never a pipe that fills and stops the program.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(QStringLiteral(TARNEL_PROGRAM), {});
    process_.waitForStarted(SafetyMs);
  }
  ~RunningProgram() {
    process_.kill();
    process_.waitForFinished(SafetyMs);
    std::error_code ignored;
    for (const fs::path& lock : locks_) fs::remove(lock, ignored);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Waits until done holds; false when the program ended first or it did
  // not hold within the safety time (a start-up many times slower than on
  // a loaded machine).
  bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
      if (!Running() || waited.hasExpired(SafetyMs)) return false;
      QTest::qWait(20);
    }
    return true;
  }
  bool Running() const { return process_.state() == QProcess::Running; }
  // The lock files of files in the folder every copy of the program shares,
  // which a killed copy leaves there: removed once it is gone.
  void LeavesLocksOf(std::initializer_list<fs::path> files) {
    for (const fs::path& file : files) locks_.push_back(Tools::SameFileLockPath(file));
  }

 private:
  static constexpr int SafetyMs = 60000;
  QProcess process_;
  std::vector<fs::path> locks_;
};
#endif

class StartUpTest : public TestSupport::MainWindowFixture {};

TEST_F(StartUpTest, FirstStartInAnEmptyFolder) {
  Start();
  EXPECT_TRUE(fs::is_regular_file(AppPath(FileNames::PrefsFile)));
  EXPECT_TRUE(fs::is_directory(AppPath(FileNames::ToursFolder)));
  EXPECT_EQ(TheTourMaster.state, TourStates::NoTournament);
  EXPECT_EQ(Status(0), "Ready");
  EXPECT_EQ(Status(1), "No tournament selected");
  for (int row = 0; row < MainCommands::Count; ++row) {
    const MainCommands::Command command = MainCommands::Numbered(row);
    const bool expected = command == MainCommands::FileNew || command == MainCommands::FileOpen ||
                          command == MainCommands::FileClose;
    EXPECT_EQ(Enabled(command), expected) << "command " << row;
  }
  // The error log holds its header line only.
  const std::string log = ReadFileBytes(AppPath(FileNames::ErrorLogFile));
  EXPECT_NE(log.find(FileNames::VersionText), std::string::npos);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(window_->windowTitle().toStdString(), "Tarnel");
}

TEST_F(StartUpTest, StartUpReopensTheRememberedTournament) {
  TestSupport::BuildRegister(5, 4, "autumn.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  ThePrefs.AutostartFile = file;
  ThePrefs.Save();
  Start();
  EXPECT_EQ(TheTourMaster.fileName, file);
  EXPECT_EQ(Grid().RowCount(), 7);
  EXPECT_EQ(Status(0), "Ready - re-opened " + file);
}

// A remembered file that is no tournament is dropped with a box naming it;
// one that cannot be opened is told as the opening's failure. Either way the
// start-up goes on and saves the preferences, whose folder here refuses its
// sync: the opening's failure does not silence the doubt of that separate
// save, told last.
TEST_F(StartUpTest, StartUpDropsARememberedFileThatIsNoTournament) {
  struct Case {
    const char* name;
    const char* bytes;
    bool dropped;  // forgotten as no tournament at all
  };
  for (const Case c : {Case{"notes.txt", "x", true}, Case{"broken.kpf", "not a tournament file", false}}) {
    SCOPED_TRACE(c.name);
    const fs::path other = TestSupport::TestFolder() / c.name;
    TestSupport::WriteFileBytes(other, c.bytes);
    ThePrefs.AutostartFile = other.string();
    ThePrefs.Save();
    ui_.clear();
    {
      const TestSupport::UnsyncedFolders unsynced;
      Start();
    }
    EXPECT_EQ(TheTourMaster.state, TourStates::NoTournament);
    ASSERT_EQ(ui_.boxes().size(), 2u) << testing::PrintToString(ui_.boxTexts());
    EXPECT_NE(ui_.boxes().front().caption, "WARNING");
    EXPECT_NE(ui_.boxes().front().text.find(c.name), std::string::npos);
    EXPECT_EQ(ui_.boxes().back().caption, "WARNING");
    EXPECT_EQ(ui_.boxes().back().text,
              ToolsGUI::WithNameBelow(Tools::LoadText(TextId::MessageSaveNotConfirmed),
                                      AppPath(FileNames::PrefsFile).parent_path().string()));
    if (c.dropped) {
      EXPECT_EQ(
          ui_.boxes().front().text,
          ToolsGUI::WithNameBelow(Tools::LoadText(TextId::MessageStartFileNotTournament), other.string()));
      EXPECT_TRUE(ThePrefs.AutostartFile.empty());
      EXPECT_NE(ReadFileBytes(AppPath(FileNames::PrefsFile)).find("TOURFILE=\r\n"), std::string::npos);
    }
    window_.reset();
  }
}

// The start-up saves in no command: the converted file of a legacy start-up
// file and the preferences. Folders that refuse their sync are told once,
// when the start-up ends, and no later command tells them again.
TEST_F(StartUpTest, AStartUpFileConvertedWithoutTheDisksConfirmationIsOpenAndToldOnce) {
  const fs::path legacy = TestSupport::TestFolder() / "SPRING.95";
  TestSupport::WriteFileBytes(legacy, TestSupport::OneRoundLegacyBytes("SPRING.95"));
  ThePrefs.AutostartFile = legacy.string();
  ThePrefs.Save();
  {
    const TestSupport::UnsyncedFolders unsynced;
    Start();
  }
  const fs::path converted = TestSupport::TestFolder() / "SPRING_95.kpf";
  EXPECT_EQ(TheTourMaster.fileName, converted.string());
  EXPECT_EQ(Grid().RowCount(), 4);
  EXPECT_NE(ReadFileBytes(AppPath(FileNames::PrefsFile)).find("TOURFILE=" + converted.string() + "\r\n"),
            std::string::npos);
  ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "WARNING");
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageSaveNotConfirmed) + "\r\n" +
                                     Cp1252::FromUtf8(TestSupport::TestFolder().string()));

  ui_.clear();
  ui_.setNextFileName(TestSupport::TestFolder() / "copy.kpf");
  Trigger("FileSaveCopyAs");
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
}

// The log of a run that crashed is still there once the program is started
// again.
TEST_F(StartUpTest, StartUpKeepsTheLastRunsLog) {
  const fs::path log = AppPath(FileNames::ErrorLogFile);
  const fs::path kept = ToolsGUI::PreviousLogPath(log);
  TestSupport::WriteFileBytes(log, "01/03/2024 10:00:00 Version 6.5.1\r\nthe crashed run's error\r\n");
  Start();
  EXPECT_EQ(ReadFileBytes(kept), "01/03/2024 10:00:00 Version 6.5.1\r\nthe crashed run's error\r\n");
  const std::string fresh = ReadFileBytes(log);
  EXPECT_NE(fresh.find(FileNames::VersionText), std::string::npos);
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), '\n'), 1);
}

#ifdef TARNEL_PROGRAM
// The program runs in the start folder with its tournament open; a second
// copy started in the same folder (this test's window) is told that the
// tournament is in use, by its name, and leaves the running copy's log as it
// stands: not moved aside, nothing written into it, also at its exit.
TEST_F(StartUpTest, ASecondCopyNamesTheTournamentInUseAndLeavesTheRunningCopysLog) {
  TestSupport::BuildRegister(5, 0, "held.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  // Only the tournament to reopen: the running copy writes every setting
  // back at the end of its start-up, once the tournament is open.
  const fs::path prefs = AppPath(FileNames::PrefsFile);
  const std::string startPrefs = "TOURFILE=" + file + "\r\n";
  TestSupport::WriteFileBytes(prefs, startPrefs);
  const fs::path log = AppPath(FileNames::ErrorLogFile);

  RunningProgram first(TestSupport::TestFolder());
  ASSERT_TRUE(first.WaitFor([&] { return ReadFileBytes(prefs) != startPrefs; }))
      << "the running copy did not finish its start-up";
  const std::string firstLog = ReadFileBytes(log);
  ASSERT_NE(firstLog.find(FileNames::VersionText), std::string::npos);
  // Its locks, which a copy that is killed leaves behind in the folder all
  // copies share.
  first.LeavesLocksOf({file, log});

  Start();
  ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageCannotOpenFile) + "\r\n" + file);
  EXPECT_EQ(TheTourMaster.state, TourStates::NoTournament);
  window_->close();
  window_.reset();
  EXPECT_TRUE(first.Running());
  EXPECT_EQ(ReadFileBytes(log), firstLog);
  EXPECT_FALSE(fs::exists(ToolsGUI::PreviousLogPath(log)));
}
#endif

TEST_F(StartUpTest, StartUpLeavesTheKeysOnTheNewPlayerRow) {
  StartWithRegister(5, 4, "keys.kpf");
  RegGUI::GRegGrid& grid = Grid();
  EXPECT_EQ(QApplication::focusWidget(), &grid);
  EXPECT_EQ(grid.Col(), RegGUI::RegColumns::Name);
  EXPECT_EQ(grid.Row(), 6);
  const QImage picture = grid.grab().toImage();
  ASSERT_TRUE(
      picture.save(QString::fromStdString(TestSupport::ScreenshotFile("register-at-start.png").string())));

  ExpectMoveThenEnterOpens(Qt::Key_Up, 5);
}

}  // namespace
