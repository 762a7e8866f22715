#pragma once
// A large register for the benchmarks, as a director would have it before
// closing registration: grades heaped around 8 kyu from 25 kyu to 5 dan,
// clubs, countries, a few letter groups and notes, every tenth player not
// registered; written and locked in the benchmark's folder.

#include "bench/BenchFolder.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Random.h"

#include <string>

namespace Bench {

inline GTourMaster OpenRegister(const BenchFolder& folder, int players, int rounds) {
  constexpr int kClubs = 200;
  constexpr int kCountries = 30;
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = rounds;
  Tools::RandomGenerator random(2024);
  for (int number = 1; number <= players; ++number) {
    GPlayer player(number, rounds);
    player.state = number % 10 == 0 ? PlayerStates::Listed : PlayerStates::Registered;
    player.name = "Family" + std::to_string(number) + ",Given";
    player.grade = static_cast<GradeCode>(-100 + 4 * (random.RandomBelow(16) + random.RandomBelow(16)));
    player.entryScore = player.grade;
    player.club = master.ClubCode("Go Club " + std::to_string(random.RandomBelow(kClubs)));
    player.country = master.LandCode("Land " + std::to_string(random.RandomBelow(kCountries)));
    player.group = random.RandomBelow(50) == 0 ? "A+" : "  ";
    player.note = number % 4 == 0 ? "paid" : "";
    master.AddPlayer(player);
  }
  master.NextNumber = players + 1;
  RegMaster::sort_register(RegMaster::RegisterFields::Id, +1);
  master.Recount();
  master.SaveAs(folder.File("register.kpf"));
  return master;
}

}  // namespace Bench
