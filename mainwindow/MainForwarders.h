#pragma once
// How the grids, panes, popups and the Edit Player form reach the main
// window: free functions that hand each request to the main window
// installed as the host. Until one is installed (and in tests that install
// none) each answers as a program without an Edit Player form would:
// nothing to close, nothing pending, nothing to refresh.

#include <string>

class GPlayer;
class QWidget;

namespace MainWindow {

// What the main window does for the other units.
class MainHost {
 public:
  virtual ~MainHost() = default;

  // Starts a command; false, after reporting it, when the tournament's
  // state does not allow the command (the caller must not run it).
  virtual bool BeginCommand(int command) = 0;
  virtual void EndCommand(int command) = 0;
  // The Edit Player form agrees to let its player go, asking with message
  // when it holds changes; false when the director keeps editing.
  virtual bool CloseEdit(int message) = 0;
  // The Edit Player form holds changes (message has been shown).
  virtual bool CheckEditPending(int message) = 0;
  // The active field of the Edit Player form passes its check.
  virtual bool ValidateEditField() = 0;
  // Opens the Edit Player form on a register row and focuses its field.
  virtual void EditPlayerFocus(int row) = 0;
  // Shows the Edit Player form again and focuses it.
  virtual void ShowEditForm() = 0;
  // Moves the Edit Player form to the register grid's current row.
  virtual void EditCurrentRow() = 0;
  // The Edit Player form's list of numbers refilled, or item n - 1 chosen.
  virtual void FillEditIdList() = 0;
  virtual void SelectEditId(int n) = 0;
  // The register panel's controls other than the Fast-Reg button.
  virtual void DisableRegPanel() = 0;
  virtual void EnableRegPanel() = 0;
  // The Edit Player form's requests: a register row loaded and shown; a
  // player's row of the register grid shown; the grid's editing mode ended
  // (with a new-player row added); the form closed; a row's label; the
  // draw's board of the edited player refreshed; the draw selection cleared.
  virtual void EditPlayer(int row) = 0;
  virtual void ShowPlayerRow(const GPlayer* player, int row) = 0;
  virtual void EndRegRowEdit(bool addRow) = 0;
  virtual void EndPlayerEdit() = 0;
  virtual std::string RegRowLabel(int row) = 0;
  virtual void RefreshPlayerBoard() = 0;
  virtual void ClearDrawSelection() = 0;
  // The statistics labels of the population box and the bar box.
  virtual void ShowPopulation(QWidget* box) = 0;
  virtual void ShowBarLabels(QWidget* box) = 0;
};

// Installs host (not owned); nullptr removes it.
void SetMainHost(MainHost* host);
MainHost* InstalledMainHost();

}  // namespace MainWindow

bool MainBeginCommand(int command);
void MainEndCommand(int command);
bool MainCloseEdit(int message);
bool MainCheckEditPending(int message);
bool MainValidateEditField();
void MainEditPlayerFocus(int row);
void MainShowEditForm();
void MainEditCurrentRow();
void MainFillEditIdList();
void MainSelectEditId(int n);
void MainDisableRegPanel();
void MainEnableRegPanel();
void MainEditPlayer(int row);
void MainShowPlayerRow(const GPlayer* player, int row);
void MainEndRegRowEdit(bool addRow);
void MainEndPlayerEdit();
std::string MainRegRowLabel(int row);
void MainRefreshPlayerBoard();
void MainClearDrawSelection();
void ShowPopulation(QWidget* box);
void ShowBarLabels(QWidget* box);
