// Settings|Training through the real main window.

#include "dialogs/TrainForm.h"
#include "mainwindow/MainWindowFixture.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class TrainingMenuTest : public TestSupport::MainWindowFixture {
 protected:
  // Settings|Training, answered by answer once the dialog shows.
  void Train(const std::function<void(TTrainFrm&)>& answer) {
    // The answer is registered before Trigger because the dialog is modal; timedOut reports a
    // dialog that never became active.
    bool timedOut = false;
    timers_.WhenModalIsActive<TTrainFrm>([&answer](TTrainFrm* shown) { answer(*shown); }, timedOut);
    Trigger("SettingsTraining");
    EXPECT_FALSE(timedOut);
  }
};

TEST_F(TrainingMenuTest, TheChosenModeAndChanceReachTheFileAndTheStatusSaysReady) {
  StartWithRegister(8, 0, "training.kpf");
  EXPECT_TRUE(Child<QAction>("SettingsTraining")->isEnabled());
  Train([](TTrainFrm& form) {
    QTest::mouseClick(TestSupport::Child<QWidget>(form, "ModelItem"), Qt::LeftButton);
    auto* edit = TestSupport::Child<QLineEdit>(form, "PartDrawEd");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("15"));
    // Return in the chance field accepts the dialog with the Model mode and a chance of 15.
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_EQ(TheTourMaster.pairing.DrawMode(), DrawModes::Model);
  EXPECT_EQ(TheTourMaster.pairing.IncompleteChance(), 15);
  // Reading the tournament file back into a fresh master shows the settings were saved, by
  // comparing its whole pairing area with the one in memory.
  GTourMaster saved;
  TestSupport::ReadBack(saved);
  EXPECT_EQ(saved.GetPairingArea(), TheTourMaster.GetPairingArea());
  EXPECT_EQ(Status(0), "Ready");
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(TrainingMenuTest, WithNoTournamentTheDialogOpensWithoutOk) {
  Start();
  ASSERT_EQ(TheTourMaster.state, TourStates::NoTournament);
  bool okEnabled = true;
  Train([&okEnabled](TTrainFrm& form) {
    // The button's state is read while the dialog is shown, before Escape cancels it.
    okEnabled = TestSupport::Child<QPushButton>(form, "OkBtn")->isEnabled();
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  EXPECT_FALSE(okEnabled);
  // Cancelling must not leave the "Ready" status that an accepted dialog sets.
  EXPECT_NE(Status(0), "Ready") << "Cancel leaves no message";
}

}  // namespace
