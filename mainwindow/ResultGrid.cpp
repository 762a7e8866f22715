/*
 * Shows the boards of the viewed round, a result cell and a name for each colour, and lets the
 * director type the results. GResGrid fills its rows from TheTourMaster.Boards through a room
 * layout from ResultLayout (rooms_), and cursor_ maps the current row to its board and room. Each
 * of the two result columns has a GResult field owning a GResEdit line edit; a typed key goes from
 * GResEdit::keyPressEvent to KeyPress, then GResGrid::AcceptEnter, which turns it into texts and
 * codes for both colours held in the grid, then EnterResult, which stores them inside a Results
 * command through StoreAsCommand. AcceptEnter must therefore run before every store, since
 * SetBoardResult reads the codes it left. After a store the edit moves to the next missing board
 * of the batch, and when none is left anywhere the grid returns to its top.
 */
#include "mainwindow/ResultGrid.h"

#include "commands/Commands.h"
#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "model/BoardList.h"
#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/ETour.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/Colours.h"
#include "widgets/QtSystemServices.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <string>

namespace ResGUI {

namespace {

namespace C = ResultLayout::ResultColumns;
namespace TextId = ::TextId;

// Alignment codes handed to DrawCellText.
constexpr unsigned char AlignLeft = 0;
constexpr unsigned char AlignRight = 1;
constexpr unsigned char AlignCentre = 2;

// The designed size of the grid, kept as its smallest; its height never
// changes, so that it always shows one batch of five boards.
constexpr int DesignWidth = 259;
constexpr int DesignHeight = 113;
// The designed font size of the grid.
constexpr int FontPoints = 8;

// The texts a result cell can show, for the width of the result columns.
const char* const ResultTexts = "01DFJUVudfv_?";

// The stand-in for the main window when it is not there: nothing to
// refresh, no form holding changes.
class NoWindow final : public ResultGridLink {
 public:
  void ShowPopulation() override {}
  void RefreshEditPlayer() override {}
  void SetCancelCaption() override {}
  // Returning false means no form holds changes, so a store is never held back without a window.
  bool CheckEditPending(int /*message*/) override { return false; }
};

QtSystemServices& CellText() {
  // One drawing object is made on first use and shared by every cell drawn.
  static QtSystemServices services;
  return services;
}

// A key with which a result is typed (in either case; the keypad's digits
// too, but nothing held with Ctrl, Alt or Meta).
bool IsResultKey(int key, Qt::KeyboardModifiers shift) {
  // Qt codes for keys such as Return or the arrows lie far above 255 and are never a result
  // character.
  if (key < 0 || key > 255) return false;
  if ((shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier) return false;
  // The colour flag is false here: only whether the key can be a result at all is asked.
  return ResultLayout::MapResultKey(static_cast<char>(key), false).accepted;
}

}  // namespace

// --- GResEdit ----------------------------------------------------------------

GResEdit::GResEdit(ToolsGUI::GField* owner, GResGrid* grid) : GEdit(owner), grid_(grid) {}

void GResEdit::keyPressEvent(QKeyEvent* event) {
  grid_->ClearMessage();
  // Enter, Esc, Delete and the moves first: the field's.
  int key = event->key();
  // The field's KeyDown sets key to 0 when it has handled the key; the event is then accepted and
  // goes no further.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionGridEvent,
                           [&] { Field()->KeyDown(key, event->modifiers()); });
  if (key == 0) {
    event->accept();
    return;
  }
  bool consumed = false;
  const std::string typed = Tools::ToStd(event->text());
  // Only a key giving exactly one character is tried as a result; anything else goes to
  // QLineEdit's own handling.
  if (typed.size() == 1) {
    ToolsGUI::ReportFailures(TextId::ModuleResGUI, TextId::FunctionKeyPress,
                             [&] { consumed = KeyPress(typed.front()); });
  }
  if (consumed) {
    event->accept();
  } else {
    // A key KeyPress did not consume, such as a control character after its beep, gets QLineEdit's
    // default handling.
    QLineEdit::keyPressEvent(event);
  }
}

bool GResEdit::KeyPress(char key) {
  const auto code = static_cast<unsigned char>(key);
  if (code < 32 || code == 127) {
    ToolsGUI::Beep();
    return false;
  }
  // An illegal key is refused with its character filled into the message, and true keeps QLineEdit
  // from inserting it; the text is selected so that the next key replaces it.
  if (!grid_->AcceptEnter(code)) {
    Refusals::ShowIfRefused({TextId::MessageIllegalResult,
                             {},
                             Tools::LoadTextFilled(TextId::MessageIllegalResult, 'R', std::string(1, key))});
    SelectAllText();
    return true;
  }
  // The texts and codes AcceptEnter just set are what EnterResult stores.
  grid_->EnterResult(*Field());
  return true;
}

// --- GResult -----------------------------------------------------------------

GResult::GResult(GResGrid* grid, int column) : GField(grid), resGrid_(grid) {
  // The field owns its edit control and deletes it in its destructor.
  Control = new GResEdit(this, grid);
  // The name ends in "W" for the white result column and "B" for the black one.
  Control->setObjectName(Tools::ToAnsi(Tools::LoadText(TextId::ResultEditName)) +
                         (column == C::WhiteResult ? QStringLiteral("W") : QStringLiteral("B")));
  // A result is a single character.
  Control->setMaxLength(1);
  Control->setAlignment(Qt::AlignCenter);
  Control->setToolTip(Tools::ToAnsi(Tools::LoadText(TextId::HintResultKeys)));
}

GResult::~GResult() { delete Control; }

void GResult::Show() {
  QPalette colours = Control->palette();
  // The edit colour is read from the preferences each time the field is shown, so a changed
  // preference applies to the next edit.
  colours.setColor(QPalette::Base, ToolsGUI::ScreenColour(ThePrefs.EditColor));
  Control->setPalette(colours);
  GField::Show();
}

void GResult::LoadEditor() {
  // The grid's current texts and cursor follow the row being edited.
  resGrid_->LoadRowTexts(Row);
  resGrid_->SetCurrentRow(Row);
  ShowSavedText();
  Control->setModified(true);
}

void GResult::StoreCell() {
  // Both columns are written, because one key sets the texts of both colours.
  resGrid_->SetCell(C::BlackResult, Row, resGrid_->blackText_);
  resGrid_->SetCell(C::WhiteResult, Row, resGrid_->whiteText_);
  resGrid_->InvalidateGridRow(Row);
}

bool GResult::IsUnchanged() { return Tools::ToStd(Control->text()) == SavedText; }

void GResult::ShowSavedText() {
  Control->setText(Tools::ToAnsi(SavedText));
  Control->SelectAllText();
}

void GResult::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (State == Idle) return;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      resGrid_->EnterInField();
      key = 0;
      return;
    case Qt::Key_Escape:
      // The row keeps the texts it had when the edit began, or those of the
      // key just entered.
      EndEdit();
      Grid->setFocus();
      Grid->ShowMessage(GResGrid::NextStepMessage());
      key = 0;
      return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // A blank row ends the edit, and the grid itself moves there.
      const int next = Row + (key == Qt::Key_Up ? -1 : 1);
      // A row inside the grid that is not a board row ends the edit: editing row 5, Down onto a
      // blank row 6 ends it and the grid's own KeyDown moves the cursor there.
      if (next >= 1 && next < Grid->RowCount() && !resGrid_->IsBoardRow(next)) {
        EndEdit();
        Grid->setFocus();
        resGrid_->KeyDown(key, shift);
        key = 0;
        return;
      }
      GField::KeyDown(key, shift);
      return;
    }
    case Qt::Key_Delete:
      DeleteResult();
      key = 0;
      return;
    default:
      GField::KeyDown(key, shift);
      return;
  }
}

void GResult::DeleteResult() {
  GResGrid& grid = *resGrid_;
  const int row = Row;
  grid.StoreAsCommand(row, TextId::FunctionResultKeyDown, TextId::MessageCannotDeleteResult, [&] {
    // '_' goes through AcceptEnter like a typed key, so the codes stored are those of no result.
    grid.AcceptEnter('_');
    grid.SetCurrentRow(row);
    // A failed write returns false, and StoreAsCommand then shows the stored row and raises
    // MessageCannotDeleteResult.
    if (!DrawMaster::SetBoardResult(grid.cursor_.board, grid.blackCode_, grid.whiteCode_)) return false;
    grid.window_.SetCancelCaption();
    StoreCell();
    // SavedText takes the cleared cell, so that Esc afterwards keeps the deletion.
    SavedText = grid.Cell(Column, row);
    ShowSavedText();
    EndEdit();
    Grid->setFocus();
    TheTourMaster.SetPendingStatus(GResGrid::NextStepMessage());
    grid.window_.RefreshEditPlayer();
    return true;
  });
}

// --- GResGrid ----------------------------------------------------------------

GResGrid::GResGrid(QWidget* box, ToolsGUI::StatusLine* statusBar, const ResGridLinks& links)
    : GGrid(box, C::Count, statusBar),
      commands_(MainCommands::LinkOrStandin<MainCommands::CommandHost, MainCommands::NoCommandHost>(
          links.commands)),
      window_(MainCommands::LinkOrStandin<ResultGridLink, NoWindow>(links.window)) {
  QFont small = font();
  small.setPointSize(FontPoints);
  setFont(small);
  // Six rows of text, the header included, however large the font.
  const int height =
      std::max(DesignHeight, (ResultLayout::BatchSize + 1) * (fontMetrics().height() + 4) + 2 * frameWidth());
  setMinimumWidth(DesignWidth);
  setFixedHeight(height);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  blackField_ = new GResult(this, C::BlackResult);
  whiteField_ = new GResult(this, C::WhiteResult);
  // The grid finds each field through Fields by its column.
  Fields[C::BlackResult] = blackField_;
  Fields[C::WhiteResult] = whiteField_;
  SetPaneColour(ToolsGUI::ScreenColour(ThePrefs.PaneColor));
  ShowRound();
}

GResGrid::~GResGrid() {
  // An active field of this grid is cleared before its fields are deleted, so the shared
  // ActiveField pointer does not outlive them.
  if (HasActiveField()) ToolsGUI::GField::ClearActive();
  delete blackField_;
  delete whiteField_;
}

void GResGrid::ShowRound() {
  // The rows are filled anew: an edit under way has lost its row.
  for (GResult* field : {blackField_, whiteField_}) field->CancelEdit();
  const int total = RoomLayout();
  // No rows to show still leaves one blank data row under the header; 7 layout rows give 8 grid
  // rows.
  SetRowCount(total == 0 ? 2 : total + 1);
  SetCell(C::Board, 0, Tools::LoadText(TextId::HeaderBoardNumber));
  SetCell(C::BlackResult, 0, {});
  SetCell(C::BlackName, 0, Tools::LoadText(TextId::HeaderResultBlack));
  SetCell(C::WhiteResult, 0, {});
  SetCell(C::WhiteName, 0, Tools::LoadText(TextId::HeaderResultWhite));
  // Blanks row 1 for the case with no boards; with boards, the loop below fills it again.
  FillRow(1, 0);
  // Rows the layout gives no board (BoardOfRow 0) are blanked by FillRow.
  for (int row = 1; row <= total; ++row) FillRow(row, ResultLayout::BoardOfRow(rooms_, row));
  Layout();
  SetTopRow(1);
  ClearSelection();
  cursor_ = {};
  viewport()->update();
}

void GResGrid::FillRow(int row, int board) {
  // A board number outside 1 to the board count blanks every column of the row; Boards is indexed
  // by the board number itself.
  if (board <= 0 || board > DrawMaster::BoardCount(TheTourMaster.Boards)) {
    for (int column = 0; column < C::Count; ++column) SetCell(column, row, {});
    return;
  }
  const GTourMaster& tour = TheTourMaster;
  const GBoard& pair = tour.Boards[static_cast<std::size_t>(board)];
  const GPlayer* black = tour.PlayerAt(pair.black);
  const GPlayer* white = tour.PlayerAt(pair.white);
  SetCell(C::Board, row, std::to_string(board));
  SetCell(C::BlackResult, row, Tours::ResultText(tour, black));
  SetCell(C::BlackName, row, Tours::FormattedNameText(tour, black));
  SetCell(C::WhiteResult, row, Tours::ResultText(tour, white));
  SetCell(C::WhiteName, row, Tours::FormattedNameText(tour, white));
}

void GResGrid::ShowBoard(int board) {
  const int row = RowOfBoard(board);
  // A board with no row in the layout is not shown.
  if (row < 0) return;
  FillRow(row, board);
  InvalidateGridRow(row);
}

bool GResGrid::CurrentPair(int row, int& black, int& white) {
  // Also moves cursor_ to row; a row with no board gives 0 for both players and false.
  SetCurrentRow(row);
  black = white = 0;
  const int board = cursor_.board;
  if (board <= 0 || board > DrawMaster::BoardCount(TheTourMaster.Boards)) return false;
  const GBoard& pair = TheTourMaster.Boards[static_cast<std::size_t>(board)];
  black = pair.black;
  white = pair.white;
  return true;
}

void GResGrid::Layout() {
  // A vertical scroll bar only when the data rows exceed one batch: 8 rows hold 7 data rows, more
  // than 5, so one is shown.
  SetScrollBars(false, RowCount() - 1 > ResultLayout::BatchSize);
  // The designed widths, or what the font needs: the board numbers of the
  // round with their margins, and the widest result text.
  const QFontMetrics metrics = fontMetrics();
  const int line = GridLineWidth();
  // As many zeros as the board count has digits, at least two: 40 boards give "00" and 150 give
  // "000".
  const QString widestBoard(
      static_cast<int>(std::to_string(std::max(DrawMaster::BoardCount(TheTourMaster.Boards), 99)).size()),
      QLatin1Char('0'));
  const int numberWidth =
      std::max(ResultLayout::DesignNumberWidth, metrics.horizontalAdvance(widestBoard) + 6 + C::Count * line);
  int resultWidth = ResultLayout::DesignResultWidth;
  for (const char* text = ResultTexts; *text != '\0'; ++text)
    resultWidth = std::max(resultWidth, metrics.horizontalAdvance(QLatin1Char(*text)) + 4);
  const ResultLayout::GridSizes sizes =
      ResultLayout::PlanResultGrid(ClientWidth(), ClientHeight(), line, numberWidth, resultWidth);
  RowHeight = sizes.rowHeight;
  SetRowHeight(0, sizes.headerHeight);
  SetDataRowHeights(sizes.dataRowHeight);
  for (int column = 0; column < C::Count; ++column)
    SetColWidth(column, sizes.widths[static_cast<std::size_t>(column)]);
  // While a draw is edited the draw-editing pane keeps its own selection.
  if (TheTourMaster.state != TourStates::EditingDraw) ClearSelection();
  // Widths may have changed, so an active field is placed over its cell again.
  if (HasActiveField()) {
    ToolsGUI::GField* field = ToolsGUI::GField::ActiveField;
    GoToCell(field->Column, field->Row);
    ScrollToCurrent();
    field->PlaceOverCell();
    field->Reposition();
  }
}

int GResGrid::RoomLayout() {
  // Emptied first, so that a round without a draw leaves no old layout behind.
  rooms_ = {};
  cursor_.room = 0;
  const TourState state = TheTourMaster.state;
  // No rows before the draw is completed or while no round is viewed.
  if (state < TourStates::DrawCompleted || TheTourMaster.currentRound < 1) return 0;
  // Room sizes are fitted before boardsPerRoom is read for the layout.
  DrawMaster::FitRoomSizes();
  rooms_ =
      ResultLayout::LayOutRooms(TheTourMaster.boardsPerRoom, DrawMaster::BoardCount(TheTourMaster.Boards));
  return rooms_.totalRows;
}

int GResGrid::RowOfBoard(int board) const { return ResultLayout::RowOfBoard(rooms_, board, RowCount()); }

// The board and room of the row come from the room layout, not from the board column.
void GResGrid::SetCurrentRow(int row) { cursor_ = ResultLayout::CursorAt(rooms_, row); }

bool GResGrid::AcceptEnter(int key) {
  if (key < 0 || key > 255) return false;
  const ResultLayout::ResultKey result =
      ResultLayout::MapResultKey(static_cast<char>(key), EditColumn == C::WhiteResult);
  // A refused key leaves the texts and codes of the last accepted one.
  if (!result.accepted) return false;
  blackText_ = result.blackText;
  whiteText_ = result.whiteText;
  blackCode_ = result.blackCode;
  whiteCode_ = result.whiteCode;
  return true;
}

// Refills the row from the tournament, undoing what was typed, then takes its texts as the current
// ones.
void GResGrid::ShowStoredRow(int row) {
  const int board = ResultLayout::BoardOfRow(rooms_, row);
  if (board > 0) {
    FillRow(row, board);
    InvalidateGridRow(row);
  }
  LoadRowTexts(row);
}

void GResGrid::LoadRowTexts(int row) {
  blackText_ = Cell(C::BlackResult, row);
  whiteText_ = Cell(C::WhiteResult, row);
}

// Row 0, the header, and rows with an empty board cell are not board rows.
bool GResGrid::IsBoardRow(int row) const { return row >= 1 && !Cell(C::Board, row).empty(); }

bool GResGrid::MissingAt(int row) const {
  // Only the black result cell is checked for the missing-result text.
  return IsBoardRow(row) && Cell(C::BlackResult, row) == ResultLayout::MissingText;
}

bool GResGrid::AnyMissing() { return TheTourMaster.ResultsMissing > 0; }

int GResGrid::NextStepMessage() {
  return AnyMissing() ? TextId::MessageNextBatchOfResults : TextId::MessageAllResultsEntered;
}

bool GResGrid::SelectMissing(int row) {
  SetCurrentRow(row);
  SetTopRow(ResultLayout::BatchRows(rooms_, cursor_).first);
  if (!AnyMissing()) return false;
  // A board with a result is edited only by a click on it, so that Enter
  // after a correction never begins on the corrected board.
  if (MissingAt(row)) return true;
  // Searching the batch first keeps the edit within the five boards in view before moving on.
  return NextMissingInBatch(true) || NextMissing();
}

bool GResGrid::NextMissing() {
  const int row = ResultLayout::NextMissingRow(
      rooms_, cursor_, RowCount(), [this](int r) { return MissingAt(r); }, AnyMissing());
  if (row < 0) return false;
  SetCurrentRow(row);
  GoToCell(Col(), row);
  SetTopRow(ResultLayout::BatchRows(rooms_, cursor_).first);
  return true;
}

bool GResGrid::NextMissingInBatch(bool wasMissing) {
  // Only after a missing result was just filled does the edit go on in the batch; storing a
  // correction ends it instead.
  if (!wasMissing) return false;
  SetTopRow(ResultLayout::BatchRows(rooms_, cursor_).first);
  const int row = ResultLayout::NextMissingInBatch(rooms_, cursor_, [this](int r) { return MissingAt(r); });
  if (row < 0) return false;
  GoToCell(Col(), row);
  SetCurrentRow(row);
  return true;
}

void GResGrid::EnterResult(ToolsGUI::GField& field) {
  const int row = field.Row;
  StoreAsCommand(row, TextId::FunctionKeyPress, TextId::MessageCannotEditResult, [&] {
    SetCurrentRow(row);
    if (!DrawMaster::SetBoardResult(cursor_.board, blackCode_, whiteCode_)) return false;
    window_.SetCancelCaption();
    // Read before StoreCell, which replaces the missing text.
    const bool wasMissing = MissingAt(row);
    field.StoreCell();
    // More missing boards in the batch keep the edit going there; otherwise, when none is missing
    // anywhere, the totals are recounted and the cursor returns to the top.
    if (NextMissingInBatch(wasMissing)) {
      StartEdit(&field);
      TheTourMaster.PendingStatus = Tools::NoText;
    } else {
      field.EndEdit();
      setFocus();
      if (!AnyMissing()) {
        TheTourMaster.Recount();
        window_.ShowPopulation();
        ToolsGUI::Beep();
        GoToCell(C::BlackName, 1);
        SetCurrentRow(1);
        SetTopRow(1);
      }
      TheTourMaster.SetPendingStatus(NextStepMessage());
    }
    window_.RefreshEditPlayer();
    return true;
  });
}

void GResGrid::StoreAsCommand(int row, std::int16_t function, std::int16_t message,
                              const std::function<bool()>& store) {
  // While the form holds changes nothing is stored and the row shows the stored texts again.
  if (EditPending()) {
    ShowStoredRow(row);
    return;
  }
  const bool started = MainCommands::RunCommand(
      commands_, MainCommands::Results,
      [&] {
        // A write the file would not take raises its own error, which the
        // command reports once the row shows what is stored again.
        bool stored = false;
        // An exception shows the stored row before it is rethrown for the command to report.
        try {
          stored = store();
        } catch (...) {
          ShowStoredRow(row);
          throw;
        }
        if (stored) return;
        ShowStoredRow(row);
        ToolsGUI::ThrowTour(ErrorClasses::Software, TextId::ModuleResGUI, function, message);
      },
      TextId::ModuleResGUI, function);
  // A command that could not start leaves the row as stored.
  if (!started) ShowStoredRow(row);
}

void GResGrid::EnterInField() {
  ToolsGUI::GField* field = FieldOf(Col());
  // The field of the current column ends its edit before the next missing board is sought.
  if (field != nullptr) field->EndEdit();
  if (NextMissing()) {
    StartEdit(nullptr);
    return;
  }
  setFocus();
  if (!AnyMissing()) {
    ToolsGUI::Beep();
    ShowMessage(TextId::MessageAllResultsEntered);
  }
}

bool GResGrid::EditPending() {
  // Storing the result shows the player anew in the Edit Player form, which
  // would lose what the director typed there.
  return window_.CheckEditPending(TextId::MessageEditPendingBeforeCommand);
}

bool GResGrid::MayEdit() {
  if (EditPending()) return false;
  // Editing needs an unlocked grid and an active field that is free or belongs to this grid.
  if (Tag != ResultTags::Locked && ActiveFieldFreeOrMine()) return true;
  ToolsGUI::GField::RecallActive();
  ClearMessage();
  Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotEditResultsNow));
  return false;
}

void GResGrid::DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                        const ToolsGUI::CellState& /*state*/) {
  if (column < 0 || row < 0) return;
  const QString text = Tools::ToAnsi(Cell(column, row));
  // Header texts are centred; board numbers go right with 4 pixels of margin, names left with 2 on
  // each side, results centred.
  if (row == 0) {
    CellText().DrawCellText(&painter, AlignCentre, rect, text);
    return;
  }
  switch (column) {
    case C::Board:
      CellText().DrawCellText(&painter, AlignRight, rect.adjusted(0, 0, -4, 0), text);
      return;
    case C::BlackName:
    case C::WhiteName:
      CellText().DrawCellText(&painter, AlignLeft, rect.adjusted(2, 0, -2, 0), text);
      return;
    default:
      CellText().DrawCellText(&painter, AlignCentre, rect, text);
      return;
  }
}

bool GResGrid::SelectCell(int column, int row) {
  // A refused blank row is remembered so that Click can say why.
  emptyRowSelected_ = !IsBoardRow(row);
  return !emptyRowSelected_ && GGrid::SelectCell(column, row);
}

void GResGrid::Click() {
  if (emptyRowSelected_) {
    // The flag is reset so the message appears once per refused click.
    emptyRowSelected_ = false;
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotEditEmptyRow));
    return;
  }
  if (!MayEdit()) return;
  GGrid::Click();
  SetCurrentRow(Row());
}

void GResGrid::MouseDown(QMouseEvent* event) {
  // A blank row refuses the cell; the click then says why.
  emptyRowSelected_ = false;
  GGrid::MouseDown(event);
  if (emptyRowSelected_) Click();
}

void GResGrid::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  // Keys are swallowed while there is no current cell.
  if (Row() < 0 || Col() < 0) {
    key = 0;
    return;
  }
  // Result keys on the grid itself beep and are swallowed.
  if (IsResultKey(key, shift)) {
    // No edit takes it: a director typing fast is told to look up, and the
    // status line keeps what to do next.
    ToolsGUI::Beep();
    key = 0;
    return;
  }
  ClearMessage();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!IsBoardRow(Row())) {
        ToolsGUI::Beep();
      } else if ((Col() == C::BlackResult || Col() == C::WhiteResult) && MayEdit()) {
        if (SelectMissing(Row())) {
          StartEdit(HasActiveField() ? ToolsGUI::GField::ActiveField : nullptr);
        } else {
          ToolsGUI::Beep();
          ShowMessage(TextId::MessageAllResultsEntered);
        }
      }
      key = 0;
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      MovePage(key == Qt::Key_PageUp ? -1 : 1);
      ToolsGUI::GField* field = FieldOf(EditColumn);
      // A field still in view keeps its edit over its new place; otherwise the grid takes the
      // focus.
      if (CurrentVisible() && field != nullptr && field->Editing()) {
        field->Reposition();
      } else {
        setFocus();
      }
      key = 0;
      return;
    }
    default:
      GGrid::KeyDown(key, shift);
      return;
  }
}

bool GResGrid::ColumnLeave(int /*reason*/) {
  // Leaving the column always succeeds, after an active field is cleared.
  if (HasActiveField()) ToolsGUI::GField::ClearActive();
  return true;
}

void GResGrid::OtherGridClicked() { ToolsGUI::GField::ClearActive(); }

void GResGrid::PastLastRow() { ShowMessage(TextId::MessageNoMoreBoards); }

void GResGrid::ScrollToField(ToolsGUI::GField& field) {
  SetCurrentRow(field.Row);
  // The view starts at the first row of the field's batch.
  SetTopRow(ResultLayout::BatchRows(rooms_, cursor_).first);
}

void GResGrid::resizeEvent(QResizeEvent* event) {
  GGrid::resizeEvent(event);
  // The columns are laid out again for the new size, and failures are reported instead of passed
  // on.
  ToolsGUI::ReportFailures(TextId::ModuleResGUI, TextId::FunctionGridEvent, [this] { Layout(); });
}

}  // namespace ResGUI
