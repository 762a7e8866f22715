/*
 * Each command opens a dialog on a tube, and only after OK hands the tube's result on: Rules to
 * RulesChange::ChangeRules, then refreshes only the register columns it changed; Preferences to
 * the tube's Apply, then the printer and the pending status.
 */
#include "mainwindow/SettingsMUI.h"

#include "commands/RulesChange.h"
#include "dialogs/PrefForm.h"
#include "dialogs/RulesForm.h"
#include "dialogs/RulesTube.h"
#include "mainwindow/RegGrid.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "printing/PrinterAPI.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <exception>

namespace SettingsMUI {

bool Rules(QWidget* owner, RegGUI::GRegGrid& regGrid, bool readOnly) {
  try {
    RulesMaster::MRulesTube tube;
    // The tube is editable by default; it turns read-only here, and a read-only view can never
    // reach the change below.
    if (readOnly || TheTourMaster.state == TourStates::NoTournament) tube.Editable = false;
    TRulesFrm form(owner, tube);
    // Cancel, or OK on a read-only view, changes nothing and leaves Ready as the pending status.
    if (form.exec() != QDialog::Accepted || !form.Tube().Editable) {
      TheTourMaster.SetPendingStatus(TextId::StatusReady);
      return false;
    }
    const RulesChange::RulesOutcome outcome = RulesChange::ChangeRules(form.Tube().Outcome());
    Refusals::ShowIfRefused(outcome.refusal);
    if (outcome.result != RulesChange::RulesResult::Applied) return false;
    // Only the register columns the change touched are rebuilt.
    if (outcome.roundsChanged) regGrid.RefreshRounds();
    if (outcome.systemClassChanged) regGrid.RefreshGroups();
    return true;
  } catch (...) {
    // The rules stay as they were: the command failed.
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleSettingsMUI, TextId::FunctionRules);
    return false;
  }
}

PreferencesMaster::PrinterFonts PrinterFonts() {
  PreferencesMaster::PrinterFonts fonts;
  try {
    PrinterAPI::StartPrinter();
    PrinterAPI::SelectFontName(fonts.standard);
    fonts.families = PrinterAPI::ListPrinterFonts();
    PrinterAPI::EndPrinter();
    // Set only after the printer has closed; the catch resets every field, so a partial read never
    // shows as available.
    fonts.available = true;
  } catch (...) {
    // The dialog says that there are no fonts to show. A printer error has
    // closed the printer already; anything else must not leave it open.
    fonts = {};
    if (PrinterAPI::Device() != nullptr)
      ToolsGUI::ReportFailures(TextId::ModulePrinterAPI, TextId::FunctionEndPrinter, PrinterAPI::EndPrinter);
  }
  return fonts;
}

SettingsMaster::PrefsOutcome Preferences(QWidget* owner, const PrefsMaster::WindowBounds& windowNow) {
  SettingsMaster::PrefsOutcome outcome;
  ToolsGUI::ReportFailures(TextId::ModuleSettingsMUI, TextId::FunctionShowPreferences, [&] {
    PreferencesMaster::MPrefTube tube(ThePrefs, PrinterFonts(), TheStartFolder());
    {
      // The form sits in its own scope, so it is destroyed before Apply reads the tube.
      TPrefFrm form(owner, tube);
      if (form.exec() != QDialog::Accepted) return;
    }
    outcome = tube.Apply(windowNow);
    // An unsaved outcome leaves the printer font and the pending status as they were.
    if (!outcome.saved) return;
    PrinterAPI::SetPrinterFontName(ThePrefs.PrintFont);
    TheTourMaster.SetPendingStatus(outcome.status);
  });
  return outcome;
}

}  // namespace SettingsMUI
