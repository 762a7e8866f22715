// The main window's start-up, its events and the protocol every command
// runs by; its building, its links for the grids and the Edit Player form
// and its handlers are in files of their own (TarnelForm*.cpp).

#include "mainwindow/TarnelForm.h"

#include "mainwindow/DropDownBox.h"
#include "mainwindow/EditTubes.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "model/ByteStream.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "printing/PrinterAPI.h"
#include "tools/Cp1252.h"
#include "tools/ErrorLog.h"
#include "tools/ErrorReport.h"
#include "tools/Random.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/Colours.h"
#include "widgets/HelpViewer.h"
#include "widgets/StatusLine.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QPushButton>

namespace {

QString Text(int id) { return Tools::ToAnsi(Tools::LoadText(id)); }

// The pending-status numbers at or below this one are never shown by
// ShowPendingStatus: Tools::NoText, and 1, which names no text either.
constexpr int HighestSilentStatus = 1;

// The grades the bar boxes offer: 9 pro down to 99 kyu.
constexpr int HighestBar = 60;
constexpr int LowestBar = -396;

}  // namespace

// --- The deferred start-up -----------------------------------------------------

void TTarnelFrm::DeferredStartup() {
  // The start-up runs in no command, yet it saves (the preferences, the
  // converted file of a legacy start-up file): it runs as a command does and
  // tells its own doubts once the status line shows what it opened.
  MainCommands::RunWork(
      TextId::ModuleTarnelForm, TextId::FunctionFormCreate,
      [this] {
        fastRegBtn_->setText(Text(TextId::CaptionStartFastReg));
        ThePrefs.Load();
        ThePrefs.StartFolder = TheStartFolder();
        ThePrefs.BackupPath = SettledBackupFolder(ThePrefs.BackupPath).string();
        // After the preferences are read, so that the printing font saved
        // last time is the one the printer starts with.
        StartPrinter();
        const std::string autostart = ThePrefs.AutostartFile;
        const int kind = autostart.empty() ? Tours::FileKinds::Other : Tours::FileKind(autostart);
        if (!autostart.empty() && kind == Tours::FileKinds::Other) {
          // Only a tournament file is opened at start; any other name is
          // dropped.
          ToolsGUI::MessageBox(
              ErrorClasses::Operator,
              ToolsGUI::WithNameBelow(Tools::LoadText(TextId::MessageStartFileNotTournament), autostart));
          ThePrefs.AutostartFile.clear();
        }
        // The opening is a piece of work of its own: a failure to open is
        // told, and leaves the doubt of the start-up's other saves to tell.
        if (!ThePrefs.AutostartFile.empty()) {
          MainCommands::RunWork(TextId::ModuleTarnelForm, TextId::FunctionFormCreate, [this] {
            reopened_ = FileMaster::OpenTournament(*this, ThePrefs.AutostartFile);
          });
        }
        if (!reopened_) {
          if (TheTourMaster.fileName.empty()) {
            TheTourMaster.New(TourStates::NoTournament);
            TheTourMaster.Recount();
            FileMaster::ResetViews(*this);
            TheTourMaster.PendingStatus = TextId::MessageReady;
          }
        }
        editPlayerFrm_->PublishLists();
        LoadEditLists();
        // The bar boxes: every grade from 9 pro to 99 kyu, the bars selected.
        for (QComboBox* box : barBoxes_) {
          box->clear();
          for (int grade = HighestBar; grade >= LowestBar; grade -= 4)
            box->addItem(Tools::ToAnsi(Tours::GradeShortText(static_cast<GradeCode>(grade))));
        }
        UpdateCaption();
        SetGridColours();
        Tools::TheRandom().SeedFromClock();
        EnableCommands();
        layoutEnabled_ = true;
        PlaceWindow();
        // A tournament reopened above has saved the preferences already: a
        // refusal it told, with the file as it still stands, is not told a
        // second time for the same start-up.
        ThePrefs.Save(PrefsMaster::Retell::IfFileChanged);
        regGrid_->GoToCell(RegGUI::RegColumns::Name, regGrid_->RowCount() - 1);
        regGrid_->ScrollToCurrent();
        // The keys work on the register at once, unless the Find button
        // took them as the window showed.
        if (!findBtn_->hasFocus()) regGrid_->setFocus();
      },
      [this] {
        layoutEnabled_ = true;
        ShowStatus();
        // The director sees at once which tournament he is working on.
        if (reopened_) {
          statusBar_->SetPanelText(0, statusBar_->PanelText(0) + Tools::LoadText(TextId::MessageReopened) +
                                          Cp1252::FromUtf8(TheTourMaster.fileName));
          // Shown; a later repaint of the status line must not take it away.
          TheTourMaster.PendingStatus = Tools::NoText;
        }
      });
}

void TTarnelFrm::StartPrinter() {
  // A printer that cannot be started is reported; the program runs on and
  // the printing font stays as the preferences have it.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionStartPrinterStep, [] {
    PrinterAPI::CreatePrinter(ThePrefs.PrintFont);
    ThePrefs.PrintFont = PrinterAPI::PrinterFontName();
  });
}

void TTarnelFrm::SetGridColours() {
  const QColor pane = ToolsGUI::ScreenColour(ThePrefs.PaneColor);
  regGrid_->SetPaneColour(pane);
  pairGrid_->SetPaneColour(pane);
  resGrid_->SetPaneColour(pane);
}

void TTarnelFrm::PlaceWindow() {
  if (ThePrefs.ReuseWindow && ThePrefs.WindowRectValid()) {
    const auto& rect = ThePrefs.WindowRect;
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
  } else if (ThePrefs.ReuseWindow) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  StoreWindowRect();
}

void TTarnelFrm::StoreWindowRect() { ThePrefs.WindowRect = CurrentBounds(); }

PrefsMaster::WindowBounds TTarnelFrm::CurrentBounds() const {
  if (isMaximized()) return PrefsMaster::MaximizedBounds;
  const QRect bounds = geometry();
  return {bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
}

void TTarnelFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (findBtn_->isEnabled()) findBtn_->setFocus();
}

void TTarnelFrm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (pairPane_ != nullptr) pairPane_->Layout();
  // Before the start-up has placed the window nothing is remembered.
  if (!layoutEnabled_) return;
  prefsSave_.Place(CurrentBounds());
  ShowStatus();
}

void TTarnelFrm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!layoutEnabled_) return;
  prefsSave_.Place(CurrentBounds());
}

void TTarnelFrm::closeEvent(QCloseEvent* event) {
  StoreWindowRect();
  const bool edited = TheEditTube.State != PlayerMaster::TubeStates::Empty && editPlayerFrm_->IsEdited();
  if (!FileMaster::ExitCheck(edited)) {
    event->ignore();
    return;
  }
  // The exit check asked for the player's changes as well: the form goes
  // with the program without a question of its own.
  editPlayerFrm_->CloseDroppingChanges();
  // The last save of the run waits here for another copy's write to let go
  // (for a few seconds at most): the window is going, and a save left to a
  // timer would never come. A completed tournament is not re-opened.
  prefsSave_.Cancel();
  if (TheTourMaster.state == TourStates::TournamentCompleted) ThePrefs.AutostartFile.clear();
  ThePrefs.SaveWaiting();
  layoutEnabled_ = false;
  ToolsGUI::CloseHelpViewer();
  ToolsGUI::GlobalErrorLog().Log(Tools::LoadText(TextId::Shutdown));
  event->accept();
}

// --- The command protocol --------------------------------------------------------

void TTarnelFrm::ClearStatus() {
  TheTourMaster.PendingStatus = Tools::NoText;
  statusBar_->SetPanelText(0, {});
}

void TTarnelFrm::ShowPendingStatus() {
  if (TheTourMaster.PendingStatus > HighestSilentStatus)
    statusBar_->SetPanelText(0, Tools::LoadText(TheTourMaster.PendingStatus));
}

void TTarnelFrm::ShowStatus() {
  if (TheTourMaster.PendingStatus != Tools::NoText)
    statusBar_->SetPanelText(0, Tools::LoadText(TheTourMaster.PendingStatus));
  statusBar_->SetPanelText(
      1, Tools::LoadText(TextId::TourStateTexts + static_cast<int>(ToByte(TheTourMaster.state))));
}

void TTarnelFrm::SaveCommandContext() {
  ClearStatus();
  commandState_ = TheTourMaster.state;
  TheTourMaster.SavedSortColumn = TheTourMaster.sortColumn;
  TheTourMaster.SavedSortDirection = TheTourMaster.sortDirection;
}

bool TTarnelFrm::BeginCommand(MainCommands::Command command) {
  SaveCommandContext();
  if (!MainCommands::HasStateRow(command)) {
    // A command the table does not know is the program's fault: logged and
    // shown as one, and not run.
    ToolsGUI::ReportSoftwareError(TextId::ModuleTarnelForm, TextId::FunctionBeginCommand,
                                  TextId::MessageBadCommand);
    return false;
  }
  if (CommandAllowed(command, TheTourMaster.state)) return true;
  // Not every way to a command can be disabled (a key in a grid): the
  // director is told what the state waits for, not of a fault.
  Refusals::ShowIfRefused(StateRefusal(TheTourMaster.state));
  return false;
}

void TTarnelFrm::EndCommand(MainCommands::Command command, bool keepOrder) {
  if (command != MainCommands::None && TheTourMaster.state != commandState_) EnableCommands();
  if (TheTourMaster.sortColumn != TheTourMaster.SavedSortColumn ||
      TheTourMaster.sortDirection != TheTourMaster.SavedSortDirection) {
    if (!keepOrder) regGrid_->SortByColumn(TheTourMaster.SavedSortColumn, TheTourMaster.SavedSortDirection);
    regGrid_->viewport()->update();
  }
  editPlayerFrm_->EnableEditing(!editPlayerFrm_->ViewOnly);
  if (editPlayerFrm_->isVisible()) editPlayerFrm_->update();
  UpdateCaption();
  ShowStatus();
}

bool TTarnelFrm::StartCommand(MainCommands::Command command) {
  const CommandRun& run = HowCommandRuns(command);
  switch (run.check) {
    case EditCheck::None:
      break;
    case EditCheck::Refuse:
      if (CheckEditPending(run.message)) return false;
      break;
    case EditCheck::Release:
      if (!ReleasePlayerEdit(run.message)) return false;
      break;
    case EditCheck::Close:
      if (!CloseEdit(run.message)) return false;
      break;
  }
  switch (run.shape) {
    case CommandShape::Full:
      return BeginCommand(run.permission);
    case CommandShape::Context:
      SaveCommandContext();
      return true;
    case CommandShape::Status:
      ClearStatus();
      return true;
  }
  return false;
}

void TTarnelFrm::FinishCommand(MainCommands::Command command) {
  const CommandRun& run = HowCommandRuns(command);
  switch (run.shape) {
    case CommandShape::Full:
      EndCommand(run.permission, run.keepOrder);
      break;
    case CommandShape::Context:
      // Run in any state, such a command may still move the state on.
      if (TheTourMaster.state != commandState_) EnableCommands();
      EndCommand(MainCommands::None, run.keepOrder);
      break;
    case CommandShape::Status:
      ShowStatus();
      break;
  }
}

bool TTarnelFrm::ReleasePlayerEdit(int message) {
  if (editPlayerFrm_ == nullptr || !editPlayerFrm_->isVisible()) return true;
  if (editPlayerFrm_->CheckEditPending(message)) return false;
  editPlayerFrm_->close();
  return !editPlayerFrm_->isVisible();
}

bool TTarnelFrm::CheckEditPending(int message) {
  return editPlayerFrm_ != nullptr && editPlayerFrm_->CheckEditPending(message);
}

void TTarnelFrm::UpdateCaption() {
  // With no tournament the program's name stands alone, not followed by a
  // dash that leads to nothing.
  QString caption = QString::fromLatin1(FileNames::ProgramCaption);
  if (TheTourMaster.state != TourStates::NoTournament) {
    caption = QString::fromLatin1(FileNames::CaptionPrefix) + QStringLiteral(" ") +
              Tools::ToAnsi(Tools::Trim(TheTourMaster.name)) + QStringLiteral("-") +
              QString::number(TheTourMaster.year) + QStringLiteral(" ");
    caption += QStringLiteral(" (") + QString::fromStdString(TheTourMaster.fileName) + QStringLiteral(")");
  }
  setWindowTitle(caption);
  if (TheTourMaster.currentRound == 0) {
    roundBox_->clear();
  } else {
    roundBox_->setCurrentIndex(static_cast<int>(TheTourMaster.currentRound) - 1);
  }
  ShowPopulation();
  ShowBarLabels();
}

void TTarnelFrm::EnableCommands() {
  const TourState state = TheTourMaster.state;
  for (int row = 0; row < MainCommands::Count; ++row) {
    const CommandControl& entry = commandControls_[static_cast<std::size_t>(row)];
    const bool enabled = CommandAllowed(MainCommands::Numbered(row), state);
    if (entry.widget != nullptr) entry.widget->setEnabled(enabled);
    if (entry.action != nullptr) entry.action->setEnabled(enabled);
  }
  cancelBtn_->setEnabled(CommandAllowed(MainCommands::CancelDraw, state) ||
                         CommandAllowed(MainCommands::CancelEdit, state));
  // The draw panel's captions follow the state, whichever command moved it.
  SetCancelCaption();
  const bool pairing = state == TourStates::EditingDraw || state == TourStates::ManualDraw;
  regGrid_->Tag = !pairing && CommandAllowed(MainCommands::SavePlayer, state) ? RegGUI::RegTags::Editable
                                                                              : RegGUI::RegTags::Locked;
  editPlayerFrm_->ViewOnly = pairing || !CommandAllowed(MainCommands::SavePlayer, state);
  pairGrid_->Tag = pairing ? PairGUI::PairTags::Editable : PairGUI::PairTags::Locked;
  // Results are typed in the states in which a player may be saved.
  resGrid_->Tag =
      regGrid_->Tag == RegGUI::RegTags::Editable ? ResGUI::ResultTags::Editable : ResGUI::ResultTags::Locked;
}
