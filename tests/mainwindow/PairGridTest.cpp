// The draw grid in the real main window: filled for the drawn round at
// start-up and after the round box and File Close, names in each screen
// name style, a repeat pair's comment and warning, the H+K text typed in
// place while the draw is edited (accepted and refused), clicks refused
// outside editing, and a picture at the window's smallest size.

#include "draw/DrawEdits.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PairCells.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/RegisterFixture.h"
#include "model/PlayerTexts.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QTest>

#include <list>
#include <string>
#include <vector>

namespace {

using PairGUI::GPairGrid;
namespace Col = PairCells::Columns;

// The draw-editing pane as the grid sees it: a mode set by the test, the
// H+K check of the logic, and the picks handed to it counted.
class FakePane final : public PairGUI::PairPaneLink {
 public:
  PairGUI::PaneModes Mode() const override { return mode; }
  int CheckHandicap(const std::string& text) override { return PairCells::CheckHandicap(text); }
  void ClickPlayer() override { ++picks; }
  void DropPick() override { ++drops; }

  PairGUI::PaneModes mode = PairGUI::PaneModes::Ready;
  int picks = 0;
  int drops = 0;
};

class PairGridTest : public TestSupport::MainWindowFixture {
 protected:
  // Twelve players, two rounds drawn and played, re-opened by the window.
  void StartWithRounds(const char* fileName, void (*change)() = nullptr) {
    TestSupport::BuildRegister(12, 0, fileName);
    TestSupport::PlayRounds(2);
    if (change != nullptr) change();
    StartOverTheFile();
  }
  GPairGrid& Draw() const { return *Child<GPairGrid>("PairGrid"); }
  // Every row of the grid as the tournament's boards give it.
  void ExpectShowsBoards() const {
    const std::vector<GBoard>& boards = TheTourMaster.Boards;
    ASSERT_EQ(Draw().RowCount(), static_cast<int>(std::max<std::size_t>(boards.size(), 2)));
    for (int column = 0; column < Col::Count; ++column)
      EXPECT_EQ(Draw().Cell(column, 0), PairCells::HeaderTexts()[static_cast<std::size_t>(column)]);
    for (std::size_t row = 1; row < boards.size(); ++row) {
      const PairCells::RowTexts texts =
          PairCells::BoardRow(TheTourMaster, boards[row], static_cast<int>(row), ThePrefs.ScreenNameStyle);
      for (int column = 0; column < Col::Count; ++column)
        EXPECT_EQ(Draw().Cell(column, static_cast<int>(row)), texts[static_cast<std::size_t>(column)])
            << "row " << row << " column " << column;
    }
  }
  void ClickDrawCell(int column, int row) const {
    const QRect cell = Draw().CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(Draw().viewport(), Qt::LeftButton, {}, cell.center());
  }
  // The draw being edited, the pane ready: the grid's current cell on the
  // H+K of board 1, focused.
  void EditDraw() {
    TheTourMaster.state = TourStates::EditingDraw;
    window_->EnableCommands();
    Draw().SetPane(&pane_);
    Draw().GoToCell(Col::Handicap, 1);
    Draw().setFocus();
  }
  PairGUI::GKomiEd& Editor() const { return *Draw().Komi()->Editor(); }
  // Opens the H+K editor of board 1 and types text over what it held.
  void TypeHandicap(const char* text) {
    if (!Draw().Komi()->Editing()) Press(Qt::Key_Return);
    ASSERT_TRUE(Draw().Komi()->Editing());
    ASSERT_EQ(QApplication::focusWidget(), &Editor());
    Editor().selectAll();
    QTest::keyClicks(&Editor(), QString::fromLatin1(text));
  }
  std::string LastBox() const { return ui_.boxes().empty() ? std::string() : ui_.boxes().back().text; }

  FakePane pane_;
};

TEST_F(PairGridTest, ShowsTheDrawnRoundAtStartAndFollowsTheRoundBoxAndFileClose) {
  StartWithRounds("shown.kpf");
  ASSERT_EQ(TheTourMaster.currentRound, 2U);
  ASSERT_GE(TheTourMaster.Boards.size(), 7U);
  ExpectShowsBoards();
  EXPECT_EQ(Draw().Cell(Col::Number, 6), "6");
  const std::string round2Black = Draw().Cell(Col::Black, 1);

  RoundBox().setCurrentIndex(0);
  emit RoundBox().activated(0);
  ASSERT_EQ(TheTourMaster.currentRound, 1U);
  ExpectShowsBoards();

  RoundBox().setCurrentIndex(1);
  emit RoundBox().activated(1);
  ASSERT_EQ(TheTourMaster.currentRound, 2U);
  EXPECT_EQ(Draw().Cell(Col::Black, 1), round2Black);

  // No tournament: the header and one empty row without a number.
  Trigger("FileClose");
  ASSERT_EQ(TheTourMaster.state, TourStates::NoTournament);
  ASSERT_EQ(Draw().RowCount(), 2);
  for (int column = 0; column < Col::Count; ++column) EXPECT_EQ(Draw().Cell(column, 1), "") << column;
  EXPECT_EQ(Draw().Cell(Col::Black, 0), "Black");
}

TEST_F(PairGridTest, NamesFollowTheScreenNameStyle) {
  StartWithRounds("styles.kpf");
  const GBoard board = TheTourMaster.Boards[1];
  const GPlayer* black = TheTourMaster.PlayerAt(board.black);
  const std::string shortName = Tours::FormattedNameText(TheTourMaster, black);
  const struct {
    int style;
    std::string name;
  } cases[] = {
      {PrefsMaster::Styles::None, shortName + " (" + Tours::QuarterText(black->McMahonScore(1)) + ")"},
      {PrefsMaster::Styles::Code, shortName + " (" + Tours::GradeText(TheTourMaster, black) + ")"},
      {PrefsMaster::Styles::Named, shortName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    ThePrefs.ScreenNameStyle = c.style;
    Draw().FillDraw();
    EXPECT_EQ(Draw().Cell(Col::Black, 1), c.name);
    ExpectShowsBoards();
  }
}

// Board 1 of round 1 paired again in round 2, the other two players of the
// boards it broke paired together.
void RepeatBoardOne() {
  std::vector<GBoard> edited = TheTourMaster.Boards;
  const int a = TheTourMaster.Boards[1].black;
  const int b = TheTourMaster.PlayerAt(a)->games[0].opponent;
  GBoard* ofA = nullptr;
  GBoard* ofB = nullptr;
  for (GBoard& board : edited) {
    if (board.black == a || board.white == a) ofA = &board;
    if (board.black == b || board.white == b) ofB = &board;
  }
  ASSERT_TRUE(ofA != nullptr && ofB != nullptr && ofA != ofB);
  const int c = ofA->black == a ? ofA->white : ofA->black;
  const int d = ofB->black == b ? ofB->white : ofB->black;
  *ofA = {a, b};
  *ofB = {c, d};
  std::list<DrawMaster::GHandicap> loaded;
  std::list<DrawMaster::GHandicap> saved;
  ASSERT_TRUE(DrawMaster::SaveDraw(edited, loaded, saved));
  TheTourMaster.UpdateState();
  ASSERT_TRUE(TheTourMaster.SaveTournament());
}

TEST_F(PairGridTest, ARepeatPairingIsShownInTheCommentAndWarnedWhenMadeByHand) {
  StartWithRounds("repeat.kpf", RepeatBoardOne);
  ExpectShowsBoards();
  int repeats = 0;
  int repeatRow = 0;
  for (int row = 1; row < Draw().RowCount(); ++row) {
    if (Draw().Cell(Col::Comment, row).find("repeat") == std::string::npos) continue;
    ++repeats;
    repeatRow = row;
  }
  EXPECT_EQ(repeats, 1);
  ASSERT_NE(repeatRow, 0);

  // The same pair made by hand on another row: the INFORMATION box, the
  // comment, the handicap it would get now.
  const GBoard pair = TheTourMaster.Boards[static_cast<std::size_t>(repeatRow)];
  const int row = repeatRow == 1 ? 2 : 1;
  ui_.clear();
  Draw().UpdatePairRow(row, pair.black, pair.white);
  ASSERT_EQ(ui_.boxes().size(), 1U);
  EXPECT_EQ(ui_.boxes()[0].text, "Repeat game");
  EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionInformation));
  EXPECT_EQ(Draw().Cell(Col::Comment, row).substr(0, 6), "repeat");
  EXPECT_EQ(Draw().Cell(Col::Handicap, row),
            DrawMaster::HandicapText(TheTourMaster.PlayerAt(pair.black), TheTourMaster.PlayerAt(pair.white)));

  // An empty place: no box, the H+K emptied.
  ui_.clear();
  Draw().SetCell(Col::Handicap, row, "3");
  Draw().UpdatePairRow(row, pair.black, 0);
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(Draw().Cell(Col::Handicap, row), "");
}

TEST_F(PairGridTest, ARenamedPlayerIsShownAgainOnlyWhileTheGridHoldsTheRoundsBoards) {
  StartWithRounds("renamed.kpf");
  ThePrefs.ScreenNameStyle = PrefsMaster::Styles::Named;
  Draw().FillDraw();
  GPlayer& black = *TheTourMaster.PlayerAt(TheTourMaster.Boards[1].black);
  const std::string before = Draw().Cell(Col::Black, 1);
  black.name = "Zeller,Zoe";

  // An edit copy with more boards than the round: nothing is refilled.
  const int rows = Draw().RowCount();
  Draw().SetRowCount(rows + 2);
  Draw().RefreshRow(1);
  EXPECT_EQ(Draw().Cell(Col::Black, 1), before);

  Draw().SetRowCount(rows);
  Draw().RefreshRow(0);
  Draw().RefreshRow(rows);
  EXPECT_EQ(Draw().Cell(Col::Black, 1), before);
  Draw().RefreshRow(1);
  EXPECT_EQ(Draw().Cell(Col::Black, 1), "Z Zeller");

  // A manual pairing starts from numbered empty rows.
  Draw().ClearDraw();
  EXPECT_EQ(Draw().Cell(Col::Number, rows - 1), std::to_string(rows - 1));
  for (int column = Col::Black; column < Col::Count; ++column) EXPECT_EQ(Draw().Cell(column, 1), "");
  EXPECT_EQ(Draw().Cell(Col::White, 0), "White");
}

TEST_F(PairGridTest, ClicksOutsideEditingAreRefused) {
  StartWithRounds("clicks.kpf");
  ui_.clear();
  ClickDrawCell(Col::Handicap, 1);
  EXPECT_EQ(LastBox(), "Cannot edit draw now");
  EXPECT_FALSE(Draw().Komi()->Editing());

  // Editing, but the pane has not started: no mode yet.
  TheTourMaster.state = TourStates::EditingDraw;
  window_->EnableCommands();
  ClickDrawCell(Col::Black, 1);
  EXPECT_EQ(LastBox(), "Can edit only in 'Edit Mode'");
  pane_.mode = PairGUI::PaneModes::Idle;
  Draw().SetPane(&pane_);
  ClickDrawCell(Col::White, 2);
  EXPECT_EQ(LastBox(), "Can edit only in 'Edit Mode'");
  EXPECT_EQ(pane_.picks, 0);
}

TEST_F(PairGridTest, HandicapTypedInPlaceIsCheckedOnEnterAndTab) {
  StartWithRounds("komi.kpf");
  EditDraw();
  const struct {
    const char* typed;
    const char* box;     // empty: accepted
    const char* stored;  // the cell after an accepted text
  } cases[] = {
      {"12+", "Must have komi points after + or - e.g. 13+80 or 5-20", ""},
      {"32", "Too many stones - must be less than 32", ""},
      {"5+1000", "Too much komi - must be less than 1000", ""},
      {"31+999", "", "31+999"},
      {"13+80", "", "13+80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeHandicap(c.typed);
    ui_.clear();
    Press(Qt::Key_Return);
    if (*c.box != '\0') {
      ASSERT_EQ(ui_.boxes().size(), 1U);
      EXPECT_EQ(ui_.boxes()[0].text, c.box);
      EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
      EXPECT_TRUE(Draw().Komi()->Editing());
      EXPECT_EQ(QApplication::focusWidget(), &Editor());
    } else {
      EXPECT_TRUE(ui_.boxes().empty()) << LastBox();
      EXPECT_FALSE(Draw().Komi()->Editing());
      EXPECT_EQ(Draw().Cell(Col::Handicap, 1), c.stored);
      EXPECT_EQ(Status(0), "Handicap edit accepted");
      EXPECT_EQ(QApplication::focusWidget(), &Draw());
    }
  }

  // Blanks around the stones are typed with the blank refused at once, and
  // stored without them; Tab is Enter and stays on the cell.
  TypeHandicap(" 9 ");
  EXPECT_EQ(LastBox(), "Invalid character - expecting format e.g. 9; 13+80; 5-20");
  Editor().setText(QStringLiteral(" 9 "));
  ui_.clear();
  Press(Qt::Key_Tab);
  EXPECT_TRUE(ui_.boxes().empty()) << LastBox();
  EXPECT_FALSE(Draw().Komi()->Editing());
  EXPECT_EQ(Draw().Cell(Col::Handicap, 1), "9");
  EXPECT_EQ(Draw().Col(), Col::Handicap);
  EXPECT_EQ(Draw().Row(), 1);

  // A refused Tab keeps the editor.
  TypeHandicap("12+");
  Press(Qt::Key_Tab);
  EXPECT_EQ(LastBox(), "Must have komi points after + or - e.g. 13+80 or 5-20");
  EXPECT_TRUE(Draw().Komi()->Editing());
  // Escape puts the cell's text back.
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Draw().Komi()->Editing());
  EXPECT_EQ(Draw().Cell(Col::Handicap, 1), "9");
}

TEST_F(PairGridTest, AnImpossibleCharacterIsShownAndSelectedAsItIsTyped) {
  StartWithRounds("typed.kpf");
  EditDraw();
  ui_.clear();
  TypeHandicap("12a");
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_EQ(ui_.boxes()[0].text, "Invalid character - expecting format e.g. 9; 13+80; 5-20");
  EXPECT_EQ(Editor().selectionStart(), 2);
  EXPECT_EQ(Editor().selectedText(), QStringLiteral("a"));

  // A control character beeps and does its work; the delete character
  // beeps and is dropped.
  const int beeps = ui_.beeps();
  Press(Qt::Key_Backspace);
  EXPECT_EQ(ui_.beeps(), beeps + 1);
  EXPECT_EQ(Editor().text(), QStringLiteral("12"));
  QKeyEvent deleteCharacter(QEvent::KeyPress, Qt::Key_Backspace, Qt::ControlModifier, QString(QChar(127)));
  QApplication::sendEvent(&Editor(), &deleteCharacter);
  EXPECT_EQ(ui_.beeps(), beeps + 2);
  EXPECT_EQ(Editor().text(), QStringLiteral("12"));
  // The Delete key deletes, without a beep.
  Editor().setCursorPosition(0);
  Press(Qt::Key_Delete);
  EXPECT_EQ(ui_.beeps(), beeps + 2);
  EXPECT_EQ(Editor().text(), QStringLiteral("2"));
}

TEST_F(PairGridTest, PlayersGoToThePaneAndOtherCellsSayWhy) {
  StartWithRounds("picks.kpf");
  EditDraw();
  ui_.clear();
  ClickDrawCell(Col::Black, 2);
  EXPECT_TRUE(ui_.boxes().empty()) << LastBox();
  Draw().GoToCell(Col::White, 2);
  Draw().ActOnCell();
  EXPECT_EQ(pane_.picks, 1);
  for (const auto& [column, box] : {std::pair{Col::Comment, "Cannot edit Comments"},
                                    std::pair{Col::Number, "You can choose Black or White only"}}) {
    Draw().GoToCell(column, 2);
    Draw().ActOnCell();
    EXPECT_EQ(LastBox(), box);
  }
  Draw().SetCell(Col::White, 3, "");
  Draw().GoToCell(Col::White, 3);
  Draw().ActOnCell();
  EXPECT_EQ(LastBox(), "You cannot choose an empty player");
  EXPECT_EQ(pane_.picks, 1);

  // A player picked: no H+K edit, and Escape drops the pick.
  pane_.mode = PairGUI::PaneModes::Picked;
  Draw().GoToCell(Col::Handicap, 1);
  Draw().setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(LastBox(), "Complete the pairing, then edit Komi");
  EXPECT_FALSE(Draw().Komi()->Editing());
  Press(Qt::Key_Escape);
  EXPECT_EQ(pane_.drops, 1);
  EXPECT_EQ(Status(0), "Pair edit abandoned");
}

TEST_F(PairGridTest, PictureAtTheWindowsSmallestSize) {
  StartWithRounds("smallest.kpf", RepeatBoardOne);
  int picked = Col::Black;
  int pickedRow = 2;
  int marked = 1;
  Draw().SetHighlights(picked, pickedRow, marked);
  window_->showNormal();
  window_->resize(1, 1);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ASSERT_TRUE(window_->grab().toImage().save(
      QString::fromStdString(TestSupport::ScreenshotFile("draw-grid-smallest.png").string())));
  ASSERT_TRUE(Draw().grab().toImage().save(
      QString::fromStdString(TestSupport::ScreenshotFile("draw-grid.png").string())));
  TestSupport::ExpectNothingCut(*window_);
  // Headers, board numbers and H+K texts whole; the grid inside its box.
  const QFontMetrics metrics = Draw().fontMetrics();
  for (int column : {Col::Number, Col::Handicap}) {
    for (int row = 0; row < Draw().RowCount(); ++row) {
      EXPECT_GE(Draw().ColWidth(column),
                metrics.horizontalAdvance(Tools::ToAnsi(Draw().Cell(column, row))) + 4)
          << column << "," << row;
    }
  }
  for (int column = 0; column < Col::Count; ++column)
    EXPECT_GE(Draw().ColWidth(column), metrics.horizontalAdvance(Tools::ToAnsi(Draw().Cell(column, 0))));
  EXPECT_LE(Draw().geometry().right(), Draw().parentWidget()->contentsRect().right());
  EXPECT_GE(Draw().VisibleRows(), 3);

  // Wide enough for every column: the comments in view.
  window_->resize(1300, 700);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ASSERT_TRUE(Draw().grab().toImage().save(
      QString::fromStdString(TestSupport::ScreenshotFile("draw-grid-wide.png").string())));
  EXPECT_FALSE(Draw().CellRect(Col::Comment, 1).isEmpty());
}

}  // namespace
