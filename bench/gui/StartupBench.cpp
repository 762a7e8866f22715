// Start-up at 2000 players and 12 rounds: from nothing to the main window
// shown with the tournament re-opened (preferences read, file loaded,
// register filled, controls enabled), offscreen.

#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "mainwindow/RegPanel.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "register/RegMaster.h"
#include "tools/Platform.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 12;

// A start folder of its own holding a tournament of kPlayers, with played
// rounds drawn and every result in, remembered in the preferences for the
// next start.
std::filesystem::path PrepareStartFolder(int played = 0) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarnel_startup_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Platform::SetStartFolder(folder);
  std::filesystem::current_path(folder);
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = kRounds;
  for (int number = 1; number <= kPlayers; ++number) {
    GPlayer player(number, kRounds);
    player.state = PlayerStates::Registered;
    player.name = "Player,N" + std::to_string(number);
    player.grade = static_cast<GradeCode>(-120 + (number * 4) % 150);
    player.club = master.ClubCode("Club " + std::string(1, static_cast<char>('A' + number % 20)));
    player.country = master.LandCode("England");
    player.group = "  ";
    master.AddPlayer(player);
  }
  master.NextNumber = kPlayers + 1;
  RegMaster::sort_register(0, +1);
  master.Recount();
  master.SaveAs((folder / "big.kpf").string());
  if (played > 0) {
    master.state = TourStates::RegistrationClosed;
    master.Recount();
    for (int round = 1; round <= played; ++round) {
      DrawMaster::DrawRun run;
      DrawMaster::DrawNextRound(run);
      for (std::size_t board = 1; board < master.Boards.size(); ++board)
        DrawMaster::SetBoardResult(static_cast<int>(board), ResultCodes::Win, ResultCodes::Loss);
    }
  }
  ThePrefs.AutostartFile = master.fileName;
  ThePrefs.Save();
  master.New(TourStates::NoTournament);
  return folder;
}

void BM_StartUpWithATournament(benchmark::State& state) {
  const std::filesystem::path folder = PrepareStartFolder();
  for (auto _ : state) {
    auto window = std::make_unique<TTarnelFrm>();
    window->show();
    while (!window->Ready()) QApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    TheTourMaster.New(TourStates::NoTournament);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpWithATournament)->Unit(benchmark::kMillisecond)->Iterations(5);

// The round box's command: the viewed round switched between the two played
// rounds, the whole file written each time.
void BM_SwitchViewedRound(benchmark::State& state) {
  const std::filesystem::path folder = PrepareStartFolder(2);
  auto window = std::make_unique<TTarnelFrm>();
  window->show();
  while (!window->Ready()) QApplication::processEvents();
  auto* roundBox = window->findChild<QComboBox*>(QStringLiteral("RoundBox"));
  int index = 0;
  for (auto _ : state) {
    roundBox->setCurrentIndex(index);
    RegPanelGUI::ListBoards(roundBox, window->RegGrid, window->PairGrid);
    index = 1 - index;
  }
  window.reset();
  TheTourMaster.New(TourStates::NoTournament);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SwitchViewedRound)->Unit(benchmark::kMillisecond);

}  // namespace
