/*
 * A string grid whose columns may each have an editor (a GField, whose Control is a GEdit shown
 * over the current cell). Across all grids only one field is active at a time, through the static
 * GField::ActiveField. A click or a key starts an edit (GGrid::Click, StartEdit). BeginEdit loads
 * the editor, and Reposition shows it when its cell is in view. Keys in the editor go to
 * GField::KeyDown, which moves or ends the edit, and keys that reach a grid while an editor is
 * editing are forwarded to it. Drag hooks add press tracking, drag start, drop acceptance and
 * timed scrolling, and status messages go to StatusBar.
 */
#include "widgets/Grid.h"

#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/QtSystemServices.h"
#include "widgets/StatusLine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ToolsGUI {

namespace {

// Cell texts are drawn on one line with an ellipsis where they do not fit.
QtSystemServices& CellText() {
  // Created on first use and shared by every grid.
  static QtSystemServices services;
  return services;
}

constexpr unsigned char AlignCentre = 2;

// The pace at which a drag beyond the grid scrolls it: a page of rows, or
// one column.
constexpr int RowScrollMs = 500;
constexpr int ColumnScrollMs = 300;

// Runs a grid event's handler through ReportFailures under the grid-event function id.
template <typename Handler>
void Guarded(Handler&& handler) {
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionGridEvent, handler);
}

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsPageKey(int key) { return key == Qt::Key_PageUp || key == Qt::Key_PageDown; }

// Shift, Ctrl and the like pressed alone: no key typed yet.
bool IsModifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
         key == Qt::Key_Meta || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

}  // namespace

void Beep() { Platform::CurrentUi().beep(); }

// --- GField -----------------------------------------------------------------

GField* GField::ActiveField = nullptr;

// A field's column and row start as the grid's current cell at the time it is built.
GField::GField(GGrid* grid) : Grid(grid), Column(grid->Col()), Row(grid->Row()) {}

// Clears the shared pointer so that it never points at a destroyed field.
GField::~GField() {
  if (ActiveField == this) ActiveField = nullptr;
}

void GField::SetSize(const QRect& rect) {
  if (Control != nullptr) Control->resize(rect.size());
}

// point is in the viewport's coordinates; it is mapped into the control's parent, which for a
// GEdit is the grid's parent widget when there is one.
void GField::SetPos(const QPoint& point) {
  if (Control == nullptr) return;
  QWidget* parent = Control->parentWidget();
  Control->move(parent == nullptr ? point : Grid->viewport()->mapTo(parent, point));
}

void GField::Show() {
  if (Control == nullptr) return;
  Control->show();
  // Raised so that it lies above the grid drawn beneath it.
  Control->raise();
}

void GField::Hide() {
  if (Control != nullptr) Control->hide();
}

// Without a control the grid takes the focus; a control that is hidden is left alone.
void GField::Focus() {
  if (Control == nullptr) {
    Grid->setFocus();
  } else if (Control->isVisible()) {
    Control->setFocus();
  }
}

// Uses the grid's current cell, not the field's own Column and Row.
void GField::PlaceOverCell() {
  if (Control == nullptr) return;
  const QRect cell = Grid->CellRect(Grid->Col(), Grid->Row());
  SetSize(cell);
  SetPos(cell.topLeft());
}

// Moves between EditingShown and EditingHidden as the current cell comes into or leaves view. It
// returns true when the cell is out of view, so that Reposition stops there. Idle is left
// unchanged.
bool GField::TrackVisibility() {
  const bool visible = Grid->CurrentVisible();
  if (visible) {
    if (State == EditingHidden) State = EditingShown;
  } else if (State == EditingShown) {
    State = EditingHidden;
    // The keys typed while the cell is away go to the grid, which brings
    // it back, not to whatever Qt would focus next.
    if (Control != nullptr && Control->hasFocus()) Grid->setFocus();
    Hide();
  }
  return !visible;
}

// Starts hidden. It records the cell and the grid's EditColumn, and keeps the cell's text in
// SavedText for Escape. Reposition then shows the editor only if the cell is in view.
void GField::BeginEdit() {
  if (State != Idle) return;
  State = EditingHidden;
  Hide();
  Column = Grid->Col();
  Row = Grid->Row();
  Grid->EditColumn = Column;
  SavedText = Grid->Cell(Column, Row);
  SetSize(Grid->CellRect(Column, Row));
  LoadEditor();
  if (Control != nullptr) Control->ForgetCaret();
  Reposition();
}

void GField::EndEdit() {
  if (State == Idle) return;
  // StoreCell runs while the state is still an editing one, before the field goes Idle.
  StoreCell();
  State = Idle;
  if (ActiveField == this) ActiveField = nullptr;
  Hide();
}

// Unlike EndEdit, nothing is stored: the cell keeps whatever text it has now.
void GField::CancelEdit() {
  if (State == Idle) return;
  State = Idle;
  Hide();
  if (ActiveField == this) ActiveField = nullptr;
}

void GField::Reposition() {
  if (State == Idle || TrackVisibility()) return;
  const QRect cell = Grid->CellRect(Grid->Col(), Grid->Row());
  SetSize(cell);
  SetPos(cell.topLeft());
  Show();
  Focus();
}

// In this class no edit counts as unchanged. Up and Down therefore reach RowLeave(0), which in
// GGrid only beeps, and Click never releases the field on that ground.
bool GField::IsUnchanged() { return false; }

// A key set to 0 has been handled, and GEdit::keyPressEvent does not pass it on to the line edit.
// Enter refused by AcceptEnter keeps its value and reaches the line edit.
void GField::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (State == Idle) return;
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      Grid->setFocus();
      Grid->DefaultKeyDown(key, shift);
      key = 0;
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!Grid->AcceptEnter(key)) return;
      EndEdit();
      Grid->setFocus();
      Grid->AfterEnter();
      key = 0;
      return;
    case Qt::Key_Escape:
      // What the subclass stores goes into the cell first; then the text the
      // cell had before the edit is put back.
      EndEdit();
      Grid->SetCell(Column, Row, SavedText);
      Grid->setFocus();
      // Cleared whether or not this field was the active one.
      ActiveField = nullptr;
      key = 0;
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // The page moves; the editor keeps the focus only if its cell is still in view.
      Grid->MovePage(key == Qt::Key_PageUp ? -1 : 1);
      FocusIfVisible();
      key = 0;
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // An unchanged edit moves to the next row and starts the edit there (StartEdit ends this one
      // first); a changed one asks RowLeave with reason 0.
      if (IsUnchanged()) {
        Grid->MoveRow(key == Qt::Key_Up ? -1 : 1);
        Grid->StartEdit(this);
      } else {
        Grid->RowLeave(0);
      }
      key = 0;
      return;
    default:
      return;
  }
}

// Only a shown, visible control takes the key; sendEvent delivers it before returning.
bool GField::TakeKey(QKeyEvent* event) {
  if (State != EditingShown || Control == nullptr || !Control->isVisible()) return false;
  QCoreApplication::sendEvent(Control, event);
  return true;
}

void GField::FocusIfVisible() {
  if (Grid->CurrentVisible()) {
    Focus();
  } else {
    Grid->setFocus();
  }
}

void GField::ClearActive() { ActiveField = nullptr; }

bool GField::AnyActive() { return ActiveField != nullptr; }

void GField::RecallActive() {
  if (ActiveField == nullptr || ActiveField->Grid == nullptr) return;
  Beep();
  ReturnToActive();
}

void GField::ReturnToActive() {
  GField* field = ActiveField;
  if (field == nullptr || field->Grid == nullptr) return;
  field->Grid->GoToCell(field->Column, field->Row);
  // An editor that is not shown has its cell scrolled away, so its row is made the top row.
  if (field->State != EditingShown) field->Grid->SetTopRow(field->Row);
  field->Focus();
}

// --- GEdit ------------------------------------------------------------------

GEdit::GEdit(GField* owner)
    : QLineEdit(owner->Grid->parentWidget() != nullptr ? owner->Grid->parentWidget() : owner->Grid),
      field_(owner) {
  // The editor is parented to the grid's parent widget when there is one, otherwise to the grid,
  // and starts hidden.
  hide();
  setFrame(false);
  // ClickFocus keeps the editor out of the Tab order; the grid moves the focus to it.
  setFocusPolicy(Qt::ClickFocus);
  QPalette colours = palette();
  // The light grey base sets the editor apart from the cells.
  colours.setColor(QPalette::Base, Qt::lightGray);
  setPalette(colours);
}

GGrid* GEdit::Grid() const { return field_->Grid; }

void GEdit::SelectAllText() { setSelection(0, static_cast<int>(text().size())); }

// The field sees the key first; a key it handled (set to 0) never reaches QLineEdit.
void GEdit::keyPressEvent(QKeyEvent* event) {
  Grid()->ClearMessage();
  int key = event->key();
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionGridEvent,
                           [&] { field_->KeyDown(key, event->modifiers()); });
  if (key != 0) QLineEdit::keyPressEvent(event);
}

// Restores the caret kept at the last focus-out. When the caret sat at the selection's start, the
// selection is made backwards. For example, start 2, length 3, caret 2 gives setSelection(5, -3),
// so the caret ends at 2. With no kept caret, AutoSelect selects all the text.
void GEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (kept_) {
    const Caret caret = *kept_;
    if (caret.selectionLength > 0 && caret.position == caret.selectionStart) {
      setSelection(caret.selectionStart + caret.selectionLength, -caret.selectionLength);
    } else if (caret.selectionLength > 0) {
      setSelection(caret.selectionStart, caret.selectionLength);
    } else {
      setCursorPosition(caret.position);
    }
  } else if (AutoSelect) {
    SelectAllText();
  }
}

void GEdit::focusOutEvent(QFocusEvent* event) {
  kept_ = Caret{cursorPosition(), selectionStart(), selectionLength()};
  QLineEdit::focusOutEvent(event);
}

// Tab and Backtab are taken here because QLineEdit::event would use them to move the focus before
// keyPressEvent sees them.
bool GEdit::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QLineEdit::event(event);
}

// --- PressTracker -----------------------------------------------------------

void PressTracker::Press(const QPoint& point) {
  pressed_ = true;
  start_ = point;
}

// Becomes a drag when the pointer moves more than startDragDistance along either axis. With a
// distance of 10, a move from (0,0) to (11,3) drags. A drag ends the press, so a later Release
// reports no click.
bool PressTracker::BeginsDrag(const QPoint& point) {
  if (!pressed_) return false;
  const int distance = QApplication::startDragDistance();
  if (std::abs(point.x() - start_.x()) <= distance && std::abs(point.y() - start_.y()) <= distance)
    return false;
  pressed_ = false;
  return true;
}

// True only when the press never became a drag, that is, a click.
bool PressTracker::Release() {
  const bool click = pressed_;
  pressed_ = false;
  return click;
}

// The pixmap is two pixels larger than the text, which is drawn one pixel in, with its baseline at
// the font's ascent.
QPixmap DragTextImage(const QWidget& widget, const QString& text) {
  const QFontMetrics metrics = widget.fontMetrics();
  QPixmap image(metrics.horizontalAdvance(text) + 2, metrics.height() + 2);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(widget.font());
  painter.drawText(1, 1 + metrics.ascent(), text);
  return image;
}

// --- GGrid ------------------------------------------------------------------

GGrid::GGrid(QWidget* box, int columns, StatusLine* statusBar)
    : StringGrid(box, columns),
      StatusBar(statusBar),
      Fields(static_cast<std::size_t>(ColCount()), nullptr),
      SortMarks(static_cast<std::size_t>(ColCount()), NotSortable) {
  // Starts hidden, with two rows and no selection.
  hide();
  SetRowCount(2);
  SetSelection({});
  RowHeight = StandardRowHeight();
  // Each tick of the timer scrolls the grid during a drag beyond it.
  connect(&dragScroll_, &QTimer::timeout, this, [this] { Guarded([this] { DragScrollTick(); }); });
}

GGrid::~GGrid() {
  // Releases the active field if it belongs to this grid.
  if (GField::ActiveField != nullptr && GField::ActiveField->Grid == this) GField::ActiveField = nullptr;
}

// At 96 dpi, 96 * 14 / 72 = 18; a font 15 pixels high needs 21, so the row is 21.
int GGrid::StandardRowHeight() const {
  // The designed height (14 points) where the font allows, taller where the
  // font is larger, so that no text is cut at the top or bottom.
  return std::max(logicalDpiY() * 14 / 72, fontMetrics().height() + 6);
}

// A cell outside the grid beeps and leaves the selection as it was; otherwise that one cell is
// selected.
void GGrid::GoToCell(int column, int row) {
  if (column < 0 || column >= ColCount() || row < 0 || row >= RowCount()) {
    Beep();
    return;
  }
  SetSelection({column, row, column, row});
}

void GGrid::ClearSelection() { SetSelection({}); }

bool GGrid::HasRangeSelection() const {
  const GridRect selection = Selection();
  // A range is a selection of more than one cell.
  return !selection.Empty() && (selection.left != selection.right || selection.top != selection.bottom);
}

// Row 0 and column 0 always count as in view; other rows and columns must lie within the scrolled
// part.
bool GGrid::CurrentVisible() const {
  const int column = Col();
  const int row = Row();
  if (column < 0 || row < 0) return false;
  const bool rowVisible = row == 0 || (row >= TopRow() && row < TopRow() + VisibleRowCount());
  const bool columnVisible = column == 0 || (column >= LeftCol() && column < LeftCol() + VisibleColCount());
  return rowVisible && columnVisible;
}

void GGrid::ScrollToCurrent() { ScrollCurrentIntoView(); }

// Rows that fit below the header row, never negative. A client 200 high with rows of 20 gives 200
// / 20 - 1 = 9. The max with 1 guards against a row height of zero.
int GGrid::VisibleRows() const { return std::max(ClientHeight() / std::max(RowHeight, 1) - 1, 0); }

void GGrid::ShowMessage(int message) {
  if (StatusBar == nullptr) return;
  // Repainted at once, unlike ShowText and ShowMessages.
  StatusBar->SetPanelText(0, Tools::LoadText(message));
  StatusBar->repaint();
}

void GGrid::ShowText(const std::string& text) {
  if (StatusBar != nullptr) StatusBar->SetPanelText(0, text);
}

void GGrid::ShowMessages(int first, int second) {
  if (StatusBar == nullptr) return;
  StatusBar->SetPanelText(0, Tools::LoadText(first));
  StatusBar->SetPanelText(1, Tools::LoadText(second));
}

void GGrid::ClearMessage() {
  if (StatusBar != nullptr) StatusBar->SetPanelText(0, {});
}

void GGrid::CellAtPoint(const GGrid& grid, const QPoint& global, int& column, int& row) {
  grid.CellAt(grid.viewport()->mapFromGlobal(global), column, row);
}

void GGrid::GoToPoint(const QPoint& global) {
  int column = -1;
  int row = -1;
  CellAtPoint(*this, global, column, row);
  GoToCell(column, row);
}

void GGrid::SetColumns(const std::vector<GridLayout::ColumnWidth>& widths) {
  // A table whose size differs from the column count is ignored; the one accepted is kept so that
  // resizeEvent can plan again.
  if (static_cast<int>(widths.size()) != ColCount()) return;
  widthTable_ = widths;
  RowHeight = StandardRowHeight();
  const QSize bare = BareClientSize();
  const GridLayout::GridPlan plan = GridLayout::PlanGrid(
      widths, bare.width(), bare.height(), ScrollBarExtent(), RowCount(), RowHeight, GridLineWidth());
  SetScrollBars(plan.horizontalBar, plan.verticalBar);
  SetRowHeight(0, plan.headerHeight);
  SetDataRowHeights(plan.dataRowHeight);
  for (int column = 0; column < ColCount(); ++column)
    SetColWidth(column, plan.widths[static_cast<std::size_t>(column)]);
  // After the new widths, this grid's active editor is taken back to its cell, scrolled into view
  // and laid over it.
  if (HasActiveField()) {
    GField* field = GField::ActiveField;
    GoToCell(field->Column, field->Row);
    ScrollToCurrent();
    field->PlaceOverCell();
    field->Reposition();
  }
}

// The nominal width scales with the dpi, never below 96. It is at least the header's text plus 8
// and the sample plus 8: a nominal 50 at 144 dpi gives 75.
int GGrid::FittedWidth(int column, int nominal, const QString& sample) const {
  const QFontMetrics metrics = fontMetrics();
  const int margin = 8;
  int width = nominal * std::max(logicalDpiX(), 96) / 96;
  width = std::max(width, metrics.horizontalAdvance(Tools::ToAnsi(Cell(column, 0))) + margin);
  return std::max(width, metrics.horizontalAdvance(sample) + margin);
}

void GGrid::MoveRow(int direction) {
  if (Row() < 0) return;
  const GridLayout::LineMove move =
      GridLayout::MoveRow(Row(), TopRow(), VisibleRowCount(), RowCount(), direction);
  if (move.current != Row()) GoToCell(Col(), move.current);
  SetTopRow(move.first);
  if (move.beep) Beep();
  // Moving past the last row calls PastLastRow.
  if (move.pastLastRow) PastLastRow();
}

void GGrid::MoveColumn(int direction) {
  if (Col() < 0) return;
  const GridLayout::LineMove move =
      GridLayout::MoveColumn(Col(), LeftCol(), ColWidths(), ClientWidth(), GridLineWidth(), direction);
  SetLeftCol(move.first);
  if (move.current != Col()) GoToCell(move.current, Row());
  if (move.beep) Beep();
}

void GGrid::MovePage(int direction) {
  // Computed before the page moves, while TopRow still shows the first page.
  const bool firstPage = direction < 0 && TopRow() <= 1;
  const GridLayout::PageMove move = GridLayout::MovePage(TopRow(), VisibleRows(), RowCount(), direction);
  SetTopRow(move.topRow);
  if (move.beep) Beep();
  if (move.pastLastRow) PastLastRow();
  // Page Up on the first page only beeps.
  if (firstPage) return;
  GField* field = FieldOf(Col());
  if (field != nullptr && field->Editing()) field->Reposition();
}

// Ends the given field's edit (which may belong to another grid), then begins an edit with the
// field of the current column and makes it the active one. A column without a field starts no
// edit.
void GGrid::StartEdit(GField* field) {
  if (field != nullptr) field->EndEdit();
  setFocus();
  GField* next = FieldOf(Col());
  if (next == nullptr) return;
  next->BeginEdit();
  GField::ActiveField = next;
}

// Beeps, returns to the field's cell, and either focuses the shown editor or scrolls the field's
// row to the top.
void GGrid::RecallField(GField* field) {
  Beep();
  if (field == nullptr) return;
  GoToCell(field->Column, field->Row);
  if (field->State == GField::EditingShown) {
    field->Focus();
  } else {
    field->Grid->SetTopRow(field->Row);
  }
}

bool GGrid::HasActiveField() const {
  return GField::ActiveField != nullptr && GField::ActiveField->Grid == this;
}

bool GGrid::ActiveFieldFreeOrMine() const { return GField::ActiveField == nullptr || HasActiveField(); }

void GGrid::SetPaneColour(const QColor& colour) {
  paneColour_ = colour;
  viewport()->update();
}

// An invalid colour, one never set, falls back to StringGrid's pane colour.
QColor GGrid::PaneColour() const { return paneColour_.isValid() ? paneColour_ : StringGrid::PaneColour(); }

void GGrid::RowLeave(int reason) {
  // Reasons 0 (Up or Down in an editor) and 1 (a click on another row) beep and keep the edit
  // active. Any other reason releases this grid's active field.
  if (reason == 0 || reason == 1) {
    Beep();
  } else if (HasActiveField()) {
    GField::ActiveField = nullptr;
  }
}

bool GGrid::ColumnLeave(int reason) {
  // Reason 0 refuses with a beep. Any other reason, 1 from Click included, releases this grid's
  // active field and allows the move.
  if (reason != 0) {
    if (HasActiveField()) GField::ActiveField = nullptr;
    return true;
  }
  Beep();
  return false;
}

bool GGrid::AcceptEnter(int /*key*/) { return true; }

void GGrid::ScrollToField(GField& /*field*/) { ScrollToCurrent(); }

void GGrid::ToggleSort(int column) {
  if (column < 0 || column >= ColCount()) return;
  int& mark = SortMarks[static_cast<std::size_t>(column)];
  // Any mark other than Ascending becomes Ascending; Ascending becomes Descending.
  mark = mark == Ascending ? Descending : Ascending;
}

GField* GGrid::FieldOf(int column) const {
  if (column < 0 || column >= static_cast<int>(Fields.size())) return nullptr;
  return Fields[static_cast<std::size_t>(column)];
}

void GGrid::DrawCell(QPainter& painter, int column, int row, const QRect& rect, const CellState& /*state*/) {
  CellText().DrawCellText(&painter, AlignCentre, rect, Tools::ToAnsi(Cell(column, row)));
}

void GGrid::Click() {
  const GridRect selection = Selection();
  // An empty selection or a range never starts or moves an edit.
  if (selection.Empty() || HasRangeSelection()) return;
  ClearMessage();
  GField* field = GField::ActiveField;
  // Decides whether the active field lets the click through. Another grid's field is told through
  // OtherGridClicked, an unchanged field is released, and a move to another row or column is put
  // to RowLeave or ColumnLeave.
  if (field != nullptr) {
    if (field->Grid != this) {
      field->Grid->OtherGridClicked();
    } else if (field->IsUnchanged()) {
      GField::ActiveField = nullptr;
    } else if (Row() != field->Row) {
      RowLeave(1);
    } else if (Col() != field->Column) {
      ColumnLeave(1);
    }
  }
  if (GField::ActiveField != nullptr) {
    // A click the active editor does not allow is undone.
    RecallField(GField::ActiveField);
    // The selection goes back to the cell of the field last edited in this grid; without one it is
    // cleared.
    const GField* own = FieldOf(EditColumn);
    if (own != nullptr) {
      GoToCell(own->Column, own->Row);
    } else {
      ClearSelection();
    }
    return;
  }
  // field is the one active before the click, perhaps another grid's, and StartEdit ends its edit.
  StartEdit(field);
}

// After a scroll, repaints and moves or hides the current column's editor.
void GGrid::TopLeftChanged() {
  GField* field = FieldOf(Col());
  if (field == nullptr) return;
  viewport()->update();
  field->Reposition();
}

void GGrid::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  ClearMessage();
  // Shift with an arrow goes to the default handling, which extends the selection.
  if (shift.testFlag(Qt::ShiftModifier) && IsArrow(key)) {
    DefaultKeyDown(key, shift);
    key = 0;
    return;
  }
  switch (key) {
    case Qt::Key_Escape:
      if (HasRangeSelection()) ClearSelection();
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      MovePage(key == Qt::Key_PageUp ? -1 : 1);
      break;
    case Qt::Key_Home:
    case Qt::Key_End:
      DefaultKeyDown(key, shift);
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      MoveColumn(key == Qt::Key_Left ? -1 : 1);
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
      MoveRow(key == Qt::Key_Up ? -1 : 1);
      break;
    // Keys not handled here are left unzeroed for the caller.
    default:
      DefaultKeyDown(key, shift);
      return;
  }
  key = 0;
}

// This grid's own editing field comes first. Failing that, another grid's active field that is
// editing, so that keys typed here reach it.
GField* GGrid::EditorOfKey() const {
  for (GField* field : Fields) {
    if (field != nullptr && field->Editing()) return field;
  }
  GField* active = GField::ActiveField;
  return active != nullptr && active->Editing() && active->Grid != this ? active : nullptr;
}

void GGrid::PassKeyToEditor(GField& field, QKeyEvent* event) {
  GGrid& grid = *field.Grid;
  // An editor on a hidden grid cannot take the key; the key is refused with a beep.
  if (!grid.isVisible()) {
    Beep();
    return;
  }
  grid.GoToCell(field.Column, field.Row);
  grid.ScrollToField(field);
  // Shown and focused, with the caret it had.
  field.Reposition();
  // A control not shown after Reposition means the key is lost, with a beep.
  if (!field.TakeKey(event)) Beep();
}

void GGrid::keyPressEvent(QKeyEvent* event) {
  GField* field = EditorOfKey();
  // The page keys move this grid's own view; its editor follows.
  if (field == nullptr || IsModifier(event->key()) || (field->Grid == this && IsPageKey(event->key()))) {
    StringGrid::keyPressEvent(event);
    return;
  }
  // Lost, or taken by the grid, the key would put the edit one key off: a
  // digit of a komi, a result on the board after.
  event->accept();
  Guarded([&] { PassKeyToEditor(*field, event); });
}

void GGrid::MouseDown(QMouseEvent* event) {
  int column = -1;
  int row = -1;
  CellAt(event->position().toPoint(), column, row);
  // Any button but the left one, and any data cell, go to StringGrid.
  if (event->button() != Qt::LeftButton || (row > 0 && column > 0)) {
    StringGrid::MouseDown(event);
    return;
  }
  if (row > 0 && column == 0) {
    // The fixed first cell names its row (a player's number, a board's):
    // a click there is a click on the row, so that what the director then
    // does (Delete, a popup) acts on the row he clicked.
    SelectRow(row, event->modifiers().testFlag(Qt::ShiftModifier));
    return;
  }
  // Only the header row sorts, and only when Sortable. The corner cell (0, 0) also reaches here
  // and sorts column 0; a point outside any column (-1) does nothing.
  if (row != 0 || column < 0 || !Sortable) return;
  for (int c = 0; c < ColCount(); ++c) {
    if (c != column) SortMarks[static_cast<std::size_t>(c)] = Unsorted;
  }
  ToggleSort(column);
  viewport()->update();
}

void GGrid::EndScroll() {
  // The end of a scroll gives the focus back to the editor shown in view,
  // this grid's or another's, which the scroll bar took.
  GField* field = EditorOfKey();
  // Focuses only an editor whose grid is visible.
  if (field != nullptr && field->Grid->isVisible()) field->Focus();
}

void GGrid::resizeEvent(QResizeEvent* event) {
  // A cursor in view stays in view as the pane shrinks.
  const bool cursorShown = CurrentVisible();
  StringGrid::resizeEvent(event);
  if (!widthTable_.empty()) SetColumns(widthTable_);
  if (cursorShown) ScrollToCurrent();
}

// --- Drag and drop -----------------------------------------------------------

void GGrid::InstallDragHooks(GridDragHooks hooks) {
  // Any press still pending is dropped, so that it cannot begin a drag with the new hooks.
  dragHooks_ = std::move(hooks);
  press_.Cancel();
  viewport()->setAcceptDrops(true);
}

void GGrid::RemoveDragHooks() {
  dragHooks_.reset();
  press_.Cancel();
  StopDragScroll();
  viewport()->setAcceptDrops(false);
}

// Data cells only: the fixed first row and column are left out.
bool GGrid::DataCellAt(const QPoint& point, int& column, int& row) const {
  return CellAt(point, column, row) && column >= 1 && row >= 1;
}

// With hooks on a data cell, the base handler never sees the press: the cell is selected only when
// the press turns out to be a click.
void GGrid::mousePressEvent(QMouseEvent* event) {
  int column = -1;
  int row = -1;
  if (!dragHooks_ || event->button() != Qt::LeftButton ||
      !DataCellAt(event->position().toPoint(), column, row)) {
    StringGrid::mousePressEvent(event);
    return;
  }
  // Whether this press is a click or a drag is known only once the pointer
  // has moved or been let go.
  setFocus(Qt::MouseFocusReason);
  press_.Press(event->position().toPoint());
  pressColumn_ = column;
  pressRow_ = row;
  event->accept();
}

void GGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!dragHooks_ || !press_.Pressed()) {
    StringGrid::mouseMoveEvent(event);
    return;
  }
  event->accept();
  // Nothing happens until the pointer passes the drag distance; a drag that dragData refuses
  // (null) never starts.
  if (!press_.BeginsDrag(event->position().toPoint())) return;
  Guarded([this] {
    QMimeData* carried = dragHooks_->dragData ? dragHooks_->dragData(pressColumn_, pressRow_) : nullptr;
    if (carried == nullptr) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(carried);
    // The dragged cell's text goes with the pointer, where it sat in the cell.
    const QRect cell = CellRect(pressColumn_, pressRow_);
    const QString text = Tools::ToAnsi(Cell(pressColumn_, pressRow_));
    if (!cell.isEmpty() && !text.isEmpty()) {
      drag->setPixmap(DragTextImage(*this, text));
      drag->setHotSpot(press_.Start() - cell.topLeft());
    }
    // exec returns only when the drag ends, perhaps with a drop outside this grid, so the
    // scrolling is stopped after it.
    drag->exec(Qt::MoveAction);
    StopDragScroll();
  });
}

void GGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragHooks_ || !press_.Pressed()) {
    StringGrid::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  // A press that became a drag is no click.
  if (!press_.Release()) return;
  Guarded([this] {
    GoToCell(pressColumn_, pressRow_);
    if (dragHooks_ && dragHooks_->clicked) dragHooks_->clicked(pressColumn_, pressRow_);
  });
}

// The wrong format, or no hooks, refuses the drag and stops any scrolling; over a data cell the
// accepts hook decides.
bool GGrid::DragOver(const QMimeData* mime, const QPoint& point) {
  if (!dragHooks_ || mime == nullptr || !mime->hasFormat(QString::fromLatin1(GridDragMime))) {
    StopDragScroll();
    return false;
  }
  // Back over the grid, the director sees where he drops: no scrolling.
  StopDragScroll();
  int column = -1;
  int row = -1;
  if (!DataCellAt(point, column, row)) return false;
  return dragHooks_->accepts && dragHooks_->accepts(*mime, column, row);
}

void GGrid::dragEnterEvent(QDragEnterEvent* event) {
  // The whole grid takes the drag in, so that it keeps hearing of it over
  // cells that cannot take the drop (and over the scroll bands).
  if (dragHooks_ && event->mimeData()->hasFormat(QString::fromLatin1(GridDragMime))) {
    // The proposed action is accepted for every cell; dragMoveEvent then decides cell by cell.
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void GGrid::dragMoveEvent(QDragMoveEvent* event) {
  bool accepted = false;
  Guarded([&] { accepted = DragOver(event->mimeData(), event->position().toPoint()); });
  if (accepted) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void GGrid::dragLeaveEvent(QDragLeaveEvent* event) {
  // Leaving the grid is how a drag reaches the bands that scroll it: the
  // scrolling goes on until the pointer comes back or the drag ends.
  event->accept();
}

// The hooks are asked again at the drop. taken stays false when accepts refuses or a hook fails,
// and the drop is then ignored.
void GGrid::dropEvent(QDropEvent* event) {
  StopDragScroll();
  int column = -1;
  int row = -1;
  const QMimeData* mime = event->mimeData();
  if (!dragHooks_ || mime == nullptr || !DataCellAt(event->position().toPoint(), column, row)) {
    event->ignore();
    return;
  }
  bool taken = false;
  Guarded([&] {
    if (!dragHooks_->accepts || !dragHooks_->accepts(*mime, column, row)) return;
    if (dragHooks_->dropped) dragHooks_->dropped(*mime, column, row);
    taken = true;
  });
  if (taken) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void GGrid::DragScrollBeyond(int rows, int columns) {
  // Once scrolling, the direction is kept until the pointer is back over
  // the grid.
  if (dragScroll_.isActive() || (rows == 0 && columns == 0)) return;
  // Columns take precedence: rows 1 with columns -1 scrolls left only, every 300 ms. A call while
  // the timer runs, or with both at zero, changes nothing.
  scrollColumns_ = columns;
  scrollRows_ = columns != 0 ? 0 : rows;
  dragScroll_.start(columns != 0 ? ColumnScrollMs : RowScrollMs);
}

void GGrid::StopDragScroll() {
  dragScroll_.stop();
  scrollRows_ = 0;
  scrollColumns_ = 0;
}

// Each tick moves a page of rows or one column.
void GGrid::DragScrollTick() {
  if (scrollRows_ != 0) MovePage(scrollRows_);
  if (scrollColumns_ != 0) MoveColumn(scrollColumns_);
}

}  // namespace ToolsGUI
