// A small national field that plays for a few large clubs: 58 players, 56 of
// them of one country in 17 clubs (the largest of 12), drawn over 8 McMahon
// rounds with 30 attempts by the Draw button's routine and given simulated
// results. Its attempts often trade an uneven game against a same-club pair,
// so the draw kept shows whether the choice among them follows one order.

#include "DrawFixtures.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "draw/DrawDriver.h"
#include "draw/McMahonBars.h"
#include "draw/SimulatedResults.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using PairMaster::PairCount;

constexpr int Rounds = 8;
constexpr int Attempts = 30;

// The home clubs by size: a few large ones and a tail of one-player clubs.
constexpr std::array<int, 17> ClubSizes{12, 9, 7, 5, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};
constexpr int HomePlayers = 56;
constexpr int Guests = 2;

// Registers the field (grades heaped around 8 kyu between 20 kyu and 4 dan,
// the home players dealt into the clubs by seed, each guest a club of his
// own) and closes registration with the proposed bar.
void StartField(unsigned seed) {
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.name = "Crowded clubs";
  master.name.resize(GTour::NameLength, ' ');
  master.rules.rounds = Rounds;
  master.pairing.SetStoredAttempts(Attempts);

  Tools::RandomGenerator random(seed);
  std::vector<int> clubOf;
  for (std::size_t club = 0; club < ClubSizes.size(); ++club)
    clubOf.insert(clubOf.end(), static_cast<std::size_t>(ClubSizes[club]), static_cast<int>(club));
  Tools::Shuffle(clubOf.begin(), clubOf.end(), random);
  for (int number = 1; number <= HomePlayers + Guests; ++number) {
    GPlayer player(number, Rounds);
    player.state = PlayerStates::Registered;
    player.name = "Player" + std::to_string(number) + ",Test";
    player.note.clear();
    player.group = "  ";
    player.grade = static_cast<GradeCode>(-80 + 4 * (random.RandomBelow(13) + random.RandomBelow(13)));
    const bool home = number <= HomePlayers;
    player.country = master.LandCode(home ? "Arland" : "Borvia");
    player.club = master.ClubCode(home ? "Club" + std::to_string(clubOf[static_cast<std::size_t>(number - 1)])
                                       : "Guest" + std::to_string(number));
    RegMaster::set_mcmahon_grade(player);
    player.score = player.entryScore;
    master.AddPlayer(player);
  }
  master.NextNumber = HomePlayers + Guests + 1;
  master.Recount();
  master.SaveAs((TestSupport::TestFolder() / "crowded.kpf").string());

  ASSERT_EQ(DrawTest::CloseRegistration(), DrawMaster::AutoBarCodes::BarSet);
}

// The three counts in the order McMahon weighs them.
std::array<int, 3> Counts(const PairCount& c) { return {c.uneven, c.club, c.land}; }

class CrowdedClubsTest : public DrawTest::DrawOrderTest {
 protected:
  TestSupport::FakeUiServices ui_;
};

TEST_F(CrowdedClubsTest, TheDrawKeptHasTheFewestUnevenThenClubThenCountryPairsOfItsAttempts) {
  // Seed 18 has rounds whose attempts are each better in one count and
  // worse in another.
  for (const unsigned seed : {18u, 2024u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_NO_FATAL_FAILURE(StartField(seed));
    for (int round = 1; round <= Rounds; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      DrawMaster::DrawRun run;
      ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawMaster::DrawOutcome::Completed);
      std::vector<std::array<int, 3>> complete;
      for (const PairCount& trial : run.trials) {
        if (trial.uneven >= 0) complete.push_back(Counts(trial));
      }
      ASSERT_FALSE(complete.empty());
      EXPECT_EQ(Counts(run.actual), *std::min_element(complete.begin(), complete.end()));
      // The pairing report shows the counts of the draw kept.
      PairCount made;
      DrawMaster::CountDefects(made);
      EXPECT_EQ(Counts(run.actual), Counts(made));
      ASSERT_TRUE(SimulateRoundResults());
    }
  }
}

}  // namespace
