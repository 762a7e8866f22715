/*
 * Tests the free helpers behind the player search dialog, which need no tournament. They cover the
 * per-round pattern built from the round edits, the find criteria built from what was checked and
 * typed, the status and count lines shown after a search, the lists offered in the drop-down
 * boxes, and the text a box should remember.
 */
#include "dialogs/SeekTube.h"

#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace C = RegMaster::FindCriteria;
using SeekMaster::RoundEdits;

// Every edit starts as "*", and the given texts overwrite the first ones in order.
std::array<QString, RoundEdits> Rounds(std::initializer_list<const char*> texts) {
  std::array<QString, RoundEdits> rounds;
  rounds.fill(QStringLiteral("*"));
  std::size_t r = 0;
  for (const char* text : texts) rounds[r++] = QString::fromLatin1(text);
  return rounds;
}

TEST(SeekTubeTest, RoundsPatternHasOneCharacterPerRoundOfTheTournament) {
  const struct {
    const char* name;
    int rounds;
    std::array<QString, RoundEdits> edits;
    const char* pattern;
  } cases[] = {
      {"every round either way", 5, Rounds({}), "*****"},
      {"play, sleep, and rounds beyond the tournament unread", 3, Rounds({"1", "0", "*", "1", "1"}), "10*"},
      {"an empty edit counts as either", 4, Rounds({"", "1", "", "0"}), "*1*0"},
      {"any other character goes to the search as typed", 2, Rounds({"x", "1"}), "x1"},
      {"twelve rounds", 12, Rounds({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0"}),
       "111111111110"},
      {"no rounds", 0, Rounds({"1"}), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeekMaster::RoundsPattern(c.rounds, c.edits).toStdString(), c.pattern) << c.name;
}

TEST(SeekTubeTest, CriteriaCarryTheChecksAndTextsAsTypedAndThePatternForPlaying) {
  SeekMaster::MSeekEntries entries;
  entries.checked[C::Grade] = true;
  entries.checked[C::Playing] = true;
  entries.texts[C::Name] = QStringLiteral(" Abbot ");
  entries.texts[C::Grade] = QStringLiteral("3k");
  entries.texts[C::InitialMms] = QStringLiteral("-2");
  entries.texts[C::Playing] = QStringLiteral("ignored");
  entries.roundTexts = Rounds({"0", "", "1"});

  // With 5 rounds, texts and checks are copied as typed, blanks included. The Playing text is
  // replaced by the round pattern "0*1**", and entry 0 stays unchecked and empty.
  const RegMaster::FindTargets criteria = SeekMaster::BuildCriteria(entries, 5);
  EXPECT_FALSE(criteria[0].checked);
  EXPECT_TRUE(criteria[0].text.isEmpty());
  EXPECT_FALSE(criteria[C::Name].checked);
  EXPECT_EQ(criteria[C::Name].text, QStringLiteral(" Abbot "));
  EXPECT_TRUE(criteria[C::Grade].checked);
  EXPECT_EQ(criteria[C::Grade].text, QStringLiteral("3k"));
  EXPECT_EQ(criteria[C::InitialMms].text, QStringLiteral("-2"));
  EXPECT_TRUE(criteria[C::Playing].checked);
  EXPECT_EQ(criteria[C::Playing].text, QStringLiteral("0*1**"));
}

TEST(SeekTubeTest, EveryStatusWithoutLinesHasItsMessageLine) {
  const struct {
    int status;
    const char* line;
  } cases[] = {
      {RegMaster::FindResults::Done, "No players found"},
      {C::Name, "Illegal Name - O'Grady o'grady o'Grady-smith all allowed"},
      {C::Grade, "Illegal Grade - must be like 3p 4d 12k"},
      {C::Club, "Illegal Club - must be like west Surrey west-surrey"},
      {C::Country, "Illegal Country - no brackets, but hyphens allowed"},
      {C::Group, "Illegal Group - examples are 0- A+ 9~ F*"},
      {C::Note, "Illegal Note - only ascii allowed"},
      {C::InitialMms, "Illegal MMS - must be a number, can be negative"},
      {C::Playing, "Illegal Round - 0 (sleep), 1 (play), * (don't care)"},
      {RegMaster::FindResults::NothingChecked, "Illegal Fields - at least one item must be checked"},
      {RegMaster::FindResults::ListNotEmpty, ""},
      {0, ""},
  };
  // Each failing criterion, Done and NothingChecked map to a message; ListNotEmpty and 0 map to an
  // ID whose text is empty.
  for (const auto& c : cases)
    EXPECT_EQ(Tools::LoadText(SeekMaster::StatusLineId(c.status)), c.line) << "status " << c.status;
  EXPECT_EQ(SeekMaster::FoundText(0), QStringLiteral("Found 0"));
  EXPECT_EQ(SeekMaster::FoundText(123), QStringLiteral("Found 123"));
}

TEST(SeekTubeTest, ListsComeFromTheirSlotsAndAMissingListLeavesItsBox) {
  QStringList known = {QStringLiteral("Abbot,Alan\t3k\tLeeds"), QStringLiteral("no tab here"),
                       QStringLiteral("\tno name"), QStringLiteral("Baker,Bob\t1d")};
  QStringList grades = {QStringLiteral("1d"), QStringLiteral("3k")};
  QStringList clubs = {QStringLiteral("Leeds")};
  QStringList groups = {QStringLiteral("A+")};
  RegMaster::RegisterLists lists{};
  lists[RegMaster::RegisterListSlots::KnownPlayers] = &known;
  lists[RegMaster::RegisterListSlots::Grades] = &grades;
  lists[RegMaster::RegisterListSlots::Clubs] = &clubs;
  lists[RegMaster::RegisterListSlots::Groups] = &groups;

  // Box 0 takes the part of each known-player line before its tab. Of the two lines without a name
  // there, one gives an empty entry and the other is left out, so four lines give three entries.
  const SeekMaster::SeekLists boxes = SeekMaster::ListsFor(lists);
  ASSERT_TRUE(boxes[0].has_value());
  EXPECT_EQ(*boxes[0], QStringList({QStringLiteral("Abbot,Alan"), QString(), QStringLiteral("Baker,Bob")}));
  // The grades, clubs and groups lists are copied into boxes 1, 2 and 4; no country slot was
  // filled, so box 3 stays empty.
  EXPECT_EQ(boxes[1], grades);
  EXPECT_EQ(boxes[2], clubs);
  EXPECT_FALSE(boxes[3].has_value()) << "no country list";
  EXPECT_EQ(boxes[4], groups);

  const SeekMaster::SeekLists none = SeekMaster::ListsFor(RegMaster::RegisterLists{});
  for (const auto& box : none) EXPECT_FALSE(box.has_value());
}

TEST(SeekTubeTest, ABoxRemembersATrimmedTextItDoesNotOfferYet) {
  const QStringList items = {QStringLiteral("vegetarian"), QStringLiteral("late")};
  const struct {
    const char* text;
    const char* remembered;
  } cases[] = {
      {"  wheelchair ", "wheelchair"}, {"vegetarian", ""}, {" Vegetarian", ""}, {"", ""}, {"   ", ""},
  };
  // The typed text is trimmed and returned only when the items lack it, comparing without regard
  // to case, so " Vegetarian" gives "" and blank text gives "".
  for (const auto& c : cases)
    EXPECT_EQ(SeekMaster::TextToRemember(items, QString::fromLatin1(c.text)).toStdString(), c.remembered)
        << "'" << c.text << "'";
}

}  // namespace
