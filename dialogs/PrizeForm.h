#pragma once
// The PRIZE LIST viewer: every ranked player in one grid, most wins first,
// with his row number, grade, club and country names, wins and place.
// Nothing in it can be chosen and the wheel does not scroll it; the director
// scrolls it with the scroll bar or the arrow and page keys and closes it
// with the window's close box or Esc.

#include "dialogs/DialogForm.h"

class GViewGrid;

namespace TourPrizeMaster {
class MPrizeTube;
}

class TPrizeFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The viewer filled from tube, which is read only here.
  TPrizeFrm(QWidget* owner, const TourPrizeMaster::MPrizeTube* tube);

 private:
  GViewGrid* PrizeGrid;
};
