/*
 * Keeps one pointer to the main window as the host and passes each free function's request through
 * to it. With no host installed, the fallbacks differ by call: MainBeginCommand, MainCloseEdit and
 * MainValidateEditField return true so the caller goes on, MainCheckEditPending returns false,
 * MainRegRowLabel returns an empty string, and every void request does nothing. SetMainHost only
 * replaces the pointer and never deletes a host, so an installed host must stay alive until it is
 * replaced or removed with nullptr.
 */
#include "mainwindow/MainForwarders.h"

namespace MainWindow {

namespace {

// The installed host, not owned; null until SetMainHost is called.
MainHost* TheHost = nullptr;

}  // namespace

void SetMainHost(MainHost* host) { TheHost = host; }

MainHost* InstalledMainHost() { return TheHost; }

}  // namespace MainWindow

using MainWindow::InstalledMainHost;

// True without a host, so a command runs with nothing to check it against.
bool MainBeginCommand(int command) {
  return InstalledMainHost() == nullptr || InstalledMainHost()->BeginCommand(command);
}

void MainEndCommand(int command) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->EndCommand(command);
}

bool MainCloseEdit(int message) {
  return InstalledMainHost() == nullptr || InstalledMainHost()->CloseEdit(message);
}

// False without a host: nothing can be pending, unlike the other bool forwarders, which answer
// true.
bool MainCheckEditPending(int message) {
  return InstalledMainHost() != nullptr && InstalledMainHost()->CheckEditPending(message);
}

bool MainValidateEditField() {
  return InstalledMainHost() == nullptr || InstalledMainHost()->ValidateEditField();
}

void MainEditPlayerFocus(int row) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->EditPlayerFocus(row);
}

void MainShowEditForm() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->ShowEditForm();
}

void MainEditCurrentRow() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->EditCurrentRow();
}

void MainFillEditIdList() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->FillEditIdList();
}

void MainSelectEditId(int n) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->SelectEditId(n);
}

void MainDisableRegPanel() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->DisableRegPanel();
}

void MainEnableRegPanel() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->EnableRegPanel();
}

void ShowPopulation(QWidget* box) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->ShowPopulation(box);
}

void ShowBarLabels(QWidget* box) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->ShowBarLabels(box);
}

void MainEditPlayer(int row) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->EditPlayer(row);
}

void MainShowPlayerRow(const GPlayer* player, int row) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->ShowPlayerRow(player, row);
}

void MainEndRegRowEdit(bool addRow) {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->EndRegRowEdit(addRow);
}

void MainEndPlayerEdit() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->EndPlayerEdit();
}

// Without a host every row's label is an empty string.
std::string MainRegRowLabel(int row) {
  return InstalledMainHost() == nullptr ? std::string() : InstalledMainHost()->RegRowLabel(row);
}

void MainRefreshPlayerBoard() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->RefreshPlayerBoard();
}

void MainClearDrawSelection() {
  if (InstalledMainHost() != nullptr) InstalledMainHost()->ClearDrawSelection();
}
