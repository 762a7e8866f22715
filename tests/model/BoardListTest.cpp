#include "model/BoardList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The boards 1 to the count as {black, white}.
Pairs BoardPairs(const std::vector<GBoard>& boards) {
  Pairs pairs;
  for (std::size_t board = 1; board < boards.size(); ++board)
    pairs.emplace_back(boards[board].black, boards[board].white);
  return pairs;
}

// A tournament of count players in round 2 of 3 with its results coming in;
// everyone plays round 2 without a board until a test seats him.
GTour RoundTwo(std::uint32_t count) {
  GTour tour;
  tour.rules.rounds = 3;
  tour.ReBuild(count);
  tour.state = TourStates::EnteringResults;
  tour.currentRound = 2;
  tour.latestRound = 2;
  for (std::uint32_t slot = 1; slot <= count; ++slot) tour.bySlot[slot]->state = PlayerStates::OnBoard;
  return tour;
}

// Seats black and white on board in round 2, each the other's opponent.
void Seat(GTour& tour, int board, int black, int white) {
  GGame& blackGame = tour.bySlot[black]->games[1];
  GGame& whiteGame = tour.bySlot[white]->games[1];
  blackGame.board = whiteGame.board = board;
  blackGame.colour = -1;
  whiteGame.colour = +1;
  blackGame.opponent = white;
  whiteGame.opponent = black;
}

// Marks the player of slot as sitting out round 2: out of its draw, or, in a
// later state, leaving the drawn round.
void SitOut(GTour& tour, int slot, PlayerState state = PlayerStates::OutOfDraw) {
  tour.bySlot[slot]->state = state;
  tour.bySlot[slot]->games[1].result = ResultCodes::NotPlaying;
}

TEST(BoardList, BoardCount) {
  EXPECT_EQ(DrawMaster::BoardCount({}), 0);
  EXPECT_EQ(DrawMaster::BoardCount({GBoard{}}), 0);
  EXPECT_EQ(DrawMaster::BoardCount(std::vector<GBoard>(4)), 3);
}

TEST(BoardList, EmptyBeforeTheFirstDraw) {
  GTour tour = RoundTwo(4);
  Seat(tour, 1, 1, 2);
  std::vector<GBoard> boards(3, GBoard{1, 2});

  tour.state = TourStates::RegistrationClosed;
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_TRUE(boards.empty());

  tour.state = TourStates::DrawCompleted;
  tour.currentRound = 0;
  boards.resize(3);
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_TRUE(boards.empty());
}

TEST(BoardList, JoiningPlayerGetsAnEmptyBoard) {
  // Eight players on boards 1 to 4 and a ninth due to join the round.
  GTour tour = RoundTwo(9);
  for (int board = 1; board <= 4; ++board) Seat(tour, board, 2 * board, 2 * board - 1);
  tour.bySlot[9]->state = PlayerStates::OutOfDraw;
  std::vector<GBoard> boards;
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_EQ(BoardPairs(boards), (Pairs{{2, 1}, {4, 3}, {6, 5}, {8, 7}, {0, 0}}));
  EXPECT_EQ(boards[0].black, 0);
  EXPECT_EQ(boards[0].white, 0);
}

TEST(BoardList, ByesGetNoBoardButLeaversKeepTheirs) {
  GTour tour = RoundTwo(6);
  Seat(tour, 1, 1, 2);
  Seat(tour, 2, 3, 4);
  SitOut(tour, 5);
  SitOut(tour, 6);
  std::vector<GBoard> boards;
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_EQ(BoardPairs(boards), (Pairs{{1, 2}, {3, 4}}));

  // Player 4 leaves the drawn round and player 5 joins it: both count, so
  // a third board waits for the joiner, and the leaver keeps his place.
  SitOut(tour, 4, PlayerStates::OnBoard);
  tour.bySlot[5]->state = PlayerStates::OutOfDraw;
  tour.bySlot[5]->games[1].result = ResultCodes::NoResult;
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_EQ(BoardPairs(boards), (Pairs{{1, 2}, {3, 4}, {0, 0}}));
}

TEST(BoardList, HighBoardNumberWidensTheListUpToHalfThePlayers) {
  GTour tour = RoundTwo(6);
  Seat(tour, 3, 1, 2);  // a hand draw that skipped boards 1 and 2
  SitOut(tour, 3);
  SitOut(tour, 4);
  SitOut(tour, 5);
  SitOut(tour, 6);
  std::vector<GBoard> boards;
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_EQ(BoardPairs(boards), (Pairs{{0, 0}, {0, 0}, {1, 2}}));
}

TEST(BoardList, StrayGamesPlaceNobodyAndReachNothingOutside) {
  GTour tour = RoundTwo(4);
  Seat(tour, 1, 1, 2);
  GGame& far = tour.bySlot[1]->games[1];
  far.board = 7;  // above (4 + 1) / 2 boards
  far.opponent = 99;
  tour.bySlot[2]->games[1].opponent = -5;
  GGame& negative = tour.bySlot[3]->games[1];
  negative.board = -3;
  negative.colour = -1;
  GGame& colourless = tour.bySlot[4]->games[1];
  colourless.board = 2;
  colourless.colour = 0;
  std::vector<GBoard> boards;
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_EQ(BoardPairs(boards), (Pairs{{0, 2}, {0, 0}}));

  // A round beyond every player's games: no one to seat.
  tour.currentRound = 5;
  DrawMaster::LoadBoards(tour, boards);
  EXPECT_EQ(DrawMaster::BoardCount(boards), 0);
  ASSERT_EQ(boards.size(), 1u);
}

TEST(BoardList, FindBoardByPlayerNumber) {
  // After a deletion slots and numbers differ: slot s holds number 10 + s.
  GTour tour = RoundTwo(4);
  for (std::uint32_t slot = 1; slot <= 4; ++slot) tour.bySlot[slot]->number = static_cast<int>(10 + slot);
  const std::vector<GBoard> boards = {{0, 0}, {99, 0}, {3, 1}, {0, -2}};
  struct Case {
    int number;
    int board;
  };
  const Case cases[] = {
      {13, 2},            // Black of board 2
      {11, 2},            // White of board 2
      {12, -1},           // slot 2 has no board
      {3, -1},            // a slot is not a player number
      {1, -1},  {0, -1},  // empty places name nobody
      {99, -1},           // nor does a slot beyond the players
  };
  for (const Case& c : cases) EXPECT_EQ(DrawMaster::FindBoard(tour, boards, c.number), c.board) << c.number;
  EXPECT_EQ(DrawMaster::FindBoard(tour, {}, 11), -1);
}

}  // namespace
