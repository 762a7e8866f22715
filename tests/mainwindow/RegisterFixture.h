#pragma once
// Registers for the window tests, built in TheTourMaster and saved (and
// locked) as a tournament file in the test folder, and a main window that
// records what the grids ask of it.

#include "mainwindow/MainForwarders.h"

#include <filesystem>
#include <string>
#include <vector>

class GTourMaster;

namespace TestSupport {

// A tournament of count players in registration (3 rounds): numbers 1 to
// count, names from a fixed list ("Abbot,Alan", ...), grades from 30 kyu to
// 4 dan, eight clubs and three countries; every player whose number is a
// multiple of listedEvery is listed (0: none), the others registered.
// Saved as fileName in the test folder; the register in number order.
void BuildRegister(int count, int listedEvery = 4, const std::string& fileName = "register.kpf");

// Closes the registration of the tournament of BuildRegister (nothing more
// than its state) and plays rounds rounds: each drawn and every board won
// by Black, the file written after each step.
void PlayRounds(int rounds);

// The tournament file of TheTourMaster as it is on disk, read aside.
void ReadBack(GTourMaster& tour);

// The main window as the grids see it: every request recorded by name
// ("BeginCommand 3", "EditPlayerFocus 5", ...), CloseEdit and
// ValidateEditField answering as told.
class RecordingHost final : public MainWindow::MainHost {
 public:
  RecordingHost();
  ~RecordingHost() override;

  bool BeginCommand(int command) override;
  void EndCommand(int command) override;
  bool CloseEdit(int message) override;
  bool CheckEditPending(int message) override;
  bool ValidateEditField() override;
  void EditPlayerFocus(int row) override;
  void ShowEditForm() override;
  void EditCurrentRow() override;
  void FillEditIdList() override;
  void SelectEditId(int n) override;
  void DisableRegPanel() override;
  void EnableRegPanel() override;
  void EditPlayer(int row) override;
  void ShowPlayerRow(const GPlayer* player, int row) override;
  void EndRegRowEdit(bool addRow) override;
  void EndPlayerEdit() override;
  std::string RegRowLabel(int row) override;
  void RefreshPlayerBoard() override;
  void ClearDrawSelection() override;
  void ShowPopulation(QWidget* box) override;
  void ShowBarLabels(QWidget* box) override;

  // Whether the recorded calls include call.
  bool Called(const std::string& call) const;

  std::vector<std::string> calls;
  bool closeEditAnswer = true;
  bool validateAnswer = true;
};

// No text of window is cut: every visible label of one line is as wide as
// its text and lies inside its parent, every visible button as wide as its
// text needs.
void ExpectNothingCut(const QWidget& window);

// The file a test writes a picture into: the build folder's screenshots/.
std::filesystem::path ScreenshotFile(const std::string& name);

}  // namespace TestSupport
