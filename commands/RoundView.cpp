#include "commands/RoundView.h"

#include "commands/TourSnapshot.h"

#include "draw/DrawDriver.h"
#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "tools/TextIds.h"

namespace RegPanelMaster {

namespace {

// The tournament as it stands in round: states, counters, boards and state.
void ShowRound(std::uint32_t round) {
  TheTourMaster.currentRound = round;
  DrawMaster::SetRoundStates();
  TheTourMaster.Recount();
  DrawMaster::LoadBoards(TheTourMaster, TheTourMaster.Boards);
  TheTourMaster.UpdateState();
}

}  // namespace

RoundViewOutcome ViewRound(std::uint32_t round) {
  if (round == TheTourMaster.currentRound || round < 1 || round > TheTourMaster.latestRound)
    return RoundViewOutcome::Unchanged;
  // Leaving a past round with results missing would hide them from the
  // director until he came back to it.
  if (TheTourMaster.ViewingPastRound() && TheTourMaster.ResultsMissing > 0)
    return RoundViewOutcome::RefusedMissingResults;
  const MainCommands::TourSnapshot before;
  try {
    ShowRound(round);
    if (!TheTourMaster.SaveTournament()) {
      before.Restore();
      return RoundViewOutcome::NotWritten;
    }
  } catch (...) {
    before.Restore();
    throw;
  }
  TheTourMaster.SetPendingStatus(TheTourMaster.state == TourStates::PastRound
                                     ? TextId::MessageViewingPastRound
                                     : TextId::MessageLatestRoundRestored);
  return RoundViewOutcome::Shown;
}

}  // namespace RegPanelMaster
