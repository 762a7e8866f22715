/*
 * Tests JoinWrappedLines, which turns line breaks that fall inside a sentence into single spaces
 * and keeps the breaks that mark structure. It runs on real texts loaded from the string table by
 * LoadText, and on short literals for the edges. Those edges are blanks before a joined break, CR
 * LF breaks, blank lines or lines of blanks, indented lines, and breaks at the very start or end.
 */
#include "tools/Paragraphs.h"

#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tools::JoinWrappedLines;
using Tools::LoadText;

// The texts of the string table broken by hand inside their sentences come
// out as paragraphs; their blank lines and their lists stay.
TEST(Paragraphs, HardWrappedTextsOfTheTableBecomeParagraphs) {
  struct Case {
    const char* name;
    int id;
    const char* joined;
  };
  // Adjacent string literals join at compile time, so pieces such as "from " and "( - + ~ * )"
  // form one line with no break. Each "\n" left in an expected text is a break that must survive,
  // such as the blank lines and the break after "prefer to play.".
  const Case cases[] = {
      {"players list before a new tournament", TextId::NewTourPlayersInfo,
       "The list of players in 'GoPlayers.kpi' is read at Tarnel startup.  If it contains ratings, these are "
       "used to set the player's entry grade. Please install an up to date version before entering any "
       "players."},
      {"seeding", TextId::NewTourSeedWarning,
       "Be aware that 'seeding' is a verbatim copy of the specified file, with all results removed. It is "
       "unlikely that a player's rated grade will be up to date if you are seeding from last year's event."},
      {"special group code", 7282,
       "Group error.\n\nSpecial group codes start with a single alphabetic ID followed by a selection code "
       "from "
       "( - + ~ * ) meaning:\n(-) prefer not to play, (+) prefer to play.\n(~) must not play,      (*) must "
       "play.\n\nThe dropdown list shows the permissible codes for all special groups.  You can use the "
       "Tools>Groups menu to create any special group or super group."},
      {"group code", 7284,
       "Group error.\n\nA group code has two characters.  The first is an identifier [A-Z] for special "
       "groups "
       "and [0-9] for super groups.  The second character is a group selector ( - + ~ * ) for special "
       "groups, "
       "and (:) for super groups.\n\nYou can use the Tools>Groups menu to create any special group or "
       "supergroup."},
  };
  // The row's name goes into the failure message, since the ids alone do not say which text
  // failed.
  for (const Case& c : cases) EXPECT_EQ(JoinWrappedLines(LoadText(c.id)), c.joined) << c.name;
}

// Texts of one item or one statement a line, and lines that end a
// sentence, keep every break.
TEST(Paragraphs, ListsAndLinesOfTheirOwnKeepTheirBreaks) {
  const struct {
    const char* name;
    int id;
  } cases[] = {
      {"name examples", 7226},
      {"fast reg keys: a line ending in \"or\" before a capital", TextId::MessageFastRegStarted},
      {"two questions after a blank line", TextId::MessageEditPendingBeforeDelete},
      {"a file name as a heading", TextId::PlayerFileBadHeader},
      {"a list after a colon", TextId::MessageNoNewPlayerNow},
      {"indented and numbered examples", TextId::HandicapEditNoSign},
      {"line ends of CR and LF", TextId::MessageEditWillBeLost},
      {"a range whose number starts the next line", TextId::PlayerNumberRange},
  };
  for (const auto& c : cases) {
    const std::string text = LoadText(c.id);
    // ASSERT makes sure the text really has a break, so the unchanged comparison below cannot pass
    // trivially on a one-line text.
    ASSERT_NE(text.find('\n'), std::string::npos) << c.name;
    EXPECT_EQ(JoinWrappedLines(text), text) << c.name;
  }
}

TEST(Paragraphs, EdgesOfTheText) {
  struct Case {
    const char* text;
    const char* joined;
  };
  // Blanks before a joined break are dropped and the break becomes one space, and a CR LF pair is
  // joined like a lone LF. A break at either end of the text is kept.
  const Case cases[] = {
      {"", ""},
      {"one line", "one line"},
      {"ends in a break\n", "ends in a break\n"},
      {"\nstarts with a break", "\nstarts with a break"},
      {"blanks before the break   \nare dropped", "blanks before the break are dropped"},
      {"a break of CR and LF\r\nis joined too", "a break of CR and LF is joined too"},
      {"a blank line\n\nparts paragraphs", "a blank line\n\nparts paragraphs"},
      {"a line of blanks\n   \nparts them too", "a line of blanks\n   \nparts them too"},
      {"an indent\n  starts an item", "an indent\n  starts an item"},
      {"three\nlines\njoin", "three lines join"},
  };
  // The text is quoted in the message so that leading and trailing blanks and breaks show.
  for (const Case& c : cases) EXPECT_EQ(JoinWrappedLines(c.text), c.joined) << '"' << c.text << '"';
}

}  // namespace
