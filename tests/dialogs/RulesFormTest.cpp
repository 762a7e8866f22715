// The Tournament Rules and Pairing Parameters dialogs on real widgets,
// offscreen: what they show, the keys and clicks that change it, the
// advice before OK, the read-only rules, and their pictures.

#include "dialogs/RulesForm.h"

#include "commands/RulesChange.h"
#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/PairParsForm.h"
#include "dialogs/RulesFormHelp.h"
#include "dialogs/RulesTube.h"
#include "guisupport/Children.h"
#include "guisupport/FormHelpCheck.h"
#include "guisupport/Mnemonics.h"
#include "guisupport/Screenshots.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using RulesMaster::MRulesTube;

// Sends the key where a user's key would land after setFocus, to the focused widget, and falls
// back to the form when nothing has focus.
void Press(QWidget& form, Qt::Key key) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &form, key);
}

// Replaces what an edit holds by typing, as the director would.
void Retype(QLineEdit& edit, const char* text) {
  // Select-all and Delete clear the edit through key events rather than setText, so the edit
  // changes the way a user changes it; an empty text leaves it empty.
  edit.setFocus();
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, QString::fromLatin1(text));
}

// Nothing of a form is cut: labels and buttons (ExpectNothingCut), combo
// boxes, group titles and the grid's headings.
void ExpectWhole(QWidget& form) {
  TestSupport::ExpectNothingCut(form);
  // A combo box narrower than its size hint would cut its text.
  for (const QComboBox* box : form.findChildren<QComboBox*>())
    EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
  // Every box, edit and group lies wholly inside what holds it.
  std::vector<const QWidget*> controls;
  for (const QWidget* control : form.findChildren<QComboBox*>()) controls.push_back(control);
  for (const QWidget* control : form.findChildren<QLineEdit*>()) controls.push_back(control);
  for (const QWidget* control : form.findChildren<QGroupBox*>()) controls.push_back(control);
  for (const QWidget* control : controls) {
    // Hidden controls are skipped, since their geometry is not on screen.
    if (!control->isVisible()) continue;
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " is cut by what holds it";
  }
  // A group must be at least as wide as its title's text plus a fixed 16 pixels.
  for (const QGroupBox* group : form.findChildren<QGroupBox*>())
    EXPECT_GE(group->width(), group->fontMetrics().horizontalAdvance(group->title()) + 16)
        << group->title().toStdString();
  // Each column must be at least as wide as its heading's text, and no horizontal scroll bar may
  // show.
  for (const QTableWidget* grid : form.findChildren<QTableWidget*>()) {
    for (int column = 0; column < grid->columnCount(); ++column)
      EXPECT_GE(grid->columnWidth(column),
                grid->fontMetrics().horizontalAdvance(grid->horizontalHeaderItem(column)->text()));
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  }
}

// Open builds a fresh form on a new default tube each time. Tests read the form's choices through
// form->Tube() and compare them with TheTourMaster, which the form must not change.
class RulesFormTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(8, 0);
    TheTourMaster.name = "Spring Cup              ";
    TheTourMaster.year = 2004;
  }

  // Five rounds, the first three played.
  void ThreeOfFiveRoundsPlayed() {
    // The rules are changed through RulesChange, with the tournament's current boards per room and
    // pairing area, and ASSERT stops the test unless the change is applied.
    RulesChange::NewRules change{TheTourMaster.rules, TheTourMaster.boardsPerRoom,
                                 TheTourMaster.GetPairingArea()};
    change.rules.rounds = 5;
    ASSERT_EQ(RulesChange::ChangeRules(change).result, RulesChange::RulesResult::Applied);
    // A fatal failure inside PlayRounds ends this helper, and callers wrap the helper in the same
    // macro so that the test stops too.
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(3));
  }

  TRulesFrm& Open() {
    form = std::make_unique<TRulesFrm>(nullptr, MRulesTube());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }

  template <typename W>
  W* Child(const char* name) {
    return TestSupport::Child<W>(*form, name);
  }
  QTableWidget& Rooms() { return *Child<QTableWidget>("RoomsGrid"); }
  // Rooms are numbered from 1 but rows from 0, so Cell(2, 1) reads row 0, column 2.
  std::string Cell(int column, int room) { return Rooms().item(room - 1, column)->text().toStdString(); }
  std::vector<std::string> Items(const char* box) {
    std::vector<std::string> items;
    auto* combo = Child<QComboBox>(box);
    for (int i = 0; i < combo->count(); ++i) items.push_back(Tools::ToStd(combo->itemText(i)));
    return items;
  }

  // Opens the pairing parameters from Advanced and acts on them once shown.
  void Advanced(const std::function<void(TPairParsFrm&)>& act) {
    // The watcher is armed before the click, because the click runs the parameters dialog modally.
    // The dialog is activated and waited for, so keys reach it. An ASSERT inside the callback
    // leaves only the callback.
    bool timedOut = false;
    timers_.WhenModalShows<TPairParsFrm>(
        [&act](TPairParsFrm* shown) {
          shown->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
          act(*shown);
        },
        timedOut);
    QTest::mouseClick(Child<QPushButton>("AdvancedBtn"), Qt::LeftButton);
    EXPECT_FALSE(timedOut);
  }

  TestSupport::FakeUiServices ui;
  std::unique_ptr<TRulesFrm> form;
  TestSupport::TestTimers timers_;
};

TEST_F(RulesFormTest, ShowsTheRulesAndOffersRoundsFromTheLatestDrawn) {
  ASSERT_NO_FATAL_FAILURE(ThreeOfFiveRoundsPlayed());
  Open();
  EXPECT_EQ(form->windowTitle().toStdString(), "TOURNAMENT RULES - Spring Cup  2004");
  EXPECT_EQ(Child<QComboBox>("StyleBox")->currentText().toStdString(), "McMahon");
  EXPECT_EQ(Child<QComboBox>("TieOneBox")->currentText().toStdString(), "SoS");
  EXPECT_EQ(Child<QComboBox>("TieTwoBox")->currentText().toStdString(), "None");
  EXPECT_EQ(Child<QComboBox>("VoidBox")->currentText().toStdString(), "jigo");
  EXPECT_EQ(Child<QLineEdit>("HcapEd")->text().toStdString(), "-1");
  EXPECT_EQ(Child<QLineEdit>("KomiEd")->text().toStdString(), "15");
  EXPECT_EQ(Child<QLineEdit>("SupEd")->text().toStdString(), "1");
  EXPECT_TRUE(Child<QRadioButton>("IgnoreItem")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>("NrfItem")->isChecked());
  // The rounds offered run from 3, the latest drawn, to 12.
  EXPECT_EQ(Items("RoundsBox").front(), "3");
  EXPECT_EQ(Items("RoundsBox").back(), "12");
  EXPECT_EQ(Child<QComboBox>("RoundsBox")->currentText().toStdString(), "5");
  // With 5 rounds the prize box holds 11 entries with index 6 current; after the change to 6
  // rounds it holds 13, and the last one, index 12, is chosen.
  EXPECT_EQ(Child<QComboBox>("PrizeBox")->count(), 11);
  EXPECT_EQ(Child<QComboBox>("PrizeBox")->currentIndex(), 6);
  // Room 1 holds 4 boards, numbered 1-4, and room 2 is empty, yet the grid still lists rooms up to
  // 16.
  EXPECT_EQ(Cell(0, 1), "1");
  EXPECT_EQ(Cell(1, 1), "4");
  EXPECT_EQ(Cell(2, 1), "1-4");
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_EQ(Cell(0, 16), "16");

  // Another number of rounds offers the prize threshold up to it, the top
  // chosen.
  Child<QComboBox>("RoundsBox")->setFocus();
  // Down moves the rounds box from 5 to 6.
  Press(*form, Qt::Key_Down);
  EXPECT_EQ(Child<QComboBox>("RoundsBox")->currentText().toStdString(), "6");
  EXPECT_EQ(Child<QComboBox>("PrizeBox")->count(), 13);
  EXPECT_EQ(Child<QComboBox>("PrizeBox")->currentIndex(), 12);
}

TEST_F(RulesFormTest, EveryLabelAndButtonHasALetterOfItsOwn) {
  Open();
  // Alt+D must enter HcapEd. Alt+A checks AvoidItem, but the check arrives later, so the test
  // waits for it.
  TestSupport::ExpectMnemonicsWithoutClashes(*form);
  // Alt and a label's letter enter the control it names.
  QTest::keyClick(form.get(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("HcapEd"));
  // A button's letter clicks it, as a click shows, a moment later.
  QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([this] { return Child<QRadioButton>("AvoidItem")->isChecked(); }));
}

TEST_F(RulesFormTest, OkHandsTheChoicesToTheFormsTubeCancelNothing) {
  Open();
  Child<QComboBox>("StyleBox")->setFocus();
  // The tube records Swiss, the EGF item and the room change as numbers: draw system 1, rule set
  // 1, and index 2 of BoardsPerRoom for room 3.
  Press(*form, Qt::Key_Down);  // Swiss
  Retype(*Child<QLineEdit>("HcapEd"), "-2");
  Retype(*Child<QLineEdit>("KomiEd"), "7");
  QTest::mouseClick(Child<QRadioButton>("EgfItem"), Qt::LeftButton);
  Rooms().setFocus();
  // Row 2 is room 3. F2 opens its boards cell, and typing 7 makes its range 1-7.
  Rooms().setCurrentCell(2, 1);
  QTest::keyClick(&Rooms(), Qt::Key_F2);
  QTest::keyClicks(QApplication::focusWidget(), "7");
  // Enter ends the cell's edit, not the dialog.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Cell(1, 3), "7");
  EXPECT_EQ(Cell(2, 3), "1-7");
  QTest::mouseClick(Child<QPushButton>("OKBtn"), Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  const MRulesTube& tube = form->Tube();
  EXPECT_EQ(tube.DrawSystem, 1);
  EXPECT_EQ(tube.HandicapAdjustment, -2);
  EXPECT_EQ(tube.KomiPerStone, 7);
  EXPECT_EQ(tube.RuleSet, 1);
  EXPECT_EQ(tube.BoardsPerRoom[2], 7);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(TheTourMaster.rules.drawSystem, DrawSystems::McMahon) << "the form changed the tournament";
}

TEST_F(RulesFormTest, AnEmptyEditIsRefusedAndTheFormStaysOpen) {
  Open();
  // SupEd is emptied by keys. OK must refuse it with the whole-number message and keep the form
  // open.
  Retype(*Child<QLineEdit>("SupEd"), "");
  QTest::mouseClick(Child<QPushButton>("OKBtn"), Qt::LeftButton);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui.boxes()[0].text, "'' is not a whole number.");
  EXPECT_TRUE(form->isVisible());
}

TEST_F(RulesFormTest, AWarningAsksAndOnlyOkAcceptsTheRules) {
  Open();
  // Cancel at the warning returns to editing with the form still open. Only the second OK,
  // answered with Ok, accepts TieTwo 3.
  Child<QComboBox>("TieTwoBox")->setCurrentIndex(3);  // SoS twice
  ui.setNextAnswer(Platform::BoxResult::Cancel);
  QTest::mouseClick(Child<QPushButton>("OKBtn"), Qt::LeftButton);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "WARNING");
  EXPECT_EQ(ui.boxes()[0].text,
            "First and Second tie-breaks are equal\n\n\nChoose OK to accept Rules; choose Cancel to continue "
            "editing Rules");
  EXPECT_TRUE(form->isVisible());
  ui.setNextAnswer(Platform::BoxResult::Ok);
  QTest::mouseClick(Child<QPushButton>("OKBtn"), Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(form->Tube().TieTwo, 3);
}

TEST_F(RulesFormTest, AdvancedRefusesSearchesOutsideOneToThirtyAndKeepsTheTakenNumberInTheForm) {
  Open();
  // The searches must be 1 to 30: both 31 by Enter and 0 by OK raise the range message and keep
  // the dialog open, and 12 by Enter is taken. The form's tube then holds 12, while the tournament
  // keeps its 3.
  Advanced([this](TPairParsFrm& pars) {
    auto* edit = TestSupport::Child<QLineEdit>(pars, "TrialEd");
    EXPECT_EQ(edit->text().toStdString(), "3");
    // The focus arrives with the window's activation, which a loaded
    // machine may deliver a little later: waited for, not timed.
    EXPECT_TRUE(QTest::qWaitFor([edit] { return QApplication::focusWidget() == edit; }, 5000));
    Retype(*edit, "31");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(pars.isVisible()) << "31 searches were taken";
    Retype(*edit, "0");
    QTest::mouseClick(TestSupport::Child<QPushButton>(pars, "OkBtn"), Qt::LeftButton);
    EXPECT_TRUE(pars.isVisible()) << "no searches were taken";
    EXPECT_TRUE(
        pars.grab().save(QString::fromStdString(TestSupport::ScreenshotFile("PairParsForm.png").string())));
    ExpectWhole(pars);
    Retype(*edit, "12");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_EQ(ui.boxTexts(), (std::vector<std::string>{Tools::LoadText(TextId::MessageAttemptsRange),
                                                     Tools::LoadText(TextId::MessageAttemptsRange)}));
  EXPECT_EQ(form->Tube().Pars().StoredAttempts(), 12);
  EXPECT_EQ(TheTourMaster.pairing.StoredAttempts(), 3);
}

TEST_F(RulesFormTest, ReadOnlyRulesLeaveAdvancedHelpAndCancelAndShowTheSearchesReadOnly) {
  // While the draw is being edited, every editing control and OK are disabled. Advanced still
  // opens, with its searches edit and its OK disabled, and closing it leaves the stored 3.
  TheTourMaster.state = TourStates::EditingDraw;
  Open();
  for (const char* name : {"StyleBox", "RoundsBox", "TieOneBox", "TieTwoBox", "PrizeBox", "VoidBox", "HcapEd",
                           "KomiEd", "SupEd", "AvoidItem", "EgfItem", "RoomsGrid", "OKBtn"})
    EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
  for (const char* name : {"AdvancedBtn", "HelpBtn", "CancelBtn"})
    EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << name;
  Advanced([](TPairParsFrm& pars) {
    EXPECT_FALSE(TestSupport::Child<QLineEdit>(pars, "TrialEd")->isEnabled());
    EXPECT_FALSE(TestSupport::Child<QPushButton>(pars, "OkBtn")->isEnabled());
    pars.close();
  });
  EXPECT_EQ(form->Tube().Pars().StoredAttempts(), 3);
  QTest::mouseClick(Child<QPushButton>("CancelBtn"), Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(RulesFormTest, HelpOpensTheMainTopicAndF1TheTopicOfEachControl) {
  Open();
  // Help must open the form's main topic, and F1 on each listed control its own topic.
  TestSupport::ExpectHelpTopics(*form, ui, RulesFormHelp::File, RulesFormHelp::Form,
                                {{"StyleBox", RulesFormHelp::Style},
                                 {"PrizeBox", RulesFormHelp::Prize},
                                 {"HcapEd", RulesFormHelp::Handicap},
                                 {"RoomsGrid", RulesFormHelp::Rooms},
                                 {"AdvancedBtn", RulesFormHelp::Advanced}});
}

TEST_F(RulesFormTest, PictureOfTheDialogShowsEveryTextWhole) {
  // Rooms of 10 and 8 boards give room 2 the range 11-18. The form must then be at least 480 by
  // 424, with nothing cut.
  TheTourMaster.boardsPerRoom = {10, 8};
  Open();
  QApplication::processEvents();
  EXPECT_GE(form->width(), 480);
  EXPECT_GE(form->height(), 424);
  ExpectWhole(*form);
  EXPECT_EQ(Cell(2, 2), "11-18");
  EXPECT_TRUE(
      form->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("RulesForm.png").string())));
}

}  // namespace
