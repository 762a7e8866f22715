/*
 * Takes the open tournament's title once, when the tube is built.
 */
#include "dialogs/CloseRegTube.h"

#include "model/TourMaster.h"

namespace TourCloseRegMaster {

MCloseRegTube::MCloseRegTube() : Title(TheTourMaster.Title()) {}

}  // namespace TourCloseRegMaster
