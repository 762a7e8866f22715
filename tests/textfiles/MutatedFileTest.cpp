// Damaged tournament files taken through a round's work: a seeded loop
// damages a file the program wrote and opens each copy. A copy the loader
// refuses must leave the open tournament alone; a copy it accepts must be
// drawn for the next round, given a result, ranked, and written as a rank
// list and as the draw print file, with no crash, no exception and no
// sanitizer report, and must save whole into a file that opens again.

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "common/TourFileMutator.h"
#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "draw/SimulatedResults.h"
#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "textfiles/PrintFiles.h"
#include "textfiles/RankFile.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <filesystem>
#include <string>

namespace {

using TestSupport::TestFolder;

constexpr unsigned kSeed = 20250301;
// Each case that opens saves, draws and writes through the disk; this many
// keep the test to a few seconds also under the sanitizers.
constexpr int kCases = 100;
constexpr int kPlayers = 12;
constexpr int kRounds = 4;

std::filesystem::path TourPath() { return TestFolder() / "mutated.kpf"; }

// Twelve players of three clubs and three countries, registered,
// registration closed, round 1 drawn and every result entered: the file a
// director has in front of him before he draws round 2, written by the
// program itself.
void PlayFirstRound() {
  static constexpr std::array<const char*, 3> Clubs{"Amber", "Birch", "Cedar"};
  static constexpr std::array<const char*, 3> Countries{"Arland", "Borvia", "Calden"};
  GTourMaster& master = TheTourMaster;
  master.New(TourStates::Registering);
  master.rules.rounds = kRounds;
  master.rules.tieBreak2 = TieBreaks::Sodos;
  master.roomCount = 2;
  master.boardsPerRoom[0] = 3;
  master.boardsPerRoom[1] = 1;
  for (int number = 1; number <= kPlayers; ++number) {
    GPlayer player(number, kRounds);
    player.state = PlayerStates::Registered;
    player.name = "Player" + std::to_string(number) + ",Test";
    player.note.clear();
    player.group = "  ";
    player.grade = static_cast<GradeCode>(-40 + 8 * (number % 7));
    player.club = master.ClubCode(Clubs[number % Clubs.size()]);
    player.country = master.LandCode(Countries[number % Countries.size()]);
    RegMaster::set_mcmahon_grade(player);
    player.score = player.entryScore;
    master.AddPlayer(player);
  }
  master.NextNumber = kPlayers + 1;
  master.state = TourStates::RegistrationClosed;
  master.Recount();
  master.SaveAs(TourPath().string());
  DrawMaster::DrawRun run;
  ASSERT_EQ(DrawMaster::DrawNextRound(run), DrawMaster::DrawOutcome::Completed);
  ASSERT_TRUE(SimulateRoundResults());
  ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
}

// What the director does next with the tournament just opened: the next
// round drawn, a result on its first board, the rank list and the draw
// print file. Every file the program wrote on the way must open again.
void WorkThroughRound() {
  GTourMaster& master = TheTourMaster;
  DrawMaster::DrawRun run;
  DrawMaster::DrawNextRound(run);
  // A tournament the loader accepts must also save whole: the draw saved it,
  // or it was not allowed to draw and is saved here.
  ASSERT_TRUE(run.saved || master.SaveTournament()) << "the tournament could not be saved";
  if (DrawMaster::BoardCount(master.Boards) >= 1)
    DrawMaster::SetBoardResult(1, ResultCodes::Win, ResultCodes::Loss);

  StdRankFile rankList(TestFolder() / "mutated.rnk", &master);
  rankList.BuildRankList();
  rankList.Commit();
  DrawResPriFile printFile(DrawResPriFile::DrawKind, TestFolder() / "DrawPRI.txt", &master);
  printFile.Write(DrawMaster::BoardCount(master.Boards));
  printFile.Commit();

  ASSERT_TRUE(master.Load(TourPath().string())) << "the file as the program left it must open again";
}

class MutatedFile : public TextTest::TextFileTest {};

TEST_F(MutatedFile, EveryFileThatOpensCarriesTheNextRound) {
  ASSERT_NO_FATAL_FAILURE(PlayFirstRound());
  const std::string good = TestSupport::ReadFileBytes(TourPath());
  ResetTheTourMaster();

  TestSupport::TourFileMutator mutator(kSeed);
  int opened = 0;
  for (int i = 0; i < kCases; ++i) {
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", case " + std::to_string(i));
    TestSupport::WriteFileBytes(TourPath(), mutator.Damage(good));
    ResetTheTourMaster();
    try {
      ASSERT_TRUE(TheTourMaster.Load(TourPath().string()));
    } catch (const ToolsGUI::ETour&) {
      ASSERT_TRUE(TheTourMaster.fileName.empty()) << "a refused file changes nothing";
      continue;
    }
    ++opened;
    try {
      ASSERT_NO_FATAL_FAILURE(WorkThroughRound());
    } catch (const std::exception& error) {
      FAIL() << "after a clean load: " << error.what();
    }
  }
  // The loop means something only when both outcomes were reached.
  EXPECT_GT(opened, kCases / 10);
  EXPECT_LT(opened, kCases);
}

}  // namespace
