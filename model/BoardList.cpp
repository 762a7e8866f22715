#include "model/BoardList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Whether the player belongs to the drawn round: he plays it, joins it or leaves it.
bool TakesPartInRound(const GPlayer& player, int r) {
  return player.PlaysInRound(r) || player.WaitingInRound(r) || player.AbsentInRound(r);
}

// The round shown, whose results a mirror reads and writes.
int CurrentRound() { return static_cast<int>(TheTourMaster.currentRound); }

// Whether the current round is one of the rules' rounds, so that a player's
// games reach it.
bool InRulesRounds(const GTour& tour) {
  return tour.currentRound >= 1 && static_cast<std::int64_t>(tour.currentRound) <= tour.rules.rounds;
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

ResultCode MirroredResult(ResultCode opponentCode) {
  switch (opponentCode) {
    case ResultCodes::Loss:
      return ResultCodes::Win;
    case ResultCodes::Win:
      return ResultCodes::Loss;
    case ResultCodes::LostByDefault:
      return ResultCodes::WonByDefault;
    case ResultCodes::WonByDefault:
      return ResultCodes::LostByDefault;
    case ResultCodes::Jigo:
    case ResultCodes::Unresolved:
    case ResultCodes::Void:
      return opponentCode;
    default:
      return ResultCodes::NoResult;
  }
}

void MirrorOpponentResult(GPlayer& player) {
  if (!InRulesRounds(TheTourMaster)) return;
  const int round = CurrentRound();
  GGame* game = player.RoundGame(round);
  if (game == nullptr) return;
  // Without an opponent there is no result to mirror: the game has none.
  const GPlayer* opponent = TheTourMaster.PlayerAt(game->opponent);
  const GGame* theirs = opponent != nullptr ? opponent->RoundGame(round) : nullptr;
  game->result = theirs != nullptr ? MirroredResult(theirs->result) : ResultCodes::NoResult;
}

}  // namespace DrawMaster
