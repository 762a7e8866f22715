// One pick-and-place move of the draw editor at 2000 players, decided
// without a window: 900 full boards, 100 empty ones and 200 players in the
// list. The move measured is the one that does most: two listed players
// paired on the first board with room (every full board passed over) and
// taken out of the front and the back of the list.

#include "mainwindow/PaneModel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kPlayers = 2000;
constexpr int kFullBoards = 900;
constexpr int kBoards = kPlayers / 2;

void BM_PickAndPlaceTwoListedPlayers(benchmark::State& state) {
  std::vector<GBoard> copy(1);
  for (int board = 1; board <= kBoards; ++board)
    copy.push_back(board <= kFullBoards ? GBoard{2 * board - 1, 2 * board} : GBoard{});
  std::vector<int> list;
  for (int slot = 2 * kFullBoards + 1; slot <= kPlayers; ++slot) list.push_back(slot);
  const int last = static_cast<int>(list.size()) - 1;
  PaneGUI::GPaneModel model;
  for (auto _ : state) {
    state.PauseTiming();
    model.StartWith(copy, list);
    state.ResumeTiming();
    model.Click(PaneGUI::GPlace::Item(0));
    const PaneGUI::GMoveOutcome out = model.Click(PaneGUI::GPlace::Item(last));
    if (out.kind != PaneGUI::GMoveOutcome::Moved) {
      state.SkipWithError("the two players were not paired");
      break;
    }
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel("2000 players, 200 listed: one move");
}
BENCHMARK(BM_PickAndPlaceTwoListedPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace
