// The results grid at 2000 players and 12 rounds, in the real main window,
// offscreen: one result key typed into the result editor, from the key to
// the result written durably (the whole file written anew, synced and
// renamed into place) and the grid painted with it, the command's end (the
// status line, the caption, the statistics) included. And the grid filled
// for the round's 1000 boards.

#include "bench/gui/BigTournament.h"
#include "mainwindow/ResultGrid.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>

#include <filesystem>
#include <memory>

namespace {

namespace C = ResGUI::ResultColumns;

// The main window started over round 1 of the big tournament, drawn with no
// result in; the folder is removed when it goes.
struct Window {
  Window() : folder(Bench::PrepareStartFolder("tarnel_results_bench_", 0, true)) {
    window = std::make_unique<TTarnelFrm>();
    window->show();
    while (!window->Ready()) QApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    grid = window->findChild<ResGUI::GResGrid*>(QStringLiteral("ResGrid"));
  }
  ~Window() {
    window.reset();
    TheTourMaster.New(TourStates::NoTournament);
    std::filesystem::remove_all(folder);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // A key as the keyboard gives it to the control that has the focus.
  static void Key(Qt::Key key, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
  }

  std::filesystem::path folder;
  std::unique_ptr<TTarnelFrm> window;
  ResGUI::GResGrid* grid = nullptr;
};

// Board after board, as the director types them: the editor moves on by
// itself within a batch of five, and Enter (untimed) takes it to the next
// batch.
void BM_TypeOneResult(benchmark::State& state) {
  Window bench;
  bench.grid->setFocus();
  bench.grid->GoToCell(C::BlackResult, 1);
  for (auto _ : state) {
    if (ToolsGUI::GField::ActiveField == nullptr) {
      state.PauseTiming();
      Window::Key(Qt::Key_Return);
      QApplication::processEvents();
      state.ResumeTiming();
    }
    const int missing = TheTourMaster.ResultsMissing;
    Window::Key(Qt::Key_1, QStringLiteral("1"));
    QApplication::processEvents();
    if (TheTourMaster.ResultsMissing != missing - 2) {
      state.SkipWithError("the result was not stored");
      break;
    }
  }
  state.SetLabel("2000 players, 12 rounds: key to file synced and grid painted");
}
BENCHMARK(BM_TypeOneResult)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

void BM_ShowRoundOf1000Boards(benchmark::State& state) {
  Window bench;
  for (auto _ : state) {
    bench.grid->ShowRound();
    bench.grid->viewport()->repaint();
  }
}
BENCHMARK(BM_ShowRoundOf1000Boards)->Unit(benchmark::kMillisecond);

}  // namespace
