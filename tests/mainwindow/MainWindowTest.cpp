// The main window on real widgets: the Help menu and F1, pictures of the
// window, the captions of its disabled big buttons, the register's keys after
// a header click, Delete of rows picked by their numbers, and the menus'
// letters.

#include "common/FakeUiServices.h"
#include "guisupport/HelpKey.h"
#include "guisupport/TestTimers.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/RegisterFixture.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/HelpViewer.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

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

class MainWindowTest : public TestSupport::MainWindowFixture {};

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
  ASSERT_TRUE(TestSupport::WindowsSettled());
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
  ASSERT_TRUE(TestSupport::WindowsSettled());
  const QImage picture = window_->grab().toImage();
  ASSERT_TRUE(
      picture.save(QString::fromStdString(TestSupport::ScreenshotFile("main-window-smallest.png").string())));
  TestSupport::ExpectNothingCut(*window_);
  TestSupport::ExpectHeadersWhole(Grid());
}

// With no tournament the tall Find and Draw buttons are disabled, as they
// are under the boxes that File New shows first.
TEST_F(MainWindowTest, ADisabledBigButtonStillShowsItsCaption) {
  Start();
  window_->resize(1100, 700);
  ASSERT_TRUE(TestSupport::WindowsSettled());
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
