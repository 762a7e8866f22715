// The draw editor's operations: the handicap text of the draw grid, saving
// an edited draw with its boards renumbered and its handicaps, a hand pair
// stored with its handicap, and the handicap text and marks of a pair.

#include "draw/DrawEdits.h"

#include "DrawFixtures.h"
#include "draw/PairOps.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

using DrawMaster::GHandicap;
using DrawTest::Slot;
namespace Codes = DrawMaster::HandicapCodes;

// ParseHandicap returns stones and komi at four times the typed numbers: "13+80" gives 52 and 320,
// "11-20" gives 44 and -80. Up to 31 stones and 999 komi are accepted. After an error, the stones
// already read stay and komi is 0, except where the error comes before or with the stones ("+5",
// "32"), which leave both at 0.
TEST(DrawEditsHandicapText, EveryFormAndEveryError) {
  struct Row {
    const char* text;
    int code;
    int stones;  // as left, also after an error
    int komi;
  };
  // The overflow rows check that the limits apply to the value and not to the number of digits:
  // "0031" is taken as 31, and a twenty-digit run is refused with the limit's code.
  const std::vector<Row> rows = {
      {"13+80", Codes::Accepted, 52, 320},
      {"11-20", Codes::Accepted, 44, -80},
      {"9", Codes::Accepted, 36, 0},
      {"", Codes::Accepted, 0, 0},
      {"0", Codes::Accepted, 0, 0},
      {"31+999", Codes::Accepted, 124, 3996},
      {"13+", Codes::NoKomi, 52, 0},
      {"13x", Codes::NoSign, 52, 0},
      {"9 ", Codes::NoSign, 36, 0},
      {"13+80x", Codes::KomiNotDigits, 52, 0},
      {"5+80-3", Codes::KomiNotDigits, 20, 0},
      {"+5", Codes::BadCharacter, 0, 0},
      {" 9", Codes::BadCharacter, 0, 0},
      {"5+x", Codes::BadCharacter, 20, 0},
      {"5++3", Codes::BadCharacter, 20, 0},
      {"32", Codes::TooManyStones, 0, 0},
      {"5+1000", Codes::TooMuchKomi, 20, 0},
      // The value is bounded, not the digits: leading zeros are taken, and a
      // run too long for any number is refused without overflowing.
      {"009", Codes::Accepted, 36, 0},
      {"5+0999", Codes::Accepted, 20, 3996},
      {"0031-0000000000000000000000007", Codes::Accepted, 124, -28},
      {"123", Codes::TooManyStones, 0, 0},
      {"0032", Codes::TooManyStones, 0, 0},
      {"99999999999999999999", Codes::TooManyStones, 0, 0},
      {"5+01000", Codes::TooMuchKomi, 20, 0},
      {"5-99999999999999999999", Codes::TooMuchKomi, 20, 0},
  };
  // Both outputs start at -1, and no row expects -1, so each row checks that ParseHandicap writes
  // both values on every path, errors included.
  for (const Row& row : rows) {
    int stones = -1;
    int komi = -1;
    EXPECT_EQ(DrawMaster::ParseHandicap(row.text, stones, komi), row.code) << '"' << row.text << '"';
    EXPECT_EQ(stones, row.stones) << '"' << row.text << '"';
    EXPECT_EQ(komi, row.komi) << '"' << row.text << '"';
  }
}

// Each parse code maps to its own text id, and each text is checked by its opening words only, so
// the rest of the message can change without failing the test.
TEST(DrawEditsHandicapText, EachCodeHasItsMessage) {
  struct Row {
    int code;
    int id;
    const char* start;  // the message begins so
  };
  const std::vector<Row> rows = {
      {Codes::Accepted, TextId::HandicapEditAccepted, "Handicap edit accepted"},
      {Codes::BadCharacter, TextId::HandicapEditBadCharacter, "Invalid character - expecting format"},
      {Codes::NoSign, TextId::HandicapEditNoSign, "Invalid character.  Legal examples are:\n\n 9 - Black"},
      {Codes::NoKomi, TextId::HandicapEditNoKomi, "Must have komi points after + or -"},
      {Codes::KomiNotDigits, TextId::HandicapEditKomiNotDigits, "Invalid character in komi points"},
      {Codes::TooManyStones, TextId::HandicapEditTooManyStones, "Too many stones - must be less than 32"},
      {Codes::TooMuchKomi, TextId::HandicapEditTooMuchKomi, "Too much komi - must be less than 1000"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DrawMaster::HandicapMessage(row.code), row.id) << row.code;
    // Searching backwards from position 0 can only match at the start, so this is a begins-with
    // check.
    EXPECT_EQ(Tools::LoadText(row.id).rfind(row.start, 0), 0u) << row.code;
  }
}

// MakeHandicap keeps its board number and takes what the parse left even on an error, so "13x"
// still gives 52 stones.
TEST(DrawEditsHandicapText, HandicapsOfBoardsAndTheirMerge) {
  EXPECT_EQ(DrawMaster::MakeHandicap(4, "13+80"), (GHandicap{4, 52, 320}));
  EXPECT_EQ(DrawMaster::MakeHandicap(2, "13x"), (GHandicap{2, 52, 0}));

  // After the merge, a board that was loaded but is not among the saved ones (1 and 3) comes back
  // with zero stones and komi, meaning its handicap was deleted. Saved entries stand as given
  // (board 5 keeps 20,40 over the loaded 12), and the list ends up in board order.
  const std::list<GHandicap> loaded = {{1, 8, 0}, {3, 4, 0}, {5, 12, 0}};
  std::list<GHandicap> saved = {{5, 20, 40}, {2, 8, 0}};
  DrawMaster::MergeHandicaps(loaded, saved);
  EXPECT_EQ(saved, (std::list<GHandicap>{{1, 0, 0}, {2, 8, 0}, {3, 0, 0}, {5, 20, 40}}));
}

// Round 1 of 3 drawn for ten players: board b holds slot 2b - 1 (Black)
// against slot 2b, as the draw editor finds it.
class DrawEditsSave : public DrawTest::DrawOrderTest {
 protected:
  void SetUp() override {
    DrawOrderTest::SetUp();
    DrawTest::PlainTour(10, 1, 3);
    GTourMaster& master = TheTourMaster;
    // An empty first entry puts board b at Boards[b]; every board list in these tests starts with
    // it.
    master.Boards = {{}};
    for (int b = 1; b <= 5; ++b) {
      PairOps::SetGame(b, 2 * b - 1, 2 * b, 0, 0);
      master.Boards.push_back({2 * b - 1, 2 * b});
    }
    // Recount after the state change, so the counters match the draw as the editor would open it.
    master.state = TourStates::EditingDraw;
    master.Recount();
  }

  // The board list as it stands now, for comparing.
  static std::vector<std::pair<int, int>> Boards() {
    std::vector<std::pair<int, int>> boards;
    for (const GBoard& board : TheTourMaster.Boards) boards.emplace_back(board.black, board.white);
    return boards;
  }

  // Index 0 is the game of round 1, the only round drawn here.
  static const GGame& Game(int slot) { return Slot(slot).games[0]; }
};

// The list keeps its length. Boards with both players move down in order, and the places freed at
// the end are left empty. Board 4, holding only slot 7, is dropped, so slots 7 and 8 end with no
// board. The handicap typed for board 5 follows its pair to board 3, with White's values negated.
TEST_F(DrawEditsSave, EmptiedBoardsCloseUpAndTypedHandicapsFindTheirBoards) {
  // The editor took boards 2 and 4 apart; the handicap of board 2 went with
  // them, and one was typed for board 5.
  PairOps::UnpairTwo(3, 4);
  PairOps::UnpairTwo(7, 8);
  const std::vector<GBoard> edited = {{}, {1, 2}, {0, 0}, {5, 6}, {7, 0}, {9, 10}};
  std::list<GHandicap> loaded = {{2, 8, 0}};
  std::list<GHandicap> saved = {{5, 12, 40}};

  // SaveDraw empties both handicap lists after using them.
  ASSERT_TRUE(DrawMaster::SaveDraw(edited, loaded, saved));
  EXPECT_EQ(Boards(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {5, 6}, {9, 10}, {0, 0}, {0, 0}}));
  for (const auto& [slot, board] :
       {std::pair{1, 1}, {2, 1}, {5, 2}, {6, 2}, {9, 3}, {10, 3}, {3, 0}, {8, 0}}) {
    EXPECT_EQ(Game(slot).board, board) << "slot " << slot;
  }
  EXPECT_EQ(Game(9).stones, 12);
  EXPECT_EQ(Game(9).komi, 40);
  EXPECT_EQ(Game(10).stones, -12);
  EXPECT_EQ(Game(10).komi, -40);
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(saved.empty());
}

// Board 4's handicap is in the loaded list but not the saved one, so it is cleared. Board 5's
// appears in both and stays. Board 1's new pair takes the 8 stones and -20 komi typed for it.
TEST_F(DrawEditsSave, ChangedPairsAreMadeAfreshAndStandingPairsKeepOrTakeTheirHandicap) {
  PairOps::SetHandicap(7, 8, 8, 0);
  PairOps::SetHandicap(9, 10, 4, 0);
  Slot(1).score = 99;  // stale: the save works the scores out again
  // Boards 1 and 2 swap partners, board 3 swaps colours, board 4's handicap
  // was deleted, board 5 stands untouched.
  const std::vector<GBoard> edited = {{}, {1, 4}, {3, 2}, {6, 5}, {7, 8}, {9, 10}};
  std::list<GHandicap> loaded = {{4, 8, 0}, {5, 4, 0}};
  std::list<GHandicap> saved = {{1, 8, -20}, {5, 4, 0}};

  ASSERT_TRUE(DrawMaster::SaveDraw(edited, loaded, saved));
  EXPECT_EQ(Boards(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 4}, {3, 2}, {6, 5}, {7, 8}, {9, 10}}));

  struct Expected {
    int slot;
    int opponent;
    int colour;
    int stones;
    int komi;
    int board;
  };
  // In each pair Black has colour -1 and White +1, and White holds the negated stones and komi.
  // With one round played, the colour balance equals the colour of this game.
  for (const Expected& e :
       {Expected{1, 4, -1, 8, -20, 1}, Expected{4, 1, +1, -8, 20, 1}, Expected{3, 2, -1, 0, 0, 2},
        Expected{2, 3, +1, 0, 0, 2}, Expected{6, 5, -1, 0, 0, 3}, Expected{5, 6, +1, 0, 0, 3},
        Expected{7, 8, -1, 0, 0, 4}, Expected{8, 7, +1, 0, 0, 4}, Expected{9, 10, -1, 4, 0, 5},
        Expected{10, 9, +1, -4, 0, 5}}) {
    SCOPED_TRACE("slot " + std::to_string(e.slot));
    EXPECT_EQ(Game(e.slot).opponent, e.opponent);
    EXPECT_EQ(Game(e.slot).colour, e.colour);
    EXPECT_EQ(Game(e.slot).stones, e.stones);
    EXPECT_EQ(Game(e.slot).komi, e.komi);
    EXPECT_EQ(Game(e.slot).board, e.board);
    EXPECT_EQ(Slot(e.slot).state, PlayerStates::OnBoard);
    // The tallies count the games as they now stand.
    EXPECT_EQ(Slot(e.slot).colourBalance, e.colour);
  }
  // The stale score of 99 is replaced by what McMahonScore(1) gives.
  EXPECT_EQ(Slot(1).score, Slot(1).McMahonScore(1));
}

// After slot 10 is marked as not playing and his partner is unpaired, the save leaves him out of
// the draw and counts one applied edit.
TEST_F(DrawEditsSave, LeaversLeaveTheDrawAndRoundZeroSavesNothing) {
  // Slot 10 leaves the round; the editor moved his partner out.
  Slot(10).games[0].result = ResultCodes::NotPlaying;
  PairOps::UnpairPlayer(9);
  const std::vector<GBoard> edited = {{}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {0, 0}};
  std::list<GHandicap> loaded;
  std::list<GHandicap> saved;
  ASSERT_TRUE(DrawMaster::SaveDraw(edited, loaded, saved));
  EXPECT_EQ(Slot(10).state, PlayerStates::OutOfDraw);
  EXPECT_EQ(Game(10).opponent, 0);
  EXPECT_EQ(Game(10).board, 0);
  EXPECT_EQ(TheTourMaster.DrawEditsApplied, 1);

  // In round 0 the save refuses and still empties both lists, but leaves the boards and games
  // untouched.
  TheTourMaster.currentRound = 0;
  const auto before = Boards();
  loaded = {{1, 4, 0}};
  saved = {{2, 4, 0}};
  EXPECT_FALSE(DrawMaster::SaveDraw({{}, {3, 2}}, loaded, saved));
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(Boards(), before);
  EXPECT_EQ(Game(3).opponent, 4);
}

// A pair from the editor is made only when its handicap text parses. The first player given (2)
// becomes Black with stones 20 and komi -40 for "5-10", and the other gets komi 40 and board 1.
TEST_F(DrawEditsSave, AHandPairIsStoredOnlyWithAGoodHandicap) {
  PairOps::UnpairTwo(1, 2);
  EXPECT_EQ(DrawMaster::SetBoardHandicap(1, {2, 1}, "13x"), Codes::NoSign);
  EXPECT_EQ(Game(2).opponent, 0);
  EXPECT_EQ(DrawMaster::SetBoardHandicap(1, {2, 1}, "5-10"), Codes::Accepted);
  EXPECT_EQ(Game(2).opponent, 1);
  EXPECT_EQ(Game(2).colour, -1);
  EXPECT_EQ(Game(2).stones, 20);
  EXPECT_EQ(Game(2).komi, -40);
  EXPECT_EQ(Game(1).komi, 40);
  EXPECT_EQ(Game(1).board, 1);
}

// In these rows a gap of 12 between grade codes gives "2", and a gap of 100 gives "24". Beyond 9
// stones the rest is shown as komi: 15 stones at 60 quarter points each is 900, shown as +225, or
// -75 at -20 per stone. With no komi per stone, all 24 stones are shown. McMahon uses scores
// instead of grades. An empty text means no handicap, or a system that gives none.
TEST(DrawEditsPairTexts, TheHandicapTheWeakerWouldTakeAsBlack) {
  struct Row {
    const char* name;
    DrawSystem system;
    GradeCode gradeA;
    GradeCode gradeB;
    QuarterPoints scoreA;
    QuarterPoints scoreB;
    QuarterPoints komiPerStone;
    const char* text;
  };
  const std::vector<Row> rows = {
      {"two stones by grade", DrawSystems::SwissHandicap, -52, -40, 0, 0, 60, "2"},
      {"the stronger as Black", DrawSystems::SwissHandicap, -40, -52, 0, 0, 60, ""},
      {"all play all by grade", DrawSystems::AllPlayAllHandicap, -52, -40, 0, 0, 60, "2"},
      {"under one stone", DrawSystems::SwissHandicap, -46, -40, 0, 0, 60, ""},
      {"komi received", DrawSystems::SwissHandicap, -100, 0, 0, 0, 60, "9+225"},
      {"komi given", DrawSystems::SwissHandicap, -100, 0, 0, 0, -20, "9-75"},
      {"no komi per stone", DrawSystems::SwissHandicap, -100, 0, 0, 0, 0, "24"},
      {"McMahon by score", DrawSystems::McMahon, 0, -40, -20, 0, 60, "4"},
      {"McMahon, the higher score", DrawSystems::McMahon, -40, 0, 0, -20, 60, ""},
      {"Swiss gives none", DrawSystems::Swiss, -52, -40, 0, 0, 60, ""},
      {"Bar Low gives no text", DrawSystems::BarLow, -52, -40, -52, -40, 60, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DrawTest::PlainTour(2, 1, 3);
    TheTourMaster.rules.drawSystem = row.system;
    TheTourMaster.rules.komiPerStone = row.komiPerStone;
    Slot(1).grade = row.gradeA;
    Slot(2).grade = row.gradeB;
    Slot(1).score = row.scoreA;
    Slot(2).score = row.scoreB;
    Slot(1).entryScore = -60;
    Slot(2).entryScore = -60;
    EXPECT_EQ(DrawMaster::HandicapText(&Slot(1), &Slot(2)), row.text);
  }
  // A missing player on either side gives an empty text.
  EXPECT_EQ(DrawMaster::HandicapText(nullptr, &Slot(2)), "");
  EXPECT_EQ(DrawMaster::HandicapText(&Slot(1), nullptr), "");
  // These plain tests share the global tournament, so they reset it themselves.
  ResetTheTourMaster();
}

// "played" is symmetric, and only earlier rounds count, so slot 1 against slot 4 in round 3 is no
// repeat. "reversed" depends on the order of the two slots: (1,3) is marked and (3,1) is not.
// Slots out of range, 0 or 99, clear both marks.
TEST(DrawEditsPairTexts, MarksOfARepeatAndOfTheStrongerTakingBlack) {
  DrawTest::PlainTour(4, 3, 3);
  TheTourMaster.rules.drawSystem = DrawSystems::SwissHandicap;
  DrawTest::PlayGame(1, 1, 2, ResultCodes::Win);
  DrawTest::PlayGame(3, 1, 4, ResultCodes::Win);  // the current round is no repeat
  Slot(3).grade = -20;

  struct Row {
    int a;
    int b;
    bool played;
    bool reversed;
  };
  for (const Row& row :
       {Row{1, 2, true, false}, Row{2, 1, true, false}, Row{1, 4, false, false}, Row{1, 3, false, true},
        Row{3, 1, false, false}, Row{1, 99, false, false}, Row{0, 1, false, false}}) {
    // Both marks start true, so the rows expecting false show that PairingMarks writes them.
    bool played = true;
    bool reversed = true;
    DrawMaster::PairingMarks(row.a, row.b, played, reversed);
    EXPECT_EQ(played, row.played) << row.a << " against " << row.b;
    EXPECT_EQ(reversed, row.reversed) << row.a << " against " << row.b;
  }
  ResetTheTourMaster();
}

}  // namespace
