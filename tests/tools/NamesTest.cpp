/*
 * Tests checking and splitting personal names into given, second and family parts. SplitWith runs
 * any split function on dirty outputs and gathers its result and the three strings into a Split,
 * which compares whole and prints in failure messages; ExpectSplits runs it over a table. The
 * tables cover the validity rule, the comma form, the family-first and given-first forms without a
 * comma, and which outputs each function has written when it fails.
 */
#include "tools/Names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace std::string_literals;

// The three parts a split delivered, and its result.
struct Split {
  bool ok;
  std::string given;
  std::string second;
  std::string family;
  // The defaulted comparison takes all four fields, so one row checks the result and every output
  // at once.
  bool operator==(const Split&) const = default;
};

// Prints a Split as, for example, "true [Ivor|Paul|Smith]", so a failing row shows each part.
std::ostream& operator<<(std::ostream& out, const Split& s) {
  return out << (s.ok ? "true" : "false") << " [" << s.given << "|" << s.second << "|" << s.family << "]";
}

template <typename SplitFn>
Split SplitWith(SplitFn split, const std::string& name) {
  // Outputs start dirty so that a split which forgets to empty them shows.
  Split s{false, "x", "x", "x"};
  s.ok = split(name, s.given, s.second, s.family);
  return s;
}

// A name and what a split gives for it.
struct SplitCase {
  std::string name;
  Split split;
};

// N is deduced from the array reference, so a table of any length passes without a separate count.
template <typename SplitFn, std::size_t N>
void ExpectSplits(SplitFn split, const SplitCase (&cases)[N]) {
  for (const auto& c : cases) EXPECT_EQ(SplitWith(split, c.name), c.split) << c.name;
}

TEST(Names, ValidNameRule) {
  struct Case {
    std::string name;
    bool valid;
  };
  // The s suffix keeps NULs inside the std::string. Trailing NULs are ignored ("A\0" is valid),
  // while a NUL inside, at the start or alone makes the name invalid. A lone trailing comma ("A,")
  // passes this rule.
  const Case cases[] = {
      {"A", true},
      {"A,", true},
      {"Smith,Ivor", true},
      {"van der Berg", true},
      {"O'Neill-Hay", true},
      {"", false},
      {"Mary  Ann", false},
      {"Jean-", false},
      {"-Jean", false},
      {"Jean--Paul", false},
      {"Smith, Ivor", false},  // a joiner after a comma
      {"Smith ,Ivor", false},
      {"Smith,Ivor,Paul", false},
      {"Smith2", false},
      {"St.Clair", false},
      {"Ren\xE9", false},
      {"\xC9mile", false},
      {"Smith\0\0"s, true},
      {"A\0"s, true},
      {"Sm\0ith"s, false},
      {"\0"s, false},
      {"\0Smith"s, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Tools::IsValidName(c.name), c.valid) << c.name;
}

// Every failure leaves out as it was; only a valid single word is written.
TEST(Names, ValidNamePartIsOneWordAndLeavesOutputOnFailure) {
  std::string out = "before";
  EXPECT_FALSE(Tools::IsValidNamePart("van Berg", out));
  EXPECT_FALSE(Tools::IsValidNamePart("Smith,Ivor", out));
  EXPECT_FALSE(Tools::IsValidNamePart("Jean-", out));
  EXPECT_FALSE(Tools::IsValidNamePart("", out));
  EXPECT_EQ(out, "before");
  EXPECT_TRUE(Tools::IsValidNamePart("Mary-Ann", out));
  EXPECT_EQ(out, "Mary-Ann");
}

TEST(Names, SplitNameAndShortForm) {
  struct Case {
    std::string name;
    Split split;
    std::string form;
  };
  // A name that does not end in a letter fails before any part is stored ("Smith,Ivor ", "Smith,",
  // "Smith,Ren\xE9"). "Smith,Andr\xE9s" ends in a letter, so it fails only after the given part
  // was stored. A space after the comma is accepted here, though IsValidName refuses "Smith,
  // Ivor".
  const Case cases[] = {
      {"Smith,Ivor", {true, "Ivor", "", "Smith"}, "I Smith"},
      {"Smith, Ivor Paul", {true, "Ivor", "Paul", "Smith"}, "I Smith"},
      {"van der Berg,Anna Maria Louise", {true, "Anna", "Maria Louise", "van der Berg"}, "A van der Berg"},
      {"O'Neill,Mary-Ann", {true, "Mary-Ann", "", "O'Neill"}, "M O'Neill"},
      {"Smith Ivor Paul", {true, "Ivor", "Paul", "Smith"}, "I Smith"},
      {"Smith", {true, "", "", "Smith"}, "Smith"},
      {"Smith,Ivor\0\0"s, {true, "Ivor", "", "Smith"}, "I Smith"},
      // Failures keep what the steps stored before them.
      {"Smith,  Ivor", {false, "", "", "Smith"}, ""},
      {"Smith,Ivor,Paul", {false, "", "", "Smith"}, ""},
      {"Smith ,Ivor", {false, "", "", "Smith "}, ""},
      {"Smith,Ivor ", {false, "", "", ""}, ""},
      {"Smith,", {false, "", "", ""}, ""},
      {"3 Smith", {false, "", "", ""}, ""},
      {"Smith,Ren\xE9", {false, "", "", ""}, ""},
      {"Smith,Andr\xE9s", {false, "Andr\xE9s", "", "Smith"}, ""},
      {"", {false, "", "", ""}, ""},
      {"\0\0"s, {false, "", "", ""}, ""},
      // A NUL inside the name is not trimmed away.
      {"Smith\0,Ivor"s, {false, "", "", "Smith\0"s}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitWith(Tools::SplitName, c.name), c.split) << c.name;
    std::string form = "dirty";
    // NameForm must agree with the split's result and leave "" on failure, here starting from
    // "dirty".
    EXPECT_EQ(Tools::NameForm(c.name, form), c.split.ok) << c.name;
    EXPECT_EQ(form, c.form) << c.name;
  }
}

TEST(Names, SplitNameNoCommaIsFamilyFirst) {
  // The first word is the family even if it holds a comma, so "Smith,Ivor Paul" gives the given
  // name Paul. On a double blank, the parts already stored stay, and "Smith Ivor  Paul" keeps "
  // Paul" with its leading blank.
  const SplitCase cases[] = {
      {"Smith", {true, "", "", "Smith"}},
      {"Smith ", {true, "", "", "Smith"}},
      {"Smith Ivor", {true, "Ivor", "", "Smith"}},
      {"Smith Ivor Paul Jon", {true, "Ivor", "Paul Jon", "Smith"}},
      {"Smith Ivor ", {true, "Ivor", "", "Smith"}},
      {"Smith,Ivor Paul", {true, "Paul", "", "Smith,Ivor"}},
      {"Smith  Ivor", {false, "", "", "Smith"}},
      {"Smith Ivor  Paul", {false, "Ivor", " Paul", "Smith"}},
      {" Smith", {false, "", "", ""}},
      {"Smith 3", {false, "3", "", "Smith"}},
  };
  ExpectSplits(Tools::SplitNameNoComma, cases);
  // The same text is no stored name: it must end with a letter.
  EXPECT_FALSE(SplitWith(Tools::SplitName, "Smith ").ok);
}

TEST(Names, SplitNameGivenFirst) {
  // The last word is the family and the first is the given name, with the rest as the second part.
  // A trailing blank fails after the given name is stored, and a comma fails before anything is
  // stored.
  const SplitCase cases[] = {
      {"Ivor Paul Smith", {true, "Ivor", "Paul", "Smith"}},
      {"Ivor Smith", {true, "Ivor", "", "Smith"}},
      {"Smith", {true, "", "", "Smith"}},
      {"Anna Maria Louise Berg", {true, "Anna", "Maria Louise", "Berg"}},
      {"Ivor Smith\0"s, {true, "Ivor", "", "Smith"}},
      {"Ivor  Smith", {false, "Ivor", "", "Smith"}},
      {"Ivor Smith ", {false, "Ivor", "", ""}},
      {"Ivor,Smith", {false, "", "", ""}},
      {"Ivor Sm1th", {false, "Ivor", "", "Sm1th"}},
      {"", {false, "", "", ""}},
  };
  ExpectSplits(Tools::SplitNameGivenFirst, cases);
}

TEST(Names, SplitGivenNamesWritesOnlyWhatItReaches) {
  // Unlike the splits, this function leaves an output it does not reach untouched: "Ivor" sets
  // given and keeps second as "s".
  std::string given = "g", second = "s";
  EXPECT_FALSE(Tools::SplitGivenNames("Ivor,Paul", given, second));
  EXPECT_EQ(given, "g");
  EXPECT_EQ(second, "s");

  EXPECT_TRUE(Tools::SplitGivenNames("Ivor", given, second));
  EXPECT_EQ(given, "Ivor");
  EXPECT_EQ(second, "s");

  EXPECT_TRUE(Tools::SplitGivenNames("Ivor Paul Jon\0"s, given, second));
  EXPECT_EQ(given, "Ivor");
  EXPECT_EQ(second, "Paul Jon");

  EXPECT_FALSE(Tools::SplitGivenNames("", given, second));
  EXPECT_FALSE(Tools::SplitGivenNames(" Ivor", given, second));
}

// The end moves back over NULs but never past begin, so an all-NUL text becomes an empty range
// with begin unchanged.
TEST(Names, TrimTrailingNulsStopsAtBegin) {
  const std::string text = "ab\0\0"s;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  Tools::TrimTrailingNuls(begin, end);
  EXPECT_EQ(end, text.data() + 2);
  const std::string nuls = "\0\0\0"s;
  begin = nuls.data();
  end = nuls.data() + nuls.size();
  Tools::TrimTrailingNuls(begin, end);
  EXPECT_EQ(end, begin);
  EXPECT_EQ(begin, nuls.data());
}

}  // namespace
