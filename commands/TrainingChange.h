#pragma once
// The training settings of the open tournament: the draw mode and the
// chance of an incomplete model draw, kept in its pairing parameters and
// saved with the file. The change reaches memory and the file together or
// not at all.

#include "model/Values.h"
#include "tools/Refusals.h"

namespace SettingsMaster {

// The highest chance N the file can hold (one byte).
inline constexpr int MaxIncompleteChance = 255;

// What a change of the training settings came to.
struct TrainingOutcome {
  // The settings are in memory and in the file.
  bool saved = false;
  // The status message to leave after success; 0 after a failure.
  int status = 0;
  // The refusal of a refused change; none otherwise. A failed write has
  // been reported by the save itself.
  Refusals::Refusal refusal;
};

// Stores mode and chance (0 to MaxIncompleteChance) in TheTourMaster's
// pairing parameters and writes the whole tournament file once. A chance
// outside its range, or no tournament open, is refused with nothing
// changed; a failed write puts memory back as it was, so memory and file
// still agree, and leaves no success message.
TrainingOutcome ChangeTraining(DrawMode mode, int chance);

}  // namespace SettingsMaster
