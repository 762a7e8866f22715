#pragma once
// The main window's numbered commands, the table of the tournament states in
// which each may run, and how each command is run: what it first asks of
// the Edit Player form, whether it is checked against the states, and
// whether it keeps the register order it made. The same state table decides
// which controls are enabled, so that a control is usable exactly when its
// command may run.

#include "model/Values.h"
#include "tools/Refusals.h"

#include <cstdint>
#include <string>

namespace MainCommands {
enum class Command : std::uint8_t {
  None,
  FileNew,
  FileOpen,
  SavePlayer,    // save or change a player; import
  RegisterEdit,  // register-grid edits and deletes
  CloseRegister,
  ReOpen,
  Restore,
  ViewRound,
  Draw,  // Draw or End Manual
  Manual,
  EditDraw,
  SaveDraw,
  CancelDraw,
  CancelEdit,  // cancel a draw edit or a manual pairing
  Results,     // results, Simulate Results, Clear Results
  FileClose,
  Find,
  RegAll,
  UnRegAll,
  FastReg,
  McMahonBar,
  HandicapBar,
  NoviceBar,
  FileImport,
  // Commands that only copy files: never checked against the states, so they
  // have no row in the state table.
  FileBackup,
  FileSaveCopyAs,
  // The Settings menu's items: never checked against the states.
  Settings,
  // The Tools menu's Simulate Results and Clear Results: the results command,
  // run from a menu.
  ToolsResults,
  // The rank and prize list viewers: they rank the tournament, which reorders
  // the register, so the command context is kept and the order put back.
  ToolsView,
  // The Tools menu's Groups and the register popup's Group: never checked
  // against the states.
  ToolsGroups,
  // File|Export's three items: the context kept, no state check (each export
  // checks the state itself), the register order the ranking made put back.
  FileExport,
  // The Print Shop's rank list, prize list and cards prints, the draw and
  // results prints, and the print buttons: the Edit Player form closed first,
  // the context kept (the state is checked by each print), the register order
  // the ranking made put back.
  PrintShop,
  // The register print: as PrintShop, but the register order stays as the
  // print leaves it, since it puts the grid's sort back itself.
  PrintRegister,
  // The printer set-up and the test page: the status line alone; they touch
  // no player, so the Edit Player form may stay open.
  PrinterItems,
  // The register popup's Delete: the register-grid edit, but the Edit Player
  // form is let go of first rather than saved.
  PopupDelete,
  // Not a command: the end of the commands, so that RunCount counts every
  // command above, also one added later.
  EndOfCommands,
};
using enum Command;

// The commands with a row in the state table: those before FileBackup.
inline constexpr int Count = static_cast<int>(FileBackup);
// Every command HowCommandRuns knows.
inline constexpr int RunCount = static_cast<int>(EndOfCommands);

// The command numbered n (0 to RunCount - 1), for walking the commands.
constexpr Command Numbered(int n) { return static_cast<Command>(n); }
constexpr int Number(Command command) { return static_cast<int>(command); }

// Whether the state table has a row for command. None and the commands after
// the table's last have none: no control may start one as a checked
// command, so one that is started so is a fault of the program, not a
// refusal the director could act on.
constexpr bool HasStateRow(Command command) {
  return Number(command) > Number(None) && Number(command) < Count;
}
}  // namespace MainCommands

// Whether command may run in state. A command or state outside the table
// (state 13, "Tournament file protected", has no column) may not.
bool CommandAllowed(MainCommands::Command command, TourState state);

// The refusal of a command the state table forbids in state: the text with
// the state's name filled in and, where the state waits for something, the
// way out of what the director does next (edit the draw or restore, end the
// manual draw, ...).
Refusals::Refusal StateRefusal(TourState state);

// What a command asks of the Edit Player form before it begins.
enum class EditCheck : std::uint8_t {
  None,     // nothing: the command is the form's own, or does not touch it
  Refuse,   // refused, with the message, while the form holds unsaved changes; the form stays open
  Release,  // the form is closed first; refused, with the message, while it holds unsaved changes
  Close,    // the form's changes saved when the director agrees (the message asks), then it is closed
};

// How a command is begun and ended.
enum class CommandShape : std::uint8_t {
  Full,  // the state check, the context saved and brought up to date at the end
  // The context saved and brought up to date at the end, no state check; the
  // controls follow a state the command moved.
  Context,
  Status,  // the status line cleared before and shown after
};

// One command as it runs.
struct CommandRun {
  MainCommands::Command permission = MainCommands::None;  // the row of the state table it is checked against
  CommandShape shape = CommandShape::Full;
  EditCheck check = EditCheck::None;
  int message = 0;         // string-table number of the edit check's message; 0 none
  bool keepOrder = false;  // the register order the command made stays at its end
};

// How command runs; a command outside the table runs as None, checked
// against a row the state table does not have (a fault of the program).
const CommandRun& HowCommandRuns(MainCommands::Command command);
