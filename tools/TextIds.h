#pragma once
// Numbers of the string-table texts that the code names. Kept sorted by
// number; scripts/add-text adds an entry here and its text to the table.

namespace TextId {
// BEGIN IDS
// END IDS
}  // namespace TextId
