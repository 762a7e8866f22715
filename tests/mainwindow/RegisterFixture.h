#pragma once
// Registers for the window tests (common/TourFixture.h) and the windows
// around the register grid, recording what it asks of them.

#include "common/FakeCommandHost.h"
#include "common/TourFixture.h"
#include "guisupport/Screenshots.h"
#include "mainwindow/RegGrid.h"

#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// The register panel and the Edit Player form as the register grid sees
// them: every request recorded in log by name ("EditPlayerFocus 5", ...),
// CloseEdit and ValidateEditField answering as told.
class FakePlayerEditor final : public RegGUI::PlayerEditorLink {
 public:
  explicit FakePlayerEditor(CallLog& log) : log_(log) {}

  bool CloseEdit(int message) override;
  bool ValidateEditField() override;
  void EditPlayerFocus(int row) override;
  void ShowEditForm() override;
  void EditCurrentRow() override;
  void FillEditIdList() override;
  void FollowEditedPlayer(int row) override;
  void SetEditField(int column) override;
  int EditedRow() const override { return editedRow; }

  bool closeEditAnswer = true;
  bool validateAnswer = true;
  int editedRow = -1;
  int editField = -1;

 private:
  CallLog& log_;
};

class FakeRegPanel final : public RegGUI::RegPanelLink {
 public:
  explicit FakeRegPanel(CallLog& log) : log_(log) {}

  void DisableRegPanel() override { log_.Add("DisableRegPanel"); }
  void EnableRegPanel() override { log_.Add("EnableRegPanel"); }
  void ShowPopulation() override { log_.Add("ShowPopulation"); }
  void ShowBarLabels() override { log_.Add("ShowBarLabels"); }

 private:
  CallLog& log_;
};

// No text of window is cut: every visible label that does not wrap holds
// its text, all of its lines, and lies inside its parent; every visible
// button (radio buttons and tick boxes too) is as wide as its text needs.
void ExpectNothingCut(const QWidget& window);

// No header of the register grid is cut: every column is at least as wide
// as its header text.
void ExpectHeadersWhole(const RegGUI::GRegGrid& grid);

// The numbers of the players in the tournament file, read back aside.
std::set<int> FileNumbers();

}  // namespace TestSupport
