// The rank and prize list viewers through the real main window: opened from
// the Tools menu and from the draw grid's popup menu, read-only, and the
// register back in its own order once they close.

#include "dialogs/PrizeForm.h"
#include "dialogs/RankForm.h"
#include "dialogs/ViewGrid.h"
#include "guisupport/Children.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegisterFixture.h"
#include "tools/Text.h"

#include <QFontMetrics>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace {

class ViewersTest : public TestSupport::MainWindowFixture {
 protected:
  // Twelve players, two rounds played and the third drawn without results,
  // the register sorted by name.
  void SetUp() override {
    TestSupport::BuildRegister(12, 0, "viewers.kpf");
    TestSupport::PlayRounds(2);
    TestSupport::DrawRound();
    StartOverTheFile();
    window_->resize(1000, 700);
    Grid().SortByColumn(RegGUI::RegColumns::Name, +1);
  }

  // What the register shows: the number column of every row, the order and
  // its sort mark.
  struct Register {
    std::vector<std::string> numbers;
    std::vector<std::uint32_t> order;
    int sortColumn;
    int sortDirection;
    bool operator==(const Register&) const = default;
  };
  Register Shown() const {
    Register shown{{}, TheTourMaster.order, TheTourMaster.sortColumn, TheTourMaster.sortDirection};
    for (int row = 1; row < Grid().RowCount(); ++row)
      shown.numbers.push_back(Grid().Cell(RegGUI::RegColumns::Id, row));
    return shown;
  }

  // No text of the viewer cut, in the picture named picture.
  static void ExpectWhole(QDialog& form, const GViewGrid& grid, const char* picture) {
    ASSERT_TRUE(TestSupport::WindowsSettled());
    ExpectNoCellCut(grid);
    TestSupport::ExpectNothingCut(form);
    EXPECT_TRUE(form.grab().save(QString::fromStdString(TestSupport::ScreenshotFile(picture).string())));
  }

  // No cell of grid is wider than its column.
  static void ExpectNoCellCut(const GViewGrid& grid) {
    const QFontMetrics metrics = grid.fontMetrics();
    for (int column = 0; column < grid.ColCount(); ++column) {
      for (int row = 0; row < grid.RowCount(); ++row) {
        EXPECT_LE(metrics.horizontalAdvance(Tools::ToAnsi(grid.Cell(column, row))) + 4, grid.ColWidth(column))
            << "cell " << column << "," << row << " \"" << grid.Cell(column, row) << "\"";
      }
    }
  }
};

TEST_F(ViewersTest, TheRankListShowsTheStandingsAndScrollsBehindPlaceNumberAndName) {
  const Register before = Shown();
  View<TRankFrm>("ToolsViewRank", [](TRankFrm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "RANK LIST - " + TheTourMaster.Title());
    auto& grid = *TestSupport::Child<GViewGrid>(form, "RankGrid");
    ASSERT_EQ(grid.RowCount(), 13);
    ASSERT_EQ(grid.ColCount(), 14);
    EXPECT_EQ(grid.FixedCols(), 3);
    EXPECT_EQ(grid.Cell(0, 0), "RANK");
    EXPECT_EQ(grid.Cell(13, 0), "     3");
    // Ranked with the register in rank order while the viewer is open.
    EXPECT_EQ(TheTourMaster.sortColumn, 19);
    for (int row = 1; row <= 12; ++row) {
      EXPECT_EQ(grid.Cell(0, row), std::to_string(row));
      EXPECT_EQ(grid.Cell(1, row).substr(1, 4),
                Tours::NumberText(TheTourMaster, TheTourMaster.GetPlayer(row)));
      // Round 3 waits for its results.
      EXPECT_EQ(grid.Cell(13, row).back(), '?') << "row " << row;
    }
    ExpectWhole(form, grid, "RankForm.png");

    // The first eleven columns in view; the rounds scroll while place,
    // number and name stay.
    EXPECT_EQ(grid.LeftCol(), 3);
    EXPECT_TRUE(grid.CellRect(13, 1).isEmpty());
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_GT(grid.LeftCol(), 3);
    for (int column = 0; column < 3; ++column) EXPECT_FALSE(grid.CellRect(column, 1).isEmpty()) << column;
    EXPECT_FALSE(grid.CellRect(13, 1).isEmpty()) << "the last round scrolled into view";
    // A click chooses nothing.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(4, 2).center());
    EXPECT_TRUE(grid.Selection().Empty());
  });
  EXPECT_EQ(Shown(), before) << "the register shows its own order again";
  EXPECT_EQ(Status(0), "Ready");
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(ViewersTest, ThePrizeListFromTheDrawGridsMenuSelectsNothingAndIgnoresTheWheel) {
  const Register before = Shown();
  View<TPrizeFrm>("PairPopupPrize", [](TPrizeFrm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "PRIZE LIST - " + TheTourMaster.Title());
    auto& grid = *TestSupport::Child<GViewGrid>(form, "PrizeGrid");
    ASSERT_EQ(grid.RowCount(), 13);
    ASSERT_EQ(grid.ColCount(), 8);
    EXPECT_EQ(grid.Cell(7, 0), "Rank");
    EXPECT_EQ(TheTourMaster.sortColumn, -1) << "the register in order of wins while the viewer is open";
    EXPECT_GE(grid.width(), 489);
    ExpectWhole(form, grid, "PrizeForm.png");

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(2, 3).center());
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_TRUE(grid.Selection().Empty()) << "neither a click nor a key chooses a cell";
    grid.SetTopRow(1);
    const QPoint inside = grid.viewport()->rect().center();
    QWheelEvent wheel(inside, grid.viewport()->mapToGlobal(inside), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
    EXPECT_EQ(grid.TopRow(), 1) << "the wheel does not scroll";
    QTest::keyClick(&grid, Qt::Key_PageDown);
    EXPECT_GT(grid.TopRow(), 1) << "the page keys do";
  });
  EXPECT_EQ(Shown(), before) << "the register shows its own order again";
  EXPECT_EQ(Status(0), "Ready");
  EXPECT_TRUE(ui_.boxes().empty());
}

// With no tournament, nobody is ranked: each viewer still opens, with its
// heading row alone.
class EmptyViewersTest : public TestSupport::MainWindowFixture {
 protected:
  // The rows of the grid named grid in the viewer of type Form that item
  // opens; -1 when none showed.
  template <typename Form>
  int RowsShown(const char* item, const char* grid) {
    bool timedOut = false;
    int rows = -1;
    timers_.WhenModalIsActive<Form>(
        [&rows, grid](Form* form) {
          rows = TestSupport::Child<GViewGrid>(*form, grid)->RowCount();
          form->reject();
        },
        timedOut);
    Trigger(item);
    EXPECT_FALSE(timedOut);
    return rows;
  }
};

TEST_F(EmptyViewersTest, EachViewerOpensWithItsHeadingsAlone) {
  Start();
  ASSERT_EQ(TheTourMaster.playerCount, 0u);
  EXPECT_EQ(RowsShown<TRankFrm>("ToolsViewRank", "RankGrid"), 1);
  EXPECT_EQ(RowsShown<TRankFrm>("PairPopupRank", "RankGrid"), 1);
  EXPECT_EQ(RowsShown<TPrizeFrm>("ToolsViewPrizes", "PrizeGrid"), 1);
  EXPECT_TRUE(ui_.boxes().empty());
}

}  // namespace
