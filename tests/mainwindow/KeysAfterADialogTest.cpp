// The director's keys once a window he worked in has closed by a key: they
// reach the main window, Alt and a menu's letter included, without a click.
// test_gui.PlacesUnderAWindowManager runs this under a window manager whose
// focus follows the pointer: with the pointer on the main window beside
// where the window stood, it makes no window active once that window has
// gone, and the keyboard goes to the window under the pointer.

#include "common/TestFolder.h"
#include "guisupport/ShownPlace.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegGrid.h"
#include "widgets/QtUiServices.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

class KeysAfterADialogTest : public TestSupport::MainWindowFixture {
 protected:
  // Alt+F as the director types it: on an X server on the keyboard, to the
  // window the server gives the keys; elsewhere to the main window.
  void TypeAltF() const {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      ASSERT_TRUE(TestSupport::Xdotool({QStringLiteral("key"), QStringLiteral("alt+f")}));
    } else {
      QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
    }
  }
};

TEST_F(KeysAfterADialogTest, AltAndAMenusLetterOpenTheMenuOnceAWindowClosedByAKey) {
  ASSERT_NO_FATAL_FAILURE(StartWithRegister(4, 0, "keys.kpf"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return TestSupport::OnTheScreen(*window_); }, 10000));
  ASSERT_TRUE(TestSupport::WindowsSettled());
  // The pointer rests on the main window near its left edge, where none of
  // the windows below opens.
  const QRect mainFrame = TestSupport::ShownFrame(*window_);
  const QPoint pointer(mainFrame.left() + 8, mainFrame.center().y());
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    ASSERT_TRUE(TestSupport::Xdotool(
        {QStringLiteral("mousemove"), QString::number(pointer.x()), QString::number(pointer.y())}));
  }
  // Once shown where the program placed it, the window stands off the
  // pointer, which goes on resting on the main window as it closes.
  const auto offThePointer = [&](const QWidget& window) {
    EXPECT_TRUE(TestSupport::SettledOnTheScreen(window));
    EXPECT_FALSE(TestSupport::ShownFrame(window).contains(pointer)) << "the pointer is on the window";
  };
  QtUiServices real;
  // A modal window made active, which the key then closes.
  const auto modal = [&](const std::function<void()>& open, Qt::Key key) {
    bool timedOut = false;
    timers_.WhenModalIsActive<QDialog>(
        [&](QDialog* dialog) {
          offThePointer(*dialog);
          QTest::keyClick(dialog, key);
        },
        timedOut);
    open();
    EXPECT_FALSE(timedOut) << "the key did not close the window";
  };
  const struct {
    const char* name;
    std::function<void()> closedByAKey;
  } windows[] = {
      {"the Rules dialog, Esc", [&] { modal([this] { Trigger("SettingsRules"); }, Qt::Key_Escape); }},
      {"a box, Return",
       [&] {
         modal(
             [&] {
               real.messageBox("WARNING", "A box", Platform::BoxIcon::Warning, Platform::BoxButtons::Ok);
             },
             Qt::Key_Return);
       }},
      {"the file chooser, Esc",
       [&] {
         modal(
             [&] {
               real.saveFileName("PRINT TO FILE", "PDF (*.pdf)", TestSupport::TestFolder(), "draw.pdf");
             },
             Qt::Key_Escape);
       }},
      {"the Edit Player form, Esc",
       [&] {
         ClickGridCell(RegGUI::RegColumns::Name, 1);
         TEditPlayerFrm& form = EditForm();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
         offThePointer(form);
         QTest::keyClick(&form, Qt::Key_Escape);
         ASSERT_FALSE(form.isVisible()) << "Esc did not close the form";
       }},
  };
  auto* fileMenu = Child<QMenu>("FileMu");
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    QApplication::setActiveWindow(window_.get());
    ASSERT_NO_FATAL_FAILURE(window.closedByAKey());
    // The window is gone from the screen before the director types on.
    ASSERT_TRUE(TestSupport::WindowsSettled());
    ASSERT_NO_FATAL_FAILURE(TypeAltF());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == fileMenu; }, 10000))
        << "Alt+F opened no menu";
    fileMenu->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 10000));
  }
}

}  // namespace
