#include "tools/Names.h"

#include "tools/CharClasses.h"

#include <algorithm>
#include <string_view>

namespace Tools {

namespace {

constexpr char kBlank = ' ';
constexpr char kComma = ',';

// A text without the NUL characters at its end. The parts cut from it are
// judged as they stand, so a NUL before a comma or a blank stays inside the
// name and makes it invalid.
struct Span {
  const char* begin;
  const char* end;
};

Span Trimmed(const std::string& text) {
  Span span{text.data(), text.data() + text.size()};
  TrimTrailingNuls(span.begin, span.end);
  return span;
}

bool IsLetterClass(char c) { return !CharLacksClass(c, CharClassBits::Letter); }

// The character rule of a name over [begin, end), NULs at the end included.
bool ValidName(const char* begin, const char* end) {
  if (begin == end || !IsLetterClass(*begin)) return false;
  bool commaSeen = false;
  for (const char* p = begin + 1; p != end; ++p) {
    if (IsLetterClass(*p)) continue;
    if (!CharLacksClass(*p, CharClassBits::NameJoiner)) {
      // A joiner never starts, ends or doubles a word.
      if (p + 1 == end || !IsLetterClass(p[-1]) || !IsLetterClass(p[1])) return false;
      continue;
    }
    if (*p == kComma && !commaSeen) {
      commaSeen = true;
      continue;
    }
    return false;
  }
  return true;
}

bool HasComma(const char* begin, const char* end) { return std::find(begin, end, kComma) != end; }

// The given name up to the first blank and the second given part after it;
// the second part may be empty, the given name may not.
bool SplitAtFirstBlank(const char* begin, const char* end, std::string& given, std::string& second) {
  const char* blank = std::find(begin, end, kBlank);
  given.assign(begin, blank);
  if (blank == end) return ValidName(begin, end);
  if (!ValidName(begin, blank)) return false;
  second.assign(blank + 1, end);
  return blank + 1 == end || ValidName(blank + 1, end);
}

bool SplitGivenSpan(Span text, std::string& given, std::string& second) {
  if (HasComma(text.begin, text.end)) return false;
  return SplitAtFirstBlank(text.begin, text.end, given, second);
}

bool SplitNoCommaSpan(Span name, std::string& given, std::string& second, std::string& family) {
  const char* blank = std::find(name.begin, name.end, kBlank);
  family.assign(name.begin, blank);
  if (!ValidName(name.begin, blank)) return false;
  if (blank == name.end || blank + 1 == name.end) return true;
  return SplitAtFirstBlank(blank + 1, name.end, given, second);
}

void ClearParts(std::string& given, std::string& second, std::string& family) {
  given.clear();
  second.clear();
  family.clear();
}

}  // namespace

void TrimTrailingNuls(const char*& begin, const char*& end) {
  while (end != begin && end[-1] == '\0') --end;
}

bool IsValidName(const std::string& name) {
  // The first character is judged before the NULs at the end are dropped,
  // so a text of NULs alone is no name.
  if (name.empty() || !IsLetterClass(name.front())) return false;
  const Span span = Trimmed(name);
  return ValidName(span.begin, span.end);
}

bool IsValidNamePart(const std::string& text, std::string& out) {
  if (text.find(kComma) != std::string::npos || text.find(kBlank) != std::string::npos) return false;
  if (!IsValidName(text)) return false;
  out = text;
  return true;
}

bool SplitName(const std::string& name, std::string& given, std::string& second, std::string& family) {
  ClearParts(given, second, family);
  const Span span = Trimmed(name);
  if (span.begin == span.end || !IsLetter(*span.begin) || !IsLetter(span.end[-1])) return false;
  const char* comma = std::find(span.begin, span.end, kComma);
  if (comma == span.end) return SplitNoCommaSpan(span, given, second, family);
  family.assign(span.begin, comma);
  if (!ValidName(span.begin, comma)) return false;
  const char* rest = comma + 1;
  if (rest != span.end && *rest == kBlank) ++rest;
  return SplitGivenSpan({rest, span.end}, given, second);
}

bool SplitNameNoComma(const std::string& name, std::string& given, std::string& second, std::string& family) {
  ClearParts(given, second, family);
  return SplitNoCommaSpan(Trimmed(name), given, second, family);
}

bool SplitNameGivenFirst(const std::string& name, std::string& given, std::string& second,
                         std::string& family) {
  ClearParts(given, second, family);
  const Span span = Trimmed(name);
  if (HasComma(span.begin, span.end)) return false;
  const std::string_view text(span.begin, static_cast<std::size_t>(span.end - span.begin));
  const auto first = text.find(kBlank);
  if (first == std::string_view::npos) {
    family.assign(text);
    return ValidName(span.begin, span.end);
  }
  const char* firstBlank = span.begin + first;
  const char* lastBlank = span.begin + text.rfind(kBlank);
  given.assign(span.begin, firstBlank);
  if (!ValidName(span.begin, firstBlank)) return false;
  family.assign(lastBlank + 1, span.end);
  if (firstBlank == lastBlank) return ValidName(lastBlank + 1, span.end);
  if (!ValidName(lastBlank + 1, span.end)) return false;
  second.assign(firstBlank + 1, lastBlank);
  return ValidName(firstBlank + 1, lastBlank);
}

bool SplitGivenNames(const std::string& text, std::string& given, std::string& second) {
  return SplitGivenSpan(Trimmed(text), given, second);
}

bool NameForm(const std::string& name, std::string& out) {
  out.clear();
  std::string given, second, family;
  if (!SplitName(name, given, second, family)) return false;
  out = given.empty() ? family : std::string(1, given.front()) + kBlank + family;
  return true;
}

}  // namespace Tools
