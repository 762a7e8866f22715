// A change of the rules without a window: rounds raised and lowered with the
// state following, the draw system's class changed both ways, the refusals
// by state and by value, and a file that will not take the change, after
// which memory must agree with the file again.

#include "commands/RulesChange.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace RulesChange;

using TestSupport::FileBytes;
using TestSupport::MemoryBytes;

// The rules as the tournament holds them now, for a test to change.
NewRules Current() {
  // Copies the rules, the boards per room and the pairing area as the tournament holds them. A
  // test then edits one field, and every other field matches what is stored, so only that edit can
  // cause a change or a refusal.
  NewRules change;
  change.rules = TheTourMaster.rules;
  change.boardsPerRoom = TheTourMaster.boardsPerRoom;
  change.pairing = TheTourMaster.GetPairingArea();
  return change;
}

// The pairing area is carried as raw bytes. They are copied into a PairPars image, decoded, given
// the new stored attempts, encoded again and copied back. Only the image's size in bytes is
// overwritten.
void SetAttempts(NewRules& change, std::int32_t attempts) {
  PairPars::Image image{};
  std::memcpy(image.data(), change.pairing.data(), image.size());
  PairPars pars = PairPars::FromImage(image);
  pars.SetStoredAttempts(attempts);
  image = pars.ToImage();
  std::memcpy(change.pairing.data(), image.data(), image.size());
}

// Reads the file into a separate master. Reading points the register comparators at that copy, so
// they are set back to TheTourMaster before it is returned.
GTourMaster FileOnDisk() {
  GTourMaster aside;
  TestSupport::ReadBack(aside);
  GTour::SetSortTour(&TheTourMaster);
  return aside;
}

// The fixture holds only the fake UI, so a box raised by a change is recorded rather than shown.
// Each test builds its own register.
class RulesChangeTest : public testing::Test {
 protected:
  TestSupport::FakeUiServices ui_;
};

// All three rounds are played, so the tournament is completed. Raising the rounds to 4 must reopen
// it to RoundCompleted and give each player a fourth, empty game, while the third game keeps its
// opponent.
TEST_F(RulesChangeTest, MoreRoundsInACompletedTournamentReopenItWithEmptyGames) {
  TestSupport::BuildRegister(8, 0);
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(3));
  ASSERT_EQ(TheTourMaster.state, TourStates::TournamentCompleted);
  NewRules change = Current();
  change.rules.rounds = 4;

  const RulesOutcome outcome = ChangeRules(change);
  EXPECT_EQ(outcome.result, RulesResult::Applied);
  EXPECT_TRUE(outcome.roundsChanged);
  EXPECT_FALSE(outcome.systemClassChanged);
  EXPECT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(TheTourMaster.PendingStatus, TextId::StatusRulesDone);
  const GTourMaster file = FileOnDisk();
  EXPECT_EQ(file.rules.rounds, 4);
  EXPECT_EQ(file.state, TourStates::RoundCompleted);
  for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot) {
    const GPlayer& player = *file.PlayerAt(slot);
    ASSERT_EQ(player.games.size(), 4u) << "slot " << slot;
    EXPECT_EQ(player.games[3].board, 0);
    EXPECT_EQ(player.games[3].opponent, 0);
    EXPECT_EQ(player.games[3].result, ResultCodes::NoResult);
    EXPECT_NE(player.games[2].opponent, 0) << "a played game was lost";
  }
  // Comparing MemoryBytes with FileBytes checks that memory and the file agree after the write.
  EXPECT_TRUE(MemoryBytes() == FileBytes());
}

// The register has three rounds and two are drawn. Lowering the rounds to 2 leaves none to come,
// so the state becomes TournamentCompleted and the file holds two games per player.
TEST_F(RulesChangeTest, RoundsLoweredToTheLatestDrawnCompleteTheTournament) {
  TestSupport::BuildRegister(8, 0);
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
  ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  NewRules change = Current();
  change.rules.rounds = 2;
  // The prize threshold is lowered along with the rounds. The refusal case below shows that a
  // threshold above what the rounds allow is refused.
  change.rules.prizeThreshold = 2 * 4;
  const RulesOutcome outcome = ChangeRules(change);
  EXPECT_EQ(outcome.result, RulesResult::Applied);
  EXPECT_EQ(TheTourMaster.state, TourStates::TournamentCompleted);
  EXPECT_EQ(FileOnDisk().PlayerAt(1)->games.size(), 2u);
}

// Judged by these cases, McMahon and BarLow share one class and Swiss and AllPlayAllHandicap share
// the other. The class changes only when a move crosses between the two.
TEST_F(RulesChangeTest, OnlyAMoveBetweenTheMcMahonLikeSystemsAndTheOthersChangesTheClass) {
  struct Case {
    DrawSystem from;
    DrawSystem to;
    bool classChanged;
  };
  const Case cases[] = {
      {DrawSystems::McMahon, DrawSystems::Swiss, true},
      {DrawSystems::Swiss, DrawSystems::BarLow, true},
      {DrawSystems::McMahon, DrawSystems::BarLow, false},
      {DrawSystems::Swiss, DrawSystems::AllPlayAllHandicap, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    // Each case builds a fresh register and sets the starting system directly in memory. The only
    // change that goes through ChangeRules is the move from c.from to c.to.
    TestSupport::BuildRegister(8, 0);
    TheTourMaster.rules.drawSystem = c.from;
    NewRules change = Current();
    change.rules.drawSystem = c.to;
    const RulesOutcome outcome = ChangeRules(change);
    EXPECT_EQ(outcome.result, RulesResult::Applied);
    EXPECT_EQ(outcome.systemClassChanged, c.classChanged);
    EXPECT_FALSE(outcome.roundsChanged);
    EXPECT_EQ(FileOnDisk().rules.drawSystem, c.to);
  }
}

// After one round, a switch to Swiss clears every entry score and sets every group to two spaces.
// The switch back to McMahon must work the groups out again, with at least one player in group
// "0:".
TEST_F(RulesChangeTest, SwissAndBackInARunningRoundWorksScoresAndGroupsOutAnew) {
  TestSupport::BuildRegister(12, 0);
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(1));
  NewRules change = Current();
  change.rules.drawSystem = DrawSystems::Swiss;
  ASSERT_EQ(ChangeRules(change).result, RulesResult::Applied);
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot) {
    EXPECT_EQ(TheTourMaster.PlayerAt(slot)->entryScore, 0) << "slot " << slot;
    EXPECT_EQ(TheTourMaster.PlayerAt(slot)->group, "  ") << "slot " << slot;
  }
  EXPECT_TRUE(MemoryBytes() == FileBytes());

  change.rules.drawSystem = DrawSystems::McMahon;
  ASSERT_EQ(ChangeRules(change).result, RulesResult::Applied);
  bool someAtTheBar = false;
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
    someAtTheBar = someAtTheBar || TheTourMaster.PlayerAt(slot)->group == "0:";
  EXPECT_TRUE(someAtTheBar);
  EXPECT_TRUE(MemoryBytes() == FileBytes());
}

TEST_F(RulesChangeTest, RoomsPairingAndScaledRulesAreStored) {
  TestSupport::BuildRegister(8, 0);
  NewRules change = Current();
  // The rooms are zeroed first, so only rooms 0 and 2 carry boards. The file then reports
  // roomCount 3, which means the empty room between them is still counted.
  change.boardsPerRoom = {};
  // A field of 2000 fills one room with 1000 boards.
  change.boardsPerRoom[0] = 1000;
  change.boardsPerRoom[2] = 8;
  change.rules.tieBreak2 = TieBreaks::Wins;
  change.rules.segregation = 1;
  // 30 is the highest count accepted; the refusal cases reject 0, 31 and 999.
  SetAttempts(change, 30);
  ASSERT_EQ(ChangeRules(change).result, RulesResult::Applied);
  const GTourMaster file = FileOnDisk();
  EXPECT_EQ(file.roomCount, 3);
  EXPECT_EQ(file.boardsPerRoom[0], 1000);
  EXPECT_EQ(file.boardsPerRoom[2], 8);
  EXPECT_EQ(file.rules.tieBreak2, TieBreaks::Wins);
  EXPECT_EQ(file.rules.segregation, 1);
  EXPECT_EQ(file.pairing.StoredAttempts(), 30);
}

// Every case starts from the same wanted change, 4 rounds and Swiss, and adds one fault. Each must
// be refused with its own text, and rounds 3, McMahon and the file bytes must stay as they were.
TEST_F(RulesChangeTest, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(NewRules&)> edit;
    int refusal;
  };
  const Case cases[] = {
      {"no tournament", [](NewRules&) { TheTourMaster.state = TourStates::NoTournament; },
       TextId::MessageRulesReadOnly},
      {"a draw being edited", [](NewRules&) { TheTourMaster.state = TourStates::EditingDraw; },
       TextId::MessageRulesReadOnly},
      {"an earlier round viewed", [](NewRules&) { TheTourMaster.state = TourStates::PastRound; },
       TextId::MessageRulesReadOnly},
      {"rounds below the latest drawn", [](NewRules& c) { c.rules.rounds = 1; },
       TextId::MessageRoundsBelowDrawn},
      {"13 rounds", [](NewRules& c) { c.rules.rounds = 13; }, TextId::MessageRoundsBelowDrawn},
      {"no searches", [](NewRules& c) { SetAttempts(c, 0); }, TextId::MessageAttemptsRange},
      {"31 searches", [](NewRules& c) { SetAttempts(c, 31); }, TextId::MessageAttemptsRange},
      {"999 searches", [](NewRules& c) { SetAttempts(c, 999); }, TextId::MessageAttemptsRange},
      {"an unknown tie-break", [](NewRules& c) { c.rules.tieBreak1 = FromByte<TieBreak>(7); },
       TextId::MessageRulesValueRange},
      {"an odd unresolved score", [](NewRules& c) { c.rules.unresolvedScore = 3; },
       TextId::MessageRulesValueRange},
      {"a prize threshold above the rounds", [](NewRules& c) { c.rules.prizeThreshold = 4 * 4 + 2; },
       TextId::MessageRulesValueRange},
      {"10000 boards", [](NewRules& c) { c.boardsPerRoom[0] = 10000; }, TextId::MessageRulesValueRange},
  };
  // Two rounds are drawn, so rounds = 1 is below the latest drawn. 13 rounds is refused with that
  // same text.
  TestSupport::BuildRegister(8, 0);
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
  // The copy serves only to restore the state after each case, since the cases that change the
  // state write it straight into memory.
  const GTourMaster before = TheTourMaster;
  const std::string fileBefore = FileBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRules change = Current();
    change.rules.rounds = 4;
    change.rules.drawSystem = DrawSystems::Swiss;
    c.edit(change);
    const RulesOutcome outcome = ChangeRules(change);
    EXPECT_EQ(outcome.result, RulesResult::Refused);
    EXPECT_EQ(outcome.refusal, Refusals::Refusal(c.refusal));
    EXPECT_TRUE(Tools::HasText(outcome.refusal.text));
    EXPECT_EQ(TheTourMaster.rules.rounds, 3);
    EXPECT_EQ(TheTourMaster.rules.drawSystem, DrawSystems::McMahon);
    EXPECT_TRUE(FileBytes() == fileBefore);
    TheTourMaster.state = before.state;
  }
  // After all cases, memory must still produce the file's original bytes, so no refusal left part
  // of a change behind.
  EXPECT_TRUE(MemoryBytes() == fileBefore);
}

// The change both raises the rounds and switches the class. A failed write must show one box and
// set no status, and memory must stay byte for byte as before and as the file holds it, with
// TournamentCompleted kept.
TEST_F(RulesChangeTest, AFailedWriteLeavesMemoryAsTheFileHoldsIt) {
  TestSupport::BuildRegister(8, 0);
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(3));
  const std::string fileBefore = FileBytes();
  const std::string memoryBefore = MemoryBytes();
  NewRules change = Current();
  change.rules.rounds = 5;
  change.rules.drawSystem = DrawSystems::Swiss;
  RulesOutcome outcome;
  // Every Write step fails with ENOSPC. The hook is removed right after the call, so the reads
  // that follow are not faulted.
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  outcome = ChangeRules(change);
  Tools::SetFileFaultHook({});

  EXPECT_EQ(outcome.result, RulesResult::NotWritten);
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageCannotWriteFile)});
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
  EXPECT_EQ(TheTourMaster.state, TourStates::TournamentCompleted);
  EXPECT_TRUE(FileBytes() == fileBefore);
  EXPECT_TRUE(MemoryBytes() == fileBefore) << "memory does not agree with the file";
  EXPECT_TRUE(MemoryBytes() == memoryBefore);
  GTourMaster file;
  // The file is read back and the comparators are returned to TheTourMaster, as FileOnDisk does.
  TestSupport::ReadBack(file);
  GTour::SetSortTour(&TheTourMaster);
  EXPECT_EQ(file.rules.rounds, TheTourMaster.rules.rounds);
  EXPECT_EQ(file.rules.drawSystem, TheTourMaster.rules.drawSystem);
}

}  // namespace
