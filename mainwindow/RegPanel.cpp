/*
 * Runs the register panel's commands on the window side: each calls a RegPanelMaster routine and
 * then shows its outcome in message boxes, the status line, the round box and the grids passed in.
 * The routines leave the register order in TheTourMaster's sortColumn and sortDirection, so the
 * commands sort the register grid by them again before placing the cursor or showing a refusal.
 * TheTourMaster's PendingStatus is cleared at the start of a command so that the command's own
 * status is the one left. Any question to the director is asked before the routine is called, and
 * the grids are refreshed only after it returns.
 */
#include "mainwindow/RegPanel.h"

#include "commands/RegPanelMaster.h"
#include "commands/RoundView.h"
#include "dialogs/SeekForm.h"
#include "dialogs/TourMUI.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/ResultGrid.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/Grid.h"
#include "widgets/StatusLine.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace RegPanelGUI {

namespace {

// The register cursor on column of the last player row or of the
// new-player row below it, scrolled into view.
void PlaceCursor(RegGUI::GRegGrid& grid, int column, RegPanelMaster::CursorRow row) {
  // The new-player row is always the grid's last row, and the last player row sits just above it;
  // with 12 rows (header, 10 players, new row), row 11 is the new-player row and row 10 the last
  // player.
  const int newPlayerRow = grid.RowCount() - 1;
  grid.GoToCell(column, row == RegPanelMaster::CursorRow::NewPlayer ? newPlayerRow : newPlayerRow - 1);
  grid.ScrollToCurrent();
}

// The grid in the order a routine left the register in, with its marks.
void ShowRegisterOrder(RegGUI::GRegGrid& grid) {
  // Sorting by the stored column and direction redraws the rows and the header marks in the order
  // the routine left the register in.
  grid.SortByColumn(TheTourMaster.sortColumn, TheTourMaster.sortDirection);
}

}  // namespace

void SetStatus(int message) {
  // Cleared first, so that message takes the place of whatever status was pending.
  TheTourMaster.PendingStatus = Tools::NoText;
  TheTourMaster.SetPendingStatus(message);
}

void ShowFind(TSeekFrm* form) {
  // Without a form nothing is shown; only the beep and the status tell the director.
  if (form == nullptr) {
    ToolsGUI::Beep();
    SetStatus(TextId::MessageFindFormUnavailable);
    return;
  }
  // The drop-downs offer what the register lists held when the form was
  // first shown.
  if (!form->ListsFilled) {
    form->FillLists();
    form->ListsFilled = true;
  }
  form->show();
  // Shown again while already open, it comes to the front.
  form->raise();
  form->activateWindow();
}

void FillRoundBox(QComboBox* box) {
  if (box == nullptr) return;
  // The program's own change of the box is not a director's choice.
  const QSignalBlocker quiet(box);
  box->clear();
  // No items when no round is drawn yet (latestRound 0); with latestRound 3 the items are "1", "2"
  // and "3".
  for (std::uint32_t round = 1; round <= TheTourMaster.latestRound; ++round)
    box->addItem(QString::number(round));
  // Round 2 selects index 1; currentRound 0 gives index -1, which leaves nothing selected.
  box->setCurrentIndex(static_cast<int>(TheTourMaster.currentRound) - 1);
}

void ListBoards(QComboBox* box, RegGUI::GRegGrid* grid, PairGUI::GPairGrid* pairGrid,
                ResGUI::GResGrid* resultGrid) {
  TheTourMaster.PendingStatus = Tools::NoText;
  // Box indexes start at 0 and rounds at 1: index 2 chooses round 3.
  const auto chosen = static_cast<std::uint32_t>(box->currentIndex() + 1);
  const std::uint32_t viewed = TheTourMaster.currentRound;
  // The box is set back with its signals blocked, so that putting back the viewed round does not
  // run this command again.
  const auto putBack = [box, viewed] {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(static_cast<int>(viewed) - 1);
  };
  if (chosen == viewed) {
    putBack();
    return;
  }
  // While a field is active, the change is refused, that field is recalled and the box shows the
  // viewed round again.
  if (ToolsGUI::GField::AnyActive()) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCompleteResultFirst));
    ToolsGUI::GField::RecallActive();
    putBack();
    return;
  }
  try {
    switch (RegPanelMaster::ViewRound(chosen)) {
      case RegPanelMaster::RoundViewOutcome::Unchanged:
        putBack();
        return;
      case RegPanelMaster::RoundViewOutcome::RefusedMissingResults:
        Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotChangeRoundMissingResults));
        putBack();
        return;
      // Unlike the refusals, this falls through, so that the grids are shown again for the round
      // memory holds.
      case RegPanelMaster::RoundViewOutcome::NotWritten:
        // Reported; memory is back in the round viewed before.
        putBack();
        break;
      case RegPanelMaster::RoundViewOutcome::Shown:
        break;
    }
  } catch (...) {
    // Any exception also ends with the box on the old round and the grids reloaded below.
    putBack();
    ToolsGUI::ReportSoftwareError(TextId::ModuleRegPanelGUI, TextId::FunctionListBoards,
                                  TextId::MessageNotEnoughMemory);
  }
  // The Reg marks and the new-player row follow the round viewed.
  if (grid != nullptr) grid->Reload();
  if (pairGrid != nullptr) pairGrid->FillDraw();
  if (resultGrid != nullptr) resultGrid->ShowRound();
}

void CloseReg(QWidget* owner, QComboBox* macBox, RegGUI::GRegGrid* grid) {
  using RegPanelMaster::CloseResult;
  const RegPanelMaster::CloseCheck check = RegPanelMaster::CheckClose();
  // Sorted before the refusal is shown, so that the cursor placed next lands on the row the check
  // means.
  ShowRegisterOrder(*grid);
  if (check.moveCursor) PlaceCursor(*grid, check.cursorColumn, check.cursorRow);
  if (Refusals::ShowIfRefused(check.refusal)) return;
  // Stays at this value when no player is left unregistered and no question is asked.
  int lateChoice = RegMaster::LateChoices::Delete;
  if (check.latePlayers) {
    // The players the question is about are the last rows, in view.
    int status = TextId::StatusCloseInternalError;
    // status starts as the internal-error text, so a form that fails without setting it reports
    // that error; on an internal error the sort saved before the check comes back and the
    // selection is cleared.
    const bool chosen = TourMUI::CloseRegForm(owner, status);
    if (!chosen) {
      SetStatus(status);
      if (status == TextId::StatusCloseInternalError) {
        grid->SortByColumn(TheTourMaster.SavedSortColumn, TheTourMaster.SavedSortDirection);
        grid->ClearSelection();
      }
      return;
    }
    // The chosen status's offset from StatusLateDeleted becomes the choice, so these status ids
    // must keep the order of RegMaster::LateChoices.
    lateChoice = status - TextId::StatusLateDeleted;
  }
  const RegPanelMaster::CloseOutcome outcome = RegPanelMaster::CloseRegistration(lateChoice);
  // Shown again, since the close may have moved or removed players.
  ShowRegisterOrder(*grid);
  if (outcome.result == CloseResult::LateFailed || outcome.result == CloseResult::NotWritten) return;
  // The advice on the automatic bar is shown whenever the routine set it, even when the close did
  // not end in Closed.
  if (outcome.autoBarMessage != 0)
    ToolsGUI::MessageBox(ErrorClasses::Information, Tools::LoadText(outcome.autoBarMessage));
  if (outcome.result != CloseResult::Closed) return;
  // The McMahon bar box takes focus before the box that tells of the raised bar is shown.
  if (outcome.raisedToHandicapBar) {
    if (macBox != nullptr) macBox->setFocus();
    ToolsGUI::OperatorBox(TextId::BarRaisedToHandicapBar);
  }
  PlaceCursor(*grid, outcome.cursorColumn, outcome.cursorRow);
  if (!outcome.barInfo.empty()) ToolsGUI::MessageBox(ErrorClasses::Information, outcome.barInfo);
}

void ReOpen() { RegPanelMaster::ReOpen(); }

void RegAllCmd(RegGUI::GRegGrid* grid, int direction) {
  // When RegisterAll returns false, the grid is left untouched.
  if (!RegPanelMaster::RegisterAll(direction)) return;
  // Every row gets the same mark, so the order stays as it is.
  grid->Reload();
  // Cell (1, 1) is the first column of the first player row, below the header.
  grid->GoToCell(1, 1);
  grid->ScrollToCurrent();
  grid->ClearSelection();
}

void RestoreCmd(RegGUI::GRegGrid* grid) {
  using RegPanelMaster::RestoreResult;
  // Each failure is reported under the function and message matching it and returns without a
  // reload; only Restored reloads the grid.
  switch (RegPanelMaster::Restore()) {
    case RestoreResult::Restored:
      break;
    case RestoreResult::BadRound:
      ToolsGUI::ReportSoftwareError(TextId::ModuleRegPanelGUI, TextId::FunctionRestoreCmd,
                                    TextId::MessageBadGoRound);
      return;
    case RestoreResult::NoForcedEdits:
      ToolsGUI::ReportSoftwareError(TextId::ModuleRegPanelGUI, TextId::FunctionRestoreCmd,
                                    TextId::MessageNoForcedEdits);
      return;
    case RestoreResult::Corrupt:
      ToolsGUI::ReportSoftwareError(TextId::ModuleRegPanelGUI, TextId::FunctionRestoreCmd,
                                    TextId::MessageForcedEditCorrupt);
      return;
    case RestoreResult::NotWritten:
      return;
  }
  grid->Reload();
}

bool ChangeBar(QComboBox* box, ToolsGUI::StatusLine* statusBar, RegGUI::GRegGrid* grid) {
  std::string text = Tools::Trim(Tools::ToStd(box->currentText()));
  GradeCode grade = 0;
  // The trimmed text of the box is turned into a grade code, which starts at 0 before parsing.
  RegMaster::parse_grade(text, grade);
  // The box's "Tag" property tells the routine which bar it holds.
  const RegPanelMaster::BarOutcome outcome = RegPanelMaster::ChangeBar(box->property("Tag").toInt(), grade);
  if (Refusals::ShowIfRefused(outcome.refusal)) return false;
  if (outcome.notWritten) return false;
  if (!outcome.infoText.empty()) ToolsGUI::MessageBox(ErrorClasses::Information, outcome.infoText);
  // The status text goes to panel 0 of the status line, and only when a status line is given.
  if (!outcome.statusText.empty() && statusBar != nullptr) statusBar->SetPanelText(0, outcome.statusText);
  if (outcome.reloadRegister) grid->Reload();
  return true;
}

void ResetMarks(RegGUI::GRegGrid* grid) {
  // Header and new-player row excluded: with 12 rows, rows 1 to 10 are the players.
  const int players = grid->RowCount() - 2;
  for (int row = 1; row <= players; ++row) {
    // Only a Reg cell that holds a mark is reset to "R"; an empty cell stays empty.
    if (!grid->Cell(RegGUI::RegColumns::Reg, row).empty()) grid->SetCell(RegGUI::RegColumns::Reg, row, "R");
  }
  TheTourMaster.DrawEditsApplied = 0;
  // Repainted so that the Reg column's glyphs are drawn again from the new marks.
  grid->viewport()->update();
}

}  // namespace RegPanelGUI
