#pragma once
// The helpers beside the path helpers that work on the open tournament: the
// copy of its file made before a draw, a draw edit and an import, and the
// order of its players by name.

// Copies the current tournament file to its full name with ".bak" appended,
// replacing an older copy. A copy that fails shows why in an operator error
// box and returns false: 12063 when the tournament's folder cannot be
// written, else (no tournament file, a file in use, a full disk) 12051
// "Cannot copy tournament file - press Help". The tournament file is never
// changed by it.
bool BackupTourFile();

namespace FileMaster {

// True when the stored name of the player in slot a sorts before that of slot
// b, byte by byte (the pairing report's players not playing). Slots with no
// player sort after all others, so a sort over a bad slot stays well-ordered
// and never reads past the list.
bool ComparePlayerNames(int a, int b);

}  // namespace FileMaster
