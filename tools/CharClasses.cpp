#include "tools/CharClasses.h"

#include "tools/Pictures.h"

#include <algorithm>
#include <array>

namespace Tools {

namespace {

using ClassTable = std::array<std::uint8_t, 256>;

constexpr ClassTable BuildCharClasses() {
  ClassTable table{};
  for (int b = 32; b < 256; ++b) table[b] = CharClassBits::Other;
  for (int b = 0; b < 32; ++b) table[b] = CharClassBits::Control;
  for (int b = '0'; b <= '9'; ++b) table[b] = CharClassBits::Digit;
  for (int b = 'A'; b <= 'Z'; ++b) table[b] = CharClassBits::Upper;
  for (int b = 'a'; b <= 'z'; ++b) table[b] = CharClassBits::Lower;
  table['-'] = table['\''] = table[' '] = CharClassBits::NameJoiner;
  table['.'] = table['\\'] = CharClassBits::DotOrBackslash;
  table[';'] = table[':'] = CharClassBits::ColonOrSemicolon;
  return table;
}

// Filled from the start rather than at the main window's creation: a name
// checked before that (a test, a tool without a window) would otherwise see
// class 0 everywhere and reject every name.
ClassTable CharClasses = BuildCharClasses();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsPrintable(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 32 && b <= 126;
}

bool AllPrintable(const std::string& text) { return std::all_of(text.begin(), text.end(), IsPrintable); }

void InitCharClasses() { CharClasses = BuildCharClasses(); }

std::uint8_t CharClass(char c) { return CharClasses[static_cast<unsigned char>(c)]; }

bool CharLacksClass(char c, std::uint8_t mask) { return (CharClass(c) & mask) == 0; }

bool NextNumber(const char*& cursor, const char* end, int& value) {
  cursor = std::find_if(cursor, end, IsDigit);
  if (cursor == end) return false;
  const char* run = cursor;
  cursor = std::find_if_not(cursor, end, IsDigit);
  // The run is never empty here, so -1 only means a value beyond an int.
  const int number = DigitsToInt(run, cursor);
  if (number < 0) return false;
  value = number;
  return true;
}

bool NextSignedNumber(const char*& cursor, const char* end, int& value) {
  cursor = std::find_if(cursor, end, [](char c) { return c == '-' || IsDigit(c); });
  if (cursor == end) return false;
  const char* run = cursor;
  if (*cursor == '-') ++cursor;
  cursor = std::find_if_not(cursor, end, IsDigit);
  return ParseSignedInt(run, cursor, value);
}

}  // namespace Tools
