#include "mainwindow/FileMenu.h"

#include "commands/FileMaster.h"
#include "commands/PlayerImport.h"
#include "dialogs/NewForm.h"
#include "dialogs/NewTube.h"
#include "mainwindow/EditTubes.h"
#include "model/TourMaster.h"
#include "model/TourPaths.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "tools/UnconfirmedWrites.h"
#include "widgets/Grid.h"

#include <exception>
#include <filesystem>

namespace FileMaster {

namespace {

// What New, Open and Import do first: no player is being edited.
void CommonFirstSteps() {
  if (ToolsGUI::GField::ActiveField != nullptr) ToolsGUI::GField::ActiveField->CancelEdit();
  TheEditTube.State = PlayerMaster::TubeStates::Empty;
}

// The open-file filter: tournament files, or any file for a legacy one.
const char* const OpenFilter = "Tournament (*.kpf);;Legacy tarnel (*)";
// The import's file filter: player lists.
const char* const ImportFilter = "PlayerList(*.txt)";

// The imported register shown as an opened one is, with the count of new
// players left standing on the status line.
void ShowImported(FileViews& views, int count) {
  views.FillRoundBox();
  ReloadRegister(views);
  views.LoadEditLists();
  views.ShowRegisterText(RegListsMaster::ImportedStatus(count));
  TheTourMaster.PendingStatus = Tools::NoText;
}

// Tells, after why, that the import was abandoned; the pending status is
// dropped so that the boxes are the last word. The import failed: its
// ".bak" copy of the tournament as it still is was no more than a step.
void TellAbandoned() {
  Tools::UnconfirmedWrites::NoteFailure();
  TheTourMaster.PendingStatus = Tools::NoText;
  ToolsGUI::OperatorBox(TextId::ImportAbandoned);
}

// Reports why the import failed, then that it was abandoned.
void ReportAbandoned(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    ToolsGUI::HandleException(error, TextId::ModuleImportPlayerList, TextId::FunctionImportPlayersError);
  } catch (...) {
    ToolsGUI::ReportLastWin32Error(TextId::ModuleFileMUI, TextId::FunctionImportPlayersError);
  }
  TellAbandoned();
}

// Shows why the list was refused, then that the import was abandoned. A
// header or line error is the list's own report under its own title: it
// is shown as it stands in a plain box, after a beep, and logged, as the
// one error handler shows such a text. Any other refusal is an OPERATOR
// ERROR box.
void ReportRefused(const Refusals::Refusal& refusal) {
  if (refusal.filled.empty()) {
    Refusals::ShowIfRefused(refusal);
  } else {
    Platform::CurrentUi().beep();
    ToolsGUI::HandleException(ToolsGUI::ETour(ErrorClasses::Operator, refusal.filled),
                              TextId::ModuleImportPlayerList, TextId::FunctionImportPlayersError);
  }
  TellAbandoned();
}

}  // namespace

void ResetViews(FileViews& views) {
  views.ReloadRegisterGrid();
  views.FillDrawGrid();
  views.RefreshResultGrid();
}

void ReloadRegister(FileViews& views) {
  views.ShowRegisterMessage(TextId::MessageLoadingRegister);
  ResetViews(views);
}

void FileNewCommand(FileViews& views) {
  CommonFirstSteps();
  try {
    MNewTube tube;
    TNewFrm form(views.DialogOwner(), &tube);
    if (form.exec() != QDialog::Accepted) return;
    {
      Platform::WaitCursor wait;
      CreateTournament({tube.SeedFile.string(), tube.TourName, std::stoi(tube.Year), tube.NewFile.string()});
    }
    tube.AddTourName();
    views.FillRoundBox();
    ResetViews(views);
    views.LoadEditLists();
  } catch (...) {
    // No new tournament: the one open before is held as it was.
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleFileMUI, TextId::FunctionFileNew);
  }
}

void FileOpenCommand(FileViews& views) {
  CommonFirstSteps();
  const std::filesystem::path chosen =
      Platform::CurrentUi().openFileName("OPEN TOURNAMENT FILE", OpenFilter, AppPath(FileNames::ToursFolder));
  if (chosen.empty()) return;
  OpenTournament(views, chosen.string());
  // Whether the open succeeded or not, the lists follow the tournament held.
  views.LoadEditLists();
}

bool OpenTournament(FileViews& views, const std::string& fileName) {
  try {
    Platform::WaitCursor wait;
    // A failed or declined open leaves the views on the tournament held.
    if (!OpenTournamentFile(fileName)) return false;
    views.FillRoundBox();
    ReloadRegister(views);
    return true;
  } catch (const std::exception& error) {
    // The opening failed: the tournament held before stays held.
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(error, TextId::FunctionFileOpen, TextId::MessageCannotOpenTournament);
  } catch (...) {
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::ReportLastWin32Error(TextId::ModuleFileMUI, TextId::MessageCannotOpenTournament);
  }
  return false;
}

void FileCloseCommand(FileViews& views) {
  if (ToolsGUI::GField::ActiveField != nullptr) ToolsGUI::GField::ActiveField->CancelEdit();
  const std::string warning = CloseWarning(TheTourMaster.state);
  if (!warning.empty() && ToolsGUI::MessageBox(ErrorClasses::Warning, warning) != Platform::BoxResult::Ok) {
    TheTourMaster.SetPendingStatus(TextId::MessageCloseAbandoned);
    return;
  }
  CloseTournament();
  views.FillRoundBox();
  ResetViews(views);
}

void FileImportCommand(FileViews& views) {
  CommonFirstSteps();
  const std::filesystem::path chosen =
      Platform::CurrentUi().openFileName("IMPORT REGISTER", ImportFilter, AppPath(FileNames::ToursFolder));
  if (chosen.empty()) return;
  // The tournament as it was before the import, whatever the import does;
  // a copy that fails has been shown and the import goes on.
  BackupTourFile();
  try {
    RegListsMaster::ImportOutcome outcome;
    {
      Platform::WaitCursor wait;
      outcome = RegListsMaster::ImportPlayerList(chosen);
    }
    if (!outcome.Imported()) {
      ReportRefused(outcome.refusal);
      return;
    }
    ShowImported(views, outcome.imported);
  } catch (...) {
    ReportAbandoned(std::current_exception());
  }
}

bool ExitCheck(bool playerEdited) {
  const std::string losses = ExitLosses(TheTourMaster.state, playerEdited);
  if (losses.empty()) return true;
  return ToolsGUI::MessageBox(ErrorClasses::Warning, losses) == Platform::BoxResult::Ok;
}

}  // namespace FileMaster
