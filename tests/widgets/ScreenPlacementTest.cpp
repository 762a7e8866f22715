// Where a window opens: the rule (centred on the window it belongs to,
// moved onto the screen's available area) and Qt's own dialogs that the
// program opens, a box and a file chooser, over a window at the bottom of
// its screen.

#include "widgets/ScreenPlacement.h"

#include "common/TestFolder.h"
#include "guisupport/HelpKey.h"
#include "guisupport/HelpView.h"
#include "guisupport/Screenshots.h"
#include "guisupport/ShownPlace.h"
#include "guisupport/TestTimers.h"
#include "guisupport/WindowSystem.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/HelpViewer.h"
#include "widgets/QtUiServices.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Platform::BoxButtons;
using Platform::BoxIcon;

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

TEST(FrameBesideTest, BesideTheOtherFrameCoveringNoneOfIt) {
  const QRect area(0, 32, 1366, 736);
  const QRect frame(5, 5, 640, 560);
  const QSize least(200, 150);
  struct Case {
    const char* name;
    QRect beside;
    QRect placed;
  };
  const Case cases[] = {
      {"room on the right: there, level with its middle", {100, 300, 400, 150}, {500, 94, 640, 560}},
      {"room on the left only", {800, 300, 400, 150}, {160, 94, 640, 560}},
      {"room below only", {400, 40, 566, 150}, {362, 190, 640, 560}},
      {"room for none whole: the side with most room, narrower", {483, 309, 400, 150}, {883, 103, 483, 560}},
      {"room for none at its least: over it", {10, 40, 1346, 720}, {363, 120, 640, 560}},
  };
  for (const Case& c : cases) {
    const QRect placed = ToolsGUI::FrameBeside(frame, least, c.beside, area);
    EXPECT_EQ(placed, c.placed) << c.name;
    EXPECT_TRUE(area.contains(placed)) << c.name;
  }
}

// A window as low as its screen allows, active, as the main window over
// which the program opens its boxes and choosers.
class QtDialogsOnScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    owner_.resize(800, 560);
    owner_.show();
    ASSERT_TRUE(TestSupport::MovedLow(owner_));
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

  // A box saying the file is corrupt, whose Help shows the help window;
  // look sees the box and the help once it is on the screen, then OK
  // closes the box. False when no help showed.
  bool HelpOnABox(const std::function<void(QMessageBox&, QWidget&)>& look) {
    bool timedOut = false;
    bool shown = false;
    timers_.WhenModalShows<QMessageBox>(
        [&](QMessageBox* box) {
          box->button(QMessageBox::Help)->click();
          QWidget* help = ToolsGUI::HelpViewerWindow();
          // Shown again in a frame of its own at its new place: until a
          // window manager has taken the window off the screen and framed
          // it again, it may still stand in its old frame.
          shown = help != nullptr && TestSupport::SettledOnTheScreen(*help);
          if (shown) look(*box, *help);
          box->button(QMessageBox::Ok)->click();
        },
        timedOut);
    ui_.messageBox("OPERATOR ERROR", Tools::LoadText(TextId::MessageFileCorrupt), BoxIcon::Warning,
                   BoxButtons::Ok);
    EXPECT_FALSE(timedOut);
    return shown;
  }

  // The help window F1 on the window below opens, once it stands where the
  // program placed it; nullptr when none opened.
  QWidget* HelpOnF1() {
    QApplication::setActiveWindow(&owner_);
    QTest::keyClick(&owner_, Qt::Key_F1);
    QWidget* help = ToolsGUI::HelpViewerWindow();
    EXPECT_TRUE(help != nullptr && TestSupport::SettledOnTheScreen(*help));
    return help;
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

// A file chooser the director moved opens where he left it, moved back
// only as far as needed onto the screen.
TEST_F(QtDialogsOnScreenTest, AFileChooserOpensWhereTheDirectorMovedIt) {
  std::vector<QRect> frames;
  const auto open = [&](const QPoint& moveTo) {
    bool timedOut = false;
    timers_.WhenModalShows<QFileDialog>(
        [&](QFileDialog* chooser) {
          frames.push_back(chooser->frameGeometry());
          if (!moveTo.isNull()) chooser->move(moveTo);
          chooser->reject();
        },
        timedOut);
    ui_.openFileName("OPEN TOURNAMENT FILE", "Tournament File (*.kpf)", TestSupport::TestFolder());
    EXPECT_FALSE(timedOut);
  };
  const QPoint aside = Area().topLeft() + QPoint(20, 10);
  open(aside);
  // Half of it past the screen's right edge.
  open(QPoint(Area().right() - frames.back().width() / 2, Area().top() + 30));
  open({});
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].topLeft(), aside) << "where it was moved to";
  EXPECT_EQ(frames[2].topLeft(), QPoint(Area().right() + 1 - frames[2].width(), Area().top() + 30))
      << "moved in as far as needed";
}

// Each box speaks of the window below it: one opens over it even after the
// director moved another aside.
TEST_F(QtDialogsOnScreenTest, ABoxOpensOverItsWindowAlsoAfterOneWasMoved) {
  bool timedOut = false;
  timers_.WhenModalShows<QMessageBox>(
      [this](QMessageBox* box) {
        box->move(Area().topLeft());
        box->button(QMessageBox::Ok)->click();
      },
      timedOut);
  ui_.messageBox("WARNING", "Moved aside", {}, {});
  EXPECT_FALSE(timedOut);
  QApplication::setActiveWindow(&owner_);
  ExpectShownOnScreen<QMessageBox>([this] { ui_.messageBox("WARNING", "Low on the screen", {}, {}); });
}

// Help on a box opens the error messages at the text's own entry, beside
// the box, hiding none of it: also when the help window, shown before,
// stands where the box opens.
TEST_F(QtDialogsOnScreenTest, HelpOnABoxOpensBesideItAtTheTextsEntry) {
  const fs::path helpFolder = HelpPath(FileNames::MainHelpFile).parent_path();
  fs::create_directories(helpFolder);
  fs::copy_file(TestSupport::SourcePath("resources/help/Tarnel.html"), helpFolder / "Tarnel.html",
                fs::copy_options::overwrite_existing);
  const struct {
    int text;
    BoxButtons buttons;
    const char* words;  // of the entry
  } cases[] = {
      {TextId::MessageFileCorrupt, BoxButtons::Ok, "The file is corrupt"},
      {TextId::WarningSodosFlawed, BoxButtons::OkCancel, "The SoDoS tie-break is flawed"},
      {TextId::NotEnoughMemoryHelp, BoxButtons::Ok, "Not enough memory - press Help"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    bool timedOut = false;
    QRect boxFrame;
    QRect helpFrame;
    std::string entry;
    // The window system makes the window below active again as a box
    // closes; the box opens over it.
    QApplication::setActiveWindow(&owner_);
    timers_.WhenModalIsActive<QMessageBox>(
        [&](QMessageBox* box) {
          if (QWidget* help = ToolsGUI::HelpViewerWindow()) help->move(box->pos());
          QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
          if (QTest::qWaitFor([] { return ToolsGUI::HelpViewerVisible(); })) {
            boxFrame = box->frameGeometry();
            helpFrame = ToolsGUI::HelpViewerWindow()->frameGeometry();
            entry = TestSupport::HelpEntryInView(QString::number(c.text));
            ToolsGUI::HelpViewerWindow()->grab().save(
                QString::fromStdString(TestSupport::ScreenshotFile("help-beside-box.png").string()));
          }
          box->button(QMessageBox::Ok)->click();
        },
        timedOut);
    ui_.messageBox("OPERATOR ERROR", Tools::LoadText(c.text), BoxIcon::Warning, c.buttons);
    EXPECT_FALSE(timedOut);
    ASSERT_FALSE(helpFrame.isEmpty()) << "no help shown";
    EXPECT_FALSE(helpFrame.intersects(boxFrame));
    EXPECT_TRUE(Area().contains(helpFrame));
    EXPECT_NE(entry.find(c.words), std::string::npos) << entry;
  }
}

// A dialog placed before a window manager has framed the window below it
// takes its frame to be as wide as that window's, which has none yet. Once
// framed itself, with a frame a border wider all round, it still lies wholly
// on the screen. The window below stands here for one not yet framed: no
// window manager ever frames it.
TEST_F(QtDialogsOnScreenTest, ADialogPlacedBeforeItsFrameWasKnownStaysOnTheScreen) {
  QWidget below(nullptr, Qt::Window | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
  below.setGeometry(Area().left(), Area().bottom() + 1 - 200, 600, 200);
  below.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
  QApplication::setActiveWindow(&below);
  // Taller than the window below: it goes down to the area's bottom edge.
  ToolsGUI::OnScreen<QDialog> dialog(&below);
  dialog.resize(400, 300);
  bool timedOut = false;
  QRect frame;
  timers_.WhenModalShows<QDialog>(
      [&](QDialog* shown) {
        EXPECT_TRUE(TestSupport::SettledOnTheScreen(*shown));
        frame = TestSupport::ShownFrame(*shown);
        shown->reject();
      },
      timedOut);
  dialog.exec();
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(Area().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << ", bottom " << frame.bottom();
}

// The help window shown again and again, for a dialog (F1 there makes it
// the dialog's own window, and it closes with the dialog) and on its own,
// closed by Esc each time, stays where it first stood.
TEST_F(QtDialogsOnScreenTest, TheHelpWindowShownAgainAndAgainStaysPut) {
  TestSupport::InstallHelpPage(FileNames::MainHelpFile);
  std::vector<QPoint> places;
  // F1 for the window below, or for a dialog over it; the help's place,
  // then Esc in it.
  const auto showHelp = [&] {
    ToolsGUI::ShowHelpTopic(HelpPath(FileNames::MainHelpFile), ToolsGUI::ErrorMessagesTopic);
    QWidget* help = ToolsGUI::HelpViewerWindow();
    ASSERT_NE(help, nullptr);
    if (places.empty()) {
      ASSERT_TRUE(TestSupport::SettledOnTheScreen(*help));
    } else {
      EXPECT_TRUE(TestSupport::ShownAt(*help, places.front())) << "showing " << places.size() + 1;
    }
    places.push_back(TestSupport::ShownFrame(*help).topLeft());
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
  };
  for (int showing = 0; showing < 4; ++showing) {
    ToolsGUI::OnScreen<QDialog> dialog(&owner_);
    dialog.resize(300, 200);
    bool timedOut = false;
    timers_.WhenModalShows<QDialog>(
        [&](QDialog* shown) {
          showHelp();
          shown->reject();
        },
        timedOut);
    dialog.exec();
    EXPECT_FALSE(timedOut);
  }
  for (int showing = 0; showing < 2; ++showing) showHelp();
  EXPECT_EQ(places.size(), 6u);
}

// Help on a box moves the help window beside the box: the program's own
// move, which a help window made afresh does not take for the director's. A
// move of his is taken.
TEST_F(QtDialogsOnScreenTest, OnlyTheDirectorsMoveOfTheHelpWindowIsRemembered) {
  TestSupport::InstallHelpPage(FileNames::MainHelpFile);
  QWidget* help = HelpOnF1();
  ASSERT_NE(help, nullptr);
  const QPoint first = TestSupport::ShownFrame(*help).topLeft();
  // The box belongs to the window below, where the director is again.
  QApplication::setActiveWindow(&owner_);
  QRect beside;
  ASSERT_TRUE(HelpOnABox([&](QMessageBox&, QWidget& shown) { beside = TestSupport::ShownFrame(shown); }))
      << "no help on the box";
  ASSERT_NE(beside.topLeft(), first) << "the help window was not moved beside the box";
  ToolsGUI::CloseHelpViewer();
  ToolsGUI::DestroyHelpViewer();
  help = HelpOnF1();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(TestSupport::ShownAt(*help, first)) << "a new help window, after help on a box";

  ASSERT_TRUE(TestSupport::MovedByTheDirector(*help, QPoint(-41, -29)));
  const QPoint left = TestSupport::ShownFrame(*help).topLeft();
  ToolsGUI::CloseHelpViewer();
  ToolsGUI::DestroyHelpViewer();
  help = HelpOnF1();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(TestSupport::ShownAt(*help, left)) << "a new help window, after the director moved one";
}

// Help on a box puts the help window beside the box, narrowed when it must
// be. F1 after the box has gone opens the help window as it was before: at
// its own size where it first opened, or where the director last had it.
TEST_F(QtDialogsOnScreenTest, F1AfterHelpOnABoxOpensTheHelpAsItWas) {
  TestSupport::InstallHelpPage(FileNames::MainHelpFile);
  QWidget* help = HelpOnF1();
  ASSERT_NE(help, nullptr);
  const QRect own = TestSupport::ShownFrame(*help);
  const struct {
    const char* name;
    bool afresh;     // the help window first shown on the box
    QPoint movedBy;  // by the director beside the box; none when null
  } cases[] = {
      {"shown before the box", false, {}},
      {"first shown on the box", true, {}},
      {"moved by the director beside the box", false, {-41, -29}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsGUI::CloseHelpViewer();
    if (c.afresh) ToolsGUI::DestroyHelpViewer();
    QApplication::setActiveWindow(&owner_);
    QRect beside;
    ASSERT_TRUE(HelpOnABox([&](QMessageBox&, QWidget& shown) {
      beside = TestSupport::ShownFrame(shown);
      if (!c.movedBy.isNull()) {
        EXPECT_TRUE(TestSupport::MovedByTheDirector(shown, c.movedBy));
        beside = TestSupport::ShownFrame(shown);
      }
    })) << "no help on the box";
    ASSERT_NE(beside, own) << "the help window was not put beside the box";
    help = HelpOnF1();
    ASSERT_NE(help, nullptr);
    const QRect expected =
        c.movedBy.isNull() ? own : ToolsGUI::KeptFrame(QRect(beside.topLeft(), own.size()), Area());
    EXPECT_TRUE(TestSupport::ShownAt(*help, expected.topLeft()));
    EXPECT_EQ(TestSupport::ShownFrame(*help).size(), own.size());
  }
}

// A box shown while the help window is the active one belongs to it; help
// on that box opens beside it all the same.
TEST_F(QtDialogsOnScreenTest, HelpOnABoxOfTheHelpWindowOpensBesideIt) {
  TestSupport::InstallHelpPage(FileNames::MainHelpFile);
  ToolsGUI::ShowHelpTopic(HelpPath(FileNames::MainHelpFile), 0);
  QWidget* help = ToolsGUI::HelpViewerWindow();
  ASSERT_NE(help, nullptr);
  QApplication::setActiveWindow(help);
  QRect boxFrame;
  QRect helpFrame;
  ASSERT_TRUE(HelpOnABox([&](QMessageBox& box, QWidget& shown) {
    EXPECT_EQ(box.parentWidget(), help);
    boxFrame = TestSupport::ShownFrame(box);
    helpFrame = TestSupport::ShownFrame(shown);
  })) << "no help on the box";
  EXPECT_FALSE(helpFrame.intersects(boxFrame));
}

}  // namespace
