#pragma once
// The large tournament the window benchmarks start the main window over: a
// start folder of its own in the temporary folder holding kPlayers
// registered players and kRounds rounds, with rounds played and maybe one
// more drawn, remembered in the preferences for the next start.

#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "register/RegMaster.h"
#include "tools/Platform.h"

#include <unistd.h>
#include <filesystem>
#include <string>

namespace Bench {

inline constexpr int kPlayers = 2000;
inline constexpr int kRounds = 12;

// The folder "<temporary folder>/<prefix><process id>", made the start
// folder and the current folder, with the tournament "big.kpf" in it: played
// rounds drawn with every board won by Black, then, with drawNext, one more
// round drawn without any result. TheTourMaster holds no tournament after.
inline std::filesystem::path PrepareStartFolder(const std::string& prefix, int played,
                                                bool drawNext = false) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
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
  if (played > 0 || drawNext) {
    master.state = TourStates::RegistrationClosed;
    master.Recount();
  }
  for (int round = 1; round <= played + (drawNext ? 1 : 0); ++round) {
    DrawMaster::DrawRun run;
    DrawMaster::DrawNextRound(run);
    if (round > played) break;
    for (std::size_t board = 1; board < master.Boards.size(); ++board)
      DrawMaster::SetBoardResult(static_cast<int>(board), ResultCodes::Win, ResultCodes::Loss);
  }
  ThePrefs.AutostartFile = master.fileName;
  ThePrefs.Save();
  master.New(TourStates::NoTournament);
  return folder;
}

}  // namespace Bench
