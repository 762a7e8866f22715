#include "draw/CountryClubAnalysis.h"

#include "draw/PairTool.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A player of the fixture: country, club, and whether he waits to be paired.
struct Entrant {
  const char* country;
  const char* club;
  bool waiting = true;
};

// The tournament master in round 2 with one player per entrant, in that slot
// order, and the draw order reset over them.
class CountryClubTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PairTool::ClearOrder();
    ResetTheTourMaster();
  }

  static void Enter(const std::vector<Entrant>& entrants) {
    ResetTheTourMaster();
    TheTourMaster.rules.rounds = 3;
    TheTourMaster.ReBuild(static_cast<std::uint32_t>(entrants.size()));
    TheTourMaster.state = TourStates::RoundCompleted;
    TheTourMaster.currentRound = 2;
    TheTourMaster.latestRound = 2;
    for (std::size_t i = 0; i < entrants.size(); ++i) {
      GPlayer& p = *TheTourMaster.bySlot[i + 1];
      p.country = entrants[i].country;
      p.club = entrants[i].club;
      p.state = entrants[i].waiting ? PlayerStates::ResultEntered : PlayerStates::OutOfDraw;
    }
    PairTool::InitOrder(static_cast<int>(entrants.size()) + 1);
  }

  // Country and club of the player at each position first..last.
  static std::vector<std::string> CodesAt(int first, int last) {
    std::vector<std::string> codes;
    for (int p = first; p <= last; ++p) {
      const GPlayer& player = *PairTool::OrderPlayer(p);
      codes.push_back(player.country + "/" + player.club);
    }
    return codes;
  }

  // The land records as "country count tied" and their clubs as "club first count".
  static std::vector<std::string> Describe(const PairTool::ARLands& out) {
    std::vector<std::string> lines;
    for (const PairTool::ARLand& land : out.lands) {
      lines.push_back(land.country + " " + std::to_string(land.first) + " " + std::to_string(land.count) +
                      " " + std::to_string(land.tied));
      for (const PairTool::ARClub& club : land.clubs)
        lines.push_back("  " + club.club + " " + std::to_string(club.first) + " " +
                        std::to_string(club.count));
    }
    return lines;
  }
};

TEST_F(CountryClubTest, LargestCountryAndClubFirst) {
  Enter({{"FR", "Par"}, {"DE", "Ham"}, {"DE", "Ber"}, {"DE", "Ber"}, {"DE", "Ham"}, {"DE", "Ber"}});
  PairTool::ARLands out;
  int last = 6;
  PairTool::CountryClubAnalysis(1, last, out);

  EXPECT_EQ(last, 6);
  EXPECT_EQ(Describe(out),
            (std::vector<std::string>{"DE 1 5 3", "  Ber 1 3", "  Ham 4 2", "FR 6 1 1", "  Par 6 1"}));
  EXPECT_EQ(out.first, 1);
  EXPECT_EQ(out.total, 6);
  EXPECT_EQ(out.tied, 5);

  // The stretch is left in that order, every player marked with both sizes.
  EXPECT_EQ(CodesAt(1, 6),
            (std::vector<std::string>{"DE/Ber", "DE/Ber", "DE/Ber", "DE/Ham", "DE/Ham", "FR/Par"}));
  const std::vector<std::pair<int, int>> sizes = {{5, 3}, {5, 3}, {5, 3}, {5, 2}, {5, 2}, {1, 1}};
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(PairTool::CountrySize(*PairTool::OrderPlayer(p)), sizes[p - 1].first) << p;
    EXPECT_EQ(PairTool::ClubSize(*PairTool::OrderPlayer(p)), sizes[p - 1].second) << p;
  }
}

TEST_F(CountryClubTest, PlayersNotWaitingAreLeftOut) {
  Enter({{"DE", "Ber", false}, {"DE", "Ber"}, {"FR", "Par"}, {"DE", "Ber"}, {"FR", "Lyo", false}});
  PairTool::ARLands out;
  int last = 5;
  PairTool::CountryClubAnalysis(1, last, out);

  EXPECT_EQ(last, 3);
  EXPECT_EQ(Describe(out), (std::vector<std::string>{"DE 1 2 2", "  Ber 1 2", "FR 3 1 1", "  Par 3 1"}));
  EXPECT_EQ(out.total, 3);
  EXPECT_EQ(out.tied, 2);
  for (int p = 4; p <= 5; ++p) EXPECT_FALSE(PairTool::OrderPlayer(p)->ReadyForDraw()) << p;
}

TEST_F(CountryClubTest, CountriesOfEqualSize) {
  // All four in different clubs: two countries of two, both tied.
  Enter({{"FR", "Par"}, {"DE", "Ham"}, {"FR", "Lyo"}, {"DE", "Ber"}});
  PairTool::ARLands out;
  int last = 4;
  PairTool::CountryClubAnalysis(1, last, out);
  EXPECT_EQ(Describe(out), (std::vector<std::string>{"DE 1 2 2", "  Ber 1 1", "  Ham 2 1", "FR 3 2 2",
                                                     "  Lyo 3 1", "  Par 4 1"}));
  EXPECT_EQ(out.total, 4);
  EXPECT_EQ(out.tied, 4);

  // Equal countries whose clubs differ in size interleave by club size, and
  // each run is a record of its own.
  Enter({{"FR", "Par"}, {"DE", "Ham"}, {"FR", "Lyo"}, {"DE", "Ber"}, {"FR", "Par"}, {"DE", "Ber"}});
  last = 6;
  PairTool::CountryClubAnalysis(1, last, out);
  EXPECT_EQ(Describe(out), (std::vector<std::string>{"DE 1 2 2", "  Ber 1 2", "FR 3 2 2", "  Par 3 2",
                                                     "DE 5 1 1", "  Ham 5 1", "FR 6 1 1", "  Lyo 6 1"}));
  EXPECT_EQ(out.total, 6);
  EXPECT_EQ(out.tied, 4);
}

TEST_F(CountryClubTest, OnePositionLeavesTheResultAlone) {
  Enter({{"DE", "Ber"}, {"FR", "Par"}});
  PairTool::ARLands out;
  out.total = 7;
  out.lands.push_back(PairTool::ARLand{"XX", 1, 7, 7, {}});
  int last = 2;
  PairTool::CountryClubAnalysis(2, last, out);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(out.total, 7);
  ASSERT_EQ(out.lands.size(), 1u);
  EXPECT_EQ(out.lands[0].country, "XX");
}

TEST_F(CountryClubTest, BadStretchIsAnInternalError) {
  Enter({{"DE", "Ber"}, {"FR", "Par"}});
  PairTool::ARLands out;
  int last = 3;
  EXPECT_THROW(PairTool::CountryClubAnalysis(1, last, out), std::runtime_error);
}

}  // namespace
