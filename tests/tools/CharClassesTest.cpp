/*
 * Tests the shared byte-classification table and the two number scanners built on it. CharClass
 * gives each of the 256 byte values exactly one class bit, and the letter, case, printable and
 * mask helpers are checked against that table byte by byte. NextNumber and NextSignedNumber move a
 * cursor up to an end pointer and read one run of digits per call. ScanAll calls a scanner until
 * it fails, so each case shows every value read and then what the failing call left in its output.
 */
#include "tools/CharClasses.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <vector>

namespace {

using Tools::CharClassBits::ColonOrSemicolon;
using Tools::CharClassBits::Control;
using Tools::CharClassBits::Digit;
using Tools::CharClassBits::DotOrBackslash;
using Tools::CharClassBits::Letter;
using Tools::CharClassBits::Lower;
using Tools::CharClassBits::NameJoiner;
using Tools::CharClassBits::Other;
using Tools::CharClassBits::Upper;

// Turns 0..255 into a char the same way a stored byte would be, so bytes above 127 are tested
// whether char is signed or not.
char Byte(int b) { return static_cast<char>(b); }

// The cases sit at the edges of each range, so a shifted boundary shows up: '/' and ':' either
// side of the digits, '@' and '[' either side of the upper case, '`' and '{' either side of the
// lower case.
TEST(CharClasses, ClassOfEveryKindAndItsBoundaries) {
  struct Case {
    int byte;
    std::uint8_t cls;
  };
  // Blank, apostrophe and hyphen share NameJoiner, and every byte from 127 up is Other, 0xE9
  // included.
  const Case cases[] = {
      {0, Control},
      {'\t', Control},
      {31, Control},
      {' ', NameJoiner},
      {'!', Other},
      {'\'', NameJoiner},
      {',', Other},
      {'-', NameJoiner},
      {'.', DotOrBackslash},
      {'/', Other},
      {'0', Digit},
      {'9', Digit},
      {':', ColonOrSemicolon},
      {';', ColonOrSemicolon},
      {'<', Other},
      {'@', Other},
      {'A', Upper},
      {'Z', Upper},
      {'[', Other},
      {'\\', DotOrBackslash},
      {'`', Other},
      {'a', Lower},
      {'z', Lower},
      {'{', Other},
      {127, Other},
      {128, Other},
      {0xA0, Other},
      {0xE9, Other},
      {255, Other},
  };
  for (const auto& c : cases) EXPECT_EQ(Tools::CharClass(Byte(c.byte)), c.cls) << "byte " << c.byte;
}

// One set bit per byte means the classes never overlap. Calling InitCharClasses twice must give
// back the same table that was read before.
TEST(CharClasses, EveryByteHasOneClassAndFillingAgainChangesNothing) {
  std::vector<std::uint8_t> before;
  for (int b = 0; b < 256; ++b) {
    before.push_back(Tools::CharClass(Byte(b)));
    EXPECT_EQ(std::bitset<8>(before.back()).count(), 1u) << "byte " << b;
  }
  Tools::InitCharClasses();
  Tools::InitCharClasses();
  for (int b = 0; b < 256; ++b) EXPECT_EQ(Tools::CharClass(Byte(b)), before[b]) << "byte " << b;
}

// 'a' and 'Q' both pass Letter, so Letter takes in both cases. A mask of 0 matches no byte, so any
// byte lacks it.
TEST(CharClasses, LacksClassTestsTheMask) {
  EXPECT_FALSE(Tools::CharLacksClass('a', Letter));
  EXPECT_FALSE(Tools::CharLacksClass('Q', Letter));
  EXPECT_TRUE(Tools::CharLacksClass('1', Letter));
  EXPECT_TRUE(Tools::CharLacksClass(Byte(0xE9), Letter));
  EXPECT_FALSE(Tools::CharLacksClass('-', Letter | NameJoiner));
  EXPECT_TRUE(Tools::CharLacksClass('x', 0));
}

// Case mapping moves only a to z by 32, for example 'a' (97) to 'A' (65). Every other byte, 0xE9
// too, comes back unchanged.
TEST(CharClasses, LettersAndCaseAreAsciiOnly) {
  for (int b = 0; b < 256; ++b) {
    const bool upper = b >= 'A' && b <= 'Z';
    const bool lower = b >= 'a' && b <= 'z';
    EXPECT_EQ(Tools::IsLetter(Byte(b)), upper || lower) << "byte " << b;
    EXPECT_EQ(Tools::UpperChar(Byte(b)), lower ? Byte(b - 32) : Byte(b)) << "byte " << b;
    EXPECT_EQ(Tools::LowerChar(Byte(b)), upper ? Byte(b + 32) : Byte(b)) << "byte " << b;
  }
}

// Printable is 32 to 126 only. AllPrintable walks the string's full length, so the embedded NUL
// fails it, and an empty string passes.
TEST(CharClasses, PrintableIsBlankToTilde) {
  EXPECT_FALSE(Tools::IsPrintable(Byte(31)));
  EXPECT_TRUE(Tools::IsPrintable(' '));
  EXPECT_TRUE(Tools::IsPrintable('~'));
  EXPECT_FALSE(Tools::IsPrintable(Byte(127)));
  EXPECT_FALSE(Tools::IsPrintable(Byte(0xA0)));
  EXPECT_FALSE(Tools::IsPrintable(Byte(0xE9)));
  EXPECT_TRUE(Tools::AllPrintable(""));
  EXPECT_TRUE(Tools::AllPrintable("Smith, Ivor ~1"));
  EXPECT_FALSE(Tools::AllPrintable("a\tb"));
  EXPECT_FALSE(Tools::AllPrintable("Ren\xE9"));
  EXPECT_FALSE(Tools::AllPrintable(std::string("ab\0", 3)));
}

// Reads numbers with scan until it fails; the values read, then the value
// the failing call left behind.
template <typename Scan>
std::vector<int> ScanAll(const std::string& text, Scan scan, int start = -99) {
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  std::vector<int> values;
  // -99 shows when no call ever wrote the value.
  int value = start;
  while (scan(cursor, end, value)) values.push_back(value);
  values.push_back(value);
  return values;
}

TEST(CharClassesNumbers, NextNumberReadsSuccessiveUnsignedRuns) {
  struct Case {
    const char* text;
    std::vector<int> values;  // the values read, then the value after the failing call
  };
  // NextNumber skips the '-', and "007" reads as 7. Leading zeros do not count toward overflow, so
  // 21 digits can still give INT_MAX.
  const Case cases[] = {
      {"12+3", {12, 3, 3}},
      {"abc", {-99}},
      {"", {-99}},
      {"-7 x007", {7, 7, 7}},
      {"1 2 3", {1, 2, 3, 3}},
      {"2147483647", {2147483647, 2147483647}},
      {"000000000002147483647", {2147483647, 2147483647}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScanAll(c.text, Tools::NextNumber), c.values) << c.text;
}

TEST(CharClassesNumbers, NextNumberStopsAtEndAndAfterTheRun) {
  const std::string text = "ab12cd";
  const char* cursor = text.data();
  int value = 0;
  // The run stops at end, not at the 'c', and the cursor is left there.
  ASSERT_TRUE(Tools::NextNumber(cursor, text.data() + 4, value));
  EXPECT_EQ(value, 12);
  EXPECT_EQ(cursor, text.data() + 4);
  // The end bounds the run even inside a longer text.
  cursor = text.data();
  ASSERT_TRUE(Tools::NextNumber(cursor, text.data() + 3, value));
  EXPECT_EQ(value, 1);
  value = 5;
  // The cursor is already at end, so the call fails and leaves value alone.
  EXPECT_FALSE(Tools::NextNumber(cursor, text.data() + 3, value));
  EXPECT_EQ(value, 5);
}

// 2147483648 is one past INT_MAX. The call fails but still moves the cursor past the whole run, so
// the next call starts after it.
TEST(CharClassesNumbers, OverlongRunsFailInsteadOfOverflowing) {
  const std::string text = "2147483648 99999999999999999999 5";
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  int value = 42;
  EXPECT_FALSE(Tools::NextNumber(cursor, end, value));
  EXPECT_EQ(value, 42);
  EXPECT_EQ(cursor, text.data() + 10);  // past the run
  EXPECT_FALSE(Tools::NextNumber(cursor, end, value));
  EXPECT_EQ(value, 42);
  ASSERT_TRUE(Tools::NextNumber(cursor, end, value));
  EXPECT_EQ(value, 5);

  // NextSignedNumber zeroes value on overflow, where NextNumber keeps it.
  for (const char* signedText : {"2147483648", "x-99999999999999"}) {
    const std::string s = signedText;
    cursor = s.data();
    value = 42;
    EXPECT_FALSE(Tools::NextSignedNumber(cursor, s.data() + s.size(), value)) << s;
    EXPECT_EQ(value, 0) << s;
  }
}

TEST(CharClassesNumbers, NextSignedNumberTakesAMinusButNoPlus) {
  struct Case {
    const char* text;
    std::vector<int> values;  // the values read, then the value after the failing call
  };
  // '+' is skipped like any other non-digit. In "--3" the first '-' has no digit after it and
  // reads as 1, then "-3" is read.
  const Case cases[] = {
      {"x-12 7", {-12, 7, 7}},
      {"+5", {5, 5}},
      {"abc", {-99}},
      {"-0", {0, 0}},
      {"-2147483647 2147483647", {-2147483647, 2147483647, 2147483647}},
      // A '-' that no digit follows reads as a lone sign does: true and 1.
      {"a-", {1, 1}},
      {"--3", {1, -3, -3}},
      {"10,-20,30", {10, -20, 30, 30}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScanAll(c.text, Tools::NextSignedNumber), c.values) << c.text;
}

}  // namespace
