// The import of a list of 2000 players into an open tournament in
// registration: every line read and checked (each name also against the
// register), the players appended, the whole file written, synced and read
// back. The argument is the number of players the register holds already.

#include "commands/PlayerImport.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Refusals.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kListPlayers = 2000;

// Three letters for i below 17,576, "aaa" to "zzz": names that differ.
std::string Letters(int i) {
  return {static_cast<char>('a' + i / 676 % 26), static_cast<char>('a' + i / 26 % 26),
          static_cast<char>('a' + i % 26)};
}

std::filesystem::path BenchPath(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("tarnel_import_bench_" + std::to_string(::getpid()) + "_" + name);
}

// A list as a spreadsheet saves it: UTF-8 with a byte-order mark, CR LF,
// clubs with blanks and hyphens, a third of the players registered.
std::filesystem::path WriteList() {
  const std::filesystem::path path = BenchPath("list.txt");
  std::ofstream out(path, std::ios::binary);
  out << "\xEF\xBB\xBFReg\tGiven\tFamily\tGrade\tClub\tCountry\tNote\r\n";
  for (int i = 0; i < kListPlayers; ++i) {
    out << (i % 3 == 0 ? "r" : "") << "\tAnn\tList" << Letters(i) << '\t' << (1 + i % 30) << "k\tGo Club-"
        << Letters(i % 150) << '\t' << (i % 2 == 0 ? "England" : "Wales") << '\t'
        << (i % 5 == 0 ? "paid" : "") << "\r\n";
  }
  return path;
}

// The open tournament: existing registered players, saved and locked.
void OpenTournament(int existing) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  for (int number = 1; number <= existing; ++number) {
    GPlayer player(number, master.rules.rounds);
    player.state = PlayerStates::Registered;
    player.name = "Home" + Letters(number) + ",Bob";
    player.grade = static_cast<GradeCode>(-4 * (number % 30));
    player.club = master.ClubCode("Home Club " + Letters(number % 40));
    player.country = master.LandCode("England");
    player.group = "  ";
    player.note.clear();
    master.AddPlayer(player);
  }
  master.NextNumber = existing + 1;
  RegMaster::sort_register(0, +1);
  master.Recount();
  master.SaveAs(BenchPath("tour.kpf").string());
}

void BM_ImportPlayerList(benchmark::State& state) {
  const std::filesystem::path list = WriteList();
  OpenTournament(static_cast<int>(state.range(0)));
  const GTourMaster opened = TheTourMaster;
  for (auto _ : state) {
    const RegListsMaster::ImportOutcome outcome = RegListsMaster::ImportPlayerList(list);
    if (outcome.imported != kListPlayers) {
      state.SkipWithError(("not imported: " + Refusals::TextOf(outcome.refusal)).c_str());
      break;
    }
    // The tournament as it was opened, untimed, for the next import.
    state.PauseTiming();
    TheTourMaster = opened;
    GTour::SetSortTour(&TheTourMaster);
    Tours::Save(TheTourMaster);
    state.ResumeTiming();
  }
  state.SetLabel("2000 players into " + std::to_string(state.range(0)) + ": checked, written, read back");
  ResetTheTourMaster();
  std::filesystem::remove(list);
  std::filesystem::remove(BenchPath("tour.kpf"));
}
BENCHMARK(BM_ImportPlayerList)->Arg(0)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
