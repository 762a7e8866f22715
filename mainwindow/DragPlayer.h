#pragma once
// What a drag of a player carries between the draw grid and the unpaired
// list: the place he was dragged from, under the grids' private drag type.

#include "mainwindow/PaneModel.h"

#include <optional>

class QMimeData;

namespace PaneGUI {

class GDragPlayer {
 public:
  // The data of a drag of the player at source (null: nothing to drag, an
  // empty place). The caller owns it.
  static QMimeData* Carry(const GPlace& source, int slot);
  // The place a drag's data came from and the player it carries; empty for
  // data of any other kind.
  struct Carried {
    GPlace source;
    int slot = 0;
  };
  static std::optional<Carried> Read(const QMimeData& data);
};

}  // namespace PaneGUI
