// One pick-and-place move through the draw-editing pane at 2000 players:
// the draw grid of 1000 boards and the unpaired list as the main window
// shows them. Two clicks' work: the pick, then the place with the grid's
// and the list's texts, the changed row's H+K and defects worked out anew
// and both repainted.

#include "bench/BenchRoundOne.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "mainwindow/UpsetList.h"
#include "model/TourMaster.h"
#include "widgets/StatusLine.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QVBoxLayout>

#include <cstdint>
#include <string>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 12;

// Round 1 drawn in memory: board b holds slot 2b - 1 against 2b.
void DrawRoundOne() { Bench::DrawRoundOne(kPlayers, kRounds, TourStates::EditingDraw); }

void BM_PaneMovesAPlayerToAnotherBoard(benchmark::State& state) {
  DrawRoundOne();
  QWidget box;
  box.resize(500, 700);
  auto* layout = new QVBoxLayout(&box);
  auto* status = new ToolsGUI::StatusLine(&box);
  auto* grid = new PairGUI::GPairGrid(&box, status);
  auto* results = new ResGUI::GResGrid(&box, status, {});
  auto* list = new UpsetGUI::GUpsetList(&box);
  layout->addWidget(grid, 2);
  layout->addWidget(results, 1);
  layout->addWidget(status);
  grid->show();
  box.show();
  grid->FillDraw();
  grid->Tag = PairGUI::PairTags::Editable;
  PaneGUI::GPairPane pane(grid, results, list);
  for (auto _ : state) {
    state.PauseTiming();
    pane.LeaveEdit();
    pane.StartEdit();
    grid->GoToCell(PairGUI::Columns::Black, 10);
    state.ResumeTiming();
    // Black of board 10 picked, then White of board 900: that White joins
    // board 10 and board 10's White goes to the list.
    pane.ClickPlayer();
    grid->GoToCell(PairGUI::Columns::White, 900);
    pane.ClickPlayer();
    QApplication::processEvents();
    if (list->count() != 1) {
      state.SkipWithError("the move was not made");
      break;
    }
  }
  state.SetLabel("2000 players: pick and place, shown");
  pane.LeaveEdit();
  ResetTheTourMaster();
}
BENCHMARK(BM_PaneMovesAPlayerToAnotherBoard)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
