#pragma once
// The draw panel's work that needs no window: the checks before a draw or a
// manual pairing, opening and ending a manual pairing, opening and leaving
// a draw edit, and cancelling a finished draw. Each changes the tournament
// master and returns what the window is to show; the window asks its
// questions first and drives the draw-editing pane in between. A write
// that fails has been reported by the save itself and leaves memory as the
// file holds it.

#include "draw/DrawDriver.h"
#include "model/PairPars.h"
#include "model/Values.h"
#include "tools/Refusals.h"

namespace DrawPanelMaster {

// The state in force when the last Edit or Manual began; a Cancel puts it
// back.
TourState StateBeforeEdit();

// --- Draw ---------------------------------------------------------------------

// Whether the joining-draw question is to be asked before the next round
// is drawn: a round has been played, an even number play next and some of
// them join the draw. (An odd number is refused by the draw itself.)
bool DrawAsksJoining();

// "Cannot draw - uneven number of players next round", with its ways out:
// one more player in the round or one fewer, which once the draw has begun
// the Playing cells of the Edit Player form change, and before it only a
// registration opened again.
Refusals::Refusal UnevenNextRound();

// The status text a draw ends with, by its outcome and the draw mode; 0
// when the outcome leaves none of its own (a failure, or the message the
// engine left).
int DrawStatus(DrawMaster::DrawOutcome outcome, DrawMode mode);

// --- Manual -------------------------------------------------------------------

// Why a manual pairing may not begin: UnevenNextRound (the players of the
// next round, or in round 0 those to pair now, are odd), "No Manual pairing
// for an All Play All tournament"; no refusal when it may.
Refusals::Refusal ManualRefusal();

// Whether the joining-draw question is to be asked before a manual
// pairing: a round has been played and some players join the draw.
bool ManualAsksJoining();

// Opens the next round for pairing by hand: the state remembered, the
// tournament as it stands kept to go back to, the viewed round advanced
// (the latest round stays), its games cleared, states and scores set and
// the best counts estimated into model. Nothing is written.
void OpenManualRound(PairMaster::PairCount& model);

// The pane holds the manual pairing: state "Manual draw" and its message.
void ManualOpened();

// The round opened for the manual pairing given up when the pane could not
// hold it: the tournament as it was before.
void DropManualRound();
// Forgets a manual pairing the tournament was closed under: the tournament
// as it stood before the pairing, and with it its hold on the file, which
// would otherwise stay locked until the program ends.
void ForgetManualRound();

// --- End Manual ----------------------------------------------------------------

// Ends the manual pairing whose hand pairs (handPaired players) are fixed
// games of the round already: the players left over drawn, the boards
// numbered, the file written (DrawMaster::DrawNextRound). Any failure,
// thrown or returned, takes the tournament back to where it stood before
// Manual (one round back, never further), which is what the file holds:
// the hand pairs are lost, the engine's message (when it left one) stays
// pending.
DrawMaster::DrawOutcome EndManual(DrawMaster::DrawRun& run, int handPaired);

// --- Edit ---------------------------------------------------------------------

// Begins an edit of the viewed round: the state remembered, the file
// copied to its backup. "Cannot edit draw - uneven number of players this
// round", with its ways out (Restore, or one more player in the round or
// one fewer by the Playing cells), when players joined or left the round
// and their number to pair is odd; no refusal when the pane may open the
// edit.
Refusals::Refusal BeginEdit();

// The pane holds the edit: state "Editing draw" and its message.
void EditOpened();

// The edit could not open: the state as it was before Edit.
void EditFailed();

// --- Cancel -------------------------------------------------------------------

// Ends an edit or a manual pairing that the pane has let go: a manual
// pairing's round is taken back; the state before it comes back, with the
// message of what was cancelled. Nothing is written (nothing was).
void CancelEditOrManual();

// --- Cancel Draw ----------------------------------------------------------------

enum class UndoResult {
  // The round's draw is undone and the file written.
  Undone,
  // Round 0: there is no draw to undo ("Cannot reset round").
  NoRound,
  // The file would not take it (reported): the draw is back in memory.
  NotWritten,
};

// Cancels the viewed round's draw: every player unpaired, the round stepped
// back, the stored counts cleared, the file written and the boards of the
// round now in force loaded.
UndoResult CancelDraw();

}  // namespace DrawPanelMaster
