#pragma once
// Helpers over lists of text lines (QStringList): the lines of the club and
// country code files, the known players of the Edit Player form. The
// functions keep no state; the two classes hold what a whole file or list
// needs looked up again and again. Nothing throws but for want of memory.

#include "tools/CodeList.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
// of the code. A line's name is read through its code, as the code files are
// read by name: of two lines whose codes differ only in case, the name of
// the first stands for both; a line without "=" has the empty code.
void CodeDisplayName(const QStringList& pairs, const SCodeList& codes, std::string& code);
// The same over lines code, TAB, name (the text after the first TAB); a
// name no line carries gives "????" whatever the width.
void CodeFromTabList(const QStringList& lines, const SCodeList& codes, std::string& code);

// The codes that a code file shows for every code of the tournament's list,
// worked out once for a whole list of players (one pass over the file and
// one over the list) so that each player costs one lookup, not a scan of
// both. Of gives what CodeDisplayName or CodeFromTabList would; where a
// name or a code stands twice, the same line or entry wins.
class ShownCodes {
 public:
  // As CodeDisplayName shows the codes of list through pairs.
  static ShownCodes FromPairs(const QStringList& pairs, const SCodeList& list);
  // As CodeFromTabList shows the codes of list through lines.
  static ShownCodes FromTabLines(const QStringList& lines, const SCodeList& list);

  // The code shown for the tournament's code.
  const std::string& Of(const std::string& code) const;

 private:
  // The code of each name in the file; a name the file lacks shows
  // notInFile, or without it one "?" per character of the code.
  ShownCodes(const QHash<QString, QString>& codeOfName, const SCodeList& list,
             const std::optional<std::string>& notInFile);

  std::unordered_map<std::string, std::string> shown_;  // by tournament code
  std::string unknown_;  // a code the tournament's list lacks: its question marks
};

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

// AddUnique over many texts: the lines are read once into a set of their
// upper-case forms, so each addition is one lookup instead of a scan of the
// list. Only this adder may add to the lines while it lives.
class UniqueAdder {
 public:
  explicit UniqueAdder(QStringList& lines);
  void Add(const QString& text);

 private:
  QStringList& lines_;
  QSet<QString> upper_;  // the upper form of every line
};

// KeyIndex, removeAt and AddUnique over many lines, one after the other, as
// a whole tournament's players replace their known-player lines: every line
// is folded once, so each replacement is a few lookups instead of scans of
// the list. The lines are kept aside and written back, in their order, by
// Commit; nothing else may change the list meanwhile.
class KeyedLines {
 public:
  explicit KeyedLines(QStringList& lines);
  // The first line whose key (its text before its first TAB) is key,
  // case-blind, removed; then line appended unless it is empty or a line
  // already equals it, case-blind.
  void Replace(const QString& key, const QString& line);
  void Commit();

 private:
  void Append(const QString& line, QString folded);

  QStringList& target_;
  QStringList lines_;                              // every line held so far, in order
  std::vector<QString> folded_;                    // the upper form of each line
  std::vector<bool> removed_;                      // by index into lines_
  QHash<QString, std::deque<std::size_t>> byKey_;  // the lines still held of each upper key, in order
  QHash<QString, int> held_;                       // how many lines still held have this upper form
};

// True when text is empty or holds blanks (character 32) only.
bool AllSpaces(const QString& text);

}  // namespace Tools
