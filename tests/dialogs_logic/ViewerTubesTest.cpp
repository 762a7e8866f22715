#include "common/FakeUiServices.h"
#include "dialogs/PrizeTube.h"
#include "dialogs/RankTube.h"
#include "model/TourMaster.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using TourPrizeMaster::MPrizeTube;
using TourRankMaster::MRankTube;

constexpr auto W = ResultCodes::Win;
constexpr auto J = ResultCodes::Jigo;
constexpr auto N = ResultCodes::NoResult;

// One game: a against b, a's result (b's follows).
struct Game {
  int a;
  int b;
  ResultCode result;
};

ResultCode Reverse(ResultCode result) {
  if (result == W) return ResultCodes::Loss;
  return result;  // a jigo or no result yet is the same for both
}

// Twelve players (number = slot, n kyu for player n, entry score 0 but
// player 12's 4 points) over four rounds: rounds 1 to 3 all-play-all in the
// quartets 1-4, 5-8 and 9-12 (5, 6 and 7 beat one another in a ring), round
// 4 across the quartets with a game still without result (1-5), a bye for 9
// (no opponent) and 12 sitting the round out. First tie-break SOS, second
// none. Final standings (score, SOS):
//   1 12 (16,44)   2 1 (12,28)   3 6 (12,24)   4 10 (10,42)  5 9 (10,34)
//   6 11 (8,46)    7 2 (8,36)    8 3 (8,32)    9 5 (8,32)   10 7 (8,28)
//  11 4 (4)       12 8 (0)
// 3 and 5 tie on every value: the higher grade (3 kyu) ranks first.
void BuildTwelve() {
  ResetTheTourMaster();
  GTourMaster& tour = TheTourMaster;
  tour.New(TourStates::EnteringResults);
  tour.name = "Spring Cup              ";
  tour.year = 2004;
  tour.rules.rounds = 4;
  tour.rules.tieBreak1 = TieBreaks::Sos;
  tour.rules.tieBreak2 = TieBreaks::None;
  constexpr std::array<const char*, 12> names = {"Abbot,Alan", "Baker,Beth", "Carter,Colin", "Dunn,Dora",
                                                 "Ellis,Evan", "Fisher,Fay", "Grant,Gil",    "Harper,Hal",
                                                 "Irving,Ida", "Jones,Jo",   "Kemp,Kay",     "Lowe,Len"};
  for (int number = 1; number <= 12; ++number) {
    GPlayer player(number, 4);
    player.state = PlayerStates::ResultEntered;
    player.name = names[static_cast<std::size_t>(number - 1)];
    player.grade = static_cast<GradeCode>(-4 * number);
    player.entryScore = number == 12 ? 16 : 0;
    player.club = tour.ClubCode(number % 2 == 0 ? "Leeds" : "York");
    player.country = tour.LandCode("England");
    player.group = number == 2 ? "A " : "  ";
    tour.AddPlayer(player);
  }
  const std::vector<std::vector<Game>> rounds = {
      {{1, 2, W}, {3, 4, W}, {5, 6, W}, {7, 8, W}, {9, 10, J}, {11, 12, W}},
      {{1, 3, W}, {2, 4, W}, {7, 5, W}, {6, 8, W}, {9, 11, W}, {10, 12, W}},
      {{1, 4, W}, {2, 3, W}, {5, 8, W}, {6, 7, W}, {9, 12, W}, {11, 10, W}},
      {{1, 5, N}, {6, 2, W}, {3, 7, W}, {4, 8, W}, {10, 11, W}},
  };
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    int board = 0;
    for (const Game& game : rounds[r]) {
      ++board;
      GGame& a = tour.PlayerAt(game.a)->games[r];
      GGame& b = tour.PlayerAt(game.b)->games[r];
      a.board = b.board = board;
      a.opponent = game.b;
      b.opponent = game.a;
      a.result = game.result;
      b.result = Reverse(game.result);
    }
  }
  tour.PlayerAt(12)->games[3].result = ResultCodes::NotPlaying;
  tour.currentRound = tour.latestRound = 4;
}

// The texts of a row, one column past the last.
template <typename Tube>
std::vector<std::string> Row(const Tube& tube, int row) {
  std::vector<std::string> texts;
  for (int column = 0; column < tube.ColumnCount + 1; ++column) texts.push_back(tube.CellText(column, row));
  return texts;
}

// The row of the player numbered number; 0 when he is not listed.
template <typename Tube>
int RowOf(const Tube& tube, int number) {
  const std::string text = " 000" + std::to_string(number);
  for (int row = 1; row <= tube.PlayerCount; ++row) {
    if (tube.CellText(1, row).substr(0, 5) == text.substr(text.size() - 5)) return row;
  }
  return 0;
}

class ViewerTubesTest : public testing::Test {
 protected:
  void SetUp() override { BuildTwelve(); }

  TestSupport::FakeUiServices ui_;
};

TEST_F(ViewerTubesTest, TheRankListShowsTheStandingsRowByRow) {
  const MRankTube tube;
  EXPECT_EQ(tube.PlayerCount, 12);
  EXPECT_EQ(tube.ColumnCount, 15);
  EXPECT_EQ(tube.Title, "Spring Cup  2004");
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Row(tube, 0), (Texts{"RANK", "ID      ", "Name                            ", "Grade", "Club",
                                 "Country", "Group", "WINS ", "MMS", "SOS  ", "NO TIE 2", "     1", "     2",
                                 "     3", "     4", ""}));
  const std::string club12 = TheTourMaster.PlayerAt(12)->club;
  const std::string club1 = TheTourMaster.PlayerAt(1)->club;
  const std::string land = TheTourMaster.PlayerAt(1)->country;
  // Player 12 leads on his entry score; he sat round 4 out.
  EXPECT_EQ(Row(tube, 1), (Texts{"1", " 0012  ", "Len Lowe", "12k", club12, land, "", " 0 ", "   4 ", "  11 ",
                                 "", "6-", "4-", "5-", " ... ", ""}));
  // Round 4 against player 5 (9th) still waits for its result.
  EXPECT_EQ(Row(tube, 2), (Texts{"2", " 0001  ", "Alan Abbot", " 1k", club1, land, "", " 3 ", "   3 ",
                                 "   7 ", "", "7+", "8+", "11+", "9?", ""}));
  // A jigo in round 1, a bye in round 4.
  EXPECT_EQ(Row(tube, 5), (Texts{"5", " 0009  ", "Ida Irving", " 9k", club1, land, "", " 2\xBD", "   2\xBD",
                                 "   8\xBD", "", "4=", "6+", "1+", " ... ", ""}));
  EXPECT_EQ(tube.CellText(6, 7), "A") << "the group without its blank";
  // Players 3 and 5 share score and SOS: each has a place of his own, the
  // higher grade first, and their opponents name them by it.
  EXPECT_EQ(RowOf(tube, 3), 8);
  EXPECT_EQ(RowOf(tube, 5), 9);
  EXPECT_EQ(tube.CellText(9, 8), tube.CellText(9, 9));
  EXPECT_EQ(tube.CellText(12, RowOf(tube, 1)), "8+");
  EXPECT_EQ(tube.CellText(12, RowOf(tube, 7)), "9+");
  for (int row = 1; row <= tube.PlayerCount; ++row) EXPECT_EQ(tube.CellText(0, row), std::to_string(row));
  EXPECT_EQ(Row(tube, 13), Texts(16, "?")) << "a row past the ranked players";
}

TEST_F(ViewerTubesTest, AnEarlierRoundIsShownAsItStoodThen) {
  TheTourMaster.currentRound = 3;
  const MRankTube tube;
  const int row = RowOf(tube, 6);
  ASSERT_NE(row, 0);
  // Two wins after round 3; the win of round 4 is not counted yet.
  EXPECT_EQ(tube.CellText(7, row), " 2 ");
  EXPECT_EQ(tube.CellText(8, row), "   2 ");
  for (int r = 1; r <= tube.PlayerCount; ++r) EXPECT_EQ(tube.CellText(14, r), " ... ") << "row " << r;
}

TEST_F(ViewerTubesTest, TieBreakHeadingsFollowTheRules) {
  const struct {
    TieBreak first;
    TieBreak second;
    const char* heading1;
    const char* heading2;
  } cases[] = {
      {TieBreaks::None, TieBreaks::None, "NO TIE 1", "NO TIE 2"},
      {TieBreaks::Cuss, TieBreaks::Cusp, "CUSS ", "CUSP "},
      {TieBreaks::Sosos, TieBreaks::Sodos, "SOSOS", "SODOS"},
      {TieBreaks::Wins, TieBreaks::Sos, "WINS ", "SOS  "},
      // A code no tie-break has (a damaged file) is none: not the text that
      // happens to follow the tie-break names, and no value.
      {FromByte<TieBreak>(7), TieBreaks::None, "NO TIE 1", "NO TIE 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading1);
    TheTourMaster.rules.tieBreak1 = c.first;
    TheTourMaster.rules.tieBreak2 = c.second;
    const MRankTube tube;
    EXPECT_EQ(tube.CellText(9, 0), c.heading1);
    EXPECT_EQ(tube.CellText(10, 0), c.heading2);
    EXPECT_EQ(tube.CellText(9, 1).empty(), std::string(c.heading1).starts_with("NO TIE"))
        << tube.CellText(9, 1);
    EXPECT_EQ(tube.CellText(10, 1).empty(), std::string(c.heading2).starts_with("NO TIE"))
        << tube.CellText(10, 1);
  }
}

TEST_F(ViewerTubesTest, ThePrizeListPutsMostWinsFirstAndEqualWinsInRankOrder) {
  const MPrizeTube tube;
  EXPECT_EQ(tube.PlayerCount, 12);
  EXPECT_EQ(tube.ColumnCount, 8);
  EXPECT_EQ(tube.Title, "Spring Cup  2004");
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Row(tube, 0),
            (Texts{"          ", "ID", "Name", "Grade", "Club", "Country", "Wins", "Rank", ""}));
  EXPECT_EQ(Row(tube, 1),
            (Texts{"1", " 0001", "Alan Abbot", "  1k", "  York", "  England", "   3 ", "  2", ""}));
  // Player 12, first in rank on his entry score, won nothing: after every
  // player with a win, yet before player 8 (12th) with no win either.
  EXPECT_EQ(Row(tube, 11),
            (Texts{"11", " 0012", "Len Lowe", "  12k", "  Leeds", "  England", "   0 ", "  1", ""}));
  std::vector<int> numbers;
  for (int row = 1; row <= tube.PlayerCount; ++row) numbers.push_back(std::stoi(tube.CellText(1, row)));
  EXPECT_EQ(numbers, (std::vector<int>{1, 6, 10, 9, 11, 2, 3, 5, 7, 4, 12, 8}));
  EXPECT_EQ(Row(tube, 13), Texts(9, "?"));
}

TEST_F(ViewerTubesTest, WithNobodyRankedOnlyTheHeadingsShow) {
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot) {
    for (GGame& game : TheTourMaster.PlayerAt(slot)->games) game.result = ResultCodes::NotPlaying;
  }
  for (const bool players : {true, false}) {
    SCOPED_TRACE(players ? "every round sat out" : "no players");
    if (!players) TheTourMaster.New(TourStates::Registering);
    const MRankTube rank;
    EXPECT_EQ(rank.PlayerCount, 0);
    EXPECT_EQ(rank.CellText(0, 0), "RANK");
    EXPECT_EQ(rank.CellText(0, 1), "?");
    const MPrizeTube prize;
    EXPECT_EQ(prize.PlayerCount, 0);
    EXPECT_EQ(prize.CellText(7, 0), "Rank");
    EXPECT_EQ(prize.CellText(0, 1), "?");
  }
}

}  // namespace
