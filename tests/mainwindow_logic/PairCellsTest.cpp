// The draw grid's decisions without a window: the cells of a board row in
// each name style, an empty place, a repeat pair's comment, and the H+K
// texts the in-cell editor accepts and refuses.

#include "common/TourFixture.h"
#include "draw/DrawEdits.h"
#include "mainwindow/PairCells.h"
#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Col = PairCells::Columns;
namespace Codes = DrawMaster::HandicapCodes;

namespace Styles = PrefsMaster::Styles;

TEST(PairCellsTest, HeadersNameTheColumns) {
  const PairCells::RowTexts headers = PairCells::HeaderTexts();
  // RowTexts is compared as a whole, so a missing, extra or reordered column text fails the check.
  EXPECT_EQ(headers, (PairCells::RowTexts{"", "Black", "H+K", "White", "Comment"}));
}

// The tests read the global TheTourMaster that SetUp fills. The round-1 games it plays give the
// history the repeat-pair test looks up.
class PairCellsRoundTest : public testing::Test {
 protected:
  // Twelve players, two rounds played; round 2 viewed.
  void SetUp() override {
    TestSupport::BuildRegister(12, 0);
    TestSupport::PlayRounds(2);
    // These asserts stop the test early if the fixture did not leave round 2 current with a first
    // board, because the tests below index Boards[1] directly.
    ASSERT_EQ(TheTourMaster.currentRound, 2U);
    ASSERT_GE(TheTourMaster.Boards.size(), 2U);
  }
};

TEST_F(PairCellsRoundTest, BoardRowNamesThePlayersInEachStyle) {
  // Boards[1] is the board shown as number 1. It is taken by value so the tests can build changed
  // boards from it.
  const GBoard board = TheTourMaster.Boards[1];
  const GPlayer& black = *TheTourMaster.PlayerAt(board.black);
  const GPlayer& white = *TheTourMaster.PlayerAt(board.white);
  const std::string blackShort = Tours::FormattedNameText(TheTourMaster, &black);
  // The short form of a name has one initial and then a blank, so character 1 must be a space. The
  // message prints the whole name when it is not.
  ASSERT_EQ(blackShort.substr(1, 1), " ") << "initial, blank, family name: " << blackShort;
  // Each name style gives a different Black cell. None adds the QuarterText of McMahonScore(1) in
  // brackets, and Code adds the grade in brackets. Named gives the bare name, and the unknown
  // style 7 also falls back to the bare name.
  const struct {
    int style;
    std::string blackName;
  } cases[] = {
      {Styles::None, blackShort + " (" + Tours::QuarterText(black.McMahonScore(1)) + ")"},
      {Styles::Code, blackShort + " (" + Tours::GradeText(TheTourMaster, &black) + ")"},
      {Styles::Named, blackShort},
      {7, blackShort},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // The row number passed in is what the Number cell shows, so passing 1 gives "1".
    const PairCells::RowTexts row = PairCells::BoardRow(TheTourMaster, board, 1, c.style);
    EXPECT_EQ(row[Col::Number], "1");
    EXPECT_EQ(row[Col::Black], c.blackName);
    // Only a prefix of the White cell, as long as White's formatted name, is compared. Anything a
    // style appends after the name is not checked.
    EXPECT_EQ(row[Col::White].substr(0, Tours::FormattedNameText(TheTourMaster, &white).size()),
              Tours::FormattedNameText(TheTourMaster, &white));
    // The H+K cell must match Tours::HandicapText for the same two slots, so the grid and the
    // model give the same handicap text.
    EXPECT_EQ(row[Col::Handicap], Tours::HandicapText(TheTourMaster, board.black, board.white));
  }
}

TEST_F(PairCellsRoundTest, AnEmptyPlaceShowsNoHandicapNameOrDefect) {
  // A White of 0 stands for an empty place: a player with no opponent on that board.
  const GBoard alone{TheTourMaster.Boards[1].black, 0};
  const PairCells::RowTexts row = PairCells::BoardRow(TheTourMaster, alone, 3, Styles::Named);
  EXPECT_EQ(row[Col::Number], "3");
  EXPECT_FALSE(row[Col::Black].empty());
  EXPECT_EQ(row[Col::Handicap], "");
  EXPECT_EQ(row[Col::White], "");
  EXPECT_EQ(row[Col::Comment], "");
  // Slot 0 and slot 99, which is past the twelve players, both give an empty name instead of
  // failing.
  EXPECT_EQ(PairCells::NameText(TheTourMaster, 0, Styles::Named), "");
  EXPECT_EQ(PairCells::NameText(TheTourMaster, 99, Styles::Named), "");
}

TEST_F(PairCellsRoundTest, ARepeatPairSaysSoInItsComment) {
  // Board 1 of round 1 put together again in round 2.
  const GPlayer& first = *TheTourMaster.PlayerAt(TheTourMaster.Boards[1].black);
  // games[0] is this player's round-1 game, so its opponent is someone he has already met.
  const int opponent = first.games[0].opponent;
  // An opponent of 0 would mean there was no round-1 game, and the rebuilt board would not be a
  // repeat at all.
  ASSERT_NE(opponent, 0);
  const GBoard again{TheTourMaster.Boards[1].black, opponent};
  const std::string comment = PairCells::BoardRow(TheTourMaster, again, 1, Styles::Named)[Col::Comment];
  // Only the first six characters are checked, so the comment may say more after "repeat".
  EXPECT_EQ(comment.substr(0, 6), "repeat") << comment;
  // The pair of the round as drawn is no repeat.
  const std::string drawn =
      PairCells::BoardRow(TheTourMaster, TheTourMaster.Boards[1], 1, Styles::Named)[Col::Comment];
  // The whole comment is searched, so "repeat" anywhere in it would fail the check.
  EXPECT_EQ(drawn.find("repeat"), std::string::npos) << drawn;
}

// The texts typed into an H+K cell: the code of the check and the message
// it shows (a status message for an accepted text, a box for the others).
TEST(PairCellsTest, HandicapTextsAcceptedAndRefused) {
  // The cases fix the limits. 31+999 is accepted, while 32 stones or 1000 komi are refused. Blanks
  // around the digits and an empty text are accepted. A leading sign counts as a bad character,
  // and a non-sign after the stones gives NoSign. A sign with no digits after it gives NoKomi, and
  // a non-digit inside the komi gives KomiNotDigits.
  const struct {
    const char* text;
    int code;
    int message;
  } cases[] = {
      {"9", Codes::Accepted, TextId::HandicapEditAccepted},
      {" 9 ", Codes::Accepted, TextId::HandicapEditAccepted},
      {"13+80", Codes::Accepted, TextId::HandicapEditAccepted},
      {"5-20", Codes::Accepted, TextId::HandicapEditAccepted},
      {"31+999", Codes::Accepted, TextId::HandicapEditAccepted},
      {"0", Codes::Accepted, TextId::HandicapEditAccepted},
      {"", Codes::Accepted, TextId::HandicapEditAccepted},
      {"+5", Codes::BadCharacter, TextId::HandicapEditBadCharacter},
      {"a", Codes::BadCharacter, TextId::HandicapEditBadCharacter},
      {"12a", Codes::NoSign, TextId::HandicapEditNoSign},
      {"12+", Codes::NoKomi, TextId::HandicapEditNoKomi},
      {"5-", Codes::NoKomi, TextId::HandicapEditNoKomi},
      {"9+8x", Codes::KomiNotDigits, TextId::HandicapEditKomiNotDigits},
      {"32", Codes::TooManyStones, TextId::HandicapEditTooManyStones},
      {"5+1000", Codes::TooMuchKomi, TextId::HandicapEditTooMuchKomi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The message is looked up from the code, not from the text, so each code must map to its own
    // text id.
    const int code = PairCells::CheckHandicap(c.text);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(PairCells::HandicapMessage(code), c.message);
    // Every message id must load to a non-empty text, so no code shows a blank box.
    EXPECT_FALSE(Tools::LoadText(PairCells::HandicapMessage(code)).empty());
  }
}

TEST(PairCellsTest, TheEditBoxMarksTheFirstImpossibleCharacterAndTheCellKeepsNoBlank) {
  // FirstBadCharacter returns the index of the first character that cannot stand where it is, or
  // -1 when there is none. In "12a" the letter at index 2 cannot follow the stones.
  EXPECT_EQ(PairCells::FirstBadCharacter("12a"), 2);
  EXPECT_EQ(PairCells::FirstBadCharacter("13+80"), -1);
  EXPECT_EQ(PairCells::FirstBadCharacter("5-20"), -1);
  EXPECT_EQ(PairCells::FirstBadCharacter(""), -1);
  // A trailing blank counts as bad here, at index 1, even though CheckHandicap accepts " 9 ".
  EXPECT_EQ(PairCells::FirstBadCharacter("9 "), 1);
  EXPECT_EQ(PairCells::FirstBadCharacter("x9y"), 0);
  // StoredHandicap removes every blank, inner ones too, so "1 3+8 0" is stored as "13+80".
  EXPECT_EQ(PairCells::StoredHandicap(" 9 "), "9");
  EXPECT_EQ(PairCells::StoredHandicap("1 3+8 0"), "13+80");
}

TEST(PairCellsTest, AHandMadePairIsWarnedOfARepeatAndOfStrangeColours) {
  // With neither flag set, PairWarning returns Tools::NoText. Each flag alone has its own text,
  // and the two together give one combined text.
  EXPECT_EQ(PairCells::PairWarning(false, false), Tools::NoText);
  EXPECT_EQ(Tools::LoadText(PairCells::PairWarning(true, false)), "Repeat game");
  EXPECT_EQ(Tools::LoadText(PairCells::PairWarning(false, true)), "Strange colours");
  EXPECT_EQ(Tools::LoadText(PairCells::PairWarning(true, true)), "Game repeated and strange colours");
}

}  // namespace
