#pragma once
// The round box's work that needs no window: the tournament shown as it
// stood in the round the director chose, and the file written so that it
// opens in that round next time.

#include <cstdint>

namespace RegPanelMaster {

// How a choice of round ended.
enum class RoundViewOutcome {
  // The round chosen is the one viewed, or one not drawn: nothing changed.
  Unchanged,
  // An earlier round is viewed whose results are not all in: nothing
  // changed; the window shows MessageCannotChangeRoundMissingResults.
  RefusedMissingResults,
  // The file would not take the change (reported already): memory is back
  // as it was before, as the file is.
  NotWritten,
  // The round is viewed and written; the pending status says whether it is
  // a past round or the latest one again.
  Shown,
};

// Views round (1 to the latest round drawn): the players' round states,
// the counters, the boards and the tournament state of that round, then
// the whole file written. A write that fails, or an exception on the way
// (which passes on), puts the whole tournament back as it was.
RoundViewOutcome ViewRound(std::uint32_t round);

}  // namespace RegPanelMaster
