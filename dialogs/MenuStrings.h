#pragma once
// The plain part of the dialog helpers: the holder of a list of texts that a
// tube hands to its form's combo box, and the fixed texts of the list
// viewers' cells. No Qt Widgets, so tubes and their tests can use it.

#include "tools/Refusals.h"

#include <filesystem>
#include <string>
#include <vector>

namespace MenuMaster {

// The cell texts of the rank list viewer: the player-number and round-number
// pictures, an empty round cell and the text of an unknown value.
inline constexpr const char* RankNumberPicture = " 0000";
inline constexpr const char* RankRoundPicture = "######";
inline constexpr const char* RankEmptyRound = " ... ";
inline constexpr const char* RankUnknown = "?";
// The same for the prize list viewer.
inline constexpr const char* PrizeNumberPicture = " 0000";
inline constexpr const char* PrizeUnknown = "?";

// A whole number as the director typed it, blanks around it and a plus
// sign before it allowed; false for anything else, value unchanged.
bool WholeNumber(const std::string& typed, int& value);
// "'typed' is not a whole number.": the refusal of a text that is not one.
Refusals::Refusal NotWholeNumber(const std::string& typed);

// A list of texts (1252 bytes). A sorted list keeps its items in order
// ignoring the case of 'a' to 'z' and holds no two items that are equal
// ignoring case; an unsorted one keeps the order of adding, duplicates
// included.
class MStringList {
 public:
  explicit MStringList(bool sorted = false) : sorted_(sorted) {}

  bool Sorted() const { return sorted_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Item i, 0 <= i < Count().
  const std::string& Item(int i) const { return items_[static_cast<std::size_t>(i)]; }
  const std::vector<std::string>& Items() const { return items_; }

  // The index of the item equal to text ignoring case; -1 when none is.
  int IndexOf(const std::string& text) const;
  // Adds text: at the end of an unsorted list; in its place in a sorted one,
  // where a text the list already holds is not added again. True when added.
  bool Add(const std::string& text);
  // Removes item i (nothing when there is none).
  void Remove(int i);

  // Adds every line of a text file that holds more than blanks (1252, or
  // UTF-8 converted; lines ending CRLF or LF). False, nothing added, when the
  // file cannot be read.
  bool LoadFromFile(const std::filesystem::path& file);
  // Replaces file as a whole with the items, each ending CRLF; a crash never
  // leaves it torn. False when it could not be written (file unchanged).
  bool SaveToFile(const std::filesystem::path& file) const;

 private:
  bool sorted_;
  std::vector<std::string> items_;
};

}  // namespace MenuMaster
