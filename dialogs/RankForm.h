#pragma once
// The RANK LIST viewer: the standings of the viewed round in one grid, a
// row per ranked player. Place, number and name stay in view while the
// other columns scroll; nothing in it can be chosen or changed. The director
// scrolls it with the scroll bars or the arrow and page keys and closes it
// with the window's close box or Esc.

#include "dialogs/DialogForm.h"

class GViewGrid;

namespace TourRankMaster {
class MRankTube;
}

class TRankFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The viewer filled from tube, which is read only here.
  TRankFrm(QWidget* owner, const TourRankMaster::MRankTube* tube);

 private:
  GViewGrid* RankGrid;
};
