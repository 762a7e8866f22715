#pragma once
// The Groups dialog's result applied without a window: the dialog hands over
// the working code of every register row, and this stores each code that
// differs from the player's, works his entry and McMahon scores out again,
// writes the whole file once and recounts. A write that fails has been
// reported by the save itself and leaves memory as it was, in agreement
// with the file.

#include "tools/Refusals.h"

#include <string>
#include <vector>

namespace GroupsChange {

// How the change ended; each leaves its pending status (only when none is
// pending yet), NotWritten none.
enum class GroupsResult {
  Changed,     // codes stored and written: "Ready - groups updated"
  Unchanged,   // every code as it was; nothing written: "Ready - no group changes"
  Refused,     // not one code per player: nothing stored, refusal to show, "Ready"
  NotWritten,  // the file would not take it (reported); memory as before
};

struct GroupsOutcome {
  GroupsResult result = GroupsResult::Refused;
  // The refusal (Refused); none otherwise.
  Refusals::Refusal refusal;
  // The register rows whose code changed, in order (Changed only).
  std::vector<int> changedRows;
};

// codes[r - 1] is the code of register row r, for every row 1 to the player
// count; each is taken as two characters (cut, or padded with blanks).
GroupsOutcome ApplyGroups(const std::vector<std::string>& codes);

}  // namespace GroupsChange
