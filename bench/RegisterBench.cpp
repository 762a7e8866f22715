// Closing registration of a large register: 2000 players in a McMahon
// tournament of 8 rounds, every tenth not registered and taken in sleeping
// in round 1. One close is the whole command after the director's answers:
// the checks and their sort, the late players, the automatic bar, the entry
// scores and top-group marks, the whole file written (synced and renamed),
// the recount and the sort by grade, with the tournament kept aside in case
// the write fails.

#include "bench/BenchFolder.h"
#include "commands/RegPanelMaster.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Random.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 8;
constexpr int kClubs = 200;
constexpr int kCountries = 30;

// The register as the director would close it, written and locked: grades
// heaped around 8 kyu from 25 kyu to 5 dan, clubs, countries and a few
// letter groups.
GTourMaster OpenRegister(const Bench::BenchFolder& folder) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = kRounds;
  Tools::RandomGenerator random(2024);
  for (int number = 1; number <= kPlayers; ++number) {
    GPlayer player(number, kRounds);
    player.state = number % 10 == 0 ? PlayerStates::Listed : PlayerStates::Registered;
    player.name = "Family" + std::to_string(number) + ",Given";
    player.grade = static_cast<GradeCode>(-100 + 4 * (random.RandomBelow(16) + random.RandomBelow(16)));
    player.entryScore = player.grade;
    player.club = master.ClubCode("Go Club " + std::to_string(random.RandomBelow(kClubs)));
    player.country = master.LandCode("Land " + std::to_string(random.RandomBelow(kCountries)));
    player.group = random.RandomBelow(50) == 0 ? "A+" : "  ";
    player.note = number % 4 == 0 ? "paid" : "";
    master.AddPlayer(player);
  }
  master.NextNumber = kPlayers + 1;
  RegMaster::sort_register(RegMaster::RegisterFields::Id, +1);
  master.Recount();
  master.SaveAs(folder.File("register.kpf"));
  return master;
}

void BM_CloseRegistration(benchmark::State& state) {
  const Bench::BenchFolder folder("tarnel_register_bench_");
  const GTourMaster open = OpenRegister(folder);
  for (auto _ : state) {
    state.PauseTiming();
    TheTourMaster = open;
    GTour::SetSortTour(&TheTourMaster);
    state.ResumeTiming();
    const RegPanelMaster::CloseCheck check = RegPanelMaster::CheckClose();
    const RegPanelMaster::CloseOutcome outcome =
        RegPanelMaster::CloseRegistration(RegMaster::LateChoices::SleepFirstRound);
    if (check.refusal != 0 || !check.latePlayers || outcome.result != RegPanelMaster::CloseResult::Closed) {
      state.SkipWithError("registration did not close");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_CloseRegistration)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
