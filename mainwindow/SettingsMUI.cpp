#include "mainwindow/SettingsMUI.h"

#include "commands/RulesChange.h"
#include "dialogs/RulesForm.h"
#include "dialogs/RulesTube.h"
#include "mainwindow/RegGrid.h"
#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"

#include <exception>

namespace SettingsMUI {

bool Rules(QWidget* owner, RegGUI::GRegGrid& regGrid, bool readOnly) {
  try {
    RulesMaster::MRulesTube tube;
    if (readOnly || TheTourMaster.state == TourStates::NoTournament) tube.Editable = false;
    TRulesFrm form(owner, tube);
    if (form.exec() != QDialog::Accepted || !form.Tube().Editable) {
      TheTourMaster.SetPendingStatus(TextId::StatusReady);
      return false;
    }
    const RulesChange::RulesOutcome outcome = RulesChange::ChangeRules(form.Tube().Outcome());
    if (outcome.result == RulesChange::RulesResult::Refused) ToolsGUI::OperatorBox(outcome.refusal);
    if (outcome.result != RulesChange::RulesResult::Applied) return false;
    if (outcome.roundsChanged) regGrid.RefreshRounds();
    if (outcome.systemClassChanged) regGrid.RefreshGroups();
    return true;
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleSettingsMUI, TextId::FunctionRules);
    return false;
  }
}

}  // namespace SettingsMUI
