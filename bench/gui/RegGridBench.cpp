// The register grid at 2000 players and 12 rounds: a full reload (every row
// from the tournament, the columns fitted, the grid painted), a sort as a
// header click makes it, and one registration toggled, written to the file
// durably and shown.

#include "mainwindow/RegGrid.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "widgets/StatusLine.h"

#include <benchmark/benchmark.h>
#include <QPushButton>
#include <QVBoxLayout>

#include <unistd.h>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kPlayers = 2000;
constexpr int kRounds = 12;

// A register of kPlayers in registration, of 20 clubs and 4 countries, saved
// as a new file in the temporary folder.
std::filesystem::path BuildRegister() {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = kRounds;
  const std::array<const char*, 4> countries = {"England", "Wales", "Scotland", "Ireland"};
  for (int number = 1; number <= kPlayers; ++number) {
    GPlayer player(number, kRounds);
    player.state = number % 3 == 0 ? PlayerStates::Listed : PlayerStates::Registered;
    player.name = "Player,N" + std::to_string(number);
    player.grade = static_cast<GradeCode>(-120 + (number * 4) % 150);
    player.club = master.ClubCode("Club " + std::string(1, static_cast<char>('A' + number % 20)));
    player.country = master.LandCode(countries[static_cast<std::size_t>(number) % countries.size()]);
    player.group = "  ";
    master.AddPlayer(player);
  }
  master.NextNumber = kPlayers + 1;
  RegMaster::sort_register(0, +1);
  master.Recount();
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tarnel_reggrid_bench_" + std::to_string(::getpid()) + ".kpf");
  master.SaveAs(path.string());
  return path;
}

// The register grid as the main window shows it, 1000 x 700 pixels, over
// the register of BuildRegister, loaded; the file is removed at the end.
struct Window {
  Window() : path(BuildRegister()) {
    box.resize(1000, 700);
    auto* layout = new QVBoxLayout(&box);
    auto* button = new QPushButton(QStringLiteral("Start Fast-Reg"), &box);
    auto* status = new ToolsGUI::StatusLine(&box);
    grid = new RegGUI::GRegGrid(&box, button, status, {});
    layout->addWidget(grid, 1);
    layout->addWidget(button);
    layout->addWidget(status);
    grid->Tag = RegGUI::RegTags::Editable;
    grid->show();
    box.show();
    grid->Reload();
  }
  ~Window() {
    TheTourMaster.New(TourStates::NoTournament);
    std::filesystem::remove(path);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  std::filesystem::path path;
  QWidget box;
  RegGUI::GRegGrid* grid = nullptr;
};

void BM_RegGridReload(benchmark::State& state) {
  Window window;
  for (auto _ : state) {
    // From an empty grid, so that every cell is written anew.
    state.PauseTiming();
    window.grid->SetRowCount(2);
    state.ResumeTiming();
    window.grid->Reload();
    window.grid->viewport()->repaint();
  }
}
BENCHMARK(BM_RegGridReload)->Unit(benchmark::kMillisecond);

void BM_RegGridHeaderSort(benchmark::State& state) {
  Window window;
  int direction = 1;
  for (auto _ : state) {
    // A click on the Name header: ascending, then descending, and so on.
    window.grid->SortByColumn(RegGUI::RegColumns::Name, direction);
    window.grid->viewport()->repaint();
    direction = -direction;
  }
}
BENCHMARK(BM_RegGridHeaderSort)->Unit(benchmark::kMillisecond);

void BM_RegGridToggleRegistration(benchmark::State& state) {
  Window window;
  const int row = kPlayers / 2;
  for (auto _ : state) {
    window.grid->ToggleRegistration(row);
    window.grid->viewport()->repaint();
  }
}
BENCHMARK(BM_RegGridToggleRegistration)->Unit(benchmark::kMillisecond);

}  // namespace
