/*
 * Tests two small dialog models. MCloseRegTube shows the tournament title when registration closes
 * and starts with late entries set to Delete. MJoinDrawTube lists the players and decides which of
 * them may join the draw. Both read the global TheTourMaster; the join fixture gives players set
 * sitting-out rounds and plays round 1.
 */
#include "common/TourFixture.h"
#include "dialogs/CloseRegTube.h"
#include "dialogs/JoinDrawTube.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TourJoinMaster::MJoinDrawTube;

TEST(CloseRegTubeTest, TakesTheTitleAndStartsAtDelete) {
  TestSupport::BuildRegister(3);
  // The stored name is padded to 24 characters; the title trims it and adds two blanks and the
  // year.
  TheTourMaster.name = "Spring Cup              ";
  TheTourMaster.year = 2004;
  const TourCloseRegMaster::MCloseRegTube tube;
  EXPECT_EQ(tube.Title, "Spring Cup  2004");
  EXPECT_EQ(tube.Choice, RegMaster::LateChoices::Delete);
}

// Eight players, round 1 drawn and played: 2 and 5 sat it out and play
// round 2; 3 sits out rounds 1 and 2, 8 rounds 1 and 2 but plays round 3;
// 4 played round 1 and sits out round 2; 1, 6 and 7 play every round.
class JoinDrawTubeTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(8, 0);
    TestSupport::SitOut(2, {1});
    TestSupport::SitOut(5, {1});
    TestSupport::SitOut(3, {1, 2});
    TestSupport::SitOut(8, {1, 2});
    TestSupport::SitOut(4, {2});
    TestSupport::PlayRounds(1);
    ASSERT_EQ(TheTourMaster.currentRound, 1);
  }
};

TEST_F(JoinDrawTubeTest, OnlyThoseWhoSatTheRoundOutAndPlayTheNextMayJoin) {
  const MJoinDrawTube tube;
  EXPECT_EQ(tube.PlayerCount, 8);
  EXPECT_EQ(tube.Title, TheTourMaster.Title());
  std::vector<int> joining;
  // Slots from -1 to two past the player count are tried, so MayJoin is also seen to refuse slots
  // outside the players; PlayerAt is reached only for slots it accepts.
  for (int slot = -1; slot <= tube.PlayerCount + 2; ++slot) {
    if (tube.MayJoin(slot)) joining.push_back(TheTourMaster.PlayerAt(slot)->number);
  }
  // Only 2 and 5 sat out round 1 and play round 2. Players 3 and 8 also sit out round 2, and 4
  // played round 1.
  EXPECT_EQ(joining, (std::vector<int>{2, 5}));
}

TEST_F(JoinDrawTubeTest, CellTextIsNameGradeAndRoundsAndEmptyOutsideThePlayers) {
  const MJoinDrawTube tube;
  const int slot = 2;
  ASSERT_EQ(TheTourMaster.PlayerAt(slot)->number, 2);
  // The cell joins name and grade with tabs and then the round marks, where "_" stands for round
  // 1, which player 2 sat out.
  EXPECT_EQ(tube.CellText(slot), "Alan Baker\t27k\t_ 2 3");
  for (const int outside : {0, -1, tube.PlayerCount + 1}) EXPECT_EQ(tube.CellText(outside), "") << outside;
}

}  // namespace
