#pragma once
// The draw methods the automatic draw runs around the McMahon engine: the
// attempt callback of the Normal and Test draw modes, the pairing of the
// 'Must Play' groups (group codes with the attribute '*') inside themselves
// before the attempts, and the one draw of a round of the all-play-all
// systems. Both round robins arrange a stretch of the draw order so that its
// fold pairing (first with last, second with second-to-last, ...) repeats no
// earlier game, turning the stretch by the circle method until it does.
//
// Everything works on TheTourMaster's current round and on the draw order;
// positions run from 1 and every entry is a slot.

#include <vector>

namespace Pair {

// The round-robin arrangement of the draw-order positions first..last. The
// constructor does all the work; ok tells whether it found an order whose
// fold pairing repeats no game of the rounds before the current one.
class PRoundTable {
 public:
  // Reads who met whom within the stretch, orders it by the earliest round
  // in which each player met someone of it (those who met nobody last), sorts
  // each such bucket by slot and turns growing prefixes until their fold
  // pairing repeats nothing; the last prefix is the whole stretch, checked
  // against every round before the current one, and decides ok. A stretch
  // outside the draw order raises the draw toolkit's internal error.
  PRoundTable(int first, int last);

  // The smallest round in which the player of table row `row` (his position
  // when the table was built, less first) met anyone of the stretch; the
  // current round when he met nobody of it (and for a row outside the table).
  int EarliestRound(int row) const;

  // Whether the fold pairing of positions first .. first + count - 1 pairs
  // two players who met in rounds 1..rounds; false when rounds is 0.
  bool HasRepeat(int count, int rounds) const;

  // Turns positions first .. first + count - 1 (first stays, the last moves
  // to first + 1, the rest move on) until HasRepeat is false, trying at most
  // count arrangements. True, and ok set, when one was found; else false.
  bool Rotate(int count, int rounds);

  // Whether the arrangement succeeded: 1 yes, 0 no.
  int Ok() const { return ok_; }

 private:
  // Entry [i][j]: the latest round (from 1) in which the players at
  // positions first + i and first + j met when the table was built; 0 never.
  std::vector<std::vector<int>> table_;
  // Draw-order position at which the stretch starts.
  int first_ = 0;
  // 1 when the last turn found an order without repeats, else 0.
  int ok_ = 0;
};

// The attempt callback of the Normal and Test draw modes: positions 1..N of
// the draw order := slots 1..N, then the McMahon engine for McMahon, Bar
// Low and the Swiss systems. paired := the players it paired. False for the
// all-play-all systems, which draw by DrawAllPlayAll instead.
bool DrawRound(int& paired);

// The Swiss systems draw with the McMahon engine over score groups of points.
bool DrawSwiss(int& paired);
bool DrawSwissHandicap(int& paired);

// Pairs every 'Must Play' group inside itself by round robin; its games
// are fixed (PlayerStates::OnBoard), so undoing an attempt leaves them. paired := the
// players paired. An odd group stops the pairing (pending message 14480);
// a group whose every arrangement repeats a game stays unpaired (14481)
// while the others are paired. True when every group was paired.
bool DrawMustPlayGroups(int& paired);

// The all-play-all draw of the current round over every player in slot
// order: fixed games with the colours of the round robin in "All play all",
// games with colours and handicap by MakeGame in "All play all Handicap";
// all OnBoard. A player who sits the round out stops it with an operator
// box (14482), an arrangement that must repeat a game with pending message
// 14483; either way nobody is paired and the result is false.
bool DrawAllPlayAll();

}  // namespace Pair
