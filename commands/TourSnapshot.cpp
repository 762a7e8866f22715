#include "commands/TourSnapshot.h"

namespace MainCommands {

void TourSnapshot::Restore() const {
  GTour* const sortTour = GTour::SortTour();
  TheTourMaster = before_;
  GTour::SetSortTour(sortTour);
}

}  // namespace MainCommands
