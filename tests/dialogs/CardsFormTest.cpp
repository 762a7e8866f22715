#include "dialogs/CardsForm.h"

#include "common/FakeUiServices.h"
#include "dialogs/CardsMUI.h"
#include "dialogs/CardsTube.h"
#include "guisupport/Children.h"
#include "guisupport/Screenshots.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/RegisterFixture.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CardsMaster::MCardsTube;

// The keys go where the director's would: to the focused control.
void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// Replaces the text of the focused box by typing.
void Type(const char* text) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(focused, Qt::Key_Backspace);
  QTest::keyClicks(focused, QString::fromLatin1(text));
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

class CardsFormTest : public testing::Test {
 protected:
  TCardsFrm& Open(int maximum, int first, int last) {
    tube = std::make_unique<MCardsTube>(maximum, first, last);
    form = std::make_unique<TCardsFrm>(nullptr, tube.get());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }

  template <typename W>
  W* Child(const char* name) {
    return TestSupport::Child<W>(*form, name);
  }

  // Asks for the range as the cards command does, over 20 player records
  // with 1 to 24 preset, answered by answer once the dialog is active.
  bool Ask(const std::function<void(TCardsFrm&)>& answer, int& first, int& last) {
    bool timedOut = false;
    timers_.WhenModalIsActive<TCardsFrm>([&answer](TCardsFrm* shown) { answer(*shown); }, timedOut);
    first = 1;
    last = 24;
    const bool ok = PrintMUI::CardsRangeForm(nullptr, 20, first, last);
    EXPECT_FALSE(timedOut);
    return ok;
  }

  TestSupport::FakeUiServices ui;
  std::unique_ptr<MCardsTube> tube;
  std::unique_ptr<TCardsFrm> form;
  // Last, so that its timers go before the form they act on.
  TestSupport::TestTimers timers_;
};

TEST_F(CardsFormTest, OpensWithItsTextsThePresetRangeAndTheFirstPlaceToType) {
  Open(20, 1, 24);
  EXPECT_EQ(form->windowTitle().toStdString(), "CARDS PRINT - RANGE");
  EXPECT_EQ(Child<QLabel>("InstructLbl")->text().toStdString(),
            "Please specify player range (in Rank order)");
  EXPECT_EQ(Child<QLabel>("FirstLbl")->text().toStdString(), "First");
  EXPECT_EQ(Child<QLabel>("LastLbl")->text().toStdString(), "Last");
  EXPECT_EQ(Child<QPushButton>("OkBtn")->text().toStdString(), "OK");
  EXPECT_EQ(Text(Child<QLineEdit>("FirstEd")), "1");
  EXPECT_EQ(Text(Child<QLineEdit>("LastEd")), "24");
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("FirstEd"));

  // Up to four digits, nothing else.
  Type("12a3456");
  EXPECT_EQ(Text(Child<QLineEdit>("FirstEd")), "1234");
  // Tab goes on to Last and to OK.
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("LastEd"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>("OkBtn"));
}

TEST_F(CardsFormTest, ARangeAboveTheRecordsIsRefusedUntilTheDirectorLowersIt) {
  bool stayedOpen = false;
  int first = 0;
  int last = 0;
  const bool ok = Ask(
      [&](TCardsFrm& f) {
        Press(Qt::Key_Return);  // the preset 1 to 24 of 20 records
        stayedOpen = f.isVisible();
        Press(Qt::Key_Tab);
        Type("20");
        Press(Qt::Key_Return);
      },
      first, last);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(ok);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 20);
  EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{"First or Last is too high"});
  EXPECT_EQ(ui.boxes().front().caption, "OPERATOR ERROR");
}

TEST_F(CardsFormTest, EachRefusedRangeKeepsTheDialogOpenWithWhatWasTyped) {
  struct Case {
    const char* first;
    const char* last;
    const char* box;
  };
  const Case cases[] = {
      {"10", "5", "Require First <= Last"},
      {"30", "5", "First or Last is too high"},
      {"0", "5", "First must be 1 or more"},
      {"", "5", "'' is not a whole number."},
  };
  std::vector<std::string> kept;
  int first = 0;
  int last = 0;
  const bool ok = Ask(
      [&](TCardsFrm& f) {
        for (const Case& c : cases) {
          TestSupport::Child<QLineEdit>(f, "FirstEd")->setFocus();
          Type(c.first);
          Press(Qt::Key_Tab);
          Type(c.last);
          QTest::mouseClick(TestSupport::Child<QPushButton>(f, "OkBtn"), Qt::LeftButton);
          if (f.isVisible()) kept.push_back(Text(TestSupport::Child<QLineEdit>(f, "FirstEd")));
        }
        Press(Qt::Key_Escape);
      },
      first, last);
  EXPECT_FALSE(ok) << "Esc leaves without OK";
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 24);
  EXPECT_EQ(kept, (std::vector<std::string>{"10", "30", "0", ""}));
  std::vector<std::string> boxes;
  for (const Case& c : cases) boxes.push_back(c.box);
  EXPECT_EQ(ui.boxTexts(), boxes);
}

TEST_F(CardsFormTest, OneCardAndAClosedWindowAsksNothingMore) {
  int first = 0;
  int last = 0;
  EXPECT_TRUE(Ask(
      [](TCardsFrm&) {
        Type("7");
        Press(Qt::Key_Tab);
        Type("7");
        Press(Qt::Key_Enter);
      },
      first, last));
  EXPECT_EQ(first, 7);
  EXPECT_EQ(last, 7);
  EXPECT_FALSE(Ask([](TCardsFrm& f) { f.close(); }, first, last));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 24);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(CardsFormTest, PictureOfTheDialogShowsEveryTextWhole) {
  Open(20, 1, 24);
  QApplication::processEvents();
  EXPECT_GE(form->width(), 239);
  EXPECT_GE(form->height(), 163);
  TestSupport::ExpectNothingCut(*form);
  EXPECT_TRUE(
      form->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("CardsForm.png").string())));
}

}  // namespace
