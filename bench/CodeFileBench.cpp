// The club and country code files beside the program, read in bulk: the
// rank list and the rating file of 2000 players in 2000 clubs, each club
// named in a 2000-line code file, and the Edit Player form's club and
// country lists from code files of 20,000 and 40,000 lines. Each takes the
// files as they are read for the command, so the reading is timed too.

#include "model/TourMaster.h"
#include "playereditor/PlayerFiles.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "textfiles/RankFile.h"
#include "textfiles/RatingFile.h"
#include "tools/Platform.h"
#include "tools/Random.h"
#include "tools/Text.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr std::uint32_t kPlayers = 2000;
constexpr int kClubs = 2000;
constexpr int kCountries = 40;
constexpr int kRounds = 6;

// Code i of width letters in odometer order ("AAA", "AAB", ...).
std::string CodeOf(int i, int width) {
  std::string code(static_cast<std::size_t>(width), 'A');
  for (int k = width - 1; k >= 0; --k, i /= 26)
    code[static_cast<std::size_t>(k)] = static_cast<char>('A' + i % 26);
  return code;
}

std::string ClubName(int i) { return "Go Club " + std::to_string(i); }
std::string LandName(int i) { return "Land " + std::to_string(i); }

// The start folder of the benchmarks: a folder of their own in the system's
// temporary folder, removed at exit.
class BenchFolder {
 public:
  BenchFolder()
      : path_(std::filesystem::temp_directory_path() / ("tarnel_codes_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    Platform::SetStartFolder(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  // Writes lines, each ended by CR LF, to the file name in the folder.
  void Write(const char* name, const std::vector<std::string>& lines) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
  }

 private:
  std::filesystem::path path_;
};

const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

// The lines of a code file for count names, in a shuffled order so that a
// lookup finds its line anywhere in the file: separator "=" for the rank
// lists' files, TAB for the rating club codes.
std::vector<std::string> CodeLines(int count, int width, const char* separator, std::string (*name)(int),
                                   Tools::RandomGenerator& random) {
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  Tools::Shuffle(order.begin(), order.end(), random);
  std::vector<std::string> lines;
  lines.reserve(order.size());
  for (const int i : order) lines.push_back(CodeOf(i + 7, width) + separator + name(i));
  return lines;
}

// The players ranked after six rounds of random pairings; every club and
// country of the tournament named in its code file, with other codes there.
void MakeTournament() {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.rules.rounds = kRounds;
  master.rules.tieBreak1 = TieBreaks::Sos;
  master.rules.tieBreak2 = TieBreaks::Sosos;
  master.ReBuild(kPlayers);
  master.state = TourStates::RoundCompleted;
  master.currentRound = kRounds;
  master.latestRound = kRounds;
  master.fileName = (Platform::StartFolder() / "ranked.kpf").string();
  for (int i = 0; i < kClubs; ++i) master.clubs.entries.push_back(CodeOf(i, 3) + "=" + ClubName(i));
  for (int i = 0; i < kCountries; ++i) master.countries.entries.push_back(CodeOf(i, 2) + "=" + LandName(i));
  Tools::RandomGenerator random(2026);
  for (std::uint32_t slot = 1; slot <= kPlayers; ++slot) {
    GPlayer& player = *master.PlayerAt(slot);
    player.state = PlayerStates::ResultEntered;
    player.name = "Family" + std::to_string(slot) + ",Given";
    player.club = CodeOf(random.RandomBelow(kClubs), 3);
    player.country = CodeOf(random.RandomBelow(kCountries), 2);
    player.grade = static_cast<GradeCode>(-4 * random.RandomBelow(30));
    player.entryScore = player.grade;
    player.score = player.grade;
  }
  std::vector<std::uint32_t> seating(kPlayers);
  std::iota(seating.begin(), seating.end(), 1u);
  const ResultCode results[] = {ResultCodes::Win, ResultCodes::Loss};
  for (int r = 0; r < kRounds; ++r) {
    Tools::Shuffle(seating.begin(), seating.end(), random);
    for (std::uint32_t i = 0; i + 1 < kPlayers; i += 2) {
      GGame& black = master.PlayerAt(seating[i])->games[static_cast<std::size_t>(r)];
      GGame& white = master.PlayerAt(seating[i + 1])->games[static_cast<std::size_t>(r)];
      black.opponent = static_cast<std::int32_t>(seating[i + 1]);
      white.opponent = static_cast<std::int32_t>(seating[i]);
      black.colour = -1;
      white.colour = 1;
      black.result = results[random.RandomBelow(2)];
      white.result = black.result == ResultCodes::Win ? ResultCodes::Loss : ResultCodes::Win;
    }
  }
  Folder().Write(FileNames::ClubCodeFile, CodeLines(kClubs, 3, "=", ClubName, random));
  Folder().Write(FileNames::LandCodeFile, CodeLines(kCountries, 2, "=", LandName, random));
  ThePrefs.ClubStyle = PrefsMaster::Styles::Code;
  ThePrefs.LandStyle = PrefsMaster::Styles::Code;
}

// One export per iteration: the writer reads the code files (the rating
// file also takes the rating club codes), ranks and builds every line.
template <typename Writer>
void RunExport(benchmark::State& state, const QStringList* ratingClubs = nullptr) {
  MakeTournament();
  for (auto _ : state) {
    Writer writer("", &TheTourMaster);
    if constexpr (std::is_same_v<Writer, GoRRankFile>) writer.SetRatingClubs(ratingClubs);
    writer.BuildRankList();
    benchmark::DoNotOptimize(writer.Lines().size());
  }
  ResetTheTourMaster();
}

void BM_RankListWithCodeFiles(benchmark::State& state) {
  RunExport<StdRankFile>(state);
  state.SetLabel("2000 players, 2000-line club code file");
}
BENCHMARK(BM_RankListWithCodeFiles)->Unit(benchmark::kMillisecond);

void BM_RatingFileWithRatingClubs(benchmark::State& state) {
  Tools::RandomGenerator random(7);
  QStringList ratingClubs;
  for (const std::string& line : CodeLines(kClubs, 4, "\t", ClubName, random))
    ratingClubs.append(Tools::ToAnsi(line));
  RunExport<GoRRankFile>(state, &ratingClubs);
  state.SetLabel("2000 players, 2000-line club and rating club code files");
}
BENCHMARK(BM_RatingFileWithRatingClubs)->Unit(benchmark::kMillisecond);

// The lists the Edit Player form loads when it opens.
void BM_EditPlayerCodeLists(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  Tools::RandomGenerator random(11);
  Folder().Write(FileNames::ClubCodeFile, CodeLines(lines, 3, "=", ClubName, random));
  Folder().Write(FileNames::LandCodeFile, CodeLines(kCountries * 5, 2, "=", LandName, random));
  for (auto _ : state) {
    QStringList clubs;
    QStringList countries;
    PlayerMaster::LoadCodeLists(clubs, countries);
    benchmark::DoNotOptimize(clubs.size());
  }
  state.SetLabel(std::to_string(lines) + "-line club code file");
}
BENCHMARK(BM_EditPlayerCodeLists)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
