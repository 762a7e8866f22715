#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

namespace RegMaster {

void sort_register(GTour& tour, int column, int direction) {
  GTour::SetSortTour(&tour);
  tour.ResetOrder();
  // Stored whatever the column: the comparators read the direction from here,
  // and the command protocol puts back the sort it finds.
  tour.sortColumn = column;
  tour.sortDirection = direction;
  Tours::SortRegisterRows(tour, column);
}

void sort_register(int column, int direction) { sort_register(TheTourMaster, column, direction); }

}  // namespace RegMaster
