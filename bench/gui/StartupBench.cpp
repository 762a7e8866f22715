// Start-up at 2000 players and 12 rounds: from nothing to the main window
// shown with the tournament re-opened (preferences read, file loaded,
// register filled, controls enabled), offscreen.

#include "bench/gui/BigTournament.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>

#include <cstdint>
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

// The round box's command as the director gives it: the other of the two
// played rounds chosen in the box, from the choice to the three grids shown
// for it, the whole file written each time and the command ended (controls,
// caption, statistics).
void BM_SwitchViewedRound(benchmark::State& state) {
  const std::filesystem::path folder = Bench::PrepareStartFolder("tarnel_startup_bench_", 2);
  auto window = std::make_unique<TTarnelFrm>();
  window->show();
  while (!window->Ready()) QApplication::processEvents();
  auto* roundBox = window->findChild<QComboBox*>(QStringLiteral("RoundBox"));
  int index = 0;
  for (auto _ : state) {
    roundBox->setCurrentIndex(index);
    emit roundBox->activated(index);
    QApplication::processEvents();
    if (TheTourMaster.currentRound != static_cast<std::uint32_t>(index + 1)) {
      state.SkipWithError("the round viewed did not change");
      break;
    }
    index = 1 - index;
  }
  window.reset();
  TheTourMaster.New(TourStates::NoTournament);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SwitchViewedRound)->Unit(benchmark::kMillisecond);

}  // namespace
