#include "draw/BoardList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Whether the player belongs to the drawn round: he plays it, joins it or leaves it.
bool TakesPartInRound(const GPlayer& player, int r) {
  return player.PlaysInRound(r) || player.WaitingInRound(r) || player.AbsentInRound(r);
}

}  // namespace

namespace DrawMaster {

int BoardCount(const std::vector<GBoard>& boards) {
  return boards.size() < 2 ? 0 : static_cast<int>(boards.size() - 1);
}

int FindBoard(const GTour& tour, const std::vector<GBoard>& boards, int playerNumber) {
  const int count = BoardCount(boards);
  for (int board = 1; board <= count; ++board) {
    for (const std::int32_t slot : {boards[board].black, boards[board].white}) {
      const GPlayer* player = tour.PlayerAt(slot);
      if (player != nullptr && player->number == playerNumber) return board;
    }
  }
  return -1;
}

void LoadBoards(const GTour& tour, std::vector<GBoard>& boards) {
  // A round number beyond int turns negative and counts as no round.
  const int round = static_cast<int>(tour.currentRound);
  if (tour.state <= TourStates::RegistrationClosed || round < 1) {
    boards.clear();
    return;
  }

  std::int64_t inRound = 0;
  std::int64_t highestBoard = 0;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer* player = tour.PlayerAt(slot);
    if (player == nullptr || !TakesPartInRound(*player, round)) continue;
    ++inRound;
    if (const GGame* game = player->RoundGame(round))
      highestBoard = std::max<std::int64_t>(highestBoard, game->board);
  }
  // Room for a board number written by a hand draw beyond the pairs counted,
  // but never for more boards than the players could fill.
  const std::int64_t most = (static_cast<std::int64_t>(tour.playerCount) + 1) / 2;
  const std::int64_t count = std::min(std::max((inRound + 1) / 2, highestBoard), most);
  boards.assign(static_cast<std::size_t>(count) + 1, GBoard{});

  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer* player = tour.PlayerAt(slot);
    const GGame* game = player != nullptr ? player->RoundGame(round) : nullptr;
    if (game == nullptr || game->board < 1 || game->board > count) continue;
    GBoard& board = boards[static_cast<std::size_t>(game->board)];
    if (game->colour == -1) board.black = static_cast<std::int32_t>(slot);
    if (game->colour == +1) board.white = static_cast<std::int32_t>(slot);
  }
}

}  // namespace DrawMaster
