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
#include <functional>
#include <string>
#include <vector>

namespace {

using RegMaster::RegisterFields::Name;

// Each print refuses with its own "nothing to print" and no way out, as
// every refusal is told; with something of its kind to print it refuses
// nothing.
TEST(PrintMasterTest, EachPrintRefusesWhenItHasNothingToPrint) {
  using namespace TextId;
  using Refusals::Refusal;
  const Refusal none;
  struct Case {
    const char* name;
    std::function<Refusal()> refusal;
    Refusal noTournament;  // no tournament open
    Refusal registered;    // a register, before the first draw
    Refusal played;        // a round drawn and played, one win enough for a prize
  };
  const Case cases[] = {
      {"register", PrintMaster::RegisterRefusal, {MessageNoPlayersToPrint, {}}, none, none},
      {"draw",
       [] { return PrintMaster::DrawRefusal(DrawResPriFile::DrawKind); },
       {MessageNoDrawToPrint, {}},
       {MessageNoDrawToPrint, {}},
       none},
      {"results",
       [] { return PrintMaster::DrawRefusal(DrawResPriFile::ResultsKind); },
       {MessageNoResultsToPrint, {}},
       {MessageNoResultsToPrint, {}},
       none},
      {"rank list", PrintMaster::RankRefusal, {MessageNoRankListToPrint, {}}, none, none},
      {"prize list",
       PrintMaster::PrizeRefusal,
       {MessageNoPrizesToPrint, {}},
       {MessageNoPrizesToPrint, {}},
       none},
      {"cards", PrintMaster::RankForCards, {MessageNoCardsToPrint, {}}, none, none},
  };
  for (const Case& c : cases) {
    TheTourMaster.New(TourStates::NoTournament);
    EXPECT_EQ(c.refusal(), c.noTournament) << c.name << ", no tournament";
    TestSupport::BuildRegister(10);
    EXPECT_EQ(c.refusal(), c.registered) << c.name << ", registered";
    TestSupport::PlayRounds(1);
    TheTourMaster.rules.prizeThreshold = 4;
    TheTourMaster.Recount();
    EXPECT_EQ(c.refusal(), c.played) << c.name << ", a round played";
  }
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
