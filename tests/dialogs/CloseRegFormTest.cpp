#include "dialogs/CloseRegForm.h"

#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/CloseRegTube.h"
#include "dialogs/QuestionFormsHelp.h"
#include "dialogs/TourMUI.h"
#include "guisupport/Children.h"
#include "guisupport/FormHelpCheck.h"
#include "guisupport/Mnemonics.h"
#include "guisupport/TestTimers.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using TourCloseRegMaster::MCloseRegTube;

// A control's text as shown, its underlined letter's mark taken out.
std::string Shown(const QAbstractButton* control) {
  QString text = control->text();
  return text.remove(QLatin1Char('&')).toStdString();
}

// The keys go where the director's would: to the focused control.
void Press(QWidget& form, Qt::Key key) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &form, key);
}

class CloseRegFormTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(6);
    TheTourMaster.name = "Spring Cup              ";
    TheTourMaster.year = 2004;
  }

  TCloseRegFrm& Open() {
    tube = std::make_unique<MCloseRegTube>();
    form = std::make_unique<TCloseRegFrm>(nullptr, tube.get());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }

  template <typename W>
  W* Child(const char* name) {
    return TestSupport::Child<W>(*form, name);
  }
  // The checked item's name; empty with none.
  std::string Checked() {
    for (const char* item : {"DeleteItem", "KeepItem", "LateItem"}) {
      if (Child<QRadioButton>(item)->isChecked()) return item;
    }
    return {};
  }

  // Opens the question as the close command does, answers it by answer
  // once it shows, and gives what the opener returned.
  bool Ask(const std::function<void(TCloseRegFrm&)>& answer, int& status) {
    bool timedOut = false;
    timers_.WhenModalShows<TCloseRegFrm>(
        [&answer](TCloseRegFrm* shown) {
          shown->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
          answer(*shown);
        },
        timedOut);
    status = 0;
    const bool result = TourMUI::CloseRegForm(nullptr, status);
    EXPECT_FALSE(timedOut);
    return result;
  }

  TestSupport::FakeUiServices ui;
  std::unique_ptr<MCloseRegTube> tube;
  std::unique_ptr<TCloseRegFrm> form;
  // Last, so that its timers go before the form they act on.
  TestSupport::TestTimers timers_;
};

TEST_F(CloseRegFormTest, OpensWithTheTitleTheQuestionAndDeleteChosen) {
  Open();
  EXPECT_EQ(form->windowTitle().toStdString(), "CLOSE REGISTER - Spring Cup  2004");
  EXPECT_EQ(Tools::ToStd(Child<QLabel>("NotRegText")->text()), Tools::LoadText(TextId::CloseRegisterText));
  EXPECT_EQ(Shown(Child<QRadioButton>("DeleteItem")),
            "DELETE  -  all unregistered players are PERMANENTLY deleted.");
  EXPECT_EQ(Shown(Child<QRadioButton>("KeepItem")), "KEEP      -  registered, but not playing in any round.");
  EXPECT_EQ(Shown(Child<QRadioButton>("LateItem")), "LATE      -  registered, will play from round 2 on.");
  EXPECT_NE(Tools::LoadText(TextId::CloseRegisterText).find("are NOT registered"), std::string::npos);
  TestSupport::ExpectMnemonicsWithoutClashes(*form);
  EXPECT_EQ(Checked(), "DeleteItem");
  EXPECT_EQ(QApplication::focusWidget(), Child<QRadioButton>("DeleteItem"));
  EXPECT_EQ(form->HelpFile(), HelpPath(CloseRegFormHelp::File));
  EXPECT_EQ(form->MainHelpContext(), CloseRegFormHelp::Form);
}

TEST_F(CloseRegFormTest, TheArrowsMoveTheChoiceAndTabGoesOnToTheButtons) {
  Open();
  Press(*form, Qt::Key_Down);
  EXPECT_EQ(Checked(), "KeepItem");
  Press(*form, Qt::Key_Down);
  EXPECT_EQ(Checked(), "LateItem");
  Press(*form, Qt::Key_Up);
  EXPECT_EQ(Checked(), "KeepItem");
  EXPECT_EQ(QApplication::focusWidget(), Child<QRadioButton>("KeepItem"));

  // The group is one stop: Tab leaves it for OK, Cancel, Help and comes
  // back to the item chosen.
  const char* const stops[] = {"OkBtn", "CancelBtn", "HelpBtn", "KeepItem"};
  for (const char* stop : stops) {
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(stop)) << stop;
  }
  EXPECT_EQ(Checked(), "KeepItem");
  EXPECT_EQ(tube->Choice, RegMaster::LateChoices::Delete) << "only OK writes the choice";
}

TEST_F(CloseRegFormTest, TheOpenerGivesTheStatusOfEachAnswer) {
  const struct {
    const char* name;
    std::function<void(TCloseRegFrm&)> answer;
    int status;
  } cases[] = {
      {"DELETE: Enter does nothing, OK pressed by its letter",
       [](TCloseRegFrm& f) {
         Press(f, Qt::Key_Return);
         ASSERT_TRUE(f.isVisible());
         QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
       },
       TextId::StatusLateDeleted},
      {"DELETE, OK pressed by Space",
       [](TCloseRegFrm& f) {
         Press(f, Qt::Key_Tab);
         Press(f, Qt::Key_Space);
       },
       TextId::StatusLateDeleted},
      {"LATE by the keys, then Enter",
       [](TCloseRegFrm& f) {
         Press(f, Qt::Key_Down);
         Press(f, Qt::Key_Down);
         Press(f, Qt::Key_Return);
       },
       TextId::StatusLateFromRound2},
      {"KEEP, then a click on OK",
       [](TCloseRegFrm& f) {
         Press(f, Qt::Key_Down);
         QTest::mouseClick(TestSupport::Child<QPushButton>(f, "OkBtn"), Qt::LeftButton);
       },
       TextId::StatusLateSleepAll},
      {"LATE, then Cancel",
       [](TCloseRegFrm& f) {
         Press(f, Qt::Key_Up);
         QTest::mouseClick(TestSupport::Child<QPushButton>(f, "CancelBtn"), Qt::LeftButton);
       },
       TextId::StatusRegisterLeftOpen},
      {"KEEP, then Esc",
       [](TCloseRegFrm& f) {
         Press(f, Qt::Key_Down);
         Press(f, Qt::Key_Escape);
       },
       TextId::StatusRegisterLeftOpen},
      {"closed by the frame", [](TCloseRegFrm& f) { f.close(); }, TextId::StatusRegisterLeftOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int status = 0;
    const bool chosen = Ask(c.answer, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(chosen, c.status < TextId::StatusRegisterLeftOpen);
  }
  EXPECT_TRUE(ui.boxes().empty());
}

// The dialog opens on DELETE, and Enter must never confirm a deletion of
// the players: whichever way the director came back to DELETE, no button is
// the default and Enter leaves the question open.
TEST_F(CloseRegFormTest, EnterNeverConfirmsADeletion) {
  const auto keys = [](std::vector<Qt::Key> pressed) {
    return [pressed](TCloseRegFrm& f) {
      for (const Qt::Key key : pressed) Press(f, key);
    };
  };
  // Alt and an item's letter choose it, as a click shows, a moment later.
  const auto letters = [](std::vector<std::pair<Qt::Key, const char*>> pressed) {
    return [pressed](TCloseRegFrm& f) {
      for (const auto& [key, item] : pressed) {
        QTest::keyClick(&f, key, Qt::AltModifier);
        auto* chosen = TestSupport::Child<QRadioButton>(f, item);
        EXPECT_TRUE(QTest::qWaitFor([chosen] { return chosen->isChecked(); })) << item;
      }
    };
  };
  const struct {
    const char* name;
    std::function<void(TCloseRegFrm&)> steps;
    const char* defaultButton;  // empty: none
  } cases[] = {
      {"opened", keys({}), ""},
      {"KEEP", keys({Qt::Key_Down}), "OkBtn"},
      {"LATE by its letter", letters({{Qt::Key_L, "LateItem"}}), "OkBtn"},
      {"KEEP and back", keys({Qt::Key_Down, Qt::Key_Up}), ""},
      {"LATE and back by the letters", letters({{Qt::Key_L, "LateItem"}, {Qt::Key_D, "DeleteItem"}}), ""},
      {"through the buttons and back", keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}), ""},
      {"KEEP, through the buttons and back to DELETE",
       keys({Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Up}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    c.steps(*form);
    std::string defaultButton;
    for (QPushButton* button : form->findChildren<QPushButton*>())
      if (button->isDefault()) defaultButton += button->objectName().toStdString();
    EXPECT_EQ(defaultButton, c.defaultButton);
    if (!defaultButton.empty()) continue;
    EXPECT_EQ(Checked(), "DeleteItem");
    Press(*form, Qt::Key_Return);
    Press(*form, Qt::Key_Enter);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), 0);
  }
}

TEST_F(CloseRegFormTest, HelpOpensTheMainTopicAndF1TheTopicOfEachControl) {
  Open();
  TestSupport::ExpectHelpTopics(*form, ui, CloseRegFormHelp::File, CloseRegFormHelp::Form,
                                {{"DeleteItem", CloseRegFormHelp::Choices},
                                 {"LateItem", CloseRegFormHelp::Choices},
                                 {"OkBtn", CloseRegFormHelp::Ok},
                                 {"CancelBtn", CloseRegFormHelp::Cancel},
                                 {"HelpBtn", CloseRegFormHelp::Form}});
}

TEST_F(CloseRegFormTest, PictureOfTheDialogShowsEveryTextWhole) {
  Open();
  ASSERT_TRUE(TestSupport::WindowsSettled());
  EXPECT_GE(form->width(), 353);
  EXPECT_GE(form->height(), 276);
  EXPECT_GE(Child<QGroupBox>("CloseRegGroup")->height(), 145);
  TestSupport::ExpectNothingCut(*form);
  for (QPushButton* button : form->findChildren<QPushButton*>()) {
    EXPECT_GE(button->width(), 105);
    EXPECT_GE(button->height(), 25);
  }
  EXPECT_TRUE(
      form->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("CloseRegForm.png").string())));
}

}  // namespace
