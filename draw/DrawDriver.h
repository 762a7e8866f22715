#pragma once
// The round-level operations of the draw around the pairing engines:
// opening the next round, the automatic draw as a number of seeded attempts
// of which the best is drawn again, boards in rank order, the rooms' board
// counts, undoing a draw and stepping the round back, and the defect counts
// of a whole draw. Also the draw of a round as one headless routine, so that
// the main window's Draw button and the tests run the very same steps.
//
// Everything works on TheTourMaster. Players are named by slot; none of
// these raises of its own accord (exceptions of the pairing engines pass
// through).

#include "model/PairPars.h"
#include "model/Values.h"

#include <cstdint>
#include <vector>

class GTour;

namespace DrawMaster {

// Every player's McMahon score recomputed from his entry score and his games
// up to the current round of tour.
void RecomputeScores(GTour& tour);

// The same for the tournament master.
void RecomputeScores();

// Opens the next round: in states "Registration closed" and "Round
// completed" the current round goes up by one and the latest round follows
// it; in "Manual draw" (the round was advanced already) the latest round is
// set to the current one; other states change neither. Then recounts.
void NextRound();

// Steps back one round: current round - 1 (never below 0), the latest round
// set to it, state "Round completed" above round 0 and "Registration
// closed" in round 0; recounts. The players' states are the caller's.
void PreviousRound();

// Every player's state for the current round from whether he plays it:
// while an earlier round is viewed 6 when he plays, else 3; otherwise 3 when
// he sits it out, else 2 in round 1 and 6 later. Nothing in round 0.
void SetRoundStates();

// Opens the next round for an automatic draw: NextRound; when the number of
// players playing now is odd the round is stepped back (round, latest round
// and state as they were) and the result is false. Otherwise the round's
// games are cleared, states and scores set, float codes recounted and the
// best achievable defect counts estimated into model.
bool BeginNextRound(PairMaster::PairCount& model);

// Prepares a round the manual pairing has advanced already: games cleared,
// states and scores set, model counts estimated.
void PrepareDraw(PairMaster::PairCount& model);

// Drops a round opened for manual pairing: the current round goes back by
// one (latest round and state stay); states, counters and scores follow.
void CancelRound();

// The automatic draw of the current round, opened by BeginNextRound (or by
// the manual pairing). mode is the draw mode (DrawModes), toPair the number
// of players it must pair. All-play-all systems draw one round robin; the
// others pair the 'Must Play' groups (when they take all toPair players the
// draw is done), then make the pairing parameters' attempts (1 to 30), each
// complete one measured into trials[i] and undone, and draw the best again
// from its seed; actual gets the chosen attempt's counts. With a single
// attempt that attempt is kept as the draw (it is neither seeded nor drawn
// twice), so actual always describes the pairs made.
// In the Model mode random pairs are left out afterwards. trials grows to
// the number of attempts when shorter. False when the attempts value is out
// of range, or a round robin, a 'Must Play' group or an attempt cannot be
// drawn (the engines leave their reason in the pending status message).
bool RunDraw(DrawMode mode, int toPair, PairMaster::PairCount& actual,
             std::vector<PairMaster::PairCount>& trials);

// Which of the first `attempts` trials the automatic draw draws again: the
// complete one with the fewest uneven games, then (McMahon alone) the
// fewest same-club pairs, then the fewest same-country pairs; the other
// systems compare uneven games alone. Of attempts with equal compared counts
// the last is chosen, so the counts chosen do not depend on the order of the
// attempts. 0 when none is complete.
int BestAttempt(const std::vector<PairMaster::PairCount>& trials, int attempts, DrawSystem system,
                int playerCount);

// Unpairs every player in state s together with his opponent of the current
// round; false in round 0.
bool UnpairState(PlayerState s);

// Cancels the current round's draw: every player unpaired, the round stepped
// back with states, counters and scores, and the stored MODEL and ACTUAL
// counts cleared. False in round 0.
bool UndoDraw();

// The three defect counts of the current round's pairs (players Paired or
// OnBoard with an opponent): games whose McMahon scores differ by a point or
// more, pairs of one country, and of those pairs of one club ("NOC" counts
// like any club). Each pair counts once.
void CountDefects(PairMaster::PairCount& out);

// Gives the paired players boards in rank order: fixed pairs (OnBoard) go
// back to Paired first; board 1 to the pair of the best-ranked paired player, and
// so on, Black's slot first; the register is then sorted by its stored
// column. paired := the players given a board. 0 when done; -1 nobody ranked,
// -2 round 0, -3 a paired player's opponent not paired (boards given so far
// stay, the register stays in rank order).
int AllocateBoards(int& paired);

// Makes the rooms' board counts cover the round's boards: all rooms 0 gives
// room 1 (index 0) every board; a shortfall goes to the last room in use;
// counts beyond the boards stay. Returns boards - the old sum.
int FitRoomSizes();

// How a draw of a round ended.
enum class DrawOutcome {
  // Every player to pair is on a board: state "Draw completed".
  Completed,
  // Some players are left unpaired: state "Incomplete draw".
  Incomplete,
  // The tournament is not in a state to draw the next round, or its last
  // round is drawn: nothing changed.
  NotAllowed,
  // An odd number of players would play the next round: nothing changed.
  UnevenCount,
  // The engine could not draw and left its reason in the pending status
  // message; the round is back as it was.
  EngineRefused,
  // The engine could not draw and left no reason (an internal error); the
  // round is back as it was.
  EngineFailed,
  // The boards could not be numbered; the round is back as it was.
  BoardsFailed,
  // The draw was made but the file would not take it (reported already):
  // the tournament in memory is back as before the draw, as the file is.
  SaveFailed,
};

// What the draw command shows after a draw: the counts for the pairing
// report and the figures of the outcome.
struct DrawRun {
  // The best counts estimated when the round was opened. After a manual
  // pairing the caller hands in what PrepareDraw estimated.
  PairMaster::PairCount model;
  // The counts of the draw made.
  PairMaster::PairCount actual;
  // One triple per attempt slot of the pairing parameters; -1 where no
  // complete attempt filled it.
  std::vector<PairMaster::PairCount> trials;
  // Players to pair in the round.
  int toPair = 0;
  // Players on a board after the draw.
  int paired = 0;
  // The whole tournament file was written (a failure has been reported).
  bool saved = false;
};

// The draw of the next round as the Draw button makes it (or, in state
// "Manual draw", its end, with handPaired players already paired by hand in
// fixed games of the current round): the pending status message emptied;
// the round opened (BeginNextRound), or in "Manual draw" the latest round
// set to the current one; the tournament file copied to its backup; the
// players left over drawn by RunDraw and given boards in rank order, or,
// when the hand pairs cover everyone, the boards built from the games (the
// register then has no sort column); the rooms fitted, the counts stored in
// the pairing parameters, the state "Draw completed" or "Incomplete draw",
// the whole file written and the master recounted. Any failure after the
// round was opened unpairs every player of it and steps the round back, so
// the tournament is as it was before the draw (a round opened by the manual
// pairing included); an exception from the engines does the same and then
// passes on. A whole-file save that fails puts the whole tournament back as
// it was before the draw (SaveFailed), so memory agrees with the file.
DrawOutcome DrawNextRound(DrawRun& run, int handPaired = 0);

}  // namespace DrawMaster
