// The whole automatic draw of round 7 of a McMahon tournament of 8 rounds,
// for 1000 and 2000 players, with the most attempts the pairing parameters
// allow (30): the round opened with its model counts, the 'Must Play'
// groups, every attempt measured and undone, the best drawn again, and the
// boards given in rank order. The whole-file save is not timed. Rounds 1
// to 6 are drawn by the driver itself, with seeded results. The Draw button
// must answer within a fraction of a second even for the largest fields.
// Beside it the same draw on the Draw button benchmark's field (2000 players
// of 20 clubs in one country, round 3), where the clubs are kept apart at
// every pair.

#include "bench/gui/BigTournament.h"
#include "draw/DrawDriver.h"
#include "draw/McMahonBars.h"
#include "draw/PairTool.h"
#include "model/PairPars.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 8;
constexpr int kPlayedRounds = 6;
constexpr int kAttempts = 30;

GPlayer& At(int slot) { return *TheTourMaster.bySlot[static_cast<std::size_t>(slot)]; }

// The field: grades heaped around 8 kyu between 25 kyu and 5 dan, about one
// club for every eight players in ten countries, a few group codes, and the
// entry scores from the proposed bar, as registration closes.
void RegisterField(int count, Tools::RandomGenerator& random) {
  GTourMaster& master = TheTourMaster;
  const int clubs = count / 8;
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int slot = 1; slot <= count; ++slot) {
    GPlayer& player = At(slot);
    player.state = PlayerStates::Registered;
    player.name = "Field" + std::to_string(slot) + ",Draw";
    player.note.clear();
    player.grade = static_cast<GradeCode>(-100 + 4 * (random.RandomBelow(16) + random.RandomBelow(16)));
    const int club = random.RandomBelow(clubs);
    player.club = random.RandomBelow(20) == 0 ? std::string(PairTool::NoClub)
                                              : std::string{'K', letters[club / 26 % 26], letters[club % 26]};
    player.country = {'Q', letters[random.RandomBelow(10)]};
    const int group = random.RandomBelow(100);
    player.group = group < 2 ? "A-" : (group < 4 ? "B+" : "  ");
  }
  int population = 0;
  DrawMaster::AutoBar(master, population);
  DrawMaster::SetEntryScores(master.rules.noviceBar, master.rules.handicapBar, master.rules.mcmahonBar,
                             master);
  master.state = TourStates::RegistrationClosed;
  master.Recount();
}

// Draws the next round as the Draw button does (without the file) and gives
// every board a result: the higher grade wins two games in three.
void PlayNextRound(Tools::RandomGenerator& random) {
  GTourMaster& master = TheTourMaster;
  PairMaster::PairCount model;
  PairMaster::PairCount actual;
  std::vector<PairMaster::PairCount> trials;
  DrawMaster::BeginNextRound(model);
  DrawMaster::RunDraw(DrawModes::Normal, master.PlayingNow, actual, trials);
  int paired = 0;
  DrawMaster::AllocateBoards(paired);
  const std::size_t round = master.currentRound - 1;
  for (std::size_t board = 1; board < master.Boards.size(); ++board) {
    GPlayer& black = At(master.Boards[board].black);
    GPlayer& white = At(master.Boards[board].white);
    const bool blackStronger = black.grade >= white.grade;
    const bool blackWins = (random.RandomBelow(3) < 2) == blackStronger;
    black.games[round].result = blackWins ? ResultCodes::Win : ResultCodes::Loss;
    white.games[round].result = blackWins ? ResultCodes::Loss : ResultCodes::Win;
    black.state = PlayerStates::ResultEntered;
    white.state = PlayerStates::ResultEntered;
  }
  master.state = TourStates::RoundCompleted;
  master.Recount();
}

// A tournament of count players standing after round 6, ready to draw round 7.
void MakeTournament(int count) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.rules.rounds = kRounds;
  master.rules.drawSystem = DrawSystems::McMahon;
  master.ReBuild(static_cast<std::uint32_t>(count));
  Tools::RandomGenerator random(static_cast<unsigned>(count));
  RegisterField(count, random);
  // Fewer attempts while the field is built: the timed draw is round 7.
  master.pairing.SetStoredAttempts(3);
  for (int r = 1; r <= kPlayedRounds; ++r) PlayNextRound(random);
  master.pairing.SetStoredAttempts(kAttempts);
}

// One whole draw per iteration (model counts, every attempt, the best drawn
// again, the boards); every iteration starts from a copy of the tournament
// taken before the first (restored untimed).
void TimeDraws(benchmark::State& state) {
  const GTourMaster before = TheTourMaster;
  PairMaster::PairCount actual;
  int paired = 0;
  for (auto _ : state) {
    PairMaster::PairCount model;
    std::vector<PairMaster::PairCount> trials;
    DrawMaster::BeginNextRound(model);
    DrawMaster::RunDraw(DrawModes::Normal, TheTourMaster.PlayingNow, actual, trials);
    DrawMaster::AllocateBoards(paired);
    state.PauseTiming();
    TheTourMaster = before;
    state.ResumeTiming();
  }
  state.counters["paired"] = paired;
  state.counters["uneven"] = actual.uneven;
  state.counters["club"] = actual.club;
  state.counters["land"] = actual.land;
  ResetTheTourMaster();
}

void BM_AutomaticDraw(benchmark::State& state) {
  MakeTournament(static_cast<int>(state.range(0)));
  TimeDraws(state);
}

void BM_DrawButtonField(benchmark::State& state) {
  const std::filesystem::path folder = Bench::PrepareStartFolder("tarnel_draw_bench_", 2);
  if (!TheTourMaster.Load(ThePrefs.AutostartFile)) {
    state.SkipWithError("the tournament would not open");
    return;
  }
  TheTourMaster.pairing.SetStoredAttempts(kAttempts);
  TimeDraws(state);
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_AutomaticDraw)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawButtonField)->Unit(benchmark::kMillisecond);
