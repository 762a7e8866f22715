#pragma once
// The File menu's work that needs no window: making a new tournament (empty
// or seeded from an earlier one) aside and taking it over only once its file
// is written, opening and closing a tournament, each remembered (or
// forgotten) for the next start, the texts of what a Close or an Exit
// would lose, and the copies of Backup and Save Copy As.

#include "model/Values.h"
#include "tools/Refusals.h"

#include <filesystem>
#include <string>

namespace FileMaster {

// What the New Tournament dialog gives the File New command.
struct NewTournament {
  std::string seedFile;  // tournament file whose players are copied; empty for none
  std::string name;      // the checked name, 24 characters
  int year = 2000;       // the checked year
  std::string newFile;   // the file to create
};

// Makes the new tournament and writes its file: seeded, it keeps the seed's
// players (renumbered from 1, listed, without results, groups or notes) and
// rules in state Registering; otherwise it is empty in state
// WaitingToRegister. It is built aside and replaces TheTourMaster only when
// its file is written, so a seed that cannot be read or a file that cannot
// be written leaves the open tournament and its file as they were; such a
// failure raises OPERATOR ERROR 12021 (module "FileMUI", function
// "FileNew"). Once taken over, the new file is re-opened at the next start
// (ThePrefs.AutostartFile, saved) and the status asks for the first player.
void CreateTournament(const NewTournament& request);

// Opens the tournament file or converts the legacy file fileName
// (GTourMaster::Load); once open it is re-opened at the next start and the
// pending status is set to "Ready" (or its past-round form). False when the
// director declined a conversion; an error passes to the caller. Either way
// the tournament in memory and the preferences stay as they were.
bool OpenTournamentFile(const std::string& fileName);

// No tournament held any more, none re-opened at the next start, and the
// pending status says so.
void CloseTournament();

// The warning a Close asks about in state: the draw edits (EditingDraw) or
// the manual pairings (ManualDraw) that would be lost, followed by the
// question; empty when nothing is lost.
std::string CloseWarning(TourState state);

// What an exit would lose: one line for a changed player in the Edit Player
// form, one for a draw edit or manual pairing, followed by the question;
// empty when nothing is lost.
std::string ExitLosses(TourState state, bool playerEdited);

// How Backup or Save Copy As ended, for the window to show: the refusal of
// the director's choice or the failure first, each in an OPERATOR ERROR box,
// then the status.
struct CopyOutcome {
  Refusals::Refusal refusal;  // the folder or name chosen refused; none when it was taken
  int failure = 0;            // string-table number of a copy that failed though the choice was taken; 0 none
  int status = 0;             // string-table number left in status panel 0; 0 none
};

// Why Backup may not start: 12050 without a tournament (state), 12035 when
// folder is not an existing folder; no refusal when it may.
Refusals::Refusal BackupRefusal(TourState state, const std::filesystem::path& folder);

// Copies the open tournament's file (when one is open) and the six files
// beside the program into folder, each under its own name. A tournament
// file that is itself in folder stops the backup before the six with the
// refusal 12038 and status 12037; a folder that cannot be written, with the
// refusal 12064 and 12037; a file that cannot be copied for any other
// reason, with the failure 12036 and 12037. Of the six, those present are
// all tried; any one not copied gives status 12039, else 12041 (one not
// there is no failure).
CopyOutcome BackupTo(const std::filesystem::path& folder);

// Copies the tournament file to file, which the tournament does not take
// as its name: status 12052. A name that cannot take the copy is refused:
// 12061 file is the open tournament's own file, 12062 its folder cannot be
// written; any other copy that fails (no tournament, a failed write) is the
// failure 12051.
CopyOutcome SaveCopyTo(const std::filesystem::path& file);

// What Save Copy As remembers for the run: the name chosen last and the
// tournament it was a copy of.
struct CopyNames {
  std::filesystem::path tourFile;  // the tournament file copied; empty before the first copy
  std::filesystem::path chosen;    // the name chosen for its copy
};

// The name Save Copy As proposes for the open tournament tourFile: the name
// chosen last when it was a copy of the same tournament (the same file,
// under this or another name), else the tournament file itself, so that a
// copy of one tournament is never proposed for another one to replace.
std::filesystem::path ProposedCopyName(const CopyNames& names, const std::filesystem::path& tourFile);

}  // namespace FileMaster
