#pragma once
// The decisions of the Find form that need no window: the nine criteria
// built from what its boxes, check boxes and round edits hold, the line the
// results list shows for a search that found nobody or was refused, the
// drop-down lists taken from the register lists table, and which note a
// successful search adds to the Note box's drop-down.

#include "model/ByteStream.h"
#include "register/RegFind.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace SeekMaster {

// The round edits of the form, one per possible round.
inline constexpr int RoundEdits = TourFile::MaxRounds;

// What the form's controls hold when a search starts.
struct MSeekEntries {
  // Whether each criterion's check box is ticked, by RegMaster::FindCriteria
  // element; element 0 is not read.
  std::array<bool, RegMaster::FindCriteria::Count> checked{};
  // The texts of the Name to Initial MMS boxes as typed, by element; 0 and
  // Playing are not read.
  std::array<QString, RegMaster::FindCriteria::Count> texts;
  // The texts of the round edits, round 1 first; each "*" to begin with.
  std::array<QString, RoundEdits> roundTexts;
};

// One character per round of a tournament of rounds rounds: '*', or the
// first character of that round's edit when the edit is not empty. Rounds
// beyond the edits stay '*'.
QString RoundsPattern(int rounds, const std::array<QString, RoundEdits>& roundTexts);

// The criteria of a search: element 0 default, 1 to 7 as typed, Playing the
// rounds pattern of a tournament of rounds rounds.
RegMaster::FindTargets BuildCriteria(const MSeekEntries& entries, int rounds);

// The string-table text of the line the results list shows after a search
// that ended with status and found no line: "No players found" for a search
// done, the criterion's message for an invalid one, the missing-check
// message when nothing was checked; Tools::NoText for any other status.
int StatusLineId(int status);

// "Found " and count.
QString FoundText(qsizetype count);

// The drop-down lists of the Name, Grade, Club, Country and Group boxes, in
// that order.
inline constexpr int ListedBoxes = 5;
using SeekLists = std::array<std::optional<QStringList>, ListedBoxes>;

// The drop-down lists from the register lists table: the names of the known
// players (the text before the first TAB of each line that has one), then
// the grades, clubs, countries and groups as listed. A slot without a list
// gives none, and its box keeps what it has.
SeekLists ListsFor(const RegMaster::RegisterLists& lists);

// The text a box remembers after a successful search: text without blanks
// around it, when that is not empty and the items hold no text equal to it
// ignoring case (the search ignores case, so such a text would offer the
// same search twice). Empty when nothing is to be added.
QString TextToRemember(const QStringList& items, const QString& text);

}  // namespace SeekMaster
