#pragma once
// Registers built in TheTourMaster and saved (and locked) as a tournament
// file in the test folder, with rounds played on them: for the tests of the
// commands and of the windows alike.

#include <initializer_list>
#include <string>

class GTourMaster;

namespace TestSupport {

// A tournament of count players in registration (3 rounds): numbers 1 to
// count, names from a fixed list ("Abbot,Alan", ...), grades from 30 kyu to
// 4 dan, eight clubs and three countries; every player whose number is a
// multiple of listedEvery is listed (0: none), the others registered.
// Saved as fileName in the test folder; the register in number order.
void BuildRegister(int count, int listedEvery = 4, const std::string& fileName = "register.kpf");

// Marks the player numbered number as sitting rounds out (in memory; the
// next save or PlayRounds writes it).
void SitOut(int number, std::initializer_list<int> rounds);

// Closes the registration of the tournament of BuildRegister (nothing more
// than its state) and plays rounds rounds: each drawn and every board won
// by Black, the file written after each step.
void PlayRounds(int rounds);

// Draws the next round of the tournament of PlayRounds (which may have
// played no round yet) and enters no result: every board waits for its
// result, the file written.
void DrawRound();

// The tournament file of TheTourMaster as it is on disk, read aside.
void ReadBack(GTourMaster& tour);

}  // namespace TestSupport
