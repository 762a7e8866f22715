#include "common/TourFixture.h"

#include "common/TestFolder.h"
#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

#include <gtest/gtest.h>

#include <array>

namespace TestSupport {

namespace {

constexpr std::array<const char*, 12> FamilyNames = {"Abbot", "Baker",  "Carter", "Dunn",  "Ellis", "Fisher",
                                                     "Grant", "Harper", "Irving", "Jones", "Kemp",  "Lowe"};
constexpr std::array<const char*, 6> GivenNames = {"Alan", "Beth", "Colin", "Dora", "Evan", "Fay"};
constexpr std::array<const char*, 8> Clubs = {"Leeds", "York",   "Bath",    "Ely",
                                              "Hull",  "Oxford", "Cardiff", "Norwich"};
constexpr std::array<const char*, 3> Countries = {"England", "Wales", "Scotland"};

}  // namespace

void BuildRegister(int count, int listedEvery, const std::string& fileName) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = 3;
  for (int number = 1; number <= count; ++number) {
    const int index = number - 1;
    GPlayer player(number, master.rules.rounds);
    const bool listed = listedEvery > 0 && number % listedEvery == 0;
    player.state = listed ? PlayerStates::Listed : PlayerStates::Registered;
    player.name = std::string(FamilyNames[static_cast<std::size_t>(index) % FamilyNames.size()]) + "," +
                  GivenNames[static_cast<std::size_t>(index / FamilyNames.size()) % GivenNames.size()];
    // 30 kyu to 4 dan in steps of 3 grades.
    player.grade = static_cast<GradeCode>(-120 + (index * 12) % 144);
    player.club = master.ClubCode(Clubs[static_cast<std::size_t>(index) % Clubs.size()]);
    player.country = master.LandCode(Countries[static_cast<std::size_t>(index) % Countries.size()]);
    player.group = "  ";
    player.note = index % 5 == 0 ? "vegetarian" : "";
    master.AddPlayer(player);
  }
  master.NextNumber = count + 1;
  RegMaster::sort_register(0, +1);
  master.Recount();
  master.SaveAs((TestFolder() / fileName).string());
}

void SitOut(int number, std::initializer_list<int> rounds) {
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot) {
    GPlayer& player = *TheTourMaster.PlayerAt(slot);
    if (player.number != number) continue;
    for (const int round : rounds)
      player.games.at(static_cast<std::size_t>(round - 1)).result = ResultCodes::NotPlaying;
  }
}

void PlayRounds(int rounds) {
  TheTourMaster.state = TourStates::RegistrationClosed;
  TheTourMaster.Recount();
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  for (int round = 1; round <= rounds; ++round) {
    DrawRound();
    if (testing::Test::HasFatalFailure()) return;
    for (std::size_t board = 1; board < TheTourMaster.Boards.size(); ++board)
      ASSERT_TRUE(DrawMaster::SetBoardResult(static_cast<int>(board), ResultCodes::Win, ResultCodes::Loss));
  }
}

void DrawRound() {
  DrawMaster::DrawRun run;
  ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawMaster::DrawOutcome::Completed)
      << "round " << TheTourMaster.currentRound + 1;
}

void ReadBack(GTourMaster& tour) { ASSERT_TRUE(tour.LoadAside(TheTourMaster.fileName)); }

}  // namespace TestSupport
