// Seeded fields of many clubs and countries, drawn round after round by the
// Draw button's routine, must give the very same tournament file as the
// reference kept beside this test, and the same model and attempt counts:
// a change that only makes the draw faster may not move one pair. The
// references were written by this test before any such change; setting
// TARNEL_DRAW_REFERENCE_OUT to a folder copies the files the test writes
// there, to renew them when a draw is meant to change.

#include "DrawFixtures.h"
#include "common/TestFolder.h"
#include "draw/DrawDriver.h"
#include "draw/PairTool.h"
#include "draw/SimulatedResults.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ReferenceField {
  const char* name;
  DrawSystem system;
  int players;
  int clubs;
  int countries;
  // Clubs and countries apart above the McMahon bar too.
  bool segregation;
  int rounds;
};

// Names the field in test output instead of dumping its bytes.
void PrintTo(const ReferenceField& field, std::ostream* out) { *out << field.name; }

// Club and country names whose codes include bytes above 127, so that the
// order of the codes is the unsigned order of their bytes.
std::string ClubName(int n) {
  static const char* const stems[] = {"Amber", "\xC4rhus", "Birch",    "\xD6rebro",
                                      "Cedar", "Zenith",   "\xE9toile"};
  return std::string(stems[n % 7]) + " " + std::to_string(n);
}
std::string CountryName(int n) {
  static const char* const stems[] = {"Arland", "\xC5land", "Borvia", "Zemla", "\xDCrdia"};
  return std::string(stems[n % 5]) + std::to_string(n);
}

// Registers field.players seeded players, closes registration and saves.
void StartField(const ReferenceField& field) {
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.name = field.name;
  master.name.resize(GTour::NameLength, ' ');
  master.rules.rounds = field.rounds;
  master.rules.drawSystem = field.system;
  master.rules.segregation = field.segregation ? 1 : 0;
  master.pairing.SetStoredAttempts(12);
  Tools::RandomGenerator random(static_cast<unsigned>(field.players * 31 + field.clubs));
  for (int number = 1; number <= field.players; ++number) {
    GPlayer player(number, field.rounds);
    player.state = PlayerStates::Registered;
    player.name = "Ref" + std::to_string(number) + ",Draw";
    player.note.clear();
    player.grade = static_cast<GradeCode>(-100 + 4 * (random.RandomBelow(16) + random.RandomBelow(16)));
    player.club = random.RandomBelow(15) == 0 ? std::string(PairTool::NoClub)
                                              : master.ClubCode(ClubName(random.RandomBelow(field.clubs)));
    player.country = master.LandCode(CountryName(random.RandomBelow(field.countries)));
    const int group = random.RandomBelow(100);
    player.group = group < 3 ? "A~" : (group < 6 ? "B-" : (group < 8 ? "C+" : "  "));
    RegMaster::set_mcmahon_grade(player);
    player.score = player.entryScore;
    master.AddPlayer(player);
  }
  master.NextNumber = field.players + 1;
  master.Recount();
  master.SaveAs((TestSupport::TestFolder() / (std::string(field.name) + ".kpf")).string());
  DrawTest::CloseRegistration();
}

// Every board of the round just drawn gets a simulated result in memory,
// drawn from the players' strengths; the next draw writes them with the file.
void PlayRound() {
  GTourMaster& master = TheTourMaster;
  const std::size_t round = master.currentRound - 1;
  for (std::size_t board = 1; board < master.Boards.size(); ++board) {
    GPlayer& black = DrawTest::Slot(master.Boards[board].black);
    GPlayer& white = DrawTest::Slot(master.Boards[board].white);
    SimulatedBoardResult(SimulationStrength(black), SimulationStrength(white), DrawModes::Normal,
                         black.games[round].result, white.games[round].result);
    black.state = PlayerStates::ResultEntered;
    white.state = PlayerStates::ResultEntered;
  }
  master.state = TourStates::RoundCompleted;
  master.Recount();
}

std::string Counts(const PairMaster::PairCount& count) {
  return std::to_string(count.uneven) + " " + std::to_string(count.land) + " " + std::to_string(count.club);
}

class DrawReference : public DrawTest::DrawOrderTest, public testing::WithParamInterface<ReferenceField> {};

TEST_P(DrawReference, EveryRoundDrawsAsTheReference) {
  const ReferenceField& field = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartField(field));
  std::string counts;
  while (static_cast<int>(TheTourMaster.currentRound) < field.rounds) {
    DrawMaster::DrawRun run;
    ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawMaster::DrawOutcome::Completed)
        << "round " << TheTourMaster.currentRound + 1;
    counts += "round " + std::to_string(TheTourMaster.currentRound) + ": model " + Counts(run.model) +
              ", drawn " + Counts(run.actual) + ", attempts";
    for (const PairMaster::PairCount& trial : run.trials) counts += " " + Counts(trial);
    counts += "\n";
    if (static_cast<int>(TheTourMaster.currentRound) < field.rounds) PlayRound();
  }
  const std::filesystem::path written = TheTourMaster.fileName;
  const std::string reference = std::string("tests/draw/reference/") + field.name;
  if (const char* out = std::getenv("TARNEL_DRAW_REFERENCE_OUT")) {
    std::filesystem::copy_file(written, std::filesystem::path(out) / (std::string(field.name) + ".kpf"),
                               std::filesystem::copy_options::overwrite_existing);
    TestSupport::WriteFileBytes(std::filesystem::path(out) / (std::string(field.name) + ".txt"), counts);
  }
  EXPECT_EQ(counts, TestSupport::ReadFileBytes(TestSupport::SourcePath(reference + ".txt")));
  const std::string bytes = TestSupport::ReadFileBytes(written);
  const std::string expected = TestSupport::ReadFileBytes(TestSupport::SourcePath(reference + ".kpf"));
  ASSERT_FALSE(expected.empty()) << "no reference file " << reference << ".kpf";
  EXPECT_TRUE(bytes == expected) << "the tournament file differs from " << reference << ".kpf";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DrawReference,
    testing::Values(ReferenceField{"mcmahon-many-clubs", DrawSystems::McMahon, 180, 60, 14, false, 5},
                    ReferenceField{"mcmahon-segregated", DrawSystems::McMahon, 120, 25, 3, true, 4},
                    ReferenceField{"mcmahon-one-country", DrawSystems::McMahon, 160, 20, 1, false, 4},
                    // Score groups of a hundred and more, as a large field has.
                    ReferenceField{"mcmahon-large-groups", DrawSystems::McMahon, 600, 20, 2, false, 4},
                    ReferenceField{"barlow", DrawSystems::BarLow, 120, 40, 8, false, 4},
                    ReferenceField{"swiss", DrawSystems::Swiss, 80, 30, 6, false, 4}),
    [](const testing::TestParamInfo<ReferenceField>& param) {
      std::string name = param.param.name;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
