// The rules dialog's model without a window: what it shows of the
// tournament, the checks of what the director types, the advice before OK,
// and the rules it hands back in the tournament's units.

#include "common/TourFixture.h"
#include "dialogs/RulesTube.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RulesMaster::MRulesTube;

// Eight players, with a padded name and a year, so the title reads "Spring Cup  2004".
class RulesTubeTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(8, 0);
    TheTourMaster.name = "Spring Cup              ";
    TheTourMaster.year = 2004;
  }
};

TEST_F(RulesTubeTest, ShowsTheRulesInTheDirectorsUnits) {
  RulesRecord& rules = TheTourMaster.rules;
  // The values are stored in the tournament's units and shown in the director's units. Unresolved
  // 4 and prize threshold 12 are halved to 2 and 6. Handicap -4, komi 60 and supergroup 8 are
  // quartered to -1, 15 and 2. BarLow shows as index 5, the last draw system name.
  rules.unresolvedScore = 4;
  rules.prizeThreshold = 12;
  rules.handicapAdjustment = -4;
  rules.komiPerStone = 60;
  rules.supergroupDisplacement = 8;
  rules.drawSystem = DrawSystems::BarLow;
  TheTourMaster.boardsPerRoom[1] = 7;
  const MRulesTube tube;
  EXPECT_EQ(tube.Title, "Spring Cup  2004");
  EXPECT_EQ(tube.DrawSystemNames,
            (std::vector<std::string>{"McMahon", "Swiss", "Swiss Handicap", "All play all",
                                      "All play all Handicap", "Bar Low"}));
  EXPECT_EQ(tube.TieBreakNames,
            (std::vector<std::string>{"None", "Cuss", "Cusp", "SoS", "SoSoS", "SoDos", "Wins"}));
  EXPECT_EQ(tube.UnresolvedNames, (std::vector<std::string>{"zero", "jigo", "one"}));
  EXPECT_EQ(tube.DrawSystem, 5);
  EXPECT_EQ(tube.Unresolved, 2);
  EXPECT_EQ(tube.PrizeThreshold, 6);
  EXPECT_EQ(tube.HandicapAdjustment, -1);
  EXPECT_EQ(tube.KomiPerStone, 15);
  EXPECT_EQ(tube.SupergroupDisplacement, 2);
  EXPECT_EQ(tube.BoardsPerRoom[1], 7);

  // Handed back unchanged, every value is the tournament's again.
  const RulesChange::NewRules back = tube.Outcome();
  EXPECT_EQ(back.rules.unresolvedScore, 4);
  EXPECT_EQ(back.rules.prizeThreshold, 12);
  EXPECT_EQ(back.rules.handicapAdjustment, -4);
  EXPECT_EQ(back.rules.komiPerStone, 60);
  EXPECT_EQ(back.rules.supergroupDisplacement, 8);
  EXPECT_EQ(back.rules.drawSystem, DrawSystems::BarLow);
  EXPECT_EQ(back.boardsPerRoom, TheTourMaster.boardsPerRoom);
  EXPECT_EQ(back.pairing, TheTourMaster.GetPairingArea());
}

TEST_F(RulesTubeTest, EditableUpToTournamentCompleted) {
  // Every state from 0 to the last is tried; only states 1 to 7 leave the rules editable.
  for (int state = 0; state <= ToByte(TourStates::Last); ++state) {
    TheTourMaster.state = FromByte<TourState>(static_cast<std::uint8_t>(state));
    EXPECT_EQ(MRulesTube().Editable, state >= 1 && state <= 7) << "state " << state;
  }
}

TEST_F(RulesTubeTest, TheRoundsBoxStartsAtTheLatestRoundDrawn) {
  MRulesTube tube;
  // The rounds box runs from LatestRound up to 12: from 1 that is twelve items, and from 3 it is
  // "3" to "12", ten items.
  EXPECT_EQ(tube.RoundsItems().front(), "1");
  EXPECT_EQ(tube.RoundsItems().size(), 12u);
  tube.LatestRound = 3;
  EXPECT_EQ(tube.RoundsItems().front(), "3");
  EXPECT_EQ(tube.RoundsItems().back(), "12");
  EXPECT_EQ(tube.RoundsItems().size(), 10u);
}

TEST_F(RulesTubeTest, BoardRangesRunOnFromRoomToRoom) {
  // The range runs from the first argument to one less than the second, so 1 and 11 give "1-10".
  // When the second is not greater than the first the room has no boards and the text is empty.
  EXPECT_EQ(MRulesTube::RoomRangeText(1, 11), "1-10");
  EXPECT_EQ(MRulesTube::RoomRangeText(11, 19), "11-18");
  EXPECT_EQ(MRulesTube::RoomRangeText(5, 5), "");
  EXPECT_EQ(MRulesTube::RoomRangeText(5, 0), "");
  MRulesTube tube;
  // Room numbers start at 1. Room 1 holds boards 1-10 and room 2 has none, so room 3 starts at 11,
  // and the total is 10 + 0 + 8 = 18.
  tube.BoardsPerRoom = {10, 0, 8};
  EXPECT_EQ(tube.RoomRange(1), "1-10");
  EXPECT_EQ(tube.RoomRange(2), "");
  EXPECT_EQ(tube.RoomRange(3), "11-18");
  EXPECT_EQ(tube.BoardsTotal(), 18);
}

TEST_F(RulesTubeTest, TheEditsTakeWholeNumbersWithinTheirWidth) {
  struct Case {
    const char* handicap;
    const char* komi;
    const char* supergroup;
    bool taken;
  };
  // Each edit has its own width. The handicap takes up to three characters with an optional sign
  // ("-99", "999", "+5", but not "-100"). Komi takes 0 to 99 with no sign, and the supergroup edit
  // takes one digit. Surrounding blanks are trimmed, while empty text, a lone "-", a decimal and
  // letters are refused.
  const Case cases[] = {
      {"-1", "15", "1", true},   {" 2 ", "0", "9", true},  {"999", "99", "0", true},  {"-99", "7", "3", true},
      {"+5", "7", "3", true},    {"", "15", "1", false},   {"-", "15", "1", false},   {"1", "x", "1", false},
      {"1", "100", "1", false},  {"1", "15", "10", false}, {"-100", "1", "1", false}, {"1", "-1", "1", false},
      {"1.5", "15", "1", false}, {"1", "15", " ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.handicap << "\" \"" << c.komi << "\" \"" << c.supergroup
                                    << '"');
    MRulesTube tube;
    // A marker value; on refusal none of the three edits is stored, so it must survive.
    tube.HandicapAdjustment = 42;
    const std::string refusal = Refusals::TextOf(tube.TakeEdits(c.handicap, c.komi, c.supergroup));
    EXPECT_EQ(refusal.empty(), c.taken) << refusal;
    if (!c.taken) {
      EXPECT_EQ(tube.HandicapAdjustment, 42) << "a refusal stored something";
    }
  }
  MRulesTube tube;
  // The refusal text quotes the entry that failed.
  EXPECT_EQ(Refusals::TextOf(tube.TakeEdits("x1", "1", "1")), "'x1' is not a whole number.");
}

TEST_F(RulesTubeTest, BoardsCellsTakeUpToFourDigitsEmptyBeingNone) {
  struct Case {
    const char* text;
    bool taken;
    int boards;
  };
  // Empty or blank-only text means no boards, and up to four digits are taken. A fifth digit, a
  // sign or letters are refused, and a refused cell also leaves the room at 0 rather than its old
  // 50.
  const Case cases[] = {{"", true, 0},        {"  ", true, 0},     {"12", true, 12}, {"999", true, 999},
                        {"9999", true, 9999}, {"10000", false, 0}, {"-3", false, 0}, {"ab", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MRulesTube tube;
    tube.BoardsPerRoom[4] = 50;
    // Room 5 is stored at index 4, because room numbers start at 1.
    EXPECT_EQ(!tube.TakeBoards(5, c.text), c.taken);
    EXPECT_EQ(tube.BoardsPerRoom[4], c.boards);
  }
}

TEST_F(RulesTubeTest, SearchesAreTakenFromOneToThirty) {
  struct Case {
    const char* text;
    bool taken;
  };
  // Search attempts must be 1 to 30, with blanks allowed around the number; on refusal the
  // variable keeps its old value.
  const Case cases[] = {{"1", true},   {"30", true},   {" 7 ", true}, {"0", false},   {"31", false},
                        {"32", false}, {"999", false}, {"", false},   {"abc", false}, {"-5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int attempts = 3;
    EXPECT_EQ(!MRulesTube::ReadAttempts(c.text, attempts), c.taken);
    if (!c.taken) {
      EXPECT_EQ(attempts, 3);
    }
  }
  int attempts = 3;
  EXPECT_EQ(MRulesTube::ReadAttempts("31", attempts), Refusals::Refusal(TextId::MessageAttemptsRange));
  EXPECT_FALSE(MRulesTube::ReadAttempts(" 12", attempts));
  EXPECT_EQ(attempts, 12);
}

TEST_F(RulesTubeTest, OkAdvisesTheFirstWarningThatApplies) {
  // These are indexes into TieBreakNames, where 4 (SoSoS) is unused here.
  const int none = 0, cuss = 1, cusp = 2, sos = 3, sodos = 5;
  struct Case {
    const char* what;
    int tieOne, tieTwo, segregation, ruleSet, boards, drawn;
    int warning;
  };
  // Warnings are checked in a fixed order and only the first that applies is returned. Two equal
  // tie-breaks, unless both are None, come before the segregation warnings, as the second avoiding
  // case shows. With segregation on, RuleSet 1 and RuleSet 0 each give their own warning. Eighteen
  // boards for twenty drawn gives the too-few-boards warning, and 0 means no warning.
  const Case cases[] = {
      {"nothing to say", sos, none, 0, 0, 10, 10, 0},
      {"both none", none, none, 0, 0, 10, 10, 0},
      {"Cuss twice", cuss, cuss, 0, 0, 10, 10, TextId::WarningTieBreaksEqual},
      {"Cuss then Cusp", cuss, cusp, 0, 0, 10, 10, TextId::WarningCussCusp},
      {"Cusp then Cuss", cusp, cuss, 0, 0, 10, 10, TextId::WarningCussCusp},
      {"SoDos alone", sodos, none, 0, 0, 10, 10, TextId::WarningSodosFlawed},
      {"EGF avoiding, tie-breaks equal", sos, sos, 1, 1, 10, 10, TextId::WarningTieBreaksEqual},
      {"EGF avoiding", sos, none, 1, 1, 10, 10, TextId::WarningEgfSegregation},
      {"NRF avoiding", sos, none, 1, 0, 10, 10, TextId::WarningNrfSegregation},
      {"18 boards for 20", sos, none, 0, 0, 18, 20, TextId::WarningTooFewBoards},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MRulesTube tube;
    tube.TieOne = c.tieOne;
    tube.TieTwo = c.tieTwo;
    tube.Segregation = c.segregation;
    tube.RuleSet = c.ruleSet;
    // One room holding the case's number of boards.
    tube.BoardsPerRoom = {c.boards};
    tube.BoardsInDraw = c.drawn;
    EXPECT_EQ(tube.Warning(), c.warning);
  }
}

TEST_F(RulesTubeTest, PairingParametersRoundTripThroughTheTube) {
  MRulesTube tube;
  // Pars returns the tube's pairing parameters and SetPars replaces them; a field that was not
  // changed keeps the tournament's value.
  PairPars pars = tube.Pars();
  EXPECT_EQ(pars.StoredAttempts(), TheTourMaster.pairing.StoredAttempts());
  pars.SetStoredAttempts(17);
  tube.SetPars(pars);
  EXPECT_EQ(tube.Pars().StoredAttempts(), 17);
  EXPECT_EQ(tube.Pars().IncompleteChance(), TheTourMaster.pairing.IncompleteChance());
}

}  // namespace
