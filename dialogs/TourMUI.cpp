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
#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"

#include <exception>

namespace TourMUI {

bool CloseRegForm(QWidget* owner, int& status) {
  status = TextId::StatusCloseInternalError;
  try {
    TourCloseRegMaster::MCloseRegTube tube;
    TCloseRegFrm form(owner, &tube);
    status = form.exec() == QDialog::Accepted ? TextId::StatusLateDeleted + tube.Choice
                                              : TextId::StatusRegisterLeftOpen;
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleTourMUI, TextId::FunctionCloseRegForm);
    status = TextId::StatusCloseInternalError;
  }
  return status < TextId::StatusRegisterLeftOpen;
}

bool JoinDrawForm(QWidget* owner) {
  try {
    TourJoinMaster::MJoinDrawTube tube;
    TJoinDrawFrm form(owner, &tube);
    return form.exec() == QDialog::Accepted;
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleTourMUI, TextId::FunctionJoinDrawForm);
    return false;
  }
}

void PairDetails(QWidget* owner, int row, bool boardFound, const GBoard& board) {
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionPlayerForm, [&] {
    if (const int refusal = TourFormMaster::PairDetailsRefusal(row, boardFound, board); refusal != 0) {
      ToolsGUI::OperatorBox(refusal);
      return;
    }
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
    const GroupsChange::GroupsOutcome outcome = GroupsChange::ApplyGroups(form.Codes());
    if (outcome.refusal != 0) ToolsGUI::OperatorBox(outcome.refusal);
    changed = outcome.result == GroupsChange::GroupsResult::Changed;
  });
  return changed;
}

}  // namespace TourMUI
