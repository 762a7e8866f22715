#pragma once
// The page set-up of a printer that writes PDF: the paper, turned or not,
// and the four margins. OK takes them into the tube and stays open with a
// box while they leave too little to print on; Cancel, the frame or Esc
// leave without OK. The form writes to its tube only on OK.

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace PageSetupMaster {
class MPageSetupTube;
}

class TPageSetupFrm final : public QDialog {
  Q_OBJECT

 public:
  // The form on tube, which must outlive it, showing the tube's paper,
  // orientation and margins. exec() gives QDialog::Accepted after an
  // accepted OK, Rejected after Cancel, Esc or a close by the frame.
  TPageSetupFrm(QWidget* owner, PageSetupMaster::MPageSetupTube* tube);

  void OkBtnClick();

 protected:
  // Opens wholly on the screen of its owner.
  void showEvent(QShowEvent* event) override;

 private:
  void LayOut();

  QComboBox* PaperBox;
  QRadioButton* PortraitBtn;
  QRadioButton* LandscapeBtn;
  QDoubleSpinBox* TopEd;
  QDoubleSpinBox* BottomEd;
  QDoubleSpinBox* LeftEd;
  QDoubleSpinBox* RightEd;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  PageSetupMaster::MPageSetupTube* tube_;  // not owned
};
