#include "tools/Text.h"

#include "tools/Cp1252.h"

#include <QList>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Tools {

QString ToAnsi(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    if (c == '\0') break;
    const char32_t code = Cp1252::ToUnicode(static_cast<unsigned char>(c));
    out += QChar(static_cast<char16_t>(code));
  }
  return out;
}

std::string ToStd(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t code : text.toUcs4()) {
    if (code == 0) break;
    const int byte = Cp1252::FromUnicode(code);
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

std::string Concat(const char* head, const std::string& tail) { return std::string(head) + tail; }

namespace {

constexpr char kBlank = CharConstants::Blank;
constexpr char kTab = CharConstants::Tab;
constexpr char kNul = CharConstants::Nul;

bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The walk shared by SplitTab and SplitTabCount; countEmpty decides whether
// an empty field adds to the result.
int SplitIntoArray(const std::string& text, int n, std::string fields[], bool countEmpty) {
  if (n < 1) return 0;
  int stored = 0;
  int counted = 0;
  const auto store = [&](std::string field) {
    if (countEmpty || !field.empty()) ++counted;
    fields[stored++] = std::move(field);
  };
  std::size_t start = 0;
  for (std::size_t tab = text.find(kTab); tab != std::string::npos; tab = text.find(kTab, start)) {
    store(text.substr(start, tab - start));
    start = tab + 1;
    if (stored == n) return counted;
  }
  store(text.substr(start));
  return counted;
}

// Joins fields[0..n-1] with single TABs; the caller has checked n >= 1.
std::string JoinFields(int n, const std::string fields[]) {
  std::string out = fields[0];
  for (int i = 1; i < n; ++i) {
    out += kTab;
    out += fields[i];
  }
  return out;
}

// Collapses every run of blanks into one; the text is trimmed already, so
// no run is left at either end.
std::string CollapseBlanks(const std::string& trimmed) {
  std::string out;
  out.reserve(trimmed.size());
  for (const char c : trimmed) {
    if (c == kBlank && !out.empty() && out.back() == kBlank) continue;
    out += c;
  }
  return out;
}

}  // namespace

// --- Fields separated by TAB -------------------------------------------------

void AppendField(std::string& line, const std::string& field) {
  line += kTab;
  for (const char c : field)
    if (c != kNul) line += c;
}

void JoinTab(int n, const std::string fields[], std::string& out) {
  out = n < 1 ? std::string() : JoinFields(n, fields);
}

void JoinTabLine(int n, const std::string fields[], std::string& out) {
  out = n < 1 ? std::string() : JoinFields(n, fields) + TextConstants::CrLf;
}

int SplitTab(std::string text, int n, std::string fields[]) { return SplitIntoArray(text, n, fields, false); }

int SplitTabCount(std::string text, int n, std::string fields[]) {
  return SplitIntoArray(text, n, fields, true);
}

int SplitTabList(std::string text, int n, std::list<std::string>& fields) {
  // The known-players reader and the import rely on getting n + 1 fields
  // whole and an empty last entry after a longer line, so the walk stops
  // only after n + 1 fields and then always appends one entry more.
  fields.clear();
  int counted = 0;
  const auto append = [&](std::string field) {
    if (!field.empty()) ++counted;
    fields.push_back(std::move(field));
  };
  std::size_t start = 0;
  bool stopped = false;
  for (std::size_t tab = text.find(kTab); tab != std::string::npos; tab = text.find(kTab, start)) {
    append(text.substr(start, tab - start));
    start = tab + 1;
    if (static_cast<long long>(fields.size()) > n) {
      stopped = true;
      break;
    }
  }
  append(stopped ? std::string() : text.substr(start));
  return counted;
}

// --- Blanks, case and letters ------------------------------------------------

std::string TrimLeft(std::string text) {
  text.erase(0, text.find_first_not_of(kBlank));
  return text;
}

std::string TrimRight(std::string text) {
  const auto last = text.find_last_not_of(kBlank);
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

std::string Trim(std::string text) { return TrimLeft(TrimRight(std::move(text))); }

std::string SingleSpaces(std::string text) { return CollapseBlanks(Trim(std::move(text))); }

std::string NormaliseSpaces(std::string text) {
  const std::string trimmed = Trim(std::move(text));
  const auto blank = trimmed.find(kBlank);
  // A trimmed text starts with a non-blank, so blank > 0 whenever found.
  if (blank == std::string::npos || trimmed[blank - 1] != ',') return CollapseBlanks(trimmed);
  return trimmed.substr(0, blank) + SingleSpaces(trimmed.substr(blank));
}

std::string RemoveSpaces(std::string text) {
  std::erase_if(text, [](char c) { return c == kBlank || c == kNul; });
  return text;
}

void RemoveNuls(std::string& text) { std::erase(text, kNul); }

std::string Spaces(unsigned n) { return std::string(n, kBlank); }

std::string PadRight(std::string text, unsigned n) {
  text.resize(n, kBlank);
  return text;
}

std::string ToUpper(std::string text) {
  for (char& c : text)
    if (IsAsciiLower(c)) c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string ToLower(std::string text) {
  for (char& c : text)
    if (IsAsciiUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string LettersOnly(std::string text) {
  std::erase_if(text, [](char c) { return !IsAsciiLower(c) && !IsAsciiUpper(c); });
  return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  return ToUpper(text.substr(0, prefix.size())) == ToUpper(prefix);
}

// --- Cuts --------------------------------------------------------------------

std::string RemoveExtension(std::string fileName) {
  const auto dot = fileName.rfind(CharConstants::Dot);
  if (dot != std::string::npos) fileName.erase(dot);
  return fileName;
}

std::string FirstLine(std::string text) {
  const auto lineEnd = text.find(TextConstants::CrLf);
  if (lineEnd != std::string::npos) text.erase(lineEnd);
  return text;
}

void FitWidth(unsigned width, const char* marker, std::string& text) {
  // A null marker is taken as the empty one rather than read through.
  const std::string_view mark = marker ? marker : "";
  if (width == 0 || mark.size() >= width) {
    text.clear();
    return;
  }
  if (text.size() <= width) return;
  text.resize(width - mark.size());
  text += mark;
}

}  // namespace Tools
