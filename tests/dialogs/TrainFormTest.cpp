/*
 * Tests for the training dialog, driven through real Qt widgets. The fixture builds a six-player
 * register and names the tournament. Settings puts a draw mode and an incomplete-pairing chance
 * into the tournament and saves its header. Open builds a form over a fresh tube and waits until
 * it is active. Train runs the menu command instead, with a timer answering the modal dialog once
 * it shows, so the tests can check what OK, Enter, Cancel and Esc leave in memory, in the file and
 * in the pending status. FakeUiServices collects each message box raised, and the tests count
 * them.
 */
#include "dialogs/TrainForm.h"

#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/TrainMUI.h"
#include "dialogs/TrainTube.h"
#include "guisupport/Children.h"
#include "guisupport/FormHelpCheck.h"
#include "guisupport/Screenshots.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/RegisterFixture.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>

namespace {

using TrainMaster::MTrainTube;

// Clicks the named child with the left button as a user would, so the form's own handlers run
// rather than a direct change of state.
void Click(QWidget& form, const char* name) {
  QTest::mouseClick(TestSupport::Child<QWidget>(form, name), Qt::LeftButton);
}

// Clears the chance field with select-all and Backspace before typing, so the new text replaces
// the old instead of joining it; an empty text leaves the field empty.
void TypeChance(QWidget& form, const char* text) {
  auto* edit = TestSupport::Child<QLineEdit>(form, "PartDrawEd");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

class TrainFormTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(6);
    // The name is stored with trailing blanks; the title check below expects them cut to two
    // before the year.
    TheTourMaster.name = "Spring Cup              ";
    TheTourMaster.year = 2004;
  }

  // The tournament's training settings, written to its file.
  static void Settings(DrawMode mode, int chance) {
    TheTourMaster.pairing.SetDrawMode(mode);
    TheTourMaster.pairing.SetIncompleteChance(static_cast<std::uint8_t>(chance));
    // ASSERT_TRUE returns only from this helper: on a failed save the calling test goes on but is
    // marked failed.
    ASSERT_TRUE(TheTourMaster.SaveHeader());
  }

  // Replaces any earlier tube and form, so a second call in one test shows a dialog read fresh
  // from the new settings; the form is given the tube's raw pointer, so the fixture owns the tube
  // beside it.
  TTrainFrm& Open(DrawMode mode, int chance) {
    Settings(mode, chance);
    tube = std::make_unique<MTrainTube>();
    form = std::make_unique<TTrainFrm>(nullptr, tube.get());
    form->show();
    form->activateWindow();
    // The focus check on ModelItem relies on the window being active first.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }

  QLineEdit& Edit() const { return *TestSupport::Child<QLineEdit>(*form, "PartDrawEd"); }
  std::string Chance() const { return Edit().text().toStdString(); }

  // Settings|Training as the command runs it, answered by answer once the
  // dialog shows.
  void Train(const std::function<void(TTrainFrm&)>& answer) {
    bool timedOut = false;
    // SettingsMUI::Train blocks in the dialog's modal loop, so the answer is armed before the
    // call; timedOut is set if no TTrainFrm ever became the active modal, which the check below
    // reports.
    timers_.WhenModalIsActive<TTrainFrm>([&answer](TTrainFrm* shown) { answer(*shown); }, timedOut);
    SettingsMUI::Train(nullptr);
    EXPECT_FALSE(timedOut);
  }

  // boxes() lists each message box raised through these services while the test runs.
  TestSupport::FakeUiServices ui;
  std::unique_ptr<MTrainTube> tube;
  std::unique_ptr<TTrainFrm> form;
  // Last, so that its timers go before the form they act on.
  TestSupport::TestTimers timers_;
};

TEST_F(TrainFormTest, TheChanceIsTypedOnlyInModelModeAndComesBackToIt) {
  Open(DrawModes::Model, 10);
  EXPECT_EQ(form->windowTitle().toStdString(), "TRAINING - Spring Cup  2004");
  EXPECT_TRUE(TestSupport::Child<QRadioButton>(*form, "ModelItem")->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), TestSupport::Child<QWidget>(*form, "ModelItem"));
  EXPECT_EQ(Chance(), "10");
  EXPECT_TRUE(Edit().isEnabled());

  // Leaving Model mode shows 0 and disables the field; coming back shows the value it held, 10
  // here.
  Click(*form, "TestItem");
  EXPECT_EQ(Chance(), "0");
  EXPECT_FALSE(Edit().isEnabled());
  Click(*form, "ModelItem");
  EXPECT_EQ(Chance(), "10");
  EXPECT_TRUE(Edit().isEnabled());

  // The arrows choose the mode as the clicks do.
  TypeChance(*form, "25");
  TestSupport::Child<QWidget>(*form, "ModelItem")->setFocus();
  // Left from ModelItem lands on NormalItem, which shows 0; Right returns to Model and shows 25,
  // the value typed, not the 10 it opened with.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(TestSupport::Child<QRadioButton>(*form, "NormalItem")->isChecked());
  EXPECT_EQ(Chance(), "0");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(Chance(), "25");
  EXPECT_EQ(tube->IncompleteChance, 10) << "only OK writes to the tube";
}

// Test mode shows the stored chance but greyed out; Normal shows 0, also greyed out.
TEST_F(TrainFormTest, OpenedInTestModeTheChanceShowsDisabledAndNormalShowsZero) {
  Open(DrawModes::Test, 10);
  EXPECT_EQ(Chance(), "10");
  EXPECT_FALSE(Edit().isEnabled());
  Open(DrawModes::Normal, 10);
  EXPECT_EQ(Chance(), "0");
  EXPECT_FALSE(Edit().isEnabled());
  EXPECT_TRUE(TestSupport::Child<QPushButton>(*form, "OkBtn")->isEnabled());

  // With no tournament the form is only constructed, never shown; OK is already disabled then.
  TheTourMaster.New(TourStates::NoTournament);
  tube = std::make_unique<MTrainTube>();
  form = std::make_unique<TTrainFrm>(nullptr, tube.get());
  EXPECT_FALSE(TestSupport::Child<QPushButton>(*form, "OkBtn")->isEnabled()) << "no tournament to store in";
}

TEST_F(TrainFormTest, TheCommandStoresWhatOkLeavesInTheTournamentAndItsFile) {
  const struct {
    const char* name;
    DrawMode mode;
    int chance;
    std::function<void(TTrainFrm&)> answer;
    DrawMode storedMode;
    int storedChance;
    bool ok;
  } cases[] = {
      {"Test, OK untouched keeps N", DrawModes::Test, 10, [](TTrainFrm& f) { Click(f, "OkBtn"); },
       DrawModes::Test, 10, true},
      {"Test chosen again stores 0", DrawModes::Test, 10,
       [](TTrainFrm& f) {
         // Clicking Test again, though it is already chosen, resets the chance to 0, and OK stores
         // that 0.
         Click(f, "TestItem");
         Click(f, "OkBtn");
       },
       DrawModes::Test, 0, true},
      {"Model, 255 and Enter", DrawModes::Normal, 10,
       [](TTrainFrm& f) {
         // Return in the chance field acts as OK, so Model with 255, the highest value accepted,
         // is stored.
         Click(f, "ModelItem");
         TypeChance(f, "255");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
       },
       DrawModes::Model, 255, true},
      {"Cancel", DrawModes::Model, 10,
       [](TTrainFrm& f) {
         // Cancel after a mode change leaves mode, chance and status as they were.
         Click(f, "TestItem");
         Click(f, "CancelBtn");
       },
       DrawModes::Model, 10, false},
      {"Esc", DrawModes::Model, 10,
       [](TTrainFrm& f) {
         TypeChance(f, "7");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
       },
       DrawModes::Model, 10, false},
  };
  // Each case rewrites the settings and clears PendingStatus first, so no case's result leaks into
  // the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.mode, c.chance);
    TheTourMaster.PendingStatus = 0;
    Train(c.answer);
    EXPECT_EQ(TheTourMaster.pairing.DrawMode(), c.storedMode);
    EXPECT_EQ(TheTourMaster.pairing.IncompleteChance(), c.storedChance);
    GTourMaster saved;
    // Reading the file back into a fresh master and comparing pairing areas shows that memory and
    // file agree, whether OK stored or the dialog was dismissed.
    TestSupport::ReadBack(saved);
    EXPECT_EQ(saved.GetPairingArea(), TheTourMaster.GetPairingArea());
    EXPECT_EQ(TheTourMaster.PendingStatus, c.ok ? TextId::StatusSettingsReady : 0);
  }
  // None of the cases raised a message box.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(TrainFormTest, AChanceAbove255IsRefusedAndTheDialogStaysOpen) {
  Settings(DrawModes::Model, 10);
  bool refusedOpen = false;
  Train([&](TTrainFrm& f) {
    // Each bad entry must leave the dialog open with the typed text still in the field; the first
    // one that closes the dialog ends the answer with refusedOpen false, which fails the check
    // below.
    for (const char* typed : {"256", "999", ""}) {
      TypeChance(f, typed);
      Click(f, "OkBtn");
      refusedOpen =
          f.isVisible() && TestSupport::Child<QLineEdit>(f, "PartDrawEd")->text() == QLatin1String(typed);
      if (!refusedOpen) return;
    }
    // 200 is accepted, which closes the dialog so that the modal call returns.
    TypeChance(f, "200");
    Click(f, "OkBtn");
  });
  EXPECT_TRUE(refusedOpen);
  // One box per refused entry, three in all, each with the out-of-range text, even the one for the
  // empty entry.
  ASSERT_EQ(ui.boxes().size(), 3u);
  for (const auto& box : ui.boxes()) EXPECT_EQ(box.text, Tools::LoadText(TextId::MessageChanceOutOfRange));
  EXPECT_EQ(TheTourMaster.pairing.IncompleteChance(), 200);
}

TEST_F(TrainFormTest, AFailedWriteLeavesMemoryAsTheFileAndNoReadyMessage) {
  Settings(DrawModes::Normal, 10);
  TheTourMaster.PendingStatus = 0;
  // The hook fails only the Write step, with ENOSPC; every other file step returns 0 and goes
  // ahead.
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  Train([](TTrainFrm& f) {
    Click(f, "ModelItem");
    TypeChance(f, "30");
    Click(f, "OkBtn");
  });
  // Cleared before the checks, so that ReadBack and later tests use the file normally.
  Tools::SetFileFaultHook({});
  // One box for the failed write; the mode in memory stays Normal, the same as the unchanged file.
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_EQ(TheTourMaster.pairing.DrawMode(), DrawModes::Normal);
  GTourMaster saved;
  TestSupport::ReadBack(saved);
  EXPECT_EQ(saved.GetPairingArea(), TheTourMaster.GetPairingArea());
}

TEST_F(TrainFormTest, HelpOpensTheMainTopicAndF1TheTopicOfEachGroup) {
  Open(DrawModes::Model, 10);
  EXPECT_EQ(form->HelpFile(), HelpPath(TrainFormHelp::File));
  // F1 on each listed child must open its group's topic; OK has no group of its own and gives the
  // form's main topic.
  TestSupport::ExpectHelpTopics(*form, ui, TrainFormHelp::File, TrainFormHelp::Form,
                                {{"ModelItem", TrainFormHelp::DrawGroup},
                                 {"PartDrawEd", TrainFormHelp::PartDrawGroup},
                                 {"OkBtn", TrainFormHelp::Form}});
}

TEST_F(TrainFormTest, PictureOfTheDialogShowsEveryTextWhole) {
  Open(DrawModes::Model, 10);
  QApplication::processEvents();
  // Minimum sizes, then no text may be cut; the picture is saved to the screenshot folder.
  EXPECT_GE(form->width(), 242);
  EXPECT_GE(form->height(), 206);
  TestSupport::ExpectNothingCut(*form);
  EXPECT_TRUE(
      form->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("TrainForm.png").string())));
}

}  // namespace
