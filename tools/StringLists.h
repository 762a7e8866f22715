#pragma once
// Helpers over lists of text lines (QStringList): the lines of the club and
// country code files, the known players of the Edit Player form. They keep
// no state and throw nothing.

#include "tools/CodeList.h"

#include <QString>
#include <QStringList>

#include <string>

namespace Tools {

// --- Name=value lines and case-blind lookups ---------------------------------

// The text of line i before its first "="; empty when it has none or there
// is no line i.
QString ListName(const QStringList& lines, int i);
// The text after the first "=" of the first line whose name equals name,
// case-blind; empty when no line has that name.
QString ListValue(const QStringList& lines, const QString& name);
// The index of the first line equal to text, case-blind; -1 when none is.
int IndexOfNoCase(const QStringList& lines, const QString& text);

// --- Code translation ----------------------------------------------------------

// Replaces the tournament's code by the code that the pair list (lines code
// "=" name) gives the same name. A code the tournament's list lacks becomes
// the list's question marks; a name no line carries, one "?" per character
// of the code.
void CodeDisplayName(const QStringList& pairs, const SCodeList& codes, std::string& code);
// The same over lines code, TAB, name; a name no line carries gives "????"
// whatever the width.
void CodeFromTabList(const QStringList& lines, const SCodeList& codes, std::string& code);

// --- Searching and adding ------------------------------------------------------

// The index of the first line that begins with text, case-blind; exact tells
// whether that line is the text itself. -1 for an empty text; 0 (exact
// false) when no line begins with it, so the first line is selected.
int PrefixIndex(const QString& text, const QStringList& lines, bool& exact);
// The index of the first line that is key, case-blind, followed at once by
// its first TAB; -1 when none is or the key is empty.
int KeyIndex(const QString& key, const QStringList& lines);
// Appends text unless it is empty or a line already equals it, case-blind.
void AddUnique(const QString& text, QStringList& lines);
// True when text is empty or holds blanks (character 32) only.
bool AllSpaces(const QString& text);

}  // namespace Tools
