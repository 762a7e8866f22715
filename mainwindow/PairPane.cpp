/*
 * Drives the draw-editing pane. Each pick, drag or command asks the GPaneModel first, then shows
 * its answer in the draw grid and the unpaired list. The grid reads GClickPlayer's Column, Row and
 * MarkedRow by reference, so after every model change FollowPick copies the model's pick into them
 * and repaints. A drag carries the player's source place and slot as MIME data, and each accept
 * and drop re-checks it against the model. Drags are refused while the model is not editing;
 * StartEdit or StartManual begins an edit and LeaveEdit ends it.
 */
#include "mainwindow/PairPane.h"

#include "mainwindow/DragPlayer.h"
#include "mainwindow/PairCells.h"
#include "mainwindow/UpsetList.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/TextIds.h"

#include <QMimeData>

#include <string>

namespace PaneGUI {

namespace Columns = PairGUI::Columns;

namespace {

// What the draw grid frames once the pane is gone.
int NoPick = 0;

}  // namespace

// --- GClickPlayer ------------------------------------------------------------

void GClickPlayer::Reset(bool keepMark) {
  // The model's pick is reset before FollowPick copies it, so the grid never frames a pick the
  // model has already dropped.
  pane_->model_.ResetPick(keepMark);
  pane_->FollowPick();
}

void GClickPlayer::Click(int source) {
  GPairPane& pane = *pane_;
  // The grid's current cell or the list's current row becomes the clicked place, and the model
  // alone decides what that click means.
  const GPlace place = source == FromGrid ? GPlace::Cell(pane.grid_->Col(), pane.grid_->Row())
                                          : GPlace::Item(pane.list_->currentRow());
  const GMoveOutcome out = pane.model_.Click(place);
  switch (out.kind) {
    case GMoveOutcome::Ignored:
      break;
    case GMoveOutcome::Picked:
      pane.FollowPick();
      break;
    // Black and White chosen on the same place: the refusal is shown, the frames follow the
    // model's pick and both selections are cleared.
    case GMoveOutcome::SamePlace:
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageWhiteSameAsBlack));
      pane.FollowPick();
      pane.ClearSelections();
      break;
    case GMoveOutcome::Moved:
      pane.ShowOutcome(out);
      break;
  }
}

// --- GPairPane ---------------------------------------------------------------

GPairPane::GPairPane(PairGUI::GPairGrid* drawGrid, ResGUI::GResGrid* results, UpsetGUI::GUpsetList* list)
    : grid_(drawGrid),
      results_(results),
      list_(list),
      bands_(std::make_unique<GDragBands>(*drawGrid, *list)) {
  // The grid frames by reference to Pick's own fields, so FollowPick only has to write them and
  // repaint.
  grid_->SetPane(this);
  grid_->SetHighlights(Pick.Column, Pick.Row, Pick.MarkedRow);
  list_->SetPane(this);
}

GPairPane::~GPairPane() {
  // The drag hooks are lambdas that capture this, so they go first. The highlights are pointed at
  // the file's NoPick because Pick dies with the pane, and the grid would otherwise read freed
  // ints.
  grid_->RemoveDragHooks();
  grid_->SetPane(nullptr);
  grid_->SetHighlights(NoPick, NoPick, NoPick);
  list_->SetPane(nullptr);
}

bool GPairPane::StartEdit() {
  // The drag hooks go in before the model starts. On failure, LeaveEdit takes them out again along
  // with the list and the model's edit.
  EnterDragMode();
  if (!model_.StartEdit()) {
    LeaveEdit();
    return false;
  }
  ShowCopy();
  // A player taken off his board takes his board's handicap with him.
  for (const int row : model_.TakenOffRows()) {
    grid_->SetCell(Columns::Handicap, row, {});
    grid_->SetCell(Columns::Comment, row, {});
  }
  // The starting handicaps are read from the grid after the taken-off rows were emptied, so those
  // boards start with no H+K text.
  model_.SetStartingHandicaps(HandicapTexts());
  CoverResults();
  grid_->Layout();
  grid_->GoToCell(Columns::Black, 1);
  grid_->ScrollToCurrent();
  grid_->viewport()->update();
  grid_->setFocus();
  Pick.Reset();
  return true;
}

bool GPairPane::StartManual() {
  if (!model_.StartManual()) {
    LeaveEdit();
    return false;
  }
  // Row 0 is the header and element 0 of the copy is no board, so the copy's size is the row
  // count. The floor of 2 keeps one empty data row: a copy of size 1 gives rows 0 and 1.
  grid_->SetRowCount(std::max(static_cast<int>(model_.Copy().size()), 2));
  grid_->ClearDraw();
  grid_->Layout();
  CoverResults();
  EnterDragMode();
  Pick.Reset();
  return true;
}

void GPairPane::ShowCopy() { grid_->FillBoards(model_.Copy()); }

void GPairPane::CoverResults() {
  results_->hide();
  list_->clear();
  list_->Cover(results_);
  FillList();
}

void GPairPane::FillList() {
  for (const int slot : model_.List()) list_->AddPlayer(PaneNameText(slot), slot);
}

std::vector<std::string> GPairPane::HandicapTexts() const {
  std::vector<std::string> texts;
  // Texts are indexed by grid row, header row 0 included, so texts[n] is the H+K text of board n.
  for (int row = 0; row < grid_->RowCount(); ++row) texts.push_back(grid_->Cell(Columns::Handicap, row));
  return texts;
}

bool GPairPane::RefuseHandicap(const GSaveOutcome& out) {
  // Only a bad H+K text is handled here: its message comes from the parse code and the cursor goes
  // to that row's H+K cell. Every other outcome is left to the caller.
  if (out.kind != GSaveOutcome::BadHandicap) return false;
  Refusals::ShowIfRefused(Refusals::Refusal(PairCells::HandicapMessage(out.code)));
  grid_->GoToCell(Columns::Handicap, out.row);
  grid_->ScrollToCurrent();
  grid_->setFocus();
  return true;
}

bool GPairPane::SaveEdit() {
  // Nothing is written while not editing or while any player is unplaced. Any outcome but Saved
  // keeps the edit open.
  if (!model_.Editing() || !model_.Complete()) return false;
  const GSaveOutcome out = model_.SaveEdit(HandicapTexts());
  if (RefuseHandicap(out) || out.kind != GSaveOutcome::Saved) return false;
  return LeaveEdit();
}

bool GPairPane::CommitManual(int& paired) {
  // Unlike SaveEdit, there is no completeness check here; the model fills paired.
  const GSaveOutcome out = model_.CommitManual(HandicapTexts(), paired);
  if (RefuseHandicap(out) || out.kind != GSaveOutcome::Saved) return false;
  return LeaveEdit();
}

bool GPairPane::LeaveEdit() {
  // Always returns true. The hooks and the list go first, and the open H+K edit is cancelled
  // before the model leaves. FollowPick then frames whatever pick the model keeps.
  LeaveDragMode();
  list_->Uncover();
  list_->clear();
  grid_->CancelKomiEdit();
  model_.Leave();
  FollowPick();
  return true;
}

void GPairPane::ShowDraw() {
  grid_->FillDraw();
  results_->ShowRound();
  results_->show();
}

void GPairPane::Layout() {
  grid_->Layout();
  results_->Layout();
  if (model_.Editing()) UpsetGUI::OverlayControl(list_, results_);
}

int GPairPane::CheckHandicap(const std::string& text) { return PairCells::CheckHandicap(text); }

void GPairPane::DropPick() {
  // Unlike AbandonPick, the model's answer is not checked, the grid's selection is left to the
  // grid and no status is shown.
  model_.AbandonPick();
  FollowPick();
  list_->clearSelection();
  list_->viewport()->update();
}

bool GPairPane::AbandonPick() {
  // False when the model had no pick waiting; nothing is then repainted or said.
  if (!model_.AbandonPick()) return false;
  FollowPick();
  ClearSelections();
  Status(TextId::MessagePairEditAbandoned);
  return true;
}

void GPairPane::Status(int message) {
  if (message == 0) {
    grid_->ClearMessage();
  } else {
    grid_->ShowMessage(message);
  }
}

void GPairPane::FollowPick() {
  const GPlace& picked = model_.PickedPlace();
  // A pick in the list frames no grid cell, so column and row become 0, while the marked row still
  // comes from the model.
  Pick.Column = picked.inList ? 0 : picked.column;
  Pick.Row = picked.inList ? 0 : picked.row;
  Pick.MarkedRow = model_.MarkedRow();
  grid_->viewport()->update();
}

void GPairPane::ClearSelections() {
  grid_->ClearSelection();
  list_->clearSelection();
  list_->setCurrentRow(-1);
  grid_->viewport()->update();
  list_->viewport()->update();
}

void GPairPane::ShowOutcome(const GMoveOutcome& out) {
  // The list edits are applied in the order the model lists them, with the indexes it gave.
  for (const GListEdit& edit : out.listEdits) {
    switch (edit.kind) {
      case GListEdit::Append:
        list_->AddPlayer(PaneNameText(edit.slot), edit.slot);
        break;
      case GListEdit::Set:
        list_->SetPlayer(edit.index, PaneNameText(edit.slot), edit.slot);
        break;
      case GListEdit::Remove:
        list_->DeletePlayer(edit.index);
        break;
    }
  }
  const std::vector<GBoard>& copy = model_.Copy();
  for (const int row : out.changedRows) {
    const GBoard& board = copy[static_cast<std::size_t>(row)];
    grid_->SetCell(Columns::Black, row, PaneNameText(board.black));
    grid_->SetCell(Columns::White, row, PaneNameText(board.white));
  }
  for (const int row : out.clearedRows) {
    grid_->SetCell(Columns::Handicap, row, {});
    grid_->SetCell(Columns::Comment, row, {});
  }
  // The board is numbered and scrolled into view when it lies outside the visible rows. With top
  // row 5 and 10 rows visible, rows 5 to 14 show, so board 15 becomes the top row.
  if (out.shownBoard > 0) {
    grid_->SetCell(Columns::Number, out.shownBoard, std::to_string(out.shownBoard));
    if (out.shownBoard < grid_->TopRow() || out.shownBoard >= grid_->TopRow() + grid_->VisibleRowCount())
      grid_->SetTopRow(out.shownBoard);
  }
  // Selections are cleared and the frames moved before UpdatePairRow, which may show a box about a
  // repeat game or colours.
  ClearSelections();
  FollowPick();
  if (out.updateRow > 0) {
    const GBoard& board = copy[static_cast<std::size_t>(out.updateRow)];
    grid_->UpdatePairRow(out.updateRow, board.black, board.white);
  }
}

// --- Drag and drop -----------------------------------------------------------

void GPairPane::EnterDragMode() {
  ToolsGUI::GridDragHooks hooks;
  // No drag while not editing or from an empty cell (slot 0). A drag that starts abandons any
  // waiting pick first.
  hooks.dragData = [this](int column, int row) -> QMimeData* {
    const GPlace source = GPlace::Cell(column, row);
    const int slot = model_.SlotAt(source);
    if (!model_.Editing() || slot == 0) return nullptr;
    AbandonPick();
    return GDragPlayer::Carry(source, slot);
  };
  hooks.clicked = [this](int, int) { grid_->ActOnCell(); };
  hooks.accepts = [this](const QMimeData& data, int column, int row) { return GridTakes(data, column, row); };
  hooks.dropped = [this](const QMimeData& data, int column, int row) {
    ApplyDrop(data, GPlace::Cell(column, row));
  };
  grid_->InstallDragHooks(std::move(hooks));
  grid_->AutoDrag = true;
}

void GPairPane::LeaveDragMode() {
  grid_->RemoveDragHooks();
  grid_->AutoDrag = false;
}

void GPairPane::EndListDrag() { grid_->StopDragScroll(); }

QMimeData* GPairPane::DragFromList(int index) {
  const GPlace source = GPlace::Item(index);
  const int slot = model_.SlotAt(source);
  if (!model_.Editing() || slot == 0) return nullptr;
  AbandonPick();
  return GDragPlayer::Carry(source, slot);
}

namespace {

// The drag's player still stands where it says he came from: a drag that
// outlived a change of the copy carries nothing.
std::optional<GDragPlayer::Carried> Current(const GPaneModel& model, const QMimeData& data) {
  const std::optional<GDragPlayer::Carried> carried = GDragPlayer::Read(data);
  // A drag counts only while editing and while the model still has the same slot at its source. If
  // the player was moved since the drag began, the drag carries nothing.
  if (!carried || !model.Editing() || model.SlotAt(carried->source) != carried->slot) return std::nullopt;
  return carried;
}

}  // namespace

bool GPairPane::GridTakes(const QMimeData& data, int column, int row) const {
  const std::optional<GDragPlayer::Carried> carried = Current(model_, data);
  const GPlace target = GPlace::Cell(column, row);
  // Only the Black and White cells of data rows 1 to size-1 take a drop, and never the player's
  // own cell: a copy of size 6 gives rows 1 to 5.
  return carried && (column == Columns::Black || column == Columns::White) && row >= 1 &&
         row < static_cast<int>(model_.Copy().size()) && !(carried->source == target);
}

bool GPairPane::ListTakes(const QMimeData& data) const {
  const std::optional<GDragPlayer::Carried> carried = Current(model_, data);
  // Only players from grid cells may go to the list; list-to-list drags are refused.
  return carried && !carried->source.inList;
}

// The target index is the list's count, one past its last item.
void GPairPane::DropOnList(const QMimeData& data) { ApplyDrop(data, GPlace::Item(list_->count())); }

void GPairPane::ApplyDrop(const QMimeData& data, const GPlace& target) {
  // The drag is checked again at the drop, since the copy may have changed after the accept. Only
  // a Moved outcome is shown; any other leaves both views as they are.
  const std::optional<GDragPlayer::Carried> carried = Current(model_, data);
  if (!carried) return;
  const GMoveOutcome out = model_.Drop(carried->source, target);
  if (out.kind == GMoveOutcome::Moved) ShowOutcome(out);
}

}  // namespace PaneGUI
