#include "tools/StringLists.h"

#include <gtest/gtest.h>

namespace {

// A tournament club list in which CAA names Hillcrest.
Tools::SCodeList Clubs() {
  Tools::SCodeList clubs(3);
  clubs.entries = {"NOC=No Club", "ZZZ=ZZZ", "CAA=Hillcrest", "RIV=Riverton"};
  return clubs;
}

std::string DisplayCode(const QStringList& pairs, const Tools::SCodeList& codes, std::string code) {
  Tools::CodeDisplayName(pairs, codes, code);
  return code;
}

std::string TabCode(const QStringList& lines, const Tools::SCodeList& codes, std::string code) {
  Tools::CodeFromTabList(lines, codes, code);
  return code;
}

TEST(StringLists, NameValueAndIndex) {
  const QStringList lines = {"Riv=Riverton", "plain", "HIL=Hillcrest=East", "hil=Other", "=Nameless"};
  EXPECT_EQ(Tools::ListName(lines, 0), "Riv");
  EXPECT_EQ(Tools::ListName(lines, 1), "");
  EXPECT_EQ(Tools::ListName(lines, 2), "HIL");
  EXPECT_EQ(Tools::ListName(lines, 5), "");
  EXPECT_EQ(Tools::ListValue(lines, "riv"), "Riverton");
  EXPECT_EQ(Tools::ListValue(lines, "Hil"), "Hillcrest=East");
  EXPECT_EQ(Tools::ListValue(lines, ""), "Nameless");
  EXPECT_EQ(Tools::ListValue(lines, "plain"), "");
  EXPECT_EQ(Tools::IndexOfNoCase(lines, "PLAIN"), 1);
  EXPECT_EQ(Tools::IndexOfNoCase(lines, "pla"), -1);
  EXPECT_EQ(
      Tools::IndexOfNoCase(QStringList{QString::fromUtf8("\xC3\xA9tang")}, QString::fromUtf8("\xC3\x89TANG")),
      0);
}

TEST(StringLists, CodeDisplayName) {
  const QStringList pairs = {"Riv=Riverton", "Hil=Hillcrest"};
  const auto clubs = Clubs();
  EXPECT_EQ(DisplayCode(pairs, clubs, "CAA"), "Hil");
  EXPECT_EQ(DisplayCode(pairs, clubs, "RIV"), "Riv");
  // No line carries the name; a name differing only in case is no match.
  EXPECT_EQ(DisplayCode({"Riv=Riverton"}, clubs, "CAA"), "???");
  EXPECT_EQ(DisplayCode({"Hil=HILLCREST", "Hil2=Hillcrest "}, clubs, "CAA"), "???");
  EXPECT_EQ(DisplayCode({}, clubs, "CAA"), "???");
  // Not in the tournament's list: that list's question marks.
  EXPECT_EQ(DisplayCode(pairs, clubs, "QQQ"), "???");

  Tools::SCodeList countries(2);
  countries.entries = {"XX=No Land", "AB=Borduria"};
  EXPECT_EQ(DisplayCode({"BRD=Borduria"}, countries, "AB"), "BRD");
  EXPECT_EQ(DisplayCode({"SYL=Syldavia"}, countries, "AB"), "??");
  EXPECT_EQ(DisplayCode({"SYL=Syldavia"}, countries, "QQ"), "??");
}

TEST(StringLists, CodeDisplayNameReadsValuesByName) {
  const auto clubs = Clubs();
  // Of two lines whose codes differ only in case, the value of the first
  // stands for both, so the name of the second is never matched.
  EXPECT_EQ(DisplayCode({"Riv=Riverton", "RIV=Hillcrest"}, clubs, "CAA"), "???");
  EXPECT_EQ(DisplayCode({"RIV=Hillcrest", "Riv=Riverton"}, clubs, "CAA"), "RIV");
  EXPECT_EQ(DisplayCode({"RIV=Hillcrest", "Riv=Riverton"}, clubs, "RIV"), "???");
  // A name on two lines: the first line's code.
  EXPECT_EQ(DisplayCode({"Hil=Hillcrest", "HC=Hillcrest"}, clubs, "CAA"), "Hil");
  // A code twice in the tournament's list: the first entry's name; nothing
  // after a malformed entry is found.
  auto twice = Clubs();
  twice.entries.push_back("CAA=Riverton");
  EXPECT_EQ(DisplayCode({"Riv=Riverton", "Hil=Hillcrest"}, twice, "CAA"), "Hil");
  twice.entries.insert(twice.entries.begin() + 1, "ABC=");
  EXPECT_EQ(DisplayCode({"Hil=Hillcrest"}, twice, "CAA"), "???");
  // A line without "=" has the empty code, whose value is that of "=name".
  EXPECT_EQ(DisplayCode({"plain", "HC=Hillcrest", "=Hillcrest"}, clubs, "CAA"), "");
}

TEST(StringLists, CodeFromTabList) {
  const QStringList lines = {"no tab here", "RV\tRiverton", "HC\tHillcrest\tEast", "HL\tHillcrest"};
  const auto clubs = Clubs();
  EXPECT_EQ(TabCode(lines, clubs, "CAA"), "HL");
  EXPECT_EQ(TabCode(lines, clubs, "RIV"), "RV");
  EXPECT_EQ(TabCode({"hl\tHILLCREST"}, clubs, "CAA"), "????");
  EXPECT_EQ(TabCode(lines, clubs, "QQQ"), "???");
  // A name on two lines: the first line's code; the case of a name counts.
  EXPECT_EQ(TabCode({"H1\tHILLCREST", "H2\tHillcrest", "H3\tHillcrest"}, clubs, "CAA"), "H2");

  Tools::SCodeList countries(2);
  countries.entries = {"XX=No Land"};
  EXPECT_EQ(TabCode(lines, countries, "XX"), "????");
  EXPECT_EQ(TabCode(lines, countries, "ZZ"), "??");
}

TEST(StringLists, PrefixIndex) {
  const QStringList names = {"Brown", "SMITH", "Smith"};
  struct Case {
    const char* text;
    int index;
    bool exact;
  };
  const Case cases[] = {
      {"smi", 1, false}, {"smith", 1, true},     {"b", 0, false},
      {"x", 0, false},   {"smithson", 0, false}, {"", -1, false},
  };
  for (const auto& c : cases) {
    bool exact = !c.exact;
    EXPECT_EQ(Tools::PrefixIndex(c.text, names, exact), c.index) << c.text;
    EXPECT_EQ(exact, c.exact) << c.text;
  }
  bool exact = true;
  EXPECT_EQ(Tools::PrefixIndex("a", {}, exact), 0);
  EXPECT_FALSE(exact);
  // Upper case letter by letter keeps the length: a sharp s stays one letter.
  EXPECT_EQ(Tools::PrefixIndex(QString::fromUtf8("stra\xC3\x9F"), {QString::fromUtf8("Stra\xC3\x9F")}, exact),
            0);
  EXPECT_TRUE(exact);
  EXPECT_EQ(
      Tools::PrefixIndex(QString::fromUtf8("\xC3\xA9t"), {"x", QString::fromUtf8("\xC3\x89TANG")}, exact), 1);
  EXPECT_FALSE(exact);
}

TEST(StringLists, KeyIndex) {
  const QStringList known = {"Smith", "SMITHSON\t3d\tRiverton", "Smith\t2k\tHillcrest", "Jones\t"};
  struct Case {
    const char* key;
    int index;
  };
  const Case cases[] = {{"smith", 2}, {"SMITHSON", 1}, {"smit", -1}, {"jones", 3}, {"", -1}, {"Brown", -1}};
  for (const auto& c : cases) EXPECT_EQ(Tools::KeyIndex(c.key, known), c.index) << c.key;
  EXPECT_EQ(Tools::KeyIndex("Smith", {"Smith"}), -1);
}

TEST(StringLists, AddUnique) {
  QStringList towns = {"WESTPORT"};
  Tools::AddUnique("Westport", towns);
  Tools::AddUnique("", towns);
  EXPECT_EQ(towns, QStringList{"WESTPORT"});
  Tools::AddUnique("Westport ", towns);
  EXPECT_EQ(towns, (QStringList{"WESTPORT", "Westport "}));

  QStringList empty;
  Tools::AddUnique("Westport", empty);
  EXPECT_EQ(empty, QStringList{"Westport"});
}

// A run of replacements gives, line for line and in order, what KeyIndex,
// removeAt and AddUnique give one after the other: lines equal but for
// case, a key held by several lines, lines without a key, a key with a TAB
// of its own, an empty key or line, a replacement equal to another line.
TEST(StringLists, KeyedLinesReplaceAsTheScansDo) {
  const QStringList start = {"Hart,Anna\t9k", "HART,ANNA\t1k", "plain",      "\tkeyless",
                             "Lee,Kim\t5k",   "lee,kim\t5K",   "Moss,Jo\t2d"};
  const struct {
    const char* key;
    const char* line;
  } steps[] = {{"hart,anna", "Hart,Anna\t3k"},
               {"Hart,Anna", "Hart,Anna\t3k"},
               {"Lee,Kim", "MOSS,JO\t2D"},
               {"plain", "plain"},
               {"", "\tkeyless"},
               {"Moss,Jo\t2d", "Ng,Li\t4k"},
               {"LEE,KIM", ""},
               {"Hart,Anna", "hart,anna\t3K"},
               {"Ng,Li", "Ng,Li\t4k"},
               {"Hart,Anna", "Hart,Anna\t9k"}};
  QStringList scanned = start;
  QStringList keyed = start;
  Tools::KeyedLines lines(keyed);
  for (const auto& step : steps) {
    const int found = Tools::KeyIndex(step.key, scanned);
    if (found >= 0) scanned.removeAt(found);
    Tools::AddUnique(step.line, scanned);
    lines.Replace(step.key, step.line);
  }
  lines.Commit();
  EXPECT_EQ(keyed, scanned);
}

TEST(StringLists, AllSpaces) {
  EXPECT_TRUE(Tools::AllSpaces(""));
  EXPECT_TRUE(Tools::AllSpaces("   "));
  EXPECT_FALSE(Tools::AllSpaces("\t"));
  EXPECT_FALSE(Tools::AllSpaces(" a "));
  EXPECT_FALSE(Tools::AllSpaces(QString(QChar(0x00A0))));
}

}  // namespace
