/*
 * Checks the joining-draw dialog against a tournament in which round 1 has been played and three
 * players are due to join round 2. SetUp builds that register. Open creates the tube and the form
 * directly, so a test can inspect the form. The modal test goes through TourMUI::JoinDrawForm
 * instead, with a TestTimers callback that answers the dialog once it is the active modal window.
 * The checks cover the listed lines and their order, the starting focus and selection, the
 * opener's result and status for each way of answering, mnemonic letters, help topics, and a
 * picture in which no text is cut.
 */
#include "dialogs/JoinDrawForm.h"

#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/JoinDrawTube.h"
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
#include "widgets/ComboBoxes.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using RegPanelGUI::MListBox;
using TourJoinMaster::MJoinDrawTube;

// Round 1 of eight players drawn and played. Due to join round 2: Alan
// Baker (2), Abigail Ellis (5) and a long name (7), in that order in the
// register; Colin Carter (3) sits out round 2 as well, Dora Dunn (4) played
// round 1 and sits out round 2.
class JoinDrawFormTest : public testing::Test {
 protected:
  void SetUp() override {
    // Eight players. The sit-outs below are set before PlayRounds(1), so round 1 is drawn without
    // the players excluded from it.
    TestSupport::BuildRegister(8, 0);
    // Padded with trailing spaces; the window title expected below shows it as "Spring Cup  2004".
    TheTourMaster.name = "Spring Cup              ";
    TheTourMaster.year = 2004;
    TheTourMaster.PlayerAt(5)->name = "Ellis,Abigail";
    // A very long name, so that the picture test checks that a wide name field still fits its
    // column.
    TheTourMaster.PlayerAt(7)->name = "Featherstonehaugh,Bartholomew Maximilian";
    // Players 2, 5 and 7 miss only round 1, so they are the ones joining round 2. Player 3 misses
    // both rounds and player 4 misses only round 2, so neither is listed.
    TestSupport::SitOut(2, {1});
    TestSupport::SitOut(5, {1});
    TestSupport::SitOut(7, {1});
    TestSupport::SitOut(3, {1, 2});
    TestSupport::SitOut(4, {2});
    TestSupport::PlayRounds(1);
  }

  // The tube is built first because the form keeps its pointer. Because form is declared after
  // tube, it is destroyed before the tube.
  TJoinDrawFrm& Open() {
    tube = std::make_unique<MJoinDrawTube>();
    form = std::make_unique<TJoinDrawFrm>(nullptr, tube.get());
    form->show();
    return *form;
  }

  // Looks up a child of the open form by object name. Open must have run first, since form is
  // dereferenced.
  template <typename W>
  W* Child(const char* name) {
    return TestSupport::Child<W>(*form, name);
  }

  // Records the message boxes and beeps raised by the code under test, so that a test can check
  // that none appeared.
  TestSupport::FakeUiServices ui;
  std::unique_ptr<MJoinDrawTube> tube;
  std::unique_ptr<TJoinDrawFrm> form;
  // Last, so that its timers go before the form they act on.
  TestSupport::TestTimers timers_;
};

TEST_F(JoinDrawFormTest, ListsTheJoiningPlayersAlphabeticallyWithNothingSelected) {
  Open();
  EXPECT_EQ(form->windowTitle().toStdString(), "JOINING DRAW - Spring Cup  2004");
  const QLabel* text = Child<QLabel>("JoiningText");
  EXPECT_EQ(Tools::ToStd(text->text()), Tools::LoadText(TextId::JoiningDrawText));
  EXPECT_TRUE(text->font().bold());

  const MListBox* list = Child<MListBox>("JoiningList");
  ASSERT_NE(list, nullptr);
  std::vector<std::string> lines;
  for (int row = 0; row < list->count(); ++row) lines.push_back(list->Line(row));
  // Lines are sorted by the shown first-name-first form, so player 5's line comes before player
  // 2's although the register holds 2 first. Fields are separated by tabs.
  EXPECT_EQ(lines, (std::vector<std::string>{"Abigail Ellis\t18k\t_ 2 3", "Alan Baker\t27k\t_ 2 3",
                                             "Bartholomew Maximilian Featherstonehaugh\t12k\t_ 2 3"}));
  // With no row current and the list refusing focus, keys go to the Yes button, which the next
  // check shows holds focus.
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(list->currentRow(), -1);
  EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(form->focusWidget(), Child<QPushButton>("YesBtn"));
  EXPECT_EQ(form->HelpFile(), HelpPath(JoinDrawFormHelp::File));
  EXPECT_EQ(form->MainHelpContext(), JoinDrawFormHelp::Form);
}

// Only No says that joining players are missing; Esc and a close leave the
// question unanswered.
TEST_F(JoinDrawFormTest, TheOpenerIsTrueOnlyForYesAndGivesTheReasonOtherwise) {
  // click builds an answer that presses a named button. press builds one that sends a key to
  // whatever widget holds focus, so Return reaches the focused Yes button.
  const auto click = [](const char* button) {
    return [button](TJoinDrawFrm& f) {
      QTest::mouseClick(TestSupport::Child<QPushButton>(f, button), Qt::LeftButton);
    };
  };
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return [key, modifiers](TJoinDrawFrm& f) { QTest::keyClick(f.focusWidget(), key, modifiers); };
  };
  // status starts at -1 so that a call that never sets it can be told apart. It is compared only
  // when the answer is no.
  const int unset = -1;
  const struct {
    const char* name;
    std::function<void(TJoinDrawFrm&)> answer;
    bool yes;
    int status;
  } cases[] = {
      {"Yes", click("YesBtn"), true, unset},
      {"Enter", press(Qt::Key_Return), true, unset},
      {"Alt+Y", press(Qt::Key_Y, Qt::AltModifier), true, unset},
      {"No", click("NoBtn"), false, TextId::MessageDrawAbandonedJoining},
      {"Alt+N", press(Qt::Key_N, Qt::AltModifier), false, TextId::MessageDrawAbandonedJoining},
      {"Esc", press(Qt::Key_Escape), false, TextId::MessageDrawAbandonedUnanswered},
      {"closed by the frame", [](TJoinDrawFrm& f) { f.close(); }, false,
       TextId::MessageDrawAbandonedUnanswered},
  };
  // Each case opens a fresh modal dialog through the opener and answers it in one way.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool timedOut = false;
    // Keys and the buttons' letters reach the form only once it is the
    // active window, which on a loaded machine can trail its showing.
    timers_.WhenModalIsActive<TJoinDrawFrm>([&c](TJoinDrawFrm* shown) { c.answer(*shown); }, timedOut);
    int status = unset;
    // The opener returns true only for the three Yes answers. No and Alt+N report missing joiners,
    // while Esc and a close report an unanswered question.
    EXPECT_EQ(TourMUI::JoinDrawForm(nullptr, status), c.yes);
    if (!c.yes) {
      EXPECT_EQ(status, c.status);
    }
    // timedOut is set when the dialog never became active, in which case the answer was never
    // given.
    EXPECT_FALSE(timedOut);
  }
  // Across all seven answers, no message box was raised.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(JoinDrawFormTest, EveryButtonHasItsOwnUnderlinedLetter) {
  TestSupport::ExpectMnemonicsWithoutClashes(Open());
  EXPECT_EQ(Child<QPushButton>("YesBtn")->text(), QStringLiteral("&Yes"));
  EXPECT_EQ(Child<QPushButton>("NoBtn")->text(), QStringLiteral("&No"));
  EXPECT_EQ(Child<QPushButton>("HelpBtn")->text(), QStringLiteral("&Help"));
}

TEST_F(JoinDrawFormTest, HelpOpensTheMainTopicAndF1TheTopicOfEachButton) {
  Open();
  // The Help button opens the form's main topic. F1 on each button opens its own topic, and the
  // Help button's own topic is the form's.
  TestSupport::ExpectHelpTopics(*form, ui, JoinDrawFormHelp::File, JoinDrawFormHelp::Form,
                                {{"YesBtn", JoinDrawFormHelp::Yes},
                                 {"NoBtn", JoinDrawFormHelp::No},
                                 {"HelpBtn", JoinDrawFormHelp::Form}});
}

TEST_F(JoinDrawFormTest, PictureOfTheDialogShowsEveryTextAndLineWhole) {
  Open();
  // Asserted, so that sizes are not read before the window's geometry has settled.
  ASSERT_TRUE(TestSupport::WindowsSettled());
  EXPECT_GE(form->width(), 353);
  EXPECT_GE(form->height(), 276);
  TestSupport::ExpectNothingCut(*form);

  // Every field of every line fits between its column and the next, and
  // the last beside the scroll bar.
  const MListBox* list = Child<MListBox>("JoiningList");
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->height(), 165);
  const int itemWidth = list->viewport()->width();
  for (int row = 0; row < list->count(); ++row) {
    const QString line = list->item(row)->text();
    for (const RegPanelGUI::ItemField& field : RegPanelGUI::ItemFieldLayout(line, list->Columns())) {
      // A negative right marks a line's last field, which is bounded by the viewport, the area
      // left of the scroll bar. For example, a field at x 200 whose text is 120 pixels wide needs
      // a right edge of at least 320.
      const int right = field.right < 0 ? itemWidth : field.right;
      EXPECT_LE(field.x + list->fontMetrics().horizontalAdvance(field.text), right)
          << field.text.toStdString();
    }
  }
  // Saves the picture for inspection by eye; the test fails only if the file cannot be written.
  EXPECT_TRUE(
      form->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("JoinDrawForm.png").string())));
}

}  // namespace
