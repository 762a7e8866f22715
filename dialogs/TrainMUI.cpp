/*
 * Runs the Training dialog and, after OK, applies the tube's mode and chance through
 * MTrainTube::Apply, all inside ReportFailures.
 */
#include "dialogs/TrainMUI.h"

#include "dialogs/TrainForm.h"
#include "dialogs/TrainTube.h"
#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/TextIds.h"

namespace SettingsMUI {

void Train(QWidget* owner) {
  ToolsGUI::ReportFailures(TextId::ModuleSettingsMUI, TextId::FunctionTrainForm, [owner] {
    TrainMaster::MTrainTube tube;
    {
      TTrainFrm form(owner, &tube);
      if (form.exec() != QDialog::Accepted) return;
    }
    const SettingsMaster::TrainingOutcome outcome = tube.Apply();
    Refusals::ShowIfRefused(outcome.refusal);
    if (outcome.saved) TheTourMaster.SetPendingStatus(outcome.status);
  });
}

}  // namespace SettingsMUI
