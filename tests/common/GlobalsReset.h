#pragma once
// The program keeps its tournament, preferences, edit tubes, draw order,
// generators, installed services, clock and error log in globals. A test
// program runs many tests in one process, in any order, so every test starts
// from these as the program has them at its start, whatever the test before
// left behind.

namespace TestSupport {

// Puts every global back to its state at the program's start, with the
// temporary test folder, emptied, as current and start folder.
void ResetGlobals();

// Registers a test event listener that calls ResetGlobals before each test
// (after InitGoogleTest, before the tests run).
void InstallGlobalsReset();

}  // namespace TestSupport
