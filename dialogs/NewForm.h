#pragma once
// The New Tournament dialog: the director types or picks the tournament's
// name, types its year, may choose another file name than the one proposed
// (Rename) and may pick an earlier tournament whose players are copied
// (Seed From). The form writes only to its tube, and only what passed the
// checks; the File New command creates the tournament from the tube after
// the form was accepted.

#include "dialogs/DialogForm.h"
#include "widgets/ComboBoxes.h"

#include <filesystem>

class QLabel;
class QLineEdit;
class QPushButton;
class TNewFrm;

namespace FileMaster {
class MNewTube;
}

namespace ToolsGUI {
class StatusLine;
}

// The tournament name box: a typed name or an earlier one from the list,
// completed as the director types. Any change of its text, typed or chosen,
// drops a file name chosen through Rename.
class SComboBox final : public RegPanelGUI::MComboBox {
  Q_OBJECT

 public:
  explicit SComboBox(TNewFrm& form);

 protected:
  void TextChanged() override;
  void ItemSelected(int index) override;

 private:
  TNewFrm& form_;
};

class TNewFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // Shows the information box about the players list first (every time the
  // dialog is made), then builds the form on tube, which must outlive it:
  // the year of the tube, the earlier names with the first one in the box.
  // exec() gives QDialog::Accepted after OK, Rejected after Cancel or a
  // close.
  TNewFrm(QWidget* owner, FileMaster::MNewTube* tube);

  // Checks the name and year; when both are good stores them in the tube
  // and returns true, else beeps and shows the reason in the status bar.
  // The boxes keep what the director typed either way.
  bool ValidateEntries();

  // True while the tube's new file is one the director chose with Rename.
  bool Renamed() const { return renamed_; }

  // The handlers of the buttons and boxes.
  void OkBtnClick();
  void RenameBtnClick();
  void SeedBtnClick();
  void HelpBtnClick();
  void CancelBtnClick();
  // The name or year changed, or a seed file was chosen: the file name is
  // made from the name and year again at OK.
  void CancelRenamed();
  // A key typed in the name or year box: the prompt for what comes next.
  void OnKeyEnter();

 protected:
  // Sees the keys typed in the name and year boxes. Enter there only
  // prompts; it does not press a button.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOut();
  // "..." and the native separator before the file name part of file; that
  // alone for an empty one.
  static QString ShortName(const std::filesystem::path& file);

  QLabel* TourLbl;
  QLabel* YearLbl;
  QLineEdit* YearEd;
  QPushButton* SeedBtn;
  QLabel* SeedLbl;
  QPushButton* RenameBtn;
  QLabel* RenameLbl;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  ToolsGUI::StatusLine* StatusBar;
  SComboBox* TourBox;           // the name box, a child of the form
  FileMaster::MNewTube* tube_;  // not owned
  bool renamed_ = false;        // the new file was chosen through Rename
};
