#pragma once
// The real main window for the window tests: made in the test's start
// folder, its deferred start-up run, with scripted boxes and file choosers,
// and the ways a test reaches its controls, keys and status line.

#include "commands/Commands.h"
#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "guisupport/Children.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/EditTubes.h"
#include "mainwindow/PrefsSaveTimer.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/ResultGrid.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Prefs.h"
#include "printing/PrinterAPI.h"
#include "tools/Text.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace TestSupport {

class MainWindowFixture : public testing::Test {
 protected:
  // The window made and its deferred start-up run, as at a start of the
  // program: the printer is created afresh.
  void Start() {
    PrinterAPI::ResetPrinter();
    StartOverThePrinter();
  }
  // The same over the printer as it stands: one created already refuses to
  // start again, as a printer that fails at the start-up.
  void StartOverThePrinter() {
    window_ = std::make_unique<TTarnelFrm>();
    window_->show();
    // Up to 10 s for its deferred start-up.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->Ready(); }, 10000))
        << "the main window's start-up did not finish within 10 s";
  }

  // The program closed as the director closes it and started again in the
  // same start folder: what it held in memory is gone, its files stay.
  void Restart() {
    window_->close();
    ASSERT_FALSE(window_->isVisible()) << "the window refused to close";
    window_.reset();
    ResetTheTourMaster();
    GTour::SetSortTour(nullptr);
    ResetEditTubes();
    ThePrefs.Reset();
    Start();
  }

  void TearDown() override {
    if (window_) {
      window_->hide();
      window_.reset();
    }
  }

  bool Enabled(MainCommands::Command command) const {
    if (QWidget* widget = window_->CommandWidget(command)) return widget->isEnabled();
    if (QAction* action = window_->CommandAction(command)) return action->isEnabled();
    return false;
  }

  template <typename W>
  W* Child(const char* name) const {
    return TestSupport::Child<W>(*window_, name);
  }
  RegGUI::GRegGrid& Grid() const { return *Child<RegGUI::GRegGrid>("RegGrid"); }
  // The main window started over the tournament file in hand, which it
  // re-opens as the file it remembers.
  void StartOverTheFile() {
    ThePrefs.AutostartFile = TheTourMaster.fileName;
    ThePrefs.Save();
    TheTourMaster.New(TourStates::NoTournament);
    Start();
  }
  // The main window started over a register of count players, which it
  // re-opens.
  void StartWithRegister(int count, int listedEvery, const char* fileName) {
    TestSupport::BuildRegister(count, listedEvery, fileName);
    StartOverTheFile();
  }
  // A key as the keyboard gives it: to the control that has the focus.
  void Press(int key, Qt::KeyboardModifiers modifiers = {}) const {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window_.get(), static_cast<Qt::Key>(key), modifiers);
  }
  // A move key takes the register's cursor to row, and Enter opens the
  // player there in the Edit Player form.
  void ExpectMoveThenEnterOpens(int key, int row) const {
    Press(key);
    EXPECT_EQ(Grid().Row(), row);
    Press(Qt::Key_Return);
    EXPECT_TRUE(EditForm().isVisible());
    EXPECT_EQ(TheEditTube.RegisterRow, row);
  }
  // A click on a cell of the register grid as it lies on the screen.
  void ClickGridCell(int column, int row, Qt::KeyboardModifiers modifiers = {}) const {
    const QRect cell = Grid().CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << column << "," << row << " not in view";
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, cell.center());
  }
  // The Edit Player form, the window's child.
  TEditPlayerFrm& EditForm() const {
    auto* form = window_->findChild<TEditPlayerFrm*>();
    EXPECT_NE(form, nullptr);
    return *form;
  }
  QComboBox& RoundBox() const { return *Child<QComboBox>("RoundBox"); }
  ResGUI::GResGrid& Results() const { return *Child<ResGUI::GResGrid>("ResGrid"); }

  // Every board of the viewed round given its result by key in Black's
  // column: Black wins odd boards, White even ones; Enter starts each next
  // batch.
  void TypeRound() const {
    // A report closed, the keys go to the main window again.
    QApplication::setActiveWindow(window_.get());
    ResGUI::GResGrid& grid = Results();
    const int boards = static_cast<int>(TheTourMaster.Boards.size()) - 1;
    for (int board = 1; board <= boards; ++board) {
      const int row = grid.RowOfBoard(board);
      if (ToolsGUI::GField::ActiveField == nullptr) {
        if (board == 1) {
          const QRect cell = grid.CellRect(ResGUI::ResultColumns::BlackResult, row);
          ASSERT_FALSE(cell.isEmpty());
          QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        } else {
          Press(Qt::Key_Return);
        }
      }
      ASSERT_EQ(grid.Row(), row) << "board " << board;
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, board % 2 == 1 ? '1' : '0');
    }
  }

  // Fills the New Tournament dialog once it is up and presses OK (done
  // set); closes the dialog should it still be open after 5 s.
  void AnswerNewTournament(const QString& name, const QString& year, bool& done) {
    timers_.After(0, [=, &done] {
      QWidget* form = QApplication::activeModalWidget();
      if (form == nullptr) return;
      auto* nameBox = form->findChild<QComboBox*>(QStringLiteral("TourBox"));
      auto* yearBox = form->findChild<QLineEdit*>(QStringLiteral("YearEd"));
      auto* ok = form->findChild<QPushButton*>(QStringLiteral("OkBtn"));
      if (nameBox == nullptr || yearBox == nullptr || ok == nullptr) return;
      nameBox->lineEdit()->setText(name);
      yearBox->setText(year);
      ok->click();
      done = true;
    });
    // Only the New Tournament dialog: a long test has other modal windows
    // open by then, driven by timers of their own.
    timers_.After(5000, [] {
      QWidget* form = QApplication::activeModalWidget();
      if (form != nullptr && form->findChild<QComboBox*>(QStringLiteral("TourBox")) != nullptr) form->close();
    });
  }
  void Trigger(const char* item) const { Child<QAction>(item)->trigger(); }
  // The viewer of type Form that item opens; look sees it once it is
  // active, then Esc closes it.
  template <typename Form>
  void View(const char* item, const std::function<void(Form&)>& look) {
    bool timedOut = false;
    bool shown = false;
    timers_.WhenModalIsActive<Form>(
        [&](Form* form) {
          shown = true;
          QApplication::processEvents();
          look(*form);
          QTest::keyClick(form, Qt::Key_Escape);
        },
        timedOut);
    Trigger(item);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(timedOut) << "Esc did not close the viewer";
  }
  // The preferences save that the window's last resize or move made due,
  // or that waits for a held file, over.
  void WaitForPrefsSave() const {
    const auto* save = window_->findChild<TarnelGUI::PrefsSaveTimer*>();
    ASSERT_NE(save, nullptr);
    for (int tries = 0; tries < 6000 && save->Pending(); ++tries) QTest::qWait(10);
    ASSERT_FALSE(save->Pending());
  }
  std::string Status(int panel) const { return Child<ToolsGUI::StatusLine>("StatusBar")->PanelText(panel); }
  // From now on each box is also put up as a real modal box over the
  // window, as the director sees it, and closed by Esc once it is active.
  // The window is not made active again as the box goes: the desktop gives
  // it back only after the code that follows the box has run, which
  // WindowActiveAgain stands for.
  void ShowBoxesOverTheWindow() {
    ui_.setWhileBoxShows([this](const TestSupport::RecordedBox& asked) {
      QMessageBox box(QMessageBox::Warning, QString::fromStdString(asked.caption), Tools::ToAnsi(asked.text),
                      QMessageBox::Ok, window_.get());
      timers_.WhenModalIsActive<QMessageBox>(
          [](QMessageBox* shown) { QTest::keyClick(shown, Qt::Key_Escape); }, boxTimedOut_);
      box.exec();
    });
  }
  void WindowActiveAgain() const { QApplication::setActiveWindow(window_.get()); }
  // A click on the arrow at one end of a scroll bar (direction +1 the down
  // or right one), as the director clicks it; then the window idles, so
  // that what the release set going has run before his next key.
  static void ClickScrollArrow(QScrollBar& bar, int direction) {
    ASSERT_TRUE(bar.isVisible());
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QRect arrow = bar.style()->subControlRect(
        QStyle::CC_ScrollBar, &option,
        direction > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, &bar);
    ASSERT_FALSE(arrow.isEmpty());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, arrow.center());
    QApplication::processEvents();
  }

  TestSupport::FakeUiServices ui_;
  std::unique_ptr<TTarnelFrm> window_;
  // Set when a box of ShowBoxesOverTheWindow did not close on Esc.
  bool boxTimedOut_ = false;
  // Last, so that its timers go before the window they act on.
  TestSupport::TestTimers timers_;
};

// The file over rounds 1 to r: every player paired in each, nobody meets an
// opponent twice, and every score is the entry score and the points of the
// first scored rounds (r - 1 while round r waits for its results).
inline void ExpectPairingsAndScores(const GTourMaster& file, int r, int scored) {
  for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot) {
    const GPlayer& player = *file.PlayerAt(slot);
    std::set<int> met;
    int points = player.entryScore;
    for (int round = 1; round <= r; ++round) {
      const GGame* game = player.RoundGame(round);
      ASSERT_NE(game, nullptr);
      ASSERT_NE(game->opponent, 0) << "slot " << slot << " round " << round;
      EXPECT_TRUE(met.insert(game->opponent).second) << "slot " << slot << " meets again in round " << round;
      if (round <= scored) points += GGame::ResultPoints(game->result);
    }
    EXPECT_EQ(player.score, points) << "slot " << slot;
  }
}

}  // namespace TestSupport
