#pragma once
// The PAIR DETAILS dialog: one board of the current round, Black and White
// side by side, and below them a line for each defect of the pair. It only
// shows: no buttons, the grid takes no input; the director closes it with
// the window's close box or Esc.

#include "dialogs/DialogForm.h"

class GViewGrid;
class QLabel;
class QListWidget;

namespace TourFormMaster {
class MPairTube;
}

class TPairFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The dialog filled from tube, which is read only here.
  TPairFrm(QWidget* owner, const TourFormMaster::MPairTube* tube);

 private:
  void LayOut();

  GViewGrid* PairGrid;
  QListWidget* CommentBox;
  QLabel* BoardRndLbl;
};
