#pragma once
// The Joining Draw question: before a further round is drawn, the director
// confirms that the players due to join it (they sat out the round before)
// are present. The form lists them and only answers; it changes nothing.

#include "dialogs/DialogForm.h"

class QLabel;
class QPushButton;

namespace RegPanelGUI {
class MListBox;
}

namespace TourJoinMaster {
class MJoinDrawTube;
}

class TJoinDrawFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // What exec() gives after No.
  static constexpr int NotPresent = 2;

  // The form on tube, which must outlive it, listing the joining players in
  // alphabetical order of their lines. exec() gives QDialog::Accepted after
  // Yes, NotPresent after No, Rejected after Esc or a close by the frame.
  TJoinDrawFrm(QWidget* owner, TourJoinMaster::MJoinDrawTube* tube);

  // The handlers of the buttons.
  void YesBtnClick();
  void NoBtnClick();
  void HelpBtnClick();

 private:
  // The list of the joining players; none when it could not be built, as
  // the question can be answered without it.
  void MakeJoiningList();
  void LayOut();

  QLabel* JoiningText;
  QPushButton* YesBtn;
  QPushButton* NoBtn;
  QPushButton* HelpBtn;
  RegPanelGUI::MListBox* joiningList_ = nullptr;  // a child of the form; may be null
  TourJoinMaster::MJoinDrawTube* tube_;           // not owned
};
