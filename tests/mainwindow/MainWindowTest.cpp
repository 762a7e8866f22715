// The main window on real widgets: start-up in an empty start folder, with a
// tournament to re-open and beside a running copy of the program, the
// enabling of every command control in every state, a forbidden command
// refused and one the table does not know reported as a fault, the round box
// (also while a changed player waits), Open (current and legacy), Open
// refusing damaged files, Close and the exit check, the register's keys after
// start-up and a header click, Delete of rows picked by their numbers, the
// menus' letters, and pictures of the window.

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
#include "mainwindow/EditTubes.h"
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
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;

// The command-by-state table as the program must keep it ('1' allowed), one row
// per command, states 0 to 12.
constexpr std::array<const char*, MainCommands::Count> StateTable = {
    ".............", "11111111.....", "111111111....", ".11111111...1", ".11..........",
    "..1..........", "...1.........", "........1....", "....1111....1", "...1..1....1.",
    "...1..1......", "....111111..1", "..........1..", "....1....1...", "..........11.",
    "....1111....1", "111111111.111", "..11111111111", "..1..........", "..1..........",
    "..1..........", ".111.........", ".111..1......", ".111..1......", ".11.111......",
};

class MainWindowTest : public TestSupport::MainWindowFixture {
 protected:
  // Ten players with two rounds played, opened in a window started
  // afresh; returns the tournament's file.
  std::string OpenTwoRoundsPlayed(const char* fileName) {
    TestSupport::BuildRegister(10, 0, fileName);
    TestSupport::PlayRounds(2);
    const std::string file = TheTourMaster.fileName;
    TheTourMaster.New(TourStates::NoTournament);
    Start();
    EXPECT_TRUE(FileMaster::OpenTournament(*window_, file));
    window_->EnableCommands();
    EXPECT_EQ(RoundBox().count(), 2);
    EXPECT_EQ(RoundBox().currentIndex(), 1);
    return file;
  }
};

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

TEST_F(MainWindowTest, FirstStartInAnEmptyFolder) {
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
  EXPECT_EQ(window_->windowTitle().toStdString(), "Tarnel - ");
}

TEST_F(MainWindowTest, EveryControlIsEnabledExactlyWhenItsCommandMayRun) {
  Start();
  for (int state = 0; state <= 12; ++state) {
    TheTourMaster.state = static_cast<TourState>(state);
    window_->EnableCommands();
    for (int row = 0; row < MainCommands::Count; ++row) {
      const MainCommands::Command command = MainCommands::Numbered(row);
      if (window_->CommandWidget(command) == nullptr && window_->CommandAction(command) == nullptr) continue;
      bool allowed = StateTable[static_cast<std::size_t>(row)][state] == '1';
      // The one Cancel button cancels a draw and an edit or manual pairing.
      if (command == MainCommands::CancelDraw)
        allowed =
            allowed ||
            StateTable[static_cast<std::size_t>(MainCommands::Number(MainCommands::CancelEdit))][state] ==
                '1';
      EXPECT_EQ(Enabled(command), allowed) << "command " << row << " state " << state;
    }
  }
}

TEST_F(MainWindowTest, AForbiddenCommandIsRefusedAndDoesNotRun) {
  Start();
  // A control left enabled where its command may not run (state 0).
  auto* fastReg = Child<QPushButton>("FastRegBtn");
  ASSERT_NE(fastReg, nullptr);
  fastReg->setEnabled(true);
  fastReg->click();
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_EQ(ui_.boxes().back().caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes().back().text, RefusalText(TourStates::NoTournament));
  EXPECT_EQ(Grid().Mode, RegGUI::RegModes::Normal);
  EXPECT_EQ(ui_.boxes().size(), 1u);
}

TEST_F(MainWindowTest, ACommandUnknownToTheTableIsALoggedSoftwareErrorAndDoesNotRun) {
  Start();
  const std::string badCommand = "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~";
  // Command 0 and a number past the table's last: no state refuses them,
  // the program started what it does not know.
  for (const MainCommands::Command command :
       {MainCommands::None, MainCommands::Numbered(MainCommands::RunCount)}) {
    ui_.clear();
    bool ran = false;
    EXPECT_FALSE(MainCommands::RunCommand(*window_, command, [&ran] { ran = true; }));
    EXPECT_FALSE(ran);
    ASSERT_EQ(ui_.boxes().size(), 1u) << MainCommands::Number(command);
    EXPECT_EQ(ui_.boxes()[0].caption, "SOFTWARE ERROR");
    EXPECT_EQ(ui_.boxes()[0].text, badCommand);
  }
  const std::string log = ReadFileBytes(AppPath(FileNames::ErrorLogFile));
  size_t logged = 0;
  for (size_t at = log.find(badCommand); at != std::string::npos; at = log.find(badCommand, at + 1)) ++logged;
  EXPECT_EQ(logged, 2u);
}

TEST_F(MainWindowTest, ACommandWhoseWorkThrowsIsEndedAndItsFailureShown) {
  TestSupport::BuildRegister(6, 0, "thrown.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  window_->EnableCommands();
  ASSERT_TRUE(Enabled(MainCommands::FastReg));
  ui_.clear();

  // The work changes the state, the name and the pending message, then
  // fails half-way.
  const bool started = MainCommands::RunCommand(*window_, MainCommands::FastReg, [] {
    TheTourMaster.state = TourStates::RegistrationClosed;
    TheTourMaster.name = "Thrown Cup";
    TheTourMaster.SetPendingStatus(TextId::MessageReady);
    ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModuleTarnelForm, TextId::FunctionRunCommand,
                        TextId::MessageNotEnoughMemory);
  });

  EXPECT_TRUE(started);
  // EndCommand ran: controls for the new state, caption and status.
  EXPECT_FALSE(Enabled(MainCommands::FastReg));
  EXPECT_TRUE(Enabled(MainCommands::FileClose));
  EXPECT_NE(window_->windowTitle().toStdString().find("Thrown Cup"), std::string::npos);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageReady));
  EXPECT_EQ(Status(1), Tools::LoadText(TextId::TourStateTexts + ToByte(TourStates::RegistrationClosed)));
  // And the failure was shown once.
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_NE(ui_.boxes()[0].text.find(Tools::LoadText(TextId::MessageNotEnoughMemory)), std::string::npos);
}

TEST_F(MainWindowTest, NewCreatesTheTournamentFileAndShowsIt) {
  Start();
  bool done = false;
  AnswerNewTournament(QStringLiteral("spring open"), QStringLiteral("2026"), done);
  Trigger("FileNew");
  ASSERT_TRUE(done);
  const fs::path file = ToursPath("SpringOpen_26.kpf");
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(TheTourMaster.fileName, file.string());
  EXPECT_EQ(TheTourMaster.state, TourStates::WaitingToRegister);
  EXPECT_EQ(ThePrefs.AutostartFile, file.string());
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageReadyEnterPlayer));
  EXPECT_EQ(Grid().RowCount(), 2);
  EXPECT_EQ(RoundBox().count(), 0);
  EXPECT_NE(window_->windowTitle().toStdString().find("Spring Open-2026"), std::string::npos);
  // The controls of state 1.
  EXPECT_TRUE(Enabled(MainCommands::FileClose));
  EXPECT_FALSE(Enabled(MainCommands::FastReg));
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(file.string()));
  EXPECT_EQ(aside.state, TourStates::WaitingToRegister);
  EXPECT_EQ(aside.year, 2026u);
}

TEST_F(MainWindowTest, AFailedNewKeepsTheOpenTournament) {
  TestSupport::BuildRegister(6, 0, "open.kpf");
  const std::string open = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, open));
  // Something that is no file stands where the new file would go.
  fs::create_directories(ToursPath("Blocked_26.kpf"));
  bool done = false;
  AnswerNewTournament(QStringLiteral("blocked"), QStringLiteral("2026"), done);
  ui_.setDefaultAnswer(Platform::BoxResult::Yes);  // replace what is there
  Trigger("FileNew");
  ASSERT_TRUE(done);
  EXPECT_EQ(TheTourMaster.fileName, open);
  EXPECT_EQ(TheTourMaster.playerCount, 6u);
  EXPECT_TRUE(TheTourMaster.HoldsFileLock());
  EXPECT_EQ(Grid().RowCount(), 8);
  EXPECT_EQ(ThePrefs.AutostartFile, open);
  EXPECT_NE(ui_.boxTexts().back().find(Tools::LoadText(TextId::MessageCannotCreateTournament)),
            std::string::npos);
}

TEST_F(MainWindowTest, NewSeededKeepsThePlayersWithoutTheirRegistration) {
  TestSupport::BuildRegister(6, 0, "seed.kpf");
  const std::string seed = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ui_.setNextFileName(seed);
  bool seeded = false;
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
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);
  EXPECT_EQ(TheTourMaster.playerCount, 6u);
  EXPECT_EQ(TheTourMaster.Registered, 0);
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Reg, 1), "");
  EXPECT_EQ(Grid().RowCount(), 8);
}

TEST_F(MainWindowTest, TheRoundBoxShowsAnEarlierRoundAndTheLatestAgain) {
  const std::string file = OpenTwoRoundsPlayed("rounds.kpf");
  ASSERT_FALSE(HasFailure());
  QComboBox* box = &RoundBox();
  ASSERT_TRUE(Enabled(MainCommands::ViewRound));

  const auto choose = [box](int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  };
  choose(0);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.state, TourStates::PastRound);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageViewingPastRound));
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(file));
  EXPECT_EQ(aside.currentRound, 1u);

  // A result missing in the past round keeps the director there.
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, ResultCodes::NoResult, ResultCodes::NoResult));
  choose(1);
  EXPECT_EQ(ui_.boxTexts().back(), Tools::LoadText(TextId::MessageCannotChangeRoundMissingResults));
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(box->currentIndex(), 0);

  ASSERT_TRUE(DrawMaster::SetBoardResult(1, ResultCodes::Win, ResultCodes::Loss));
  choose(1);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageLatestRoundRestored));
}

// While a changed player waits in the Edit Player form, the round box's list
// is refused as it drops down and a round chosen from it is ignored without
// a second word; the arrow keys on the closed box are refused as any other
// command is. Once the change is saved, the next round chosen is taken, from
// the list or with the keys, also after a refused list closed by Esc.
TEST_F(MainWindowTest, OnlyARoundChosenFromARefusedListIsIgnored) {
  OpenTwoRoundsPlayed("refused.kpf");
  ASSERT_FALSE(HasFailure());
  QComboBox* box = &RoundBox();
  const std::string refusal = Tools::LoadText(TextId::MessageEditPendingBeforeCommand);
  QLineEdit* club = TestSupport::Child<QComboBox>(EditForm(), "ClubBox")->lineEdit();
  const auto change = [&] {
    window_->EditPlayer(2);
    club->setFocus();
    QTest::keyClicks(club, "Zz");
    ASSERT_NE(EditForm().ChangedFields, 0u);
  };
  const auto save = [&] {
    TestSupport::Child<QPushButton>(EditForm(), "OKBtn")->click();
    ASSERT_EQ(EditForm().ChangedFields, 0u);
  };
  // F4 drops the list down; the list takes the keys while it is open.
  const auto dropDown = [box] {
    QTest::keyClick(box, Qt::Key_F4);
    return box->view()->isVisible();
  };
  const auto refusals = [&] {
    return std::count_if(ui_.boxes().begin(), ui_.boxes().end(),
                         [&](const auto& shown) { return shown.text.find(refusal) != std::string::npos; });
  };

  ASSERT_NO_FATAL_FAILURE(change());
  ui_.clear();
  ASSERT_TRUE(dropDown());
  EXPECT_EQ(refusals(), 1);
  QTest::keyClick(box->view(), Qt::Key_Up);
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(box->currentIndex(), 1);
  EXPECT_EQ(ui_.boxes().size(), 1u);

  // Closed by Esc, the refused list leaves the keys on the box to the
  // command's own check, which names the change again.
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  EXPECT_FALSE(box->view()->isVisible());
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(refusals(), 3);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(box->currentIndex(), 1);

  // Saved after a refused list closed by Esc: the next choice is taken, with
  // the keys on the closed box and from the list.
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  ASSERT_NO_FATAL_FAILURE(save());
  ui_.clear();
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.state, TourStates::PastRound);

  ASSERT_NO_FATAL_FAILURE(change());
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  ASSERT_NO_FATAL_FAILURE(save());
  ui_.clear();
  ASSERT_TRUE(dropDown());
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
}

TEST_F(MainWindowTest, OpenShowsTheTournamentAndRemembersIt) {
  TestSupport::BuildRegister(12, 4, "spring.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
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
  EXPECT_NE(ReadFileBytes(AppPath(FileNames::PrefsFile)).find("TOURFILE=" + file), std::string::npos);
  EXPECT_NE(window_->windowTitle().toStdString().find("(" + file + ")"), std::string::npos);
  EXPECT_TRUE(Enabled(MainCommands::FastReg));

  // A file that is not a tournament, one cut short (a copy that stopped
  // half way) and one of another version: each is refused in one box that
  // names it, and the open one is kept.
  const std::string whole = ReadFileBytes(file);
  std::string newer = whole;
  newer[TourFile::StampLength + TourFile::VersionLength - 1] = '9';
  const struct {
    const char* name;
    std::string bytes;
    int message;
  } refused[] = {
      {"bad.kpf", "not a tournament", TextId::MessageFileCorrupt},
      {"cut short.kpf", whole.substr(0, whole.size() - 100), TextId::MessageFileSizeTampered},
      {"newer.kpf", newer, TextId::MessageFileIncompatible},
  };
  for (const auto& damaged : refused) {
    SCOPED_TRACE(damaged.name);
    const fs::path path = TestSupport::TestFolder() / damaged.name;
    TestSupport::WriteFileBytes(path, damaged.bytes);
    ui_.clear();
    ui_.setNextFileName(path);
    Trigger("FileOpen");
    ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(damaged.message) + "\r\n" + path.string());
    EXPECT_EQ(TheTourMaster.fileName, file);
    EXPECT_EQ(TheTourMaster.playerCount, 12u);
    EXPECT_EQ(Grid().RowCount(), 14);
    EXPECT_EQ(ThePrefs.AutostartFile, file);
    EXPECT_EQ(ReadFileBytes(path), damaged.bytes);
  }
}

TEST_F(MainWindowTest, OpenConvertsALegacyFile) {
  const fs::path legacy = TestSupport::TestFolder() / "SPRING.95";
  TestSupport::WriteFileBytes(legacy, TestSupport::OneRoundLegacyBytes("SPRING.95"));
  Start();
  ui_.setNextFileName(legacy);
  Trigger("FileOpen");
  const fs::path converted = TestSupport::TestFolder() / "SPRING_95.kpf";
  EXPECT_TRUE(fs::is_regular_file(converted));
  EXPECT_EQ(TheTourMaster.fileName, converted.string());
  EXPECT_EQ(ThePrefs.AutostartFile, converted.string());
  EXPECT_EQ(Grid().RowCount(), 4);
  EXPECT_EQ(RoundBox().count(), 1);
}

TEST_F(MainWindowTest, StartUpReopensTheRememberedTournament) {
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

TEST_F(MainWindowTest, StartUpDropsARememberedFileThatIsNoTournament) {
  const fs::path other = TestSupport::TestFolder() / "notes.txt";
  TestSupport::WriteFileBytes(other, "x");
  ThePrefs.AutostartFile = other.string();
  ThePrefs.Save();
  Start();
  EXPECT_EQ(TheTourMaster.state, TourStates::NoTournament);
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_NE(ui_.boxes().front().text.find("notes.txt"), std::string::npos);
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  EXPECT_NE(ReadFileBytes(AppPath(FileNames::PrefsFile)).find("TOURFILE=\r\n"), std::string::npos);
}

// The log of a run that crashed is still there once the program is started
// again.
TEST_F(MainWindowTest, StartUpKeepsTheLastRunsLog) {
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
TEST_F(MainWindowTest, ASecondCopyNamesTheTournamentInUseAndLeavesTheRunningCopysLog) {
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

TEST_F(MainWindowTest, CloseForgetsTheTournamentAndAsksDuringADrawEdit) {
  TestSupport::BuildRegister(5, 4, "close.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  ThePrefs.AutostartFile = file;
  ThePrefs.Save();
  Start();
  Trigger("FileClose");
  EXPECT_EQ(TheTourMaster.state, TourStates::NoTournament);
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  EXPECT_EQ(Status(0), "Tournament Closed");
  EXPECT_EQ(Grid().RowCount(), 2);
  EXPECT_TRUE(ui_.boxes().empty());

  // While a draw is edited the director is asked first.
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  TheTourMaster.state = TourStates::EditingDraw;
  window_->EnableCommands();
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  Trigger("FileClose");
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes().back().caption, "WARNING");
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageCloseLosesDrawEdits) +
                                         Tools::LoadText(TextId::MessageCloseChoose));
  EXPECT_EQ(Status(0), "Close abandoned");
  EXPECT_EQ(TheTourMaster.fileName, file);
}

TEST_F(MainWindowTest, BackupGoesToAFolderOfItsOwnAndReportsEachOutcome) {
  StartWithRegister(6, 0, "club.kpf");
  const fs::path tourFile = TheTourMaster.fileName;
  // The default folder is not the tournaments' folder, where a backup
  // could only fail on the tournament file.
  const fs::path folder = AppPath(FileNames::BackupFolder);
  EXPECT_EQ(fs::path(ThePrefs.BackupPath), folder);
  ASSERT_TRUE(fs::is_directory(folder));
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
  ui_.setWhileBoxShows([&](const TestSupport::RecordedBox&) { statusDuringBox = Status(0); });
  Trigger("FileBackup");
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageBackupTourInBackupFolder));
  EXPECT_EQ(statusDuringBox, "Backing up files - please wait ...");
  EXPECT_EQ(Status(0), "Backup aborted - see Help");

  ThePrefs.BackupPath = (folder / "gone").string();
  Trigger("FileBackup");
  ASSERT_EQ(ui_.boxes().size(), 2u);
  EXPECT_EQ(ui_.boxes()[1].text, "Cannot backup - path does not exist - see Settings|Preferences");

  // A folder that cannot be written is named as the cause, not a device.
  {
    const TestSupport::ReadOnlyFolder locked(folder / "write-protected");
    ThePrefs.BackupPath = locked.Path().string();
    Trigger("FileBackup");
    ASSERT_EQ(ui_.boxes().size(), 3u);
    EXPECT_EQ(ui_.boxes()[2].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui_.boxes()[2].text,
              "Cannot backup - the backup folder cannot be written - choose another folder in "
              "Settings|Preferences");
    EXPECT_EQ(Status(0), "Backup aborted - see Help");
    EXPECT_TRUE(fs::is_empty(locked.Path()));
  }

  Trigger("FileClose");
  Trigger("FileBackup");
  ASSERT_EQ(ui_.boxes().size(), 4u);
  EXPECT_EQ(ui_.boxes()[3].text, "Nothing to Backup");
}

// In a fresh start folder the code and player files are not there yet: a
// backup copies what there is and reports no failure. A tournament opened
// from the backup folder is told to be there already.
TEST_F(MainWindowTest, BackupInAFreshStartFolderSucceedsAndFromTheBackupFolderSaysWhereTheTournamentIs) {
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
  EXPECT_EQ(ReadFileBytes(folder / "fresh.kpf"), bytes);
}

TEST_F(MainWindowTest, SaveCopyAsProposesTheLastNameAndLeavesTheTournamentFile) {
  StartWithRegister(6, 0, "club.kpf");
  const fs::path tourFile = TheTourMaster.fileName;
  const fs::path copy = TestSupport::TestFolder() / "copy.kpf";
  fs::remove(copy);

  ui_.setNextFileName(tourFile);
  Trigger("FileSaveCopyAs");
  ASSERT_EQ(ui_.fileRequests().size(), 1u);
  EXPECT_TRUE(ui_.fileRequests()[0].save);
  EXPECT_EQ(ui_.fileRequests()[0].startFolder / ui_.fileRequests()[0].suggestedName, tourFile);
  ASSERT_EQ(ui_.boxes().size(), 1u) << "a copy onto the tournament file itself";
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text,
            "Cannot copy tournament file - it is the open tournament's own file - choose another name");

  ui_.setNextFileName(copy);
  Trigger("FileSaveCopyAs");
  EXPECT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(Status(0), "Ready - File saved OK");
  EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(tourFile));
  EXPECT_EQ(TheTourMaster.fileName, tourFile.string()) << "changes still go to the open file";

  Trigger("FileSaveCopyAs");  // cancelled
  ASSERT_EQ(ui_.fileRequests().size(), 3u);
  EXPECT_EQ(ui_.fileRequests()[2].startFolder / ui_.fileRequests()[2].suggestedName, copy);
  EXPECT_EQ(ui_.boxes().size(), 1u);

  // The chooser's own words, and a name typed bare becomes a tournament file.
  EXPECT_EQ(ui_.fileRequests()[2].caption, "SAVE COPY AS");
  EXPECT_EQ(ui_.fileRequests()[2].filter, "Tournament(*.kpf);;Any(*.*)");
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
TEST_F(MainWindowTest, SaveCopyAsProposesTheLastNameOnlyForTheTournamentCopied) {
  TestSupport::BuildRegister(8, 0, "beta.kpf");
  const fs::path beta = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  StartWithRegister(6, 0, "alpha.kpf");
  const fs::path alpha = TheTourMaster.fileName;
  const fs::path alphaCopy = TestSupport::TestFolder() / "AlphaCopy.kpf";
  const fs::path betaCopy = TestSupport::TestFolder() / "BetaCopy.kpf";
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
  Trigger("FileSaveCopyAs");  // cancelled
  EXPECT_EQ(proposed(), beta) << "A's copy proposed for B";
  ui_.setNextFileName(betaCopy);
  Trigger("FileSaveCopyAs");
  EXPECT_EQ(proposed(), beta);
  Trigger("FileSaveCopyAs");  // cancelled
  EXPECT_EQ(proposed(), betaCopy) << "the same tournament keeps its last name";
  EXPECT_EQ(ReadFileBytes(betaCopy), ReadFileBytes(beta));
  EXPECT_EQ(ReadFileBytes(alphaCopy), ReadFileBytes(alpha)) << "A's copy was replaced";

  ui_.setNextFileName(alpha);
  Trigger("FileOpen");
  Trigger("FileSaveCopyAs");  // cancelled
  EXPECT_EQ(proposed(), alpha);
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
}

TEST_F(MainWindowTest, ExitOfACompletedTournamentForgetsItAndLogsOnce) {
  TestSupport::BuildRegister(5, 4, "done.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  TheTourMaster.state = TourStates::TournamentCompleted;
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  const std::string log = ReadFileBytes(AppPath(FileNames::ErrorLogFile));
  EXPECT_EQ(log.find("SHUTDOWN"), log.rfind("SHUTDOWN"));
  EXPECT_NE(log.find("SHUTDOWN"), std::string::npos);
}

// File|Exit with a changed player stops at the File menu's word and asks
// nothing more.
TEST_F(MainWindowTest, ExitWithAChangedPlayerAsksForTheEditFirst) {
  StartWithRegister(5, 0, "exit.kpf");
  window_->EditPlayer(2);
  EditForm().ChangedFields = 1;
  ui_.clear();
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Trigger("FileExit");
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

TEST_F(MainWindowTest, ExitDuringAManualPairingAsksAndCancelKeepsRunning) {
  TestSupport::BuildRegister(5, 4, "manual.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  TheTourMaster.state = TourStates::ManualDraw;
  const std::string prefs = ReadFileBytes(AppPath(FileNames::PrefsFile));
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(window_->isVisible());
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageExitLoses) +
                                         Tools::LoadText(TextId::MessageExitLosesManualPairings) +
                                         Tools::LoadText(TextId::MessageExitChoose));
  EXPECT_EQ(ReadFileBytes(AppPath(FileNames::PrefsFile)), prefs);
  EXPECT_EQ(ReadFileBytes(AppPath(FileNames::ErrorLogFile)).find("SHUTDOWN"), std::string::npos);
}

TEST_F(MainWindowTest, HelpMenuItemsAndF1OpenTheirTopics) {
  TestSupport::InstallHelpPage(FileNames::MainHelpFile);
  Start();
  namespace H = MainHelp;
  const struct {
    const char* item;
    int topic;
  } items[] = {{"HelpOverview", H::Overview},
               {"HelpMenus", H::Menus},
               {"HelpIndex", H::MainScreen},
               {"HelpRegEd", H::RegisterEdits},
               {"HelpErr", H::ErrorMessages}};
  for (const auto& c : items) {
    SCOPED_TRACE(c.item);
    ToolsGUI::CloseHelpViewer();
    Trigger(c.item);
    EXPECT_TRUE(ToolsGUI::HelpViewerVisible());
    EXPECT_EQ(ToolsGUI::HelpViewerSource().fragment().toInt(), c.topic);
  }

  // F1 on a control with a topic of its own, else the window's.
  const struct {
    const char* control;
    int topic;
  } controls[] = {
      {"FindBtn", H::FindBtn},       {"RegAllBtn", H::RegAllBtn},     {"UnRegAllBtn", H::UnRegAllBtn},
      {"FastRegBtn", H::FastRegBtn}, {"CloseBtn", H::CloseBtn},       {"PrRegBtn", H::PrRegBtn},
      {"ReOpenBtn", H::ReOpenBtn},   {"RestoreBtn", H::RestoreBtn},   {"RoundBox", H::RoundBox},
      {"PairBtn", H::PairBtn},       {"ManualBtn", H::ManualBtn},     {"EditBtn", H::EditBtn},
      {"SaveBtn", H::SaveBtn},       {"CancelBtn", H::CancelBtn},     {"PrDrawBtn", H::PrDrawBtn},
      {"PrRankBtn", H::PrRankBtn},   {"PrPrizesBtn", H::PrPrizesBtn}, {"MacBox", H::MacBox},
      {"KomiBox", H::KomiBox},       {"NoviceBox", H::NoviceBox},     {"RegGrid", H::MainScreen},
      {"PairGrid", H::MainScreen},   {"ResGrid", H::MainScreen},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control);
    QWidget* control = Child<QWidget>(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(TestSupport::TopicOnF1(*control), c.topic);
  }
}

TEST_F(MainWindowTest, PictureOfTheMainWindowInRoundThree) {
  TestSupport::BuildRegister(60, 4, "picture.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  // The register as it stands in round 3 (the draw side is the draw's).
  TheTourMaster.currentRound = TheTourMaster.latestRound = 3;
  TheTourMaster.state = TourStates::EnteringResults;
  TheTourMaster.Recount();
  Grid().Reload();
  window_->EnableCommands();
  window_->UpdateCaption();
  window_->ShowStatus();
  window_->showNormal();
  window_->resize(1100, 700);
  QApplication::processEvents();
  const QImage picture = window_->grab().toImage();
  ASSERT_TRUE(picture.save(QString::fromStdString(TestSupport::ScreenshotFile("main-window.png").string())));
  TestSupport::ExpectNothingCut(*window_);
}

TEST_F(MainWindowTest, PictureOfTheMainWindowAtItsSmallestSize) {
  TestSupport::BuildRegister(60, 4, "smallest.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ui_.setNextFileName(file);
  Trigger("FileOpen");
  ASSERT_EQ(TheTourMaster.fileName, file);
  window_->showNormal();
  // As small as the layouts let it be.
  window_->resize(1, 1);
  QApplication::processEvents();
  const QImage picture = window_->grab().toImage();
  ASSERT_TRUE(
      picture.save(QString::fromStdString(TestSupport::ScreenshotFile("main-window-smallest.png").string())));
  TestSupport::ExpectNothingCut(*window_);
  TestSupport::ExpectHeadersWhole(Grid());
}

// The contrast of two colours as screens show it: 1 for the same colour, 21
// for black on white.
double Contrast(QColor a, QColor b) {
  const auto luminance = [](QColor c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double x = luminance(a);
  const double y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// With no tournament the tall Find and Draw buttons are disabled, as they
// are under the boxes that File New shows first.
TEST_F(MainWindowTest, ADisabledBigButtonStillShowsItsCaption) {
  Start();
  window_->resize(1100, 700);
  QApplication::processEvents();
  for (const char* name : {"FindBtn", "PairBtn"}) {
    auto* button = Child<QPushButton>(name);
    ASSERT_FALSE(button->isEnabled()) << name;
    const QImage picture = button->grab().toImage();
    picture.save(QString::fromStdString(
        TestSupport::ScreenshotFile(std::string("disabled-") + name + ".png").string()));
    // The face is taken inside the frame at the middle of the left edge; the
    // caption's darkest point lies in the middle of the button.
    const QColor face = picture.pixelColor(4, picture.height() / 2);
    QColor darkest = face;
    for (int y = picture.height() / 3; y < 2 * picture.height() / 3; ++y)
      for (int x = picture.width() / 4; x < 3 * picture.width() / 4; ++x)
        if (qGray(picture.pixel(x, y)) < qGray(darkest.rgb())) darkest = picture.pixelColor(x, y);
    EXPECT_GE(Contrast(face, darkest), 3.0) << name << ": the caption fades into the face";
  }
}

TEST_F(MainWindowTest, StartUpLeavesTheKeysOnTheNewPlayerRow) {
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

TEST_F(MainWindowTest, AHeaderClickKeepsTheCursorForTheKeys) {
  StartWithRegister(10, 4, "header.kpf");
  RegGUI::GRegGrid& grid = Grid();
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  ASSERT_EQ(grid.Row(), 9);
  ClickGridCell(RegGUI::RegColumns::Grade, 0);
  ASSERT_EQ(TheTourMaster.sortColumn, RegGUI::RegColumns::Grade);
  EXPECT_EQ(grid.Row(), 9);
  EXPECT_EQ(grid.Col(), RegGUI::RegColumns::Name);
  ExpectMoveThenEnterOpens(Qt::Key_Down, 10);
}

TEST_F(MainWindowTest, DeleteActsOnTheRowsWhoseNumbersWereClickedAndNamesThem) {
  StartWithRegister(20, 0, "delete.kpf");
  // Player 15 is open in the Edit Player form when the director clicks the
  // numbers of players 7 to 9 in the main window.
  ClickGridCell(RegGUI::RegColumns::Name, 15);
  ASSERT_TRUE(EditForm().isVisible());
  QApplication::setActiveWindow(window_.get());
  ClickGridCell(RegGUI::RegColumns::Id, 7);
  ClickGridCell(RegGUI::RegColumns::Id, 9, Qt::ShiftModifier);

  // The question in a real box over the window, as the director sees it.
  ToolsGUI::GridRect highlighted;
  QImage screen;
  bool timedOut = false;
  ui_.setWhileBoxShows([&](const TestSupport::RecordedBox& asked) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(asked.caption), Tools::ToAnsi(asked.text),
                    QMessageBox::Ok | QMessageBox::Cancel, window_.get());
    timers_.WhenModalShows<QMessageBox>(
        [&](QMessageBox* shown) {
          highlighted = Grid().Selection();
          screen = window_->grab().toImage();
          const QImage question = shown->grab().toImage();
          QPainter painter(&screen);
          painter.drawImage((screen.width() - question.width()) / 2,
                            (screen.height() - question.height()) / 3, question);
          shown->close();
        },
        timedOut);
    box.exec();
    // As the desktop does when a box goes: the window behind it is active again.
    QApplication::setActiveWindow(window_.get());
  });
  const std::string choose =
      Tools::LoadText(TextId::MessageDeleteChooseOk) + Tools::LoadText(TextId::MessageDeleteChooseCancel);

  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  Press(Qt::Key_Delete);
  ASSERT_FALSE(timedOut);
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageDeleteSelectedPlayers) +
                                         "Number of players to delete: 3\n\n" + choose);
  // The rows asked about stay highlighted while the question is up.
  EXPECT_EQ(highlighted, (ToolsGUI::GridRect{RegGUI::RegColumns::Reg, 7, RegGUI::RegColumns::Note, 9}));
  ASSERT_TRUE(
      screen.save(QString::fromStdString(TestSupport::ScreenshotFile("delete-question.png").string())));
  EXPECT_EQ(TestSupport::FileNumbers().size(), 20u);

  ClickGridCell(RegGUI::RegColumns::Id, 7);
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Press(Qt::Key_Delete);
  EXPECT_EQ(ui_.boxes().back().text, Tools::LoadText(TextId::MessageDeleteCurrentPlayer) +
                                         "Player to delete: 0007 Grant,Alan\n\n" + choose);
  const std::set<int> left = TestSupport::FileNumbers();
  EXPECT_EQ(left.count(7), 0u);
  EXPECT_EQ(left.count(15), 1u);
  EXPECT_EQ(left.size(), 19u);
}

TEST_F(MainWindowTest, EveryMenuItemHasAnUnderlinedLetterOfItsOwn) {
  Start();
  // Each menu's items by their captions, in order.
  const std::vector<std::vector<std::string>> design = {
      {"File", "Settings", "Print Shop", "Tools", "Help"},
      {"New ...", "Open ...", "Close", "Save Copy As ...", "Backup", "Import register ...", "Export", "Exit"},
      {"Rank List ...", "Web Results ...", "Ratings ..."},
      {"Rules ...", "Training", "Preferences ..."},
      {"Setup Printer ...", "Print Register", "Print Draw", "Print Results", "Print Ranklist",
       "Print Prizelist", "Print Cards ...", "Test Printer"},
      {"Groups", "View Rank List", "View Prize List", "Simulate Results", "Clear Results", "Pairing Report"},
      {"Overview", "Menus", "Main Screen", "Register Edits", "Error Messages", "About ..."},
  };
  // The menu bar and every menu below it, each menu before its sub-menus.
  std::vector<QList<QAction*>> menus = {window_->menuBar()->actions()};
  for (std::size_t m = 0; m < menus.size(); ++m) {
    std::vector<QList<QAction*>> below;
    for (QAction* action : menus[m]) {
      if (action->menu() != nullptr) below.push_back(action->menu()->actions());
    }
    menus.insert(menus.begin() + static_cast<std::ptrdiff_t>(m) + 1, below.begin(), below.end());
  }
  ASSERT_EQ(menus.size(), design.size());
  for (std::size_t m = 0; m < menus.size(); ++m) {
    std::vector<std::string> texts;
    std::set<int> letters;
    for (QAction* action : menus[m]) {
      if (action->isSeparator()) continue;
      QString text = action->text();
      SCOPED_TRACE(text.toStdString());
      EXPECT_EQ(action->shortcut(), QKeySequence());
      const QKeySequence letter = QKeySequence::mnemonic(text);
      ASSERT_FALSE(letter.isEmpty());
      EXPECT_TRUE(letters.insert(letter[0].toCombined()).second) << "letter used twice in its menu";
      texts.push_back(text.remove(QLatin1Char('&')).toStdString());
    }
    EXPECT_EQ(texts, design[m]);
  }

  // The letter chooses its item in the open menu.
  QMenu* file = window_->menuBar()->actions().front()->menu();
  file->popup(window_->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  QTest::keyClick(file, Qt::Key_O);
  EXPECT_EQ(ui_.fileRequests().size(), 1u);
}

}  // namespace
