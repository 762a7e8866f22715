// The Print Shop's work without a window: its refusals, the register's
// print file in the order asked for, the prize box and the cards offered.

#include "printing/PrintMaster.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "textfiles/PrintFiles.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using RegMaster::RegisterFields::Name;

TEST(PrintMasterTest, RefusalsBeforeTheFirstDrawAndWithoutPlayers) {
  TestSupport::BuildRegister(3);
  EXPECT_EQ(PrintMaster::RegisterRefusal(), 0);
  EXPECT_EQ(PrintMaster::RankRefusal(), 0);
  EXPECT_EQ(PrintMaster::DrawRefusal(DrawResPriFile::DrawKind), TextId::MessageNoDrawToPrint);
  EXPECT_EQ(PrintMaster::DrawRefusal(DrawResPriFile::ResultsKind), TextId::MessageNoResultsToPrint);
  EXPECT_EQ(PrintMaster::PrizeRefusal(), TextId::MessageNoPrizesToPrint);

  TheTourMaster.New(TourStates::NoTournament);
  EXPECT_EQ(PrintMaster::RegisterRefusal(), TextId::MessageNoPlayersToPrint);
  EXPECT_EQ(PrintMaster::RankRefusal(), TextId::MessageNoRankListToPrint);
  EXPECT_EQ(PrintMaster::RankForCards(), TextId::MessageNoCardsToPrint);
}

TEST(PrintMasterTest, TheRegisterFileListsThePlayersInTheColumnAscending) {
  const TestSupport::FakeUiServices ui;  // the box of the missing country file
  TestSupport::BuildRegister(9);
  RegMaster::sort_register(Name, -1);
  const std::string text = TestSupport::ReadFileBytes(PrintMaster::WriteRegisterFile(Name));
  std::vector<std::string> names;
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
    names.push_back(TheTourMaster.PlayerAt(slot)->name);
  std::sort(names.begin(), names.end());
  std::size_t at = 0;
  for (const std::string& name : names) {
    at = text.find(name, at);
    ASSERT_NE(at, std::string::npos) << name << " out of order";
  }
  EXPECT_EQ(TheTourMaster.sortDirection, 1);
}

TEST(PrintMasterTest, ThePrizeBoxAndTheCardsOffered) {
  TestSupport::BuildRegister(10);
  TheTourMaster.rules.prizeThreshold = 14;  // three and a half wins
  EXPECT_EQ(PrintMaster::PrizeBoxText(), "PRIZES LISTED FOR 3\xBD WINS OR MORE");
  // Fewer players than the leaders' 24 cards: all of them are offered.
  EXPECT_EQ(PrintMaster::LastCardOffered(), 10);
  TestSupport::BuildRegister(30);
  EXPECT_EQ(PrintMaster::LastCardOffered(), 24);
  EXPECT_EQ(PrintMaster::MostCards(), 30);
}

TEST(PrintMasterTest, OnlyAnEditedOrHandPairedDrawAsksBeforePrinting) {
  for (int state = 0; state <= 13; ++state) {
    const auto tourState = static_cast<TourState>(state);
    EXPECT_EQ(PrintMaster::AsksBeforePrinting(tourState),
              tourState == TourStates::EditingDraw || tourState == TourStates::ManualDraw)
        << state;
  }
}

}  // namespace
