// What the grids and the Edit Player form ask of the main window: the
// player being edited, the register's rows, the draw side's views and
// the statistics.

#include "mainwindow/TarnelForm.h"

#include "mainwindow/DropDownBox.h"
#include "mainwindow/EditTubes.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/RegPanel.h"
#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// --- What the grids ask -----------------------------------------------------------

bool TTarnelFrm::CloseEdit(int message) {
  // Without a form nothing is open, so the answer is true; otherwise the form decides, with
  // message passed on.
  return editPlayerFrm_ == nullptr || editPlayerFrm_->CloseEdit(message);
}

bool TTarnelFrm::ValidateEditField() {
  // Same rule as CloseEdit: no form means nothing to validate.
  return editPlayerFrm_ == nullptr || editPlayerFrm_->ValidateActiveField();
}

void TTarnelFrm::EditPlayer(int row) {
  if (editPlayerFrm_ == nullptr) {
    ToolsGUI::MessageBox(ErrorClasses::Software, Tools::LoadText(TextId::MessageEditFormUnavailable));
    return;
  }
  // The accepted rows run from 1 to one past the player count. With 10 players, rows 1 to 11 pass;
  // 0 or 12 give the corrupt-number message.
  if (row < 1 || row > static_cast<int>(TheTourMaster.playerCount) + 1) {
    ToolsGUI::MessageBox(ErrorClasses::Software, Tools::LoadText(TextId::MessagePlayerNumberCorrupt));
    return;
  }
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  TheEditTube.SelectPlayer(row);
  editPlayerFrm_->ShowPlayer();
  editPlayerFrm_->EnableEditing(!editPlayerFrm_->ViewOnly);
  if (editPlayerFrm_->isVisible()) {
    editPlayerFrm_->update();
  } else {
    editPlayerFrm_->show();
  }
  // The grid's mode follows the form's view-only flag, which also decides whether editing is
  // enabled above.
  regGrid_->Mode = editPlayerFrm_->ViewOnly ? RegGUI::RegModes::Normal : RegGUI::RegModes::Editing;
  // A CurrentField outside the column range falls back to Id. std::max then keeps the column at
  // least 1: CurrentField -1 gives Id, then max(Id, 1).
  const int column = TheEditTube.CurrentField >= 0 && TheEditTube.CurrentField < RegGUI::RegColumns::Count
                         ? TheEditTube.CurrentField
                         : RegGUI::RegColumns::Id;
  regGrid_->GoToCell(std::max(column, 1), TheEditTube.RegisterRow);
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  regGrid_->viewport()->update();
}

void TTarnelFrm::EditPlayerFocus(int row) {
  // EditPlayer has already reported a missing form, so focus is only set when there is one.
  EditPlayer(row);
  if (editPlayerFrm_ != nullptr) editPlayerFrm_->FocusField();
}

void TTarnelFrm::ShowEditForm() {
  if (editPlayerFrm_ == nullptr) return;
  editPlayerFrm_->show();
  editPlayerFrm_->raise();
  editPlayerFrm_->FocusField();
}

void TTarnelFrm::EditCurrentRow() {
  if (editPlayerFrm_ == nullptr) return;
  // The cursor is put again on its own cell before the rows are repainted.
  regGrid_->GoToCell(regGrid_->Col(), regGrid_->Row());
  // The previous RegisterRow and the current row are repainted both before and after GoToPlayer,
  // so the marking moves cleanly from one to the other.
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  regGrid_->InvalidateRow(regGrid_->Row());
  editPlayerFrm_->show();
  editPlayerFrm_->GoToPlayer(regGrid_->Row());
  regGrid_->InvalidateRow(regGrid_->Row());
  regGrid_->Mode = editPlayerFrm_->ViewOnly ? RegGUI::RegModes::Normal : RegGUI::RegModes::Editing;
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  editPlayerFrm_->FocusField();
}

void TTarnelFrm::FillEditIdList() {
  if (editPlayerFrm_ != nullptr) editPlayerFrm_->FillNumberList();
}

void TTarnelFrm::FollowEditedPlayer(int row) {
  // RegisterRow follows the row even when no form exists.
  TheEditTube.RegisterRow = row;
  if (editPlayerFrm_ != nullptr) editPlayerFrm_->SelectNumberItem(row);
}

void TTarnelFrm::SetEditField(int column) { TheEditTube.CurrentField = column; }

int TTarnelFrm::EditedRow() const {
  // -1 when the tube holds no player.
  return TheEditTube.State != PlayerMaster::TubeStates::Empty ? TheEditTube.RegisterRow : -1;
}

void TTarnelFrm::ShowPlayerRow(const GPlayer& player, int row) { regGrid_->LoadRow(&player, row); }

void TTarnelFrm::EndRegRowEdit(bool addRow) {
  regGrid_->InvalidateRow(regGrid_->Row());
  regGrid_->EndEdit(addRow);
}

void TTarnelFrm::EndPlayerEdit() {
  regGrid_->Mode = RegGUI::RegModes::Normal;
  regGrid_->InvalidateRow(regGrid_->Row());
}

std::string TTarnelFrm::RegRowLabel(int row) { return regGrid_->RowLabel(row); }

// The edited player's board shown anew in both grids, and their selections
// cleared.
void TTarnelFrm::RefreshPlayerBoard() {
  // A negative board means the edited player sits on no board, and then neither grid is touched.
  const int board = DrawMaster::FindBoard(TheTourMaster, TheTourMaster.Boards, TheEditTube.Player.number);
  if (board < 0) return;
  pairGrid_->RefreshRow(board);
  resGrid_->ShowBoard(board);
}

void TTarnelFrm::ClearDrawSelection() {
  pairGrid_->ClearSelection();
  resGrid_->ClearSelection();
}

void TTarnelFrm::EditPairedPlayer(int colour, int row) {
  TheEditTube.CurrentField = PlayerMaster::FocusFields::Name;
  EditPlayer(row);
  if (editPlayerFrm_ == nullptr) return;
  editPlayerFrm_->ViewOnly = true;
  editPlayerFrm_->EnableEditing(false);
  // Negative colour is Black and positive is White. Colour 0 gives no prefix, so the title is the
  // name alone.
  const std::string caption = colour < 0   ? Tools::LoadText(TextId::CaptionBlackPlayer)
                              : colour > 0 ? Tools::LoadText(TextId::CaptionWhitePlayer)
                                           : std::string();
  editPlayerFrm_->setWindowTitle(Tools::ToAnsi(caption + TheEditTube.NameText));
}

void TTarnelFrm::LoadEditLists() {
  if (editPlayerFrm_ == nullptr) return;
  // The tube's counts are set before the form loads its lists, so the lists match the tournament's
  // player count and rounds.
  TheEditTube.Players = static_cast<int>(TheTourMaster.playerCount);
  TheEditTube.UpdateRounds();
  editPlayerFrm_->LoadLists();
  editPlayerFrm_->LoadFromTour();
}

void TTarnelFrm::RefreshEditPlayer() {
  if (editPlayerFrm_ == nullptr || TheEditTube.State == PlayerMaster::TubeStates::Empty) return;
  // SelectPlayer on the same row reads the player again from the tournament, so values changed
  // elsewhere appear in the form.
  TheEditTube.SelectPlayer(TheEditTube.RegisterRow);
  editPlayerFrm_->ShowPlayer();
  editPlayerFrm_->EnableEditing(!editPlayerFrm_->ViewOnly);
}

void TTarnelFrm::ReloadRegisterGrid() {
  // Fast registration belongs to the register it was started on.
  if (regGrid_->Mode == RegGUI::RegModes::FastReg) regGrid_->EndFastReg();
  regGrid_->ResetSort();
  regGrid_->Reload();
  // The reload takes the cursor away; it waits on the new-player row's
  // Name, as after start-up, so that the keys work on the new register.
  regGrid_->GoToCell(RegGUI::RegColumns::Name, regGrid_->RowCount() - 1);
  regGrid_->ScrollToCurrent();
  regGrid_->viewport()->update();
}

void TTarnelFrm::ShowRegisterMessage(int message) { regGrid_->ShowMessage(message); }

void TTarnelFrm::ShowRegisterText(const std::string& text) {
  regGrid_->ClearMessage();
  regGrid_->ShowText(text);
}

void TTarnelFrm::FillDrawGrid() { pairGrid_->FillDraw(); }

void TTarnelFrm::FillRoundBox() { RegPanelGUI::FillRoundBox(roundBox_); }

void TTarnelFrm::RefreshResultGrid() { resGrid_->ShowRound(); }

void TTarnelFrm::SetCancelCaption() {
  PairPanelGUI::SetDrawCaption(pairBtn_);
  PairPanelGUI::SetCancelCaption(cancelBtn_);
}

void TTarnelFrm::DisableRegPanel() {
  // Each button is cast to QWidget so the initializer list has one element type, together with
  // roundPan_.
  for (QWidget* control : {static_cast<QWidget*>(findBtn_), static_cast<QWidget*>(regAllBtn_),
                           static_cast<QWidget*>(unRegAllBtn_), static_cast<QWidget*>(fastRegBtn_),
                           static_cast<QWidget*>(closeBtn_), static_cast<QWidget*>(reOpenBtn_),
                           static_cast<QWidget*>(restoreBtn_), static_cast<QWidget*>(prRegBtn_), roundPan_})
    control->setEnabled(false);
}

void TTarnelFrm::EnableRegPanel() {
  // Every control of the panel back, then those the state forbids taken
  // away again: the print button has no command row and must not be missed.
  for (QWidget* control : regPanel_->findChildren<QWidget*>()) control->setEnabled(true);
  EnableCommands();
}

void TTarnelFrm::ShowPopulation() {
  const GTourMaster& tour = TheTourMaster;
  // Each value's position is the index of its label in popLabels_. (n + 1) / 2 rounds halves up: 5
  // missing gives 3, and 4 gives 2.
  const std::array<int, 8> values = {tour.Registered,
                                     static_cast<int>(tour.playerCount),
                                     tour.CountriesInUse,
                                     tour.ClubsInUse,
                                     tour.PlayingNow,
                                     tour.PlayingNext,
                                     (tour.ResultsMissing + 1) / 2,
                                     tour.PrizeEstimate};
  // popLabels_ must hold at least eight labels.
  for (std::size_t i = 0; i < values.size(); ++i) popLabels_[i]->setText(QString::number(values[i]));
}

void TTarnelFrm::ShowBarLabels() {
  const GTourMaster& tour = TheTourMaster;
  // Indices 0 to 2 are McMahon, handicap and novice, in the same order as bars and barBoxes_.
  barPopLabels_[0]->setText(QString::number(tour.McMahonBarPopulation));
  barPopLabels_[1]->setText(QString::number(tour.HandicapBarPopulation));
  barPopLabels_[2]->setText(QString::number(tour.NoviceBarPopulation));
  const std::array<GradeCode, 3> bars = {tour.rules.mcmahonBar, tour.rules.handicapBar, tour.rules.noviceBar};
  for (std::size_t b = 0; b < bars.size(); ++b) {
    // The blocker stops this programmatic change from emitting the combo's change signals; it is
    // lifted when quiet leaves scope at the end of each pass.
    const QSignalBlocker quiet(barBoxes_[b]);
    // If the grade text is not in the box, findText gives -1, and setCurrentIndex(-1) leaves no
    // item selected.
    barBoxes_[b]->setCurrentIndex(barBoxes_[b]->findText(Tools::ToAnsi(Tours::GradeShortText(bars[b]))));
  }
}
