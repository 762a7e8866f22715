// The H+K text of a board typed in the real main window while the draw is
// edited, its cell scrolled out of view in the middle of the entry by a
// page key or the scroll bar: the next key brings the cell back and is
// part of the text, and Enter and Save put what was typed into the grid
// and the file.

#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairCells.h"
#include "mainwindow/PairGrid.h"
#include "model/PlayerTexts.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <map>
#include <string>

namespace {

using PairGUI::GPairGrid;
using ToolsGUI::GField;
namespace Col = PairCells::Columns;

class KomiOutOfViewTest : public TestSupport::MainWindowFixture {
 protected:
  // The window over 100 players whose first round, 50 boards, is drawn, the
  // draw opened by the Edit button.
  void StartEditing() {
    TestSupport::BuildRegister(100, 0, "komi.kpf");
    TestSupport::PlayRounds(0);
    TestSupport::DrawRound();
    ASSERT_FALSE(HasFatalFailure());
    StartOverTheFile();
    QApplication::setActiveWindow(window_.get());
    QTest::mouseClick(Child<QPushButton>("EditBtn"), Qt::LeftButton);
    ASSERT_EQ(TheTourMaster.state, TourStates::EditingDraw);
  }
  GPairGrid& Draw() const { return *Child<GPairGrid>("PairGrid"); }
  void ClickDrawCell(int column, int row) const {
    const QRect cell = Draw().CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << column << "," << row << " not in view";
    QTest::mouseClick(Draw().viewport(), Qt::LeftButton, {}, cell.center());
  }
  // Characters typed on the keyboard, each into what has the focus then.
  static void Type(const char* text) {
    for (const char* key = text; *key != '\0'; ++key) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, *key);
    }
  }
  bool InView(int row) const { return !Draw().CellRect(Col::Handicap, row).isEmpty(); }
};

TEST_F(KomiOutOfViewTest, AKeyTypedWhileTheCellIsScrolledAwayBringsItBackAndIsKept) {
  StartEditing();
  GPairGrid& grid = Draw();
  const int page = grid.VisibleRowCount();
  ASSERT_GE(page, 3);
  ASSERT_GT(grid.RowCount(), 2 * page + 1);
  struct Case {
    const char* what;
    int top;                     // the view's top row as the director begins
    int board;                   // the board whose H+K he types, in view
    const char* first;           // typed before the cell leaves the view
    std::function<void()> away;  // what takes it out of view
    const char* rest;            // typed after
    const char* stored;          // in the cell once Enter took it
  };
  const Case cases[] = {
      {"PgDn", 1, 3, "3+", [this] { Press(Qt::Key_PageDown); }, "5", "3+5"},
      {"PgUp", page + 1, page + 2, "4+", [this] { Press(Qt::Key_PageUp); }, "6", "4+6"},
      {"three clicks on the scroll bar's down arrow", 1, 1, "2+5",
       [&grid] {
         for (int click = 0; click < 3; ++click) ClickScrollArrow(*grid.verticalScrollBar(), +1);
       },
       "00", "2+500"},
      {"a click on the scroll bar's up arrow", page + 1, 2 * page, "7-",
       [&grid] { ClickScrollArrow(*grid.verticalScrollBar(), -1); }, "20", "7-20"},
  };
  std::map<int, std::string> stored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid.SetTopRow(c.top);
    ClickDrawCell(Col::Handicap, c.board);
    ASSERT_TRUE(grid.Komi()->Editing());
    ASSERT_EQ(QApplication::focusWidget(), grid.Komi()->Editor());
    Type(c.first);
    c.away();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(InView(c.board)) << "the cell went out of view";
    EXPECT_EQ(grid.Komi()->State, GField::EditingHidden);
    Type(c.rest);
    EXPECT_TRUE(InView(c.board)) << "the cell came back";
    EXPECT_EQ(QApplication::focusWidget(), grid.Komi()->Editor());
    EXPECT_EQ(Tools::ToStd(grid.Komi()->Editor()->text()), std::string(c.first) + c.rest);
    ui_.clear();
    Press(Qt::Key_Return);
    EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
    EXPECT_FALSE(grid.Komi()->Editing());
    EXPECT_EQ(grid.Cell(Col::Handicap, c.board), c.stored);
    stored[c.board] = c.stored;
  }

  QTest::mouseClick(Child<QPushButton>("SaveBtn"), Qt::LeftButton);
  ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageEditedDrawSaved));
  GTourMaster file;
  TestSupport::ReadBack(file);
  for (const auto& [board, text] : stored) {
    const GBoard& pair = file.Boards.at(static_cast<std::size_t>(board));
    EXPECT_EQ(Tours::HandicapText(file, pair.black, pair.white), text) << "board " << board;
    EXPECT_EQ(grid.Cell(Col::Handicap, board), text) << "board " << board;
  }
}

}  // namespace
