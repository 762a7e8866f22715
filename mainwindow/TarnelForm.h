#pragma once
// The main window: the register side (register panel, register grid, bars
// and statistics), the draw side (draw panel and the draw and results
// panes), the menus and the status line. It runs every menu item and button
// as a numbered command: the command is checked against the tournament's
// state before it runs, and its end brings the controls, the register order,
// the caption and the status line up to date. It is also the host through
// which the grids reach the main window.

#include "commands/CommandScope.h"
#include "commands/Commands.h"
#include "commands/FileMaster.h"
#include "dialogs/GoRTube.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/PairPanel.h"
#include "mainwindow/PrefsSaveTimer.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/ResultGrid.h"
#include "mainwindow/TourPopups.h"
#include "model/Values.h"
#include "playereditor/PlayerViews.h"
#include "prefs/Prefs.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TEditPlayerFrm;
class TSeekFrm;

namespace RegPanelGUI {
class DropDownBox;
}

namespace ToolsGUI {
class StatusLine;
}

namespace PairGUI {
class GPairGrid;
}

namespace PaneGUI {
class GPairPane;
}

namespace UpsetGUI {
class GUpsetList;
}

// The one main window of the program. It runs the commands of every window
// and links the register grid and the Edit Player form, which never see
// each other.
class TTarnelFrm final : public QMainWindow,
                         public MainCommands::CommandHost,
                         public RegGUI::PlayerEditorLink,
                         public RegGUI::RegPanelLink,
                         public ResGUI::ResultGridLink,
                         public PlayerEditGUI::PlayerViews,
                         public TourMUI::PopupHost,
                         public FileMaster::FileViews {
  Q_OBJECT

 public:
  // Builds the window and its panes, starts the error log, makes the
  // "Tours" folder and posts the deferred start-up, which runs once the
  // event loop runs. A pane that cannot be made raises OPERATOR ERROR 6040
  // (module "TarnelForm", function "NewPaneFields"); the window is then not
  // to be shown.
  TTarnelFrm();
  ~TTarnelFrm() override;
  TTarnelFrm(const TTarnelFrm&) = delete;
  TTarnelFrm& operator=(const TTarnelFrm&) = delete;

  // The second half of the start-up: preferences, the tournament to
  // re-open, the controls for its state, the window's place.
  void DeferredStartup();
  // True once the deferred start-up has run.
  bool Ready() const { return layoutEnabled_; }

  // --- The command protocol ---
  // Clears the status line and remembers the state and the register sort.
  void SaveCommandContext();
  // SaveCommandContext, then the check against the command-by-state table:
  // a command the state forbids is refused in an OPERATOR ERROR box saying
  // what the state waits for, one without a row in the table is logged and
  // shown as the SOFTWARE ERROR "Bad Command"; either way false is
  // returned and the caller does not run it.
  bool BeginCommand(MainCommands::Command command);
  // The controls when the state changed, the register order put back
  // unless keepOrder, then the caption and the status line.
  void EndCommand(MainCommands::Command command, bool keepOrder);
  // A command as its row of the command table says: the Edit Player check,
  // then BeginCommand (or the context or status alone); and its end.
  bool StartCommand(MainCommands::Command command) override;
  void FinishCommand(MainCommands::Command command) override;
  // The Edit Player form let go of before a menu command; false when it
  // keeps an edit that must be saved or restored first.
  bool ReleasePlayerEdit(int message);
  // The Edit Player form holds changes (the message has been shown).
  bool CheckEditPending(int message) override;

  void ClearStatus();
  void ShowPendingStatus();
  void ShowStatus();
  void UpdateCaption() override;
  // Every command control enabled exactly when its command may run now.
  void EnableCommands();

  // The control of a command (MainCommands), null for commands without one.
  QWidget* CommandWidget(MainCommands::Command command) const;
  QAction* CommandAction(MainCommands::Command command) const;

  // --- What the register grid asks of the Edit Player form ---
  bool CloseEdit(int message) override;
  bool ValidateEditField() override;
  void EditPlayerFocus(int row) override;
  void ShowEditForm() override;
  void EditCurrentRow() override;
  void FillEditIdList() override;
  void FollowEditedPlayer(int row) override;
  void SetEditField(int column) override;
  int EditedRow() const override;

  // --- What the register grid asks of the register panel ---
  void DisableRegPanel() override;
  void EnableRegPanel() override;
  void ShowPopulation() override;
  void ShowBarLabels() override;

  // --- What the results grid asks of the draw panel ---
  void SetCancelCaption() override;

  // --- What the Edit Player form asks of the views ---
  void EditPlayer(int row) override;
  void ShowPlayerRow(const GPlayer& player, int row) override;
  void EndRegRowEdit(bool addRow) override;
  void EndPlayerEdit() override;
  std::string RegRowLabel(int row) override;
  void RefreshPlayerBoard() override;
  void ClearDrawSelection() override;
  // A player of the draw shown in the Edit Player form, view-only, under
  // the caption of a Black (colour -1) or White (+1) player.
  void EditPairedPlayer(int colour, int row) override;

  // --- What the File commands ask of the views ---
  QWidget* DialogOwner() override { return this; }
  void ReloadRegisterGrid() override;
  void ShowRegisterMessage(int message) override;
  void ShowRegisterText(const std::string& text) override;
  void FillDrawGrid() override;
  void LoadEditLists() override;
  // The Edit Player form shows its player again as the tournament now
  // holds him (a command changed players behind it).
  void RefreshEditPlayer() override;
  void FillRoundBox() override;
  void RefreshResultGrid() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The Edit Player form (a child of the window, found by its class), and
  // the pane that edits the draw through both grids (the draw grid's pane).
  TEditPlayerFrm* editPlayerFrm_ = nullptr;
  std::unique_ptr<PaneGUI::GPairPane> pairPane_;
  // The grids, each found by its name as well.
  RegGUI::GRegGrid* regGrid_ = nullptr;
  ResGUI::GResGrid* resGrid_ = nullptr;
  PairGUI::GPairGrid* pairGrid_ = nullptr;
  // The Find form, made hidden with the window and kept for the whole run;
  // the Find button shows it.
  TSeekFrm* seekFrm_ = nullptr;
  // The players without a board while the draw is edited, laid over the
  // results.
  UpsetGUI::GUpsetList* upsetList_ = nullptr;
  // The popup menus of the register grid and of the draw and results
  // grids; owned by the grid and the window.
  TourMUI::MRegPopup* regPopup_ = nullptr;
  TourMUI::MPairPopup* pairPopup_ = nullptr;

  struct CommandControl {
    QWidget* widget = nullptr;
    QAction* action = nullptr;
  };

  void BuildMenus();
  QWidget* BuildRegisterSide();
  QWidget* BuildDrawSide();
  void BuildCommandControls();
  void SetHelpContexts();
  void PlaceWindow();
  void StoreWindowRect();
  // The window's bounds as the preferences keep them.
  PrefsMaster::WindowBounds CurrentBounds() const;
  // Start-up: the printer created with the printing font of the
  // preferences, which then take the face the printer chose.
  void StartPrinter();
  // The grids' background from the preferences.
  void SetGridColours();

  // The handlers.
  void FileNewClick();
  void FileOpenClick();
  void FileCloseClick();
  // File|Exit: the Edit Player form let go of first, then the window
  // closed (its close asks what the exit would lose).
  void FileExitClick();
  void FileBackupClick();
  void SaveCopyAsClick();
  void FileImportClick();
  // File|Export: the rank list, the web results and the rating file.
  void FileRankListClick();
  void FileWebResultsClick();
  void FileRatingsClick();
  void SettingsTrainClick();
  // The Tools menu: its items enabled as it opens, and its commands.
  void ToolsMuClick();
  void ToolsGroupsClick();
  void ToolsRankClick();
  void ToolsPrizesClick();
  void ToolsSimClick();
  void ToolsClearClick();
  void ToolsMonitorClick();
  // The box and the status that Backup or Save Copy As ended with.
  void ShowCopyOutcome(const FileMaster::CopyOutcome& outcome);
  void FindBtnClick();
  void FastRegBtnClick();
  // The list of the round box or of a bar box about to drop down: true
  // (and the director told why) while a changed player waits in the Edit
  // Player form; a choice from that list is then ignored.
  bool ComboBoxDropDown();
  void RoundBoxClick();
  void CloseBtnClick();
  // The draw panel: Draw (or End Manual), Manual, Edit, Save, and Cancel of
  // a draw, an edit or a manual pairing.
  void PairBtnClick();
  void ManualBtnClick();
  void EditDrawClick();
  void SaveDrawClick();
  void CancelBtnClick();
  PairPanelGUI::DrawPanel DrawPanel();
  void ReOpenBtnClick();
  void RestoreBtnClick();
  // Reg All or Un-Reg All, by direction +1 or -1.
  void RegAllBtnClick(MainCommands::Command command, int direction);
  // A grade chosen in one of the bar boxes.
  void BarClick(MainCommands::Command command, RegPanelGUI::DropDownBox* box);
  void SettingsRulesClick();
  // Settings|Preferences: after OK the grids take the colours, and the draw
  // grid is filled again when its names or marks changed.
  void SettingsPreferencesClick();
  // Drops a result being typed into the results grid, unstored; true when
  // there was one (the rules are then shown read-only).
  bool CancelResultEdit();
  // Shows the draw and the results of the viewed round again after a
  // change of the rules.
  void RefreshDrawSide();
  void HelpItem(int context);
  // The Print Shop menu and the print buttons.
  void PrShopSetupClick();
  void PrShopRegClick();
  void PrShopDrawClick();
  void PrShopResultsClick();
  void PrShopRankListClick();
  void PrShopPrizesClick();
  void PrShopCardsClick();
  void PrShopTestClick();
  void PrRegBtnClick();
  void PrDrawBtnClick();
  void PrRankBtnClick();
  void PrPrizesBtnClick();
  // The prints, with the print dialog or on the current printer.
  void PrintRegister(bool dialog);
  void PrintDraw(int kind, bool dialog);
  void PrintRank(bool dialog);
  void PrintPrizes(bool dialog);

  // Help|About: the About box, modal over the window.
  void HelpAboutClick();
  // Runs work as command (MainCommands) from one of the window's own
  // handlers.
  template <typename Work>
  bool RunCommand(MainCommands::Command command, Work work) {
    return MainCommands::RunCommand(*this, command, work);
  }

  bool layoutEnabled_ = false;
  bool reopened_ = false;  // the start-up re-opened the last tournament
  // The window's place saved once a resize or move has ended.
  TarnelGUI::PrefsSaveTimer prefsSave_{this};
  // The name Save Copy As chose last and the tournament it was a copy of.
  FileMaster::CopyNames copyNames_;
  // The save chooser the exports share for the whole run.
  GoRGUI::ExportDialog exportDlg_;
  TourState commandState_{};
  // The register order saved as the manual pairing began, which End Manual
  // puts back.
  struct RegisterSort {
    std::int32_t column = 0;     // Id
    std::int32_t direction = 1;  // ascending
  };
  RegisterSort manualSort_;
  std::array<CommandControl, MainCommands::Count> commandControls_{};

  // Every control carries its designed name as its objectName.
  ToolsGUI::StatusLine* statusBar_ = nullptr;
  RegPanelGUI::DropDownBox* roundBox_ = nullptr;
  QAction* fileNew_ = nullptr;
  QAction* fileOpen_ = nullptr;
  QAction* fileClose_ = nullptr;
  QAction* fileImport_ = nullptr;
  QAction* toolsGroups_ = nullptr;
  QAction* toolsSimulate_ = nullptr;
  QAction* toolsClear_ = nullptr;
  QGroupBox* barGroup_ = nullptr;
  QGroupBox* popGroup_ = nullptr;
  QFrame* regPanel_ = nullptr;
  QWidget* roundPan_ = nullptr;
  QPushButton* findBtn_ = nullptr;
  QPushButton* regAllBtn_ = nullptr;
  QPushButton* unRegAllBtn_ = nullptr;
  QPushButton* fastRegBtn_ = nullptr;
  QPushButton* closeBtn_ = nullptr;
  QPushButton* reOpenBtn_ = nullptr;
  QPushButton* restoreBtn_ = nullptr;
  QPushButton* prRegBtn_ = nullptr;
  QPushButton* pairBtn_ = nullptr;
  QPushButton* manualBtn_ = nullptr;
  QPushButton* editBtn_ = nullptr;
  QPushButton* saveBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QPushButton* prDrawBtn_ = nullptr;
  QPushButton* prRankBtn_ = nullptr;
  QPushButton* prPrizesBtn_ = nullptr;
  std::array<RegPanelGUI::DropDownBox*, 3> barBoxes_{};  // McMahon, handicap, novice
  std::array<QLabel*, 3> barPopLabels_{};                // players beyond each bar
  std::array<QLabel*, 8> popLabels_{};                   // the statistics, in their order
};
