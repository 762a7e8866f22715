#include "tools/CodeList.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// A club list as the tournament sets it up: its two fixed entries only.
Tools::SCodeList ClubList() {
  Tools::SCodeList clubs(3);
  clubs.entries = {"NOC=No Club", "ZZZ=ZZZ"};
  return clubs;
}

Tools::SCodeList CountryList() {
  Tools::SCodeList countries(2);
  countries.entries = {"XX=No Land", "ZZ=ZZ"};
  return countries;
}

// The result and code output of FindOrAddCode.
struct Added {
  int result;
  std::string code;
  bool operator==(const Added&) const = default;
};

void PrintTo(const Added& added, std::ostream* out) { *out << added.result << " " << added.code; }

Added Add(Tools::SCodeList& list, const std::string& name) {
  Added added{0, "unset"};
  added.result = list.FindOrAddCode(name, added.code);
  return added;
}

TEST(CodeList, ConstructedLists) {
  const Tools::SCodeList clubs(3);
  EXPECT_EQ(clubs.capacity, 17576);
  EXPECT_EQ(clubs.width, 3);
  EXPECT_EQ(clubs.firstCode, "AAA");
  EXPECT_EQ(clubs.lastCode, "ZZZ");
  EXPECT_FALSE(clubs.IsFull());

  const Tools::SCodeList countries(2);
  EXPECT_EQ(countries.capacity, 676);
  EXPECT_EQ(countries.firstCode, "AA");
  EXPECT_EQ(countries.lastCode, "ZZ");

  Tools::SCodeList none;
  EXPECT_EQ(none.capacity, 0);
  EXPECT_EQ(none.width, 0);
  EXPECT_TRUE(none.IsFull());
  EXPECT_EQ(none.NewCode("Northfield"), "");
  std::string code = "x";
  EXPECT_EQ(none.FindOrAddCode("Northfield", code), 3);
  EXPECT_EQ(code, "");
  EXPECT_TRUE(none.entries.empty());
}

TEST(CodeList, NameAndCodeOfAnEntry) {
  const Tools::SCodeList clubs(3);
  EXPECT_EQ(clubs.NameOf("AB"), "");
  EXPECT_EQ(clubs.NameOf("ABC="), "");
  EXPECT_EQ(clubs.NameOf("NOC=No Club"), "No Club");
  EXPECT_EQ(clubs.NameOf("NOC=A=B"), "A=B");
  EXPECT_EQ(clubs.CodeOf("ABC"), "");
  EXPECT_EQ(clubs.CodeOf("ABC="), "ABC");
  EXPECT_EQ(clubs.CodeOf("NOC=No Club"), "NOC");
}

TEST(CodeList, NextCodeIsAnOdometer) {
  const Tools::SCodeList clubs(3);
  const std::pair<std::string, std::string> steps[] = {{"NOR", "NOS"}, {"AZZ", "BAA"}, {"ZZZ", "AAA"},
                                                       {"AZ", "BA"},   {"AAA", "AAB"}, {"", ""}};
  for (const auto& [from, to] : steps) {
    std::string code = from;
    clubs.NextCode(code);
    EXPECT_EQ(code, to) << from;
  }
}

TEST(CodeList, AddsClubsBesideTheFixedEntries) {
  auto clubs = ClubList();
  EXPECT_EQ(Add(clubs, "Northfield"), (Added{1, "NOR"}));
  EXPECT_EQ(clubs.entries, (Entries{"NOC=No Club", "ZZZ=ZZZ", "NOR=Northfield"}));

  // NOR is taken and the next entry's code is ZZZ, so NOS is free; making
  // the code sorted the list before the new entry was appended.
  EXPECT_EQ(Add(clubs, "North End"), (Added{1, "NOS"}));
  EXPECT_EQ(clubs.entries, (Entries{"NOC=No Club", "NOR=Northfield", "ZZZ=ZZZ", "NOS=North End"}));

  EXPECT_EQ(Add(clubs, "No Club"), (Added{2, "NOC"}));
  EXPECT_EQ(Add(clubs, "North End"), (Added{2, "NOS"}));
  EXPECT_EQ(clubs.entries.size(), 4u);
}

TEST(CodeList, CandidateFromTheLettersOfTheName) {
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {"O", "OAA"},         {"12 Oaks", "OAK"}, {"3 Rivers", "RIV"}, {"riverton", "RIV"},
      {"\xC9toile", "TOI"}, {"123", "???"},     {"ZZZ club", "AAA"}, {"No-Club", "NOD"},
  };
  for (const auto& c : cases) {
    auto clubs = ClubList();
    EXPECT_EQ(Add(clubs, c.name), (Added{1, c.code})) << c.name;
    EXPECT_EQ(clubs.entries.back(), std::string(c.code) + "=" + c.name);
  }
}

TEST(CodeList, NamesWithoutLettersShareThePlaceholder) {
  auto clubs = ClubList();
  EXPECT_EQ(Add(clubs, "123").code, "???");
  EXPECT_EQ(Add(clubs, "456").code, "???");
  EXPECT_EQ(Add(clubs, "123").result, 2);
  std::string name;
  EXPECT_TRUE(clubs.FindName("???", name));
  EXPECT_EQ(name, "123");
}

TEST(CodeList, TakenCodeAtTheEndWrapsToTheFirstCode) {
  auto clubs = ClubList();
  EXPECT_EQ(Add(clubs, "Zzzyzx").code, "AAA");

  clubs = ClubList();
  clubs.entries.insert(clubs.entries.end(), {"AAA=Alpha", "AAB=Beta"});
  EXPECT_EQ(Add(clubs, "Zzzyzx").code, "AAC");

  auto countries = CountryList();
  countries.entries.push_back("ZY=Zyland");
  EXPECT_EQ(Add(countries, "Zy").code, "AA");
  EXPECT_EQ(Add(countries, "Zyxia").code, "AB");
}

TEST(CodeList, EmptyNameAndFullListAreRefused) {
  auto clubs = ClubList();
  EXPECT_EQ(Add(clubs, ""), (Added{4, "???"}));
  EXPECT_EQ(clubs.entries.size(), 2u);

  // Every name has the same letters, so each new code walks the whole run
  // of codes taken before it; the list ends holding every code once.
  auto countries = CountryList();
  for (int i = 0; i < 674; ++i) {
    const Added added = Add(countries, "Land " + std::to_string(i));
    ASSERT_EQ(added.result, 1) << i;
    ASSERT_NE(added.code, "??") << i;
  }
  EXPECT_TRUE(countries.IsFull());
  std::set<std::string> codes;
  for (const auto& entry : countries.entries) codes.insert(countries.CodeOf(entry));
  EXPECT_EQ(codes.size(), 676u);
  EXPECT_EQ(*codes.begin(), "AA");
  EXPECT_EQ(*codes.rbegin(), "ZZ");

  const auto before = countries.entries;
  EXPECT_EQ(Add(countries, "Atlantis"), (Added{3, "??"}));
  EXPECT_EQ(countries.entries, before);
  const Added known = Add(countries, "Land 7");
  EXPECT_EQ(known.result, 2);
  EXPECT_EQ(countries.NewCode("Atlantis"), "??");
}

TEST(CodeList, NameComparisonIsExact) {
  auto clubs = ClubList();
  clubs.entries.push_back("BRO=Brookfield");
  EXPECT_EQ(Add(clubs, "brookfield"), (Added{1, "BRP"}));
  EXPECT_EQ(Add(clubs, "Brookfield ").code, "BRQ");
}

TEST(CodeList, LookupsByCode) {
  auto clubs = ClubList();
  clubs.entries.insert(clubs.entries.end(), {"RIV=Riverton", "RIV=Rivergate"});
  std::string name;
  EXPECT_TRUE(clubs.FindName("RIV", name));
  EXPECT_EQ(name, "Riverton");
  EXPECT_EQ(clubs.EntryOfCode("RIV"), "RIV=Riverton");
  EXPECT_TRUE(clubs.FindName("NOC", name));
  EXPECT_EQ(name, "No Club");
  const auto names = clubs.NamesByCode();
  EXPECT_EQ(names.at("RIV"), "Riverton");
  EXPECT_EQ(names.size(), clubs.entries.size() - 1);

  for (const std::string code : {"QQQ", "RI", "RIVE", ""}) {
    name = "unset";
    EXPECT_FALSE(clubs.FindName(code, name)) << code;
    EXPECT_EQ(name, "???") << code;
    EXPECT_EQ(clubs.EntryOfCode(code), "") << code;
  }
}

TEST(CodeList, MalformedEntryStopsEverySearch) {
  Tools::SCodeList clubs(3);
  clubs.entries = {"ABC=", "NOC=No Club"};
  std::string name = "unset";
  EXPECT_FALSE(clubs.FindName("NOC", name));
  EXPECT_EQ(name, "???");
  EXPECT_EQ(clubs.EntryOfCode("NOC"), "");
  EXPECT_TRUE(clubs.NamesByCode().empty());
  EXPECT_EQ(Add(clubs, "No Club"), (Added{4, "???"}));
  EXPECT_EQ(clubs.entries.size(), 2u);
}

// The cases below go beyond a clean list of distinct letter codes. A new
// code must never be one an entry already holds.
TEST(CodeList, NewCodeNeverRepeatsATakenCode) {
  struct Case {
    const char* what;
    Entries entries;
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      // A tournament file may store a fixed entry that the list already has.
      {"code stored twice", {"NOC=No Club", "NOC=No Club", "NOD=Nodding", "ZZZ=ZZZ"}, "Nocturne", "NOE"},
      // The placeholder sorts before AAA at the head of the list.
      {"placeholder at the head", {"?\?\?=123", "AAA=Alpha", "ZZZ=ZZZ"}, "Zzz", "AAB"},
      // The taken code is the only entry: the walk comes back to it.
      {"only entry taken", {"ZZZ=ZZZ"}, "Zzz", "AAA"},
      // A code that sorts after ZZZ must not hide the taken AAA.
      {"code above the letters", {"AAA=Alpha", "ZZZ=ZZZ", "abc=Lower"}, "Zzz", "AAB"},
  };
  for (const auto& c : cases) {
    Tools::SCodeList clubs(3);
    clubs.entries = c.entries;
    EXPECT_EQ(clubs.NewCode(c.name), c.code) << c.what;
  }
}

TEST(CodeList, ListLoadedPastItsCapacityCountsAsFull) {
  auto countries = CountryList();
  for (int i = 0; i < 676; ++i) countries.entries.push_back("AA=Land " + std::to_string(i));
  EXPECT_TRUE(countries.IsFull());
  EXPECT_EQ(Add(countries, "Atlantis").result, 3);
  EXPECT_EQ(countries.entries.size(), 678u);
}

TEST(CodeList, NewCodeSortsTheEntries) {
  auto clubs = ClubList();
  clubs.entries.push_back("BRO=Brookfield");
  EXPECT_EQ(clubs.NewCode("Aston"), "AST");
  EXPECT_EQ(clubs.entries, (Entries{"BRO=Brookfield", "NOC=No Club", "ZZZ=ZZZ"}));
  // A name without letters stops before the sort.
  clubs.entries = {"ZZZ=ZZZ", "NOC=No Club"};
  EXPECT_EQ(clubs.NewCode("123"), "???");
  EXPECT_EQ(clubs.entries, (Entries{"ZZZ=ZZZ", "NOC=No Club"}));
}

}  // namespace
