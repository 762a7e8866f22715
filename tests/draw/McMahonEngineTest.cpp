// Small fixed cases of the McMahon engine where the pairing is known: the
// closed and open passes, the bottom case, the choice of the opponent's
// group, the group-code attributes and segregation by system, and what a
// run leaves behind when it gets stuck or fails.

#include "DrawFixtures.h"

#include "draw/McMahonEngine.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using DrawTest::ExpectPairError;
using DrawTest::PlayGame;
using DrawTest::Slot;

class McMahonEngine : public DrawTest::DrawOrderTest {
 protected:
  // One run over a fresh draw order; returns the players paired.
  static int Draw(McMahon::Regrouping regrouping = McMahon::Regrouping::Incremental) {
    ::PairTool::InitOrder(static_cast<int>(TheTourMaster.playerCount) + 1);
    int paired = -1;
    EXPECT_TRUE(McMahon::DrawMcMahon(paired, regrouping));
    return paired;
  }

  // The slot's opponent in the current round; 0 none.
  static int Opponent(int slot) { return Slot(slot).games[TheTourMaster.currentRound - 1].opponent; }

  // Slots 1 .. scores.size() waiting in round `round`, with those scores.
  static void Scores(int round, const std::vector<int>& scores) {
    DrawTest::PlainTour(static_cast<int>(scores.size()), round);
    for (std::size_t i = 0; i < scores.size(); ++i) {
      Slot(static_cast<int>(i) + 1).score = static_cast<QuarterPoints>(scores[i]);
    }
  }
};

// What a player's draw tallies and state are; compared before and after.
struct Tallies {
  PlayerState state;
  int colour;
  int floatBalance;
  int floatCount;
  bool operator==(const Tallies&) const = default;
};

std::vector<Tallies> AllTallies() {
  std::vector<Tallies> all;
  for (int slot = 1; slot <= static_cast<int>(TheTourMaster.playerCount); ++slot) {
    const GPlayer& p = Slot(slot);
    all.push_back({p.state, p.colourBalance, p.floatBalance, p.floatCount});
  }
  return all;
}

TEST_F(McMahonEngine, TwoPlayersWhoHaveNotMetArePairedInsideTheirGroup) {
  for (auto regrouping : {McMahon::Regrouping::Incremental, McMahon::Regrouping::Rebuild}) {
    Scores(1, {8, 8});
    EXPECT_EQ(Draw(regrouping), 2);
    EXPECT_EQ(Opponent(1), 2);
    EXPECT_EQ(Opponent(2), 1);
    EXPECT_EQ(Slot(1).state, PlayerStates::Paired);
    EXPECT_EQ(Slot(2).state, PlayerStates::Paired);
  }
}

TEST_F(McMahonEngine, AMetPairIsStuckAndBothWaitAgainUntouched) {
  Scores(2, {8, 8});
  PlayGame(1, 1, 2, ResultCodes::Win);
  const auto before = AllTallies();
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(Opponent(1), 0);
  EXPECT_EQ(Opponent(2), 0);
  EXPECT_EQ(AllTallies(), before);
  EXPECT_EQ(Slot(1).state, PlayerStates::ResultEntered);
}

TEST_F(McMahonEngine, ALoneBottomPlayerIsPairedFirstAndUpwards) {
  // Groups of 2, 1 and 1 (scores 12, 8, 4): the bottom player floats up to
  // the single player above him, and the top pair stays together.
  Scores(1, {12, 12, 8, 4});
  EXPECT_EQ(Draw(), 4);
  EXPECT_EQ(Opponent(4), 3);
  EXPECT_EQ(Opponent(1), 2);
  EXPECT_EQ(Slot(4).games[0].floatMark, +1);
  EXPECT_EQ(Slot(3).games[0].floatMark, -1);
  EXPECT_EQ(Slot(1).games[0].floatMark, 0);
}

// Round 3: slots 1 (a) and 4 (c) alone in the groups above and below x (2)
// and y (3), who met in round 1 and so open their group. x is the one the
// player choice takes (the same colour imbalance as y, but Black). Both
// played an absent player in round 2, floating as floatMark says.
void OpenGroupBetween(int scoreAbove, int scoreBelow, int floatMark) {
  DrawTest::PlainTour(6, 3);
  for (int slot : {5, 6}) Slot(slot).state = PlayerStates::OutOfDraw;
  PlayGame(1, 2, 3, ResultCodes::Win);
  PlayGame(2, 2, 5, ResultCodes::Win, floatMark);
  PlayGame(2, 6, 3, ResultCodes::Loss, -floatMark);
  const std::array<int, 4> scores{scoreAbove, 8, 8, scoreBelow};
  for (int slot = 1; slot <= 4; ++slot) Slot(slot).score = static_cast<QuarterPoints>(scores[slot - 1]);
}

TEST_F(McMahonEngine, OpenModeFloatsToTheNearerGroupThenByFloatBalance) {
  struct Case {
    const char* name;
    int above;
    int below;
    int floatMark;
    int opponentOfX;
  };
  const Case cases[] = {
      {"one point above, two below: up", 12, 0, 0, 1},
      {"one point each way, floated down before: up", 12, 4, -1, 1},
      {"one point each way, balanced: down", 12, 4, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenGroupBetween(c.above, c.below, c.floatMark);
    EXPECT_EQ(Draw(), 4);
    EXPECT_EQ(Opponent(2), c.opponentOfX);
    EXPECT_EQ(Opponent(3), 5 - c.opponentOfX);
  }
}

TEST_F(McMahonEngine, AGroupAHundredPointsAwayServesOnlyInClosedMode) {
  // Open: x and y met, and both neighbours lie 400 quarter points away.
  OpenGroupBetween(8 + 400, 8 - 400, 0);
  const auto before = AllTallies();
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(AllTallies(), before);
  // Closed: two lone players as far apart.
  Scores(2, {400, 0});
  EXPECT_EQ(Draw(), 2);
  EXPECT_EQ(Opponent(2), 1);
}

TEST_F(McMahonEngine, ATildePlayerPassesOverAGroupHoldingOnlyHisCode) {
  // The lone bottom player would float to the lone player above him, but
  // both carry "X~": that group counts nobody he may meet, and he goes on
  // to the top group.
  for (unsigned seed = 1; seed <= 5; ++seed) {
    Scores(1, {12, 12, 8, 4});
    Slot(3).group = Slot(4).group = "X~";
    Tools::TheRandom().Seed(seed);
    EXPECT_EQ(Draw(), 4);
    EXPECT_LE(Opponent(4), 2);
    EXPECT_LE(Opponent(3), 2);
  }
}

// Where the round-1 group of SameHalfPairs stands against the McMahon bar.
enum class Bar {
  Below,
  At,
  // At the bar, with rules that keep clubs and countries apart there too.
  AtSegregated,
};

// How often, over seeds 1 to 40, slot 1 meets slot 2 in a round-1 group of
// four: slots 1 and 2 against slots 3 and 4, as codes, clubs and countries say.
int SameHalfPairs(DrawSystem system, const std::array<const char*, 2>& codes, bool clubsApart, Bar bar) {
  int same = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    DrawTest::PlainTour(4, 1);
    TheTourMaster.rules.drawSystem = system;
    // Every player's score is 0.
    TheTourMaster.rules.mcmahonBar = bar == Bar::Below ? 4 : 0;
    TheTourMaster.rules.segregation = bar == Bar::AtSegregated ? 1 : 0;
    for (int slot = 1; slot <= 4; ++slot) {
      const bool firstHalf = slot <= 2;
      Slot(slot).group = codes[firstHalf ? 0 : 1];
      if (clubsApart) {
        Slot(slot).club = firstHalf ? "AAA" : "BBB";
        Slot(slot).country = firstHalf ? "AA" : "BB";
      }
    }
    Tools::TheRandom().Seed(seed);
    ::PairTool::InitOrder(5);
    int paired = 0;
    McMahon::DrawMcMahon(paired);
    EXPECT_EQ(paired, 4) << "seed " << seed;
    if (Slot(1).games[0].opponent == 2) ++same;
  }
  return same;
}

TEST_F(McMahonEngine, GroupAttributesAndSegregationBySystem) {
  enum Expect { Never, Sometimes };
  struct Case {
    const char* name;
    DrawSystem system;
    std::array<const char*, 2> codes;
    bool clubsApart;
    Expect sameHalf;
    Bar bar = Bar::Below;
  };
  const Case cases[] = {
      {"'~' apart in McMahon", DrawSystems::McMahon, {"A~", "B~"}, false, Never},
      {"'~' apart in Swiss too", DrawSystems::Swiss, {"A~", "B~"}, false, Never},
      // The choice takes a '-' player before a blank one in McMahon only.
      {"'-' apart in McMahon", DrawSystems::McMahon, {"A-", "  "}, false, Never},
      {"'-' only a McMahon rule", DrawSystems::Swiss, {"A-", "  "}, false, Sometimes},
      {"clubs apart in McMahon", DrawSystems::McMahon, {"  ", "  "}, true, Never},
      {"clubs apart in Bar Low", DrawSystems::BarLow, {"  ", "  "}, true, Never},
      {"clubs meet in Swiss", DrawSystems::Swiss, {"  ", "  "}, true, Sometimes},
      {"clubs meet in Swiss Handicap", DrawSystems::SwissHandicap, {"  ", "  "}, true, Sometimes},
      // At the bar clubs meet freely unless the rules keep them apart there.
      {"clubs meet at the bar", DrawSystems::McMahon, {"  ", "  "}, true, Sometimes, Bar::At},
      {"clubs apart at the bar too", DrawSystems::McMahon, {"  ", "  "}, true, Never, Bar::AtSegregated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int same = SameHalfPairs(c.system, c.codes, c.clubsApart, c.bar);
    if (c.sameHalf == Never) {
      EXPECT_EQ(same, 0);
    } else {
      EXPECT_GT(same, 0);
    }
  }
}

TEST_F(McMahonEngine, APlusPlayerPrefersHisCodeOverColourInEverySystem) {
  // Round 2: slots 1 and 2 had Black, 3 and 4 White, so the choice takes 1
  // or 2 and colour alone would give him 3 or 4; the '+' code wins.
  for (DrawSystem system : {DrawSystems::McMahon, DrawSystems::Swiss}) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(seed);
      DrawTest::PlainTour(8, 2);
      TheTourMaster.rules.drawSystem = system;
      for (int slot = 5; slot <= 8; ++slot) Slot(slot).state = PlayerStates::OutOfDraw;
      PlayGame(1, 1, 5, ResultCodes::Win);
      PlayGame(1, 2, 6, ResultCodes::Win);
      PlayGame(1, 7, 3, ResultCodes::Loss);
      PlayGame(1, 8, 4, ResultCodes::Loss);
      Slot(1).group = Slot(2).group = "A+";
      Tools::TheRandom().Seed(seed);
      EXPECT_EQ(Draw(), 4);
      EXPECT_EQ(Opponent(1), 2);
      EXPECT_EQ(Opponent(3), 4);
    }
  }
}

TEST_F(McMahonEngine, InternalErrorsAreThePlainPairingMessage) {
  // Nobody waiting: the group build has no one to group.
  DrawTest::PlainTour(4, 1);
  for (int slot = 1; slot <= 4; ++slot) Slot(slot).state = PlayerStates::OutOfDraw;
  ExpectPairError([] { Draw(); });
  // No draw order to work on.
  DrawTest::PlainTour(4, 1);
  ::PairTool::ClearOrder();
  int paired = -1;
  ExpectPairError([&paired] { McMahon::DrawMcMahon(paired); });
  EXPECT_EQ(paired, 0);
}

TEST_F(McMahonEngine, ARunThatFailsPartWayGivesBackEveryPairItMade) {
  // The bottom pair 4-3 is made first; slot 1 has no game for the round, so
  // making the top pair fails inside MakeGame. Slot 3's game still holds a
  // colour his balance counts (MakeGame takes it off when it pairs him).
  Scores(1, {12, 12, 8, 4});
  Slot(3).games[0].colour = +1;
  Slot(3).colourBalance = 1;
  Slot(1).games.clear();
  const auto before = AllTallies();
  const std::vector<GGame> gamesBefore{Slot(2).games[0], Slot(3).games[0], Slot(4).games[0]};
  int paired = -1;
  ::PairTool::InitOrder(5);
  ExpectPairError([&paired] { McMahon::DrawMcMahon(paired); });
  EXPECT_EQ(paired, 0);
  EXPECT_EQ(AllTallies(), before);
  for (int slot = 2; slot <= 4; ++slot) {
    const GGame& game = Slot(slot).games[0];
    const GGame& was = gamesBefore[static_cast<std::size_t>(slot - 2)];
    EXPECT_EQ(game.opponent, was.opponent) << slot;
    EXPECT_EQ(game.colour, was.colour) << slot;
    EXPECT_EQ(game.floatMark, was.floatMark) << slot;
    EXPECT_EQ(game.stones, was.stones) << slot;
    EXPECT_EQ(game.result, was.result) << slot;
  }
}

}  // namespace
