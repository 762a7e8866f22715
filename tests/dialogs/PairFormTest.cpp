/*
 * Drives the Pair Details command offscreen over an eight-player register with two rounds played,
 * and checks either what its modal dialog shows or, for a row it refuses, the operator error box
 * shown in its place. SetUp rebuilds the shared tournament state that every test reads. Details
 * arms a timer watcher before calling PairDetails, because that call blocks while the dialog is
 * open. The watcher runs the test's check on the active dialog and then closes it. The grid is
 * compared cell by cell with a tube built on the same row and pair, so the expectations follow the
 * tube's own text rather than copies of it.
 */
#include "dialogs/PairForm.h"

#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/PairTube.h"
#include "dialogs/TourMUI.h"
#include "dialogs/ViewGrid.h"
#include "guisupport/Children.h"
#include "guisupport/Screenshots.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <string>

namespace {

// Eight players, two rounds drawn and played.
class PairFormTest : public testing::Test {
 protected:
  // Runs before each test, so every test starts from the same register. The padded name is
  // expected in the title as "Spring Cup", then two spaces and the year.
  void SetUp() override {
    TestSupport::BuildRegister(8, 0);
    TheTourMaster.name = "Spring Cup              ";
    TheTourMaster.year = 2004;
    TestSupport::PlayRounds(2);
    // ThePrefs is global, so these flags are set here rather than taken from whatever ran before.
    ThePrefs.ScreenFlagLand = true;
    ThePrefs.ScreenFlagClub = false;
  }

  // The Pair Details command on row; look sees the dialog once it shows,
  // which is then closed with Esc. False when no dialog showed.
  bool Details(int row, bool found, const GBoard& board, const std::function<void(TPairFrm&)>& look) {
    // shown records whether the watcher's callback ran at all; a refused row must leave it false.
    bool shown = false;
    bool timedOut = false;
    timers_.WhenModalIsActive<TPairFrm>(
        [&](TPairFrm* form) {
          shown = true;
          look(*form);
          QTest::keyClick(form, Qt::Key_Escape);
        },
        timedOut);
    TourMUI::PairDetails(nullptr, row, found, board);
    // A timeout fails the test even when no dialog is expected.
    EXPECT_FALSE(timedOut);
    return shown;
  }

  TestSupport::FakeUiServices ui_;
  TestSupport::TestTimers timers_;
};

TEST_F(PairFormTest, TheDialogShowsTheTubesCellsCommentsAndBoard) {
  // Black of the first board against his opponent of round 1, of one
  // country: a repeat and a same-country pair.
  GTourMaster& master = TheTourMaster;
  // The pair is the first board's black player against his round-1 opponent, so the two have met
  // before and the dialog must report a repeat game.
  const GBoard pair{master.Boards[1].black, master.PlayerAt(master.Boards[1].black)->RoundGame(1)->opponent};
  // Giving white black's country adds the second finding, the same-country comment.
  master.PlayerAt(pair.white)->country = master.PlayerAt(pair.black)->country;
  // The expected text comes from a tube on the same row 3 and pair, so the form is checked to show
  // the tube's text unchanged.
  const TourFormMaster::MPairTube tube(3, pair);
  const bool shown = Details(3, true, pair, [&tube](TPairFrm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "PAIR DETAILS - Spring Cup  2004");
    EXPECT_EQ(TestSupport::Child<QLabel>(form, "BoardRndLbl")->text().toStdString(), "Board 3     Round 2");
    auto& grid = *TestSupport::Child<GViewGrid>(form, "PairGrid");
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus) << "the grid takes no keys";
    // A left click on cell (1,1) must also leave the selection empty, so the grid ignores the
    // mouse as well as the keyboard.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, 1).center());
    EXPECT_TRUE(grid.Selection().Empty()) << "nor a click";
    // ASSERT stops here if the grid has another row count, so the loop never reads a row the grid
    // lacks.
    ASSERT_EQ(grid.RowCount(), 11);
    for (int row = 0; row < 11; ++row) {
      for (int column = 0; column < 3; ++column)
        EXPECT_EQ(grid.Cell(column, row), tube.CellText(row, column)) << column << "," << row;
    }
    auto& comments = *TestSupport::Child<QListWidget>(form, "CommentBox");
    // The comment list always has six lines: the two findings first, in this order, then four
    // blank ones.
    ASSERT_EQ(comments.count(), 6);
    EXPECT_EQ(comments.item(0)->text().toStdString(), "Repeat game - played in earlier round");
    EXPECT_EQ(comments.item(1)->text().toStdString(), "Same country");
    for (int line = 2; line < 6; ++line) EXPECT_TRUE(comments.item(line)->text().isEmpty()) << line;
  });
  EXPECT_TRUE(shown);
  // A shown dialog leaves the view-ready status pending and raises no message box.
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::StatusViewReady);
  EXPECT_TRUE(ui_.boxes().empty());
}

// Each case is a row the command refuses: the heading row 0, a row where found is false, and a
// board without players. Each must raise exactly one OPERATOR ERROR box with its own message and
// leave PendingStatus at 0.
TEST_F(PairFormTest, ARowWithoutAPlayerIsRefusedWithoutADialog) {
  const struct {
    const char* name;
    int row;
    bool found;
    GBoard board;
    int message;
  } cases[] = {
      {"the heading row", 0, true, {1, 2}, TextId::MessageSelectBoard},
      {"a row without a board", 9, false, {}, TextId::MessageNoBoardHere},
      {"an empty board", 2, true, {}, TextId::MessageSelectNonEmptyBoard},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fake UI and the status are reset for each case, so each case counts only its own box,
    // and a status set by an earlier case cannot hide one that was left unset.
    ui_.clear();
    TheTourMaster.PendingStatus = 0;
    EXPECT_FALSE(Details(c.row, c.found, c.board, [](TPairFrm&) {}));
    ASSERT_EQ(ui_.boxes().size(), 1u);
    EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(c.message));
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  }
}

TEST_F(PairFormTest, PictureOfTheDialogShowsEveryTextWhole) {
  const GBoard pair = TheTourMaster.Boards[1];
  Details(1, true, pair, [](TPairFrm& form) {
    // Pending events are processed first, so the size and the cut check see the form after layout.
    QApplication::processEvents();
    EXPECT_GE(form.width(), 385);
    TestSupport::ExpectNothingCut(form);
    EXPECT_TRUE(
        form.grab().save(QString::fromStdString(TestSupport::ScreenshotFile("PairForm.png").string())));
  });
}

}  // namespace
