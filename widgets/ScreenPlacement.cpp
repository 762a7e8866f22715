#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame around window's own area: its title bar and borders; none
// until a window manager has framed it.
QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Where start goes along one side so that length from it lies between low
// and high; the low side wins when it cannot.
int Within(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

namespace ToolsGUI {

QRect PlacedFrame(const QRect& frame, const QRect& over, const QRect& area) {
  QRect placed(QPoint(), frame.size());
  placed.moveCenter(over.center());
  placed.moveTo(Within(placed.left(), placed.width(), area.left(), area.left() + area.width()),
                Within(placed.top(), placed.height(), area.top(), area.top() + area.height()));
  return placed;
}

void PlaceOnScreen(QWidget& window) {
  QWidget* owner =
      window.parentWidget() != nullptr ? window.parentWidget()->window() : QApplication::activeWindow();
  if (owner == &window || (owner != nullptr && !owner->isVisible())) owner = nullptr;
  QScreen* screen = owner != nullptr ? owner->screen() : window.screen();
  if (screen == nullptr) return;
  // The size its controls ask for now, not the one it had when last laid
  // out: a form that shows controls as it opens grows with them.
  if (QLayout* layout = window.layout()) layout->activate();
  QMargins frame = FrameOf(window);
  if (frame.isNull() && owner != nullptr) frame = FrameOf(*owner);
  const QRect area = screen->availableGeometry();
  const QRect framed = QRect(QPoint(), window.size()).marginsAdded(frame);
  const QRect placed = PlacedFrame(framed, owner != nullptr ? owner->frameGeometry() : area, area);
  // A window's position is that of its frame.
  window.move(placed.topLeft());
}

}  // namespace ToolsGUI
