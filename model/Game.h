#pragma once
// One player's game in one round: where he sits, whom he meets, his handicap
// and komi, his colour and his result.

#include "model/Values.h"

#include <cstdint>

// A player's game of one round; element r - 1 of his games is round r.
class GGame {
 public:
  // Bytes of a game record in the tournament file.
  static constexpr int RecordSize() { return 14; }

  // The points a result gives the McMahon score: 4 for a win or a win by
  // default, 2 for a jigo or an unresolved game, 0 for anything else.
  static short ResultPoints(ResultCode result);

  // The points a result gives the WINS count: as ResultPoints, but an
  // unresolved game gives nothing.
  static short WinPoints(ResultCode result);

  // Copies the seven fields of source into destination.
  static void Assign(GGame& destination, const GGame& source);

  // Board number in the round; 0 none.
  std::int32_t board = 0;
  // The opponent's slot; 0 none.
  std::int32_t opponent = 0;
  // Komi in quarter points, positive for the player who takes Black and the
  // same value negated for White; 0 none.
  std::int16_t komi = 0;
  // Handicap stones in quarter units (4 a stone), signed like komi; 0 none.
  std::int8_t stones = 0;
  // -1 Black, +1 White, 0 none.
  std::int8_t colour = 0;
  // +1 floated up, -1 floated down, 0 none.
  std::int8_t floatMark = 0;
  // His result of this game; ResultCodes::NoResult until one is entered.
  ResultCode result = ResultCodes::NoResult;
};
