// Where a window opens: the rule (centred on the window it belongs to,
// moved onto the screen's available area) and Qt's own dialogs that the
// program opens, a box and a file chooser, over a window at the bottom of
// its screen.

#include "widgets/ScreenPlacement.h"

#include "common/TestFolder.h"
#include "guisupport/TestTimers.h"
#include "guisupport/WindowSystem.h"
#include "widgets/QtUiServices.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <functional>

namespace {

TEST(PlacedFrameTest, CentredOnTheWindowBelowAndMovedOntoTheArea) {
  // A screen of 1366x768 less a panel 32 high at its top.
  const QRect area(0, 32, 1366, 736);
  struct Case {
    const char* name;
    QRect over;
    QSize frame;
    QPoint placed;
  };
  const Case cases[] = {
      {"room all round: centred", {283, 100, 800, 600}, {400, 300}, {483, 250}},
      {"below the screen's edge: up to it", {283, 195, 800, 573}, {520, 640}, {423, 128}},
      {"past the right edge: in from it", {1000, 100, 366, 600}, {500, 300}, {866, 250}},
      {"above the panel: down below it", {283, 0, 800, 100}, {400, 300}, {483, 32}},
      {"taller than the area: its title bar at the top", {283, 100, 800, 600}, {400, 900}, {483, 32}},
      {"wider than the area: its left edge on it", {283, 100, 800, 600}, {1500, 300}, {0, 250}},
      {"over a window on another screen", {1566, 100, 800, 600}, {400, 300}, {966, 250}},
  };
  for (const Case& c : cases) {
    const QRect placed = ToolsGUI::PlacedFrame(QRect(QPoint(5, 5), c.frame), c.over, area);
    EXPECT_EQ(placed.topLeft(), c.placed) << c.name;
    EXPECT_EQ(placed.size(), c.frame) << c.name;
  }
}

// A window as low as its screen allows, active, as the main window over
// which the program opens its boxes and choosers.
class QtDialogsOnScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    owner_.resize(800, 560);
    owner_.show();
    owner_.move(Area().left(), Area().bottom() + 1 - owner_.frameGeometry().height());
    ASSERT_TRUE(TestSupport::WindowsSettled());
    // The boxes belong to the active window: made so at once (an X server
    // without a window manager makes no window active by itself).
    QApplication::setActiveWindow(&owner_);
    ASSERT_EQ(QApplication::activeWindow(), &owner_);
  }

  QRect Area() const { return owner_.screen()->availableGeometry(); }

  // What shows lies on the screen, centred across on the window below.
  template <typename Dialog>
  void ExpectShownOnScreen(const std::function<void()>& open) {
    bool timedOut = false;
    bool seen = false;
    timers_.WhenModalShows<Dialog>(
        [&](Dialog* dialog) {
          seen = true;
          EXPECT_TRUE(TestSupport::WindowsSettled());
          const QRect frame = dialog->frameGeometry();
          EXPECT_TRUE(Area().contains(frame)) << frame.y() << " - " << frame.bottom();
          EXPECT_LE(std::abs(frame.center().x() - owner_.frameGeometry().center().x()), 1);
          dialog->reject();
        },
        timedOut);
    open();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(timedOut);
  }

  QWidget owner_;
  QtUiServices ui_;
  TestSupport::TestTimers timers_;
};

TEST_F(QtDialogsOnScreenTest, ABoxOpensOnTheScreen) {
  ExpectShownOnScreen<QMessageBox>([this] { ui_.messageBox("WARNING", "Low on the screen", {}, {}); });
}

TEST_F(QtDialogsOnScreenTest, AFileChooserOpensOnTheScreen) {
  ExpectShownOnScreen<QFileDialog>([this] {
    ui_.openFileName("OPEN TOURNAMENT FILE", "Tournament File (*.kpf)", TestSupport::TestFolder());
  });
}

}  // namespace
