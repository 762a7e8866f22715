#include "textfiles/PrintFiles.h"

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TextTest::BuildSmallTour;
using TextTest::CrLfLines;
using TextTest::Slot;
using TextTest::SplitCrLf;

class PrizePrintFileTest : public TextTest::TextFileTest {
 protected:
  // The small tournament in wins order: players 2 and 3 (1½ wins, places 2
  // and 3), then 1 (1 win, place 1), 5 and 4; player 6 has played nothing.
  void SetUp() override {
    TextFileTest::SetUp();
    BuildSmallTour();
    Slot(2).number = 42;
    ASSERT_EQ(Tours::RankSortByWins(TheTourMaster), 5);
  }

  // Writes "PrizePRI.txt" for a prize count, asking for count rows as the
  // Print Shop command does, and reads it back.
  static std::string WritePrizes(int prizeCount) {
    TheTourMaster.PrizeEstimate = prizeCount;
    PrizePriFile writer(AppPath(FileNames::PrizePrintFile), &TheTourMaster);
    writer.Write(prizeCount);
    writer.Commit();
    return TestSupport::ReadFileBytes(AppPath(FileNames::PrizePrintFile));
  }
};

TEST_F(PrizePrintFileTest, ListsTheTopRowsOfTheWinsOrderWithTheirPlaces) {
  EXPECT_EQ(WritePrizes(3), CrLfLines({
                                "PRIZE LIST\tROUND\t3\tSpring Cup\t2024\tPRIZES\t3\tPLAYERS",
                                "NO\tID\tNAME\tGRADE\tCLUB\tCOUNTRY\tWINS \tRANK",
                                "1\t0042\tBen Clark\t1k\tBirch\tBorvia\t1\xBD\t2",
                                "2\t0003\tCy Dale\t1k\tAmber\tArland\t1\xBD\t3",
                                "3\t0001\tAnn Brown\t5d\tAmber\tArland\t1\t1",
                            }));
}

TEST_F(PrizePrintFileTest, APrizeCountAboveThePlayersListedAnnouncesOnlyTheLinesThatFollow) {
  struct Case {
    int prizeCount;
    int lines;  // player lines, also the count the title announces
  };
  for (const Case c : {Case{5, 5}, Case{6, 5}, Case{40, 5}}) {
    const std::vector<std::string> lines = SplitCrLf(WritePrizes(c.prizeCount));

    ASSERT_EQ(lines.size(), 2u + static_cast<std::size_t>(c.lines)) << "prize count " << c.prizeCount;
    EXPECT_EQ(lines[0],
              "PRIZE LIST\tROUND\t3\tSpring Cup\t2024\tPRIZES\t" + std::to_string(c.lines) + "\tPLAYERS");
    EXPECT_EQ(lines.back().substr(0, 7), std::to_string(c.lines) + "\t0004\t");
  }
}

TEST_F(PrizePrintFileTest, NoRowsGivesTheTwoHeaderLines) { EXPECT_EQ(SplitCrLf(WritePrizes(0)).size(), 2u); }

}  // namespace
