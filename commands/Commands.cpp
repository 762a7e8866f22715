#include "commands/Commands.h"

#include "tools/Text.h"
#include "tools/TextIds.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

constexpr int StateColumns = 13;

namespace C = MainCommands;

// One row per command with a row, in the commands' order; one character per
// state 0 to 12: '1' allowed.
struct StateRow {
  MainCommands::Command command;
  const char* states;
};
constexpr StateRow CommandStateTable[] = {
    {C::None, "............."},           // 0 none
    {C::FileNew, "11111111....."},        // 1 File New
    {C::FileOpen, "111111111...."},       // 2 File Open
    {C::SavePlayer, ".11111111...1"},     // 3 save or change a player; import
    {C::RegisterEdit, ".11.........."},   // 4 register-grid edits and deletes
    {C::CloseRegister, "..1.........."},  // 5 Close register
    {C::ReOpen, "...1........."},         // 6 Re Open
    {C::Restore, "........1...."},        // 7 Restore
    {C::ViewRound, "....1111....1"},      // 8 view another round
    {C::Draw, "...1..1....1."},           // 9 Draw / End Manual
    {C::Manual, "...1..1......"},         // 10 Manual
    {C::EditDraw, "....111111..1"},       // 11 Edit draw
    {C::SaveDraw, "..........1.."},       // 12 Save draw
    {C::CancelDraw, "....1....1..."},     // 13 Cancel draw
    {C::CancelEdit, "..........11."},     // 14 Cancel edit or manual
    {C::Results, "....1111....1"},        // 15 results, simulate, clear
    {C::FileClose, "111111111.111"},      // 16 File Close
    {C::Find, "..11111111111"},           // 17 Find
    {C::RegAll, "..1.........."},         // 18 Reg All
    {C::UnRegAll, "..1.........."},       // 19 Un-Reg All
    {C::FastReg, "..1.........."},        // 20 Fast Reg
    {C::McMahonBar, ".111........."},     // 21 McMahon bar
    {C::HandicapBar, ".111..1......"},    // 22 Handicap bar
    {C::NoviceBar, ".111..1......"},      // 23 Novice bar
    {C::FileImport, ".11.111......"},     // 24 File Import item
};

// What a state waits for before a command it refuses may run, by state; 0
// where the state's name says enough.
constexpr std::array<int, StateColumns> StateHints = {
    TextId::HintNoTournament,       // 0 no tournament
    TextId::HintNoPlayers,          // 1 waiting to register players
    0,                              // 2 registration in progress
    0,                              // 3 registration closed
    0,                              // 4 draw completed
    0,                              // 5 entering results
    0,                              // 6 round completed
    0,                              // 7 tournament completed
    TextId::HintWaitingToEditDraw,  // 8 waiting to edit draw
    TextId::HintIncompleteDraw,     // 9 incomplete draw
    TextId::HintEditingDraw,        // 10 editing draw
    TextId::HintManualDraw,         // 11 manual draw
    TextId::HintPastRound,          // 12 past round
};

// Whether the command of each row is the one its place stands for, so that a
// row missing, doubled or out of place fails the build.
template <typename Row, std::size_t Rows>
constexpr bool RowsInCommandOrder(const Row (&rows)[Rows]) {
  for (std::size_t n = 0; n < Rows; ++n)
    if (rows[n].command != MainCommands::Numbered(static_cast<int>(n))) return false;
  return true;
}

constexpr bool EveryRowMarksEveryState() {
  for (const StateRow& row : CommandStateTable) {
    int length = 0;
    while (row.states[length] != '\0') ++length;
    if (length != StateColumns) return false;
  }
  return true;
}
static_assert(std::size(CommandStateTable) == MainCommands::Count, "one state row per checked command");
static_assert(RowsInCommandOrder(CommandStateTable), "the state rows in the commands' order");
static_assert(EveryRowMarksEveryState(), "every command has one mark per state");

using enum EditCheck;
using enum CommandShape;

// The menus' items release the form, the panels' buttons and boxes only
// refuse while it holds changes, and the grids' own commands ask to save.
constexpr CommandRun Releases(MainCommands::Command command, int message, bool keepOrder = false) {
  return {command, Full, Release, message, keepOrder};
}
constexpr CommandRun Refuses(MainCommands::Command command,
                             int message = TextId::MessageEditPendingBeforeCommand) {
  return {command, Full, Refuse, message, false};
}
constexpr CommandRun AsksNothing(MainCommands::Command command, CommandShape shape = Full) {
  return {command, shape, None, 0, false};
}
// Run in any state (no state row): the form released, then the context or
// the status line alone.
constexpr CommandRun Unchecked(CommandShape shape, int message, bool keepOrder = false) {
  return {C::None, shape, Release, message, keepOrder};
}

// How each command runs, one row per command in the commands' order: the
// command, then how it runs.
struct RunRow {
  MainCommands::Command command;
  CommandRun run;
};
constexpr RunRow CommandRuns[] = {
    {C::None, AsksNothing(C::None)},
    {C::FileNew, Releases(C::FileNew, TextId::MessageEditingBeforeFileMenu)},
    {C::FileOpen, Releases(C::FileOpen, TextId::MessageEditingBeforeFileMenu)},
    // The Edit Player form's Save and the register grid's Reg toggle.
    {C::SavePlayer, AsksNothing(C::SavePlayer)},
    // The register grid's Delete.
    {C::RegisterEdit, {C::RegisterEdit, Full, Close, TextId::MessageEditPendingBeforeDelete, false}},
    {C::CloseRegister, Releases(C::CloseRegister, TextId::MessageEditPendingBeforeClose, true)},
    {C::ReOpen, Refuses(C::ReOpen, TextId::MessageEditPendingBeforeReOpen)},
    {C::Restore, Refuses(C::Restore)},
    {C::ViewRound, Refuses(C::ViewRound)},
    {C::Draw, Refuses(C::Draw)},
    {C::Manual, Refuses(C::Manual)},
    {C::EditDraw, Refuses(C::EditDraw)},
    {C::SaveDraw, AsksNothing(C::SaveDraw)},
    {C::CancelDraw, AsksNothing(C::CancelDraw)},
    {C::CancelEdit, AsksNothing(C::CancelEdit)},
    // A result typed in the results grid.
    {C::Results, AsksNothing(C::Results)},
    {C::FileClose, Releases(C::FileClose, TextId::MessageEditingBeforeFileMenu)},
    {C::Find, AsksNothing(C::Find, Status)},
    {C::RegAll, Refuses(C::RegAll)},
    {C::UnRegAll, Refuses(C::UnRegAll)},
    {C::FastReg, Refuses(C::FastReg)},
    {C::McMahonBar, AsksNothing(C::McMahonBar)},
    {C::HandicapBar, AsksNothing(C::HandicapBar)},
    {C::NoviceBar, AsksNothing(C::NoviceBar)},
    // The import is checked against the row of a changed player and keeps
    // the order the imported register is shown in.
    {C::FileImport, Releases(C::SavePlayer, TextId::MessageEditingBeforeFileMenu, true)},
    // Backup and Save Copy As change nothing held: the status line alone.
    {C::FileBackup, {C::FileBackup, Status, Release, TextId::MessageEditingBeforeFileMenu, false}},
    {C::FileSaveCopyAs, {C::FileSaveCopyAs, Status, Release, TextId::MessageEditingBeforeFileMenu, false}},
    // The Settings items keep the command context; the tournament's state
    // is theirs to look at.
    {C::Settings, Unchecked(Context, TextId::MessageEditingBeforeSettingsMenu)},
    {C::ToolsResults, Releases(C::Results, TextId::MessageEditingBeforeToolsMenu)},
    // The viewers may be opened in any state; their ranking is undone at
    // the end.
    {C::ToolsView, Unchecked(Context, TextId::MessageEditingBeforeToolsMenu)},
    // Groups: the Edit Player form closed first; the status line alone.
    {C::ToolsGroups, Unchecked(Status, TextId::MessageEditingBeforeToolsMenu)},
    {C::FileExport, Unchecked(Context, TextId::MessageEditingBeforeFileMenu)},
    {C::PrintShop, Unchecked(Context, TextId::MessageEditingBeforePrintShop)},
    {C::PrintRegister, Unchecked(Context, TextId::MessageEditingBeforePrintShop, true)},
    {C::PrinterItems, AsksNothing(C::None, Status)},
    {C::PopupDelete, Releases(C::RegisterEdit, TextId::MessageEditingBeforeDelete)},
};
static_assert(std::size(CommandRuns) == MainCommands::RunCount, "one way to run per command");
static_assert(RowsInCommandOrder(CommandRuns), "the ways to run in the commands' order");

}  // namespace

bool CommandAllowed(MainCommands::Command command, TourState state) {
  const int row = MainCommands::Number(command);
  const int column = static_cast<int>(ToByte(state));
  if (row >= MainCommands::Count || column < 0 || column >= StateColumns) return false;
  return CommandStateTable[static_cast<std::size_t>(row)].states[column] == '1';
}

Refusals::Refusal StateRefusal(TourState state) {
  const int column = static_cast<int>(ToByte(state));
  std::string text = Tools::LoadTextFilled(TextId::MessageNotNowInState, '#',
                                           Tools::LoadText(TextId::TourStateTexts + column));
  if (column < 0 || column >= StateColumns) return {TextId::MessageNotNowInState, {}, std::move(text)};
  return {TextId::MessageNotNowInState, {StateHints[static_cast<std::size_t>(column)]}, std::move(text)};
}

const CommandRun& HowCommandRuns(MainCommands::Command command) {
  const int row = MainCommands::Number(command);
  if (row >= MainCommands::RunCount) return CommandRuns[0].run;
  return CommandRuns[static_cast<std::size_t>(row)].run;
}
