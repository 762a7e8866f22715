// The H+K text of a board typed in the real main window while the draw is
// edited, its cell scrolled out of view in the middle of the entry by a
// page key or the scroll bar: the next key brings the cell back and is
// part of the text, and Enter and Save put what was typed into the grid
// and the file. So too after a refusal met with the cell out of view: the
// director is back in the edit, its cell in view, once the box is gone.

#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairCells.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/RegGrid.h"
#include "model/PlayerTexts.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <map>
#include <string>
#include <vector>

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
  void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }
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

// Save, Cancel and clicks elsewhere are refused while an H+K text is typed;
// met with its cell scrolled away by PgDn, each refusal puts the director
// back in the edit as the box goes (an edit box out of view can take no
// focus): the cell in view, and Return, Esc and digits going on with it.
TEST_F(KomiOutOfViewTest, ARefusalWithTheCellScrolledAwayPutsTheDirectorBackInTheEdit) {
  StartEditing();
  ShowBoxesOverTheWindow();
  GPairGrid& grid = Draw();
  struct Case {
    const char* what;
    int board;
    std::function<void()> refused;
    std::vector<int> told;  // the boxes shown, or the status message
    bool onStatusLine;
    std::vector<int> keys;  // typed after the refusal; Return or Esc last
    const char* stored;     // in the cell then; null: the text it had
  };
  const Case cases[] = {
      {"Save, then Return",
       3,
       [this] { Click("SaveBtn"); },
       {TextId::MessageSaveWhileKomiEdit},
       false,
       {Qt::Key_Return},
       "1+2"},
      {"Save, then digits",
       4,
       [this] { Click("SaveBtn"); },
       {TextId::MessageSaveWhileKomiEdit},
       false,
       {Qt::Key_5, Qt::Key_0, Qt::Key_Return},
       "1+250"},
      {"Save, then Esc",
       5,
       [this] { Click("SaveBtn"); },
       {TextId::MessageSaveWhileKomiEdit},
       false,
       {Qt::Key_Escape},
       nullptr},
      {"Cancel",
       6,
       [this] { Click("CancelBtn"); },
       {TextId::MessageCancelWhileKomiEdit},
       true,
       {Qt::Key_7, Qt::Key_Return},
       "1+27"},
      {"a click on the register",
       7,
       [this] { ClickGridCell(RegGUI::RegColumns::Name, Grid().TopRow()); },
       {TextId::MessageCannotEditRegisterNow},
       false,
       {Qt::Key_Return},
       "1+2"},
      {"a click on Black of a board in view",
       8,
       [this, &grid] { ClickDrawCell(Col::Black, grid.TopRow()); },
       {TextId::MessageConfirmHandicapEdit},
       false,
       {Qt::Key_Return},
       "1+2"},
  };
  std::map<int, std::string> stored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid.SetTopRow(1);
    const std::string before = grid.Cell(Col::Handicap, c.board);
    ClickDrawCell(Col::Handicap, c.board);
    ASSERT_TRUE(grid.Komi()->Editing());
    Type("1+2");
    Press(Qt::Key_PageDown);
    ASSERT_FALSE(InView(c.board)) << "the cell went out of view";
    ui_.clear();
    c.refused();
    WindowActiveAgain();
    ASSERT_FALSE(boxTimedOut_) << "a box did not close";
    std::vector<std::string> told;
    for (const int message : c.told) told.push_back(Tools::LoadText(message));
    if (c.onStatusLine) {
      EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
      EXPECT_EQ(Status(0), told.front());
    } else {
      EXPECT_EQ(ui_.boxTexts(), told);
    }
    ASSERT_EQ(TheTourMaster.state, TourStates::EditingDraw);
    EXPECT_TRUE(InView(c.board)) << "the cell came back";
    EXPECT_EQ(QApplication::focusWidget(), grid.Komi()->Editor());
    ui_.clear();
    for (const int key : c.keys) Press(key);
    EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
    EXPECT_FALSE(grid.Komi()->Editing());
    const std::string expected = c.stored != nullptr ? c.stored : before;
    EXPECT_EQ(grid.Cell(Col::Handicap, c.board), expected);
    stored[c.board] = expected;
  }

  ui_.clear();
  Click("SaveBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted) << testing::PrintToString(ui_.boxTexts());
  GTourMaster file;
  TestSupport::ReadBack(file);
  for (const auto& [board, text] : stored) {
    const GBoard& pair = file.Boards.at(static_cast<std::size_t>(board));
    EXPECT_EQ(Tours::HandicapText(file, pair.black, pair.white), text) << "board " << board;
  }
}
