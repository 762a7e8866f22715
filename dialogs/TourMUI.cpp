#include "dialogs/TourMUI.h"

#include "dialogs/CloseRegForm.h"
#include "dialogs/CloseRegTube.h"
#include "dialogs/JoinDrawForm.h"
#include "dialogs/JoinDrawTube.h"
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

}  // namespace TourMUI
