#pragma once
// The model behind the Close Register question: what becomes of the players
// still unregistered when registration closes. The close command builds
// one, shows the form on it and, after OK, hands the choice to
// RegMaster::close_late_players.

#include "register/RegMaster.h"

#include <string>

namespace TourCloseRegMaster {

class MCloseRegTube {
 public:
  // The title of TheTourMaster; the choice DELETE, every time.
  MCloseRegTube();

  // The tournament title for the caption (1252).
  std::string Title;
  // RegMaster::LateChoices: 0 delete them, 1 keep them registered sitting
  // out every round, 2 keep them as late players from round 2.
  int Choice = RegMaster::LateChoices::Delete;
};

}  // namespace TourCloseRegMaster
