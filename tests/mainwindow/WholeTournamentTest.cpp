// A whole tournament run through the main window alone, as the director
// runs it, once for every draw system: File New in an empty start folder,
// File Import of the field, Reg All, the draw system and rounds chosen in
// the rules, Close with the bar it proposes, then every round drawn (its
// pairing report checked against the counts the draw stored), its results
// typed and the rank list viewed, the file read back after each round. The
// program is closed and started again before the last round's results; at
// the end the rank list, web results and rating file are exported.

#include "common/ImportListFixture.h"
#include "common/TestFolder.h"
#include "dialogs/CardsForm.h"
#include "dialogs/GoRForm.h"
#include "dialogs/MonitorForm.h"
#include "dialogs/MonitorTube.h"
#include "dialogs/RankForm.h"
#include "dialogs/RulesForm.h"
#include "dialogs/ViewGrid.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/ResultGrid.h"
#include "model/Game.h"
#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "prefs/Paths.h"
#include "printing/PdfReadBack.h"
#include "textfiles/RatingFile.h"
#include "textfiles/WebFile.h"
#include "tools/Text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace Res = ResGUI::ResultColumns;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;

// One whole tournament: the draw system as the rules dialog names it, the
// field imported and the rounds played. A round robin must fit the rules'
// twelve rounds with an even field, so it is run with a small field and
// played through, everyone meeting everyone.
struct SystemRun {
  const char* test;
  DrawSystem system;
  const char* shown;
  int players;
  int rounds;
};

// The run by its name in the test's output.
void PrintTo(const SystemRun& run, std::ostream* out) { *out << run.test; }

const SystemRun Runs[] = {
    {"McMahon", DrawSystems::McMahon, "McMahon", 120, 5},
    {"Swiss", DrawSystems::Swiss, "Swiss", 120, 5},
    {"SwissHandicap", DrawSystems::SwissHandicap, "Swiss Handicap", 120, 4},
    {"AllPlayAll", DrawSystems::AllPlayAll, "All play all", 12, 11},
    {"AllPlayAllHandicap", DrawSystems::AllPlayAllHandicap, "All play all Handicap", 8, 7},
    {"BarLow", DrawSystems::BarLow, "Bar Low", 120, 4},
};

class WholeTournamentTest : public TestSupport::MainWindowFixture,
                            public testing::WithParamInterface<SystemRun> {
 protected:
  void Click(const char* name) const { QTest::mouseClick(Child<QPushButton>(name), Qt::LeftButton); }

  // File New with the New Tournament dialog filled and OK pressed.
  void NewTournament() {
    bool done = false;
    AnswerNewTournament(QStringLiteral("harbour open"), QStringLiteral("2026"), done);
    Trigger("FileNew");
    ASSERT_TRUE(done);
  }

  // The item at index chosen in box by the arrow keys.
  static void ChooseByKeys(QComboBox& box, int index) {
    ASSERT_GE(index, 0);
    box.setFocus();
    for (int keys = 0; keys < box.count() && box.currentIndex() != index; ++keys)
      QTest::keyClick(&box, box.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(box.currentIndex(), index);
  }

  // Settings|Rules with the draw system and the rounds of the run chosen by
  // the keyboard, then OK.
  void ChooseRules(const SystemRun& run) {
    bool timedOut = false;
    timers_.WhenModalIsActive<TRulesFrm>(
        [&run](TRulesFrm* form) {
          auto* style = TestSupport::Child<QComboBox>(*form, "StyleBox");
          ChooseByKeys(*style, ToByte(run.system));
          EXPECT_EQ(style->currentText().toStdString(), run.shown);
          auto* rounds = TestSupport::Child<QComboBox>(*form, "RoundsBox");
          ChooseByKeys(*rounds, rounds->findText(QString::number(run.rounds)));
          // Choosing the rounds asks for every round won; the director
          // gives prizes for winning more than half of them.
          auto* prize = TestSupport::Child<QComboBox>(*form, "PrizeBox");
          ChooseByKeys(*prize, 2 * (run.rounds / 2 + 1));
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

  // Tools|View Rank List shows the players in the order the file read back
  // ranks them, then Esc closes it.
  void ViewRankList(GTourMaster& file) {
    const int ranked = Tours::RankSort(file);
    std::vector<std::string> numbers;
    for (int row = 1; row <= ranked; ++row) numbers.push_back(Tours::NumberText(file, file.GetPlayer(row)));
    GTour::SetSortTour(&TheTourMaster);
    View<TRankFrm>("ToolsViewRank", [&numbers](TRankFrm& form) {
      auto& grid = *TestSupport::Child<GViewGrid>(form, "RankGrid");
      ASSERT_EQ(grid.RowCount(), static_cast<int>(numbers.size()) + 1);
      for (int row = 1; row < grid.RowCount(); ++row)
        EXPECT_EQ(grid.Cell(1, row).substr(1, 4), numbers[static_cast<std::size_t>(row - 1)])
            << "row " << row;
    });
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

  // Round round's results typed, then the file read back agrees with the
  // window: state, scores, the results grid and the statistics box, and
  // the rank list viewed.
  void PlayRound(int round) {
    const SystemRun& run = GetParam();
    TypeRound();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(ui_.boxTexts().empty()) << ui_.boxTexts().front();

    GTourMaster file;
    TestSupport::ReadBack(file);
    file.Recount();
    GTour::SetSortTour(&TheTourMaster);
    EXPECT_EQ(file.state, round < run.rounds ? TourStates::RoundCompleted : TourStates::TournamentCompleted);
    EXPECT_EQ(file.state, TheTourMaster.state);
    EXPECT_EQ(file.currentRound, static_cast<std::uint32_t>(round));
    TestSupport::ExpectPairingsAndScores(file, round, round);
    for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot)
      EXPECT_EQ(file.PlayerAt(slot)->McMahonScore(round), file.PlayerAt(slot)->score) << "slot " << slot;
    if (HasFatalFailure()) return;

    ResGUI::GResGrid& grid = Results();
    ASSERT_EQ(file.Boards.size(), static_cast<std::size_t>(run.players / 2 + 1));
    for (int board = 1; board <= run.players / 2; ++board) {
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
    ViewRankList(file);
  }

  // File|Export's rank list and web results under the name given in the
  // save chooser, and the rating file saved as from its dialog, each the
  // whole of what its writer makes of the file read back.
  void ExportAndCompare() {
    // The code files the director keeps beside the program.
    TestSupport::WriteFileBytes(AppPath(FileNames::ClubCodeFile), "MK=Milton Keynes\r\nBA=Bath\r\n");
    TestSupport::WriteFileBytes(AppPath(FileNames::LandCodeFile), "EN=England\r\nWA=Wales\r\n");
    TestSupport::WriteFileBytes(AppPath(FileNames::RatingClubCodeFile), "Bath\tBath\r\n");
    GTourMaster file;
    TestSupport::ReadBack(file);
    file.Recount();
    const std::string rank = WriterText<StdRankFile>(file);
    const std::string web = WriterText<WebRankFile>(file);
    GoRRankFile rating({}, &file);
    const QStringList ratingClubs = {QStringLiteral("Bath\tBath")};
    rating.SetRatingClubs(&ratingClubs);
    rating.BuildRankList();
    GTour::SetSortTour(&TheTourMaster);
    ui_.clear();

    ui_.setNextFileName(TestFolder() / "final.rnk");
    Trigger("FileRankListMi");
    EXPECT_EQ(Status(0), "Rank file created");
    EXPECT_EQ(ReadFileBytes(TestFolder() / "final.rnk"), rank);
    ui_.setNextFileName(TestFolder() / "final.web");
    Trigger("FileWebResultsMi");
    EXPECT_EQ(Status(0), "Web rank list created");
    EXPECT_EQ(ReadFileBytes(TestFolder() / "final.web"), web);

    bool timedOut = false;
    timers_.WhenModalIsActive<TGoRFrm>(
        [](TGoRFrm* form) {
          QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "SaveAsBtn"), Qt::LeftButton);
        },
        timedOut);
    ui_.setNextFileName(TestFolder() / "final.h9");
    Trigger("FileRatingFileMi");
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(Status(0), "Rating file created");
    EXPECT_EQ(ReadFileBytes(TestFolder() / "final.h9"), rating.Text());
    EXPECT_TRUE(ui_.boxTexts().empty()) << ui_.boxTexts().front();
  }

  // Print Shop item printed to a PDF named in the scripted print dialog
  // (the cards dialog taken as it comes): the PDF's text.
  std::string Print(const char* item, const char* pdf) {
    printers_.pdfFile = TestFolder() / pdf;
    std::filesystem::remove(printers_.pdfFile);
    bool timedOut = false;
    if (std::string(item) == "PrShopCards") {
      timers_.WhenModalIsActive<TCardsFrm>(
          [](TCardsFrm* form) {
            QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "OkBtn"), Qt::LeftButton);
          },
          timedOut);
    }
    ui_.clear();
    Trigger(item);
    EXPECT_FALSE(timedOut) << item;
    return PrintTest::PdfText(printers_.pdfFile);
  }

  // The register, the last round's draw and results, the rank and prize
  // lists and the cards printed from the Print Shop menu, each PDF's text
  // agreeing with the file read back.
  void PrintAndCompare() {
    GTourMaster file;
    TestSupport::ReadBack(file);
    file.Recount();
    const int round = static_cast<int>(file.currentRound);
    std::vector<std::string> ids;
    std::vector<std::string> draw;
    std::vector<std::string> results;
    for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot)
      ids.push_back(Tours::NumberText(file, file.PlayerAt(slot)) + " " + file.PlayerAt(slot)->name);
    for (std::size_t board = 1; board < file.Boards.size(); ++board) {
      const GPlayer& black = *file.PlayerAt(file.Boards[board].black);
      const GPlayer& white = *file.PlayerAt(file.Boards[board].white);
      const bool blackWins = black.RoundGame(round)->result == ResultCode::Win;
      draw.push_back(std::to_string(board) + " _ " + GivenFirst(black) + " (" + ScoreBefore(black, round) +
                     ") ");
      draw.push_back(" _ " + GivenFirst(white) + " (" + ScoreBefore(white, round) + ")");
      results.push_back(std::to_string(board) + (blackWins ? " 1 " : " 0 ") + GivenFirst(black));
      results.push_back((blackWins ? " 0 " : " 1 ") + GivenFirst(white));
    }
    const int ranked = Tours::RankSort(file);
    std::vector<std::string> rank;
    std::vector<std::string> cards;
    for (int row = 1; row <= ranked; ++row) {
      const GPlayer& player = *file.GetPlayer(row);
      rank.push_back(" " + GivenFirst(player) + " ");
      // The cards offered are those of the leaders.
      if (row <= 24)
        cards.push_back(PlaceText(row) + " " + GivenFirst(player).substr(0, 1) + " " +
                        player.name.substr(0, player.name.find(',')) + " (");
    }
    GTour::SetSortTour(&TheTourMaster);

    ExpectPrinted("PrShopReg", "Register printed", ids, false);
    ExpectPrinted("PrShopDraw", "Draw printed", draw, true);
    ExpectPrinted("PrShopResults", "Results printed", results, true);
    ExpectPrinted("PrShopRankList", "Rank list printed", rank, true);
    ExpectPrinted("PrShopCards", "Cards printed", cards, false);

    // The prize list names those with at least the wins its box gives, in
    // order of wins.
    const std::string text = Print("PrShopPrizes", "prizes.pdf");
    EXPECT_EQ(Status(0), "Prize list printed");
    ASSERT_EQ(ui_.boxTexts().size(), 1u);
    const std::string box = ui_.boxTexts()[0];
    const int least = std::atoi(box.c_str() + box.find_first_of("0123456789"));
    int listed = 0;
    for (int row = 1; row <= ranked; ++row) {
      const GPlayer& player = *file.GetPlayer(row);
      const bool prize = player.WinPoints() / 4 >= least;
      listed += prize ? 1 : 0;
      EXPECT_EQ(PrintTest::Flat(text).find(" " + GivenFirst(player) + " ") != std::string::npos, prize)
          << player.name;
    }
    EXPECT_GT(listed, 0);
  }

  // item printed: its closing status, and every one of pieces in the
  // flattened text of its PDF (in their order when ordered).
  void ExpectPrinted(const char* item, const char* status, const std::vector<std::string>& pieces,
                     bool ordered) {
    SCOPED_TRACE(item);
    const std::string text = PrintTest::Flat(Print(item, (std::string(item) + ".pdf").c_str()));
    EXPECT_EQ(Status(0), status);
    EXPECT_TRUE(ui_.boxTexts().empty()) << ui_.boxTexts().front();
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
      const std::size_t at = text.find(PrintTest::Flat(piece), ordered ? from : 0);
      EXPECT_NE(at, std::string::npos) << "\"" << piece << "\" in\n" << text;
      if (at == std::string::npos) return;
      from = at;
    }
  }

  // "Amy Archer" for "Archer,Amy", as the printouts name him.
  static std::string GivenFirst(const GPlayer& player) {
    const std::size_t comma = player.name.find(',');
    return player.name.substr(comma + 1) + " " + player.name.substr(0, comma);
  }
  // A card's place: four digits.
  static std::string PlaceText(int place) {
    const std::string digits = std::to_string(place);
    return std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
  }
  // His score before round as the draw shows it, in whole points.
  static std::string ScoreBefore(const GPlayer& player, int round) {
    return std::to_string(player.McMahonScore(round - 1) / 4);
  }

  template <typename Writer>
  static std::string WriterText(GTourMaster& file) {
    Writer writer("aside", &file);
    writer.BuildRankList();
    return writer.Text();
  }

  TestSupport::ScriptedPrinters printers_;
};

TEST_P(WholeTournamentTest, ATournamentIsRunFromNewToItsExportsThroughTheWindow) {
  const SystemRun& run = GetParam();
  Start();
  ASSERT_EQ(TheTourMaster.state, TourStates::NoTournament);
  NewTournament();
  ASSERT_EQ(TheTourMaster.state, TourStates::WaitingToRegister);
  // The empty start folder holds no players' database: only told.
  ui_.clear();

  ui_.setNextFileName(
      TestSupport::WritePlayerList("field.txt", TestSupport::PlayerListLines(run.players), true));
  Trigger("FileImport");
  ASSERT_EQ(TheTourMaster.playerCount, static_cast<std::uint32_t>(run.players))
      << (ui_.boxTexts().empty() ? std::string("-") : ui_.boxTexts().front());
  EXPECT_TRUE(ui_.boxes().empty()) << ui_.boxTexts().front();
  Click("RegAllBtn");
  ASSERT_EQ(TheTourMaster.Registered, run.players);

  ChooseRules(run);
  ASSERT_EQ(TheTourMaster.rules.drawSystem, run.system);
  ASSERT_EQ(TheTourMaster.rules.rounds, run.rounds);

  ui_.clear();
  Click("CloseBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
  // The bar the close proposed is only told (after advice on its
  // population when the field's strongest grade crowds it); the director
  // takes it.
  if (Tours::UsesEntryScores(run.system)) {
    ASSERT_FALSE(ui_.boxTexts().empty());
    EXPECT_NE(ui_.boxTexts().back().find("the bar has been automatically set at"), std::string::npos);
  } else {
    EXPECT_TRUE(ui_.boxTexts().empty()) << ui_.boxTexts().front();
  }
  ui_.clear();

  for (int round = 1; round <= run.rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DrawAndCheckReport();
    ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
    ASSERT_EQ(TheTourMaster.currentRound, static_cast<std::uint32_t>(round));
    if (round == run.rounds) {
      // Closed with the last round waiting for its results, the program
      // opens the tournament there again.
      const std::string fileName = TheTourMaster.fileName;
      Restart();
      ASSERT_EQ(TheTourMaster.fileName, fileName);
      ASSERT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
      ASSERT_EQ(TheTourMaster.currentRound, static_cast<std::uint32_t>(round));
      ASSERT_EQ(RoundBox().currentText().toStdString(), std::to_string(round));
    }
    PlayRound(round);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(TheTourMaster.state, TourStates::TournamentCompleted);
  EXPECT_FALSE(Child<QPushButton>("PairBtn")->isEnabled());
  if (run.system == DrawSystems::AllPlayAll || run.system == DrawSystems::AllPlayAllHandicap) {
    // No one met an opponent twice: everyone has met everyone.
    EXPECT_EQ(run.rounds, run.players - 1);
  }

  ExportAndCompare();
  PrintAndCompare();
}

INSTANTIATE_TEST_SUITE_P(EveryDrawSystem, WholeTournamentTest, testing::ValuesIn(Runs),
                         [](const testing::TestParamInfo<SystemRun>& param) { return param.param.test; });

}  // namespace
