#pragma once
// The File menu's commands that change which tournament the program holds:
// New, Open and Close, and the question asked before the program closes.
// Each runs inside its command (the main window's BeginCommand and
// EndCommand); the work without a window is FileMaster's.

#include <string>

class TTarnelFrm;

namespace FileMaster {

// File New: the New Tournament dialog, then the new tournament made and
// shown. A failure is reported and leaves the open tournament as it was.
void FileNewCommand(TTarnelFrm& window);
// File Open: the file chooser, then OpenTournament.
void FileOpenCommand(TTarnelFrm& window);
// Opens a tournament file (current or legacy) and shows it; remembered for
// the next start. False, with the open tournament kept and the failure
// reported, when it cannot be opened.
bool OpenTournament(TTarnelFrm& window, const std::string& fileName);
// File Close: after the warning of lost draw edits, no tournament.
void FileCloseCommand(TTarnelFrm& window);
// File Import: the list chosen, the tournament file copied to its ".bak"
// first, the players imported and the views shown anew with the register
// in Id order and the count on the status line; a refusal or failure is
// reported and followed by "Register import abandonded", the tournament
// as it was.
void FileImportCommand(TTarnelFrm& window);
// Whether the program may close: asks when work would be lost.
bool ExitCheck(bool playerEdited);

// The register sort back to Id ascending and the grid reloaded; the draw
// side redrawn.
void ResetViews(TTarnelFrm& window);
// The register grid reloaded in Id order, with its status message.
void ReloadRegister(TTarnelFrm& window);

}  // namespace FileMaster
