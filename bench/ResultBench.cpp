// The changes a director makes most, at 2000 players and 12 rounds, each
// made durable: the whole tournament file written anew, synced and renamed
// into place. One board result (scores, missing count and state in memory,
// then the file), and one player added (the register's save of a new
// player with a new club).

#include "bench/BenchRoundOne.h"
#include "draw/BoardResults.h"
#include "draw/PairOps.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 12;

// Round 1 drawn for every player, board b holding slot 2b - 1 against 2b,
// saved as a new file in the temporary folder; returns its path.
std::filesystem::path DrawRoundOne() {
  Bench::DrawRoundOne(kPlayers, kRounds, TourStates::DrawCompleted);
  GTourMaster& master = TheTourMaster;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tarnel_result_bench_" + std::to_string(::getpid()) + ".kpf");
  master.SaveAs(path.string());
  return path;
}

void BM_EnterOneResult(benchmark::State& state) {
  const std::filesystem::path path = DrawRoundOne();
  for (auto _ : state) {
    if (!DrawMaster::SetBoardResult(1, ResultCodes::Win, ResultCodes::Loss)) {
      state.SkipWithError("the result was not stored");
      break;
    }
    // Cleared again untimed, so that every entry changes the state anew.
    state.PauseTiming();
    DrawMaster::SetBoardResult(1, ResultCodes::NoResult, ResultCodes::NoResult);
    state.ResumeTiming();
  }
  state.SetLabel("2000 players, 12 rounds: whole file, synced");
  std::filesystem::remove(path);
  ResetTheTourMaster();
}
BENCHMARK(BM_EnterOneResult)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddOnePlayer(benchmark::State& state) {
  const std::filesystem::path path = DrawRoundOne();
  GTourMaster& master = TheTourMaster;
  master.state = TourStates::Registering;
  for (auto _ : state) {
    const std::int32_t number = master.NextNumber++;
    GPlayer player(number, kRounds);
    player.state = PlayerStates::Registered;
    player.name = "Late,N" + std::to_string(number);
    player.note.clear();
    player.group = "  ";
    player.club = "NOC";
    player.country = "XX";
    master.AddPlayer(player);
    master.Recount();
    if (RegMaster::save_player(true, static_cast<int>(master.playerCount)) !=
        RegMaster::WriteResults::Saved) {
      state.SkipWithError("the player was not saved");
      break;
    }
  }
  state.SetLabel("2000 players, 12 rounds: whole file, synced");
  std::filesystem::remove(path);
  ResetTheTourMaster();
}
BENCHMARK(BM_AddOnePlayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
