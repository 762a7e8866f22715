#pragma once
// The Tournament Rules dialog: draw system, rounds, tie-breaks, prize
// threshold, the tournament parameters, bar segregation, rule set, the
// boards of each room and, through "Advanced ...", the number of searches
// for the best pairing. The form works on its own copy of the tube, which
// the Settings|Rules command applies after OK. Read-only rules leave only
// Advanced, Help and Cancel usable.

#include "dialogs/DialogForm.h"
#include "dialogs/RulesTube.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TRulesFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form over a copy of tube. exec() gives Accepted after OK (the copy
  // then holds the director's rules), Rejected after Cancel, Esc or a close.
  TRulesFrm(QWidget* owner, const RulesMaster::MRulesTube& tube);

  // The form's own tube.
  const RulesMaster::MRulesTube& Tube() const { return tube_; }

  // The Boards column read into the tube and the board ranges refreshed; a
  // cell that is not a number is shown and counted as 0.
  void RecountRooms();

  // The handlers.
  void RoundsBoxClick();
  void OKBtnClick();
  void CancelBtnClick();
  void AdvancedBtnClick();
  void HelpBtnClick();

 private:
  void LayOut();
  void FillControls();
  void FillRoomsGrid();
  // Reads every control into the tube; false, with the refusal shown, when
  // an edit or a Boards cell does not hold a number it takes.
  bool ReadControls();
  void MakeReadOnly();

  RulesMaster::MRulesTube tube_;
  QGroupBox* CommonGrp;
  QGroupBox* ParamsGrp;
  QComboBox* StyleBox;
  QComboBox* RoundsBox;
  QComboBox* TieOneBox;
  QComboBox* TieTwoBox;
  QComboBox* PrizeBox;
  QComboBox* VoidBox;
  QLineEdit* HcapEd;
  QLineEdit* KomiEd;
  QLineEdit* SupEd;
  QGroupBox* SegGrp;
  QButtonGroup* segItems_;
  QGroupBox* RuleGrp;
  QButtonGroup* ruleItems_;
  QTableWidget* RoomsGrid;
  QPushButton* AdvancedBtn;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  bool filling_ = false;  // the grid is being filled, not edited
};
