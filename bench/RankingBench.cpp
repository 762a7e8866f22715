// The rank sort of a large tournament with SOSOS as first tie-break, the
// most costly tie-break: every player's value reads his opponents' SOS.

#include "model/Ranking.h"
#include "tools/Random.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 12;

// Every round pairs the players in a shuffled order with random results;
// scores spread over a few grades so that many players tie on score.
GTour MakeTournament() {
  GTour tour;
  tour.rules.rounds = kRounds;
  tour.rules.tieBreak1 = TieBreaks::Sosos;
  tour.rules.tieBreak2 = TieBreaks::Sos;
  tour.ReBuild(kPlayers);
  tour.state = TourStates::EnteringResults;
  tour.currentRound = kRounds;
  tour.latestRound = kRounds;
  Tools::RandomGenerator random(12345);
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    GPlayer& player = *tour.PlayerAt(slot);
    player.state = PlayerStates::ResultEntered;
    player.name = "Player,N" + std::to_string(slot);
    player.grade = static_cast<GradeCode>(-4 * random.RandomBelow(30));
    player.entryScore = player.grade;
  }
  std::vector<std::uint32_t> order(kPlayers);
  std::iota(order.begin(), order.end(), 1u);
  const ResultCode results[] = {ResultCodes::Win, ResultCodes::Loss, ResultCodes::Jigo};
  for (int r = 0; r < kRounds; ++r) {
    Tools::Shuffle(order.begin(), order.end(), random);
    for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
      GGame& a = tour.PlayerAt(order[i])->games[static_cast<std::size_t>(r)];
      GGame& b = tour.PlayerAt(order[i + 1])->games[static_cast<std::size_t>(r)];
      a.opponent = static_cast<std::int32_t>(order[i + 1]);
      b.opponent = static_cast<std::int32_t>(order[i]);
      a.result = results[random.RandomBelow(3)];
      b.result = a.result == ResultCodes::Jigo
                     ? ResultCodes::Jigo
                     : (a.result == ResultCodes::Win ? ResultCodes::Loss : ResultCodes::Win);
    }
  }
  return tour;
}

void BM_RankSortSososFirst(benchmark::State& state) {
  GTour tour = MakeTournament();
  for (auto _ : state) benchmark::DoNotOptimize(Tours::RankSort(tour));
  state.SetLabel("2000 players, 12 rounds");
}
BENCHMARK(BM_RankSortSososFirst)->Unit(benchmark::kMillisecond);

}  // namespace
