// Settings|Rules through the real main window: the rules dialog shown and
// answered, the change in memory, in the file and on the screen, the
// pairing parameters reached by "Advanced ...", the read-only rules and a
// write that fails.

#include "common/TourFixture.h"
#include "dialogs/PairParsForm.h"
#include "dialogs/RulesForm.h"
#include "mainwindow/MainWindowFixture.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QLineEdit>
#include <QPushButton>

#include <cerrno>
#include <functional>
#include <string>

namespace {

// Every test opens the rules dialog through Rules, which arms the dialog's handler before the menu
// command runs, and reads back the file through TestSupport::ReadBack to compare it with memory.
class SettingsRulesTest : public TestSupport::MainWindowFixture {
 protected:
  // Settings|Rules chosen; answer acts on the rules dialog once it shows.
  void Rules(const std::function<void(TRulesFrm&)>& answer) {
    bool timedOut = false;
    // Armed before Trigger because the modal dialog holds Trigger until it closes; the handler
    // runs inside that dialog's loop, and timedOut is set if the dialog never shows.
    timers_.WhenModalShows<TRulesFrm>(
        [&answer](TRulesFrm* shown) {
          shown->activateWindow();
          // Key clicks go to the active window, so the dialog must be active before answer types
          // into it.
          ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
          answer(*shown);
        },
        timedOut);
    Trigger("SettingsRules");
    EXPECT_FALSE(timedOut);
  }

  // The main window over a tournament of eight players with rounds played.
  void StartPlayed(int rounds) {
    TestSupport::BuildRegister(8, 0, "rules.kpf");
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(rounds));
    StartOverTheFile();
  }

  static void Click(QWidget& form, const char* button) {
    QTest::mouseClick(TestSupport::Child<QPushButton>(form, button), Qt::LeftButton);
  }
  // One more round chosen in the rounds box by the keyboard.
  static void OneMoreRound(TRulesFrm& form) {
    auto* rounds = TestSupport::Child<QComboBox>(form, "RoundsBox");
    rounds->setFocus();
    // Down moves the box one entry on, from the three rounds StartPlayed leaves to four.
    QTest::keyClick(rounds, Qt::Key_Down);
  }
};

TEST_F(SettingsRulesTest, MoreRoundsReopenACompletedTournamentInMemoryFileAndScreen) {
  ASSERT_NO_FATAL_FAILURE(StartPlayed(3));
  // All three rounds of three are played, so the tournament is complete before the rules change.
  ASSERT_EQ(TheTourMaster.state, TourStates::TournamentCompleted);
  EXPECT_FALSE(Enabled(MainCommands::FileImport));
  Rules([](TRulesFrm& form) {
    OneMoreRound(form);
    Click(form, "OKBtn");
  });
  EXPECT_EQ(TheTourMaster.rules.rounds, 4);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  GTourMaster file;
  TestSupport::ReadBack(file);
  // Set back to TheTourMaster once the file has been read into the separate GTourMaster.
  GTour::SetSortTour(&TheTourMaster);
  EXPECT_EQ(file.rules.rounds, 4);
  // Each player's games grow to one per round under the new rules.
  EXPECT_EQ(file.PlayerAt(1)->games.size(), 4u);
  EXPECT_EQ(Status(0), "Rules Done");
  // The state text is found by adding the state's byte to TourStateTexts.
  EXPECT_EQ(Status(1), Tools::LoadText(TextId::TourStateTexts + ToByte(TourStates::RoundCompleted)));
  EXPECT_TRUE(Enabled(MainCommands::FileImport)) << "the controls were not brought up to the new state";
  EXPECT_NE(Grid().Cell(RegGUI::RegColumns::Rounds, 1).find('4'), std::string::npos);
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(SettingsRulesTest, CancelChangesNothingAndSaysReady) {
  ASSERT_NO_FATAL_FAILURE(StartPlayed(1));
  Rules([](TRulesFrm& form) {
    OneMoreRound(form);
    Click(form, "CancelBtn");
  });
  EXPECT_EQ(TheTourMaster.rules.rounds, 3);
  EXPECT_EQ(Status(0), "Ready");
}

TEST_F(SettingsRulesTest, AdvancedSearchesReachTheTournamentOnlyWithTheRulesOk) {
  ASSERT_NO_FATAL_FAILURE(StartPlayed(1));
  // Cancel runs first so its unchanged three attempts are checked before OK stores seven; the
  // final checks after the loop rest on OK having run last.
  for (const char* ending : {"CancelBtn", "OKBtn"}) {
    SCOPED_TRACE(ending);
    bool parsShown = false;
    bool timedOut = false;
    Rules([&](TRulesFrm& form) {
      // Armed inside the rules handler, before Advanced is clicked, because that click blocks in
      // the nested pairing dialog until Return closes it.
      timers_.WhenModalShows<TPairParsFrm>(
          [&parsShown](TPairParsFrm* pars) {
            parsShown = true;
            auto* edit = TestSupport::Child<QLineEdit>(*pars, "TrialEd");
            edit->selectAll();
            QTest::keyClicks(edit, "7");
            QTest::keyClick(edit, Qt::Key_Return);
          },
          timedOut);
      Click(form, "AdvancedBtn");
      // The seven typed in the pairing dialog reach only the rules dialog's own copy until the
      // rules dialog is closed.
      EXPECT_EQ(form.Tube().Pars().StoredAttempts(), 7);
      Click(form, ending);
    });
    EXPECT_TRUE(parsShown);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(TheTourMaster.pairing.StoredAttempts(), std::string(ending) == "OKBtn" ? 7 : 3);
  }
  EXPECT_EQ(TheTourMaster.pairing.StoredAttempts(), 7);
  GTourMaster file;
  TestSupport::ReadBack(file);
  GTour::SetSortTour(&TheTourMaster);
  EXPECT_EQ(file.pairing.StoredAttempts(), 7);
}

TEST_F(SettingsRulesTest, WithNoTournamentTheRulesAreOnlyShown) {
  Start();
  ASSERT_EQ(TheTourMaster.state, TourStates::NoTournament);
  // Shown in every state, read-only where they may not change.
  for (int state = 0; state <= ToByte(TourStates::Last); ++state) {
    TheTourMaster.state = FromByte<TourState>(static_cast<std::uint8_t>(state));
    window_->EnableCommands();
    EXPECT_TRUE(Child<QAction>("SettingsRules")->isEnabled()) << "state " << state;
  }
  // Back to no tournament before showing, so the dialog opens read-only with OK disabled.
  TheTourMaster.state = TourStates::NoTournament;
  bool okEnabled = true;
  Rules([&okEnabled](TRulesFrm& form) {
    okEnabled = TestSupport::Child<QPushButton>(form, "OKBtn")->isEnabled();
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(Status(0), "Ready");
}

TEST_F(SettingsRulesTest, AFailedWriteIsReportedAndLeavesTheRulesAsTheFileHoldsThem) {
  ASSERT_NO_FATAL_FAILURE(StartPlayed(3));
  // Only the write step fails, with ENOSPC; every other step returns 0 and goes ahead.
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  Rules([](TRulesFrm& form) {
    OneMoreRound(form);
    // The draw system is changed too, so the checks below show that neither change reached memory.
    TestSupport::Child<QComboBox>(form, "StyleBox")->setCurrentIndex(1);
    Click(form, "OKBtn");
  });
  // Cleared at once so no later file work in the test is refused.
  Tools::SetFileFaultHook({});
  // Exactly one box, the write failure, and no further message.
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageCannotWriteFile)});
  EXPECT_NE(Status(0), "Rules Done");
  EXPECT_EQ(TheTourMaster.rules.rounds, 3);
  EXPECT_EQ(TheTourMaster.rules.drawSystem, DrawSystems::McMahon);
  EXPECT_EQ(TheTourMaster.state, TourStates::TournamentCompleted);
  // No four appears in the first player's Rounds cell, so the grid still shows three rounds.
  EXPECT_EQ(Grid().Cell(RegGUI::RegColumns::Rounds, 1).find('4'), std::string::npos);
}

}  // namespace
