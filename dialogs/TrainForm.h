#pragma once
// The Training dialog: the draw mode (Normal, Model or Test) and, for Model
// draws, the chance N that a model draw is left incomplete. The chance can
// be typed only in Model mode; Normal and Test show 0 and keep the number
// typed before, which comes back when Model is chosen again. The form
// writes only to its tube, and only on OK.

#include "dialogs/DialogForm.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace TrainMaster {
class MTrainTube;
}

namespace TrainFormHelp {
inline constexpr const char* File = "Training.hlp";
inline constexpr int Form = 17400;
inline constexpr int DrawGroup = 17401;
inline constexpr int PartDrawGroup = 17402;
}  // namespace TrainFormHelp

class TTrainFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form on tube, which must outlive it, showing its draw mode and
  // chance. OK is offered only while a tournament is open. exec() gives
  // QDialog::Accepted after OK, Rejected after Cancel, Esc or a close.
  TTrainFrm(QWidget* owner, TrainMaster::MTrainTube* tube);

  // A draw mode was chosen.
  void DrawGroupClick();
  // Stores the mode and the chance in the tube and closes; a chance that is
  // not a whole number from 0 to 255 is refused with a box and the dialog
  // stays open with what was typed.
  void OkBtnClick();
  void HelpBtnClick();

 private:
  void LayOut();

  QGroupBox* DrawGroup;
  QButtonGroup* modes_;  // the group's items, their ids the draw modes
  QGroupBox* PartDrawGroup;
  QLabel* Label1;
  QLineEdit* PartDrawEd;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  TrainMaster::MTrainTube* tube_;  // not owned
  // The chance typed for Model mode, kept while another mode shows 0.
  QString chanceText_;
};
