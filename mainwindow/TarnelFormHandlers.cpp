// The menu items and buttons of the main window, each run as its command.

#include "mainwindow/TarnelForm.h"

#include "dialogs/AboutForm.h"
#include "dialogs/AboutTube.h"
#include "dialogs/TourMUI.h"
#include "dialogs/TrainMUI.h"
#include "mainwindow/DropDownBox.h"
#include "mainwindow/ExportMenu.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairingReport.h"
#include "mainwindow/PrintMUI.h"
#include "mainwindow/RegPanel.h"
#include "mainwindow/SettingsMUI.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "textfiles/PrintFiles.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/SystemServices.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"
#include "widgets/StatusLine.h"

#include <QAction>
#include <QComboBox>

// --- Handlers -----------------------------------------------------------------------

void TTarnelFrm::FileNewClick() {
  RunCommand(MainCommands::FileNew, [this] { FileMaster::FileNewCommand(*this); });
}

void TTarnelFrm::FileOpenClick() {
  RunCommand(MainCommands::FileOpen, [this] { FileMaster::FileOpenCommand(*this); });
}

void TTarnelFrm::FileCloseClick() {
  RunCommand(MainCommands::FileClose, [this] { FileMaster::FileCloseCommand(*this); });
}

void TTarnelFrm::FileExitClick() {
  // A changed player stops the exit here, with the File menu's word alone;
  // the exit's own question then only asks about the draw.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [this] {
    if (ReleasePlayerEdit(TextId::MessageEditingBeforeFileMenu)) close();
  });
}

void TTarnelFrm::FileBackupClick() {
  RunCommand(MainCommands::FileBackup, [this] {
    const Platform::WaitCursor wait;
    const std::filesystem::path folder = ThePrefs.BackupPath;
    if (Refusals::ShowIfRefused(FileMaster::BackupRefusal(TheTourMaster.state, folder))) return;
    // The director sees that the copying has begun before it ends.
    statusBar_->SetPanelText(0, Tools::LoadText(TextId::MessageBackingUp));
    statusBar_->repaint();
    ShowCopyOutcome(FileMaster::BackupTo(folder));
  });
}

void TTarnelFrm::SaveCopyAsClick() {
  RunCommand(MainCommands::FileSaveCopyAs, [this] {
    const std::filesystem::path tourFile = TheTourMaster.fileName;
    const std::filesystem::path proposed = FileMaster::ProposedCopyName(copyNames_, tourFile);
    std::filesystem::path chosen = Platform::CurrentUi().saveFileName(
        "SAVE COPY AS", "Tournament(*.kpf);;Any(*.*)", proposed.parent_path(),
        Cp1252::FromUtf8(proposed.filename().string()));
    if (chosen.empty()) return;
    // A name typed without an extension is a tournament file.
    if (!chosen.has_extension()) chosen += ".kpf";
    copyNames_ = {tourFile, chosen};
    const Platform::WaitCursor wait;
    ShowCopyOutcome(FileMaster::SaveCopyTo(chosen));
  });
}

void TTarnelFrm::FileRankListClick() {
  RunCommand(MainCommands::FileExport, [this] { ExportMenu::RankExport(exportDlg_); });
}

void TTarnelFrm::FileWebResultsClick() {
  RunCommand(MainCommands::FileExport, [this] { ExportMenu::WebExport(exportDlg_); });
}

void TTarnelFrm::FileRatingsClick() {
  RunCommand(MainCommands::FileExport, [this] { ExportMenu::RatingsExport(this, exportDlg_); });
}

void TTarnelFrm::SettingsTrainClick() {
  RunCommand(MainCommands::Settings, [this] { SettingsMUI::Train(this); });
}

void TTarnelFrm::ToolsMuClick() {
  // Groups are pairing groups and supergroups of the McMahon-like systems.
  toolsGroups_->setEnabled(Tours::UsesEntryScores(TheTourMaster.rules.drawSystem));
  // Runs as the menu opens: what the check throws is reported, and the two
  // items stay as they were.
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionSimulaResCmd, [this] {
    const bool allowed = TourMUI::SimulateAllowed();
    toolsSimulate_->setEnabled(allowed);
    toolsClear_->setEnabled(allowed);
  });
}

void TTarnelFrm::ToolsGroupsClick() {
  RunCommand(MainCommands::ToolsGroups, [this] { TourMUI::GroupsCmd(this, *regGrid_, *this, 0); });
}

void TTarnelFrm::ToolsRankClick() {
  RunCommand(MainCommands::ToolsView, [this] { TourMUI::RankForm(this); });
}

void TTarnelFrm::ToolsPrizesClick() {
  RunCommand(MainCommands::ToolsView, [this] { TourMUI::PrizeForm(this); });
}

void TTarnelFrm::ToolsSimClick() {
  RunCommand(MainCommands::ToolsResults, [this] { TourMUI::SimulateResults(*resGrid_, *this); });
}

void TTarnelFrm::ToolsClearClick() {
  RunCommand(MainCommands::ToolsResults, [this] { TourMUI::ClearResults(*resGrid_, *this); });
}

void TTarnelFrm::ToolsMonitorClick() {
  // Only a view: no command, but what it throws is reported here.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand,
                           [this] { PairPanelGUI::PairingReport(this); });
}

void TTarnelFrm::FileImportClick() {
  RunCommand(MainCommands::FileImport, [this] { FileMaster::FileImportCommand(*this); });
}

void TTarnelFrm::ShowCopyOutcome(const FileMaster::CopyOutcome& outcome) {
  if (!Refusals::ShowIfRefused(outcome.refusal) && outcome.failure != 0)
    ToolsGUI::OperatorBox(outcome.failure);
  // Shown when the command ends, and left there until the next one.
  if (outcome.status != 0) TheTourMaster.SetPendingStatus(outcome.status);
}

void TTarnelFrm::FindBtnClick() {
  RunCommand(MainCommands::Find, [this] { RegPanelGUI::ShowFind(seekFrm_); });
}

void TTarnelFrm::FastRegBtnClick() {
  RunCommand(MainCommands::FastReg, [this] { regGrid_->ToggleFastReg(); });
}

bool TTarnelFrm::ComboBoxDropDown() {
  bool refused = false;
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [this, &refused] {
    refused = CheckEditPending(TextId::MessageEditPendingBeforeCommand);
  });
  return refused;
}

void TTarnelFrm::RoundBoxClick() {
  // A round chosen from a list refused as it dropped down is ignored: the
  // director has been told why.
  if (roundBox_->TakeRefusedChoice()) {
    FillRoundBox();
    return;
  }
  // A refused command leaves the box showing the round viewed.
  if (!RunCommand(MainCommands::ViewRound, [this] {
        RegPanelGUI::ListBoards(roundBox_, regGrid_, pairGrid_, resGrid_);
        RefreshEditPlayer();
      }))
    FillRoundBox();
}

void TTarnelFrm::CloseBtnClick() {
  RunCommand(MainCommands::CloseRegister, [this] {
    RegPanelGUI::CloseReg(this, barBoxes_[0], regGrid_);
    pairGrid_->FillDraw();
    RefreshResultGrid();
  });
}

PairPanelGUI::DrawPanel TTarnelFrm::DrawPanel() {
  return {this, pairBtn_, cancelBtn_, pairPane_.get(), pairGrid_};
}

void TTarnelFrm::PairBtnClick() {
  RunCommand(MainCommands::Draw, [this] {
    const bool endingManual = TheTourMaster.state == TourStates::ManualDraw;
    PairPanelGUI::PairCmd(DrawPanel());
    if (endingManual && TheTourMaster.state != TourStates::ManualDraw) {
      // End Manual: the command's end puts the register back in the order
      // it had before the manual pairing began, not in one it took on the
      // way. A pairing that goes on keeps the order it has.
      TheTourMaster.SavedSortColumn = manualSort_.column;
      TheTourMaster.SavedSortDirection = manualSort_.direction;
    }
    RefreshEditPlayer();
  });
  FillRoundBox();
}

void TTarnelFrm::ManualBtnClick() {
  RunCommand(MainCommands::Manual, [this] {
    manualSort_ = {TheTourMaster.SavedSortColumn, TheTourMaster.SavedSortDirection};
    PairPanelGUI::ForcedCmd(DrawPanel());
    // The round being paired by hand is chosen in the box, before it is
    // the latest round drawn.
    if (TheTourMaster.state != TourStates::ManualDraw) return;
    const QSignalBlocker quiet(roundBox_);
    roundBox_->addItem(QString::number(TheTourMaster.currentRound));
    roundBox_->setCurrentIndex(roundBox_->count() - 1);
  });
}

void TTarnelFrm::EditDrawClick() {
  RunCommand(MainCommands::EditDraw, [this] { PairPanelGUI::EditCmd(DrawPanel()); });
}

void TTarnelFrm::SaveDrawClick() {
  RunCommand(MainCommands::SaveDraw, [this] {
    PairPanelGUI::SaveCmd(DrawPanel());
    RefreshEditPlayer();
    if (TheTourMaster.DrawEditsApplied != 0) RegPanelGUI::ResetMarks(regGrid_);
  });
}

void TTarnelFrm::CancelBtnClick() {
  const TourState state = TheTourMaster.state;
  if (state == TourStates::DrawCompleted || state == TourStates::IncompleteDraw) {
    RunCommand(MainCommands::CancelDraw, [this] {
      PairPanelGUI::CancelDraw(DrawPanel());
      // The Reg marks and the new-player row follow the round now viewed:
      // a player added now plays the cancelled round.
      regGrid_->Reload();
      RefreshEditPlayer();
    });
  } else {
    RunCommand(MainCommands::CancelEdit, [this] {
      PairPanelGUI::CancelCmd(DrawPanel());
      // A cancelled manual pairing takes its round back as well.
      regGrid_->Reload();
    });
  }
  FillRoundBox();
}

void TTarnelFrm::ReOpenBtnClick() {
  RunCommand(MainCommands::ReOpen, [] { RegPanelGUI::ReOpen(); });
}

void TTarnelFrm::RestoreBtnClick() {
  RunCommand(MainCommands::Restore, [this] {
    RegPanelGUI::RestoreCmd(regGrid_);
    pairGrid_->FillDraw();
    // A player back on his board has his result back.
    RefreshResultGrid();
    RefreshEditPlayer();
  });
}

void TTarnelFrm::RegAllBtnClick(MainCommands::Command command, int direction) {
  RunCommand(command, [this, direction] {
    RegPanelGUI::RegAllCmd(regGrid_, direction);
    RefreshEditPlayer();
  });
}

void TTarnelFrm::BarClick(MainCommands::Command command, RegPanelGUI::DropDownBox* box) {
  if (box->TakeRefusedChoice()) {
    ShowBarLabels();
    return;
  }
  bool taken = false;
  RunCommand(command, [this, box, &taken] { taken = RegPanelGUI::ChangeBar(box, statusBar_, regGrid_); });
  // The status line ends with what happened to the bar; the advice shown
  // in a box stays until the director closed it. A refused bar changed
  // nothing and is not reported as changed.
  if (taken) RunCommand(command, [] { TheTourMaster.SetPendingStatus(TextId::MessageBarChanged); });
}

void TTarnelFrm::SettingsRulesClick() {
  RunCommand(MainCommands::Settings, [this] {
    if (SettingsMUI::Rules(this, *regGrid_, CancelResultEdit())) RefreshDrawSide();
  });
}

void TTarnelFrm::SettingsPreferencesClick() {
  RunCommand(MainCommands::Settings, [this] {
    const SettingsMaster::PrefsOutcome outcome = SettingsMUI::Preferences(this, CurrentBounds());
    if (!outcome.saved) return;
    SetGridColours();
    // The names and the same-club and same-country marks of the draw.
    if (outcome.drawViewChanged) pairGrid_->FillDraw();
  });
}

bool TTarnelFrm::CancelResultEdit() {
  // A result half typed is dropped, not stored, and the rules are then only
  // shown: the director finishes the result before he changes the rules.
  ToolsGUI::GField* active = ToolsGUI::GField::ActiveField;
  if (active == nullptr || active->Grid != resGrid_) return false;
  active->CancelEdit();
  return true;
}

void TTarnelFrm::RefreshDrawSide() {
  // The rounds, the bars or the stones and komi of the round may have moved.
  pairGrid_->FillDraw();
  resGrid_->ShowRound();
}

void TTarnelFrm::HelpAboutClick() {
  // The box asks for nothing of the tournament; a failure to build or show
  // it is most likely a lack of memory, and is said so.
  ToolsGUI::ReportFailures(TextId::ModuleHelpMUI, TextId::MessageNotEnoughMemory, [this] {
    const AboutMaster::MAboutTube tube;
    TAboutFrm box(this, tube);
    box.exec();
  });
}

void TTarnelFrm::PrShopSetupClick() {
  RunCommand(MainCommands::PrinterItems, [] { PrintMUI::PrinterSetupCmd(); });
}

void TTarnelFrm::PrShopRegClick() { PrintRegister(true); }

void TTarnelFrm::PrShopDrawClick() { PrintDraw(DrawResPriFile::DrawKind, true); }

void TTarnelFrm::PrShopResultsClick() { PrintDraw(DrawResPriFile::ResultsKind, true); }

void TTarnelFrm::PrShopRankListClick() { PrintRank(true); }

void TTarnelFrm::PrShopPrizesClick() { PrintPrizes(true); }

void TTarnelFrm::PrShopCardsClick() {
  RunCommand(MainCommands::PrintShop, [this] { PrintMUI::PrintCardsCmd(this, true); });
}

void TTarnelFrm::PrShopTestClick() {
  RunCommand(MainCommands::PrinterItems, [] { PrintMUI::IDM_PrintTestCmd(); });
}

// The print buttons print at once on the current printer.
void TTarnelFrm::PrRegBtnClick() { PrintRegister(false); }

void TTarnelFrm::PrDrawBtnClick() { PrintDraw(DrawResPriFile::DrawKind, false); }

void TTarnelFrm::PrRankBtnClick() { PrintRank(false); }

void TTarnelFrm::PrPrizesBtnClick() { PrintPrizes(false); }

void TTarnelFrm::PrintRegister(bool dialog) {
  RunCommand(MainCommands::PrintRegister, [this, dialog] { PrintMUI::PrintRegisterCmd(*regGrid_, dialog); });
}

void TTarnelFrm::PrintDraw(int kind, bool dialog) {
  RunCommand(MainCommands::PrintShop, [kind, dialog] { PrintMUI::PrintDrawCmd(kind, dialog); });
}

void TTarnelFrm::PrintRank(bool dialog) {
  RunCommand(MainCommands::PrintShop, [dialog] { PrintMUI::PrintRankCmd(dialog); });
}

void TTarnelFrm::PrintPrizes(bool dialog) {
  RunCommand(MainCommands::PrintShop, [dialog] { PrintMUI::PrintPrizeCmd(dialog); });
}

void TTarnelFrm::HelpItem(int context) {
  ToolsGUI::ShowHelpTopic(HelpPath(FileNames::MainHelpFile), context);
}
