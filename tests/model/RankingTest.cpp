#include "model/Ranking.h"

#include "model/RegisterSort.h"
#include "model/SortOrderCheck.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Slots = std::vector<std::uint32_t>;
using namespace ResultCodes;

// A tournament of players with the given entry scores, every one registered
// with a distinct name and grade, all rounds without a result yet.
GTour MakeTour(const std::vector<QuarterPoints>& entries, int rounds, std::uint32_t currentRound) {
  GTour tour;
  tour.rules.rounds = rounds;
  tour.ReBuild(static_cast<std::uint32_t>(entries.size()));
  tour.state = TourStates::EnteringResults;
  tour.currentRound = currentRound;
  tour.latestRound = currentRound;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    GPlayer& player = *tour.PlayerAt(slot);
    player.state = PlayerStates::OnBoard;
    player.name = std::string("Player,") + static_cast<char>('A' + slot - 1);
    player.grade = static_cast<GradeCode>(-4 * static_cast<int>(slot));
    player.entryScore = entries[slot - 1];
    player.score = entries[slot - 1];
    player.club = "NOC";
    player.country = "XX";
  }
  return tour;
}

// Players a and b meet in round r with these results.
void Play(GTour& tour, int r, std::uint32_t a, std::uint32_t b, ResultCode resultA, ResultCode resultB) {
  GGame& gameA = tour.PlayerAt(a)->games[static_cast<std::size_t>(r - 1)];
  GGame& gameB = tour.PlayerAt(b)->games[static_cast<std::size_t>(r - 1)];
  gameA.opponent = static_cast<std::int32_t>(b);
  gameB.opponent = static_cast<std::int32_t>(a);
  gameA.result = resultA;
  gameB.result = resultB;
}

// The player sits round r out.
void Sit(GTour& tour, int r, std::uint32_t slot) {
  GGame& game = tour.PlayerAt(slot)->games[static_cast<std::size_t>(r - 1)];
  game.opponent = 0;
  game.result = NotPlaying;
}

Slots Rows(const GTour& tour) { return Slots(tour.order.begin() + 1, tour.order.end()); }

TEST(Ranking, WorkedExampleOfCussCuspAndWins) {
  // Entry 8, results 4, 0, 4: McMahon scores 12, 12, 16; points 4, 4, 8.
  GTour tour = MakeTour({8, 0}, 3, 3);
  Play(tour, 1, 1, 2, Win, Loss);
  Play(tour, 2, 1, 2, Loss, Win);
  Play(tour, 3, 1, 2, Win, Loss);
  const GPlayer& player = *tour.PlayerAt(1);
  EXPECT_EQ(Tours::Cuss(tour, player), 40);
  EXPECT_EQ(Tours::Cusp(tour, player), 16);
  EXPECT_EQ(Tours::Wins(tour, player), 8);
  EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Cuss, 1), 40);
  EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Cusp, 1), 16);
  EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Wins, 1), 8);

  // Only the rounds up to the viewed one count.
  tour.currentRound = 2;
  EXPECT_EQ(Tours::Cuss(tour, player), 24);
  EXPECT_EQ(Tours::Cusp(tour, player), 8);
  EXPECT_EQ(Tours::Wins(tour, player), 4);
}

TEST(Ranking, RoundsWithoutOpponentOrNotPlayed) {
  // X (entry 10) and Y (entry 4) both sit out rounds 1 and 2 and meet in
  // round 3, which X wins. The two rounds out earn each a bonus point.
  GTour tour = MakeTour({10, 4}, 3, 3);
  Sit(tour, 1, 1);
  Sit(tour, 2, 1);
  Sit(tour, 1, 2);
  Sit(tour, 2, 2);
  Play(tour, 3, 1, 2, Win, Loss);
  ASSERT_EQ(Tours::RankSort(tour), 2);
  const GPlayer& x = *tour.PlayerAt(1);
  const GPlayer& y = *tour.PlayerAt(2);
  EXPECT_EQ(x.score, 10 + 4 + 4);
  EXPECT_EQ(y.score, 4 + 4);

  // CUSS: 10, 14 (bonus), 18. CUSP, SODOS and WINS: the rounds out add nothing.
  EXPECT_EQ(Tours::Cuss(tour, x), 10 + 14 + 18);
  EXPECT_EQ(Tours::Cusp(tour, x), 0 + 0 + 4);
  EXPECT_EQ(Tours::Sodos(tour, x), 8);
  EXPECT_EQ(Tours::Wins(tour, x), 4);
  EXPECT_EQ(Tours::Sodos(tour, y), 0);
  // SOS: his own entry score for each round out.
  EXPECT_EQ(Tours::Sos(tour, x), 10 + 10 + 8);
  EXPECT_EQ(Tours::Sos(tour, y), 4 + 4 + 18);
  // SOSOS: his own SOS for each round out.
  EXPECT_EQ(Tours::Sosos(tour, x), 28 + 28 + 26);
  EXPECT_EQ(Tours::Sosos(tour, y), 26 + 26 + 28);
  // The bonus of PointsTo counts whole pairs of rounds out only.
  EXPECT_EQ(Tours::PointsTo(false, 2, x), 4);
  EXPECT_EQ(Tours::PointsTo(true, 2, x), 8);
  EXPECT_EQ(Tours::PointsTo(true, 0, x), 0);
}

TEST(Ranking, JigoHalvesTruncateTowardZeroAndOtherResultsOfSodos) {
  // Round 1 a jigo, round 2 unresolved. Scores set by hand: -3 and -6.
  GTour tour = MakeTour({-5, -8}, 2, 2);
  Play(tour, 1, 1, 2, Jigo, Jigo);
  Play(tour, 2, 1, 2, Unresolved, Unresolved);
  tour.PlayerAt(1)->score = -3;
  tour.PlayerAt(2)->score = -6;
  EXPECT_EQ(Tours::Sodos(tour, *tour.PlayerAt(1)), -3);  // -6 / 2
  EXPECT_EQ(Tours::Sodos(tour, *tour.PlayerAt(2)), -1);  // -3 / 2, not -2
  EXPECT_EQ(Tours::Wins(tour, *tour.PlayerAt(1)), 2);    // unresolved gives no WINS
}

TEST(Ranking, TieValueOfUnknownTypeIsZeroAndOfBadSlotRaises806) {
  GTour tour = MakeTour({8, 4}, 1, 1);
  Play(tour, 1, 1, 2, Win, Loss);
  EXPECT_EQ(Tours::TieValue(tour, TieBreaks::None, 1), 0);
  EXPECT_EQ(Tours::TieValue(tour, FromByte<TieBreak>(7), 1), 0);
  for (const std::uint32_t slot : {0u, 3u}) {
    try {
      Tours::TieValue(tour, TieBreaks::Sos, slot);
      ADD_FAILURE() << "no error for slot " << slot;
    } catch (const ToolsGUI::ETour& error) {
      EXPECT_EQ(error.errorClass(), ErrorClasses::Software);
      EXPECT_EQ(std::string(error.what()), "~SOFTWARE ERROR~Tour~TieValue~Index Out Of Range~");
    }
  }
}

// Six players, three rounds. Round 1: 1 beats 2, 3 and 4 jigo, 5 beats 6.
// Round 2: 3 beats 1, 2 wins by default against 5, 4 and 6 sit out.
// Round 3: 1 beats 4, 6 beats 2, 3 beats 5. Same club and country: only 1
// and 2 (3 and 5 share the club but not the country).
GTour MakeSixPlayers() {
  GTour tour = MakeTour({8, 8, 4, 4, 0, 0}, 3, 3);
  Play(tour, 1, 1, 2, Win, Loss);
  Play(tour, 1, 3, 4, Jigo, Jigo);
  Play(tour, 1, 5, 6, Win, Loss);
  Play(tour, 2, 1, 3, Loss, Win);
  Play(tour, 2, 2, 5, WonByDefault, LostByDefault);
  Sit(tour, 2, 4);
  Sit(tour, 2, 6);
  Play(tour, 3, 1, 4, Win, Loss);
  Play(tour, 3, 6, 2, Win, Loss);
  Play(tour, 3, 3, 5, Win, Loss);
  tour.PlayerAt(1)->club = tour.PlayerAt(2)->club = "CAM";
  tour.PlayerAt(1)->country = tour.PlayerAt(2)->country = "EN";
  tour.PlayerAt(3)->club = tour.PlayerAt(5)->club = "CAM";
  tour.PlayerAt(3)->country = "SC";
  tour.PlayerAt(5)->country = "WA";
  return tour;
}

TEST(Ranking, HandComputedTournamentGivesEveryTieBreak) {
  GTour tour = MakeSixPlayers();
  tour.rules.tieBreak1 = TieBreaks::Sos;
  tour.rules.tieBreak2 = TieBreaks::Sodos;
  ASSERT_EQ(Tours::RankSort(tour), 6);

  struct Expected {
    int score, cuss, cusp, sos, sosos, sodos, wins, sameClub;
  };
  // Worked out by hand. McMahon scores after rounds 1, 2, 3:
  // 1: 12 12 16; 2: 8 12 12; 3: 6 10 14; 4: 6 6 6; 5: 4 4 4; 6: 0 0 4.
  // SOS of 4: 14 + 4 (own entry, round out) + 16; SOSOS of 4: 26 + 34 + 32.
  // SODOS of 3: 6 / 2 + 16 + 4; of 4: 14 / 2; of 2: his own entry 8.
  const Expected expected[] = {
      {16, 40, 16, 32, 84, 18, 8, 1}, {12, 32, 8, 24, 78, 8, 4, 1}, {14, 30, 18, 26, 96, 23, 10, 0},
      {6, 18, 6, 34, 92, 7, 2, 0},    {4, 12, 12, 30, 66, 4, 4, 0}, {4, 4, 4, 16, 70, 12, 4, 0},
  };
  for (std::uint32_t slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const GPlayer& player = *tour.PlayerAt(slot);
    const Expected& e = expected[slot - 1];
    EXPECT_EQ(player.score, e.score);
    EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Cuss, slot), e.cuss);
    EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Cusp, slot), e.cusp);
    EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Sos, slot), e.sos);
    EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Sosos, slot), e.sosos);
    EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Sodos, slot), e.sodos);
    EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Wins, slot), e.wins);
    EXPECT_EQ(Tours::SameClubOpponents(tour, player), e.sameClub);
    EXPECT_EQ(player.tieValue1, e.sos);
    EXPECT_EQ(player.tieValue2, e.sodos);
  }
  // Scores 16, 14, 12, 6, then 5 and 6 tie on 4 and SOS puts 5 (30) first.
  EXPECT_EQ(Rows(tour), (Slots{1, 3, 2, 4, 5, 6}));
  for (std::uint32_t row = 1; row <= 6; ++row) EXPECT_EQ(tour.PlayerAt(tour.order[row])->place, row);
  EXPECT_EQ(tour.sortColumn, SortColumns::RankOrder);
  EXPECT_EQ(tour.sortDirection, 1);

  // SOSOS first turns the tie round: 6 (70) before 5 (66).
  tour.rules.tieBreak1 = TieBreaks::Sosos;
  Tours::RankSort(tour);
  EXPECT_EQ(Rows(tour), (Slots{1, 3, 2, 4, 6, 5}));
}

TEST(Ranking, EqualScoreAndTieValuesFallBackToGradeThenName) {
  GTour tour = MakeTour({0, 0, 0, 0}, 1, 1);
  Play(tour, 1, 1, 2, Jigo, Jigo);
  Play(tour, 1, 3, 4, Jigo, Jigo);
  tour.rules.tieBreak1 = TieBreaks::Wins;
  tour.rules.tieBreak2 = TieBreaks::None;
  tour.PlayerAt(1)->grade = -20;
  tour.PlayerAt(2)->grade = 4;
  tour.PlayerAt(3)->grade = 4;
  tour.PlayerAt(4)->grade = 8;
  tour.PlayerAt(3)->name = "Able,Ann";  // before "Player,B"
  Tours::RankSort(tour);
  EXPECT_EQ(Rows(tour), (Slots{4, 3, 2, 1}));
}

TEST(Ranking, PlayersWhoHaveNotPlayedComeLastWithTheNextPlaces) {
  GTour tour = MakeTour({0, 4, 8, 12, 16}, 2, 1);
  Play(tour, 1, 1, 3, Win, Loss);
  for (const std::uint32_t slot : {2u, 4u, 5u}) {
    Sit(tour, 1, slot);
    Sit(tour, 2, slot);
  }
  const int ranked = Tours::RankSort(tour);
  ASSERT_EQ(ranked, 2);
  EXPECT_EQ(tour.order[1], 3u);  // score 8 before 4
  EXPECT_EQ(tour.order[2], 1u);
  std::vector<int> places;
  for (const std::uint32_t slot : {2u, 4u, 5u}) places.push_back(tour.PlayerAt(slot)->place);
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<int>{3, 4, 5}));
}

TEST(Ranking, NobodyPlayedLeavesScoresAndMarksNoColumn) {
  GTour tour = MakeTour({8, 4}, 2, 0);
  tour.state = TourStates::Registering;
  tour.PlayerAt(1)->score = 99;
  tour.PlayerAt(1)->place = 7;
  for (const std::uint32_t slot : {1u, 2u}) {
    Sit(tour, 1, slot);
    Sit(tour, 2, slot);
  }
  EXPECT_EQ(Tours::RankSort(tour), 0);
  EXPECT_EQ(tour.PlayerAt(1)->score, 99);
  EXPECT_EQ(tour.PlayerAt(1)->place, 7);
  EXPECT_EQ(tour.sortColumn, SortColumns::NoColumn);
  EXPECT_EQ(Tours::RankSortByWins(tour), 0);

  GTour empty;
  empty.ReBuild(0);
  EXPECT_EQ(Tours::RankSort(empty), 0);
  EXPECT_EQ(empty.order, (Slots{0}));
}

TEST(Ranking, RankSortByWinsPutsMoreWinsFirstAndKeepsRankAmongEqualWins) {
  GTour tour = MakeSixPlayers();
  tour.rules.tieBreak1 = TieBreaks::Sos;
  tour.rules.tieBreak2 = TieBreaks::None;
  ASSERT_EQ(Tours::RankSortByWins(tour), 6);
  // Wins 10, 8, then 4 for 2, 5, 6 in rank order, then 2.
  EXPECT_EQ(Rows(tour), (Slots{3, 1, 2, 5, 6, 4}));
  // Places keep the rank.
  EXPECT_EQ(tour.PlayerAt(3)->place, 2);
  EXPECT_EQ(tour.PlayerAt(1)->place, 1);
  EXPECT_EQ(tour.sortColumn, SortColumns::NoColumn);
  EXPECT_EQ(tour.sortDirection, 1);
}

TEST(Ranking, PlayedFirstSortPutsPlayersWhoPlayedOnTop) {
  GTour tour = MakeTour({0, 0, 0, 0}, 1, 1);
  Sit(tour, 1, 1);
  Sit(tour, 1, 3);
  Play(tour, 1, 2, 4, Win, Loss);
  tour.sortColumn = SortColumns::Name;
  EXPECT_EQ(Tours::PlayedFirstSort(tour), 2);
  EXPECT_EQ(Rows(tour), (Slots{2, 4, 1, 3}));
  EXPECT_EQ(tour.sortColumn, SortColumns::NoColumn);
  EXPECT_EQ(GTour::SortTour(), &tour);
}

TEST(Ranking, ComparatorsAreStrictWeakOrders) {
  GTour tour = MakeSixPlayers();
  Sit(tour, 1, 6);  // still played round 3
  GPlayer idle = *tour.PlayerAt(4);
  for (GGame& game : idle.games) game = GGame{0, 0, 0, 0, 0, 0, NotPlaying};
  tour.AddPlayer(idle);
  tour.AddPlayer(idle);
  Tours::RankSort(tour);
  GTour::SetSortTour(&tour);
  const Slots slots = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Tours::ByPlayedFirst(), slots));
  EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Tours::ByScore(), slots));
  EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Tours::ByTieBreaks(), slots));
  EXPECT_TRUE(TestSupport::IsStrictWeakOrder(Tours::ByWins(), slots));
  // The comparators agree with the sort's own keys.
  EXPECT_TRUE(Tours::ByTieBreaks()(5, 6));
  EXPECT_TRUE(Tours::ByWins()(3, 1));
  EXPECT_TRUE(Tours::ByPlayedFirst()(6, 7));
  EXPECT_FALSE(Tours::ByPlayedFirst()(7, 8));
}

TEST(Ranking, TieValuesBeyondTheFieldAreHeldAtItsLimitNotWrapped) {
  // Twelve rounds of very low scores. 1 always loses to 2; 3 loses to 4 in
  // odd rounds and to 5 in even rounds, while 6 (entry 0) beats the other.
  GTour tour = MakeTour({-396, -396, -396, -396, -396, 0}, 12, 12);
  for (int r = 1; r <= 12; ++r) {
    Play(tour, r, 2, 1, Win, Loss);
    Play(tour, r, r % 2 == 1 ? 4 : 5, 3, Win, Loss);
    Play(tour, r, 6, r % 2 == 1 ? 5 : 4, Win, Loss);
  }
  tour.rules.tieBreak1 = TieBreaks::Sosos;
  Tours::RankSort(tour);
  // 1 and 3 both score -396. SOSOS of 1: 12 x SOS of 2 (12 x -396) = -57024,
  // beyond the field; of 3: 12 x (6 x -396 + 6 x 48) = -25056.
  EXPECT_EQ(Tours::TieValue(tour, TieBreaks::Sosos, 1), -57024);
  EXPECT_EQ(tour.PlayerAt(1)->tieValue1, -32768);
  EXPECT_EQ(tour.PlayerAt(3)->tieValue1, -25056);
  // Wrapped round, -57024 would have become +8512 and put 1 above 3.
  EXPECT_EQ(Rows(tour), (Slots{6, 2, 4, 5, 3, 1}));
}

}  // namespace
