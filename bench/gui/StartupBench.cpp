// Start-up at 2000 players and 12 rounds: from nothing to the main window
// shown with the tournament re-opened (preferences read, file loaded,
// register filled, controls enabled), offscreen.

#include "bench/gui/BigTournament.h"
#include "mainwindow/RegPanel.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>

#include <filesystem>
#include <memory>

namespace {

void BM_StartUpWithATournament(benchmark::State& state) {
  const std::filesystem::path folder = Bench::PrepareStartFolder("tarnel_startup_bench_", 0);
  for (auto _ : state) {
    auto window = std::make_unique<TTarnelFrm>();
    window->show();
    while (!window->Ready()) QApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    TheTourMaster.New(TourStates::NoTournament);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpWithATournament)->Unit(benchmark::kMillisecond)->Iterations(5);

// The round box's command: the viewed round switched between the two played
// rounds, the whole file written each time.
void BM_SwitchViewedRound(benchmark::State& state) {
  const std::filesystem::path folder = Bench::PrepareStartFolder("tarnel_startup_bench_", 2);
  auto window = std::make_unique<TTarnelFrm>();
  window->show();
  while (!window->Ready()) QApplication::processEvents();
  auto* roundBox = window->findChild<QComboBox*>(QStringLiteral("RoundBox"));
  int index = 0;
  for (auto _ : state) {
    roundBox->setCurrentIndex(index);
    RegPanelGUI::ListBoards(roundBox, window->RegGrid, window->PairGrid);
    index = 1 - index;
  }
  window.reset();
  TheTourMaster.New(TourStates::NoTournament);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SwitchViewedRound)->Unit(benchmark::kMillisecond);

}  // namespace
