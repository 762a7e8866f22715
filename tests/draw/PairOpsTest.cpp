/*
 * Tests the pairing operations of PairOps, all of which act on the shared global TheTourMaster.
 * The operations covered are handicap from a difference, colour and float choice when a pair is
 * made, undoing pairs, fixed games, clearing a round, the met-before check and the errors for bad
 * slots or rounds. SetUp resets the tournament and the random generator. Each test then calls
 * Start to build a fresh tournament, sets the player fields it needs, calls PairOps and checks
 * each player's current game and tallies. Tallies bundles the three per-player counters so that
 * whole-tournament snapshots from AllTallies can be compared before and after undoing. PastGame
 * adds to these counters the same way SumOfGames recomputes them from game records.
 */
#include "draw/PairOps.h"

#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A player's three tallies, compared as one.
struct Tallies {
  // In the cases below each game adds its colour, +1 or -1, to this running sum.
  int colourBalance = 0;
  int floatBalance = 0;
  int floatCount = 0;

  // Memberwise equality, so EXPECT_EQ can compare whole vectors of Tallies.
  bool operator==(const Tallies&) const = default;
};

// Found by googletest through argument-dependent lookup, so a failed comparison prints the three
// numbers rather than raw bytes.
void PrintTo(const Tallies& t, std::ostream* os) {
  *os << "{colour " << t.colourBalance << ", float " << t.floatBalance << ", count " << t.floatCount << "}";
}

Tallies TalliesOf(const GPlayer& player) {
  return {player.colourBalance, player.floatBalance, player.floatCount};
}

// The tallies his game records add up to.
Tallies SumOfGames(const GPlayer& player) {
  Tallies sum;
  for (const GGame& game : player.games) {
    sum.colourBalance += game.colour;
    sum.floatBalance += game.floatMark;
    // Counts magnitude, so a mark of -1 and a mark of +1 each add one float.
    sum.floatCount += std::abs(game.floatMark);
  }
  return sum;
}

// The tournament master with players in the given round of three, each
// ready for the draw and below the McMahon bar.
class PairOpsTest : public ::testing::Test {
 protected:
  // Both resets are needed because the lot-drawn colours read the generator, and every PairOps
  // call reads the global tournament.
  void SetUp() override {
    ResetTheTourMaster();
    Tools::ResetRandom();
  }
  // Keeps this test's players and rules from leaking into the next test that uses the global.
  void TearDown() override { ResetTheTourMaster(); }

  // Every tournament gets three rounds, so games[0..2] exist; currentRound 4 is outside that in
  // the error test.
  void Start(int count, int round, DrawSystem system = DrawSystems::McMahon) {
    ResetTheTourMaster();
    TheTourMaster.rules.rounds = 3;
    TheTourMaster.rules.drawSystem = system;
    TheTourMaster.ReBuild(static_cast<std::uint32_t>(count));
    TheTourMaster.state = TourStates::RegistrationClosed;
    // Current and latest round are set together, so the round being drawn is also the newest one.
    TheTourMaster.currentRound = static_cast<std::uint32_t>(round);
    TheTourMaster.latestRound = static_cast<std::uint32_t>(round);
    for (int slot = 1; slot <= count; ++slot) {
      GPlayer& p = Player(slot);
      // Round 1 or earlier has no results yet, so players start Registered; later rounds start as
      // ResultEntered.
      p.state = round <= 1 ? PlayerStates::Registered : PlayerStates::ResultEntered;
      // Zeroed so each case sets only the scores and grades it tests.
      p.entryScore = 0;
      p.score = 0;
      p.grade = 0;
    }
  }

  // Slots run from 1 to count in bySlot.
  static GPlayer& Player(int slot) { return *TheTourMaster.bySlot[static_cast<std::size_t>(slot)]; }
  // For round 2 this is games[1]; tests that set currentRound to 0 read games[0] directly instead.
  static GGame& Game(int slot) { return Player(slot).games[TheTourMaster.currentRound - 1]; }

  // Gives slot a finished game in round r against opponent, counted in his tallies.
  static void PastGame(int slot, int r, int opponent, int colour, int floatMark) {
    // r is 1-based, so round 1 writes games[0].
    GGame& game = Player(slot).games[static_cast<std::size_t>(r) - 1];
    game.opponent = opponent;
    game.colour = static_cast<std::int8_t>(colour);
    game.floatMark = static_cast<std::int8_t>(floatMark);
    game.result = ResultCodes::Win;
    GPlayer& p = Player(slot);
    // Adds to the tallies exactly what SumOfGames adds for this game, so tallies equal the sum of
    // games after each call.
    p.colourBalance = static_cast<std::int8_t>(p.colourBalance + colour);
    p.floatBalance = static_cast<std::int8_t>(p.floatBalance + floatMark);
    p.floatCount = static_cast<std::uint8_t>(p.floatCount + std::abs(floatMark));
  }

  // One entry per player in slot order, so two snapshots line up player by player.
  static std::vector<Tallies> AllTallies() {
    std::vector<Tallies> all;
    for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
      all.push_back(TalliesOf(Player(static_cast<int>(slot))));
    return all;
  }
};

// --- Handicap for a difference --------------------------------------------

struct DifferenceCase {
  // a and b are the two values compared, adjustment becomes rules.handicapAdjustment, and stones
  // and komi are the expected outputs.
  const char* name;
  int a, b, adjustment, komiPerStone;
  int stones, komi;
};

TEST_F(PairOpsTest, HandicapFromDifference) {
  // The expectations read as follows. Stones are |a - b| plus the adjustment, with anything below
  // a stone giving 0. With a non-zero komi per stone they stop at 36, and each whole 4 beyond that
  // turns into komi. So 56 vs 0 gives 52: 36 stones, and the 16 left give 16 / 4 * 60 = 240 komi.
  // 41 vs 0 gives 37: 36 stones and a leftover of 1 that gives no komi. 468 vs -396 would give far
  // more komi than its field holds, so it is expected at 32767.
  const DifferenceCase cases[] = {
      {"no difference", 8, 8, -4, 60, 0, 0},
      {"one grade gives nothing", 12, 8, -4, 60, 0, 0},
      {"half a grade gives nothing", 10, 8, -4, 60, 0, 0},
      {"two grades one stone", 8, 0, -4, 60, 4, 0},
      {"order does not matter", 8, 20, -4, 60, 8, 0},
      {"no adjustment", 4, 0, 0, 60, 4, 0},
      {"nine stones no komi", 40, 0, -4, 60, 36, 0},
      {"part of a stone beyond nine", 41, 0, -4, 60, 36, 0},
      {"fourteen grades", 56, 0, -4, 60, 36, 240},
      {"komi per stone 0 leaves stones beyond nine", 56, 0, -4, 0, 52, 0},
      {"komi per stone 0 caps at 31 stones", 400, 0, -4, 0, PairOps::MaxStones, 0},
      {"komi per stone 0 just under the cap", 128, 0, -4, 0, 124, 0},
      {"komi kept within its field", 468, -396, -4, 32767, 36, 32767},
      {"negative komi per stone", 56, 0, -4, -60, 36, -240},
  };
  for (const DifferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilt per case so that the adjustment and komi per stone of one case cannot carry into the
    // next.
    Start(2, 1);
    TheTourMaster.rules.handicapAdjustment = static_cast<std::int16_t>(c.adjustment);
    TheTourMaster.rules.komiPerStone = static_cast<QuarterPoints>(c.komiPerStone);
    // The -1 starting values make a call that never writes an output fail the check.
    int komi = -1;
    int stones = -1;
    PairOps::HandicapFromDifference(c.a, c.b, komi, stones);
    EXPECT_EQ(stones, c.stones);
    EXPECT_EQ(komi, c.komi);
  }
}

TEST_F(PairOpsTest, UncappedStonesFitTheGameRecord) {
  // A converted tournament has no komi per stone; a wide McMahon gap must
  // still give a stone count the record holds, not a wrapped negative one.
  Start(2, 1);
  TheTourMaster.rules.komiPerStone = 0;
  // The scores are 456 apart, far beyond the stone cap. Slot 1 has the higher score, so he is
  // White with the negated stone count, and Black's game holds the positive one.
  Player(1).score = 60;
  Player(2).score = -396;
  PairOps::MakeGame(1, 2);
  EXPECT_EQ(Game(2).stones, PairOps::MaxStones);
  EXPECT_EQ(Game(1).stones, -PairOps::MaxStones);
  EXPECT_EQ(Game(1).colour, +1);
}

// --- Handicap and colours by draw system ----------------------------------

struct SystemCase {
  // stonesA and komiA carry the sign stored in a's game. In the first case a's score of 20 against
  // 8 makes a White (+1) with -8 stones. b's game holds the negated values.
  const char* name;
  DrawSystem system;
  int entryA, entryB;  // the bar is 12
  int scoreA, scoreB;
  int gradeA, gradeB;
  int balanceA, balanceB;
  int stonesA, komiA;  // a's game
  int colourA;
};

TEST_F(PairOpsTest, MakeGameHandicapBySystem) {
  const SystemCase cases[] = {
      // McMahon: by score when both are below the bar; the higher score is White.
      {"McMahon two stones", DrawSystems::McMahon, 0, 0, 20, 8, 0, 0, 0, 0, -8, 0, +1},
      {"McMahon no stones still White", DrawSystems::McMahon, 0, 0, 10, 8, 0, 0, 2, -2, 0, 0, +1},
      {"McMahon weaker Black", DrawSystems::McMahon, 0, 0, 8, 20, 0, 0, -2, 2, 8, 0, -1},
      {"McMahon fourteen points", DrawSystems::McMahon, 0, 0, 0, 56, 0, 0, 0, 0, 36, 240, -1},
      {"McMahon one at the bar", DrawSystems::McMahon, 12, 0, 20, 8, 0, 0, 1, 0, 0, 0, -1},
      // Swiss Handicap and All play all Handicap: by grade.
      {"Swiss Handicap", DrawSystems::SwissHandicap, 12, 12, 0, 0, -20, -4, 0, 0, 12, 0, -1},
      {"All play all Handicap", DrawSystems::AllPlayAllHandicap, 12, 12, 0, 0, 8, -4, 0, 0, -8, 0, +1},
      // Bar Low: grades when one is below the bar, scores when both are.
      {"Bar Low one below by grade", DrawSystems::BarLow, 12, 0, 0, 20, 8, -8, 0, 0, -12, 0, +1},
      {"Bar Low both below by score", DrawSystems::BarLow, 0, 4, 20, 8, -20, 4, 0, 0, -8, 0, +1},
      {"Bar Low both above", DrawSystems::BarLow, 12, 16, 20, 8, 12, 0, 1, -1, 0, 0, -1},
      // Swiss and All play all: never a handicap; the lower balance is White.
      {"Swiss", DrawSystems::Swiss, 0, 0, 20, 0, 20, 0, -1, 1, 0, 0, +1},
      {"All play all", DrawSystems::AllPlayAll, 0, 0, 20, 0, 20, 0, 1, 0, 0, 0, -1},
  };
  for (const SystemCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(2, 1, c.system);
    GPlayer& a = Player(1);
    GPlayer& b = Player(2);
    a.entryScore = static_cast<QuarterPoints>(c.entryA);
    b.entryScore = static_cast<QuarterPoints>(c.entryB);
    a.score = static_cast<QuarterPoints>(c.scoreA);
    b.score = static_cast<QuarterPoints>(c.scoreB);
    a.grade = static_cast<GradeCode>(c.gradeA);
    b.grade = static_cast<GradeCode>(c.gradeB);
    a.colourBalance = static_cast<std::int8_t>(c.balanceA);
    b.colourBalance = static_cast<std::int8_t>(c.balanceB);

    // What the draw grid would show for the pair, before it is made.
    int komi = 0;
    int stones = 0;
    // PairHandicap reports sizes only, so it is compared with the absolute expected values.
    PairOps::PairHandicap(a, b, komi, stones);
    EXPECT_EQ(stones, std::abs(c.stonesA));
    EXPECT_EQ(komi, std::abs(c.komiA));

    // MakeGame returns a's colour, which is also written into both games with opposite signs.
    EXPECT_EQ(PairOps::MakeGame(1, 2), c.colourA);
    EXPECT_EQ(Game(1).colour, c.colourA);
    EXPECT_EQ(Game(2).colour, -c.colourA);
    EXPECT_EQ(Game(1).stones, c.stonesA);
    EXPECT_EQ(Game(2).stones, -c.stonesA);
    EXPECT_EQ(Game(1).komi, c.komiA);
    EXPECT_EQ(Game(2).komi, -c.komiA);
    // Making the game adds each player's new colour to his colour balance.
    EXPECT_EQ(a.colourBalance, c.balanceA + c.colourA);
    EXPECT_EQ(b.colourBalance, c.balanceB - c.colourA);
    EXPECT_EQ(a.state, PlayerStates::Paired);
    EXPECT_EQ(Game(1).opponent, 2);
    EXPECT_EQ(Game(2).opponent, 1);
  }
}

// --- Colours and float marks ------------------------------------------------

TEST_F(PairOpsTest, EqualBalancesSwapLastRoundsColours) {
  // Round 2, where slot 1 was Black and slot 2 White in round 1.
  Start(4, 2, DrawSystems::Swiss);
  PastGame(1, 1, 3, -1, 0);
  PastGame(3, 1, 1, +1, 0);
  PastGame(2, 1, 4, +1, 0);
  PastGame(4, 1, 2, -1, 0);
  Player(1).colourBalance = Player(2).colourBalance = 0;  // equal balances, opposite colours last round
  // With balances forced equal, last round's colours decide, so slot 1, Black before, becomes
  // White now.
  EXPECT_EQ(PairOps::MakeGame(1, 2), +1);
  EXPECT_EQ(Game(2).colour, -1);
}

TEST_F(PairOpsTest, EqualBalancesOtherwiseDrawnByLot) {
  // Round 1, the same colour last round, or a bye last round: the colour of a
  // comes from the seeded generator, so a seed decides it every time.
  enum History { kRoundOne, kSameColour, kNoOpponent };
  // Each history leaves the balances equal and gives no last-round swap to follow, so the lot
  // decides.
  for (const History history : {kRoundOne, kSameColour, kNoOpponent}) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << "history " << history << " seed " << seed);
      Start(4, history == kRoundOne ? 1 : 2, DrawSystems::Swiss);
      if (history == kSameColour) {
        PastGame(1, 1, 3, -1, 0);
        PastGame(2, 1, 4, -1, 0);
        Player(1).colourBalance = Player(2).colourBalance = 0;
      } else if (history == kNoOpponent) {
        PastGame(1, 1, 3, -1, 0);
        Player(1).colourBalance = 0;
      }
      Tools::TheRandom().Seed(seed);
      Tools::RandomGenerator same(seed);
      // The expectation holds when MakeGame takes this choice from the first number of the freshly
      // seeded generator: a non-zero draw makes a Black.
      const int expected = same.RandomBelow(2) != 0 ? -1 : +1;
      EXPECT_EQ(PairOps::MakeGame(1, 2), expected);
    }
  }
}

TEST_F(PairOpsTest, FloatMarksFollowTheScores) {
  Start(4, 1, DrawSystems::Swiss);
  Player(1).score = 12;
  Player(2).score = 8;
  Player(3).score = Player(4).score = 8;
  // The arguments put the lower score first, to show that the marks follow the scores and not the
  // argument order.
  PairOps::MakeGame(2, 1);
  EXPECT_EQ(Game(1).floatMark, -1);  // the higher score floats down
  EXPECT_EQ(Game(2).floatMark, +1);
  EXPECT_EQ(TalliesOf(Player(1)).floatBalance, -1);
  EXPECT_EQ(TalliesOf(Player(2)).floatBalance, +1);
  EXPECT_EQ(Player(1).floatCount, 1);
  EXPECT_EQ(Player(2).floatCount, 1);

  // Slots 3 and 4 have equal scores, so neither floats and no tally changes.
  PairOps::MakeGame(3, 4);
  EXPECT_EQ(Game(3).floatMark, 0);
  EXPECT_EQ(Player(3).floatCount, 0);
  EXPECT_EQ(Player(4).floatBalance, 0);
}

// --- Undoing a pair gives back every tally ----------------------------------

TEST_F(PairOpsTest, UnpairRestoresEveryTallyAndIsSafeToRepeat) {
  for (const DrawSystem system : {DrawSystems::McMahon, DrawSystems::Swiss, DrawSystems::BarLow}) {
    SCOPED_TRACE(static_cast<int>(system));
    Start(6, 2, system);
    for (int slot = 1; slot <= 6; ++slot) {
      // The scores come out as 4, 8, 0, 4, 8, 0, and every grade differs, so each system sees
      // distinct pairs.
      Player(slot).score = static_cast<QuarterPoints>(4 * (slot % 3));
      Player(slot).grade = static_cast<GradeCode>(-4 * slot);
      // Round 1 paired 1-2, 3-4 and 5-6 with the even slot White; only slots 1 and 2 floated, slot
      // 1 down and slot 2 up.
      PastGame(slot, 1, slot % 2 == 0 ? slot - 1 : slot + 1, slot % 2 == 0 ? +1 : -1,
               slot <= 2 ? (slot == 1 ? -1 : 1) : 0);
    }
    const std::vector<Tallies> before = AllTallies();
    PairOps::MakeGame(1, 4);
    PairOps::MakeGame(2, 6);
    PairOps::MakeGame(5, 3);
    // Makes sure pairing changed some tally, so the equality after undoing proves something.
    ASSERT_NE(AllTallies(), before);

    for (const auto& [a, b] : {std::pair{1, 4}, std::pair{2, 6}, std::pair{5, 3}}) PairOps::UnpairTwo(a, b);
    EXPECT_EQ(AllTallies(), before);
    for (int slot = 1; slot <= 6; ++slot) {
      EXPECT_EQ(Player(slot).state, PlayerStates::ResultEntered);
      EXPECT_EQ(Game(slot).opponent, 0);
      EXPECT_EQ(Game(slot).colour, 0);
      EXPECT_EQ(Game(slot).floatMark, 0);
      EXPECT_EQ(Game(slot).stones, 0);
      EXPECT_EQ(Game(slot).komi, 0);
    }

    // A second undo, through each player, must not subtract the games again.
    for (int slot = 1; slot <= 6; ++slot) PairOps::UnpairPlayer(slot);
    EXPECT_EQ(AllTallies(), before);
  }
}

TEST_F(PairOpsTest, ReopenedRoundCountsEachGameOnce) {
  // A failed draw leaves its pairs in the round; opening the round again
  // clears only opponents, stones and komi. Pairing and undoing afterwards
  // must leave the tallies equal to the games they count.
  Start(4, 2, DrawSystems::Swiss);
  // Slot 1's higher score makes his new pairs float, so the float tallies are exercised too.
  Player(1).score = 8;
  PastGame(1, 1, 2, -1, 0);
  PastGame(2, 1, 1, +1, 0);
  const std::vector<Tallies> before = AllTallies();
  PairOps::MakeGame(1, 3);
  PairOps::MakeGame(2, 4);
  // Clearing the round keeps colours and float marks in the games but drops the opponents, so the
  // next pairs are made over stale marks.
  PairOps::ClearRoundGames();

  PairOps::MakeGame(1, 4);
  PairOps::MakeGame(3, 2);
  // Passes only if re-pairing replaced each game's earlier colour and float in the tallies instead
  // of adding them a second time.
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(TalliesOf(Player(slot)), SumOfGames(Player(slot))) << slot;
  PairOps::UnpairTwo(1, 4);
  PairOps::UnpairTwo(3, 2);
  EXPECT_EQ(AllTallies(), before);
}

TEST_F(PairOpsTest, SetGameAgainOnTheSamePairCountsOnce) {
  Start(2, 2);
  Player(1).score = 12;
  PairOps::SetGame(1, 1, 2, 8, 20);
  const std::vector<Tallies> once = AllTallies();
  // Same board and pair with new stones and komi; only the handicap should change.
  PairOps::SetGame(1, 1, 2, 12, -20);
  EXPECT_EQ(AllTallies(), once);
  EXPECT_EQ(Game(1).stones, 12);
  EXPECT_EQ(Game(2).komi, 20);
  PairOps::UnpairTwo(1, 2);
  // Start gave these two no past games, so after the undo both are expected at all-zero tallies.
  EXPECT_EQ(AllTallies(), std::vector<Tallies>(2));
}

// --- Unpairing: states by what the game says ------------------------------

TEST_F(PairOpsTest, UnpairPlayerStateFollowsTheRound) {
  struct Case {
    const char* name;
    int round;
    PlayerState state;
    ResultCode result;
    PlayerState expectedState;
    ResultCode expectedResult;
    // Set when the undo is expected to add one to DrawEditsApplied.
    bool drawEdited;
  };
  // A player moves between being on a board and being out of the draw. For example, OnBoard with
  // NotPlaying becomes OutOfDraw and counts one draw edit, while a player already out and not
  // playing counts none.
  const Case cases[] = {
      {"plays round 1", 1, PlayerStates::Paired, ResultCodes::Win, PlayerStates::Registered,
       ResultCodes::NoResult, false},
      {"plays round 2", 2, PlayerStates::OnBoard, ResultCodes::NoResult, PlayerStates::ResultEntered,
       ResultCodes::NoResult, false},
      {"joins the drawn round", 2, PlayerStates::OutOfDraw, ResultCodes::NoResult, PlayerStates::OnBoard,
       ResultCodes::NoResult, true},
      {"leaves the drawn round", 2, PlayerStates::OnBoard, ResultCodes::NotPlaying, PlayerStates::OutOfDraw,
       ResultCodes::NotPlaying, true},
      {"sleeps this round", 2, PlayerStates::OutOfDraw, ResultCodes::NotPlaying, PlayerStates::OutOfDraw,
       ResultCodes::NotPlaying, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(2, c.round);
    Player(1).state = c.state;
    Game(1).result = c.result;
    // A board number is set so that the check below shows the undo clears it.
    Game(1).board = 3;
    PairOps::UnpairPlayer(1);
    EXPECT_EQ(Player(1).state, c.expectedState);
    EXPECT_EQ(Game(1).result, c.expectedResult);
    EXPECT_EQ(Game(1).board, 0);
    EXPECT_EQ(TheTourMaster.DrawEditsApplied, c.drawEdited ? 1 : 0);
  }
}

TEST_F(PairOpsTest, UnpairIgnoresNoPlayerAndNoRound) {
  Start(2, 1);
  PairOps::MakeGame(1, 2);
  const std::vector<Tallies> paired = AllTallies();
  // Slot 0, a slot beyond the two players and a negative slot are ignored quietly here, unlike in
  // MakeGame.
  PairOps::UnpairPlayer(0);
  PairOps::UnpairPlayer(3);
  PairOps::UnpairPlayer(-1);
  PairOps::UnpairTwo(1, 0);
  PairOps::UnpairTwo(0, 2);
  EXPECT_EQ(AllTallies(), paired);
  EXPECT_EQ(Game(1).opponent, 2);

  // With no current round there is no game to undo, so slot 1's round-1 game is kept.
  TheTourMaster.currentRound = 0;
  PairOps::UnpairPlayer(1);
  EXPECT_EQ(AllTallies(), paired);
  EXPECT_EQ(Player(1).games[0].opponent, 2);
}

// --- Fixed games and handicap changes ---------------------------------------

TEST_F(PairOpsTest, SetGameMakesAFixedGame) {
  Start(4, 2);
  Player(3).score = 4;
  Player(1).colourBalance = 2;
  // Slot 1 ends up Black, so his balance drops from 2 to 1, and slot 3 rises to 1 as White. Slot
  // 3's score of 4 is higher, so Black floats up. The stones and komi are stored as given in slot
  // 1's game and negated in slot 3's.
  PairOps::SetGame(7, 1, 3, 12, -40);
  EXPECT_EQ(Player(1).state, PlayerStates::OnBoard);
  EXPECT_EQ(Player(3).state, PlayerStates::OnBoard);
  EXPECT_EQ(Game(1).board, 7);
  EXPECT_EQ(Game(3).board, 7);
  EXPECT_EQ(Game(1).opponent, 3);
  EXPECT_EQ(Game(3).opponent, 1);
  EXPECT_EQ(Game(1).colour, -1);
  EXPECT_EQ(Game(3).colour, +1);
  EXPECT_EQ(Player(1).colourBalance, 1);
  EXPECT_EQ(Player(3).colourBalance, 1);
  EXPECT_EQ(Game(1).stones, 12);
  EXPECT_EQ(Game(1).komi, -40);
  EXPECT_EQ(Game(3).stones, -12);
  EXPECT_EQ(Game(3).komi, 40);
  EXPECT_EQ(Game(1).floatMark, +1);  // Black has the lower score
  EXPECT_EQ(Game(3).floatMark, -1);
}

TEST_F(PairOpsTest, SetHandicapOnlyForOpponents) {
  Start(4, 1);
  PairOps::SetGame(1, 1, 2, 0, 0);
  PairOps::SetHandicap(1, 2, 16, 8);
  EXPECT_EQ(Game(1).stones, 16);
  EXPECT_EQ(Game(1).komi, 8);
  EXPECT_EQ(Game(2).stones, -16);
  EXPECT_EQ(Game(2).komi, -8);

  // Slots 1 and 3 are not paired with each other, so neither game changes.
  PairOps::SetHandicap(1, 3, 20, 0);
  EXPECT_EQ(Game(1).stones, 16);
  EXPECT_EQ(Game(3).stones, 0);
}

TEST_F(PairOpsTest, ClearRoundGamesKeepsBoardColourFloatAndResult) {
  Start(2, 1);
  Player(1).score = 12;
  PairOps::SetGame(2, 1, 2, 8, 4);
  // A result is set to show that clearing keeps it.
  Game(1).result = ResultCodes::Win;
  PairOps::ClearRoundGames();
  for (int slot : {1, 2}) {
    EXPECT_EQ(Game(slot).opponent, 0);
    EXPECT_EQ(Game(slot).stones, 0);
    EXPECT_EQ(Game(slot).komi, 0);
    EXPECT_EQ(Game(slot).board, 2);
    EXPECT_NE(Game(slot).colour, 0);
    EXPECT_NE(Game(slot).floatMark, 0);
  }
  EXPECT_EQ(Game(1).result, ResultCodes::Win);

  PairOps::SetGame(2, 1, 2, 8, 4);
  // With no current round the clear does nothing, so the pair made just above stays.
  TheTourMaster.currentRound = 0;
  PairOps::ClearRoundGames();
  EXPECT_EQ(Player(1).games[0].opponent, 2);
}

// --- Met before ---------------------------------------------------------------

TEST_F(PairOpsTest, HasPlayed) {
  Start(4, 3);
  // Slot 1 met slot 3 in round 2 only.
  PastGame(1, 2, 3, -1, 0);
  EXPECT_FALSE(PairOps::HasPlayed(1, 3, 0));
  // HasPlayed looks at rounds 1 to the given count, so a count of 1 misses the round-2 game and 2
  // finds it.
  EXPECT_FALSE(PairOps::HasPlayed(1, 3, 1));
  EXPECT_TRUE(PairOps::HasPlayed(1, 3, 2));
  EXPECT_TRUE(PairOps::HasPlayed(1, 3, 99));  // beyond the rounds played
  EXPECT_FALSE(PairOps::HasPlayed(1, 2, 3));
  EXPECT_FALSE(PairOps::HasPlayed(3, 1, 3));  // only a's games are read
}

// --- Internal errors ------------------------------------------------------------

TEST_F(PairOpsTest, BadSlotsAndNoRoundAreInternalErrorsThatChangeNothing) {
  Start(2, 1);
  // Passes only if the call throws runtime_error with the unknown-pairing message; a normal return
  // is a failure, and any other exception escapes and fails the test.
  const auto expectPairError = [](const std::function<void()>& call, const char* what) {
    SCOPED_TRACE(what);
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), PairTool::UnknownPairingMessage);
    }
  };
  expectPairError([] { PairOps::MakeGame(0, 1); }, "MakeGame slot 0");
  expectPairError([] { PairOps::MakeGame(1, 3); }, "MakeGame slot beyond");
  expectPairError([] { PairOps::MakeGame(1, 1); }, "MakeGame with himself");
  expectPairError([] { PairOps::SetGame(1, 1, 3, 0, 0); }, "SetGame slot beyond");
  expectPairError([] { PairOps::SetGame(1, 2, 2, 0, 0); }, "SetGame with himself");
  expectPairError([] { PairOps::SetHandicap(0, 2, 0, 0); }, "SetHandicap slot 0");
  // HasPlayed checks its slots as well, though it changes nothing.
  expectPairError([] { PairOps::HasPlayed(1, 3, 1); }, "HasPlayed slot beyond");
  TheTourMaster.currentRound = 0;
  expectPairError([] { PairOps::MakeGame(1, 2); }, "MakeGame round 0");
  expectPairError([] { PairOps::SetGame(1, 1, 2, 0, 0); }, "SetGame round 0");
  expectPairError([] { PairOps::SetHandicap(1, 2, 0, 0); }, "SetHandicap round 0");
  TheTourMaster.currentRound = 4;  // beyond the players' games
  expectPairError([] { PairOps::MakeGame(1, 2); }, "MakeGame round beyond the games");

  // None of the failed calls may have left a trace: both players are still Registered, with zero
  // tallies and no opponent in round 1.
  for (int slot : {1, 2}) {
    EXPECT_EQ(Player(slot).state, PlayerStates::Registered);
    EXPECT_EQ(TalliesOf(Player(slot)), Tallies{});
    EXPECT_EQ(Player(slot).games[0].opponent, 0);
  }
}

}  // namespace
