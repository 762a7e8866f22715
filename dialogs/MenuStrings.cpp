/*
 * Implements the string list and the whole-number check. A sorted list stays ordered because Add
 * is its only way in, and it inserts at the lower bound under CompareNoCase. IndexOf and the
 * duplicate test use that same order. Files are read through Cp1252 and written in one piece by
 * SaveFileSafely.
 */
#include "dialogs/MenuStrings.h"

#include "tools/BinaryFile.h"
#include "tools/Cp1252.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <charconv>

namespace MenuMaster {
namespace {

// Where NotWholeNumber puts the typed text into its message.
constexpr char NumberMark = '#';

// The order of a sorted list: the upper-case forms byte by byte, so that
// accented letters (above 127) sort after the plain ones.
int CompareNoCase(const std::string& a, const std::string& b) {
  const std::string upperA = Tools::ToUpper(a);
  const std::string upperB = Tools::ToUpper(b);
  const auto bytes = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
  // Unsigned bytes, so "b" against "A" compares "B" with "A" and gives 1.
  const bool less = std::lexicographical_compare(bytes(upperA), bytes(upperA) + upperA.size(), bytes(upperB),
                                                 bytes(upperB) + upperB.size());
  if (less) return -1;
  return upperA == upperB ? 0 : 1;
}

}  // namespace

int MStringList::IndexOf(const std::string& text) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (CompareNoCase(items_[i], text) == 0) return static_cast<int>(i);
  }
  return -1;
}

bool MStringList::Add(const std::string& text) {
  if (!sorted_) {
    items_.push_back(text);
    return true;
  }
  // The first item not below text; inserting there keeps the order.
  const auto place = std::lower_bound(
      items_.begin(), items_.end(), text,
      [](const std::string& item, const std::string& added) { return CompareNoCase(item, added) < 0; });
  // Only this neighbour can equal text, so one comparison finds a duplicate.
  if (place != items_.end() && CompareNoCase(*place, text) == 0) return false;
  items_.insert(place, text);
  return true;
}

void MStringList::Remove(int i) {
  if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

bool MStringList::LoadFromFile(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!Cp1252::ReadOutsideTextLines(file, lines)) return false;
  for (const std::string& line : lines) {
    // A blank line (a hand-edited file) would show as an empty name.
    if (!Tools::Trim(line).empty()) Add(line);
  }
  return true;
}

bool MStringList::SaveToFile(const std::filesystem::path& file) const {
  std::string bytes;
  // An empty list writes an empty file.
  for (const std::string& item : items_) bytes += item + Tools::TextConstants::CrLf;
  return Tools::SaveFileSafely(file, bytes) == Tools::FileResult::Ok;
}

bool WholeNumber(const std::string& typed, int& value) {
  const std::string text = Tools::Trim(typed);
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  int read = 0;
  // from_chars also takes a minus sign and refuses a value outside int, so "99999999999" gives
  // false.
  const auto [end, error] = std::from_chars(first, last, read);
  // Trailing characters such as "12a" fail here.
  if (error != std::errc() || end != last) return false;
  value = read;
  return true;
}

Refusals::Refusal NotWholeNumber(const std::string& typed) {
  return {TextId::MessageNotWholeNumber,
          {},
          Tools::LoadTextFilled(TextId::MessageNotWholeNumber, NumberMark, typed)};
}

}  // namespace MenuMaster
