// The rank list viewer at 2000 players and 12 rounds, offscreen: Tools|View
// Rank List from the menu item to the viewer shown (the tournament ranked,
// every cell of 2000 rows by 23 columns taken from the tube and measured,
// the dialog laid out and shown), closed as soon as it shows, and the
// register's own order put back. Beside it the viewer's dialog alone, built
// and shown over a tube, so that the ranking and the command's share is
// the difference.

#include "bench/gui/BigTournament.h"
#include "bench/gui/ModalCloser.h"
#include "dialogs/RankForm.h"
#include "dialogs/RankTube.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>

#include <filesystem>
#include <memory>

namespace {

constexpr int kPlayed = Bench::kRounds - 1;

// Eleven rounds played and the twelfth drawn without results, the main
// window started over them.
struct Tournament {
  Tournament()
      : folder(Bench::PrepareStartFolder("tarnel_rankviewer_bench_", kPlayed, true)),
        window(std::make_unique<TTarnelFrm>()) {
    window->show();
    while (!window->Ready()) QApplication::processEvents();
  }
  ~Tournament() {
    window.reset();
    TheTourMaster.New(TourStates::NoTournament);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<TTarnelFrm> window;
};

void BM_OpenTheRankListViewer(benchmark::State& state) {
  const Tournament tournament;
  auto* item = tournament.window->findChild<QAction*>(QStringLiteral("ToolsViewRank"));
  Bench::ModalCloser<TRankFrm> closer;
  qApp->installEventFilter(&closer);
  for (auto _ : state) {
    item->trigger();
    QApplication::processEvents();
  }
  state.counters["viewers"] = closer.closed;
  state.counters["players"] = TheTourMaster.playerCount;
  state.counters["rounds"] = TheTourMaster.latestRound;
  qApp->removeEventFilter(&closer);
}
BENCHMARK(BM_OpenTheRankListViewer)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RankListDialogAlone(benchmark::State& state) {
  const Tournament tournament;
  const TourRankMaster::MRankTube tube;
  for (auto _ : state) {
    TRankFrm form(tournament.window.get(), &tube);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.width());
  }
  state.counters["ranked"] = tube.PlayerCount;
}
BENCHMARK(BM_RankListDialogAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
