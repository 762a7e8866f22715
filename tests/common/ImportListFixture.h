#pragma once
// Player lists in the import format, written into the test folder for the
// tests of the import routine and of the window's File Import alike.

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// Writes lines as a player list in the test folder, each line ended by
// CR LF, after a UTF-8 byte-order mark when byteOrderMark: its path.
std::filesystem::path WritePlayerList(const std::string& name, const std::vector<std::string>& lines,
                                      bool byteOrderMark = false);

// The lines of a list of count (at most 200) players as a spreadsheet
// program saves it: the keyword header "Family Given Grade Club Country Reg
// Note" (TAB-separated, mixed case), then one player a line; clubs with
// blanks and hyphens, grades from 20 kyu to 4 dan, every third player
// marked "r" (registered), notes on some. No two players and no player of
// BuildRegister share a name.
std::vector<std::string> PlayerListLines(int count);

}  // namespace TestSupport
