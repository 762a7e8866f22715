/*
 * Puts the tournament master back from its snapshot, either directly or after a whole-file write
 * fails.
 */
#include "commands/TourSnapshot.h"

namespace MainCommands {

void TourSnapshot::Restore() const {
  // The sort tour is saved before the copy and set again afterwards, so the assignment cannot
  // change it.
  GTour* const sortTour = GTour::SortTour();
  TheTourMaster = before_;
  GTour::SetSortTour(sortTour);
}

bool TourSnapshot::SaveOrRestore() const {
  if (TheTourMaster.SaveTournament()) return true;
  Restore();
  return false;
}

}  // namespace MainCommands
