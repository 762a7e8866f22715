// One attempt of a McMahon draw in round 7 of 8, for fields of 64 to 2000
// players: about one club for every eight players in ten countries, a few
// group codes, and six rounds played before, each drawn by the engine
// itself with seeded results. The draw driver makes up to 30 attempts and a
// final draw, so one attempt must stay within a few milliseconds.

#include "draw/McMahonEngine.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 8;
constexpr int kRound = 7;

GPlayer& At(int slot) { return *TheTourMaster.bySlot[static_cast<std::size_t>(slot)]; }
int Players() { return static_cast<int>(TheTourMaster.playerCount); }

// "C" and two characters of 0-9 and A-Z: a club code for a number below 1296.
std::string ClubCode(int n) {
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return {'C', digits[(n / 36) % 36], digits[n % 36]};
}

// The field: grades heaped around 8 kyu between 25 kyu and 5 dan, entry
// scores from the grades and the bars, clubs, countries and group codes.
void MakePlayers(int count, Tools::RandomGenerator& random) {
  const RulesRecord& rules = TheTourMaster.rules;
  const int clubs = std::max(1, count / 8);
  for (int slot = 1; slot <= count; ++slot) {
    GPlayer& player = At(slot);
    player.name = "Player" + std::to_string(slot) + ", Bench";
    player.grade = static_cast<GradeCode>(-100 + 4 * (random.RandomBelow(16) + random.RandomBelow(16)));
    player.club =
        random.RandomBelow(20) == 0 ? std::string(PairTool::NoClub) : ClubCode(random.RandomBelow(clubs));
    player.country = {'A', static_cast<char>('A' + random.RandomBelow(10))};
    const int code = random.RandomBelow(100);
    player.group = code < 3 ? "A~" : (code < 6 ? "B-" : (code < 8 ? "C+" : "  "));
    player.note.clear();
    player.entryScore = std::clamp(player.grade, rules.noviceBar, rules.mcmahonBar);
  }
}

// Opens round r: who plays it waits with his score after the rounds before.
void OpenRound(int r) {
  TheTourMaster.currentRound = static_cast<std::uint32_t>(r);
  TheTourMaster.latestRound = static_cast<std::uint32_t>(r);
  for (int slot = 1; slot <= Players(); ++slot) {
    GPlayer& player = At(slot);
    player.state = r == 1 ? PlayerStates::Registered : PlayerStates::ResultEntered;
    player.score = player.McMahonScore(r - 1);
  }
  PairTool::CountFloatCodes();
}

// Draws round r with the engine, pairs anyone it left at random, and enters
// results: the higher grade wins two games in three.
void PlayRound(int r, Tools::RandomGenerator& random) {
  OpenRound(r);
  Tools::TheRandom().Seed(static_cast<unsigned>(r * 1000 + Players()));
  PairTool::InitOrder(Players() + 1);
  int paired = 0;
  McMahon::DrawMcMahon(paired);
  PairTool::ClearOrder();
  std::vector<int> left;
  for (int slot = 1; slot <= Players(); ++slot) {
    if (At(slot).ReadyForDraw()) left.push_back(slot);
  }
  for (std::size_t i = 0; i + 1 < left.size(); i += 2) PairOps::MakeGame(left[i], left[i + 1]);
  for (int slot = 1; slot <= Players(); ++slot) {
    GPlayer& player = At(slot);
    GGame& game = player.games[static_cast<std::size_t>(r - 1)];
    const int opponent = game.opponent;
    if (opponent < slot) continue;
    GGame& other = At(opponent).games[static_cast<std::size_t>(r - 1)];
    const bool stronger = player.grade >= At(opponent).grade;
    const bool wins = (random.RandomBelow(3) < 2) == stronger;
    game.result = wins ? ResultCodes::Win : ResultCodes::Loss;
    other.result = wins ? ResultCodes::Loss : ResultCodes::Win;
    player.state = PlayerStates::ResultEntered;
    At(opponent).state = PlayerStates::ResultEntered;
  }
}

void MakeTournament(int count) {
  ResetTheTourMaster();
  TheTourMaster.rules.rounds = kRounds;
  TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
  TheTourMaster.ReBuild(static_cast<std::uint32_t>(count));
  TheTourMaster.state = TourStates::RoundCompleted;
  Tools::RandomGenerator random(static_cast<unsigned>(count));
  MakePlayers(count, random);
  for (int r = 1; r < kRound; ++r) PlayRound(r, random);
  OpenRound(kRound);
}

// One attempt per iteration, undone (untimed) as the driver undoes it.
void RunAttempts(benchmark::State& state, McMahon::Regrouping regrouping) {
  const int count = static_cast<int>(state.range(0));
  MakeTournament(count);
  PairTool::InitOrder(count + 1);
  int paired = 0;
  for (auto _ : state) {
    Tools::TheRandom().Seed(static_cast<unsigned>(count));
    for (int p = 1; p <= count; ++p) PairTool::DrawOrder[static_cast<std::size_t>(p)] = p;
    McMahon::DrawMcMahon(paired, regrouping);
    state.PauseTiming();
    for (int slot = 1; slot <= count; ++slot) {
      if (At(slot).state == PlayerStates::Paired)
        PairOps::UnpairTwo(slot, At(slot).games[kRound - 1].opponent);
    }
    state.ResumeTiming();
  }
  PairTool::ClearOrder();
  state.counters["paired"] = paired;
  ResetTheTourMaster();
}

void BM_McMahonAttempt(benchmark::State& state) { RunAttempts(state, McMahon::Regrouping::Incremental); }
void BM_McMahonAttemptRebuild(benchmark::State& state) { RunAttempts(state, McMahon::Regrouping::Rebuild); }

}  // namespace

BENCHMARK(BM_McMahonAttempt)->Arg(64)->Arg(256)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
// The same attempt rebuilding the groups before every pair, for comparison.
BENCHMARK(BM_McMahonAttemptRebuild)->Arg(64)->Arg(256)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
