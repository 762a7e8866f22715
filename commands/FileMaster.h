#pragma once
// The File menu's work that needs no window: making a new tournament (empty
// or seeded from an earlier one) aside and taking it over only once its file
// is written, opening and closing a tournament, each remembered (or
// forgotten) for the next start, and the texts of what a Close or an Exit
// would lose.

#include "model/Values.h"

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

}  // namespace FileMaster
