// The draw panel's commands through the real main window: whole rounds
// drawn, their results typed and the next round drawn, read back from the
// file each time; an edit saved and an edit cancelled; a draw cancelled; a
// manual pairing cancelled and ended, and the register order End Manual
// puts back; the question before a round that players join; an odd next
// round refused; and draws the file will not take.

#include "common/FullDisk.h"
#include "common/TestFolder.h"
#include "dialogs/CloseRegForm.h"
#include "dialogs/JoinDrawForm.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "mainwindow/ResultGrid.h"
#include "mainwindow/UpsetList.h"
#include "model/BoardList.h"
#include "model/Game.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/QtUiServices.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Col = PaneGUI::PairColumns;

class DrawPanelTest : public TestSupport::MainWindowFixture {
 protected:
  // The window over count registered players, registration closed.
  void StartClosed(int count, const char* fileName) {
    StartWithRegister(count, 0, fileName);
    QApplication::setActiveWindow(window_.get());
    Click("CloseBtn");
    ASSERT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
    ui_.clear();
  }

  // The window over 12 players whose round 1 is played, one of them
  // sitting round 2 out: 11 to pair next.
  void StartWithAnOddNextRound(const char* fileName) {
    TestSupport::BuildRegister(12, 0, fileName);
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(1));
    TestSupport::SitOut(3, {2});
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    StartOverTheFile();
    QApplication::setActiveWindow(window_.get());
  }

  QPushButton& Button(const char* name) const { return *Child<QPushButton>(name); }
  void Click(const char* name) const { QTest::mouseClick(&Button(name), Qt::LeftButton); }
  std::string Caption(const char* name) const { return Tools::ToStd(Button(name).text()); }

  // Draw pressed, the pairing report closed once it shows; whether it
  // showed. The flags outlive the call: a report that never shows leaves
  // the watch running a while.
  bool DrawWithReport() {
    reportShown_ = false;
    timers_.WhenModalShows<QDialog>(
        [this](QDialog* report) {
          reportShown_ = true;
          report->reject();
        },
        reportTimedOut_);
    Click("PairBtn");
    EXPECT_FALSE(reportTimedOut_);
    return reportShown_;
  }
  bool reportShown_ = false;
  bool reportTimedOut_ = false;

  PairGUI::GPairGrid& DrawGrid() const { return *Child<PairGUI::GPairGrid>("PairGrid"); }

  static GTourMaster ReadBack() {
    GTourMaster tour;
    TestSupport::ReadBack(tour);
    return tour;
  }
  std::string FileBytes() const { return TestSupport::ReadFileBytes(TheTourMaster.fileName); }
  bool BoxShown(int message) const {
    const std::string text = Tools::LoadText(message);
    for (const std::string& shown : ui_.boxTexts()) {
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// The file of a tournament whose latest round r is drawn: nobody meets an
// opponent twice, and every score is the entry score and the points of the
// rounds before r.
void ExpectDrawInFile(const GTourMaster& file, int r) {
  ASSERT_EQ(file.currentRound, static_cast<std::uint32_t>(r));
  EXPECT_EQ(file.latestRound, static_cast<std::uint32_t>(r));
  EXPECT_EQ(file.state, TourStates::DrawCompleted);
  TestSupport::ExpectPairingsAndScores(file, r, r - 1);
}

TEST_F(DrawPanelTest, RoundsAreDrawnPlayedAndDrawnAgain) {
  StartClosed(40, "rounds.kpf");
  EXPECT_EQ(Caption("PairBtn"), "Draw");
  EXPECT_EQ(Caption("CancelBtn"), "Cancel");
  for (int round = 1; round <= TheTourMaster.rules.rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(Button("PairBtn").isEnabled());
    EXPECT_TRUE(DrawWithReport());
    EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
    EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageDrawCompleted));
    EXPECT_EQ(Caption("CancelBtn"), "Cancel Draw");
    EXPECT_EQ(RoundBox().count(), round);
    EXPECT_EQ(RoundBox().currentIndex(), round - 1);
    EXPECT_TRUE(ui_.boxTexts().empty());
    // The backup holds the round before.
    EXPECT_TRUE(std::filesystem::is_regular_file(TheTourMaster.fileName + ".bak"));
    ExpectDrawInFile(ReadBack(), round);
    if (HasFatalFailure()) return;
    // The grids show the new draw.
    EXPECT_EQ(DrawGrid().RowCount(), 21);
    EXPECT_EQ(Results().RowOfBoard(20) > 0, true);

    TypeRound();
    if (HasFatalFailure()) return;
    const TourState played =
        round < TheTourMaster.rules.rounds ? TourStates::RoundCompleted : TourStates::TournamentCompleted;
    EXPECT_EQ(TheTourMaster.state, played);
    EXPECT_EQ(ReadBack().state, played);
    EXPECT_EQ(Caption("CancelBtn"), "Cancel");
  }
  EXPECT_FALSE(Button("PairBtn").isEnabled());
}

TEST_F(DrawPanelTest, AnEditIsSavedToTheFileAndACancelledEditWritesNothing) {
  StartClosed(20, "edit.kpf");
  ASSERT_TRUE(DrawWithReport());
  const GBoard first = TheTourMaster.Boards.at(1);

  // Edit, then White of board 1 placed on Black's seat: the two change colours.
  Click("EditBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::EditingDraw);
  EXPECT_EQ(Caption("CancelBtn"), "Cancel Edit");
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageReadyEditDraw));
  EXPECT_TRUE(Button("SaveBtn").isEnabled());
  const auto clickCell = [this](int column, int row) {
    const QRect cell = DrawGrid().CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(DrawGrid().viewport(), Qt::LeftButton, {}, cell.center());
  };
  clickCell(Col::White, 1);
  clickCell(Col::Black, 1);
  Click("SaveBtn");
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageEditedDrawSaved));
  EXPECT_EQ(Caption("CancelBtn"), "Cancel Draw");
  const GTourMaster file = ReadBack();
  EXPECT_EQ(file.state, TourStates::DrawCompleted);
  EXPECT_EQ(file.Boards.at(1).black, first.white);
  EXPECT_EQ(file.Boards.at(1).white, first.black);

  // The same move cancelled: the file and the draw stay as saved.
  const std::string saved = FileBytes();
  Click("EditBtn");
  clickCell(Col::White, 1);
  clickCell(Col::Black, 1);
  Click("CancelBtn");
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageEditCancelled));
  EXPECT_EQ(Caption("CancelBtn"), "Cancel Draw");
  EXPECT_TRUE(FileBytes() == saved);
  EXPECT_EQ(TheTourMaster.Boards.at(1).black, first.white);
  EXPECT_TRUE(Results().isVisible());
}

TEST_F(DrawPanelTest, CancelDrawStepsTheRoundBackInMemoryAndFile) {
  StartClosed(20, "cancel.kpf");
  ASSERT_TRUE(DrawWithReport());
  TypeRound();
  ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  ASSERT_TRUE(DrawWithReport());
  ASSERT_EQ(TheTourMaster.currentRound, 2u);
  ASSERT_EQ(TheTourMaster.rules.rounds, 3);
  const int newRow = Grid().RowCount() - 1;
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Rounds, newRow), "_ _ 3");

  Click("CancelBtn");
  // The new-player row: a player added now plays the cancelled round.
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Rounds, newRow), "_ 2 3");
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.latestRound, 1u);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageDrawCancelled));
  EXPECT_EQ(Caption("CancelBtn"), "Cancel");
  EXPECT_EQ(RoundBox().count(), 1);
  const GTourMaster file = ReadBack();
  EXPECT_EQ(file.state, TourStates::RoundCompleted);
  EXPECT_EQ(file.currentRound, 1u);
  for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot) {
    const GGame* game = file.PlayerAt(slot)->RoundGame(2);
    EXPECT_TRUE(game == nullptr || game->opponent == 0) << "slot " << slot;
  }
  // The round may be drawn again.
  EXPECT_TRUE(DrawWithReport());
  EXPECT_EQ(TheTourMaster.currentRound, 2u);
}

TEST_F(DrawPanelTest, AManualPairingIsCancelledOrEndedByTheEngine) {
  StartClosed(20, "manual.kpf");
  const std::string closed = FileBytes();
  Click("ManualBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::ManualDraw);
  EXPECT_EQ(Caption("PairBtn"), "End Manual");
  EXPECT_EQ(Caption("CancelBtn"), "Cancel Manual");
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(RoundBox().count(), 1);
  EXPECT_TRUE(Child<UpsetGUI::GUpsetList>("UpsetList")->isVisible());

  ASSERT_EQ(TheTourMaster.rules.rounds, 3);
  Click("CancelBtn");
  EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  EXPECT_EQ(TheTourMaster.currentRound, 0u);
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Rounds, Grid().RowCount() - 1), "1 2 3");
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageManualCancelled));
  EXPECT_EQ(Caption("PairBtn"), "Draw");
  EXPECT_EQ(RoundBox().count(), 0);
  EXPECT_TRUE(FileBytes() == closed);

  // Nobody paired by hand: End Manual draws everyone.
  Click("ManualBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::ManualDraw);
  EXPECT_TRUE(DrawWithReport());
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(Caption("PairBtn"), "Draw");
  EXPECT_EQ(Caption("CancelBtn"), "Cancel Draw");
  ExpectDrawInFile(ReadBack(), 1);
}

// End Manual leaves the register in the order it had before Manual, not
// in one it was given during the manual pairing; the same button's Draw,
// and any other command, leaves the order the director chose.
TEST_F(DrawPanelTest, EndManualPutsBackTheRegisterOrderOfBeforeTheManualPairing) {
  namespace Reg = RegGUI::RegColumns;
  StartClosed(20, "sorted.kpf");
  const auto shownOrder = [this] {
    std::vector<std::string> ids;
    for (int row = 1; row < Grid().RowCount() - 1; ++row) ids.push_back(Grid().Cell(Reg::Id, row));
    return ids;
  };
  ClickGridCell(Reg::Name, 0);
  ASSERT_EQ(TheTourMaster.sortColumn, Reg::Name);
  const std::int32_t byName = TheTourMaster.sortDirection;
  const std::vector<std::string> beforeManual = shownOrder();
  Click("ManualBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::ManualDraw);
  ClickGridCell(Reg::Id, 0);
  ASSERT_EQ(TheTourMaster.sortColumn, Reg::Id);
  ASSERT_NE(shownOrder(), beforeManual);
  EXPECT_TRUE(DrawWithReport());
  ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(TheTourMaster.sortColumn, Reg::Name);
  EXPECT_EQ(TheTourMaster.sortDirection, byName);
  EXPECT_EQ(shownOrder(), beforeManual);

  // Not in a manual pairing, Cancel Draw and Draw leave the order of their
  // start: the names the other way round.
  ClickGridCell(Reg::Name, 0);
  ASSERT_EQ(TheTourMaster.sortDirection, -byName);
  const std::vector<std::string> reversed = shownOrder();
  ASSERT_NE(reversed, beforeManual);
  const auto expectReversed = [&] {
    EXPECT_EQ(TheTourMaster.sortColumn, Reg::Name);
    EXPECT_EQ(TheTourMaster.sortDirection, -byName);
    EXPECT_EQ(shownOrder(), reversed);
  };
  Click("CancelBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  expectReversed();
  EXPECT_TRUE(DrawWithReport());
  ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  expectReversed();
}

TEST_F(DrawPanelTest, PlayersJoiningTheNextRoundAreConfirmedBeforeItIsDrawn) {
  // 16 players, every fourth only listed: closed with the four late ones
  // joining from round 2.
  StartWithRegister(16, 4, "joining.kpf");
  QApplication::setActiveWindow(window_.get());
  bool timedOut = false;
  timers_.WhenModalShows<TCloseRegFrm>(
      [](TCloseRegFrm* form) {
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
          QWidget* focused = form->focusWidget();
          QTest::keyClick(focused != nullptr ? focused : form, key);
        }
      },
      timedOut);
  Click("CloseBtn");
  ASSERT_FALSE(timedOut);
  ASSERT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  // Round 1 has no joiners: drawn without the question.
  ASSERT_TRUE(DrawWithReport());
  ASSERT_EQ(TheTourMaster.Boards.size(), 7u);
  TypeRound();
  ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  ui_.clear();

  // Draw asks about the joiners; No, and nothing is drawn.
  const std::string played = FileBytes();
  bool asked = false;
  timers_.WhenModalIsActive<TJoinDrawFrm>(
      [&asked](TJoinDrawFrm* form) {
        asked = true;
        QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "NoBtn"), Qt::LeftButton);
      },
      timedOut);
  Click("PairBtn");
  ASSERT_TRUE(asked);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageDrawAbandonedJoining));
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(TheTourMaster.currentRound, 1u);
  EXPECT_EQ(TheTourMaster.latestRound, 1u);
  EXPECT_EQ(RoundBox().count(), 1);
  EXPECT_EQ(Caption("CancelBtn"), "Cancel");
  EXPECT_TRUE(FileBytes() == played);
  EXPECT_GE(ui_.beeps(), 1);

  // Esc answers nothing: the status says only that no round was drawn.
  asked = false;
  timers_.WhenModalIsActive<TJoinDrawFrm>(
      [&asked](TJoinDrawFrm* form) {
        asked = true;
        QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
      },
      timedOut);
  Click("PairBtn");
  ASSERT_TRUE(asked);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageDrawAbandonedUnanswered));
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(RoundBox().count(), 1);
  EXPECT_TRUE(FileBytes() == played);

  // Asked again, Yes: the round is drawn with the joiners on the boards.
  asked = false;
  bool reportShown = false;
  timers_.WhenModalIsActive<TJoinDrawFrm>(
      [&](TJoinDrawFrm* form) {
        asked = true;
        timers_.WhenModalShows<QDialog>(
            [&reportShown](QDialog* report) {
              reportShown = true;
              report->reject();
            },
            reportTimedOut_);
        QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "YesBtn"), Qt::LeftButton);
      },
      timedOut);
  Click("PairBtn");
  ASSERT_TRUE(asked);
  EXPECT_TRUE(reportShown);
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(reportTimedOut_);
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageDrawCompleted));
  EXPECT_EQ(TheTourMaster.Boards.size(), 9u);
  EXPECT_EQ(RoundBox().count(), 2);
  const GTourMaster file = ReadBack();
  EXPECT_EQ(file.state, TourStates::DrawCompleted);
  EXPECT_EQ(file.currentRound, 2u);
  for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot) {
    const GGame* game = file.PlayerAt(slot)->RoundGame(2);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->opponent, 0) << "slot " << slot;
  }
}

// A player sitting the next round out leaves it odd: Draw and Manual are
// refused alike, each naming the ways to an even round, and nothing moves.
TEST_F(DrawPanelTest, AnOddNextRoundIsRefusedWithItsWaysOut) {
  ASSERT_NO_FATAL_FAILURE(StartWithAnOddNextRound("odd.kpf"));
  ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  ASSERT_EQ(TheTourMaster.PlayingNext, 11);
  const std::string file = FileBytes();
  const std::string refusal = Tools::LoadText(TextId::MessageUnevenNextRound) + "\n\n" +
                              Tools::LoadText(TextId::WayOutEvenRound) + "\n\n" +
                              Tools::LoadText(TextId::WayOutPlayingCells);
  for (const char* button : {"PairBtn", "ManualBtn"}) {
    SCOPED_TRACE(button);
    ui_.clear();
    Click(button);
    ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui_.boxes()[0].text, refusal);
    EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
    EXPECT_EQ(TheTourMaster.currentRound, 1u);
    EXPECT_EQ(RoundBox().count(), 1);
    EXPECT_EQ(Caption("PairBtn"), "Draw");
    EXPECT_TRUE(FileBytes() == file);
  }
}

// The odd round's refusal comes from the Draw or the Manual button, which
// keeps the focus and takes no key. Once its box has gone the main window
// is the active one again, as after every box, even where no window
// manager makes it so: the director's keys reach it without a click.
TEST_F(DrawPanelTest, TheKeysReachTheMainWindowOnceTheOddRoundsBoxHasGone) {
  ASSERT_NO_FATAL_FAILURE(StartWithAnOddNextRound("odd-keys.kpf"));
  // Qt's own boxes, then the scripted ones again, also when a check stops
  // the test.
  struct RealBoxes {
    explicit RealBoxes(Platform::UiServices& after) : after_(after) { Platform::SetCurrentUi(&boxes_); }
    ~RealBoxes() { Platform::SetCurrentUi(&after_); }
    QtUiServices boxes_;
    Platform::UiServices& after_;
  } real(ui_);
  for (const char* button : {"PairBtn", "ManualBtn"}) {
    SCOPED_TRACE(button);
    QString told;
    bool timedOut = false;
    timers_.WhenModalIsActive<QMessageBox>(
        [&told](QMessageBox* box) {
          told = box->text();
          QTest::keyClick(box, Qt::Key_Escape);
        },
        timedOut);
    Click(button);
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(told.startsWith(Tools::ToAnsi(Tools::LoadText(TextId::MessageUnevenNextRound))))
        << told.toStdString();
    // Up to 5 s for the window system to make the window active.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window_.get(); }, 5000));
    QWindow* keyboard = QGuiApplication::focusWindow();
    ASSERT_EQ(keyboard, window_->windowHandle()) << "the keys go to no window";
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, &Button(button));
    // Tab, typed on the keyboard, moves the focus on in the main window.
    QTest::keyClick(keyboard, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), focus);
    EXPECT_TRUE(window_->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  }
}

using TestSupport::FullDisk;

TEST_F(DrawPanelTest, ADrawTheFileWillNotTakeLeavesEverythingAsBefore) {
  // By Draw, and by End Manual after a manual pairing.
  for (const char* button : {"PairBtn", "ManualBtn"}) {
    SCOPED_TRACE(button);
    StartClosed(20, "full.kpf");
    const std::string before = FileBytes();
    if (std::string(button) == "ManualBtn") {
      Click("ManualBtn");
      ASSERT_EQ(TheTourMaster.state, TourStates::ManualDraw);
    }
    bool reportShown = false;
    {
      const FullDisk full;
      reportShown = DrawWithReport();
    }
    EXPECT_FALSE(reportShown);
    EXPECT_TRUE(BoxShown(TextId::MessageCannotWriteFile));
    EXPECT_NE(Status(0), Tools::LoadText(TextId::MessageDrawCompleted));
    EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
    EXPECT_EQ(TheTourMaster.currentRound, 0u);
    EXPECT_EQ(TheTourMaster.latestRound, 0u);
    EXPECT_EQ(Caption("PairBtn"), "Draw");
    EXPECT_EQ(Caption("CancelBtn"), "Cancel");
    EXPECT_EQ(RoundBox().count(), 0);
    EXPECT_TRUE(FileBytes() == before);
    EXPECT_TRUE(TestSupport::MemoryBytes() == before);
    window_.reset();
  }
}

}  // namespace
