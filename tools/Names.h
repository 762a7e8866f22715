#pragma once
// The rule for personal names. A name holds ASCII letters, single joiners
// (blank, '-', ''') each between two letters, and at most one comma; it is
// stored as "Family,Given Second". Every operation ignores NUL characters at
// the end of a text (from fixed-width fields); a NUL inside a name makes it
// invalid. The parts are: the given name (one word), the second given part
// (the words between given and family name; empty when absent) and the
// family name (possibly several words).

#include <string>

namespace Tools {

// Moves end back over NUL characters, never past begin.
void TrimTrailingNuls(const char*& begin, const char*& end);

// The character rule of a name: a letter first, then letters, joiners that
// stand alone between two letters, and at most one comma anywhere.
bool IsValidName(const std::string& name);

// A single name word: false when text holds a comma or a blank or breaks the
// name rule (out is then left alone); otherwise out becomes text.
bool IsValidNamePart(const std::string& text, std::string& out);

// Splits a stored or typed name: "Family,Given Second" (at most one blank
// after the comma), else the family-first blank form. The name must start
// and end with a letter. The outputs are emptied first; on false they hold
// what was stored before the failure.
bool SplitName(const std::string& name, std::string& given, std::string& second, std::string& family);

// The family-first blank form "Family Given Second"; commas get no special
// treatment. Outputs as for SplitName (the register sort uses them whatever
// the result).
bool SplitNameNoComma(const std::string& name, std::string& given, std::string& second, std::string& family);

// The given-first blank form "Given Second Family": first word given name,
// last word family name, the words between second given part. A comma gives
// false. Outputs as for SplitName.
bool SplitNameGivenFirst(const std::string& name, std::string& given, std::string& second,
                         std::string& family);

// Splits the part after a name's comma at its first blank into the given
// name and the second given part; a comma gives false. Writes only the
// parts it reaches.
bool SplitGivenNames(const std::string& text, std::string& given, std::string& second);

// The short form of a name: the initial of the given name, a blank and the
// family name; the family name alone when there is no given name. False,
// out empty, when SplitName rejects the name.
bool NameForm(const std::string& name, std::string& out);

}  // namespace Tools
