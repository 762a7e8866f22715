#pragma once
// Where a window stands as the director sees it, and his moves of it. On an
// X server the place is asked of the server itself: a window manager frames
// a window where it likes and need not tell the program, whose own idea of
// the place (pos, frameGeometry) may then be wrong. With a window manager
// the director moves a window by dragging it with the mouse, as the manager
// lets him (Alt and the left button, through xdotool); without one a window
// is only moved by a program, and the test moves it.

#include "guisupport/WindowSystem.h"
#include "widgets/ScreenPlacement.h"

#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace TestSupport {

namespace ShownPlaceDetail {

inline xcb_connection_t* XConnection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

inline xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The child of the root window that holds window: the window manager's
// frame around it, or the window itself when nobody framed it; none when
// the server does not answer.
inline std::optional<xcb_window_t> TopOf(xcb_connection_t* connection, xcb_window_t window) {
  for (;;) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (tree == nullptr) return std::nullopt;
    const xcb_window_t parent = tree->parent;
    const xcb_window_t root = tree->root;
    std::free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) return window;
    window = parent;
  }
}

}  // namespace ShownPlaceDetail

// True when a window manager runs on the X server the program shows on.
inline bool UnderAWindowManager() {
  xcb_connection_t* connection = ShownPlaceDetail::XConnection();
  if (connection == nullptr) return false;
  const char name[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
  if (atom == nullptr) return false;
  const xcb_atom_t check = atom->atom;
  std::free(atom);
  if (check == XCB_ATOM_NONE) return false;
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, ShownPlaceDetail::Root(connection), check, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  const bool managed = property != nullptr && xcb_get_property_value_length(property) == 4;
  std::free(property);
  return managed;
}

// The frame of window where the screen shows it: on an X server the window
// manager's frame around it (its border included), else window itself; on
// another platform the frame Qt gives it. Empty when the server does not
// answer.
inline QRect ShownFrame(const QWidget& window) {
  xcb_connection_t* connection = ShownPlaceDetail::XConnection();
  if (connection == nullptr) return window.frameGeometry();
  const std::optional<xcb_window_t> top = ShownPlaceDetail::TopOf(connection, window.winId());
  if (!top) return {};
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, *top), nullptr);
  if (geometry == nullptr) return {};
  const int border = geometry->border_width;
  const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
  std::free(geometry);
  return frame;
}

// True once window is on the screen: shown, and framed when a window
// manager runs.
inline bool OnTheScreen(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (!window.isVisible() || handle == nullptr || !handle->isExposed()) return false;
  xcb_connection_t* connection = ShownPlaceDetail::XConnection();
  if (connection == nullptr || !UnderAWindowManager()) return true;
  const std::optional<xcb_window_t> top = ShownPlaceDetail::TopOf(connection, window.winId());
  return top && *top != window.winId();
}

// Waits up to 10 s for window to be on the screen where the program has
// placed it (a window manager may frame it elsewhere first, and the program
// move it after); fails saying where it stands.
inline testing::AssertionResult SettledOnTheScreen(const QWidget& window) {
  const auto settled = [&] {
    return OnTheScreen(window) && ShownFrame(window).topLeft() == ToolsGUI::WindowFrame(window).topLeft();
  };
  if (QTest::qWaitFor(settled, 10000)) return testing::AssertionSuccess();
  const QRect shown = ShownFrame(window);
  const QRect known = ToolsGUI::WindowFrame(window);
  return testing::AssertionFailure() << "shown at " << shown.x() << "," << shown.y() << ", placed at "
                                     << known.x() << "," << known.y()
                                     << (OnTheScreen(window) ? "" : " (not on the screen)");
}

// Waits up to 10 s for window to be on the screen with its frame's top left
// corner at at (a window manager may frame it elsewhere first, and the
// program move it after); fails saying where it stands.
inline testing::AssertionResult ShownAt(const QWidget& window, const QPoint& at) {
  if (QTest::qWaitFor([&] { return OnTheScreen(window) && ShownFrame(window).topLeft() == at; }, 10000)) {
    return testing::AssertionSuccess();
  }
  const QRect frame = ShownFrame(window);
  return testing::AssertionFailure() << "shown at " << frame.x() << "," << frame.y() << ", not at " << at.x()
                                     << "," << at.y() << (OnTheScreen(window) ? "" : " (not on the screen)");
}

// The test moves window (shown) into the bottom left corner of its screen's
// available area, its frame made frameSize first when that is given. It
// waits for a window manager to frame the window before: until then the
// frame is not known, and the manager frames a window around the place it
// asked for, which would put the frame a border's width past the area.
// Succeeds once the screen shows the window there and the program knows it
// (within 10 s); fails saying where it stands.
inline testing::AssertionResult MovedLow(QWidget& window, const QSize& frameSize = {}) {
  if (!QTest::qWaitFor([&] { return OnTheScreen(window); }, 10000)) {
    return testing::AssertionFailure() << "the window was not on the screen within 10 s";
  }
  // The frame told to the program.
  if (testing::AssertionResult settled = WindowsSettled(); !settled) return settled;
  if (frameSize.isValid()) window.resize(frameSize - (window.frameGeometry().size() - window.size()));
  QRect low(QPoint(), window.frameGeometry().size());
  low.moveBottomLeft(window.screen()->availableGeometry().bottomLeft());
  window.move(low.topLeft());
  if (QTest::qWaitFor([&] { return ShownFrame(window) == low && window.frameGeometry() == low; }, 10000)) {
    return testing::AssertionSuccess();
  }
  const QRect shown = ShownFrame(window);
  const QRect known = window.frameGeometry();
  return testing::AssertionFailure() << "shown at " << shown.x() << "," << shown.y() << " " << shown.width()
                                     << "x" << shown.height() << " (the program has " << known.x() << ","
                                     << known.y() << " " << known.width() << "x" << known.height()
                                     << "), not at " << low.x() << "," << low.y();
}

// True while another client, a window manager dragging a window, holds the
// pointer.
inline bool PointerHeld() {
  xcb_connection_t* connection = ShownPlaceDetail::XConnection();
  if (connection == nullptr) return false;
  xcb_grab_pointer_reply_t* grab = xcb_grab_pointer_reply(
      connection,
      xcb_grab_pointer(connection, 0, ShownPlaceDetail::Root(connection), 0, XCB_GRAB_MODE_ASYNC,
                       XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
      nullptr);
  const bool held = grab != nullptr && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
  if (grab != nullptr && grab->status == XCB_GRAB_STATUS_SUCCESS) {
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
  }
  std::free(grab);
  return held;
}

// Runs xdotool with the steps given; false when it fails.
inline bool Xdotool(const QStringList& steps) {
  return QProcess::execute(QStringLiteral("xdotool"), steps) == 0;
}

// The director moves window (on the screen) by offset: with a window
// manager he drags it, holding Alt and the left button, and the manager
// moves it as the pointer goes, from when it has taken the pointer until it
// lets it go; else the test moves it. Succeeds once the window stands there
// and the program knows it (within 10 s).
inline testing::AssertionResult MovedByTheDirector(QWidget& window, const QPoint& offset) {
  // What the program asked of the window system before is done first.
  if (testing::AssertionResult settled = SettledOnTheScreen(window); !settled) return settled;
  if (testing::AssertionResult settled = WindowsSettled(); !settled) return settled;
  const QRect before = ShownFrame(window);
  if (!UnderAWindowManager()) {
    window.move(window.pos() + offset);
  } else {
    const auto number = [](int value) { return QString::number(value); };
    const QPoint from = before.center();
    if (!Xdotool({QStringLiteral("mousemove"), number(from.x()), number(from.y()), QStringLiteral("keydown"),
                  QStringLiteral("alt"), QStringLiteral("mousedown"), QStringLiteral("1")}) ||
        !QTest::qWaitFor(PointerHeld, 10000)) {
      Xdotool(
          {QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("alt")});
      return testing::AssertionFailure() << "the window manager took no drag";
    }
    // The manager moves the window as far as the pointer goes from where it
    // finds the pointer as it takes the press up, which on a busy machine may
    // be after the pointer has gone on: the window would then not move at
    // all. The pointer steps between from and the point beside it until the
    // window follows, which tells where the drag started.
    const QPoint beside = from + QPoint(1, 0);
    bool atBeside = false;
    QPoint start;
    const bool following = QTest::qWaitFor(
        [&] {
          const QPoint moved = ShownFrame(window).topLeft() - before.topLeft();
          if (moved == beside - from || moved == from - beside) {
            start = moved == beside - from ? from : beside;
            return true;
          }
          atBeside = !atBeside;
          const QPoint next = atBeside ? beside : from;
          Xdotool({QStringLiteral("mousemove"), number(next.x()), number(next.y())});
          return false;
        },
        10000);
    if (!following) {
      Xdotool(
          {QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("alt")});
      return testing::AssertionFailure() << "the window did not follow the pointer within 10 s";
    }
    const QPoint to = start + offset;
    if (!Xdotool({QStringLiteral("mousemove"), number(to.x()), number(to.y()), QStringLiteral("mouseup"),
                  QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("alt")}) ||
        !QTest::qWaitFor([] { return !PointerHeld(); }, 10000)) {
      return testing::AssertionFailure() << "the window manager did not end the drag";
    }
  }
  const QPoint at = before.topLeft() + offset;
  if (QTest::qWaitFor(
          [&] { return ShownFrame(window).topLeft() == at && ToolsGUI::WindowFrame(window).topLeft() == at; },
          10000)) {
    return testing::AssertionSuccess();
  }
  const QRect shown = ShownFrame(window);
  const QRect known = ToolsGUI::WindowFrame(window);
  return testing::AssertionFailure() << "moved from " << before.x() << "," << before.y() << " to "
                                     << shown.x() << "," << shown.y() << " (the program has " << known.x()
                                     << "," << known.y() << "), not to " << at.x() << "," << at.y();
}

}  // namespace TestSupport
