/*
 * Register-sort wrappers that pass column and direction to Tours::SortRegister, for a given
 * tournament or the tournament master.
 */
#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"

namespace RegMaster {

void sort_register(GTour& tour, int column, int direction) { Tours::SortRegister(tour, column, direction); }

void sort_register(int column, int direction) { sort_register(TheTourMaster, column, direction); }

}  // namespace RegMaster
