/*
 * Checks the conversions between single-byte 1252 text and Qt or UTF-8 text: Tools::ToAnsi and
 * Tools::ToStd turn a std::string into a QString and back, and Cp1252::ToUtf8 and FromUtf8 go
 * through UTF-8. Cp1252::DecodeOutsideText decides whether text from outside the program is UTF-8
 * or already 1252. The tests pin down byte round trips, "?" for characters without a 1252 byte,
 * the cut at the first NUL, and the line endings ReadOutsideTextLines accepts. The last test
 * writes its files into the shared test folder.
 */
#include "common/TestFolder.h"
#include "tools/Cp1252.h"
#include "tools/Text.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTripsThroughQString) {
  std::string all;
  // Byte 0 is left out because conversion stops at the first NUL, so the round trip covers bytes 1
  // to 255, each of which must come back unchanged.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Tools::ToStd(Tools::ToAnsi(all)), all);
  EXPECT_EQ(Cp1252::FromUtf8(Cp1252::ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(Tools::ToAnsi("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(Tools::ToAnsi("\xE9"), QString(QChar(0x00E9)));
  // 0x9F lies in the range 0x80 to 0x9F, where 1252 differs from Latin-1, so the result comes from
  // the table and not from a plain widening of the byte.
  EXPECT_EQ(Tools::ToAnsi("\x9F"), QString(QChar(0x0178)));
  EXPECT_EQ(Tools::ToStd(QString(QChar(0x20AC))), "\x80");
  EXPECT_EQ(Tools::ToStd(QString::fromUtf8("caf\xC3\xA9")), "caf\xE9");
  // No 1252 byte: Greek alpha, a CJK sign, and a character outside the BMP.
  EXPECT_EQ(Tools::ToStd(QString(QChar(0x03B1))), "?");
  EXPECT_EQ(Tools::ToStd(QString::fromUtf8("\xE4\xB8\xAD")), "?");
  // The literal is split so that "b" is not read as part of the hex escape. The character outside
  // the BMP gives one "?", not one for each of its two UTF-16 units.
  EXPECT_EQ(Tools::ToStd(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                           "b")),
            "a?b");
}

TEST(Cp1252, ConversionStopsAtTheFirstNul) {
  // The explicit length 8 keeps the NULs inside the std::string. Conversion cuts at the first of
  // them, so trailing NUL padding disappears.
  EXPECT_EQ(Tools::ToAnsi(std::string("Smith\0\0\0", 8)), QString("Smith"));
  EXPECT_EQ(Tools::ToStd(QString()), "");
  EXPECT_EQ(Tools::ToStd(QString::fromUtf16(u"ab\0cd", 5)), "ab");
}

TEST(Cp1252, OutsideTextRule) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain ASCII stays", "Smith, John", "Smith, John"},
      {"1252 bytes stay", "Ren\xE9", "Ren\xE9"},
      {"UTF-8 with non-ASCII converts", "Ren\xC3\xA9 \xE2\x82\xAC", "Ren\xE9 \x80"},
      {"BOM converts and goes",
       "\xEF\xBB\xBF"
       "abc",
       "abc"},
      {"BOM with bad UTF-8 marks it",
       "\xEF\xBB\xBF"
       "a\xE9",
       "a?"},
      {"invalid UTF-8 is 1252", "\xC3\x28", "\xC3\x28"},
      {"UTF-8 without 1252 byte", "\xCE\xB1", "?"},
  };
  // The cases trace the rule: valid UTF-8 holding non-ASCII bytes is turned into 1252, bytes that
  // are not valid UTF-8 are kept as 1252, and a leading BOM is dropped and forces UTF-8, so a bad
  // byte after it becomes "?".
  for (const auto& c : cases) EXPECT_EQ(Cp1252::DecodeOutsideText(c.in), c.out) << c.name;
}

TEST(Cp1252, ReadsLinesEndingInCrLfLfOrALoneCr) {
  const auto file = TestSupport::TestFolder() / "lines.txt";
  // "\r\n\r\n" gives "thr..." and then one empty line. "\r\r" gives "mac" and then an empty line,
  // "\n\r" gives "lf" and then an empty line, and "last" counts although no line end follows it.
  // "thr" with its UTF-8 bytes comes back in 1252.
  TestSupport::WriteFileBytes(file, "one\r\ntwo\nthr\xC3\xA9\r\n\r\nold\rmac\r\rlf\n\rlast");
  std::vector<std::string> lines;
  ASSERT_TRUE(Cp1252::ReadOutsideTextLines(file, lines));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"one", "two", "thr\xE9", "", "old", "mac", "", "lf", "", "last"}));
  // A missing file returns false and leaves lines empty, although it still held the ten lines from
  // the call before.
  EXPECT_FALSE(Cp1252::ReadOutsideTextLines(TestSupport::TestFolder() / "none.txt", lines));
  EXPECT_TRUE(lines.empty());
  std::filesystem::create_directory(TestSupport::TestFolder() / "folder.txt");
  // A folder under a file name fails as well.
  EXPECT_FALSE(Cp1252::ReadOutsideTextLines(TestSupport::TestFolder() / "folder.txt", lines));
}

}  // namespace
