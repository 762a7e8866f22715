#pragma once
// The Pairing Parameters dialog: the number of searches the automatic draw
// makes for the best pairing, the one pairing parameter the director sets.
// It edits a copy that the rules dialog hands it; the tournament receives
// the number only when the rules dialog itself ends with OK. Read-only
// rules show it read-only, and only closing the window leaves it.

#include "dialogs/DialogForm.h"

class PairPars;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPairParsFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form over attempts (the caller's, which must outlive it), editable
  // or not. exec() gives Accepted after OK, Rejected after a close.
  TPairParsFrm(QWidget* owner, int* attempts, bool editable);

  // Stores the typed number when it is 1 to 30 and closes; otherwise says
  // why and stays open, the number unchanged.
  void OkBtnClick();

 private:
  void LayOut();

  QGroupBox* TrialsGrp;
  QLabel* TrialLbl;
  QLineEdit* TrialEd;
  QPushButton* OkBtn;
  int* attempts_;  // not owned
};

// What RunPairParsDialog gives.
namespace PairParsResults {
inline constexpr int Closed = 0;  // closed without OK: pars unchanged
inline constexpr int Ok = 1;      // OK: pars took the new number
inline constexpr int Failed = 2;  // the dialog could not be shown: pars unchanged
}  // namespace PairParsResults

// Shows the dialog over owner on a copy of pars and, after OK, copies it
// back into pars. Nothing it throws leaves it, and it reports nothing.
int RunPairParsDialog(QWidget* owner, bool editable, PairPars& pars);
