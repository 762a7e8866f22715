/*
 * Refuses a chance out of range or a missing tournament before touching anything, then sets both
 * pairing parameters and saves the header, undoing both from a snapshot when the save fails.
 */
#include "commands/TrainingChange.h"

#include "commands/TourSnapshot.h"
#include "model/TourMaster.h"
#include "tools/TextIds.h"

#include <cstdint>

namespace SettingsMaster {

TrainingOutcome ChangeTraining(DrawMode mode, int chance) {
  using Refusals::Refusal;
  if (chance < 0 || chance > MaxIncompleteChance) return {false, 0, Refusal(TextId::MessageChanceOutOfRange)};
  if (TheTourMaster.state == TourStates::NoTournament)
    return {false, 0, Refusal(TextId::MessageNoTournamentToEdit)};
  // Taken before the first change so that Restore can put back both settings if the save fails.
  const MainCommands::TourSnapshot before;
  TheTourMaster.pairing.SetDrawMode(mode);
  TheTourMaster.pairing.SetIncompleteChance(static_cast<std::uint8_t>(chance));
  if (!TheTourMaster.SaveHeader()) {
    before.Restore();
    return {};
  }
  return {true, TextId::StatusReady, {}};
}

}  // namespace SettingsMaster
