/*
 * Runs the draw panel's steps on TheTourMaster: a manual pairing, a draw edit and a draw cancel.
 * OpenManualRound records the state and snapshots the tournament before raising the round, and
 * ManualOpened then sets ManualDraw. EndManual keeps the new round when the draw completes or is
 * incomplete, and otherwise goes back to the snapshot. An edit runs BeginEdit, then EditOpened or
 * EditFailed. Both paths share stateBeforeEdit, the state that failing, dropping or cancelling
 * returns to.
 */
#include "commands/DrawPanelMaster.h"

#include "commands/TourSnapshot.h"
#include "commands/WaysOut.h"
#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "model/TourPaths.h"
#include "tools/TextIds.h"

#include <optional>

namespace DrawPanelMaster {

namespace {

TourState stateBeforeEdit = TourStates::NoTournament;

// The tournament as it stood when the manual pairing began: the file holds
// it, since a manual pairing writes nothing until it ends.
std::optional<MainCommands::TourSnapshot>& BeforeManual() {
  static std::optional<MainCommands::TourSnapshot> before;
  return before;
}

// RoundCompleted once a round exists; with currentRound 0, RegistrationClosed.
TourState PreviousRoundState() {
  return TheTourMaster.currentRound > 0 ? TourStates::RoundCompleted : TourStates::RegistrationClosed;
}

// Back to where the manual pairing began, keeping the message the failure
// left.
void ReturnBeforeManual() {
  const std::int32_t message = TheTourMaster.PendingStatus;
  if (BeforeManual()) {
    BeforeManual()->Restore();
  } else if (TheTourMaster.state == TourStates::ManualDraw) {
    // Opened in some other way: the draw's own failure handling has not
    // stepped back, so the manual round is dropped here, once.
    DrawMaster::CancelRound();
    TheTourMaster.state = PreviousRoundState();
    TheTourMaster.Recount();
  }
  // The snapshot goes in every case, so a second call finds nothing to restore.
  BeforeManual().reset();
  TheTourMaster.PendingStatus = message;
}

}  // namespace

TourState StateBeforeEdit() { return stateBeforeEdit; }

bool DrawAsksJoining() {
  const GTourMaster& tour = TheTourMaster;
  // Asked only after the first round, when the next round's count is even and someone joins:
  // PlayingNext 20 with JoiningNext 2 gives true, and PlayingNext 21 gives false.
  return tour.currentRound > 0 && tour.PlayingNext % 2 == 0 && tour.JoiningNext != 0;
}

int DrawStatus(DrawMaster::DrawOutcome outcome, DrawMode mode) {
  using DrawMaster::DrawOutcome;
  if (outcome == DrawOutcome::Incomplete) return TextId::MessageDrawIncomplete;
  // Any outcome other than Completed or Incomplete has no status message (0).
  if (outcome != DrawOutcome::Completed) return 0;
  switch (mode) {
    case DrawModes::Model:
      return TextId::MessageDrawCompletedModel;
    case DrawModes::Test:
      return TextId::MessageDrawCompletedTest;
    default:
      return TextId::MessageDrawCompleted;
  }
}

Refusals::Refusal UnevenNextRound() {
  return {TextId::MessageUnevenNextRound, {TextId::WayOutEvenRound, Refusals::WayOutChangingWhoPlays()}};
}

Refusals::Refusal ManualRefusal() {
  const GTourMaster& tour = TheTourMaster;
  // The count that must be even: the next round's players once a round exists, otherwise those
  // playing now. With 15, the uneven refusal comes before the all-play-all check.
  const int count = tour.currentRound > 0 ? tour.PlayingNext : tour.PlayingNow;
  if (count % 2 != 0) return UnevenNextRound();
  const DrawSystem system = tour.rules.drawSystem;
  if (system == DrawSystems::AllPlayAll || system == DrawSystems::AllPlayAllHandicap)
    return {TextId::MessageNoManualAllPlayAll, {}};
  return {};
}

// Unlike DrawAsksJoining, the count is not checked for evenness here; ManualRefusal does that.
bool ManualAsksJoining() { return TheTourMaster.currentRound > 0 && TheTourMaster.JoiningNext != 0; }

void OpenManualRound(PairMaster::PairCount& model) {
  stateBeforeEdit = TheTourMaster.state;
  // Taken before currentRound is raised, so the snapshot holds the round count as it was.
  BeforeManual().emplace();
  BeforeManual()->Guarded([&] {
    ++TheTourMaster.currentRound;
    TheTourMaster.Recount();
    DrawMaster::PrepareDraw(model);
  });
}

void ManualOpened() {
  TheTourMaster.state = TourStates::ManualDraw;
  TheTourMaster.SetPendingStatus(TextId::MessageReadyManual);
}

void DropManualRound() {
  ReturnBeforeManual();
  // Overrides whatever state the step back left, returning to the one OpenManualRound recorded.
  TheTourMaster.state = stateBeforeEdit;
}

// The manual round stays as it is; only the way back is given up.
void ForgetManualRound() { BeforeManual().reset(); }

DrawMaster::DrawOutcome EndManual(DrawMaster::DrawRun& run, int handPaired) {
  using DrawMaster::DrawOutcome;
  DrawOutcome outcome = DrawOutcome::NotAllowed;
  try {
    outcome = DrawMaster::DrawNextRound(run, handPaired);
  } catch (...) {
    // Steps back and rethrows, so the caller still reports the failure.
    ReturnBeforeManual();
    throw;
  }
  if (outcome == DrawOutcome::Completed || outcome == DrawOutcome::Incomplete) {
    BeforeManual().reset();
  } else {
    ReturnBeforeManual();
  }
  return outcome;
}

Refusals::Refusal BeginEdit() {
  stateBeforeEdit = TheTourMaster.state;
  // Made before the parity check, so a refused edit still leaves a backup.
  BackupTourFile();
  // Only WaitingToEditDraw checks PlayingNow: with 17 players the edit is refused, with three ways
  // out.
  if (TheTourMaster.state == TourStates::WaitingToEditDraw && TheTourMaster.PlayingNow % 2 != 0)
    return {TextId::MessageUnevenThisRound,
            {TextId::WayOutRestorePlayers, TextId::WayOutEvenRound, Refusals::WayOutChangingWhoPlays()}};
  return {};
}

void EditOpened() {
  TheTourMaster.state = TourStates::EditingDraw;
  TheTourMaster.SetPendingStatus(TextId::MessageReadyEditDraw);
}

void EditFailed() { TheTourMaster.state = stateBeforeEdit; }

void CancelEditOrManual() {
  // A manual pairing's round is cancelled and its snapshot dropped, while a draw edit only gets
  // its message.
  if (TheTourMaster.state == TourStates::ManualDraw) {
    DrawMaster::CancelRound();
    BeforeManual().reset();
    TheTourMaster.SetPendingStatus(TextId::MessageManualCancelled);
  } else {
    TheTourMaster.SetPendingStatus(TextId::MessageEditCancelled);
  }
  TheTourMaster.state = stateBeforeEdit;
}

UndoResult CancelDraw() {
  const MainCommands::TourSnapshot before;
  // The snapshot is taken before the undo. No round to undo gives NoRound, and a failed write
  // gives NotWritten.
  if (!before.Guarded([] { return DrawMaster::UndoDraw(); })) return UndoResult::NoRound;
  if (!before.SaveOrRestore()) return UndoResult::NotWritten;
  DrawMaster::LoadBoards(TheTourMaster, TheTourMaster.Boards);
  TheTourMaster.SetPendingStatus(TextId::MessageDrawCancelled);
  return UndoResult::Undone;
}

}  // namespace DrawPanelMaster
