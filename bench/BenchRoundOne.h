#pragma once
// Round 1 drawn in memory for the benchmarks that work on a drawn round:
// players registered players named "Player,N<slot>" of one club and country,
// board b holding slot 2b - 1 against 2b, recounted in state.

#include "draw/PairOps.h"
#include "model/TourMaster.h"

#include <cstdint>
#include <string>

namespace Bench {

inline void DrawRoundOne(int players, int rounds, TourState state) {
  ResetTheTourMaster();
  GTourMaster& master = TheTourMaster;
  master.rules.rounds = rounds;
  master.ReBuild(players);
  master.name = std::string(GTour::NameLength, ' ');
  master.currentRound = 1;
  master.latestRound = 1;
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    GPlayer& player = *master.PlayerAt(slot);
    player.state = PlayerStates::Registered;
    player.number = static_cast<std::int32_t>(slot);
    player.name = "Player,N" + std::to_string(slot);
    player.club = "NOC";
    player.country = "XX";
    player.group = "  ";
    player.note.clear();
  }
  master.Boards = {{}};
  for (int board = 1; board <= players / 2; ++board) {
    PairOps::SetGame(board, 2 * board - 1, 2 * board, 0, 0);
    master.Boards.push_back({2 * board - 1, 2 * board});
  }
  master.state = state;
  master.NextNumber = players + 1;
  master.Recount();
}

}  // namespace Bench
