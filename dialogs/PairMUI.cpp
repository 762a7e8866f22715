#include "dialogs/PairMUI.h"

#include "dialogs/MonitorForm.h"
#include "dialogs/MonitorTube.h"
#include "tools/ETour.h"
#include "tools/TextIds.h"

namespace PairMUI {

void ShowMonitor(QWidget* owner, const PairMaster::PairCount& model, const PairMaster::PairCount& actual,
                 const std::vector<PairMaster::PairCount>& attempts) {
  try {
    const MonitorMaster::MMonitorTube tube(model, actual, attempts);
    TMonitorFrm form(owner, &tube);
    form.exec();
  } catch (...) {
    // The draw command that called shows the report after its work is
    // saved: a report that fails is the director's to hear of, not a
    // failure of the draw.
    ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModulePairMUI, TextId::FunctionMonitorForm,
                        TextId::MessageCannotShowMonitor);
  }
}

}  // namespace PairMUI
