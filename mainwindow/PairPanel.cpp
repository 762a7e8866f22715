/*
 * Carries out the draw panel's buttons: draw, or end a manual pairing; open a manual pairing;
 * edit, save and cancel the draw or its edit. Each command asks DrawPanelMaster and the tournament
 * master for the change and the pane for the view. Where a command catches a failure, the catch
 * notes the failed write and reports it, first putting back the pane and state if they had
 * changed. Commands end by setting both buttons' captions from the tournament's state, except
 * where they return early on a refusal or an open H+K edit.
 */
#include "mainwindow/PairPanel.h"

#include "commands/DrawPanelMaster.h"
#include "dialogs/PairMUI.h"
#include "dialogs/TourMUI.h"
#include "draw/DrawDriver.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "model/TourMaster.h"
#include "tools/ETour.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"
#include "widgets/Grid.h"

#include <QPushButton>

#include <exception>

namespace PairPanelGUI {

namespace {

using DrawMaster::DrawOutcome;

// [[noreturn]] lets ShowDrawOutcome's switch throw from a case without a break. The message is
// narrowed to 16 bits for ThrowTour.
[[noreturn]] void Throw(ErrorClass cls, std::int16_t function, int message) {
  ToolsGUI::ThrowTour(cls, TextId::ModulePairEvent, function, static_cast<std::int16_t>(message));
}

// A beep, and the message left as the pending status with no box.
void Abandon(int message) {
  ToolsGUI::Beep();
  TheTourMaster.SetPendingStatus(message);
}

// The joining-draw question; false (beep and the reason) unless answered
// Yes.
bool JoinersPresent(QWidget* owner) {
  // When the form is not answered Yes, it fills status with the reason.
  int status = 0;
  if (TourMUI::JoinDrawForm(owner, status)) return true;
  Abandon(status);
  return false;
}

void ShowIncomplete(DrawMode mode, int paired) {
  int hint = TextId::HintIncompleteNormal;
  // Only the Model and Test modes tell apart none paired (paired 0) and some left unpaired; every
  // other mode gets the normal hint.
  if (mode == DrawModes::Model || mode == DrawModes::Test)
    hint = paired == 0 ? TextId::HintNonePairedModel : TextId::HintSomeUnpairedModel;
  ToolsGUI::WarningBox(Tools::LoadText(hint));
}

// What a draw (or the end of a manual pairing) ended with, shown: the grids
// from the tournament as it now stands, then the failure raised, or the
// status and the pairing report or the warning.
void ShowDrawOutcome(const DrawPanel& panel, DrawOutcome outcome, const DrawMaster::DrawRun& run,
                     DrawMode mode) {
  // The grids are refreshed first, so they show the tournament even when the outcome is then
  // raised.
  panel.pane->ShowDraw();
  switch (outcome) {
    case DrawOutcome::Completed:
    case DrawOutcome::Incomplete:
      break;
    case DrawOutcome::NotAllowed:
    case DrawOutcome::SaveFailed:
      // The save has reported its failure; the tournament is as before.
      return;
    case DrawOutcome::UnevenCount:
      Refusals::ShowIfRefused(DrawPanelMaster::UnevenNextRound());
      return;
    // The engine's refusal carries its reason in the pending status, which PairCmd cleared before
    // the run.
    case DrawOutcome::EngineRefused:
      Throw(ErrorClasses::Operator, TextId::FunctionPairCmd, TheTourMaster.PendingStatus);
    case DrawOutcome::EngineFailed:
      Throw(ErrorClasses::Software, TextId::FunctionPairCmd, TextId::MessagePairInternalError);
    case DrawOutcome::BoardsFailed:
      Throw(ErrorClasses::Software, TextId::FunctionPairCmd, TextId::MessageCannotAllocateBoards);
  }
  // Only Completed and Incomplete reach this line; the status depends on both the outcome and the
  // mode.
  TheTourMaster.SetPendingStatus(DrawPanelMaster::DrawStatus(outcome, mode));
  if (outcome == DrawOutcome::Incomplete) {
    ShowIncomplete(mode, run.paired);
    return;
  }
  // The draw is in the file by now: a report that cannot be shown is told,
  // and the draw stays.
  try {
    // The report's failure is caught here rather than in PairCmd, whose catch would note the write
    // as failed.
    PairMUI::ShowMonitor(panel.owner, run.model, run.actual, run.trials);
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModulePairPanelGUI, TextId::FunctionPairCmd);
  }
}

void Draw(const DrawPanel& panel) {
  // The joining question is asked only when the master says it is due; a No stops before anything
  // is drawn.
  if (DrawPanelMaster::DrawAsksJoining() && !JoinersPresent(panel.owner)) return;
  // The mode is read before the run, and that one value picks both the status and the hint.
  const DrawMode mode = TheTourMaster.pairing.DrawMode();
  DrawMaster::DrawRun run;
  const DrawOutcome outcome = DrawMaster::DrawNextRound(run);
  ShowDrawOutcome(panel, outcome, run, mode);
}

void EndManual(const DrawPanel& panel) {
  // An open H+K edit blocks the end: the reason becomes the status and the director is put back in
  // the edit.
  if (ToolsGUI::GField::AnyActive()) {
    Abandon(TextId::MessageDrawWhileKomiEdit);
    panel.grid->FocusKomiEditor();
    return;
  }
  int handPaired = 0;
  // The hand-placed boards are stored first, and handPaired then gives the master the count they
  // paired.
  if (!panel.pane->CommitManual(handPaired))
    Throw(ErrorClasses::Software, TextId::FunctionPairCmd, TextId::MessageCannotCompleteManual);
  const DrawMode mode = TheTourMaster.pairing.DrawMode();
  DrawMaster::DrawRun run;
  const DrawOutcome outcome = DrawPanelMaster::EndManual(run, handPaired);
  ShowDrawOutcome(panel, outcome, run, mode);
}

void SetCaptions(const DrawPanel& panel) {
  SetDrawCaption(panel.pairBtn);
  SetCancelCaption(panel.cancelBtn);
}

}  // namespace

void PairCmd(const DrawPanel& panel) {
  // Cleared first, so any status found later, an engine refusal's reason included, comes from this
  // command.
  TheTourMaster.PendingStatus = Tools::NoText;
  try {
    if (TheTourMaster.state == TourStates::ManualDraw) {
      EndManual(panel);
    } else {
      Draw(panel);
    }
  } catch (...) {
    // No round drawn: the draw failed, and its ".bak" copy was a step only.
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(std::current_exception(), TextId::FunctionPairCmd, TextId::FunctionNoPair);
  }
  // The captions are set whether or not the command failed.
  SetCaptions(panel);
}

void ForcedCmd(const DrawPanel& panel) {
  // opened records that the manual round exists, so the catch leaves the edit, drops the round and
  // shows the draw again. A failure before that point has nothing to undo.
  bool opened = false;
  try {
    // A refusal, or a No to the joining question, returns before the captions are set.
    if (Refusals::ShowIfRefused(DrawPanelMaster::ManualRefusal())) return;
    if (DrawPanelMaster::ManualAsksJoining() && !JoinersPresent(panel.owner)) return;
    PairMaster::PairCount model;
    DrawPanelMaster::OpenManualRound(model);
    opened = true;
    if (!panel.pane->StartManual())
      Throw(ErrorClasses::Operator, TextId::FunctionForcedCmd, TextId::MessageNoMemoryManual);
    DrawPanelMaster::ManualOpened();
  } catch (...) {
    if (opened) {
      panel.pane->LeaveEdit();
      DrawPanelMaster::DropManualRound();
      panel.pane->ShowDraw();
    }
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(std::current_exception(), TextId::FunctionForcedCmd,
                              TextId::MessageNoMemoryManual);
  }
  SetCaptions(panel);
}

void EditCmd(const DrawPanel& panel) {
  try {
    // Refused before the pane or the state changed: nothing to put back.
    if (Refusals::ShowIfRefused(DrawPanelMaster::BeginEdit())) return;
    if (!panel.pane->StartEdit())
      Throw(ErrorClasses::Operator, TextId::FunctionEditCmd, TextId::MessageNotEnoughMemory);
    // The master is told the edit is open only after the pane's edit has opened.
    DrawPanelMaster::EditOpened();
  } catch (...) {
    // The report comes after the state and the pane are back.
    DrawPanelMaster::EditFailed();
    panel.pane->LeaveEdit();
    panel.pane->ShowDraw();
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(std::current_exception(), TextId::ModulePairPanelGUI, TextId::FunctionEditCmd);
  }
  SetCaptions(panel);
}

void SaveCmd(const DrawPanel& panel) {
  if (ToolsGUI::GField::AnyActive()) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageSaveWhileKomiEdit));
    panel.grid->FocusKomiEditor();
    return;
  }
  // Checked here so the director is given a reason; SaveEdit on its own would only return false.
  if (!panel.pane->Model().Complete()) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotSaveUnpaired));
    return;
  }
  // A bad H+K text has been shown, a failed write reported: editing goes on.
  if (!panel.pane->SaveEdit()) return;
  // After a save, the grids come from the tournament again.
  panel.pane->ShowDraw();
  TheTourMaster.SetPendingStatus(TextId::MessageEditedDrawSaved);
  SetCaptions(panel);
}

void CancelDraw(const DrawPanel& panel) {
  try {
    using DrawPanelMaster::UndoResult;
    // The grids are refreshed before a missing round is raised, so they match the tournament
    // either way.
    const UndoResult result = DrawPanelMaster::CancelDraw();
    panel.pane->ShowDraw();
    if (result == UndoResult::NoRound)
      Throw(ErrorClasses::Software, TextId::FunctionCancelDraw, TextId::MessageCannotResetRound);
  } catch (...) {
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(std::current_exception(), TextId::ModulePairPanelGUI,
                              TextId::FunctionCancelDraw);
  }
  SetCaptions(panel);
}

void CancelCmd(const DrawPanel& panel) {
  if (ToolsGUI::GField::AnyActive()) {
    // Unlike SaveCmd, there is no box: the reason becomes the pending status and the director goes
    // back to the edit.
    TheTourMaster.SetPendingStatus(TextId::MessageCancelWhileKomiEdit);
    panel.grid->FocusKomiEditor();
    return;
  }
  // The pane leaves its edit before the master cancels the edit or manual round, and the grids are
  // refilled only after both.
  panel.pane->LeaveEdit();
  DrawPanelMaster::CancelEditOrManual();
  panel.pane->ShowDraw();
  SetCaptions(panel);
}

void SetDrawCaption(QPushButton* button) {
  // A missing button is skipped.
  if (button == nullptr) return;
  const bool manual = TheTourMaster.state == TourStates::ManualDraw;
  button->setText(Tools::ToAnsi(Tools::LoadText(manual ? TextId::CaptionEndManual : TextId::CaptionDraw)));
}

void SetCancelCaption(QPushButton* button) {
  if (button == nullptr) return;
  int caption = TextId::CaptionCancel;
  // The draw states get Cancel draw, editing gets Cancel edit and manual gets Cancel manual; any
  // other state keeps the plain Cancel.
  switch (TheTourMaster.state) {
    case TourStates::DrawCompleted:
    case TourStates::IncompleteDraw:
      caption = TextId::CaptionCancelDraw;
      break;
    case TourStates::EditingDraw:
      caption = TextId::CaptionCancelEdit;
      break;
    case TourStates::ManualDraw:
      caption = TextId::CaptionCancelManual;
      break;
    default:
      break;
  }
  button->setText(Tools::ToAnsi(Tools::LoadText(caption)));
}

}  // namespace PairPanelGUI
