#include "guisupport/WindowSystem.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int LimitMs = 10000;

// The X server answers in the order it was asked: a message the program sends
// itself comes back after the answers to every request made before it. Once
// it is back, the answers before it have all been handed to Qt.
class XServerMark final : public QAbstractNativeEventFilter {
 public:
  explicit XServerMark(xcb_connection_t* connection) : connection_(connection) {
    const char name[] = "TARNEL_TEST_MARK";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    if (reply != nullptr) atom_ = reply->atom;
    free(reply);
    // A window of its own, never shown: a message to it goes to the program
    // that made it, and Qt knows nothing of it.
    window_ = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  // The mark lives to the program's exit, after the application is gone.
  ~XServerMark() override {
    if (QCoreApplication* application = QCoreApplication::instance())
      application->removeNativeEventFilter(this);
  }
  XServerMark(const XServerMark&) = delete;
  XServerMark& operator=(const XServerMark&) = delete;

  // Sends a new mark and takes in events until it is back; false when it is
  // not back within ms milliseconds.
  bool RoundTrip(int ms) {
    ++sent_;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = atom_;
    message.data.data32[0] = sent_;
    xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
    return QTest::qWaitFor([this] { return back_ == sent_; }, ms);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window != window_ || client->type != atom_) return false;
    back_ = client->data.data32[0];
    return true;
  }

 private:
  xcb_connection_t* connection_;
  xcb_atom_t atom_ = XCB_ATOM_NONE;
  xcb_window_t window_ = 0;
  std::uint32_t sent_ = 0;
  std::uint32_t back_ = 0;
};

// The mark on the X server the program runs on; none on another platform.
XServerMark* Mark() {
  static std::unique_ptr<XServerMark> mark = []() -> std::unique_ptr<XServerMark> {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
    return std::make_unique<XServerMark>(x11->connection());
  }();
  return mark.get();
}

// Each window on the screen with its place and size.
std::vector<std::pair<const QWidget*, QRect>> Geometries() {
  std::vector<std::pair<const QWidget*, QRect>> geometries;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) geometries.emplace_back(window, window->geometry());
  }
  return geometries;
}

std::string Describe(const std::vector<std::pair<const QWidget*, QRect>>& geometries) {
  std::ostringstream text;
  for (const auto& [window, rect] : geometries) {
    text << " " << window->metaObject()->className() << " '" << window->windowTitle().toStdString() << "' "
         << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y() << ";";
  }
  return text.str();
}

}  // namespace

namespace TestSupport {

testing::AssertionResult WindowsSettled() {
  QElapsedTimer clock;
  clock.start();
  XServerMark* mark = Mark();
  auto before = Geometries();
  for (;;) {
    // The layouts asked for, which may ask the window system for new sizes.
    QCoreApplication::processEvents();
    if (mark != nullptr &&
        !mark->RoundTrip(static_cast<int>(std::max<qint64>(LimitMs - clock.elapsed(), 1)))) {
      return testing::AssertionFailure() << "the X server did not answer within " << LimitMs / 1000 << " s";
    }
    // Its answers, handed on to the windows.
    QCoreApplication::processEvents();
    auto after = Geometries();
    if (after == before) return testing::AssertionSuccess();
    if (clock.elapsed() >= LimitMs) {
      return testing::AssertionFailure() << "the windows still changed their sizes or places after "
                                         << LimitMs / 1000 << " s:" << Describe(after);
    }
    before = std::move(after);
  }
}

}  // namespace TestSupport
