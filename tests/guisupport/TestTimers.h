#pragma once
// The timers of one window test. A test drives a modal window from timers
// (the window's own event loop runs them) and guards against a hang with a
// later one; each of them fires only while its TestTimers lives. Declared in
// the test after what its timers act on, it goes first, so no timer of a
// test can fire inside a later test after the objects it acts on are gone.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <utility>

namespace TestSupport {

class TestTimers {
 public:
  TestTimers() = default;
  TestTimers(const TestTimers&) = delete;
  TestTimers& operator=(const TestTimers&) = delete;

  // Runs act after ms milliseconds, unless these timers are gone by then.
  template <typename Act>
  void After(int ms, Act&& act) {
    QTimer::singleShot(ms, &context_, std::forward<Act>(act));
  }

  // Once a modal window of type W shows (looked for every 10 ms for 5 s),
  // acts on it; should it still be open 3 s later it is closed (rejected,
  // for a dialog) and timedOut set, so a failing test never hangs.
  template <typename W>
  void WhenModalShows(std::function<void(W*)> act, bool& timedOut) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Poll<W>(std::move(act), timedOut, deadline);
  }

  // WhenModalShows, acting once the window is the active one, as it is for
  // the director's keys and clicks.
  template <typename W>
  void WhenModalIsActive(std::function<void(W*)> act, bool& timedOut) {
    WhenModalShows<W>(
        [act = std::move(act)](W* shown) {
          shown->activateWindow();
          if (!QTest::qWaitForWindowActive(shown)) ADD_FAILURE() << "the modal window never became active";
          // On a loaded machine the platform's activation can trail the
          // window's own: make the dialog the application's active window so
          // focus and keys go to it.
          QApplication::setActiveWindow(shown);
          QCoreApplication::processEvents();
          act(shown);
        },
        timedOut);
  }

  // Closes whatever modal window is open ms milliseconds from now.
  void CloseModalAfter(int ms) {
    After(ms, [] {
      if (QWidget* window = QApplication::activeModalWidget()) window->close();
    });
  }

 private:
  template <typename W>
  void Poll(std::function<void(W*)> act, bool& timedOut, std::chrono::steady_clock::time_point deadline) {
    After(10, [this, act = std::move(act), &timedOut, deadline]() mutable {
      auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
      if (window == nullptr) {
        if (std::chrono::steady_clock::now() < deadline) Poll<W>(std::move(act), timedOut, deadline);
        return;
      }
      const QPointer<W> guard(window);
      act(window);
      After(3000, [guard, &timedOut] {
        if (!guard || !guard->isVisible()) return;
        timedOut = true;
        if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
          dialog->reject();
        } else {
          guard->close();
        }
      });
    });
  }

  QObject context_;
};

}  // namespace TestSupport
