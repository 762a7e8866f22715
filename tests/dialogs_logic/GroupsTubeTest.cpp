// The Groups dialog's model: the code grammar both ways (a code parsed into
// its indices, a choice of Id or attribute corrected into a code), the
// choice it opens on and the list line of a player.

#include "common/TourFixture.h"
#include "dialogs/GroupsTube.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TourGroupsMaster;

// Six players in registration: 2 and 5 in "B*", 3 in "2:", the others in
// no group.
class GroupsTubeTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(6, 0);
    SetGroup(2, "B*");
    SetGroup(3, "2:");
    SetGroup(5, "B*");
  }
  // Writes a raw code straight into the group field of the player in that register row.
  static void SetGroup(int row, const char* code) { TheTourMaster.GetPlayer(row)->group = code; }
};

TEST_F(GroupsTubeTest, OpensOnThePlayersGroupOrOnNone) {
  struct Case {
    const char* what;
    int row;
    int id;
    int attribute;
    int playerRow;
  };
  // One past the last player stands for the new-player row, which opens like the menu, with no
  // player.
  const int outside = static_cast<int>(TheTourMaster.playerCount) + 1;
  for (const Case& c : {Case{"the Tools menu", 0, Ids::Blank, Attributes::None, 0},
                        Case{"a player of B*", 2, Ids::FirstLetter + 1, Attributes::Must, 2},
                        // The first ":" is Top MM Group's; the form corrects it.
                        Case{"a player of 2:", 3, 2, Attributes::TopGroup, 3},
                        Case{"a player in no group", 4, Ids::Blank, Attributes::None, 4},
                        Case{"the new-player row", outside, Ids::Blank, Attributes::None, 0}}) {
    // The constructor takes the grid row it was opened from. For B*, B is index 11 in IdChars,
    // because letters follow the ten digits.
    const MGroupsTube tube(c.row);
    EXPECT_EQ(tube.IdIndex, c.id) << c.what;
    EXPECT_EQ(tube.AttributeIndex, c.attribute) << c.what;
    EXPECT_EQ(tube.PlayerRow, c.playerRow) << c.what;
  }
  const MGroupsTube tube(0);
  EXPECT_EQ(tube.Title, TheTourMaster.Title());
  EXPECT_EQ(tube.PlayerCount, 6);
  // Both alphabets end in a blank, the character for an empty half of a code.
  EXPECT_EQ(tube.AttributeChars, "*~-+:: ");
  EXPECT_EQ(tube.IdChars, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
  // Row 1, in no group, comes first, so the empty code leads the list.
  EXPECT_EQ(tube.GroupsInUse, (std::vector<std::string>{"", "B*", "2:"})) << "once each, in register order";
}

// A colon reads as Top MM Group after 0 and as Supergroup after any other digit. A digit with any
// other mark or a blank, a single character, or an empty code is rejected. A character outside its
// alphabet still parses, as Blank or None.
TEST_F(GroupsTubeTest, ParseCodeAcceptsLettersWithAnyMarkAndDigitsOnlyWithAColon) {
  struct Case {
    const char* code;
    bool accepted;
    int id;
    int attribute;
  };
  const MGroupsTube tube(0);
  for (const Case& c :
       {Case{"B*", true, 11, Attributes::Must}, Case{"Z~", true, 35, Attributes::MustNot},
        Case{"C-", true, 12, Attributes::PreferNot}, Case{"D+", true, 13, Attributes::Prefer},
        Case{"0:", true, 0, Attributes::TopGroup}, Case{"1:", true, 1, Attributes::Supergroup},
        Case{"9:", true, 9, Attributes::Supergroup}, Case{"  ", true, Ids::Blank, Attributes::None},
        // Only the first two characters count.
        Case{"B*x", true, 11, Attributes::Must},
        // A character outside its alphabet is no Id or no attribute.
        Case{"b*", true, Ids::Blank, Attributes::Must}, Case{"B?", true, 11, Attributes::None},
        Case{"0*", true, 0, Attributes::Must}, Case{"3*", false, Ids::Blank, Attributes::None},
        Case{"3 ", false, Ids::Blank, Attributes::None}, Case{"B", false, Ids::Blank, Attributes::None},
        Case{"", false, Ids::Blank, Attributes::None}}) {
    // Seeded with -5, so each case shows that ParseCode writes both outputs, even when it rejects
    // the code.
    int id = -5;
    int attribute = -5;
    EXPECT_EQ(tube.ParseCode(c.code, id, attribute), c.accepted) << '"' << c.code << '"';
    EXPECT_EQ(id, c.id) << '"' << c.code << '"';
    EXPECT_EQ(attribute, c.attribute) << '"' << c.code << '"';
  }
}

// One choice in a combo: the indices handed in, the indices as corrected,
// the code and the status.
struct Choice {
  const char* what;
  int id;
  int attribute;
  // idOut and attributeOut are what the call leaves in its in-out arguments.
  int idOut;
  int attributeOut;
  const char* code;
  // The GroupStatus value the call returns.
  int status;
};

// Letters start after the ten digits, so B is 11 and C is 12, matching ParseCode's results.
constexpr int B = Ids::FirstLetter + 1;
constexpr int C = Ids::FirstLetter + 2;
constexpr int Blank = Ids::Blank;
constexpr int NoMark = Attributes::None;

void ExpectChoices(const MGroupsTube& tube, bool byId, std::initializer_list<Choice> choices) {
  for (const Choice& c : choices) {
    int id = c.id;
    int attribute = c.attribute;
    std::string code = "??";
    const int status =
        byId ? tube.CodeFromId(id, attribute, code) : tube.CodeFromAttribute(id, attribute, code);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(id, c.idOut) << c.what;
    EXPECT_EQ(attribute, c.attributeOut) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
  }
}

// A digit forces a colon: 0 gets Top MM Group, other digits Supergroup. A letter keeps a pairing
// mark, but a colon or no mark gives a blank code and ChooseAttribute. A code a player holds (B*,
// 2:) is Chosen, any other is NoMembers. Out-of-range values come back unchanged.
TEST_F(GroupsTubeTest, ChoosingAnIdCorrectsTheAttribute) {
  using namespace GroupStatus;
  ExpectChoices(
      MGroupsTube(0), true,
      {{"a letter with a pairing mark in use", B, Attributes::Must, B, Attributes::Must, "B*", Chosen},
       {"a letter with a pairing mark nobody has", C, Attributes::Prefer, C, Attributes::Prefer, "C+",
        NoMembers},
       {"a digit takes Supergroup", 2, NoMark, 2, Attributes::Supergroup, "2:", Chosen},
       {"another digit", 3, Attributes::Must, 3, Attributes::Supergroup, "3:", NoMembers},
       {"0 takes Top MM Group", 0, Attributes::Supergroup, 0, Attributes::TopGroup, "0:", NoMembers},
       {"a letter with Top MM Group", B, Attributes::TopGroup, B, NoMark, "  ", ChooseAttribute},
       {"a letter with Supergroup", B, Attributes::Supergroup, B, NoMark, "  ", ChooseAttribute},
       {"a letter with no mark", B, NoMark, B, NoMark, "  ", ChooseAttribute},
       {"no Id", Blank, Attributes::Must, Blank, NoMark, "  ", ChooseBoth},
       {"an Id below range", -1, Attributes::Must, -1, Attributes::Must, "  ", BelowRange},
       {"an attribute below range", B, -1, B, -1, "  ", BelowRange},
       {"an Id past the alphabet", Ids::Count, Attributes::Must, Ids::Count, Attributes::Must, "  ",
        AboveRange},
       {"an attribute past the alphabet", B, Attributes::Count, B, Attributes::Count, "  ", AboveRange}});
}

// Top MM Group sets the id to 0. Supergroup keeps a digit other than 0 and blanks anything else. A
// pairing mark keeps a letter and blanks a digit. No mark blanks the id and asks for both.
TEST_F(GroupsTubeTest, ChoosingAnAttributeCorrectsTheId) {
  using namespace GroupStatus;
  ExpectChoices(
      MGroupsTube(0), false,
      {{"a pairing mark with a letter", B, Attributes::Must, B, Attributes::Must, "B*", Chosen},
       {"Top MM Group takes 0", B, Attributes::TopGroup, 0, Attributes::TopGroup, "0:", NoMembers},
       {"Supergroup with a digit", 2, Attributes::Supergroup, 2, Attributes::Supergroup, "2:", Chosen},
       {"Supergroup with 0", 0, Attributes::Supergroup, Blank, Attributes::Supergroup, "  ", ChooseDigit},
       {"Supergroup with a letter", B, Attributes::Supergroup, Blank, Attributes::Supergroup, "  ",
        ChooseDigit},
       {"a pairing mark with a digit", 3, Attributes::Must, Blank, Attributes::Must, "  ", ChooseLetter},
       {"a pairing mark with no Id", Blank, Attributes::MustNot, Blank, Attributes::MustNot, "  ",
        ChooseLetter},
       {"no mark", B, NoMark, Blank, NoMark, "  ", ChooseBoth},
       {"below range", B, -1, B, -1, "  ", BelowRange},
       {"past the alphabet", Ids::Count, NoMark, Ids::Count, NoMark, "  ", AboveRange}});
}

TEST_F(GroupsTubeTest, CellTextIsCodeNameGradeAndLocationAndEmptyOutsideThePlayers) {
  const MGroupsTube tube(0);
  // Code, name, grade and location, joined by tabs.
  EXPECT_EQ(tube.CellText(2), "B*\tA Baker\t27k\tWA - York");
  EXPECT_EQ(tube.CellText(1), "  \tA Abbot\t30k\tEN - Leeds") << "blanks kept";
  // A code the file holds shorter is shown as two characters.
  SetGroup(1, "");
  EXPECT_EQ(tube.CellText(1).substr(0, 3), "  \t");
  // Row 0, negative rows and rows past PlayerCount all give an empty line.
  for (const int outside : {0, -1, tube.PlayerCount + 1}) EXPECT_EQ(tube.CellText(outside), "") << outside;
}

}  // namespace
