#pragma once
// Text helpers of the Tools namespace. Every text of the logic is a
// std::string of Windows-1252 bytes; only ASCII letters count as letters and
// only the space character is a blank.

#include <QString>

#include <string>
#include <vector>

namespace Tools {

// --- Conversion to and from the toolkit's string type -----------------------

// The characters of text up to its first NUL, as a QString (1252 decoded).
QString ToAnsi(const std::string& text);

// The characters of text up to its first NUL, as 1252 bytes; a character
// with no 1252 byte becomes '?'.
std::string ToStd(const QString& text);

// --- The string table ----------------------------------------------------

// The text of string-table entry id as 1252 bytes; empty when id has none.
std::string LoadText(int id);

// The same text as a C string that stays valid for the whole run.
const char* LoadChars(int id);

// True when the string table has an entry for id (its text may be empty).
bool HasText(int id);

// Every id of the string table, in the table's order.
std::vector<int> StringTableIds();

// head followed by tail.
std::string Concat(const char* head, const std::string& tail);

}  // namespace Tools
