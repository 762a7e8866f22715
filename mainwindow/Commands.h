#pragma once
// The main window's numbered commands and the table of the tournament
// states in which each may run. The same table decides which controls are
// enabled, so that a control is usable exactly when its command may run.

#include "model/Values.h"

namespace MainCommands {
inline constexpr int None = 0;
inline constexpr int FileNew = 1;
inline constexpr int FileOpen = 2;
inline constexpr int SavePlayer = 3;    // save or change a player; import
inline constexpr int RegisterEdit = 4;  // register-grid edits and deletes
inline constexpr int CloseRegister = 5;
inline constexpr int ReOpen = 6;
inline constexpr int Restore = 7;
inline constexpr int ViewRound = 8;
inline constexpr int Draw = 9;  // Draw or End Manual
inline constexpr int Manual = 10;
inline constexpr int EditDraw = 11;
inline constexpr int SaveDraw = 12;
inline constexpr int CancelDraw = 13;
inline constexpr int CancelEdit = 14;  // cancel a draw edit or a manual pairing
inline constexpr int Results = 15;     // results, Simulate Results, Clear Results
inline constexpr int FileClose = 16;
inline constexpr int Find = 17;
inline constexpr int RegAll = 18;
inline constexpr int UnRegAll = 19;
inline constexpr int FastReg = 20;
inline constexpr int McMahonBar = 21;
inline constexpr int HandicapBar = 22;
inline constexpr int NoviceBar = 23;
inline constexpr int FileImport = 24;
inline constexpr int Count = 25;
}  // namespace MainCommands

// Whether command may run in state. A command or state outside the table
// (state 13, "Tournament file protected", has no column) may not.
bool CommandAllowed(int command, TourState state);
