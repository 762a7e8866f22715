#pragma once
// The Close Register question: registration is closing while players at the
// end of the register are not registered, and the director chooses what
// becomes of them (delete them, keep them sitting out every round, or keep
// them as late players from round 2), or cancels to go on editing the
// register. The form writes only the choice to its tube, and only on OK.

#include "dialogs/DialogForm.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace TourCloseRegMaster {
class MCloseRegTube;
}

class TCloseRegFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form on tube, which must outlive it, with the tube's choice
  // checked. exec() gives QDialog::Accepted after OK, Rejected after
  // Cancel, Esc or a close by the frame.
  TCloseRegFrm(QWidget* owner, TourCloseRegMaster::MCloseRegTube* tube);

  // The handlers of the buttons.
  void OkBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();

 private:
  void LayOut();
  // OK is the default button unless DELETE is chosen; no other button is.
  void SetDefaultButton();

  QLabel* NotRegText;
  QGroupBox* CloseRegGroup;
  QButtonGroup* choices_;  // the group's items, their ids the choices
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  TourCloseRegMaster::MCloseRegTube* tube_;  // not owned
};
