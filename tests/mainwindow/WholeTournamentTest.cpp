// A whole tournament run through the main window alone, as the director
// runs it: File New in an empty start folder, File Import of the field, Reg
// All, one more round in the rules, Close, then every round drawn (its
// pairing report checked against the counts the draw stored) and its
// results typed, the file read back after each round.

#include "common/ImportListFixture.h"
#include "dialogs/MonitorForm.h"
#include "dialogs/MonitorTube.h"
#include "dialogs/RulesForm.h"
#include "dialogs/ViewGrid.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/ResultGrid.h"
#include "model/Game.h"
#include "model/PlayerTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Res = ResGUI::ResultColumns;

constexpr int kPlayers = 40;
constexpr int kRounds = 4;

class WholeTournamentTest : public TestSupport::MainWindowFixture {
 protected:
  void Click(const char* name) const { QTest::mouseClick(Child<QPushButton>(name), Qt::LeftButton); }

  // File New with the New Tournament dialog filled and OK pressed.
  void NewTournament() {
    bool done = false;
    AnswerNewTournament(QStringLiteral("harbour open"), QStringLiteral("2026"), done);
    Trigger("FileNew");
    ASSERT_TRUE(done);
  }

  // Settings|Rules with one more round chosen by the keyboard, then OK.
  void OneMoreRound() {
    bool timedOut = false;
    timers_.WhenModalShows<TRulesFrm>(
        [](TRulesFrm* form) {
          QApplication::setActiveWindow(form);
          ASSERT_TRUE(QTest::qWaitForWindowActive(form));
          auto* rounds = TestSupport::Child<QComboBox>(*form, "RoundsBox");
          rounds->setFocus();
          QTest::keyClick(rounds, Qt::Key_Down);
          QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "OKBtn"), Qt::LeftButton);
        },
        timedOut);
    Trigger("SettingsRules");
    EXPECT_FALSE(timedOut);
  }

  // Draw pressed; the pairing report that follows shows the counts the
  // draw stored with the tournament, and is closed by Esc.
  void DrawAndCheckReport() {
    bool shown = false;
    bool timedOut = false;
    timers_.WhenModalIsActive<TMonitorFrm>(
        [&shown](TMonitorFrm* report) {
          shown = true;
          const int attempts = TheTourMaster.pairing.Attempts();
          PairMaster::PairCount model;
          PairMaster::PairCount actual;
          std::vector<PairMaster::PairCount> trials(static_cast<std::size_t>(attempts));
          TheTourMaster.pairing.GetCounts(model, actual, trials);
          // A draw that counted nothing would make the comparison empty.
          EXPECT_GE(actual.uneven, 0);
          const MonitorMaster::MMonitorTube stored(model, actual, trials);
          GViewGrid& counts = *TestSupport::Child<GViewGrid>(*report, "CountGrid");
          EXPECT_EQ(counts.RowCount(), 3 + attempts);
          for (int row = 0; row < counts.RowCount(); ++row) {
            for (int column = 0; column < counts.ColCount(); ++column)
              EXPECT_EQ(counts.Cell(column, row), stored.CountText(column, row)) << column << "," << row;
          }
          QTest::keyClick(report->focusWidget() != nullptr ? report->focusWidget() : report, Qt::Key_Escape);
        },
        timedOut);
    Click("PairBtn");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(timedOut);
  }

  // The figures of the statistics box, in their order.
  std::array<std::string, 8> Statistics() const {
    auto* layout = qobject_cast<QGridLayout*>(Child<QGroupBox>("PopGroup")->layout());
    std::array<std::string, 8> shown;
    for (int i = 0; i < 8; ++i) {
      QLayoutItem* item = layout->itemAtPosition(i / 2, (i % 2) * 4 + 1);
      auto* label = item == nullptr ? nullptr : qobject_cast<QLabel*>(item->widget());
      if (label != nullptr) shown[static_cast<std::size_t>(i)] = label->text().toStdString();
    }
    return shown;
  }
};

// The file after round r has been played: nobody met an opponent twice, and
// every McMahon score is the entry score and the points of rounds 1 to r.
void ExpectPlayedInFile(const GTourMaster& file, int r) {
  TestSupport::ExpectPairingsAndScores(file, r, r);
  for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot)
    EXPECT_EQ(file.PlayerAt(slot)->McMahonScore(r), file.PlayerAt(slot)->score) << "slot " << slot;
}

TEST_F(WholeTournamentTest, ATournamentIsRunFromNewToItsLastResultThroughTheWindow) {
  Start();
  ASSERT_EQ(TheTourMaster.state, TourStates::NoTournament);
  NewTournament();
  ASSERT_EQ(TheTourMaster.state, TourStates::WaitingToRegister);
  // The empty start folder holds no players' database: only told.
  ui_.clear();

  ui_.setNextFileName(
      TestSupport::WritePlayerList("field.txt", TestSupport::PlayerListLines(kPlayers), true));
  Trigger("FileImport");
  ASSERT_EQ(TheTourMaster.playerCount, static_cast<std::uint32_t>(kPlayers));
  EXPECT_TRUE(ui_.boxes().empty()) << ui_.boxTexts().front();
  Click("RegAllBtn");
  ASSERT_EQ(TheTourMaster.Registered, kPlayers);

  OneMoreRound();
  ASSERT_EQ(TheTourMaster.rules.rounds, kRounds);

  ui_.clear();
  Click("CloseBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  // The bar the close proposed is only told; the director takes it.
  ASSERT_EQ(ui_.boxTexts().size(), 1u);
  EXPECT_NE(ui_.boxTexts()[0].find("the bar has been automatically set at"), std::string::npos);
  ui_.clear();

  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DrawAndCheckReport();
    ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
    ASSERT_EQ(TheTourMaster.currentRound, static_cast<std::uint32_t>(round));
    TypeRound();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(ui_.boxTexts().empty());

    GTourMaster file;
    TestSupport::ReadBack(file);
    file.Recount();
    GTour::SetSortTour(&TheTourMaster);
    EXPECT_EQ(file.state, round < kRounds ? TourStates::RoundCompleted : TourStates::TournamentCompleted);
    EXPECT_EQ(file.state, TheTourMaster.state);
    EXPECT_EQ(file.currentRound, static_cast<std::uint32_t>(round));
    ExpectPlayedInFile(file, round);
    if (HasFatalFailure()) return;

    // The results grid shows the file's boards and results.
    ResGUI::GResGrid& grid = Results();
    ASSERT_EQ(file.Boards.size(), static_cast<std::size_t>(kPlayers / 2 + 1));
    for (int board = 1; board <= kPlayers / 2; ++board) {
      const GBoard& pair = file.Boards.at(static_cast<std::size_t>(board));
      const GPlayer* black = file.PlayerAt(pair.black);
      const GPlayer* white = file.PlayerAt(pair.white);
      const int row = grid.RowOfBoard(board);
      EXPECT_EQ(grid.Cell(Res::BlackName, row), Tours::FormattedNameText(file, black)) << "board " << board;
      EXPECT_EQ(grid.Cell(Res::WhiteName, row), Tours::FormattedNameText(file, white)) << "board " << board;
      const bool blackWins = black->RoundGame(round)->result == ResultCode::Win;
      EXPECT_EQ(blackWins, board % 2 == 1) << "board " << board;
      EXPECT_EQ(white->RoundGame(round)->result, blackWins ? ResultCode::Loss : ResultCode::Win);
      EXPECT_EQ(grid.Cell(Res::BlackResult, row), blackWins ? "1" : "0") << "board " << board;
      EXPECT_EQ(grid.Cell(Res::WhiteResult, row), blackWins ? "0" : "1") << "board " << board;
    }
    // And the statistics box the file's figures.
    const std::array<int, 8> figures = {file.Registered,
                                        static_cast<int>(file.playerCount),
                                        file.CountriesInUse,
                                        file.ClubsInUse,
                                        file.PlayingNow,
                                        file.PlayingNext,
                                        (file.ResultsMissing + 1) / 2,
                                        file.PrizeEstimate};
    const std::array<std::string, 8> shown = Statistics();
    for (std::size_t i = 0; i < figures.size(); ++i)
      EXPECT_EQ(shown[i], std::to_string(figures[i])) << "statistic " << i;
  }
  EXPECT_EQ(TheTourMaster.state, TourStates::TournamentCompleted);
  EXPECT_FALSE(Child<QPushButton>("PairBtn")->isEnabled());
}

}  // namespace
