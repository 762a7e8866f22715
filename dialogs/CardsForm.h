#pragma once
// The Print cards range dialog: the first and the last place of the rank
// order whose cards are printed. OK checks the range and stays open with a
// box while it is refused; the frame or Esc leaves without OK. The form
// writes the range to its tube only on OK.

#include "dialogs/DialogForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace CardsMaster {
class MCardsTube;
}

namespace ToolsGUI {
class StatusLine;
}

class TCardsFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form on tube, which must outlive it, showing the tube's range.
  // exec() gives QDialog::Accepted after an accepted OK, Rejected after Esc
  // or a close by the frame.
  TCardsFrm(QWidget* owner, CardsMaster::MCardsTube* tube);

  void OkBtnClick();

 private:
  void LayOut();

  QLabel* InstructLbl;
  QLabel* FirstLbl;
  QLabel* LastLbl;
  QLineEdit* FirstEd;
  QLineEdit* LastEd;
  QPushButton* OkBtn;
  ToolsGUI::StatusLine* StatusBar;
  CardsMaster::MCardsTube* tube_;  // not owned
};
