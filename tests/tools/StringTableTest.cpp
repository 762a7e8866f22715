/*
 * Checks the compiled string table against its source, resources/strings.txt, where each line
 * holds a numeric id, a TAB and a text with backslash escapes. The tests check that the file's ids
 * rise strictly and that the table holds the same ids in the same order. Each table text must
 * equal the file's text after unescaping and conversion from UTF-8 to code page 1252. Every id
 * constant in TextIds.h must have a text, and unknown ids and the fill helper must behave as
 * described.
 */
#include "common/TestFolder.h"
#include "tools/Cp1252.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

namespace {

// Splits the file into (id, text) pairs at each line's first TAB; a line without a TAB fails the
// test and is skipped, and std::stol throws on a line whose start is not a number.
std::vector<std::pair<long, std::string>> SourceEntries() {
  std::vector<std::pair<long, std::string>> entries;
  std::istringstream in(TestSupport::ReadFileBytes(TestSupport::SourcePath("resources/strings.txt")));
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    EXPECT_NE(tab, std::string::npos) << "line without a TAB: " << line;
    if (tab == std::string::npos) continue;
    entries.emplace_back(std::stol(line.substr(0, tab)), line.substr(tab + 1));
  }
  return entries;
}

TEST(StringTable, FileIsSortedAndUnique) {
  const auto entries = SourceEntries();
  // A strict less-than between neighbours proves both sorted order and no duplicate id.
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_LT(entries[i - 1].first, entries[i].first) << "at line " << i + 1;
}

TEST(StringTable, CompiledTableMatchesTheFile) {
  const auto entries = SourceEntries();
  const auto ids = Tools::StringTableIds();
  ASSERT_EQ(ids.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(ids[i], entries[i].first);
    std::string expected = entries[i].second;
    // p steps past each replacement, so a produced character is never read again: backslash,
    // backslash, t gives a backslash followed by t, not a TAB; a backslash before any other
    // character stays as it is.
    for (std::size_t p = 0; (p = expected.find('\\', p)) != std::string::npos; ++p) {
      const char next = p + 1 < expected.size() ? expected[p + 1] : '\0';
      const char* with = next == 't'    ? "\t"
                         : next == 'n'  ? "\n"
                         : next == 'r'  ? "\r"
                         : next == '\\' ? "\\"
                                        : nullptr;
      if (with) expected.replace(p, 2, with);
    }
    EXPECT_EQ(Tools::LoadText(ids[i]), Cp1252::FromUtf8(expected)) << "id " << ids[i];
    EXPECT_STREQ(Tools::LoadChars(ids[i]), Tools::LoadText(ids[i]).c_str());
  }
}

TEST(StringTable, EveryNamedIdHasItsText) {
  const std::string header = TestSupport::ReadFileBytes(TestSupport::SourcePath("tools/TextIds.h"));
  // Only constants written exactly in this form are checked; a differently spaced declaration
  // would not be matched.
  const std::regex constant(R"(inline constexpr int (\w+) = (\d+);)");
  std::set<int> seen;
  for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
    const int id = std::stoi((*it)[2]);
    EXPECT_TRUE(Tools::HasText(id)) << (*it)[1] << " = " << id << " has no text";
    seen.insert(id);
  }
}

// An id below the table (-1) or above it (999999) gives the empty text through every loader.
TEST(StringTable, MissingIdGivesTheEmptyText) {
  EXPECT_EQ(Tools::LoadText(-1), "");
  EXPECT_EQ(Tools::LoadText(999999), "");
  EXPECT_STREQ(Tools::LoadChars(999999), "");
  EXPECT_FALSE(Tools::HasText(999999));
}

TEST(StringTable, AFilledTextHasItsFirstMarkReplaced) {
  // "The bar population is above the recommended maximum of # players. ..."
  const std::string text = Tools::LoadText(TextId::BarPopulationAboveMaximum);
  const std::string filled = Tools::LoadTextFilled(TextId::BarPopulationAboveMaximum, '#', "24");
  // Only the first mark is replaced, so any later '#' in the text stays.
  EXPECT_EQ(filled, text.substr(0, text.find('#')) + "24" + text.substr(text.find('#') + 1));
  // A text without the mark stays as it is, and a missing id stays empty.
  EXPECT_EQ(Tools::LoadTextFilled(TextId::BarPopulationAboveMaximum, '@', "24"), text);
  EXPECT_EQ(Tools::LoadTextFilled(999999, '#', "24"), "");
}

}  // namespace
