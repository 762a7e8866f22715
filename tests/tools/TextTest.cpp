/*
 * Checks the TAB-field, blank, case and cutting helpers for narrow byte strings, mostly as tables
 * of cases with a name or input that each failure reports. The split helpers are run against
 * prefilled outputs to show which elements they write and which they leave. Only the plain space
 * counts as a blank, and only ASCII letters change case or match without case; TAB, CR, LF, NUL
 * and bytes above 127 stay ordinary characters.
 */
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// --- Fields separated by TAB -------------------------------------------------

TEST(TextFields, AppendFieldDropsNulsAndAlwaysAddsTheTab) {
  // AppendField always adds a TAB and then the field with its NULs removed; a TAB inside the field
  // is kept, so the line gains an extra field.
  struct Case {
    const char* name;
    std::string line, field, expected;
  };
  const Case cases[] = {
      {"plain field", "a", "b", "a\tb"},
      {"empty field", "a", "", "a\t"},
      {"field of NULs only", "a", "\0\0"s, "a\t"},
      {"NULs inside the field", "", "x\0y\0"s, "\txy"},
      {"TAB inside the field is kept", "", "x\ty", "\tx\ty"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    Tools::AppendField(line, c.field);
    EXPECT_EQ(line, c.expected) << c.name;
  }
}

TEST(TextFields, JoinTabAndJoinTabLine) {
  const std::string fields[] = {"a", "", "c"};
  struct Case {
    int n;
    std::string joined;
  };
  // Output is replaced, not appended to; n below 1 gives the empty string, and n = 2 joins "a" and
  // "" into "a" plus one TAB.
  const Case cases[] = {{-1, ""}, {0, ""}, {1, "a"}, {2, "a\t"}, {3, "a\t\tc"}};
  for (const auto& c : cases) {
    std::string out = "old";
    Tools::JoinTab(c.n, fields, out);
    EXPECT_EQ(out, c.joined) << "n = " << c.n;
    out = "old";
    Tools::JoinTabLine(c.n, fields, out);
    // No line end at all when there is nothing to join.
    EXPECT_EQ(out, c.n < 1 ? "" : c.joined + "\r\n") << "n = " << c.n;
  }
}

TEST(TextFields, SplitTabStopsAfterNFieldsAndLeavesTheRestOfTheArray) {
  struct Case {
    const char* name;
    std::string text;
    int n;
    Strings stored;  // the leading elements written; the rest stay "old"
    int nonEmpty;    // SplitTab
    int all;         // SplitTabCount
  };
  // Both splits write at most n elements and stop there; SplitTab returns how many of them are
  // non-empty and SplitTabCount how many were written. For example, "a\t\tb" with n = 5 stores
  // "a", "" and "b", giving 2 and 3.
  const Case cases[] = {
      {"empty field inside", "a\t\tb", 5, {"a", "", "b"}, 2, 3},
      {"n = 1 takes the first field only", "a\t\tb", 1, {"a"}, 1, 1},
      {"empty text is one empty field", "", 5, {""}, 0, 1},
      {"trailing TAB gives an empty last field", "a\t", 2, {"a", ""}, 1, 2},
      {"second field is not the remainder", "a\tb\tc", 2, {"a", "b"}, 2, 2},
      {"exactly n fields", "a\tb\tc", 3, {"a", "b", "c"}, 3, 3},
      {"lone TAB", "\t", 4, {"", ""}, 0, 2},
      {"blanks are not separators", " a b \tc", 4, {" a b ", "c"}, 2, 2},
      {"NUL is an ordinary character", "a\0b\tc"s, 4, {"a\0b"s, "c"}, 2, 2},
      {"n = 0 touches nothing", "a\tb", 0, {}, 0, 0},
      {"negative n touches nothing", "a\tb", -3, {}, 0, 0},
  };
  for (const auto& c : cases) {
    for (const bool countEmpty : {false, true}) {
      // Six "old" entries show where writing stopped: every slot past the stored fields must still
      // read "old".
      std::array<std::string, 6> fields;
      fields.fill("old");
      const int result = countEmpty ? Tools::SplitTabCount(c.text, c.n, fields.data())
                                    : Tools::SplitTab(c.text, c.n, fields.data());
      const char* which = countEmpty ? "SplitTabCount" : "SplitTab";
      EXPECT_EQ(result, countEmpty ? c.all : c.nonEmpty) << which << ": " << c.name;
      Strings expected = c.stored;
      expected.resize(fields.size(), "old");
      EXPECT_EQ(Strings(fields.begin(), fields.end()), expected) << which << ": " << c.name;
    }
  }
}

TEST(TextFields, SplitTabListTakesNPlusOneFieldsThenOneEmptyEntry) {
  struct Case {
    const char* name;
    std::string text;
    int n;
    Strings entries;
    int nonEmpty;
  };
  // The list's earlier contents are replaced. At most n + 1 fields are taken, and if the text
  // holds more than that, one empty entry stands for the rest. For example, "a\tb\tc" with n = 1
  // gives "a", "b" and "". The result counts the non-empty fields taken.
  const Case cases[] = {
      {"longer text is cut after n + 1 fields", "a\tb\tc\td", 1, {"a", "b", ""}, 2},
      {"one field too many is dropped", "a\tb\tc", 1, {"a", "b", ""}, 2},
      {"n + 1 fields are taken whole", "a\tb", 1, {"a", "b"}, 2},
      {"n + 1 fields are taken whole (n = 2)", "a\tb\tc", 2, {"a", "b", "c"}, 3},
      {"fewer fields", "a\t\tc", 5, {"a", "", "c"}, 2},
      {"empty text", "", 5, {""}, 0},
      {"no TAB", "abc", 0, {"abc"}, 1},
      {"n = 0 with a TAB", "a\tb", 0, {"a", ""}, 1},
      {"six fields whole with n = 5",
       "Name\tGrade\tClub\tCountry\tRating\tx",
       5,
       {"Name", "Grade", "Club", "Country", "Rating", "x"},
       6},
      {"seven fields cut with n = 5",
       "Name\tGrade\tClub\tCountry\tRating\tx\ty",
       5,
       {"Name", "Grade", "Club", "Country", "Rating", "x", ""},
       6},
  };
  for (const auto& c : cases) {
    std::list<std::string> fields = {"left", "over"};
    EXPECT_EQ(Tools::SplitTabList(c.text, c.n, fields), c.nonEmpty) << c.name;
    EXPECT_EQ(Strings(fields.begin(), fields.end()), c.entries) << c.name;
  }
}

// --- Blanks ------------------------------------------------------------------

TEST(TextBlanks, OnlyTheSpaceIsABlank) {
  using Op = std::function<std::string(std::string)>;
  struct Case {
    const char* name;
    Op op;
    std::string text, expected;
  };
  // NormaliseSpaces trims, collapses runs of spaces and drops the blanks after the first comma
  // only: "Family,  Given  Name" becomes "Family,Given Name", while "Van  Der,  Berg" keeps one
  // blank after its comma because that comma is not the first.
  const Case cases[] = {
      {"Trim both ends", Tools::Trim, "  a b  ", "a b"},
      {"Trim blanks only", Tools::Trim, "   ", ""},
      {"Trim empty", Tools::Trim, "", ""},
      {"Trim keeps a leading TAB", Tools::Trim, "\t a ", "\t a"},
      {"Trim keeps CR LF and NUL", Tools::Trim, " a\r\n\0 "s, "a\r\n\0"s},
      {"TrimLeft", Tools::TrimLeft, "  a  ", "a  "},
      {"TrimLeft blanks only", Tools::TrimLeft, "  ", ""},
      {"TrimRight", Tools::TrimRight, "  a  ", "  a"},
      {"TrimRight keeps a trailing TAB", Tools::TrimRight, "a\t ", "a\t"},
      {"SingleSpaces collapses runs", Tools::SingleSpaces, "  a   b  ", "a b"},
      {"SingleSpaces three words", Tools::SingleSpaces, "a  b    c", "a b c"},
      {"SingleSpaces one word", Tools::SingleSpaces, " abc ", "abc"},
      {"SingleSpaces blanks only", Tools::SingleSpaces, "    ", ""},
      {"SingleSpaces leaves TABs", Tools::SingleSpaces, "a\t\tb", "a\t\tb"},
      {"SingleSpaces keeps a comma's blank", Tools::SingleSpaces, "Family,  Given", "Family, Given"},
      {"NormaliseSpaces joins after a first comma", Tools::NormaliseSpaces, "Family,  Given  Name",
       "Family,Given Name"},
      {"NormaliseSpaces keeps a later comma's blank", Tools::NormaliseSpaces, "Van  Der,  Berg",
       "Van Der, Berg"},
      {"NormaliseSpaces trims first", Tools::NormaliseSpaces, "  Family, Given ", "Family,Given"},
      {"NormaliseSpaces single word", Tools::NormaliseSpaces, " Family, ", "Family,"},
      {"NormaliseSpaces without comma", Tools::NormaliseSpaces, "a   b", "a b"},
      {"NormaliseSpaces blanks only", Tools::NormaliseSpaces, "   ", ""},
      {"RemoveSpaces drops blanks and NULs", Tools::RemoveSpaces, " a\0 b\t"s, "ab\t"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.op(c.text), c.expected) << c.name;
}

TEST(TextBlanks, RemoveNulsInPlace) {
  // NULs are removed in place wherever they stand, leaving other characters and their order as
  // they were.
  std::string text = "\0a\0\0b \0"s;
  Tools::RemoveNuls(text);
  EXPECT_EQ(text, "ab ");
}

TEST(TextBlanks, SpacesAndPadRightGiveExactlyN) {
  EXPECT_EQ(Tools::Spaces(0), "");
  EXPECT_EQ(Tools::Spaces(3), "   ");
  struct Case {
    std::string text;
    unsigned n;
    std::string expected;
  };
  // PadRight always gives exactly n characters, cutting or padding with spaces; a NUL counts as
  // one character.
  const Case cases[] = {
      {"abc", 5, "abc  "}, {"abc", 2, "ab"}, {"abc", 3, "abc"},
      {"abc", 0, ""},      {"", 2, "  "},    {"a\0"s, 3, "a\0 "s},
  };
  for (const auto& c : cases) EXPECT_EQ(Tools::PadRight(c.text, c.n), c.expected) << c.text << " to " << c.n;
}

// --- Case and letters --------------------------------------------------------

TEST(TextCase, OnlyAsciiLettersChange) {
  // 0xE9 and 0xC9 are accented letters in 1252, '@' and '[' border 'A'-'Z',
  // '`' and '{' border 'a'-'z'.
  EXPECT_EQ(Tools::ToUpper("az\xE9@[`{AZ 9"), "AZ\xE9@[`{AZ 9");
  EXPECT_EQ(Tools::ToLower("AZ\xC9@[`{az 9"), "az\xC9@[`{az 9");
  // LettersOnly keeps only ASCII letters, so digits, punctuation, space, NUL and bytes above 127
  // are dropped.
  EXPECT_EQ(Tools::LettersOnly("a1-B\xE9z_ Q\0"s), "aBzQ");
  EXPECT_EQ(Tools::LettersOnly(""), "");
}

TEST(TextCase, StartsWithNoCase) {
  struct Case {
    std::string text, prefix;
    bool expected;
  };
  // An empty prefix matches any text, including the empty text; a prefix longer than the text
  // never matches.
  const Case cases[] = {
      {"McMahon", "mcm", true},
      {"McMahon", "MCMAHON", true},
      {"Mc", "McMahon", false},
      {"McMahon", "", true},
      {"", "", true},
      {"McMahon", "mh", false},
      {"\xE9t\xE9", "\xC9", false},  // only ASCII letters compare without case
  };
  for (const auto& c : cases)
    EXPECT_EQ(Tools::StartsWithNoCase(c.text, c.prefix), c.expected) << c.text << " / " << c.prefix;
}

// --- Cuts --------------------------------------------------------------------

TEST(TextCuts, RemoveExtension) {
  struct Case {
    std::string fileName, expected;
  };
  // The cut is at the last dot anywhere, so ".web" leaves the empty string and "file." loses only
  // its dot.
  const Case cases[] = {
      {"result.rnk", "result"},
      {"a.b.c", "a.b"},
      {"C:\\Tours.old\\Result", "C:\\Tours"},  // a dot in a folder name counts too
      {".web", ""},
      {"file.", "file"},
      {"noext", "noext"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Tools::RemoveExtension(c.fileName), c.expected) << c.fileName;
}

TEST(TextCuts, FirstLineEndsOnlyAtCrLf) {
  struct Case {
    std::string text, expected;
  };
  // Only CR LF ends the first line; a lone LF or CR stays in it, so "ab\n\r\n" gives "ab\n".
  const Case cases[] = {
      {"one\r\ntwo\r\n", "one"},
      {"a\n", "a\n"},
      {"a\rb\n", "a\rb\n"},
      {"\r\nx", ""},
      {"a", "a"},
      {"", ""},
      {"\r", "\r"},
      {"ab\n\r\n", "ab\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tools::FirstLine(c.text), c.expected) << c.text;
}

TEST(TextCuts, FitWidthEndsALongTextWithTheMarker) {
  const std::string name47(47, 'n');
  const std::string name48 = name47 + "m";
  struct Case {
    const char* name;
    unsigned width;
    const char* marker;
    std::string text, expected;
  };
  // A text longer than the width is cut to width minus the marker's length and the marker is
  // appended: 48 characters at width 47 give 44 plus "XXX". If the marker is at least as wide as
  // the width, the text becomes empty.
  const Case cases[] = {
      {"fits exactly", 47, "XXX", name47, name47},
      {"one too long", 47, "XXX", name48, std::string(44, 'n') + "XXX"},
      {"short text", 16, "YYY", "note", "note"},
      {"empty text", 16, "YYY", "", ""},
      {"marker as wide as the width", 3, "XXX", "ab", ""},
      {"marker wider than the width", 2, "XXX", "a", ""},
      {"width 0", 0, "", "abc", ""},
      {"empty marker cuts plainly", 2, "", "abc", "ab"},
      {"null marker cuts plainly", 2, nullptr, "abc", "ab"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    Tools::FitWidth(c.width, c.marker, text);
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

}  // namespace
