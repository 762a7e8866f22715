#pragma once
// The pairing primitives: every pair the draw engine makes or unmakes goes
// through these functions, so that each player's colour balance, float
// balance and float count always equal the sums over his game records and
// undoing a game gives back exactly the tallies it took. They also hold the
// handicap rules of the draw systems.
//
// They work on the current round of TheTourMaster. Players are named by slot
// (1 to the player count); stones and komi are in quarter units, positive for
// the player who takes Black and negated for White. Bad slots and a current
// round below 1 are internal errors raised through PairTool::PairError.

#include "model/Game.h"
#include "model/Player.h"

namespace PairOps {

// The most stones a game takes, in quarter units: 31 stones, the most the
// draw editor accepts and within the game record's signed byte.
inline constexpr int MaxStones = 124;

// The handicap for a difference of two values (grades or McMahon scores):
// the difference plus the rules' handicap adjustment, never below 0; with a
// komi per extra stone, stones beyond nine become komi. Without one the
// stones are capped at MaxStones. komi stays within the game's 16-bit field.
void HandicapFromDifference(int a, int b, int& komi, int& stones);

// Writes the handicap of the values a and b into both games: the player of
// the higher value takes White (also without stones) and holds the negated
// stones and komi. Equal values leave both games alone.
void SetHandicapRecords(int a, int b, GGame& gameA, GGame& gameB);

// The Bar Low rule by the entry scores against the McMahon bar: both at or
// above it no handicap; exactly one below by grades; both below by scores.
void HandicapBarLow(const GPlayer& a, const GPlayer& b, int& komi, int& stones);

// The Bar Low rule written into both games; both at or above the bar leaves
// them alone.
void SetHandicapBarLow(const GPlayer& a, const GPlayer& b, GGame& gameA, GGame& gameB);

// The handicap a (taking Black) would get against b under the draw system.
void PairHandicap(const GPlayer& a, const GPlayer& b, int& komi, int& stones);

// Opponent, stones and komi of every player's current game become 0 (board,
// colour, float mark and result stay); nothing before the first round.
void ClearRoundGames();

// Pairs slots a and b in the current round (state Paired): float marks,
// colours, handicap and komi. Returns a's colour (-1 Black, +1 White).
// Raises 14591 for a bad slot (or a == b), 14592 for no current round.
signed char MakeGame(int a, int b);

// A fixed game on board (state OnBoard): Black gets stones and komi, White
// the negated values; float marks as MakeGame. Raises 14593 for a bad slot
// (or black == white), 14594 for no current round.
void SetGame(int board, int black, int white, signed char stones, short komi);

// New stones and komi for a pair, only when the two are each other's
// opponents in the current round. Raises 14595 for a bad slot, 14596 for no
// current round.
void SetHandicap(int black, int white, signed char stones, short komi);

// Undoes the player's current game and gives back its tallies; his state
// follows what his game says (joining, leaving or playing the round). Safe
// to repeat; slot 0, any bad slot and round 0 are ignored.
void UnpairPlayer(int slot);

// UnpairPlayer on a, then on b; nothing when either is 0.
void UnpairTwo(int a, int b);

// Whether b was a's opponent in one of the rounds 1 to n (false for n < 1).
// Raises 14597 for a bad slot.
bool HasPlayed(int a, int b, int n);

}  // namespace PairOps
