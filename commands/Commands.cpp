#include "commands/Commands.h"

#include "tools/Text.h"
#include "tools/TextIds.h"

#include <array>

namespace {

constexpr int StateColumns = 13;

// One row per command, one character per state 0 to 12: '1' allowed.
constexpr std::array<const char*, MainCommands::Count> CommandStateTable = {
    ".............",  // 0 none
    "11111111.....",  // 1 File New
    "111111111....",  // 2 File Open
    ".11111111...1",  // 3 save or change a player; import
    ".11..........",  // 4 register-grid edits and deletes
    "..1..........",  // 5 Close register
    "...1.........",  // 6 Re Open
    "........1....",  // 7 Restore
    "....1111....1",  // 8 view another round
    "...1..1....1.",  // 9 Draw / End Manual
    "...1..1......",  // 10 Manual
    "....111111..1",  // 11 Edit draw
    "..........1..",  // 12 Save draw
    "....1....1...",  // 13 Cancel draw
    "..........11.",  // 14 Cancel edit or manual
    "....1111....1",  // 15 results, simulate, clear
    "111111111.111",  // 16 File Close
    "..11111111111",  // 17 Find
    "..1..........",  // 18 Reg All
    "..1..........",  // 19 Un-Reg All
    "..1..........",  // 20 Fast Reg
    ".111.........",  // 21 McMahon bar
    ".111..1......",  // 22 Handicap bar
    ".111..1......",  // 23 Novice bar
    ".11.111......",  // 24 File Import item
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

constexpr bool RowsComplete() {
  for (const char* row : CommandStateTable) {
    int length = 0;
    while (row[length] != '\0') ++length;
    if (length != StateColumns) return false;
  }
  return true;
}
static_assert(RowsComplete(), "every command has one mark per state");

using enum EditCheck;
using enum CommandShape;
namespace C = MainCommands;

// The menus' items release the form, the panels' buttons and boxes only
// refuse while it holds changes, and the grids' own commands ask to save.
constexpr CommandRun Releases(MainCommands::Command command, int message, bool keepOrder = false) {
  return {command, Full, Release, message, keepOrder};
}
constexpr CommandRun Refuses(MainCommands::Command command,
                             int message = TextId::MessageEditPendingBeforeCommand) {
  return {command, Full, Refuse, message, false};
}

constexpr std::array<CommandRun, MainCommands::RunCount> CommandRuns = {{
    {C::None, Full, None, 0, false},
    Releases(C::FileNew, TextId::MessageEditingBeforeFileMenu),
    Releases(C::FileOpen, TextId::MessageEditingBeforeFileMenu),
    // The Edit Player form's Save and the register grid's Reg toggle.
    {C::SavePlayer, Full, None, 0, false},
    // The register grid's Delete.
    {C::RegisterEdit, Full, Close, TextId::MessageEditPendingBeforeDelete, false},
    Releases(C::CloseRegister, TextId::MessageEditPendingBeforeClose, true),
    Refuses(C::ReOpen, TextId::MessageEditPendingBeforeReOpen),
    Refuses(C::Restore),
    Refuses(C::ViewRound),
    Refuses(C::Draw),
    Refuses(C::Manual),
    Refuses(C::EditDraw),
    {C::SaveDraw, Full, None, 0, false},
    {C::CancelDraw, Full, None, 0, false},
    {C::CancelEdit, Full, None, 0, false},
    // A result typed in the results grid.
    {C::Results, Full, None, 0, false},
    Releases(C::FileClose, TextId::MessageEditingBeforeFileMenu),
    {C::Find, Status, None, 0, false},
    Refuses(C::RegAll),
    Refuses(C::UnRegAll),
    Refuses(C::FastReg),
    {C::McMahonBar, Full, None, 0, false},
    {C::HandicapBar, Full, None, 0, false},
    {C::NoviceBar, Full, None, 0, false},
    // The import is checked against the row of a changed player and keeps
    // the order the imported register is shown in.
    Releases(C::SavePlayer, TextId::MessageEditingBeforeFileMenu, true),
    // Backup and Save Copy As change nothing held: the status line alone.
    {C::FileBackup, Status, Release, TextId::MessageEditingBeforeFileMenu, false},
    {C::FileSaveCopyAs, Status, Release, TextId::MessageEditingBeforeFileMenu, false},
    // The Settings items keep the command context; the tournament's state
    // is theirs to look at.
    {C::None, Context, Release, TextId::MessageEditingBeforeSettingsMenu, false},
    Releases(C::Results, TextId::MessageEditingBeforeToolsMenu),
    // The viewers may be opened in any state; their ranking is undone at
    // the end.
    {C::None, Context, Release, TextId::MessageEditingBeforeToolsMenu, false},
    // Groups: the Edit Player form closed first; the status line alone.
    {C::None, Status, Release, TextId::MessageEditingBeforeToolsMenu, false},
    {C::None, Context, Release, TextId::MessageEditingBeforeFileMenu, false},
    {C::None, Context, Release, TextId::MessageEditingBeforePrintShop, false},
    {C::None, Context, Release, TextId::MessageEditingBeforePrintShop, true},
    {C::None, Status, None, 0, false},
    Releases(C::RegisterEdit, TextId::MessageEditingBeforeDelete),
}};

}  // namespace

bool CommandAllowed(MainCommands::Command command, TourState state) {
  const int row = MainCommands::Number(command);
  const int column = static_cast<int>(ToByte(state));
  if (row >= MainCommands::Count || column < 0 || column >= StateColumns) return false;
  return CommandStateTable[static_cast<std::size_t>(row)][column] == '1';
}

std::string RefusalText(TourState state) {
  const int column = static_cast<int>(ToByte(state));
  std::string text = Tools::LoadTextFilled(TextId::MessageNotNowInState, '#',
                                           Tools::LoadText(TextId::TourStateTexts + column));
  if (column >= 0 && column < StateColumns && StateHints[static_cast<std::size_t>(column)] != 0)
    text += "\n\n" + Tools::LoadText(StateHints[static_cast<std::size_t>(column)]);
  return text;
}

const CommandRun& HowCommandRuns(MainCommands::Command command) {
  const int row = MainCommands::Number(command);
  if (row >= static_cast<int>(CommandRuns.size())) return CommandRuns[0];
  return CommandRuns[static_cast<std::size_t>(row)];
}
