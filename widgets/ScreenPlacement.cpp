#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <typeinfo>

namespace {

// The frame around window's own area: its title bar and borders; none
// until a window manager has framed it.
QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// window's frame as it is, or, not yet framed, as wide as that of other.
QMargins FrameOr(const QWidget& window, const QWidget* other) {
  const QMargins frame = FrameOf(window);
  return frame.isNull() && other != nullptr ? FrameOf(*other) : frame;
}

// Where start goes along one side so that length from it lies between low
// and high; the low side wins when it cannot.
int Within(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

// The available area of the screen that holds frame's middle, else of
// fallback's screen; empty with neither.
QRect AreaAround(const QRect& frame, const QWidget& fallback) {
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = fallback.screen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The places the director left windows at, by the name of the window's
// type, so that a form made afresh at each showing keeps his place as well.
std::map<std::string, QPoint>& MovedPlaces() {
  static std::map<std::string, QPoint> places;
  return places;
}

// The place (its frame's top left corner) PlaceOnScreen last gave a window,
// and the name of its type, taken as it shows: a window destroyed while
// shown is hidden as a mere QWidget.
constexpr const char* PlacedAtProperty = "tarnelPlacedAt";
constexpr const char* PlacedTypeProperty = "tarnelPlacedType";

// Notes, as a placed window closes, where the director left it when he
// moved it from where it was placed.
class MovedPlaceKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    const QVariant placed = window->property(PlacedAtProperty);
    if (!window->isWindow() || !placed.isValid() || placed.toPoint() == window->pos()) return false;
    // A place that cannot be noted (no memory) is only forgotten.
    try {
      MovedPlaces()[window->property(PlacedTypeProperty).toByteArray().toStdString()] = window->pos();
    } catch (...) {
    }
    return false;
  }
};

MovedPlaceKeeper& Keeper() {
  static QPointer<MovedPlaceKeeper> keeper;
  if (keeper.isNull()) keeper = new MovedPlaceKeeper(qApp);
  return *keeper;
}

// The sides of a window another can stand beside, in the order they are
// tried.
enum class Side { Right, Left, Below, Above };
constexpr std::array<Side, 4> Sides = {Side::Right, Side::Left, Side::Below, Side::Above};

// The room on side of beside within area: across for the right and left,
// down for below and above.
int RoomOn(Side side, const QRect& beside, const QRect& area) {
  switch (side) {
    case Side::Right:
      return area.left() + area.width() - beside.left() - beside.width();
    case Side::Left:
      return beside.left() - area.left();
    case Side::Below:
      return area.top() + area.height() - beside.top() - beside.height();
    case Side::Above:
      break;
  }
  return beside.top() - area.top();
}

// The largest size up to frame's that side of beside holds within area.
QSize FittedOn(Side side, const QSize& frame, const QRect& beside, const QRect& area) {
  const int room = RoomOn(side, beside, area);
  const bool across = side == Side::Right || side == Side::Left;
  return {std::min(frame.width(), across ? room : area.width()),
          std::min(frame.height(), across ? area.height() : room)};
}

// Where a frame of size goes on side of beside, level with its middle as
// far as area allows.
QRect OnSide(Side side, const QSize& size, const QRect& beside, const QRect& area) {
  const QPoint middle = beside.center();
  const int x = Within(middle.x() - size.width() / 2, size.width(), area.left(), area.left() + area.width());
  const int y = Within(middle.y() - size.height() / 2, size.height(), area.top(), area.top() + area.height());
  switch (side) {
    case Side::Right:
      return {QPoint(beside.left() + beside.width(), y), size};
    case Side::Left:
      return {QPoint(beside.left() - size.width(), y), size};
    case Side::Below:
      return {QPoint(x, beside.top() + beside.height()), size};
    case Side::Above:
      break;
  }
  return {QPoint(x, beside.top() - size.height()), size};
}

}  // namespace

namespace ToolsGUI {

QRect KeptFrame(const QRect& frame, const QRect& area) {
  return {QPoint(Within(frame.left(), frame.width(), area.left(), area.left() + area.width()),
                 Within(frame.top(), frame.height(), area.top(), area.top() + area.height())),
          frame.size()};
}

QRect PlacedFrame(const QRect& frame, const QRect& over, const QRect& area) {
  QRect placed(QPoint(), frame.size());
  placed.moveCenter(over.center());
  return KeptFrame(placed, area);
}

QRect FrameBeside(const QRect& frame, const QSize& minimum, const QRect& beside, const QRect& area) {
  const Side* best = nullptr;
  qint64 bestShown = 0;
  for (const Side& side : Sides) {
    const QSize size = FittedOn(side, frame.size(), beside, area);
    if (size == frame.size()) return OnSide(side, size, beside, area);
    const qint64 shown = qint64(size.width()) * size.height();
    if (size.width() >= minimum.width() && size.height() >= minimum.height() && shown > bestShown) {
      best = &side;
      bestShown = shown;
    }
  }
  if (best == nullptr) return PlacedFrame(frame, beside, area);
  return OnSide(*best, FittedOn(*best, frame.size(), beside, area), beside, area);
}

QWidget* DialogOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->inherits("QMainWindow")) return window;
  }
  return nullptr;
}

namespace {

// PlaceOnScreen, which may throw.
void PlaceWindow(QWidget& window) {
  QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : DialogOwner();
  if (owner == &window || (owner != nullptr && !owner->isVisible())) owner = nullptr;
  QScreen* screen = owner != nullptr ? owner->screen() : window.screen();
  if (screen == nullptr) return;
  // The size its controls ask for now, not the one it had when last laid
  // out: a form that shows controls as it opens grows with them.
  if (QLayout* layout = window.layout()) layout->activate();
  const QRect framed = QRect(QPoint(), window.size()).marginsAdded(FrameOr(window, owner));
  QRect placed;
  const bool box = window.inherits("QMessageBox");
  const std::string type = typeid(window).name();
  const auto moved = MovedPlaces().find(type);
  if (!box && moved != MovedPlaces().end()) {
    const QRect left(moved->second, framed.size());
    placed = KeptFrame(left, AreaAround(left, window));
  } else {
    const QRect area = screen->availableGeometry();
    placed = PlacedFrame(framed, owner != nullptr ? owner->frameGeometry() : area, area);
  }
  // A window's position is that of its frame.
  window.move(placed.topLeft());
  if (box) return;
  window.setProperty(PlacedAtProperty, placed.topLeft());
  window.setProperty(PlacedTypeProperty, QByteArray::fromStdString(type));
  window.installEventFilter(&Keeper());
}

}  // namespace

void PlaceOnScreen(QWidget& window) {
  // Called as a window shows: a window that cannot be placed (no memory)
  // stays where Qt put it.
  try {
    PlaceWindow(window);
  } catch (...) {
  }
}

void KeepOnScreen(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect area = AreaAround(frame, window);
  if (!area.isEmpty()) window.move(KeptFrame(frame, area).topLeft());
}

void PlaceBeside(QWidget& window, const QWidget& beside) {
  QScreen* screen = beside.screen();
  if (screen == nullptr) return;
  const QMargins frame = FrameOr(window, &beside);
  const QRect framed = QRect(QPoint(), window.size()).marginsAdded(frame);
  const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(frame);
  const QRect placed = FrameBeside(framed, least, beside.frameGeometry(), screen->availableGeometry());
  window.resize(placed.size().shrunkBy(frame));
  window.move(placed.topLeft());
}

void ForgetMovedPlaces() { MovedPlaces().clear(); }

}  // namespace ToolsGUI
