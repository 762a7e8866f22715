#include "draw/DrawDriver.h"

#include "model/TourMaster.h"

#include <cstdint>

namespace DrawMaster {

void RecomputeScores(GTour& tour) {
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    if (GPlayer* player = tour.PlayerAt(slot)) {
      player->score = player->McMahonScore(static_cast<int>(tour.currentRound));
    }
  }
}

void RecomputeScores() { RecomputeScores(TheTourMaster); }

}  // namespace DrawMaster
