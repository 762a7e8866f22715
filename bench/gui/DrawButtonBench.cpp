// One automatic draw at 2000 players with 30 attempts, round 3 of a McMahon
// tournament, offscreen: from the Draw button to the grids shown (the draw,
// the file written, the draw and results grids filled, the controls
// enabled, the pairing report shown and closed), and beside it the draw
// routine alone on the same tournament, so that the window's share is the
// difference. The report is modal: an event filter closes it as soon as it
// shows, so its construction and showing are inside the figure.
// Every iteration starts from round 2 again: the draw cancelled, untimed.

#include "bench/gui/BigTournament.h"
#include "bench/gui/ModalCloser.h"
#include "commands/DrawPanelMaster.h"
#include "dialogs/MonitorForm.h"
#include "draw/DrawDriver.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPushButton>

#include <filesystem>
#include <memory>

namespace {

constexpr int kAttempts = 30;
constexpr int kPlayed = 2;

// The round just drawn taken back, the window brought up to it.
bool StepBack(TTarnelFrm* window) {
  if (DrawPanelMaster::CancelDraw() != DrawPanelMaster::UndoResult::Undone) return false;
  if (window != nullptr) window->EnableCommands();
  return TheTourMaster.state == TourStates::RoundCompleted;
}

void BM_DrawFromTheDrawButton(benchmark::State& state) {
  const std::filesystem::path folder = Bench::PrepareStartFolder("tarnel_drawbutton_bench_", kPlayed);
  auto window = std::make_unique<TTarnelFrm>();
  window->show();
  while (!window->Ready()) QApplication::processEvents();
  TheTourMaster.pairing.SetStoredAttempts(kAttempts);
  Bench::ModalCloser<TMonitorFrm> closer;
  qApp->installEventFilter(&closer);
  auto* draw = window->findChild<QPushButton*>(QStringLiteral("PairBtn"));
  for (auto _ : state) {
    if (draw == nullptr || !draw->isEnabled()) {
      state.SkipWithError("Draw is not enabled");
      break;
    }
    draw->click();
    QApplication::processEvents();
    state.PauseTiming();
    if (TheTourMaster.state != TourStates::DrawCompleted || !StepBack(window.get())) {
      state.SkipWithError("the draw did not complete");
      state.ResumeTiming();
      break;
    }
    state.ResumeTiming();
  }
  state.counters["reports"] = closer.closed;
  state.counters["attempts"] = TheTourMaster.pairing.Attempts();
  qApp->removeEventFilter(&closer);
  window.reset();
  TheTourMaster.New(TourStates::NoTournament);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawFromTheDrawButton)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same draw by the draw routine alone, the file written as by the
// button, no window.
void BM_DrawRoutineAlone(benchmark::State& state) {
  const std::filesystem::path folder = Bench::PrepareStartFolder("tarnel_drawbutton_bench_", kPlayed);
  if (!TheTourMaster.Load(ThePrefs.AutostartFile)) {
    state.SkipWithError("the tournament would not open");
    return;
  }
  TheTourMaster.pairing.SetStoredAttempts(kAttempts);
  DrawMaster::DrawRun run;
  for (auto _ : state) {
    if (DrawMaster::DrawNextRound(run) != DrawMaster::DrawOutcome::Completed) {
      state.SkipWithError("the draw did not complete");
      break;
    }
    state.PauseTiming();
    const bool back = StepBack(nullptr);
    state.ResumeTiming();
    if (!back) {
      state.SkipWithError("the draw was not taken back");
      break;
    }
  }
  state.counters["attempts"] = static_cast<double>(run.trials.size());
  TheTourMaster.New(TourStates::NoTournament);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawRoutineAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
