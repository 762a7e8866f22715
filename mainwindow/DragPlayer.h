#pragma once
// What a drag of a player carries between the draw grid and the unpaired
// list: the place he was dragged from, under the grids' private drag type.

#include "mainwindow/PaneModel.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QAbstractScrollArea;
class QMimeData;
class QWidget;

namespace ToolsGUI {
class GGrid;
}

namespace PaneGUI {

// Which way a drag held at a point beside the draw grid scrolls it.
struct ScrollBand {
  int rows = 0;     // -1 a page up, +1 a page down
  int columns = 0;  // -1 a column left, +1 a column right
  bool operator==(const ScrollBand&) const = default;
};

// The band of the draw grid's group box under point, all in the group
// box's coordinates (group: the box itself; listTop: the top of the
// unpaired list below the grid, the box's bottom without one). Above the
// grid scrolls up, between it and the list down, beside it left or right;
// the limits belong to the bands. Nothing elsewhere.
ScrollBand BandAt(const QRect& group, const QRect& grid, int listTop, const QPoint& point);

// While a player is dragged over the draw grid's group box beside the grid,
// the grid scrolls toward the pointer; over the grid or the unpaired list
// it stops. Watches the group box and the list for as long as it lives.
class GDragBands final : public QObject {
 public:
  GDragBands(ToolsGUI::GGrid& grid, QAbstractScrollArea& list);
  ~GDragBands() override;
  GDragBands(const GDragBands&) = delete;
  GDragBands& operator=(const GDragBands&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ToolsGUI::GGrid& grid_;
  QAbstractScrollArea& list_;
  QWidget* group_;
};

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
