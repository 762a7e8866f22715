/*
 * Checks the pairing report dialog that PairMUI::ShowMonitor shows. The fixture has eleven
 * players, three of whom sat out round 1, with that round played. Show arms a TestTimers callback
 * that runs a test's look function on the report once it is the active modal window and then
 * closes it with Esc, so each test body runs inside the modal loop. Grid texts are compared cell
 * by cell with an MMonitorTube built from the same inputs. Other tests check that the help
 * glossary covers every heading, that the grids never select a cell and scroll only by keys, and
 * the picture.
 */
#include "dialogs/MonitorForm.h"

#include "common/FakeUiServices.h"
#include "common/HelpSection.h"
#include "common/TourFixture.h"
#include "dialogs/MonitorTube.h"
#include "dialogs/PairMUI.h"
#include "dialogs/ReportHelp.h"
#include "dialogs/ViewGrid.h"
#include "guisupport/Children.h"
#include "guisupport/HelpKey.h"
#include "guisupport/Screenshots.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace {

using PairMaster::PairCount;

// Ten players, three of whom sat out round 1 (eleven to keep the rest
// even), the round drawn and played.
class MonitorFormTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(11, 0);
    TheTourMaster.name = "Spring Cup              ";
    TheTourMaster.year = 2004;
    // Players 2, 5 and 9 sit out round 1.
    for (const int number : {2, 5, 9}) TestSupport::SitOut(number, {1});
    TestSupport::PlayRounds(1);
  }

  // The report as the draw command shows it, looked at by look once it
  // shows, then closed with Esc.
  void Show(const std::vector<PairCount>& attempts, const std::function<void(TMonitorFrm&)>& look) {
    bool timedOut = false;
    timers_.WhenModalIsActive<TMonitorFrm>(
        [&look](TMonitorFrm* shown) {
          look(*shown);
          // Esc closes the report so that ShowMonitor returns to the test.
          QTest::keyClick(shown, Qt::Key_Escape);
        },
        timedOut);
    // These two triples are the same ones the first test gives its tube, so the expected texts
    // come from identical inputs.
    PairMUI::ShowMonitor(nullptr, {3, 2, 1}, {4, 0, 12}, attempts);
    // timedOut set means the report never became active and look never ran.
    EXPECT_FALSE(timedOut);
  }

  TestSupport::FakeUiServices ui_;
  TestSupport::TestTimers timers_;
};

// A grid of the form, looked up by object name and dereferenced.
GViewGrid& Grid(QWidget& form, const char* name) { return *TestSupport::Child<GViewGrid>(form, name); }

TEST_F(MonitorFormTest, TheGridsShowTheCountsHandedInAndTheSleepers) {
  // Three trials, one of them all -1, and a four-digit count that must show whole.
  const std::vector<PairCount> attempts = {{7, 8, 9}, {-1, -1, -1}, {10, 11, 1234}};
  const MonitorMaster::MMonitorTube tube({3, 2, 1}, {4, 0, 12}, attempts);
  bool looked = false;
  Show(attempts, [&](TMonitorFrm& form) {
    looked = true;
    EXPECT_EQ(form.windowTitle().toStdString(), "Pairing Report - Spring Cup  2004");
    GViewGrid& counts = Grid(form, "CountGrid");
    // The count grid has three rows more than there are trials: 3 trials give 6 rows here, and 30
    // give 33 in the scrolling test.
    ASSERT_EQ(counts.RowCount(), 6);
    ASSERT_EQ(counts.ColCount(), 4);
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 4; ++column)
        EXPECT_EQ(counts.Cell(column, row), tube.CountText(column, row)) << column << "," << row;
    }
    // Cell takes the column first. The last trial's third count sits in column 3 of the last row.
    EXPECT_EQ(counts.Cell(3, 5), "1234");
    GViewGrid& sleepers = Grid(form, "SleeperGrid");
    EXPECT_EQ(sleepers.RowCount(), 7);
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 2; ++column)
        EXPECT_EQ(sleepers.Cell(column, row), tube.SleeperText(column, row)) << column << "," << row;
    }
    EXPECT_EQ(TestSupport::Child<QLabel>(form, "SleepLbl")->text().toStdString(),
              "Players NOT playing this round");
  });
  EXPECT_TRUE(looked);
  // Showing the report sets no pending status.
  EXPECT_EQ(TheTourMaster.PendingStatus, 0) << "the report leaves no status";
  EXPECT_TRUE(ui_.boxes().empty());
}

// F1 on the report opens the glossary of its headings, and every heading
// the report shows is explained there.
TEST_F(MonitorFormTest, F1OpensTheGlossaryThatExplainsEveryHeading) {
  // The page must be installed before its section can be read.
  TestSupport::InstallHelpPage(ReportHelp::File);
  const TestSupport::HelpSection glossary =
      TestSupport::ReadHelpSection("Tarnel.html", ReportHelp::PairingReport);
  EXPECT_EQ(glossary.heading, "Glossary: the pairing report");
  const auto explained = [&glossary](const std::string& heading) {
    return std::find(glossary.terms.begin(), glossary.terms.end(), heading) != glossary.terms.end();
  };
  Show({{1, 2, 3}}, [&](TMonitorFrm& form) {
    EXPECT_EQ(TestSupport::TopicOnF1(form), ReportHelp::PairingReport);
    GViewGrid& counts = Grid(form, "CountGrid");
    // The heading cells: columns 1 to 3 of row 0, and rows 1 to 3 of column 0.
    for (const auto& [column, row] : {std::pair{1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}, {0, 3}})
      EXPECT_TRUE(explained(counts.Cell(column, row))) << counts.Cell(column, row);
    GViewGrid& sleepers = Grid(form, "SleeperGrid");
    // Both headings in row 0 of the sleeper grid.
    for (const int column : {0, 1})
      EXPECT_TRUE(explained(sleepers.Cell(column, 0))) << sleepers.Cell(column, 0);
    EXPECT_TRUE(explained(TestSupport::Child<QLabel>(form, "SleepLbl")->text().toStdString()));
  });
  // Closes the viewer so that it does not carry into later tests.
  ToolsGUI::CloseHelpViewer();
}

TEST_F(MonitorFormTest, NoCellIsChosenAndOnlyTheScrollBarAndKeysScroll) {
  // Thirty trials give more rows than fit, so the count grid can scroll.
  Show(std::vector<PairCount>(30, PairCount{1, 2, 3}), [](TMonitorFrm& form) {
    GViewGrid& counts = Grid(form, "CountGrid");
    EXPECT_EQ(counts.RowCount(), 33);
    for (GViewGrid* grid : {&counts, &Grid(form, "SleeperGrid")}) {
      // A click on cell (1,1) and then Right must both leave the selection empty.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
      QTest::keyClick(grid, Qt::Key_Right);
      EXPECT_TRUE(grid->Selection().Empty()) << grid->objectName().toStdString();
    }
    const int top = counts.TopRow();
    // One notch of the wheel downwards, which must not move the top row.
    QWheelEvent wheel(QPointF(20, 20), counts.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(counts.viewport(), &wheel);
    EXPECT_EQ(counts.TopRow(), top) << "the wheel scrolls nothing";
    // The grid needs focus for the keys below to reach it.
    counts.setFocus();
    QTest::keyClick(&counts, Qt::Key_PageDown);
    EXPECT_GT(counts.TopRow(), top);
    QTest::keyClick(&counts, Qt::Key_End);
    // End brings row 32, the last, to the bottom of the view. For example, with 13 rows visible
    // the top row becomes 20.
    EXPECT_EQ(counts.TopRow() + counts.VisibleRowCount() - 1, 32) << "the last trial in view";
    EXPECT_TRUE(counts.Selection().Empty());
  });
}

TEST_F(MonitorFormTest, PictureOfTheReportShowsEveryTextWhole) {
  Show({{7, 8, 9}, {-1, -1, -1}, {10, 11, 12}}, [](TMonitorFrm& form) {
    // Lets the layout finish before the sizes are read.
    QApplication::processEvents();
    EXPECT_GE(form.width(), 347);
    EXPECT_GE(form.height(), 224);
    TestSupport::ExpectNothingCut(form);
    EXPECT_TRUE(
        form.grab().save(QString::fromStdString(TestSupport::ScreenshotFile("MonitorForm.png").string())));
  });
}

}  // namespace
