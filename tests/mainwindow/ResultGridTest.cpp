// The results grid in the real main window: a whole round typed key by key
// and read back from the file, keys in either column and either case, a
// refused key, a corrected result and where Enter goes after it, the page
// keys in the middle of a batch, result keys after a click on a scroll bar,
// a result key that no edit takes, Delete, the status line after Esc and
// Delete, a result the file will not take, the rooms laid out in batches of
// five, the grid following the round box, the draw and the close of
// registration, and a picture at the window's smallest size.

#include "common/TestFolder.h"
#include "dialogs/RulesForm.h"
#include "draw/BoardResults.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegisterFixture.h"
#include "mainwindow/ResultGrid.h"
#include "model/BoardList.h"
#include "model/PlayerTexts.h"
#include "tools/BinaryFile.h"
#include "tools/Cp1252.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace C = ResGUI::ResultColumns;
using enum ResultCode;

class ResultGridTest : public TestSupport::MainWindowFixture {
 protected:
  // The main window started over a register of players registered players
  // whose first round is drawn with boards rooms apart, no result entered.
  void StartWithRound(int players, std::initializer_list<std::int32_t> rooms, const char* fileName) {
    TestSupport::BuildRegister(players, 0, fileName);
    std::size_t room = 0;
    for (const std::int32_t count : rooms) TheTourMaster.boardsPerRoom.at(room++) = count;
    TestSupport::PlayRounds(0);
    TestSupport::DrawRound();
    ASSERT_FALSE(HasFatalFailure());
    StartOverTheFile();
    // The keys go where the director types, also on an X server without a
    // window manager to make the window active.
    QApplication::setActiveWindow(window_.get());
    ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  }

  QLineEdit& Editor(const char* name) const { return *Child<QLineEdit>(name); }

  // A click on a cell of the results grid as it lies on the screen.
  void ClickResultCell(int column, int row) const {
    const QRect cell = Results().CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << column << "," << row << " not in view";
    QTest::mouseClick(Results().viewport(), Qt::LeftButton, {}, cell.center());
  }
  // A character typed on the keyboard, into what has the focus.
  void Type(char key) const {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
  }
  // The result code of the player of a board's place in the viewed round,
  // in tour.
  static ResultCode Stored(const GTourMaster& tour, int board, bool white) {
    const GBoard& pair = tour.Boards.at(static_cast<std::size_t>(board));
    const GPlayer* player = tour.PlayerAt(white ? pair.white : pair.black);
    const GGame* game = player->RoundGame(static_cast<int>(tour.currentRound));
    return game == nullptr ? NotPlaying : game->result;
  }
  static GTourMaster ReadBack() {
    GTourMaster tour;
    TestSupport::ReadBack(tour);
    return tour;
  }
  std::string FileBytes() const { return TestSupport::ReadFileBytes(TheTourMaster.fileName); }
  std::string Cell(int column, int row) const { return Results().Cell(column, row); }
  // A result key typed on board, which must be the board being edited
  // (kept in typed_).
  void TypeOn(int board, char key) {
    ASSERT_EQ(EditedBoard(), board);
    Type(key);
    typed_[board] = key;
  }
  // Every board of typed_ has the result of its key ('1' Black won, '0'
  // White won) in the grid and in the file, and every other board none.
  void ExpectResults() const {
    const GTourMaster file = ReadBack();
    const int boards = static_cast<int>(TheTourMaster.Boards.size()) - 1;
    for (int board = 1; board <= boards; ++board) {
      std::string blackText = "_";
      std::string whiteText = "_";
      ResultCode black = NoResult;
      ResultCode white = NoResult;
      if (const auto key = typed_.find(board); key != typed_.end()) {
        const bool blackWon = key->second == '1';
        blackText = blackWon ? "1" : "0";
        whiteText = blackWon ? "0" : "1";
        black = blackWon ? Win : Loss;
        white = blackWon ? Loss : Win;
      }
      const int row = Results().RowOfBoard(board);
      EXPECT_EQ(Cell(C::BlackResult, row), blackText) << "board " << board;
      EXPECT_EQ(Cell(C::WhiteResult, row), whiteText) << "board " << board;
      EXPECT_EQ(Stored(file, board, false), black) << "board " << board;
      EXPECT_EQ(Stored(file, board, true), white) << "board " << board;
    }
  }
  // The board whose result is being edited; 0 when none is.
  int EditedBoard() const {
    const ToolsGUI::GField* field = ToolsGUI::GField::ActiveField;
    return field == nullptr ? 0 : std::stoi(Cell(C::Board, field->Row));
  }
  bool BoxShown(int message) const {
    const std::string text = Tools::LoadText(message);
    for (const std::string& shown : ui_.boxTexts()) {
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The result key typed last on each board, by TypeOn.
  std::map<int, char> typed_;
};

TEST_F(ResultGridTest, NoDrawShowsTheHeaderAndOneEmptyRow) {
  StartWithRegister(12, 0, "nodraw.kpf");
  ResGUI::GResGrid& grid = Results();
  EXPECT_TRUE(grid.isVisible());
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(Cell(C::BlackName, 0), "Black");
  EXPECT_EQ(Cell(C::WhiteName, 0), "White");
  for (int column = 0; column < C::Count; ++column) EXPECT_TRUE(Cell(column, 1).empty());
  // A click there is refused: there is no board to edit.
  ClickResultCell(C::BlackResult, 1);
  EXPECT_TRUE(BoxShown(TextId::MessageCannotEditEmptyRow));
  EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);
}

TEST_F(ResultGridTest, RoomsStartOnANewBatchOfFiveRows) {
  // 7 boards in the first room, 5 in the second.
  StartWithRound(24, {7, 5}, "rooms.kpf");
  ResGUI::GResGrid& grid = Results();
  ASSERT_EQ(grid.RowCount(), 16);
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(Cell(C::Board, row), std::to_string(row));
  for (int row = 8; row <= 10; ++row) {
    for (int column = 0; column < C::Count; ++column) EXPECT_TRUE(Cell(column, row).empty()) << row;
  }
  for (int row = 11; row <= 15; ++row) EXPECT_EQ(Cell(C::Board, row), std::to_string(row - 3));
  // Each row shows its board's players and their missing results.
  const GBoard& board9 = TheTourMaster.Boards.at(9);
  EXPECT_EQ(Cell(C::BlackName, 12),
            Tours::FormattedNameText(TheTourMaster, TheTourMaster.PlayerAt(board9.black)));
  EXPECT_EQ(Cell(C::WhiteName, 12),
            Tours::FormattedNameText(TheTourMaster, TheTourMaster.PlayerAt(board9.white)));
  EXPECT_EQ(Cell(C::BlackResult, 12), "_");
  EXPECT_EQ(Cell(C::WhiteResult, 12), "_");
  // Five data rows in view, no more, no less: one batch.
  EXPECT_EQ(grid.VisibleRowCount(), 5);
  EXPECT_EQ(grid.RowOfBoard(12), 15);

  // A board of the last room is shown anew, not only a room's first board.
  GPlayer& renamed = *TheTourMaster.PlayerAt(TheTourMaster.Boards.at(12).white);
  renamed.name = "Zeta,Zoe";
  grid.ShowBoard(12);
  EXPECT_EQ(Cell(C::WhiteName, 15), "Z Zeta");
}

TEST_F(ResultGridTest, AWholeRoundTypedKeyByKeyIsInTheFile) {
  StartWithRound(24, {7, 5}, "round.kpf");
  ResGUI::GResGrid& grid = Results();
  // One key per board, in either column and either case, and what the file
  // must then hold for Black and White.
  struct Entry {
    int board;
    char key;
    bool whiteColumn;
    const char* blackText;
    ResultCode black;
    const char* whiteText;
    ResultCode white;
  };
  const std::vector<Entry> batches[] = {
      // Boards 1-5 in Black's column: the cursor moves on by itself.
      {{1, '1', false, "1", Win, "0", Loss},
       {2, '0', false, "0", Loss, "1", Win},
       {3, 'j', false, "J", Jigo, "J", Jigo},
       {4, 'F', false, "F", WonByDefault, "D", LostByDefault},
       {5, 'd', false, "D", LostByDefault, "F", WonByDefault}},
      // Boards 6 and 7, the end of the first room, in Black's column.
      {{6, 'u', false, "U", Unresolved, "U", Unresolved}, {7, 'V', false, "V", Void, "V", Void}},
      // Boards 8-12, the second room, in White's column.
      {{8, '1', true, "0", Loss, "1", Win},
       {9, '0', true, "1", Win, "0", Loss},
       {10, 'f', true, "D", LostByDefault, "F", WonByDefault},
       {11, 'D', true, "F", WonByDefault, "D", LostByDefault},
       {12, 'J', true, "J", Jigo, "J", Jigo}},
  };

  ClickResultCell(C::BlackResult, 1);
  ASSERT_EQ(QApplication::focusWidget(), &Editor("RESULTB"));
  for (const std::vector<Entry>& batch : batches) {
    SCOPED_TRACE("batch from board " + std::to_string(batch.front().board));
    if (batch.front().whiteColumn) {
      // The director starts the second room in White's column.
      ClickResultCell(C::WhiteResult, grid.RowOfBoard(batch.front().board));
      ASSERT_EQ(QApplication::focusWidget(), &Editor("RESULTW"));
    }
    for (const Entry& entry : batch) {
      const int row = grid.RowOfBoard(entry.board);
      ASSERT_EQ(grid.Row(), row) << "board " << entry.board;
      Type(entry.key);
      // Shown and in memory at once, for both players.
      EXPECT_EQ(Cell(C::BlackResult, row), entry.blackText);
      EXPECT_EQ(Cell(C::WhiteResult, row), entry.whiteText);
      EXPECT_EQ(Stored(TheTourMaster, entry.board, false), entry.black) << "board " << entry.board;
      EXPECT_EQ(Stored(TheTourMaster, entry.board, true), entry.white) << "board " << entry.board;
    }
    if (&batch != &batches[2]) {
      // The batch done, the edit ends and asks for Enter.
      EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);
      EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageNextBatchOfResults));
      EXPECT_EQ(QApplication::focusWidget(), &grid);
      Press(Qt::Key_Return);
      EXPECT_EQ(grid.TopRow(), grid.Row()) << "the next batch starts the view";
    }
  }

  // The last result of the round: a beep, the message, the cursor on top.
  EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageAllResultsEntered));
  EXPECT_GE(ui_.beeps(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), C::BlackName);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_TRUE(ui_.boxTexts().empty());

  // Every result reached the file as it was typed.
  const GTourMaster file = ReadBack();
  EXPECT_EQ(file.state, TourStates::RoundCompleted);
  for (const std::vector<Entry>& batch : batches) {
    for (const Entry& entry : batch) {
      EXPECT_EQ(Stored(file, entry.board, false), entry.black) << "board " << entry.board;
      EXPECT_EQ(Stored(file, entry.board, true), entry.white) << "board " << entry.board;
    }
  }
  // The grid filled again shows the results in the round's own texts.
  window_->RefreshResultGrid();
  EXPECT_EQ(Cell(C::BlackResult, 1), "1");
  EXPECT_EQ(Cell(C::BlackResult, 4), "f");
  EXPECT_EQ(Cell(C::WhiteResult, 4), "d");
  EXPECT_EQ(Cell(C::BlackResult, 6), "u");
}

TEST_F(ResultGridTest, DTypedInWhitesColumnIsALossByDefaultForWhite) {
  StartWithRound(10, {}, "default.kpf");
  ClickResultCell(C::WhiteResult, 4);
  Type('d');
  EXPECT_EQ(Cell(C::BlackResult, 4), "F");
  EXPECT_EQ(Cell(C::WhiteResult, 4), "D");
  const GTourMaster file = ReadBack();
  EXPECT_EQ(Stored(file, 4, false), WonByDefault);
  EXPECT_EQ(Stored(file, 4, true), LostByDefault);
  // Board 5, the last of the batch, was missing: the edit went there.
  EXPECT_EQ(Results().Row(), 5);
  EXPECT_EQ(QApplication::focusWidget(), &Editor("RESULTW"));
}

TEST_F(ResultGridTest, AKeyThatIsNoResultIsRefusedAndNamed) {
  StartWithRound(10, {}, "illegal.kpf");
  const std::string file = FileBytes();
  ClickResultCell(C::BlackResult, 2);
  Type('x');
  ASSERT_EQ(ui_.boxTexts().size(), 1U);
  EXPECT_EQ(ui_.boxTexts().front(), "Illegal result 'x' - must be one of: 0 1 J U D F V _");
  EXPECT_EQ(ui_.boxes().front().caption, "OPERATOR ERROR");
  EXPECT_EQ(Cell(C::BlackResult, 2), "_");
  EXPECT_EQ(Results().Row(), 2) << "the edit stays on the board";
  EXPECT_EQ(Editor("RESULTB").text(), QStringLiteral("_")) << "the box never keeps a typed character";
  EXPECT_TRUE(FileBytes() == file);
}

TEST_F(ResultGridTest, ACorrectedResultEndsTheEdit) {
  StartWithRound(10, {}, "correct.kpf");
  ClickResultCell(C::BlackResult, 3);
  Type('1');
  ASSERT_EQ(Results().Row(), 4);
  Press(Qt::Key_Escape);
  EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);
  // Board 3 had a result: the new one replaces it and the edit ends there.
  ClickResultCell(C::BlackResult, 3);
  Type('0');
  EXPECT_EQ(Cell(C::BlackResult, 3), "0");
  EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);
  EXPECT_EQ(Results().Row(), 3);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageNextBatchOfResults));
  EXPECT_EQ(Stored(ReadBack(), 3, false), Loss);
  EXPECT_EQ(TheTourMaster.ResultsMissing, 8);
}

// After a correction, Enter begins the edit on a board that lacks its
// result, so that the next key never replaces the correction.
TEST_F(ResultGridTest, EnterAfterACorrectionEditsABoardThatLacksItsResult) {
  // 12 boards in one room: batches of boards 1-5, 6-10 and 11-12.
  StartWithRound(24, {}, "enter.kpf");
  ResGUI::GResGrid& grid = Results();
  struct Case {
    const char* what;
    std::function<void()> before;  // the results typed first
    int corrected;                 // the board then clicked and given the other result
    int next;                      // the board Enter then edits
  };
  const Case cases[] = {
      {"a board below it in its batch lacks its result",
       [&] {
         ClickResultCell(C::BlackResult, 1);
         TypeOn(1, '1');
         TypeOn(2, '0');
         Press(Qt::Key_Escape);
       },
       2, 3},
      {"nothing below it in its batch does: the next batch",
       [&] {
         TypeOn(4, '0');
         TypeOn(5, '1');
       },
       4, 6},
      {"no batch below it does: once more from the top",
       [&] {
         Press(Qt::Key_Escape);
         Press(Qt::Key_PageDown);
         ClickResultCell(C::BlackResult, grid.RowOfBoard(11));
         TypeOn(11, '1');
         TypeOn(12, '0');
       },
       12, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    ASSERT_FALSE(HasFatalFailure());
    ClickResultCell(C::BlackResult, grid.RowOfBoard(c.corrected));
    TypeOn(c.corrected, typed_[c.corrected] == '1' ? '0' : '1');
    EXPECT_EQ(EditedBoard(), 0) << "the correction ends the edit";
    EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageNextBatchOfResults));
    Press(Qt::Key_Return);
    ASSERT_EQ(EditedBoard(), c.next);
    const int row = grid.RowOfBoard(c.next);
    EXPECT_TRUE(grid.TopRow() <= row && row < grid.TopRow() + grid.VisibleRowCount()) << "its batch in view";
    TypeOn(c.next, '1');
    ExpectResults();
  }
  EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
}

// A page key moves the view and leaves the edited board where it is; the
// next key brings the board back and is its result, and the one after goes
// to the board after it, in either room of the round.
TEST_F(ResultGridTest, APageKeyInTheMiddleOfABatchCostsNoKey) {
  // Room 1: boards 1-7 on rows 1-7; room 2: boards 8-20 on rows 11-23.
  StartWithRound(40, {7, 13}, "pages.kpf");
  ResGUI::GResGrid& grid = Results();
  ASSERT_EQ(grid.RowOfBoard(8), 11);
  struct Batch {
    const char* what;
    int first;         // its first board, where the edit begins
    int page;          // the page key pressed after the first board's result
    const char* keys;  // the result keys of its boards, in order
  };
  const Batch batches[] = {
      {"room 1, boards 1-5: PgDn shows rows 6-10", 1, Qt::Key_PageDown, "10101"},
      {"room 1, boards 6-7: PgUp shows rows 1-5", 6, Qt::Key_PageUp, "01"},
      {"room 2, boards 8-12: PgUp shows rows 6-10", 8, Qt::Key_PageUp, "01010"},
      {"room 2, boards 13-17: PgDn shows rows 21-25", 13, Qt::Key_PageDown, "10101"},
  };
  const auto inView = [&grid](int board) {
    const int row = grid.RowOfBoard(board);
    return grid.TopRow() <= row && row < grid.TopRow() + grid.VisibleRowCount();
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    if (batch.first == 1) {
      ClickResultCell(C::BlackResult, 1);
    } else {
      Press(Qt::Key_Return);
    }
    int board = batch.first;
    for (const char* key = batch.keys; *key != '\0'; ++key, ++board) {
      TypeOn(board, *key);
      ASSERT_FALSE(HasFatalFailure());
      ExpectResults();
      EXPECT_TRUE(inView(board));
      if (board != batch.first) continue;
      const int top = grid.TopRow();
      Press(batch.page);
      EXPECT_NE(grid.TopRow(), top) << "the view moved";
      EXPECT_FALSE(inView(board + 1));
      EXPECT_EQ(EditedBoard(), board + 1) << "the edited board stays";
    }
    EXPECT_EQ(EditedBoard(), 0) << "the batch done";
    EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageNextBatchOfResults));
  }
  EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
}

// A result key typed when no board is being edited beeps and stores
// nothing; the status line keeps what to do next.
TEST_F(ResultGridTest, AResultKeyThatNoEditTakesBeepsAndStoresNothing) {
  // Boards 1-5 and board 6 in a batch of its own.
  StartWithRound(12, {}, "stray.kpf");
  const auto expectIgnored = [&](int status) {
    for (const char key : {'1', '0', 'j', 'D', '_'}) {
      SCOPED_TRACE(testing::Message() << "key " << key);
      const std::string file = FileBytes();
      const int beeps = ui_.beeps();
      Type(key);
      EXPECT_EQ(ui_.beeps(), beeps + 1);
      EXPECT_EQ(EditedBoard(), 0);
      EXPECT_EQ(Status(0), Tools::LoadText(status));
      EXPECT_TRUE(FileBytes() == file);
      ExpectResults();
    }
  };

  {
    SCOPED_TRACE("after a batch has ended");
    ClickResultCell(C::BlackResult, 1);
    for (int board = 1; board <= 5; ++board) TypeOn(board, board % 2 == 1 ? '1' : '0');
    expectIgnored(TextId::MessageNextBatchOfResults);
  }
  {
    SCOPED_TRACE("after a correction");
    ClickResultCell(C::BlackResult, 2);
    TypeOn(2, '1');
    expectIgnored(TextId::MessageNextBatchOfResults);
  }
  {
    SCOPED_TRACE("after the last result");
    Press(Qt::Key_Return);
    TypeOn(6, '0');
    ASSERT_EQ(TheTourMaster.ResultsMissing, 0);
    expectIgnored(TextId::MessageAllResultsEntered);
  }
  {
    SCOPED_TRACE("after Enter with every result in");
    ClickResultCell(C::BlackResult, 3);
    Press(Qt::Key_Escape);
    const int beeps = ui_.beeps();
    Press(Qt::Key_Return);
    EXPECT_EQ(ui_.beeps(), beeps + 1);
    EXPECT_EQ(EditedBoard(), 0) << "a board with a result is edited only by a click";
    expectIgnored(TextId::MessageAllResultsEntered);
  }
  EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
}

// A click on a grid's scroll bar takes the focus from the result editor;
// the result keys typed next still go to it, also when the click scrolled
// the edited board out of view.
TEST_F(ResultGridTest, ResultKeysAfterAClickOnAScrollBarReachTheEdit) {
  // 50 boards in one room, more than the draw grid shows.
  StartWithRound(100, {}, "scrolled.kpf");
  ResGUI::GResGrid& grid = Results();
  const struct {
    const char* what;
    QScrollBar* bar;
    int clicks;  // on its down arrow
  } cases[] = {
      {"the draw grid's", Child<QAbstractScrollArea>("PairGrid")->verticalScrollBar(), 1},
      {"the register grid's", Grid().verticalScrollBar(), 1},
      {"the results grid's own, the board scrolled away", grid.verticalScrollBar(), 5},
  };
  ClickResultCell(C::BlackResult, 1);
  TypeOn(1, '1');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int board = EditedBoard();
    for (int click = 0; click < c.clicks; ++click) ClickScrollArrow(*c.bar, +1);
    ASSERT_FALSE(HasFatalFailure());
    TypeOn(board, board % 2 == 1 ? '1' : '0');
    ExpectResults();
    EXPECT_EQ(EditedBoard(), board + 1);
  }
  EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
}

// A refusal met while a result is typed with its board scrolled away by
// PgDn puts the director back in the result as the box goes: the board in
// view, and the next result key taken for it.
TEST_F(ResultGridTest, ARefusalWithTheBoardScrolledAwayPutsTheDirectorBackInTheResult) {
  // Round 2 of 50 boards drawn, so that the round box has a round to go to.
  TestSupport::BuildRegister(100, 0, "recall.kpf");
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(1));
  ASSERT_NO_FATAL_FAILURE(TestSupport::DrawRound());
  StartOverTheFile();
  QApplication::setActiveWindow(window_.get());
  ShowBoxesOverTheWindow();
  ResGUI::GResGrid& grid = Results();
  auto* draw = Child<ToolsGUI::GGrid>("PairGrid");
  const struct {
    const char* what;
    std::function<void()> refused;
    int told;
  } cases[] = {
      {"another round chosen in the round box",
       [this] {
         RoundBox().setCurrentIndex(0);
         emit RoundBox().activated(0);
       },
       TextId::MessageCompleteResultFirst},
      {"a click on the draw",
       [draw] {
         const QRect cell = draw->CellRect(1, draw->TopRow());
         QTest::mouseClick(draw->viewport(), Qt::LeftButton, {}, cell.center());
       },
       TextId::MessageCannotEditDrawNow},
      {"a click on the register", [this] { ClickGridCell(RegGUI::RegColumns::Name, Grid().TopRow()); },
       TextId::MessageCannotEditRegisterNow},
  };
  ClickResultCell(C::BlackResult, grid.RowOfBoard(1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int board = EditedBoard();
    ASSERT_GT(board, 0);
    const int row = grid.RowOfBoard(board);
    Press(Qt::Key_PageDown);
    ASSERT_TRUE(grid.CellRect(C::BlackResult, row).isEmpty()) << "the board went out of view";
    ui_.clear();
    c.refused();
    WindowActiveAgain();
    ASSERT_FALSE(boxTimedOut_) << "a box did not close";
    EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(c.told)});
    EXPECT_EQ(TheTourMaster.currentRound, 2u);
    EXPECT_FALSE(grid.CellRect(C::BlackResult, row).isEmpty()) << "the board came back";
    EXPECT_EQ(QApplication::focusWidget(), &Editor("RESULTB"));
    TypeOn(board, board % 2 == 1 ? '1' : '0');
    ExpectResults();
  }
}

// Esc and Delete end the edit; the status line then says what to do next.
TEST_F(ResultGridTest, EscAndDeleteLeaveTheNextStepOnTheStatusLine) {
  StartWithRound(10, {}, "hint.kpf");
  struct Case {
    const char* what;
    std::function<void()> before;
    int board;  // clicked, then the key pressed in its edit
    int key;
    int hint;
  };
  const Case cases[] = {
      {"Esc, results missing", [] {}, 2, Qt::Key_Escape, TextId::MessageNextBatchOfResults},
      {"Delete of a result",
       [&] {
         ClickResultCell(C::BlackResult, 1);
         TypeOn(1, '1');
         Press(Qt::Key_Escape);
       },
       1, Qt::Key_Delete, TextId::MessageNextBatchOfResults},
      {"Esc, every result in",
       [&] {
         ClickResultCell(C::BlackResult, 1);
         for (int board = 1; board <= 5; ++board) TypeOn(board, '0');
       },
       3, Qt::Key_Escape, TextId::MessageAllResultsEntered},
      {"Delete, every result in before", [] {}, 4, Qt::Key_Delete, TextId::MessageNextBatchOfResults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    ASSERT_FALSE(HasFatalFailure());
    ClickResultCell(C::BlackResult, c.board);
    ASSERT_EQ(EditedBoard(), c.board);
    Press(c.key);
    EXPECT_EQ(EditedBoard(), 0);
    EXPECT_EQ(Status(0), Tools::LoadText(c.hint));
    if (c.key == Qt::Key_Delete) typed_.erase(c.board);
    ExpectResults();
  }
  EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
}

TEST_F(ResultGridTest, DeleteGivesTheBoardBackNoResult) {
  StartWithRound(10, {}, "delete.kpf");
  ClickResultCell(C::WhiteResult, 2);
  Type('1');
  ASSERT_EQ(Stored(ReadBack(), 2, true), Win);
  ASSERT_EQ(TheTourMaster.state, TourStates::EnteringResults);
  Press(Qt::Key_Escape);

  ClickResultCell(C::BlackResult, 2);
  Press(Qt::Key_Delete);
  EXPECT_EQ(Cell(C::BlackResult, 2), "_");
  EXPECT_EQ(Cell(C::WhiteResult, 2), "_");
  EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), &Results());
  const GTourMaster file = ReadBack();
  EXPECT_EQ(Stored(file, 2, false), NoResult);
  EXPECT_EQ(Stored(file, 2, true), NoResult);
  EXPECT_EQ(file.state, TourStates::DrawCompleted) << "every result is missing again";
  EXPECT_EQ(TheTourMaster.ResultsMissing, 10);
  EXPECT_TRUE(ui_.boxTexts().empty());
}

TEST_F(ResultGridTest, AResultTheFileWillNotTakeIsNeverShownAndReportedOnce) {
  StartWithRound(10, {}, "full.kpf");
  const std::string file = FileBytes();
  ClickResultCell(C::BlackResult, 2);
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  Type('1');
  Tools::SetFileFaultHook({});
  // One failure, one box: the file's.
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_TRUE(BoxShown(TextId::MessageCannotWriteFile));
  // The old cells, memory and file as they were, the edit still on board 2.
  EXPECT_EQ(Cell(C::BlackResult, 2), "_");
  EXPECT_EQ(Cell(C::WhiteResult, 2), "_");
  EXPECT_EQ(Stored(TheTourMaster, 2, false), NoResult);
  EXPECT_EQ(TheTourMaster.ResultsMissing, 10);
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  EXPECT_TRUE(FileBytes() == file);
  EXPECT_EQ(Results().Row(), 2);
  // Leaving the edit never brings the typed result back.
  Press(Qt::Key_Escape);
  EXPECT_EQ(Cell(C::BlackResult, 2), "_");
  EXPECT_EQ(Cell(C::WhiteResult, 2), "_");

  // A Delete the file will not take leaves the result there.
  ClickResultCell(C::BlackResult, 2);
  Type('1');
  ASSERT_EQ(Stored(TheTourMaster, 2, false), Win);
  ClickResultCell(C::BlackResult, 2);
  ui_.clear();
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Sync ? EIO : 0; });
  Press(Qt::Key_Delete);
  Tools::SetFileFaultHook({});
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_TRUE(BoxShown(TextId::MessageCannotWriteFile));
  EXPECT_EQ(Stored(TheTourMaster, 2, false), Win);
  EXPECT_EQ(Stored(ReadBack(), 2, false), Win);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Cell(C::BlackResult, 2), "1");
  EXPECT_EQ(Cell(C::WhiteResult, 2), "0");
}

// The folder refuses its sync once the new file is in place: the result is
// in the file and on the screen, and the director is told so once, not that
// the file could not be written.
TEST_F(ResultGridTest, AResultTheDiskCouldNotConfirmIsKeptAndToldOnce) {
  StartWithRound(10, {}, "unsynced.kpf");
  ClickResultCell(C::BlackResult, 2);
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::FolderSync ? EIO : 0; });
  Type('1');
  Tools::SetFileFaultHook({});
  ASSERT_EQ(ui_.boxes().size(), 1U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "WARNING");
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageSaveNotConfirmed) + "\r\n" +
                                     Cp1252::FromUtf8(TestSupport::TestFolder().string()));
  EXPECT_EQ(Cell(C::BlackResult, 2), "1");
  EXPECT_EQ(Cell(C::WhiteResult, 2), "0");
  EXPECT_EQ(Stored(TheTourMaster, 2, false), Win);
  EXPECT_EQ(Stored(ReadBack(), 2, false), Win);
  EXPECT_EQ(TheTourMaster.ResultsMissing, 8);

  // The next result, confirmed, says nothing more.
  ui_.clear();
  ClickResultCell(C::BlackResult, 3);
  Type('0');
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(Stored(ReadBack(), 3, true), Win);
}

TEST_F(ResultGridTest, UnsavedChangesInTheEditPlayerFormAreNeverLostToAResult) {
  StartWithRound(10, {}, "pending.kpf");
  const std::string file = FileBytes();
  window_->EditPlayer(3);
  ASSERT_TRUE(EditForm().isVisible());
  QApplication::setActiveWindow(window_.get());
  // The director changed the player and has not saved him.
  EditForm().ChangedFields = 1;
  ClickResultCell(C::BlackResult, 1);
  EXPECT_TRUE(BoxShown(TextId::MessageEditPendingBeforeCommand));
  EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);

  // An edit begun before the change stores nothing either.
  EditForm().ChangedFields = 0;
  ClickResultCell(C::BlackResult, 1);
  ASSERT_NE(ToolsGUI::GField::ActiveField, nullptr);
  EditForm().ChangedFields = 1;
  ui_.clear();
  QTest::keyClick(&Editor("RESULTB"), '1');
  EXPECT_TRUE(BoxShown(TextId::MessageEditPendingBeforeCommand));
  EXPECT_EQ(Stored(TheTourMaster, 1, false), NoResult);
  EXPECT_EQ(EditForm().ChangedFields, 1U);
  EXPECT_TRUE(FileBytes() == file);
  QTest::keyClick(&Editor("RESULTB"), Qt::Key_Escape);
  EXPECT_EQ(Cell(C::BlackResult, 1), "_");
}

TEST_F(ResultGridTest, TheRulesOpenedWhileAResultIsTypedDropItAndAreOnlyShown) {
  StartWithRound(10, {}, "typing.kpf");
  const std::string file = FileBytes();
  ClickResultCell(C::BlackResult, 1);
  ASSERT_NE(ToolsGUI::GField::ActiveField, nullptr);
  bool timedOut = false;
  bool okEnabled = true;
  timers_.WhenModalShows<TRulesFrm>(
      [&okEnabled](TRulesFrm* form) {
        okEnabled = TestSupport::Child<QPushButton>(*form, "OKBtn")->isEnabled();
        form->reject();
      },
      timedOut);
  Trigger("SettingsRules");
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(okEnabled) << "the rules could be changed over a half-typed result";
  EXPECT_EQ(ToolsGUI::GField::ActiveField, nullptr);
  EXPECT_EQ(Cell(C::BlackResult, 1), "_");
  EXPECT_TRUE(FileBytes() == file);
}

TEST_F(ResultGridTest, TheGridFollowsTheRoundBoxTheDrawAndTheClose) {
  TestSupport::BuildRegister(10, 0, "rounds.kpf");
  TestSupport::PlayRounds(2);
  ASSERT_FALSE(HasFatalFailure());
  // Round 2 lost on board 1 by Black in the file, unlike the rest.
  ASSERT_TRUE(DrawMaster::SetBoardResult(1, Loss, Win));
  StartOverTheFile();
  EXPECT_EQ(Cell(C::BlackResult, 1), "0");
  // The round box shows round 1, where Black won everywhere.
  QComboBox& box = RoundBox();
  box.setCurrentIndex(0);
  emit box.activated(0);
  ASSERT_EQ(TheTourMaster.currentRound, 1U);
  EXPECT_EQ(Cell(C::BlackResult, 1), "1");
  EXPECT_EQ(Cell(C::WhiteResult, 1), "0");

  // Closing the tournament leaves no board.
  Trigger("FileClose");
  EXPECT_EQ(Results().RowCount(), 2);
  EXPECT_TRUE(Cell(C::Board, 1).empty());
}

TEST_F(ResultGridTest, PictureOfTheResultsGridAtTheWindowsSmallestSize) {
  // 48 players: 24 boards, the numbers of two digits.
  StartWithRound(48, {7, 17}, "picture.kpf");
  ClickResultCell(C::BlackResult, 1);
  Type('1');
  Type('j');
  window_->showNormal();
  window_->resize(1, 1);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ResGUI::GResGrid& grid = Results();
  ASSERT_TRUE(window_->grab().toImage().save(
      QString::fromStdString(TestSupport::ScreenshotFile("results-window-smallest.png").string())));
  ASSERT_TRUE(grid.grab().toImage().save(
      QString::fromStdString(TestSupport::ScreenshotFile("results-grid-smallest.png").string())));
  TestSupport::ExpectNothingCut(*window_);
  // One whole batch in view, and every text of it whole in its cell.
  EXPECT_EQ(grid.VisibleRowCount(), 5);
  const QFontMetrics metrics = grid.fontMetrics();
  EXPECT_GE(grid.GetRowHeight(1), metrics.height());
  EXPECT_GE(grid.GetRowHeight(0), metrics.height());
  for (int row = 0; row <= 5; ++row) {
    for (int column = 0; column < C::Count; ++column) {
      const int needed = metrics.horizontalAdvance(Tools::ToAnsi(Cell(column, row)));
      EXPECT_GE(grid.ColWidth(column), needed) << "cell " << column << "," << row;
    }
  }
  // The last board's number, with its margin.
  const int last = grid.RowOfBoard(24);
  ASSERT_GT(last, 0);
  EXPECT_GE(grid.ColWidth(C::Board), metrics.horizontalAdvance(Tools::ToAnsi(Cell(C::Board, last))) + 4);
}

}  // namespace
