// One change of the rules of a large tournament: 2000 players of 8 rounds,
// registration closed and round 1 drawn. One change is the whole command
// after the director's OK: the checks, the change written into the
// tournament, the bars, entry scores, top-group marks, scores and the
// round's handicaps worked out anew when the draw system moves between
// McMahon and Swiss, the whole file written (synced and renamed) and the
// recount, with the tournament kept aside in case the write fails.

#include "bench/BenchFolder.h"
#include "bench/BenchRegister.h"
#include "commands/RegPanelMaster.h"
#include "commands/RulesChange.h"
#include "draw/DrawDriver.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 8;

// The tournament with registration closed and round 1 drawn; false when it
// could not be made.
bool DrawnFirstRound(const Bench::BenchFolder& folder) {
  Bench::OpenRegister(folder, kPlayers, kRounds);
  if (RegPanelMaster::CloseRegistration(RegMaster::LateChoices::SleepFirstRound).result !=
      RegPanelMaster::CloseResult::Closed)
    return false;
  DrawMaster::DrawRun run;
  return DrawMaster::DrawNextRound(run) == DrawMaster::DrawOutcome::Completed;
}

RulesChange::NewRules Current() {
  return {TheTourMaster.rules, TheTourMaster.boardsPerRoom, TheTourMaster.GetPairingArea()};
}

// Changes the rules of the tournament once an iteration: flip moves them
// to the other side of the change, and the outcome must say that changed
// what was measured.
template <typename Flip>
void ChangeEachIteration(benchmark::State& state, Flip flip, bool RulesChange::RulesOutcome::*changed) {
  const Bench::BenchFolder folder("tarnel_rules_bench_");
  if (!DrawnFirstRound(folder)) {
    state.SkipWithError("round 1 could not be drawn");
    return;
  }
  RulesChange::NewRules change = Current();
  for (auto _ : state) {
    flip(change.rules);
    const RulesChange::RulesOutcome outcome = RulesChange::ChangeRules(change);
    if (outcome.result != RulesChange::RulesResult::Applied || !(outcome.*changed)) {
      state.SkipWithError("the rules did not change");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}

// McMahon to Swiss, then back: bars, entry scores, top-group marks, scores
// and the round's handicaps worked out anew each time.
void BM_RulesSystemClassChange(benchmark::State& state) {
  ChangeEachIteration(
      state,
      [](RulesRecord& rules) {
        rules.drawSystem =
            rules.drawSystem == DrawSystems::McMahon ? DrawSystems::Swiss : DrawSystems::McMahon;
      },
      &RulesChange::RulesOutcome::systemClassChanged);
}
BENCHMARK(BM_RulesSystemClassChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// A round added, then taken away again: every player's round records resized.
void BM_RulesRoundsChange(benchmark::State& state) {
  ChangeEachIteration(
      state, [](RulesRecord& rules) { rules.rounds = rules.rounds == kRounds ? kRounds + 1 : kRounds; },
      &RulesChange::RulesOutcome::roundsChanged);
}
BENCHMARK(BM_RulesRoundsChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
