// Help|About through the real main window: the box shows the program's
// icon, the version and the memory, and OK, Esc or the frame close it.

#include "dialogs/AboutForm.h"
#include "guisupport/Children.h"
#include "guisupport/Screenshots.h"
#include "mainwindow/Application.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegisterFixture.h"

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The share of an image's pixels that are fully opaque.
double OpaqueShare(const QImage& image) {
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
  }
  return image.isNull() ? 0.0 : static_cast<double>(opaque) / (image.width() * image.height());
}

class HelpAboutTest : public TestSupport::MainWindowFixture {
 protected:
  // The application as the program's start-up dresses it.
  void SetUp() override { TarnelApp::GiveApplicationIcon(); }
  void TearDown() override {
    MainWindowFixture::TearDown();
    QApplication::setWindowIcon(QIcon());
  }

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

TEST_F(HelpAboutTest, TheProgramsIconMarksTheWindowsAndStandsTopRightInTheBox) {
  Start();
  // Drawn for the sizes the window system asks for, each a picture and no
  // blank: the board's wood fills most of it.
  const QIcon icon = window_->windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    EXPECT_GT(OpaqueShare(icon.pixmap(size, size).toImage()), 0.8);
  }
  About([](TAboutFrm& box) {
    EXPECT_FALSE(box.windowIcon().isNull());
    const auto* image = TestSupport::Child<QLabel>(box, "TarnelImage");
    ASSERT_FALSE(image->pixmap().isNull());
    EXPECT_EQ(image->size(), QSize(32, 32));
    EXPECT_GT(OpaqueShare(image->pixmap().toImage()), 0.8);
    // In the upper frame's top right corner, above the contact lines.
    const auto* upper = TestSupport::Child<QFrame>(box, "AboutBvl");
    const QRect place = image->geometry();
    EXPECT_EQ(image->parentWidget(), upper);
    EXPECT_LE(upper->width() - place.right(), 20);
    EXPECT_LE(place.top(), 20);
    EXPECT_LT(place.bottom(), TestSupport::Child<QLabel>(box, "ContactMemo")->geometry().top());
    box.close();
  });
}

TEST_F(HelpAboutTest, EscAndTheFrameCloseIt) {
  Start();
  About([](TAboutFrm& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  About([](TAboutFrm& box) { box.close(); });
}

}  // namespace
