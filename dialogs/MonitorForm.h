#pragma once
// The pairing report: the defect counts of the draw (the best expected, the
// draw made, each attempt) and the players who sit the current round out.
// It only shows: no buttons, no cell can be chosen; the director closes it
// with the window's close box or Esc.

#include "dialogs/DialogForm.h"

class GViewGrid;
class QLabel;

namespace MonitorMaster {
class MMonitorTube;
}

class TMonitorFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The report filled from tube, which is read only here.
  TMonitorFrm(QWidget* owner, const MonitorMaster::MMonitorTube* tube);

 private:
  void LayOut();

  GViewGrid* CountGrid;
  GViewGrid* SleeperGrid;
  QLabel* SleepLbl;
};
