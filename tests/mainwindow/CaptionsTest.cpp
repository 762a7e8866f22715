// The captions the director sees are the program's own: the main window's,
// a dialog's and a message box's, with the application named as the
// program names it.

#include "dialogs/NewForm.h"
#include "guisupport/ShownCaption.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/Application.h"
#include "mainwindow/TarnelForm.h"
#include "tools/UiServices.h"
#include "widgets/QtUiServices.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

class CaptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    TarnelApp::NameApplication();
    Platform::SetCurrentUi(&ui_);
  }
  void TearDown() override {
    Platform::SetCurrentUi(nullptr);
    QCoreApplication::setApplicationName(testName_);
  }

  const QString testName_ = QCoreApplication::applicationName();
  QtUiServices ui_;
};

TEST_F(CaptionsTest, MainWindowDialogAndMessageBoxShowTheirOwnCaptionsOnly) {
  TTarnelFrm window;
  window.show();
  // Up to 10 s for its deferred start-up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Ready(); }, 10000))
      << "the main window's start-up did not finish within 10 s";
  // No tournament is open: the program's name alone, no dash after it.
  EXPECT_EQ(TestSupport::ShownCaption(window).toStdString(), "Tarnel");

  // File New shows its information box, then the New Tournament dialog.
  std::string box, dialog;
  bool timedOut = false;
  TestSupport::TestTimers timers;
  timers.WhenModalShows<QMessageBox>(
      [&](QMessageBox* shown) {
        box = TestSupport::ShownCaption(*shown).toStdString();
        shown->button(QMessageBox::Ok)->click();
      },
      timedOut);
  timers.WhenModalShows<TNewFrm>(
      [&](TNewFrm* shown) {
        dialog = TestSupport::ShownCaption(*shown).toStdString();
        shown->reject();
      },
      timedOut);
  window.findChild<QAction*>(QStringLiteral("FileNew"))->trigger();
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(box, "INFORMATION");
  EXPECT_EQ(dialog, "NEW TOURNAMENT");
}

}  // namespace
