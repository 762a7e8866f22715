// Whole-file save and load of a large tournament: 2000 players with 12
// rounds, every club and country in use. The save includes the sync and
// rename of the safe whole-file write; the master's load adds the tie
// values, the boards, the register sort and the recount.

#include "bench/BenchFolder.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kPlayers = 2000;
constexpr int kRounds = 12;
constexpr int kClubs = 200;
constexpr int kCountries = 30;

// The three letters of club i ("CAA", "CAB", ...) or the two of country i.
std::string ClubCode(int i) {
  return {'C', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
}
std::string LandCode(int i) { return {static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)}; }

const Bench::BenchFolder& Folder() {
  static const Bench::BenchFolder folder("tarnel_bench_");
  return folder;
}

// Twelve rounds drawn: every round pairs neighbours of a shuffled order.
GTour MakeTournament(const std::string& fileName) {
  GTour tour;
  tour.fileName = fileName;
  tour.rules.rounds = kRounds;
  tour.state = TourStates::EnteringResults;
  tour.currentRound = kRounds;
  tour.latestRound = kRounds;
  tour.ReBuild(kPlayers);
  for (int i = 0; i < kClubs; ++i)
    tour.clubs.entries.push_back(ClubCode(i) + "=Go Club " + std::to_string(i));
  for (int i = 0; i < kCountries; ++i)
    tour.countries.entries.push_back(LandCode(i) + "=Land " + std::to_string(i));
  Tools::RandomGenerator random(2024);
  for (std::uint32_t slot = 1; slot <= kPlayers; ++slot) {
    GPlayer& player = *tour.PlayerAt(slot);
    player.state = PlayerStates::OnBoard;
    player.name = "Family" + std::to_string(slot) + ",Given";
    player.note = slot % 4 == 0 ? "paid" : "";
    player.group = "  ";
    player.club = ClubCode(random.RandomBelow(kClubs));
    player.country = LandCode(random.RandomBelow(kCountries));
    player.grade = static_cast<GradeCode>(-4 * random.RandomBelow(30));
    player.entryScore = player.grade;
    player.score = player.grade;
  }
  std::vector<std::uint32_t> seating(kPlayers);
  std::iota(seating.begin(), seating.end(), 1u);
  for (int r = 0; r < kRounds; ++r) {
    Tools::Shuffle(seating.begin(), seating.end(), random);
    for (std::uint32_t i = 0; i + 1 < kPlayers; i += 2) {
      GGame& black = tour.PlayerAt(seating[i])->games[static_cast<std::size_t>(r)];
      GGame& white = tour.PlayerAt(seating[i + 1])->games[static_cast<std::size_t>(r)];
      black.board = white.board = static_cast<std::int32_t>(i / 2 + 1);
      black.opponent = static_cast<std::int32_t>(seating[i + 1]);
      white.opponent = static_cast<std::int32_t>(seating[i]);
      black.colour = -1;
      white.colour = 1;
      black.result = ResultCodes::Win;
      white.result = ResultCodes::Loss;
    }
  }
  return tour;
}

void BM_SaveWholeFile(benchmark::State& state) {
  GTour tour = MakeTournament(Folder().File("save.kpf"));
  for (auto _ : state) Tours::Save(tour);
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_SaveWholeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadWholeFile(benchmark::State& state) {
  GTour tour = MakeTournament(Folder().File("load.kpf"));
  Tours::Save(tour);
  for (auto _ : state) {
    GTour loaded;
    benchmark::DoNotOptimize(Tours::Load(tour.fileName, loaded));
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_LoadWholeFile)->Unit(benchmark::kMillisecond);

void BM_MasterLoad(benchmark::State& state) {
  GTour tour = MakeTournament(Folder().File("master.kpf"));
  Tours::Save(tour);
  for (auto _ : state) benchmark::DoNotOptimize(TheTourMaster.Load(tour.fileName));
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_MasterLoad)->Unit(benchmark::kMillisecond);

}  // namespace
