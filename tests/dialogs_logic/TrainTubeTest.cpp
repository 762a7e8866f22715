/*
 * Tests for the training dialog's logic: it reads the title, draw mode and incomplete-game chance
 * from TheTourMaster and writes edits back to the tournament file with Apply. The tests also check
 * how typed chance text is parsed, in which tournament states and modes results may be simulated,
 * and that cleared results can be simulated again.
 */
#include "common/FakeUiServices.h"
#include "common/TourFixture.h"
#include "dialogs/TrainTube.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TrainMaster::MTrainTube;

TEST(TrainTubeTest, TakesTheTitleModeAndChanceAndAppliesThemToTheFile) {
  TestSupport::FakeUiServices ui;
  TestSupport::BuildRegister(4);
  TheTourMaster.name = "Spring Cup              ";
  TheTourMaster.year = 2004;
  TheTourMaster.pairing.SetDrawMode(DrawModes::Test);
  TheTourMaster.pairing.SetIncompleteChance(17);
  MTrainTube tube;
  // The blank-padded name appears trimmed to the two blanks before the year.
  EXPECT_EQ(tube.Title, "Spring Cup  2004");
  EXPECT_EQ(tube.DrawMode, 2);
  EXPECT_EQ(tube.IncompleteChance, 17);

  tube.DrawMode = 1;
  // 255 is the highest chance the text check below accepts.
  tube.IncompleteChance = 255;
  EXPECT_TRUE(tube.Apply().saved);
  GTourMaster saved;
  TestSupport::ReadBack(saved);
  EXPECT_EQ(saved.pairing.DrawMode(), DrawModes::Model);
  EXPECT_EQ(saved.pairing.IncompleteChance(), 255);
}

TEST(TrainTubeTest, TheChanceTypedIsOneToThreeDigitsUpTo255) {
  // Blanks around the digits and leading zeros are accepted; signs, inner blanks, letters and
  // values above 255 are refused.
  const struct {
    const char* text;
    bool accepted;
    int chance;
  } cases[] = {
      {"0", true, 0},    {"10", true, 10},  {"255", true, 255}, {" 7 ", true, 7},  {"007", true, 7},
      {"256", false, 0}, {"999", false, 0}, {"1000", false, 0}, {"", false, 0},    {"   ", false, 0},
      {"1a", false, 0},  {"-1", false, 0},  {"+5", false, 0},   {"1 2", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    int chance = -7;
    EXPECT_EQ(MTrainTube::ChanceFromText(c.text, chance), c.accepted);
    EXPECT_EQ(chance, c.accepted ? c.chance : -7) << "a refused text leaves the chance alone";
  }
}

TEST(TrainTubeTest, ResultsAreSimulatedOnlyWhileTheyMayBeEnteredInModelOrTestMode) {
  TestSupport::BuildRegister(4);
  const MTrainTube tube;
  for (int state = 0; state <= 12; ++state) {
    // States 4 to 7 and 12 are the ones in which results may be entered.
    const bool resultsOpen = (state >= 4 && state <= 7) || state == 12;
    TheTourMaster.state = static_cast<TourState>(state);
    for (const DrawMode mode : {DrawModes::Normal, DrawModes::Model, DrawModes::Test}) {
      TheTourMaster.pairing.SetDrawMode(mode);
      EXPECT_EQ(tube.CanSimulate(), resultsOpen && mode != DrawModes::Normal)
          << "state " << state << ", mode " << static_cast<int>(mode);
    }
  }
}

TEST(TrainTubeTest, ClearingAPlayedRoundTakesEveryBoardBackToNoResult) {
  TestSupport::FakeUiServices ui;
  TestSupport::BuildRegister(8, 0);
  TestSupport::PlayRounds(1);
  ASSERT_EQ(TheTourMaster.state, TourStates::RoundCompleted);
  MTrainTube tube;
  ASSERT_TRUE(tube.ClearResults());
  EXPECT_EQ(TheTourMaster.state, TourStates::DrawCompleted);
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
    EXPECT_EQ(TheTourMaster.PlayerAt(slot)->RoundGame(1)->result, ResultCodes::NoResult) << slot;

  // Simulating after the clear fills every board again, so no result is missing.
  ASSERT_TRUE(tube.SimulateResults());
  EXPECT_GE(TheTourMaster.state, TourStates::RoundCompleted);
  EXPECT_EQ(TheTourMaster.ResultsMissing, 0);
}

}  // namespace
