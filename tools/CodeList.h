#pragma once
// A club or country list: the names typed at the registration desk with the
// short letter codes the program makes up for them (three letters for a
// club, two for a country). Players store only the code; every text that
// shows a club or country looks the name up here.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tools {

// Names with their codes; hands out a fresh code for a new name. A plain
// value: copied and assigned member by member. No operation throws; failures
// show as false, an empty text, a result code or width question marks.
class SCodeList {
 public:
  // An unusable list: width 0, capacity 0, no entries; it counts as full.
  SCodeList();
  // An empty list of codes of width letters ("AAA" to "ZZZ" for width 3).
  explicit SCodeList(unsigned width);

  // True when the list holds as many entries as there are codes.
  bool IsFull() const;
  // The name of an entry: the text after code and "="; empty when the entry
  // is shorter than width + 1 characters.
  std::string NameOf(const std::string& entry) const;
  // The code of an entry: its first width characters; empty when the entry
  // is shorter than width + 1 characters.
  std::string CodeOf(const std::string& entry) const;
  // Steps code to the next one in odometer order ("AZZ" -> "BAA"); "ZZZ"
  // goes round to "AAA".
  void NextCode(std::string& code) const;
  // A code no entry holds for a new name, made from its letters; width
  // question marks when the list is full, the name has no letters or no
  // letter code is free. Sorts the entries (unless it stops early).
  std::string NewCode(const std::string& name);
  // True and the name of the first entry with code; false and width
  // question marks when no entry has it or a malformed entry comes first.
  bool FindName(const std::string& code, std::string& name) const;
  // The first whole entry with code; empty when there is none or a
  // malformed entry comes first.
  std::string EntryOfCode(const std::string& code) const;
  // The name of every code that FindName finds, with the name it gives: for
  // many lookups at once, one pass over the entries.
  std::unordered_map<std::string, std::string> NamesByCode() const;
  // Gives the code of name, adding the entry code "=" name at the end when
  // the name is new. Returns 1 added, 2 found (exact name), 3 new name but
  // list full, 4 empty name or malformed entry met; code is width question
  // marks for 3 and 4.
  int FindOrAddCode(const std::string& name, std::string& code);

  // Number of codes the width allows: 26 to the power width (17,576 for
  // width 3, 676 for width 2); 0 for a default-constructed list.
  std::int32_t capacity = 0;
  // Letters in a code: 3 for clubs, 2 for countries; 0 for a
  // default-constructed list.
  std::int32_t width = 0;
  // The lowest code, width 'A's; empty for a default-constructed list.
  std::string firstCode;
  // The highest code, width 'Z's; empty for a default-constructed list.
  std::string lastCode;
  // One entry per name, code "=" name ("NOC=No Club"); the first match wins
  // a lookup. The tournament puts its fixed entries and the entries read
  // from its file here directly.
  std::vector<std::string> entries;
};

}  // namespace Tools
