#pragma once
// One board of a round.

#include <cstdint>

// The two players of a board, by slot. In a round's vector of boards board
// n is element n and element 0 stays empty.
struct GBoard {
  // Slot of the player with Black; 0 for an empty place.
  std::int32_t black = 0;
  // Slot of the player with White; 0 for an empty place.
  std::int32_t white = 0;
};
