#include "tools/CodeList.h"

#include "tools/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Tools {
namespace {

constexpr int kLetters = 26;

// 26 to the power width, held at INT32_MAX for widths no list uses, so a
// silly width cannot overflow.
std::int32_t CapacityFor(unsigned width) {
  std::int64_t capacity = 1;
  for (unsigned i = 0; i < width && capacity <= INT32_MAX; ++i) capacity *= kLetters;
  return static_cast<std::int32_t>(std::min<std::int64_t>(capacity, INT32_MAX));
}

// An entry with at least one character of name. The searches stop at the
// first entry that is not: such an entry means the list is damaged.
bool WellFormed(const std::string& entry, std::int32_t width) {
  return entry.size() > static_cast<std::size_t>(width) + 1;
}

}  // namespace

SCodeList::SCodeList() = default;

SCodeList::SCodeList(unsigned codeWidth)
    : capacity(CapacityFor(codeWidth)),
      width(static_cast<std::int32_t>(codeWidth)),
      firstCode(codeWidth, 'A'),
      lastCode(codeWidth, 'Z') {}

bool SCodeList::IsFull() const {
  // At or above: entries loaded from a file bypass the check, and a list
  // past its capacity must still refuse new names.
  return static_cast<std::int64_t>(entries.size()) >= capacity;
}

std::string SCodeList::NameOf(const std::string& entry) const {
  const auto head = static_cast<std::size_t>(width) + 1;
  return entry.size() < head ? std::string() : entry.substr(head);
}

std::string SCodeList::CodeOf(const std::string& entry) const {
  const auto head = static_cast<std::size_t>(width) + 1;
  return entry.size() < head ? std::string() : entry.substr(0, static_cast<std::size_t>(width));
}

void SCodeList::NextCode(std::string& code) const {
  for (auto i = code.size(); i > 0; --i) {
    char& letter = code[i - 1];
    if (letter != 'Z') {
      ++letter;
      return;
    }
    letter = 'A';
  }
}

std::string SCodeList::NewCode(const std::string& name) {
  const std::string placeholder(static_cast<std::size_t>(width), CharConstants::Question);
  if (IsFull()) return placeholder;
  const std::string letters = LettersOnly(name);
  if (letters.empty()) return placeholder;
  std::string candidate = ToUpper(letters.substr(0, static_cast<std::size_t>(width)));
  candidate.resize(static_cast<std::size_t>(width), CharConstants::LetterA);

  std::sort(entries.begin(), entries.end());
  // The codes along the sorted list never go down, so a taken candidate
  // walks the run of consecutive codes that follows it to the first gap.
  // Codes below the candidate are passed over: the placeholder, which sorts
  // before every letter code, and a code stored twice (a file may hold a
  // fixed entry again). Stepping from the last code to the first restarts
  // at the head of the list, since the low codes stand there.
  const std::size_t count = entries.size();
  std::size_t pos = 0;
  bool wrapped = false;
  for (;;) {
    while (pos < count && CodeOf(entries[pos]) < candidate) ++pos;
    if (pos == count || CodeOf(entries[pos]) != candidate) return candidate;
    NextCode(candidate);
    if (candidate == firstCode) {
      // Round twice: every letter code is taken.
      if (wrapped) return placeholder;
      wrapped = true;
      pos = 0;
    } else {
      ++pos;
    }
  }
}

bool SCodeList::FindName(const std::string& code, std::string& name) const {
  for (const auto& entry : entries) {
    if (!WellFormed(entry, width)) break;
    if (CodeOf(entry) == code) {
      name = NameOf(entry);
      return true;
    }
  }
  name.assign(static_cast<std::size_t>(width), CharConstants::Question);
  return false;
}

std::string SCodeList::EntryOfCode(const std::string& code) const {
  for (const auto& entry : entries) {
    if (!WellFormed(entry, width)) break;
    if (CodeOf(entry) == code) return entry;
  }
  return std::string();
}

std::unordered_map<std::string, std::string> SCodeList::NamesByCode() const {
  std::unordered_map<std::string, std::string> names;
  names.reserve(entries.size());
  for (const auto& entry : entries) {
    if (!WellFormed(entry, width)) break;
    names.try_emplace(CodeOf(entry), NameOf(entry));  // the first entry of a code wins
  }
  return names;
}

int SCodeList::FindOrAddCode(const std::string& name, std::string& code) {
  code.assign(static_cast<std::size_t>(width), CharConstants::Question);
  if (name.empty()) return 4;
  for (const auto& entry : entries) {
    if (!WellFormed(entry, width)) return 4;
    if (NameOf(entry) == name) {
      code = CodeOf(entry);
      return 2;
    }
  }
  if (IsFull()) return 3;
  code = NewCode(name);
  entries.push_back(code + TextConstants::Equals + name);
  return 1;
}

}  // namespace Tools
