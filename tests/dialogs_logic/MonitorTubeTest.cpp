/*
 * Tests the pairing monitor's model. It is built from model counts, actual counts and one count
 * triple per attempt, under the headings Uneven, Same Club and Same Country. The count grid has a
 * header row, MODEL and ACTUAL rows, then one Trial row per attempt. Its figures show only while
 * the tournament state is 4 to 11, and -1 otherwise. The sleeper grid lists, by stored name, the
 * players who sit out round 1 once it has been played, and it is empty before round 1.
 */
#include "common/TourFixture.h"
#include "dialogs/MonitorTube.h"
#include "model/PlayerTexts.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MonitorMaster::MMonitorTube;
using PairMaster::PairCount;

// The count grid as rows of texts.
std::vector<std::vector<std::string>> CountCells(const MMonitorTube& tube) {
  // Reads all four columns of every row, header included, so a whole grid compares in one check.
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < tube.CountRowCount(); ++row) {
    rows.emplace_back();
    for (int column = 0; column < 4; ++column) rows.back().push_back(tube.CountText(column, row));
  }
  return rows;
}

TEST(MonitorTubeTest, TheCountsShowAsHandedInWhileARoundIsDrawn) {
  TestSupport::BuildRegister(4);
  TheTourMaster.state = TourStates::DrawCompleted;
  const MMonitorTube tube({3, 2, 1}, {4, 0, 12}, {{7, 8, 9}, {-1, -1, -1}, {10, 11, 1234}});
  EXPECT_EQ(tube.Title, TheTourMaster.Title());
  const std::vector<std::vector<std::string>> expected = {
      {"", "Uneven", "Same Club", "Same Country"},
      {"MODEL", "3", "2", "1"},
      {"ACTUAL", "4", "0", "12"},
      {"Trial 1", "7", "8", "9"},
      {"Trial 2", "-1", "-1", "-1"},
      {"Trial 3", "10", "11", "1234"},
  };
  EXPECT_EQ(CountCells(tube), expected);
  // Columns outside 0 to 3 and rows outside 0 to 5 read empty.
  for (const auto& [column, row] : {std::pair{4, 1}, {-1, 1}, {1, 6}, {1, -1}})
    EXPECT_EQ(tube.CountText(column, row), "") << column << "," << row;
}

TEST(MonitorTubeTest, OutsideADrawnRoundEveryCountReadsMinusOne) {
  TestSupport::BuildRegister(4);
  // Only states 4 to 11 show the counts handed in; every other state shows -1 in the data cells.
  for (int state = 0; state <= 12; ++state) {
    TheTourMaster.state = static_cast<TourState>(state);
    const MMonitorTube tube({3, 2, 1}, {4, 0, 12}, {{7, 8, 9}});
    const bool counted = state >= 4 && state <= 11;
    EXPECT_EQ(tube.CountText(1, 1), counted ? "3" : "-1") << state;
    EXPECT_EQ(tube.CountText(3, 3), counted ? "9" : "-1") << state;
  }
}

TEST(MonitorTubeTest, TheGridHasARowPerAttemptAndNeverFewerThanFour) {
  TestSupport::BuildRegister(4);
  TheTourMaster.state = TourStates::DrawCompleted;
  const MMonitorTube thirty({}, {}, std::vector<PairCount>(30, PairCount{1, 2, 3}));
  // 30 attempts give 33 rows: the header, MODEL, ACTUAL and 30 trials, so Trial 30 is row 32.
  EXPECT_EQ(thirty.CountRowCount(), 33);
  EXPECT_EQ(thirty.CountText(0, 32), "Trial 30");
  EXPECT_EQ(thirty.CountText(3, 32), "3");
  const MMonitorTube none({}, {}, {});
  // With no attempts the grid still has four rows; the Trial 1 row has its label but empty
  // figures.
  EXPECT_EQ(none.CountRowCount(), 4);
  EXPECT_EQ(none.CountText(0, 3), "Trial 1");
  EXPECT_EQ(none.CountText(1, 3), "");
}

// Ten players, or eleven for an odd number of sleepers so that the rest
// pair up; those named sit round 1 out.
class SleepersTest : public testing::Test {
 protected:
  void Play(const std::vector<std::pair<int, std::string>>& sleepers) {
    TestSupport::BuildRegister(10 + static_cast<int>(sleepers.size() % 2), 0);
    // Each sleeper is named, then set to sit out round 1, before that round is played.
    for (const auto& [number, name] : sleepers) {
      TheTourMaster.PlayerAt(number)->name = name;
      TestSupport::SitOut(number, {1});
    }
    TestSupport::PlayRounds(1);
  }
};

TEST_F(SleepersTest, TheSleepersAreListedByStoredName) {
  Play({{2, "Brown,Ann"}, {5, "Brown,Andrew"}, {9, "Abbot,Zoe"}});
  const MMonitorTube tube({}, {}, {});
  ASSERT_EQ(tube.SleeperCount, 3);
  // Ordered by stored name, surname first, not by player number.
  EXPECT_EQ(tube.Sleepers, (std::vector<MonitorMaster::iSleep>{9, 5, 2}));
  EXPECT_EQ(tube.SleeperText(0, 0), "Player");
  EXPECT_EQ(tube.SleeperText(1, 0), "Rounds");
  for (int row = 1; row <= 3; ++row) {
    const GPlayer* player = TheTourMaster.PlayerAt(tube.Sleepers[static_cast<std::size_t>(row - 1)]);
    EXPECT_EQ(tube.SleeperText(0, row), Tours::NameGradeText(TheTourMaster, player));
    EXPECT_EQ(tube.SleeperText(1, row), Tours::RoundsText(TheTourMaster, player));
  }
  // Row 1 is the first sleeper by name, player 9.
  EXPECT_EQ(tube.SleeperText(0, 1).substr(0, 6), "Z Abbo");
  EXPECT_EQ(tube.SleeperText(1, 1), "_ 2 3");
  // Past the last sleeper, or past column 1, the grid reads empty.
  EXPECT_EQ(tube.SleeperText(0, 4), "");
  EXPECT_EQ(tube.SleeperText(2, 1), "");
}

TEST_F(SleepersTest, TheSleeperGridHasAtLeastSevenRows) {
  const struct {
    int sleepers;
    int rows;
  } cases[] = {{0, 7}, {6, 7}, {7, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sleepers);
    std::vector<std::pair<int, std::string>> sleepers;
    // 'a' + n gives each sleeper a different letter.
    for (int n = 1; n <= c.sleepers; ++n) sleepers.emplace_back(n, "Sleeper,S" + std::string(1, 'a' + n));
    Play(sleepers);
    const MMonitorTube tube({}, {}, {});
    EXPECT_EQ(tube.SleeperCount, c.sleepers);
    EXPECT_EQ(tube.SleeperRowCount(), c.rows);
  }
}

TEST(MonitorTubeTest, BeforeTheFirstRoundNobodySleeps) {
  TestSupport::BuildRegister(6, 0);
  TestSupport::SitOut(3, {1});
  // Sitting out round 1 counts only once round 1 has been played.
  ASSERT_EQ(TheTourMaster.currentRound, 0u);
  const MMonitorTube tube({}, {}, {});
  EXPECT_EQ(tube.SleeperCount, 0);
  EXPECT_TRUE(tube.Sleepers.empty());
}

}  // namespace
