// Closing registration of a large register: 2000 players in a McMahon
// tournament of 8 rounds, every tenth not registered and taken in sleeping
// in round 1. One close is the whole command after the director's answers:
// the checks and their sort, the late players, the automatic bar, the entry
// scores and top-group marks, the whole file written (synced and renamed),
// the recount and the sort by grade, with the tournament kept aside in case
// the write fails.

#include "bench/BenchFolder.h"
#include "bench/BenchRegister.h"
#include "commands/RegPanelMaster.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 8;

void BM_CloseRegistration(benchmark::State& state) {
  const Bench::BenchFolder folder("tarnel_register_bench_");
  const GTourMaster open = Bench::OpenRegister(folder, kPlayers, kRounds);
  for (auto _ : state) {
    state.PauseTiming();
    TheTourMaster = open;
    GTour::SetSortTour(&TheTourMaster);
    state.ResumeTiming();
    const RegPanelMaster::CloseCheck check = RegPanelMaster::CheckClose();
    const RegPanelMaster::CloseOutcome outcome =
        RegPanelMaster::CloseRegistration(RegMaster::LateChoices::SleepFirstRound);
    if (check.refusal || !check.latePlayers || outcome.result != RegPanelMaster::CloseResult::Closed) {
      state.SkipWithError("registration did not close");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_CloseRegistration)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
