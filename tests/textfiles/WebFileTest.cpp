#include "textfiles/WebFile.h"

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using WebRankFileTest = TextTest::TextFileTest;

std::vector<std::string> WriteWeb() {
  const auto file = TestSupport::TestFolder() / "results.web";
  WebRankFile writer(file, &TheTourMaster);
  writer.BuildRankList();
  writer.Commit();
  return TextTest::SplitCrLf(TestSupport::ReadFileBytes(file));
}

}  // namespace

TEST_F(WebRankFileTest, WholeFileOfTheSmallTournament) {
  TextTest::BuildSmallTour();
  TextTest::WriteCodeFiles();
  ThePrefs.ClubStyle = PrefsMaster::Styles::Named;
  ThePrefs.LandStyle = PrefsMaster::Styles::Code;
  // Names read given name first. A tied player's POSN cell stays empty, as for Cy Dale, while NO
  // counts every line. Each round cell holds the handicap in brackets, the opponent's place and
  // the sign, and "..." marks a round sat out. Club names come from the tournament, even for
  // Cedar; countries come from the code file.
  const std::string expected = TextTest::CrLfLines({
      "WEB\tRANK LIST\tSpring Cup\t2024",
      "BAR\t4d",
      "POSN\tNO\tNAME\tGRADE\tCLUB\tCOUNTRY\t1\t2\t3\tWIN\tMMS\tWINS\tCUSP",
      "1\t1\tAnn Brown\t5d\tAmber\tARL\t(9)5+\t(3)2-\t(0)3?\t1\t4\t1\t3",
      "2\t2\tBen Clark\t1k\tBirch\tBV\t(0)3=\t(3)1+\t(0)4?\t1\xBD\t0\xBD\t1\xBD\t3\xBD",
      "\t3\tCy Dale\t1k\tAmber\tARL\t(0)2=\t(0)5+\t(0)1?\t1\xBD\t0\xBD\t1\xBD\t3\xBD",
      "4\t4\tEd Ford\t5k\tCedar\tARL\t(0)...\t(0)...\t(0)2?\t0\t-4\t0\t0",
      "5\t5\tDi Evans\t12k\tBirch\tBV\t(9)1-\t(0)3-\t(0)...\t0\t-12\t0\t0",
  });
  const auto file = TestSupport::TestFolder() / "results.web";
  WebRankFile writer(file, &TheTourMaster);
  writer.BuildRankList();
  writer.Commit();
  EXPECT_EQ(TestSupport::ReadFileBytes(file), expected);
}

TEST_F(WebRankFileTest, ColumnsFollowStylesAndTieBreaks) {
  struct Case {
    const char* name;
    int club;
    int land;
    TieBreak first;
    TieBreak second;
    const char* head;
    const char* annBrown;
  };
  const std::vector<Case> cases = {
      {"no location", 0, 0, TieBreaks::Wins, TieBreaks::Cusp,
       "POSN\tNO\tNAME\tGRADE\t1\t2\t3\tWIN\tMMS\tWINS\tCUSP",
       "1\t1\tAnn Brown\t5d\t(9)5+\t(3)2-\t(0)3?\t1\t4\t1\t3"},
      {"own club codes", 1, 0, TieBreaks::Wins, TieBreaks::Cusp,
       "POSN\tNO\tNAME\tGRADE\tCLUB\t1\t2\t3\tWIN\tMMS\tWINS\tCUSP",
       "1\t1\tAnn Brown\t5d\tAMB\t(9)5+\t(3)2-\t(0)3?\t1\t4\t1\t3"},
      {"country names, bad club style", 7, 2, TieBreaks::Sos, TieBreaks::Sodos,
       "POSN\tNO\tNAME\tGRADE\tCLUB\tCOUNTRY\t1\t2\t3\tWIN\tMMS\tSOS\tSODOS",
       "1\t1\tAnn Brown\t5d\t???\tArland\t(9)5+\t(3)2-\t(0)3?\t1\t4\t-11\t-12"},
      {"second tie-break only", 0, 0, TieBreaks::None, TieBreaks::Cusp,
       "POSN\tNO\tNAME\tGRADE\t1\t2\t3\tWIN\tMMS", "1\t1\tAnn Brown\t5d\t(9)5+\t(3)2-\t(0)3?\t1\t4"},
      {"first tie-break only", 0, 0, TieBreaks::Sosos, TieBreaks::None,
       // SOSOS puts Cy Dale (-72) before Ben Clark (-112): their positions swap.
       "POSN\tNO\tNAME\tGRADE\t1\t2\t3\tWIN\tMMS\tSOSOS",
       "1\t1\tAnn Brown\t5d\t(9)5+\t(3)3-\t(0)2?\t1\t4\t-14\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextTest::BuildSmallTour();
    ThePrefs.ClubStyle = c.club;
    ThePrefs.LandStyle = c.land;
    TheTourMaster.rules.tieBreak1 = c.first;
    TheTourMaster.rules.tieBreak2 = c.second;
    const auto lines = WriteWeb();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], c.head);
    EXPECT_EQ(lines[3], c.annBrown);
  }
}

TEST_F(WebRankFileTest, EarlierRoundViewedKeepsEveryDrawnRound) {
  TextTest::BuildSmallTour();
  ThePrefs.ClubStyle = PrefsMaster::Styles::None;
  ThePrefs.LandStyle = PrefsMaster::Styles::None;
  // Brown beats Dale in round 3, but the view moves back to round 2; latestRound stays 3, so all
  // three round columns remain.
  TextTest::SetGame(1, 3, 3, -1, 0, ResultCodes::Win);
  TextTest::SetGame(3, 3, 1, +1, 0, ResultCodes::Loss);
  TheTourMaster.currentRound = 2;
  const auto lines = WriteWeb();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[2], "POSN\tNO\tNAME\tGRADE\t1\t2\t3\tWIN\tMMS\tWINS\tCUSP");
  // The round 3 win shows in its cell but not yet in the wins and the score.
  EXPECT_EQ(lines[3], "1\t1\tAnn Brown\t5d\t(9)5+\t(3)2-\t(0)3+\t1\t4\t1\t2");
}

TEST_F(WebRankFileTest, NobodyListedGivesTheHeaderAlone) {
  TextTest::BuildSmallTour();
  for (int slot = 1; slot <= 6; ++slot) {
    // Every game becomes NotPlaying, so nobody is listed and only the title, bar and column head
    // lines remain.
    for (GGame& game : TextTest::Slot(slot).games) game = GGame{.result = ResultCodes::NotPlaying};
  }
  const auto lines = WriteWeb();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "WEB\tRANK LIST\tSpring Cup\t2024");
}

TEST_F(WebRankFileTest, RoundCellShowsTheHandicapOfBothSides) {
  TextTest::BuildSmallTour();
  // BuildRankList maps opponent slots to places: slot 4, Evans, is place 5 and slot 5, Ford, is
  // place 4.
  WebRankFile writer("", &TheTourMaster);
  writer.BuildRankList();
  struct Case {
    int opponent;
    int stones;
    ResultCode result;
    const char* cell;
  };
  // The bracket shows the stones of either sign in whole stones with the fraction dropped: 8 and
  // -8 give 2, 36 gives 9 and -6 gives 1. The cell carries no colour.
  const std::vector<Case> cases = {
      {3, -8, ResultCodes::Loss, "(2)3-"},       {3, 8, ResultCodes::Loss, "(2)3-"},
      {4, 0, ResultCodes::Win, "(0)5+"},         {5, 36, ResultCodes::Jigo, "(9)4="},
      {0, 0, ResultCodes::NotPlaying, "(0)..."}, {2, -6, ResultCodes::NoResult, "(1)2?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    GGame game;
    game.opponent = c.opponent;
    game.stones = static_cast<std::int8_t>(c.stones);
    game.result = c.result;
    EXPECT_EQ(writer.RoundText(game), c.cell);
  }
}
