#pragma once
// Results on the boards of the current round of TheTourMaster: the board
// list of a round paired wholly by hand, entering and clearing a board's
// result (both McMahon scores, the count of missing results, the tournament
// state and the file records follow), putting a player's result back in line
// with his opponent's after register changes, and the result texts of the
// pair details. Boards and opponents hold slots. Nothing here raises of its
// own accord: failures are a false result, and a failed write has already
// been reported by the tournament master's save.

#include "model/BoardList.h"
#include "model/Game.h"
#include "model/Player.h"
#include "model/Values.h"

#include <string>

namespace DrawMaster {

// Rebuilds the boards of the current round from the players' games after a
// round paired wholly by hand: the list gets players playing now / 2 boards
// (boards already there keep their pairs), and every player whose game has a
// board number d puts himself and his opponent on board d in the places of
// their colours (Black first); a game without a colour empties the board. A
// board number beyond the list grows it up to (player count + 1) / 2 boards,
// so that a pair numbered past the count still gets a board; a number beyond
// that, or below 0, places nobody. The defect counts of the round are the
// caller's to take afterwards.
void BoardsFromGames();

// Enters the codes (ResultCodes) of both players of board (1 to the board
// count) into their games of the current round; a black code NoResult clears
// the board (the white code is then not used). Both McMahon scores, both
// player states, the missing count and the tournament state follow; both
// records and the header reach the file in one whole-file save. True when
// done, when both codes are already stored (nothing is written) and for a
// board with an empty place (left alone). False before the first round, for
// a board outside the list, a player without a game of the round, a missing
// result to be entered while the missing count is already 0 (nothing
// changed). A save that fails raises the file's error (ETour) unreported,
// with the file as it was and memory put back to agree with it.
bool SetBoardResult(int board, ResultCode blackCode, ResultCode whiteCode);

// Takes the player's result of game away: the points of the stored code leave
// his McMahon score, he goes back on his board (state OnBoard) with no result
// and counts as missing again. Returns the points removed.
short ClearResult(GGame& game, GPlayer& player);

// Stores code as the player's result of game (his game of the current round):
// his McMahon score trades the stored code's points for the new one's; state
// OnBoard for NoResult, else ResultEntered; when he is now undecided the
// missing count grows by one. Returns whether he is undecided.
bool SetResult(ResultCode code, GGame& game, GPlayer& player);

// Undoes what register edits did to the player's place in the drawn round:
// one due to join it (out of the draw with no result) sits it out again
// (NotPlaying) and gives -1; one in the draw but marked as leaving it takes
// the mirror of his opponent's result and gives 1; anyone else, and every
// player before the first round or past the rules' rounds, gives 0.
int ApplyPlayerResult(GPlayer& player);

// The player's points over rounds 1 to the latest round, every whole pair of
// rounds sat out counting one point, as whole points and a half sign
// ("3½"); "0" before the first round; empty for no player.
std::string ScoreText(const GPlayer* player);

// His WINS over rounds 1 to the current round, as whole points and a half
// sign; empty for no player.
std::string WinsText(const GPlayer* player);

// How many of his games in rounds 1 to the current round were against an
// opponent of his own country and club, in decimal; empty for no player.
std::string SameClubOpponentsText(const GPlayer* player);

}  // namespace DrawMaster
