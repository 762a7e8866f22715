// The register's Rounds column through the real main window: with twelve
// rounds, chosen in Settings|Rules and read from the file when the program
// starts again, every player's rounds show whole, at the window's smallest
// size and on a 1366x768 screen, with a picture of each.

#include "common/TourFixture.h"
#include "dialogs/RulesForm.h"
#include "guisupport/Screenshots.h"
#include "mainwindow/MainWindowFixture.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "widgets/QtSystemServices.h"

#include <QComboBox>
#include <QPushButton>

#include <string>

namespace {

namespace Reg = RegGUI::RegColumns;

// A laptop's screen less a task bar and the window's title bar.
const QSize Laptop(1366, 768 - 40 - 30);

class RoundsColumnTest : public TestSupport::MainWindowFixture {
 protected:
  // Settings|Rules: the last number of rounds the box offers, by keys.
  void ChooseTwelveRounds() {
    bool timedOut = false;
    timers_.WhenModalShows<TRulesFrm>(
        [](TRulesFrm* form) {
          auto* rounds = TestSupport::Child<QComboBox>(*form, "RoundsBox");
          rounds->setFocus();
          QTest::keyClick(rounds, Qt::Key_End);
          QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "OKBtn"), Qt::LeftButton);
        },
        timedOut);
    Trigger("SettingsRules");
    ASSERT_FALSE(timedOut);
    ASSERT_EQ(TheTourMaster.rules.rounds, 12);
  }

  // Every Rounds cell, the new-player row's too, drawn whole at the
  // window's size: no ellipsis in place of the last rounds. The director
  // reaches the column by the arrow keys, which scroll it into view where
  // the pane is too narrow for every column.
  void ExpectRoundsWhole(QSize size, const std::string& picture) {
    window_->showNormal();
    window_->resize(size);
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
    SCOPED_TRACE(picture);
    RegGUI::GRegGrid& grid = Grid();
    grid.GoToCell(Reg::Name, 1);
    grid.setFocus();
    for (int column = Reg::Name; column < Reg::Rounds; ++column) Press(Qt::Key_Right);
    ASSERT_EQ(grid.Col(), Reg::Rounds);
    const QRect cell = grid.CellRect(Reg::Rounds, 1);
    ASSERT_FALSE(cell.isEmpty()) << "the Rounds column is not in view";
    EXPECT_LE(cell.right(), grid.viewport()->width());
    // The text is drawn two pixels in from the cell's left edge.
    const int room = grid.ColWidth(Reg::Rounds) - 2;
    for (int row = 1; row < grid.RowCount(); ++row) {
      const QString text = Tools::ToAnsi(grid.Cell(Reg::Rounds, row));
      const QString shown = QtSystemServices::LayOutCellText(grid.fontMetrics(), 0, room, text).shown;
      EXPECT_EQ(shown.toStdString(), text.toStdString()) << "row " << row;
      if (shown != text) break;
    }
    const QImage shot = window_->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromStdString(TestSupport::ScreenshotFile(picture).string())));
  }
};

// Round 1 played: a new player would play from round 2 on, so the new-player
// row is not the widest text of the column.
TEST_F(RoundsColumnTest, TwelveRoundsShowWholeAtTheSmallestSizeAndOnALaptop) {
  TestSupport::BuildRegister(20, 0, "twelve.kpf");
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(1));
  StartOverTheFile();
  ASSERT_NO_FATAL_FAILURE(ChooseTwelveRounds());
  EXPECT_EQ(Grid().Cell(Reg::Rounds, 1), "1 2 3 4 5 6 7 8 9 10 11 12");
  ExpectRoundsWhole(QSize(1, 1), "rounds-12-smallest.png");
  ExpectRoundsWhole(Laptop, "rounds-12-1366x768.png");

  // Read from the file at the next start.
  Restart();
  ASSERT_EQ(TheTourMaster.rules.rounds, 12);
  ExpectRoundsWhole(QSize(1, 1), "rounds-12-smallest-restarted.png");
  ExpectRoundsWhole(Laptop, "rounds-12-1366x768-restarted.png");
}

}  // namespace
