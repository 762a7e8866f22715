/*
 * Shows the boards of the current round in a five-column grid and lets the director edit the H+K
 * cell and pick players for hand-made pairs. GKomiEd is the edit box and flags bad characters as
 * they are typed; GKomi is the grid field that loads the box from the cell and stores it back;
 * GPairGrid fills rows from TheTourMaster.Boards through PairCells, routes clicks and keys to the
 * pairing pane, and frames the picked and marked cells. SetHighlights keeps the addresses of the
 * caller's integers, not copies, so those must outlive the grid's painting. Event work runs inside
 * Guarded, so a failure is reported rather than leaving the handler.
 */
#include "mainwindow/PairGrid.h"

#include "draw/DrawEdits.h"
#include "draw/PairDefects.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/Colours.h"
#include "widgets/QtSystemServices.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace PairGUI {

namespace {

// Alignment codes handed to DrawCellText.
constexpr unsigned char AlignLeft = 0;
constexpr unsigned char AlignRight = 1;
constexpr unsigned char AlignCentre = 2;

// The most characters an H+K text may have ("13+80", "31+999").
constexpr int KomiLength = 7;

// The grid's designed size in pixels, kept as its smallest.
constexpr int DesignWidth = 259;
constexpr int DesignHeight = 120;

// One column's design, used by the constructor for the first widths and by WidthTable at each
// layout.
struct ColumnDesign {
  int nominal;         // designed width in pixels at 96 dots per inch
  bool weighted;       // stretches with the pane
  const char* sample;  // the widest text the column normally holds
};

// The Number and H+K columns keep a width fitted to their samples; the Black, White and Comment
// columns stretch with the pane.
constexpr std::array<ColumnDesign, Columns::Count> Design = {{
    {24, false, "1000"},
    {87, true, ""},
    {42, false, "13+80"},
    {87, true, ""},
    {100, true, ""},
}};

// One services object made on first use and shared by every cell drawn.
QtSystemServices& CellText() {
  static QtSystemServices services;
  return services;
}

void DrawText(QPainter& painter, unsigned char align, const QRect& rect, const std::string& text) {
  CellText().DrawCellText(&painter, align, rect, Tools::ToAnsi(text));
}

// The work of an event handler: nothing it throws leaves the handler.
template <typename Work>
void Guarded(Work&& work) {
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionGridEvent, work);
}

}  // namespace

// --- GKomiEd ------------------------------------------------------------------

GKomiEd::GKomiEd(ToolsGUI::GField* owner) : GEdit(owner) {
  setObjectName(QStringLiteral("HANDICAP"));
  // The box accepts no more than seven characters.
  setMaxLength(KomiLength);
  setToolTip(Tools::ToAnsi(Tools::LoadText(TextId::HintHandicapExamples)));
  AutoSelect = true;
  // Only the director's typing is checked, never the program's own text.
  connect(this, &QLineEdit::textEdited, this, [this] { Guarded([this] { TextEdited(); }); });
}

// Runs after the director's edit: on a bad character it shows the refusal and selects that one
// character so it can be overtyped; "13a" selects the "a" at position 2. The text itself is left
// as typed.
void GKomiEd::TextEdited() {
  const int bad = PairCells::FirstBadCharacter(Tools::ToStd(text()));
  if (bad < 0) return;
  Refusals::ShowIfRefused(Refusals::Refusal(TextId::HandicapEditBadCharacter));
  setSelection(bad, 1);
}

void GKomiEd::keyPressEvent(QKeyEvent* event) {
  bool dropped = false;
  Guarded([&] {
    // Enter, Tab and Escape are the editor's own keys, answered by a box
    // or a status message rather than a beep; the Delete key deletes (only
    // the delete character, as Ctrl+Backspace types it, is refused).
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        key == Qt::Key_Escape || key == Qt::Key_Delete)
      return;
    // Only a key that types exactly one character is checked; any other reaches the edit box
    // unchanged.
    const QString typed = event->text();
    if (typed.size() != 1) return;
    const char16_t code = typed.at(0).unicode();
    // Control characters below 32 beep but still reach the edit box; only code 127 is dropped.
    if (code < 32 || code == 127) ToolsGUI::Beep();
    dropped = code == 127;
  });
  // Outside the guard: if the check fails before dropped is set, the key still reaches the edit
  // box.
  if (!dropped) GEdit::keyPressEvent(event);
}

// --- GKomi --------------------------------------------------------------------

GKomi::GKomi(GPairGrid* grid) : GField(grid), pairGrid_(grid), editor_(new GKomiEd(this)) {
  // GKomi owns the editor; the destructor clears Control before deleting it so the base field is
  // not left pointing at it.
  Control = editor_;
}

GKomi::~GKomi() {
  Control = nullptr;
  delete editor_;
}

void GKomi::Show() {
  QPalette colours = editor_->palette();
  // The editing colour is read from the preferences at every show, so a changed EditColor appears
  // at the next edit.
  colours.setColor(QPalette::Base, ToolsGUI::ScreenColour(ThePrefs.EditColor));
  editor_->setPalette(colours);
  GField::Show();
}

void GKomi::LoadEditor() {
  editor_->setText(Tools::ToAnsi(SavedText));
  editor_->setModified(true);
}

void GKomi::StoreCell() {
  // Blanks are removed before storing: " 2 + 5" is kept as "2+5".
  Grid->SetCell(Column, Row, PairCells::StoredHandicap(Tools::ToStd(editor_->text())));
}

// An exact comparison of the raw editor text with SavedText.
bool GKomi::IsUnchanged() { return Tools::ToStd(editor_->text()) == SavedText; }

// Tab and Backtab end the edit only when AcceptKomi agrees; either way the key is zeroed so the
// base field does not act on it too.
void GKomi::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (State == Idle) return;
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    if (pairGrid_->AcceptKomi()) {
      EndEdit();
      Grid->setFocus();
    }
    key = 0;
    return;
  }
  GField::KeyDown(key, shift);
}

// --- GPairGrid ----------------------------------------------------------------

GPairGrid::GPairGrid(QWidget* box, ToolsGUI::StatusLine* statusBar) : GGrid(box, Columns::Count, statusBar) {
  // The designed size is the smallest the grid may shrink to.
  setMinimumSize(DesignWidth, DesignHeight);
  komi_ = new GKomi(this);
  // Only the H+K column has an editing field; the destructor empties this slot before deleting
  // komi_.
  Fields[Columns::Handicap] = komi_;
  // The H+K and Comment widths are left to Layout, which sets every column from WidthTable.
  SetColWidth(Columns::Number, Design[Columns::Number].nominal);
  SetColWidth(Columns::Black, Design[Columns::Black].nominal);
  SetColWidth(Columns::White, Design[Columns::White].nominal);
  SetHeaders();
  SetCell(Columns::Number, 0, "   ");
  // Unsortable: row order is board order.
  Sortable = false;
  SetPaneColour(ToolsGUI::ScreenColour(ThePrefs.PaneColor));
}

GPairGrid::~GPairGrid() {
  Fields[Columns::Handicap] = nullptr;
  delete komi_;
}

// Addresses, not values: the grid reads the current picked and marked positions at each paint.
void GPairGrid::SetHighlights(int& pickedColumn, int& pickedRow, int& markedRow) {
  pickedColumn_ = &pickedColumn;
  pickedRow_ = &pickedRow;
  markedRow_ = &markedRow;
}

// One entry per column, in column order, with each width fitted from its nominal width and sample.
std::vector<GridLayout::ColumnWidth> GPairGrid::WidthTable() const {
  std::vector<GridLayout::ColumnWidth> table;
  for (int column = 0; column < Columns::Count; ++column) {
    const ColumnDesign& design = Design[static_cast<std::size_t>(column)];
    table.push_back(
        {FittedWidth(column, design.nominal, QString::fromLatin1(design.sample)), design.weighted});
  }
  return table;
}

void GPairGrid::Layout() {
  SetColumns(WidthTable());
  // Outside draw editing any selection is dropped at every layout.
  if (TheTourMaster.state != TourStates::EditingDraw) ClearSelection();
}

void GPairGrid::SetRow(int row, const PairCells::RowTexts& texts) {
  for (int column = 0; column < Columns::Count; ++column)
    SetCell(column, row, texts[static_cast<std::size_t>(column)]);
}

void GPairGrid::SetHeaders() {
  const PairCells::RowTexts headers = PairCells::HeaderTexts();
  // Starts at Black; column 0's header text is set by the callers.
  for (int column = Columns::Black; column < Columns::Count; ++column)
    SetCell(column, 0, headers[static_cast<std::size_t>(column)]);
}

// Row i shows boards[i], so element 0 is never shown. At least two rows are kept: with 9 elements
// the grid has rows 0 to 8, with 0 or 1 element it has the header and one empty row. Rows 1 and
// the last are cleared first, so a grid with no boards keeps no old text.
void GPairGrid::FillBoards(const std::vector<GBoard>& boards) {
  const int elements = static_cast<int>(boards.size());
  SetRowCount(std::max(elements, 2));
  SetHeaders();
  SetCell(Columns::Number, 0, {});
  SetRow(1, {});
  SetRow(RowCount() - 1, {});
  for (int row = 1; row < elements; ++row) FillBoardRow(row, boards[static_cast<std::size_t>(row)]);
  viewport()->update();
}

void GPairGrid::FillDraw() {
  FillBoards(TheTourMaster.Boards);
  Layout();
  SetTopRow(1);
  ClearSelection();
}

void GPairGrid::FillRow(int row) {
  // Bounded by the tournament's boards, so a row past them is ignored.
  if (row < 1 || row >= static_cast<int>(TheTourMaster.Boards.size())) return;
  FillBoardRow(row, TheTourMaster.Boards[static_cast<std::size_t>(row)]);
}

void GPairGrid::FillBoardRow(int row, const GBoard& board) {
  // Also bounded by the grid's rows, which can be fewer than the boards.
  if (row < 1 || row >= RowCount()) return;
  SetRow(row, PairCells::BoardRow(TheTourMaster, board, row, ThePrefs.ScreenNameStyle));
}

// Keeps the board number and empties the other cells.
void GPairGrid::ClearRow(int row) {
  if (row < 1 || row >= RowCount()) return;
  PairCells::RowTexts texts;
  texts[Columns::Number] = std::to_string(row);
  SetRow(row, texts);
}

// False when the grid was built from a board list of another length; with one element the grid has
// two rows, so this is false.
bool GPairGrid::ShowsTournamentBoards() const {
  return RowCount() == static_cast<int>(TheTourMaster.Boards.size());
}

void GPairGrid::RefreshRow(int row) {
  // A row is refreshed only while the grid matches the tournament's boards.
  if (!ShowsTournamentBoards() || row < 1 || row >= RowCount()) return;
  FillRow(row);
  InvalidateGridRow(row);
}

void GPairGrid::ClearDraw() {
  SetHeaders();
  SetCell(Columns::Number, 0, {});
  for (int row = 1; row < RowCount(); ++row) ClearRow(row);
  viewport()->update();
}

void GPairGrid::UpdatePairRow(int row, int blackSlot, int whiteSlot) {
  if (row < 1 || row >= RowCount()) return;
  // A half-made pair clears only the H+K cell; the comment is left as it was.
  if (blackSlot == 0 || whiteSlot == 0) {
    SetCell(Columns::Handicap, row, {});
    ClearMessage();
    return;
  }
  bool playedBefore = false;
  bool reversed = false;
  DrawMaster::PairingMarks(blackSlot, whiteSlot, playedBefore, reversed);
  const int warning = PairCells::PairWarning(playedBefore, reversed);
  // The warning box comes before the cells are updated; a pair with no defect clears the status
  // line instead.
  if (warning != Tools::NoText) {
    ToolsGUI::InfoBox(warning);
  } else {
    ClearMessage();
  }
  SetCell(Columns::Handicap, row,
          DrawMaster::HandicapText(TheTourMaster.PlayerAt(blackSlot), TheTourMaster.PlayerAt(whiteSlot)));
  SetCell(Columns::Comment, row, Tours::UpsetText(TheTourMaster, blackSlot, whiteSlot));
  InvalidateGridRow(row);
}

// Without a pane the grid behaves as idle.
PaneModes GPairGrid::PaneMode() const { return pane_ == nullptr ? PaneModes::Idle : pane_->Mode(); }

void GPairGrid::ActOnCell() {
  ClearMessage();
  const int column = Col();
  const int row = Row();
  // The header row selects nothing.
  if (row <= 0) {
    ClearSelection();
    return;
  }
  if (column == Columns::Comment) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotEditComments));
    return;
  }
  if (column == Columns::Handicap) {
    const PaneModes mode = PaneMode();
    // The H+K cell opens for editing only while the pane is Ready or Moved.
    if (mode == PaneModes::Ready || mode == PaneModes::Moved) {
      GGrid::Click();
    } else {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCompletePairingFirst));
    }
    return;
  }
  if (komi_->Editing()) {
    // A changed H+K text must be confirmed first: the framework's click
    // says so (RowLeave or ColumnLeave) and puts the director back in it.
    const bool changed = !komi_->IsUnchanged();
    GGrid::Click();
    // An unchanged edit lets the click go on to its own cell.
    if (changed) return;
  }
  if (column == Columns::Black || column == Columns::White) {
    // An empty name cell cannot be picked; otherwise the pane is given the click.
    if (Cell(column, row).empty()) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotChooseEmptyPlayer));
    } else if (pane_ != nullptr) {
      pane_->ClickPlayer();
    }
    return;
  }
  // Reached for the Number column.
  Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageChooseBlackOrWhite));
}

void GPairGrid::FocusKomiEditor() {
  // The way every refusal takes back to an open edit: an edit box scrolled
  // out of view would not take the focus, and no key would reach it.
  ToolsGUI::GField::ReturnToActive();
  GKomiEd* editor = komi_->Editor();
  // The cursor is set to the end of the text only when the box could be shown.
  if (editor->isVisible()) editor->setCursorPosition(static_cast<int>(editor->text().size()));
}

void GPairGrid::CancelKomiEdit() {
  // Cancelling goes through the field's own Escape handling, the path the key takes.
  int key = Qt::Key_Escape;
  komi_->KeyDown(key, Qt::NoModifier);
}

bool GPairGrid::AcceptKomi() {
  const std::string text = Tools::ToStd(komi_->Editor()->text());
  // The pane's own check is used when there is a pane, otherwise the plain parse.
  const int code = pane_ != nullptr ? pane_->CheckHandicap(text) : PairCells::CheckHandicap(text);
  if (code != DrawMaster::HandicapCodes::Accepted) {
    Refusals::ShowIfRefused(Refusals::Refusal(PairCells::HandicapMessage(code)));
    return false;
  }
  // An accepted text earns a status message; a refusal earns a box.
  ShowMessage(PairCells::HandicapMessage(code));
  return true;
}

bool GPairGrid::AcceptEnter(int key) {
  // Keys other than Enter never block.
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return true;
  return AcceptKomi();
}

void GPairGrid::DrawFramed(QPainter& painter, int column, int row) {
  const QRect rect = CellRect(column, row);
  if (rect.isEmpty()) return;
  painter.save();
  // A 2-pixel black frame inset by 1 pixel, with the text inset 3 pixels inside it.
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(1, 1, -1, -1));
  painter.restore();
  DrawText(painter, AlignLeft, rect.adjusted(3, 3, -2, -2), Cell(column, row));
}

void GPairGrid::DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                         const ToolsGUI::CellState& /*state*/) {
  try {
    DrawCellContent(painter, column, row, rect);
  } catch (...) {
    // A box shown from inside a paint would be painted over by the paint it
    // interrupts: the failure is reported once the paint is over, once.
    if (paintFailureQueued_) return;
    // Set until the queued report has run, so a failing repaint cannot queue a second report
    // meanwhile.
    paintFailureQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, failure = std::current_exception()] {
          ToolsGUI::HandleException(failure, TextId::ModuleTarnelGUI, TextId::FunctionGridEvent);
          paintFailureQueued_ = false;
        },
        Qt::QueuedConnection);
  }
}

void GPairGrid::DrawCellContent(QPainter& painter, int column, int row, const QRect& rect) {
  const std::string& text = Cell(column, row);
  // Headers and H+K texts are centred; board numbers are right-aligned 4 pixels from the edge.
  if (row == 0) {
    DrawText(painter, AlignCentre, rect, text);
    return;
  }
  if (column == Columns::Number) {
    DrawText(painter, AlignRight, rect.adjusted(0, 0, -4, 0), text);
    return;
  }
  if (column == Columns::Handicap) {
    DrawText(painter, AlignCentre, rect, text);
    return;
  }
  const bool picked = row == PickedRow() && column == PickedColumn();
  // A marked row frames both of its player cells; a pick frames only the picked cell.
  const bool marked = row == MarkedRow() && (column == Columns::Black || column == Columns::White);
  if (picked || marked) {
    DrawFramed(painter, column, row);
    return;
  }
  DrawText(painter, AlignLeft, rect.adjusted(2, 0, -2, 0), text);
}

void GPairGrid::Click() {
  ClearMessage();
  // While locked or while another grid's field is active, the click is refused and the active
  // field called back.
  if (Tag == PairTags::Locked || !ActiveFieldFreeOrMine()) {
    ToolsGUI::GField::RecallActive();
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotEditDrawNow));
    return;
  }
  // Outside edit mode the click is refused; otherwise nothing more happens here.
  if (PaneMode() == PaneModes::Idle)
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageEditOnlyInEditMode));
}

void GPairGrid::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  // With no current cell the key is swallowed.
  if (Col() < 0 || Row() < 0) {
    key = 0;
    return;
  }
  ClearMessage();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter never picks a player: only a click hands one to the pane.
      if (Col() == Columns::Handicap) {
        ActOnCell();
      } else {
        Click();
      }
      break;
    case Qt::Key_Escape:
      // Escape acts only while a player is picked: the pick is dropped and the selection cleared.
      if (PaneMode() == PaneModes::Picked) {
        pane_->DropPick();
        ClearSelection();
        viewport()->update();
        ShowMessage(TextId::MessagePairEditAbandoned);
      }
      break;
    default:
      GGrid::KeyDown(key, shift);
      break;
  }
  // Every key is consumed here, including those GGrid::KeyDown handled.
  key = 0;
}

void GPairGrid::RowLeave(int reason) {
  // For reasons 0 and 1 the row is held and the director asked to confirm the H+K edit; any other
  // reason goes to GGrid.
  if (reason == 0 || reason == 1) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageConfirmHandicapEdit));
    return;
  }
  GGrid::RowLeave(reason);
}

bool GPairGrid::ColumnLeave(int reason) {
  // As in RowLeave, but false also tells the caller to keep the column.
  if (reason == 0 || reason == 1) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageConfirmHandicapEdit));
    return false;
  }
  return GGrid::ColumnLeave(reason);
}

void GPairGrid::OtherGridClicked() {
  // While the draw is edited no other grid may be chosen.
  Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageNoGridChangeWhileEditingDraw));
}

// Moving below the last row only shows that there are no more boards.
void GPairGrid::PastLastRow() { ShowMessage(TextId::MessageNoMoreBoards); }

void GPairGrid::FieldOutOfView() {
  // A beep and a message asking the director to scroll the H+K field back into view.
  ToolsGUI::Beep();
  ShowMessage(TextId::MessageScrollToHandicapField);
}

}  // namespace PairGUI
