#pragma once
// The boards of the current round as the tournament master keeps them: a
// vector of GBoard where board n is element n and element 0 stays empty.
// These operations count the list, find a player in it and rebuild it from
// the players' games. They take the tournament and the list apart, so a
// tournament being loaded aside can be given its boards before it replaces
// the master; none of them raises.

#include "model/Board.h"
#include "model/Tour.h"
#include "model/TourMaster.h"
#include "model/Values.h"

#include <vector>

namespace DrawMaster {

// The number of boards: the vector size - 1; 0 when it has fewer than 2 elements.
int BoardCount(const std::vector<GBoard>& boards);

// The board (1 to the count) whose Black or White place holds the player
// with that player number; -1 when no board holds him. Places holding 0 or
// a slot outside 1 to the player count name nobody.
int FindBoard(const GTour& tour, const std::vector<GBoard>& boards, int playerNumber);

// Rebuilds boards from the players' games of the current round: emptied
// before the first draw (TourStates::RegistrationClosed or lower, or round 0); otherwise enough
// boards for everyone who plays, joins or leaves the round and for the
// highest board number among them, but never more than (player count + 1) / 2,
// each player placed by his game's board and colour. A board number outside
// the list or a colour other than -1 and +1 places nobody.
void LoadBoards(const GTour& tour, std::vector<GBoard>& boards);

// The results of the current round seen from the other side of a board, for
// a register edit that takes a player out of the drawn round as much as for
// the draw's own result entry.

// A player's result seen from his opponent's side of the same game: a loss a
// win and back, a loss by default a win by default and back; a jigo, an
// unresolved or a void game the same; NoResult for any other code.
ResultCode MirroredResult(ResultCode opponentCode);

// The player's result of the current round becomes the mirror of his
// opponent's. Nothing before the first round or past the rules' rounds, or
// when the player has no game of the round; an opponent slot naming no player
// with a game of the round gives NoResult.
void MirrorOpponentResult(GPlayer& player);

}  // namespace DrawMaster
