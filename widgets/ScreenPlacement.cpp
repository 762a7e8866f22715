#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

namespace {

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

// What is kept of a window the program placed, in a child object of it:
// where the program last placed its frame, the name of its type when the
// director's moves of it are remembered, and the frame the window system
// last put around it. A window that is hidden has no frame, yet it shows
// again in the same one.
//
// As the window system shows the window, its place is asked for once more.
// A window manager may frame a window off the place asked for (one puts it a
// border's width down and right) without a word, and the program, which
// then believes the window where it asked, would take the manager's place
// for one the director chose. Qt asks the window system for a place only
// when it differs from the one it believes the window has, so the place is
// asked through a neighbouring one.
class WindowPlace final : public QObject {
  Q_OBJECT

 public:
  // The record of window; nullptr when the program never placed it.
  static WindowPlace* Of(const QWidget& window) {
    return window.findChild<WindowPlace*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // The record of window, made on its first placing.
  static WindowPlace& Made(QWidget& window) {
    WindowPlace* place = Of(window);
    return place != nullptr ? *place : *new WindowPlace(window);
  }

  // The frame as the window system has it now; else, hidden, the one it
  // last had.
  QMargins Frame() const {
    const QWindow* handle = window_.windowHandle();
    const QMargins now = handle != nullptr ? handle->frameMargins() : QMargins();
    return now.isNull() ? frame_ : now;
  }

  // Moves the window's frame, frame around it, to at, as the program's own
  // place for it; the director's move before it is noted first. A window
  // not yet on the screen is asked for the place again once it is.
  void MoveFrame(const QPoint& at, const QMargins& frame) {
    const QWindow* handle = window_.windowHandle();
    // A window hidden a moment ago may not have left the screen yet.
    const bool onScreen = window_.isVisible() && handle != nullptr && handle->isExposed();
    if (onScreen) NoteMoved();
    MoveInside(at, frame);
    placed_ = at;
    if (!onScreen) renew_ = true;
  }

  // From now on a move of the director's is remembered for windows of type.
  void RememberMovesAs(std::string type) { type_ = std::move(type); }

  // True while the window stands where the program last placed it.
  bool StandsWherePlaced() const { return placed_ && FrameAt() == *placed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      if (event->type() == QEvent::Show) WatchHandle();
      // A window destroyed while shown is hidden as a mere QWidget: its
      // type was taken as it was placed.
      if (event->type() == QEvent::Hide && !event->spontaneous()) {
        KeepFrame();
        NoteMoved();
      }
      return false;
    }
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      KeepFrame();
      if (renew_) Renew();
    }
    return false;
  }

 private:
  explicit WindowPlace(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    WatchHandle();
  }

  // Its window system side, once there is one.
  void WatchHandle() {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr || handle == watched_) return;
    handle->installEventFilter(this);
    watched_ = handle;
  }

  void KeepFrame() {
    const QWindow* handle = window_.windowHandle();
    const QMargins now = handle != nullptr ? handle->frameMargins() : QMargins();
    if (!now.isNull()) frame_ = now;
  }

  // The place is asked for by the window's own area: a window manager takes
  // that as it stands, where it may read a frame's place by its own idea of
  // the frame.
  void MoveInside(const QPoint& at, const QMargins& frame) {
    window_.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window_.size()));
  }

  void Renew() {
    renew_ = false;
    if (!placed_ || !window_.isWindow() || !window_.isVisible()) return;
    const QMargins frame = Frame();
    // A place chosen before the window was framed took its frame from the
    // window below, or none when that was not framed yet either: the frame
    // it has now may reach past the screen's available area.
    const QRect framed(*placed_, window_.size().grownBy(frame));
    const QRect area = AreaAround(framed, window_);
    if (!area.isEmpty()) placed_ = ToolsGUI::KeptFrame(framed, area).topLeft();
    if (window_.geometry().topLeft() == *placed_ + QPoint(frame.left(), frame.top())) {
      MoveInside(*placed_ + QPoint(0, 1), frame);
    }
    MoveInside(*placed_, frame);
  }

  // Where the window's frame stands.
  QPoint FrameAt() const { return window_.geometry().topLeft() - QPoint(Frame().left(), Frame().top()); }

  // Notes where the director left the window when it stands elsewhere than
  // the program last placed it: he moved it there.
  void NoteMoved() const {
    if (type_.empty() || !placed_ || !window_.isWindow()) return;
    const QPoint at = FrameAt();
    if (at == *placed_) return;
    // A place that cannot be noted (no memory) is only forgotten.
    try {
      MovedPlaces()[type_] = at;
    } catch (...) {
    }
  }

  QWidget& window_;
  QPointer<QWindow> watched_;
  std::optional<QPoint> placed_;
  std::string type_;
  QMargins frame_;
  bool renew_ = false;
};

// The frame around window's own area, its title bar and borders, as the
// window system has it (WindowPlace::Frame); none until a window manager has
// framed it. The widget's own idea of it (frameGeometry) is renewed only by a
// move or resize the window system reports, and a window manager that frames
// a window without moving it reports none.
QMargins FrameOf(const QWidget& window) {
  if (const WindowPlace* place = WindowPlace::Of(window)) return place->Frame();
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// window's frame as it is, or, not yet framed, as wide as that of other.
QMargins FrameOr(const QWidget& window, const QWidget* other) {
  const QMargins frame = FrameOf(window);
  return frame.isNull() && other != nullptr ? FrameOf(*other) : frame;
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
  const QMargins frame = FrameOr(window, owner);
  const QRect framed = QRect(QPoint(), window.size()).marginsAdded(frame);
  QRect placed;
  const bool box = window.inherits("QMessageBox");
  const std::string type = typeid(window).name();
  const auto moved = MovedPlaces().find(type);
  if (!box && moved != MovedPlaces().end()) {
    const QRect left(moved->second, framed.size());
    placed = KeptFrame(left, AreaAround(left, window));
  } else {
    const QRect area = screen->availableGeometry();
    // A window that starts maximized fills the area, also before the
    // window system has made it so.
    const bool filled = owner == nullptr || owner->isMaximized();
    placed = PlacedFrame(framed, filled ? area : WindowFrame(*owner), area);
  }
  WindowPlace& record = WindowPlace::Made(window);
  if (!box) record.RememberMovesAs(type);
  // A window's position is that of its frame.
  record.MoveFrame(placed.topLeft(), frame);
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
  const QRect frame = WindowFrame(window);
  const QRect area = AreaAround(frame, window);
  if (!area.isEmpty()) WindowPlace::Made(window).MoveFrame(KeptFrame(frame, area).topLeft(), FrameOf(window));
}

void PlaceBeside(QWidget& window, const QWidget& beside) {
  QScreen* screen = beside.screen();
  if (screen == nullptr) return;
  const QMargins frame = FrameOr(window, &beside);
  const QRect framed = QRect(QPoint(), window.size()).marginsAdded(frame);
  const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(frame);
  const QRect placed = FrameBeside(framed, least, WindowFrame(beside), screen->availableGeometry());
  window.resize(placed.size().shrunkBy(frame));
  WindowPlace::Made(window).MoveFrame(placed.topLeft(), frame);
}

void CentreOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  if (screen == nullptr) return;
  // At the size it shows at: the one its layout asks for, unless it was
  // given one.
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  const QRect area = screen->availableGeometry();
  window.move(PlacedFrame(QRect(QPoint(), window.size()), area, area).topLeft());
}

bool StandsWherePlaced(const QWidget& window) {
  const WindowPlace* place = WindowPlace::Of(window);
  return place != nullptr && place->StandsWherePlaced();
}

QRect WindowFrame(const QWidget& window) { return window.geometry().marginsAdded(FrameOf(window)); }

void ForgetMovedPlaces() { MovedPlaces().clear(); }

}  // namespace ToolsGUI

#include "ScreenPlacement.moc"
