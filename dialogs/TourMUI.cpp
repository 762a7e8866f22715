/*
 * Runs the tournament commands' dialogs modally and turns each answer into a status id or a bool
 * for the caller. The two questions write their status through a reference and catch their own
 * exceptions. PairDetails, GroupForm and the viewers run inside ToolsGUI::ReportFailures instead
 * and leave a pending status on TheTourMaster. Every failure is reported under module TourMUI with
 * the function's id.
 */
#include "dialogs/TourMUI.h"

#include "commands/GroupsChange.h"
#include "dialogs/CloseRegForm.h"
#include "dialogs/CloseRegTube.h"
#include "dialogs/GroupForm.h"
#include "dialogs/GroupsTube.h"
#include "dialogs/JoinDrawForm.h"
#include "dialogs/JoinDrawTube.h"
#include "dialogs/PairForm.h"
#include "dialogs/PairTube.h"
#include "dialogs/PrizeForm.h"
#include "dialogs/PrizeTube.h"
#include "dialogs/RankForm.h"
#include "dialogs/RankTube.h"
#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/TextIds.h"

#include <exception>

namespace TourMUI {

bool CloseRegForm(QWidget* owner, int& status) {
  // Set before the try, so a throw from the tube or form constructor still leaves the failure
  // status.
  status = TextId::StatusCloseInternalError;
  try {
    TourCloseRegMaster::MCloseRegTube tube;
    TCloseRegFrm form(owner, &tube);
    // The accepted choice is an offset added to StatusLateDeleted.
    status = form.exec() == QDialog::Accepted ? TextId::StatusLateDeleted + tube.Choice
                                              : TextId::StatusRegisterLeftOpen;
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleTourMUI, TextId::FunctionCloseRegForm);
    status = TextId::StatusCloseInternalError;
  }
  // This relies on every choice status lying below StatusRegisterLeftOpen and the failure status
  // lying above it.
  return status < TextId::StatusRegisterLeftOpen;
}

bool JoinDrawForm(QWidget* owner, int& status) {
  // Only No says the joining players are missing; a question left
  // unanswered says no more than that nothing was drawn.
  status = TextId::MessageDrawAbandonedUnanswered;
  try {
    TourJoinMaster::MJoinDrawTube tube;
    TJoinDrawFrm form(owner, &tube);
    const int answer = form.exec();
    // NotPresent is a result of its own besides Accepted and Rejected, so No is told apart from
    // Esc or a close.
    if (answer == TJoinDrawFrm::NotPresent) status = TextId::MessageDrawAbandonedJoining;
    return answer == QDialog::Accepted;
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleTourMUI, TextId::FunctionJoinDrawForm);
    return false;
  }
}

void PairDetails(QWidget* owner, int row, bool boardFound, const GBoard& board) {
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionPlayerForm, [&] {
    // A refused request shows its box and opens no dialog, and the pending status is left as it
    // was.
    if (Refusals::ShowIfRefused(TourFormMaster::PairDetailsRefusal(row, boardFound, board))) return;
    // In the draw grid row n shows board n.
    const TourFormMaster::MPairTube tube(row, board);
    TPairFrm form(owner, &tube);
    form.exec();
    TheTourMaster.SetPendingStatus(TextId::StatusViewReady);
  });
}

bool GroupForm(QWidget* owner, int row) {
  bool changed = false;
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionGroupForm, [&] {
    TourGroupsMaster::MGroupsTube tube(row);
    TGroupFrm form(owner, &tube);
    if (form.exec() != QDialog::Accepted) {
      TheTourMaster.SetPendingStatus(TextId::StatusGroupsReady);
      return;
    }
    // Only an accepted form gets here. Any refusal from ApplyGroups is shown before changed is
    // set.
    const GroupsChange::GroupsOutcome outcome = GroupsChange::ApplyGroups(form.Codes());
    Refusals::ShowIfRefused(outcome.refusal);
    // changed is captured by reference, so a throw inside the lambda leaves it false.
    changed = outcome.result == GroupsChange::GroupsResult::Changed;
  });
  return changed;
}

namespace {

// A view-only dialog: its tube built (which orders the tournament), its form
// shown modally and "Ready" left; a failure reported under function.
template <typename Tube, typename Form>
void ShowViewer(QWidget* owner, int function) {
  // The tube is built before the form, which keeps a pointer to it, and both end inside the
  // lambda.
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, function, [owner] {
    const Tube tube;
    Form form(owner, &tube);
    form.exec();
    TheTourMaster.SetPendingStatus(TextId::StatusViewReady);
  });
}

}  // namespace

void RankForm(QWidget* owner) {
  ShowViewer<TourRankMaster::MRankTube, TRankFrm>(owner, TextId::FunctionRankForm);
}

void PrizeForm(QWidget* owner) {
  ShowViewer<TourPrizeMaster::MPrizeTube, TPrizeFrm>(owner, TextId::FunctionPrizeForm);
}

}  // namespace TourMUI
