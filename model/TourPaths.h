#pragma once
// The helpers beside the path helpers that work on the open tournament: the
// copy of its file made before a draw, a draw edit and an import, and the
// order of its players by name.

// Copies the current tournament file to its full name with ".bak" appended,
// replacing an older copy. A copy that fails (no tournament file, a file in
// use, a full disk) shows "Cannot copy tournament file - see Manual" in an
// operator error box and returns false; the tournament file is never changed
// and the caller goes on with its command either way.
bool BackupTourFile();

namespace FileMaster {

// True when the stored name of the player in slot a sorts before that of slot
// b, byte by byte (the pairing report's players not playing). Slots with no
// player sort after all others, so a sort over a bad slot stays well-ordered
// and never reads past the list.
bool ComparePlayerNames(int a, int b);

}  // namespace FileMaster
