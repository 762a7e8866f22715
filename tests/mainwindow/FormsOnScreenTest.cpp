// Every form and dialog the director opens from the main window lies
// wholly on the available area of the main window's screen, however low
// the main window stands: it is moved to the bottom of its screen and each
// window is looked at as it opens. test_gui.OnALaptopScreen runs these on a
// 1366x768 screen of the offscreen platform, test_gui.PicturesOnAnXServer
// on a 1366x768 X server, and test_gui.PlacesUnderAWindowManager those on
// where windows stand as the director sees them there with a window manager
// framing them.

#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "guisupport/HelpKey.h"
#include "guisupport/ShownPlace.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegGrid.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/SystemServices.h"
#include "widgets/HelpViewer.h"
#include "widgets/QtSystemServices.h"
#include "widgets/QtUiServices.h"
#include "widgets/ScreenPlacement.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class FormsOnScreenTest : public TestSupport::MainWindowFixture {
 protected:
  // The main window started over a tournament of players players (every
  // listedEvery-th only listed) and rounds rounds, played of them played,
  // then moved as low as it goes whole on its screen.
  void StartLow(int players, int listedEvery, int rounds, int played) {
    TestSupport::InstallHelpPage(FileNames::MainHelpFile);
    // The rating export reads the rating club codes before its dialog.
    TestSupport::WriteFileBytes(AppPath(FileNames::RatingClubCodeFile), "Low,LOW\r\n");
    TestSupport::BuildRegister(players, listedEvery, "low.kpf");
    TheTourMaster.name = "Low Cup";
    TheTourMaster.rules.rounds = rounds;
    for (GPlayer& player : TheTourMaster.players) player.games.resize(static_cast<std::size_t>(rounds));
    ASSERT_TRUE(TheTourMaster.SaveTournament());
    if (played > 0) {
      ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(played));
    }
    ASSERT_NO_FATAL_FAILURE(StartOverTheFile());
    // The window as the preferences first make it, 800 by 600 with its
    // frame; on a 1366x768 screen its top is then at 168.
    window_->showNormal();
    ASSERT_TRUE(TestSupport::MovedLow(*window_, QSize(800, 600)));
    ASSERT_EQ(window_->frameGeometry().bottom(), Area().bottom()) << "the main window could not be moved low";
    ASSERT_GT(window_->frameGeometry().top(), Area().top()) << "the main window fills the screen's height";
  }

  QRect Area() const { return window_->screen()->availableGeometry(); }

  // shown lies wholly on the screen; on a screen too small for it (the
  // offscreen platform's own is 800 wide), its top left corner does.
  void ExpectOnScreen(const QWidget& shown, const std::string& what) const {
    const QRect frame = shown.frameGeometry();
    const QRect area = Area();
    const bool across = frame.width() > area.width()
                            ? frame.left() == area.left()
                            : frame.left() >= area.left() && frame.right() <= area.right();
    const bool down = frame.height() > area.height()
                          ? frame.top() == area.top()
                          : frame.top() >= area.top() && frame.bottom() <= area.bottom();
    EXPECT_TRUE(across && down) << what << " at " << frame.x() << "," << frame.y() << " " << frame.width()
                                << "x" << frame.height() << " on " << area.width() << "x" << area.height();
  }

  // Each item (a menu item's or a button's name) opens a modal dialog that
  // lies on the screen; it is then cancelled.
  void ExpectDialogsOnScreen(const std::vector<const char*>& items) {
    for (const char* item : items) {
      bool timedOut = false;
      bool seen = false;
      timers_.WhenModalShows<QDialog>(
          [&](QDialog* dialog) {
            seen = true;
            EXPECT_TRUE(TestSupport::WindowsSettled());
            ExpectOnScreen(*dialog, std::string(item) + " opens " + dialog->metaObject()->className());
            dialog->reject();
          },
          timedOut);
      QApplication::setActiveWindow(window_.get());
      if (auto* button = window_->findChild<QPushButton*>(QString::fromLatin1(item))) {
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        Trigger(item);
      }
      EXPECT_TRUE(seen) << item << " opened no dialog";
      EXPECT_FALSE(timedOut) << item;
    }
  }
};

// The form of a tournament of twelve rounds is at its tallest.
TEST_F(FormsOnScreenTest, TheEditPlayerFormKeepsSaveHelpAndCloseOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartLow(10, 0, 12, 0));
  ClickGridCell(RegGUI::RegColumns::Name, 3);
  TEditPlayerFrm& form = EditForm();
  ASSERT_TRUE(form.isVisible());
  // As it stands once its controls have been laid out.
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ExpectOnScreen(form, "the Edit Player form");

  for (const char* name : {"OKBtn", "HelpBtn", "CloseBtn"}) {
    const auto* button = TestSupport::Child<QPushButton>(form, name);
    ASSERT_NE(button, nullptr) << name;
    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_TRUE(Area().contains(onScreen)) << name << " at " << onScreen.y() << " - " << onScreen.bottom();
  }
  // Opened again after the main window moved, it follows it.
  form.close();
  window_->move(Area().topLeft());
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ClickGridCell(RegGUI::RegColumns::Name, 4);
  ASSERT_TRUE(form.isVisible());
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ExpectOnScreen(form, "the Edit Player form opened again");
  EXPECT_TRUE(form.frameGeometry().intersects(window_->frameGeometry()));
}

// A form the director moved aside opens there again, for the next player
// as for a dialog made afresh at each opening, moved only as far as it must
// be to lie wholly on the screen.
TEST_F(FormsOnScreenTest, AFormTheDirectorMovedOpensWhereHeLeftIt) {
  ASSERT_NO_FATAL_FAILURE(StartLow(10, 0, 12, 0));
  const QPoint aside = Area().topLeft() + QPoint(30, 20);
  // Where a frame of width and height moved to at, half past the screen's
  // right or bottom edge, comes back to.
  const auto backOnScreen = [this](QPoint at, int width, int height) {
    return QPoint(std::max(Area().left(), std::min(at.x(), Area().right() + 1 - width)),
                  std::max(Area().top(), std::min(at.y(), Area().bottom() + 1 - height)));
  };
  TEditPlayerFrm& form = EditForm();
  const auto openPlayer = [&](int row) {
    ClickGridCell(RegGUI::RegColumns::Name, row);
    ASSERT_TRUE(form.isVisible());
    ASSERT_TRUE(TestSupport::WindowsSettled());
  };
  ASSERT_NO_FATAL_FAILURE(openPlayer(3));
  form.move(aside);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  form.close();
  ASSERT_NO_FATAL_FAILURE(openPlayer(4));
  EXPECT_EQ(form.pos(), aside) << "the next player opens where the form was left";
  const QPoint halfOff(Area().right() - form.frameGeometry().width() / 2, aside.y());
  form.move(halfOff);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  form.close();
  ASSERT_NO_FATAL_FAILURE(openPlayer(5));
  EXPECT_EQ(form.pos(), backOnScreen(halfOff, form.frameGeometry().width(), form.frameGeometry().height()));
  ExpectOnScreen(form, "the Edit Player form moved back");
  form.close();

  // The Rules dialog: moved aside, then half below the screen's bottom.
  std::vector<QRect> frames;
  const auto openRules = [&](QPoint moveTo) {
    bool timedOut = false;
    timers_.WhenModalShows<QDialog>(
        [&](QDialog* dialog) {
          frames.push_back(dialog->frameGeometry());
          if (!moveTo.isNull()) dialog->move(moveTo);
          dialog->reject();
        },
        timedOut);
    QApplication::setActiveWindow(window_.get());
    Trigger("SettingsRules");
    EXPECT_FALSE(timedOut);
  };
  openRules(aside);
  openRules(QPoint(aside.x(), Area().bottom() - frames.back().height() / 2));
  openRules({});
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].topLeft(), aside) << "the dialog opens where it was left";
  EXPECT_EQ(frames[2].topLeft(), backOnScreen(QPoint(aside.x(), Area().bottom() - frames[1].height() / 2),
                                              frames[2].width(), frames[2].height()));
}

// The print dialog after the cards' range opens over the main window like
// every other dialog, though as the range closes no window is active.
TEST_F(FormsOnScreenTest, ThePrintDialogAfterTheCardsRangeOpensOverTheMainWindow) {
  ASSERT_NO_FATAL_FAILURE(StartLow(10, 0, 3, 2));
  bool timedOut = false;
  QRect printFrame;
  timers_.WhenModalShows<QDialog>(
      [&](QDialog* range) {
        timers_.WhenModalShows<QPrintDialog>(
            [&](QPrintDialog* print) {
              printFrame = print->frameGeometry();
              ExpectOnScreen(*print, "the print dialog");
              print->reject();
            },
            timedOut);
        range->accept();
      },
      timedOut);
  QApplication::setActiveWindow(window_.get());
  Trigger("PrShopCards");
  EXPECT_FALSE(timedOut);
  ASSERT_FALSE(printFrame.isEmpty()) << "no print dialog";
  const QPoint middle = window_->frameGeometry().center();
  EXPECT_LE(std::abs(printFrame.center().x() - middle.x()), 1) << printFrame.center().x();
  EXPECT_LE(std::abs(printFrame.center().y() - middle.y()), 1) << printFrame.center().y();
}

TEST_F(FormsOnScreenTest, TheDialogsAndWindowsOfARegisterLieOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartLow(8, 4, 12, 0));
  ExpectDialogsOnScreen({"FileNew", "SettingsRules", "SettingsTraining", "SettingsPreferences", "ToolsGroups",
                         "HelpAbout", "PrShopSetup", "CloseBtn"});

  QTest::mouseClick(Child<QPushButton>("FindBtn"), Qt::LeftButton);
  QWidget* find = nullptr;
  for (QWidget* shown : QApplication::topLevelWidgets()) {
    if (shown->isVisible() && shown->inherits("TSeekFrm")) find = shown;
  }
  ASSERT_NE(find, nullptr) << "Find opened no form";
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ExpectOnScreen(*find, "the Find form");
  find->close();

  Trigger("HelpOverview");
  ASSERT_TRUE(ToolsGUI::HelpViewerVisible());
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ExpectOnScreen(*ToolsGUI::HelpViewerWindow(), "the help window");
}

TEST_F(FormsOnScreenTest, TheDialogsOfAPlayedTournamentLieOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartLow(10, 0, 3, 2));
  ExpectDialogsOnScreen({"FileRatingFileMi", "PrShopCards", "ToolsViewRank", "ToolsViewPrizes"});
}

// A box the start-up shows, here for a preferences file with a setting it
// cannot read, stands over the main window as the director sees it, and the
// main window stands in the middle of its screen. Until it shows, the
// window's frame is not known: it is centred within that frame's width.
TEST_F(FormsOnScreenTest, TheStartUpBoxOpensOverTheMainWindow) {
  TestSupport::WriteFileBytes(AppPath(FileNames::PrefsFile), "REUSEWINDOW=yes\r\n");
  // Real boxes and the real work area (which chooses how the window starts)
  // for this start, as the program has them; the scripted boxes after it.
  struct AsTheProgram {
    explicit AsTheProgram(Platform::UiServices& after) : after_(after) {
      Platform::SetCurrentUi(&boxes_);
      Tools::SetSystemServices(&system_);
    }
    ~AsTheProgram() {
      Tools::SetSystemServices(nullptr);
      Platform::SetCurrentUi(&after_);
    }
    AsTheProgram(const AsTheProgram&) = delete;
    AsTheProgram& operator=(const AsTheProgram&) = delete;
    QtUiServices boxes_;
    QtSystemServices system_;
    Platform::UiServices& after_;
  } asTheProgram(ui_);
  constexpr int FrameWidth = 2;
  const auto near = [](const QPoint& one, const QPoint& other) {
    return std::abs(one.x() - other.x()) <= FrameWidth && std::abs(one.y() - other.y()) <= FrameWidth;
  };
  bool timedOut = false;
  bool over = false;
  QRect boxFrame;
  QRect mainFrame;
  timers_.WhenModalShows<QMessageBox>(
      [&](QMessageBox* box) {
        over = QTest::qWaitFor(
            [&] {
              if (!TestSupport::OnTheScreen(*box) || !TestSupport::OnTheScreen(*window_)) return false;
              boxFrame = TestSupport::ShownFrame(*box);
              mainFrame = TestSupport::ShownFrame(*window_);
              return near(boxFrame.center(), mainFrame.center());
            },
            10000);
        box->button(QMessageBox::Ok)->click();
      },
      timedOut);
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_FALSE(timedOut);
  ASSERT_FALSE(boxFrame.isEmpty()) << "no box at the start-up";
  EXPECT_TRUE(over) << "the box's middle " << boxFrame.center().x() << "," << boxFrame.center().y()
                    << ", the main window's " << mainFrame.center().x() << "," << mainFrame.center().y();
  const QRect area = window_->screen()->availableGeometry();
  const QPoint centred = ToolsGUI::PlacedFrame(mainFrame, area, area).topLeft();
  EXPECT_TRUE(near(mainFrame.topLeft(), centred))
      << "the main window at " << mainFrame.x() << "," << mainFrame.y() << ", centred at " << centred.x()
      << "," << centred.y();
}

// A window the director moved opens again exactly where he left it: shown
// again, made afresh, modal or not.
TEST_F(FormsOnScreenTest, AWindowOpensExactlyWhereTheDirectorLeftIt) {
  ASSERT_NO_FATAL_FAILURE(StartLow(10, 0, 12, 0));
  // Runs act on the window of a kind while it is up, then closes it.
  using Shown = std::function<void(const std::function<void(QWidget&)>&)>;
  int row = 2;
  const Shown editForm = [&](const std::function<void(QWidget&)>& act) {
    ClickGridCell(RegGUI::RegColumns::Name, ++row);
    ASSERT_TRUE(EditForm().isVisible());
    act(EditForm());
    EditForm().close();
  };
  const auto modal = [this](const char* item) {
    return [this, item](const std::function<void(QWidget&)>& act) {
      bool timedOut = false;
      timers_.WhenModalShows<QDialog>(
          [&](QDialog* dialog) {
            act(*dialog);
            dialog->reject();
          },
          timedOut);
      QApplication::setActiveWindow(window_.get());
      Trigger(item);
      EXPECT_FALSE(timedOut) << item;
    };
  };
  const Shown findForm = [&](const std::function<void(QWidget&)>& act) {
    QTest::mouseClick(Child<QPushButton>("FindBtn"), Qt::LeftButton);
    auto* find = window_->findChild<QWidget*>(QStringLiteral("SeekFrm"));
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(find->isVisible());
    act(*find);
    find->close();
  };
  const Shown help = [&](const std::function<void(QWidget&)>& act) {
    Trigger("HelpOverview");
    ASSERT_TRUE(ToolsGUI::HelpViewerVisible());
    act(*ToolsGUI::HelpViewerWindow());
    ToolsGUI::CloseHelpViewer();
  };
  const struct {
    const char* kind;
    Shown shown;
  } kinds[] = {
      {"the Edit Player form, shown again", editForm},
      {"the Rules dialog, made afresh", modal("SettingsRules")},
      {"the Find form, shown again", findForm},
      {"the help window, shown again", help},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.kind);
    QPoint left;
    kind.shown([&](QWidget& window) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return TestSupport::OnTheScreen(window); }, 10000));
      ASSERT_TRUE(TestSupport::MovedByTheDirector(window, QPoint(-37, -23)));
      left = TestSupport::ShownFrame(window).topLeft();
    });
    kind.shown([&](QWidget& window) { EXPECT_TRUE(TestSupport::ShownAt(window, left)); });
  }
}

}  // namespace
