/*
 * Chooses by the tournament state alone: RegistrationClosed gives Re Open, and every other state
 * gives the Playing cells text.
 */
#include "commands/WaysOut.h"

#include "model/TourMaster.h"
#include "tools/TextIds.h"

namespace Refusals {

int WayOutChangingWhoPlays() {
  return TheTourMaster.state == TourStates::RegistrationClosed ? TextId::WayOutReOpen
                                                               : TextId::WayOutPlayingCells;
}

}  // namespace Refusals
