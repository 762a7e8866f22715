// The draw grid at 2000 players (1000 boards) in round 3 of a McMahon
// tournament: every row filled from the round's boards (names with their
// McMahon scores, H+K, the pair's defects), the columns fitted and the grid
// painted, as the round box or a File Open shows a round.

#include "../BenchFolder.h"
#include "draw/DrawDriver.h"
#include "mainwindow/PairGrid.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "register/RegMaster.h"
#include "widgets/StatusLine.h"

#include <benchmark/benchmark.h>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 5;
constexpr int kViewedRound = 3;

// The field, registered and closed, saved in folder.
void RegisterField(const Bench::BenchFolder& folder) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = kRounds;
  master.pairing.SetStoredAttempts(3);
  for (int number = 1; number <= kPlayers; ++number) {
    GPlayer entrant(number, kRounds);
    entrant.state = PlayerStates::Registered;
    entrant.name = "Entrant" + std::to_string(number) + ",Bench";
    // Grades from 25 kyu to 5 dan, so that some pairs have a handicap.
    entrant.grade = static_cast<GradeCode>(-100 + (number * 28) % 120);
    entrant.club = master.ClubCode("Town " + std::to_string(number % 150));
    entrant.country = master.LandCode(number % 7 == 0 ? "Wales" : "England");
    entrant.group = "  ";
    master.AddPlayer(entrant);
  }
  master.NextNumber = kPlayers + 1;
  RegMaster::sort_register(0, +1);
  master.SaveAs(folder.File("pairgrid.kpf"));
  master.state = TourStates::RegistrationClosed;
  master.Recount();
}

// Rounds drawn up to the viewed one; the earlier ones won by Black, in
// memory (the grid reads memory only).
void DrawRounds() {
  GTourMaster& master = TheTourMaster;
  for (int round = 1; round <= kViewedRound; ++round) {
    DrawMaster::DrawRun run;
    if (DrawMaster::DrawNextRound(run) != DrawMaster::DrawOutcome::Completed) return;
    if (round == kViewedRound) break;
    const std::size_t game = master.currentRound - 1;
    for (const GBoard& board : master.Boards) {
      if (board.black == 0 || board.white == 0) continue;
      master.PlayerAt(board.black)->games[game].result = ResultCodes::Win;
      master.PlayerAt(board.white)->games[game].result = ResultCodes::Loss;
    }
    for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot)
      master.PlayerAt(slot)->state = PlayerStates::ResultEntered;
    master.state = TourStates::RoundCompleted;
    master.Recount();
  }
}

void BM_PairGridFillDraw(benchmark::State& state) {
  const Bench::BenchFolder folder("tarnel_pairgrid_bench_");
  RegisterField(folder);
  DrawRounds();
  ThePrefs.ScreenNameStyle = PrefsMaster::Styles::None;
  QWidget box;
  box.resize(600, 700);
  auto* layout = new QVBoxLayout(&box);
  auto* status = new ToolsGUI::StatusLine(&box);
  auto* grid = new PairGUI::GPairGrid(&box, status);
  layout->addWidget(grid, 1);
  layout->addWidget(status);
  grid->show();
  box.show();
  for (auto _ : state) {
    // From an empty grid, so that every cell is written anew.
    state.PauseTiming();
    grid->SetRowCount(2);
    state.ResumeTiming();
    grid->FillDraw();
    grid->viewport()->repaint();
  }
  state.counters["boards"] = static_cast<double>(TheTourMaster.Boards.size()) - 1;
  state.counters["round"] = TheTourMaster.currentRound;
  TheTourMaster.New(TourStates::NoTournament);
}
BENCHMARK(BM_PairGridFillDraw)->Unit(benchmark::kMillisecond);

}  // namespace
