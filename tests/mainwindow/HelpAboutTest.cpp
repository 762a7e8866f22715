// Help|About through the real main window: the box shows the version and
// the memory, and OK, Esc or the frame close it.

#include "dialogs/AboutForm.h"
#include "guisupport/Children.h"
#include "guisupport/Screenshots.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegisterFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class HelpAboutTest : public TestSupport::MainWindowFixture {
 protected:
  // Help|About chosen; act works on the box once it is active.
  void About(const std::function<void(TAboutFrm&)>& act) {
    bool timedOut = false;
    bool shown = false;
    timers_.WhenModalShows<TAboutFrm>(
        [&](TAboutFrm* box) {
          shown = true;
          box->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(box));
          act(*box);
        },
        timedOut);
    Trigger("HelpAbout");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(timedOut) << "the box did not close";
  }
};

TEST_F(HelpAboutTest, ShowsTheVersionAndTheMemoryWhole) {
  Start();
  About([](TAboutFrm& box) {
    EXPECT_EQ(box.windowTitle().toStdString(), "About Tarnel");
    EXPECT_EQ(TestSupport::Child<QLabel>(box, "VerLbl")->text().toStdString(), "Tarnel Version 6.5.1");
    EXPECT_EQ(TestSupport::Child<QLabel>(box, "Memory1_0")->text().toStdString(), "Total");
    EXPECT_EQ(TestSupport::Child<QLabel>(box, "Memory2_0")->text().toStdString(), "Available");
    EXPECT_NE(TestSupport::Child<QLabel>(box, "Memory1_1")->text().toStdString(), "0");
    // The federation's web address is the contact's last line.
    EXPECT_EQ(
        TestSupport::Child<QLabel>(box, "ContactMemo")->text().split(QLatin1Char('\n')).last().toStdString(),
        "www.norvane.org");
    TestSupport::ExpectNothingCut(box);
    EXPECT_TRUE(
        box.grab().save(QString::fromStdString(TestSupport::ScreenshotFile("AboutForm.png").string())));
    QTest::mouseClick(TestSupport::Child<QPushButton>(box, "OkBtn"), Qt::LeftButton);
  });
}

TEST_F(HelpAboutTest, EscAndTheFrameCloseIt) {
  Start();
  About([](TAboutFrm& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  About([](TAboutFrm& box) { box.close(); });
}

}  // namespace
