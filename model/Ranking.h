#pragma once
// Tie-breaks and ranking. Players rank by McMahon score, then by the two
// tie-breaks of the rules, then by grade and name. The values run over the
// rounds played so far: rounds 1 to the tournament's currentRound (fewer when
// a player has fewer games). Every value is in quarter points; the sums are
// taken in int.
//
// The sorts rearrange rows 1 to n of the tournament's order (element 0
// stays 0), never the player records, and are not stable: players equal
// under every key may end in any order.

#include "model/Tour.h"

#include <cstdint>

namespace Tours {

// The sum over the rounds of his McMahon score after each round, entry
// score and the bonus for rounds sat out included.
int Cuss(const GTour& tour, const GPlayer& player);
// The sum over the rounds of his points after each round, without the bonus.
int Cusp(const GTour& tour, const GPlayer& player);
// The sum over the rounds of the opponent's score field, or of his own entry
// score for a round without an opponent.
int Sos(const GTour& tour, const GPlayer& player);
// The sum over the rounds of the opponent's SOS, or of his own SOS for a
// round without an opponent.
int Sosos(const GTour& tour, const GPlayer& player);
// The sum over the rounds of the opponent's score for a win, half of it
// truncated toward zero for a jigo, his own entry score for a win by
// default, and 0 for any other result.
int Sodos(const GTour& tour, const GPlayer& player);
// The WINS points of the results of the rounds: 2 a jigo, 4 a win or a win
// by default.
int Wins(const GTour& tour, const GPlayer& player);

// The value of tie-break type (TieBreaks; any other value gives 0) for the
// player of slot 1 to playerCount; another slot raises SOFTWARE ERROR 806
// "Index Out Of Range" (module "Tour", function "TieValue").
int TieValue(const GTour& tour, TieBreak type, std::uint32_t slot);
// The value of tie-break type for player as the rank order would give it
// now (every score the McMahon score after currentRound), worked out
// without changing a player: for a display of one player between two
// rankings. The player may be a copy of one in tour.
int CurrentTieValue(const GTour& tour, TieBreak type, const GPlayer& player);
// Every player's tieValue1 and tieValue2 from the tie-breaks of the rules,
// each held to the range of its 16-bit field.
void SetTieValues(GTour& tour);

// The points of his games 0 to r (rounds 1 to r + 1); withAbsence adds 4 for
// every whole pair of those rounds sat out.
int PointsTo(bool withAbsence, std::uint32_t r, const GPlayer& player);
// The rounds in which his opponent has both his club and his country code.
int SameClubOpponents(const GTour& tour, const GPlayer& player);

// Comparators over two slots of the sort tour (GTour::SetSortTour); a before
// b when the condition holds. A slot naming no player reads a blank record.

// a has played and b has not.
struct ByPlayedFirst {
  bool operator()(std::uint32_t a, std::uint32_t b) const;
};
// a's score field is higher.
struct ByScore {
  bool operator()(std::uint32_t a, std::uint32_t b) const;
};
// a's tieValue1 is higher; then tieValue2; then the register's grade order
// under direction +1 (the higher grade first, equal grades by name).
struct ByTieBreaks {
  bool operator()(std::uint32_t a, std::uint32_t b) const;
};
// a's win points are higher; then a's place is lower.
struct ByWins {
  bool operator()(std::uint32_t a, std::uint32_t b) const;
};

// Makes tour the sort tour, resets the order, marks it column -1 direction
// +1, and puts the players who have played in rows 1 to n; returns n.
int PlayedFirstSort(GTour& tour);
// The rank order of the players who have played: every score set to the
// McMahon score after currentRound, the tie values set, rows 1 to n ordered
// by score and tie-breaks, and every player's place set to his row (those
// who have not played follow in rows n + 1 on). Marks the order column 19
// direction +1 and returns n; with nobody played returns 0 and leaves
// scores, tie values and places alone.
int RankSort(GTour& tour);
// RankSort, then rows 1 to n ordered by win points, equal win points in rank
// order; places keep the rank. Marks the order column -1 direction +1.
int RankSortByWins(GTour& tour);

}  // namespace Tours
