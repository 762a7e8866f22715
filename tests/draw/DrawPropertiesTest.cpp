// Properties of the McMahon engine's draws over seeded random tournaments
// of every system it serves: whom it pairs and how, what it leaves alone,
// that a seed gives its draw again, that the incremental groups give the
// draw a full rebuild before every pair gives, and in small fields, checked
// by brute force, that it never settles for a repeat or a '~' pair.

#include "DrawFixtures.h"

#include "draw/McMahonEngine.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using DrawTest::Slot;
using McMahon::Regrouping;

// A player as the draw found him.
struct Before {
  bool waiting = false;
  PlayerState state = PlayerStates::Empty;
  std::vector<GGame> games;
  int colour = 0;
  int floatBalance = 0;
  int floatCount = 0;
};

int Players() { return static_cast<int>(TheTourMaster.playerCount); }
int Round() { return static_cast<int>(TheTourMaster.currentRound); }
const GGame& Current(int slot) { return Slot(slot).games[static_cast<std::size_t>(Round() - 1)]; }

std::vector<Before> Snapshot() {
  std::vector<Before> all(static_cast<std::size_t>(Players()) + 1);
  for (int slot = 1; slot <= Players(); ++slot) {
    const GPlayer& p = Slot(slot);
    all[static_cast<std::size_t>(slot)] = {p.ReadyForDraw(), p.state,        p.games,
                                           p.colourBalance,  p.floatBalance, p.floatCount};
  }
  return all;
}

bool SameGame(const GGame& a, const GGame& b) {
  return a.board == b.board && a.opponent == b.opponent && a.komi == b.komi && a.stones == b.stones &&
         a.colour == b.colour && a.floatMark == b.floatMark && a.result == b.result;
}

bool SameGames(const std::vector<GGame>& a, const std::vector<GGame>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameGame(a[i], b[i])) return false;
  }
  return true;
}

// Whether the pair may meet: no earlier game, and not one '~' code.
bool MayMeet(int a, int b) {
  const GPlayer& pa = Slot(a);
  const GPlayer& pb = Slot(b);
  if (::PairTool::Attribute(pa.group) == '~' && pa.group.compare(0, 2, pb.group, 0, 2) == 0) return false;
  return !PairOps::HasPlayed(a, b, Round() - 1);
}

// The players a run paired, as the opponent of every slot (0 none).
struct Draw {
  int paired = 0;
  std::vector<int> opponents;
};

Draw RunEngine(unsigned seed, Regrouping regrouping) {
  Tools::TheRandom().Seed(seed);
  ::PairTool::InitOrder(Players() + 1);
  Draw draw;
  EXPECT_TRUE(McMahon::DrawMcMahon(draw.paired, regrouping));
  ::PairTool::ClearOrder();
  draw.opponents.assign(static_cast<std::size_t>(Players()) + 1, 0);
  for (int slot = 1; slot <= Players(); ++slot)
    draw.opponents[static_cast<std::size_t>(slot)] = Current(slot).opponent;
  return draw;
}

// Undoes a run as the draw driver does between attempts.
void UndoRun() {
  for (int slot = 1; slot <= Players(); ++slot) {
    if (Slot(slot).state == PlayerStates::Paired) PairOps::UnpairTwo(slot, Current(slot).opponent);
  }
}

// Every rule a run must keep, against the players as it found them.
void CheckDraw(const std::vector<Before>& before, const Draw& draw) {
  int paired = 0;
  for (int slot = 1; slot <= Players(); ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const Before& was = before[static_cast<std::size_t>(slot)];
    const GPlayer& p = Slot(slot);
    const GGame& game = Current(slot);
    if (!was.waiting || p.state != PlayerStates::Paired) {
      // Untouched: sitting out, or left waiting by a run that got stuck.
      EXPECT_EQ(p.state, was.state);
      EXPECT_TRUE(SameGames(p.games, was.games));
      EXPECT_EQ(p.colourBalance, was.colour);
      EXPECT_EQ(p.floatBalance, was.floatBalance);
      EXPECT_EQ(p.floatCount, was.floatCount);
      continue;
    }
    ++paired;
    const int o = game.opponent;
    ASSERT_TRUE(o >= 1 && o <= Players() && o != slot) << o;
    const GPlayer& q = Slot(o);
    ASSERT_TRUE(before[static_cast<std::size_t>(o)].waiting);
    ASSERT_EQ(q.state, PlayerStates::Paired);
    ASSERT_EQ(Current(o).opponent, slot) << "paired twice";
    EXPECT_TRUE(MayMeet(slot, o)) << "repeat or '~' pair with " << o;
    // Colours, handicap and komi as the primitives give them.
    ASSERT_TRUE(game.colour == -1 || game.colour == +1);
    EXPECT_EQ(Current(o).colour, -game.colour);
    if (game.colour == -1) {
      int komi = 0;
      int stones = 0;
      PairOps::PairHandicap(p, q, komi, stones);
      EXPECT_EQ(game.stones, stones);
      EXPECT_EQ(game.komi, komi);
      EXPECT_EQ(Current(o).stones, -stones);
      EXPECT_EQ(Current(o).komi, -komi);
    }
    const int mark = p.score > q.score ? -1 : (p.score < q.score ? +1 : 0);
    EXPECT_EQ(game.floatMark, mark);
    EXPECT_EQ(p.colourBalance, was.colour + game.colour);
    EXPECT_EQ(p.floatBalance, was.floatBalance + mark);
    EXPECT_EQ(p.floatCount, was.floatCount + std::abs(mark));
  }
  EXPECT_EQ(paired, draw.paired);
  EXPECT_EQ(draw.paired % 2, 0);
}

// Whether the waiting players can all be paired without a repeat or a '~' pair.
bool CompleteDrawExists(std::vector<int>& open) {
  if (open.empty()) return true;
  const int first = open.back();
  open.pop_back();
  for (std::size_t i = 0; i < open.size(); ++i) {
    const int partner = open[i];
    if (!MayMeet(first, partner)) continue;
    std::vector<int> rest = open;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    if (CompleteDrawExists(rest)) return true;
  }
  return false;
}

class DrawProperties : public DrawTest::DrawOrderTest {};

TEST_F(DrawProperties, SeededTournamentsOfEverySystem) {
  const DrawSystem systems[] = {DrawSystems::McMahon, DrawSystems::BarLow, DrawSystems::Swiss,
                                DrawSystems::SwissHandicap};
  struct Size {
    int players;
    int played;
  };
  const Size sizes[] = {{12, 5}, {40, 2}, {120, 6}, {300, 7}};
  unsigned seed = 100;
  for (const DrawSystem system : systems) {
    for (const Size& size : sizes) {
      DrawTest::TourPlan setup;
      setup.seed = ++seed;
      setup.players = size.players;
      setup.rounds = 8;
      setup.played = size.played;
      setup.system = system;
      setup.clubs = 12;
      setup.countries = 6;
      setup.groupPercent = 15;
      setup.absentPercent = 5;
      SCOPED_TRACE(DrawTest::Describe(setup) + ", system " + testing::PrintToString(system));

      DrawTest::BuildTour(setup);
      const std::vector<Before> before = Snapshot();
      const Draw first = RunEngine(seed, Regrouping::Incremental);
      CheckDraw(before, first);
      EXPECT_GT(first.paired, 0);

      DrawTest::BuildTour(setup);
      const Draw again = RunEngine(seed, Regrouping::Incremental);
      EXPECT_EQ(again.opponents, first.opponents) << "the seed did not give its draw again";

      DrawTest::BuildTour(setup);
      const Draw rebuilt = RunEngine(seed, Regrouping::Rebuild);
      EXPECT_EQ(rebuilt.opponents, first.opponents) << "the incremental groups drew differently";
    }
  }
}

TEST_F(DrawProperties, OneAttemptMixesItsGroupsAndKeepsEveryRule) {
  for (const DrawSystem system : {DrawSystems::McMahon, DrawSystems::Swiss}) {
    DrawTest::TourPlan setup;
    setup.seed = 77 + ToByte(system);
    setup.players = 150;
    setup.rounds = 8;
    setup.played = 4;
    setup.system = system;
    setup.attempts = 1;
    setup.groupPercent = 15;
    SCOPED_TRACE(DrawTest::Describe(setup));
    DrawTest::BuildTour(setup);
    const std::vector<Before> before = Snapshot();
    CheckDraw(before, RunEngine(1, Regrouping::Incremental));
  }
}

TEST_F(DrawProperties, SmallFieldsNeverSettleForARepeat) {
  // Few players and many rounds played: a complete draw without a repeat or
  // a '~' pair often does not exist, and the engine must then stay
  // incomplete. (It never backtracks, so where one exists it may still miss it.)
  int withoutCompleteDraw = 0;
  int complete = 0;
  for (unsigned tour = 1; tour <= 40; ++tour) {
    DrawTest::TourPlan setup;
    setup.seed = 500 + tour;
    setup.players = 6 + static_cast<int>(tour % 3) * 2;
    setup.rounds = 8;
    setup.played = 3 + static_cast<int>(tour % 5);
    setup.system = tour % 2 == 0 ? DrawSystems::McMahon : DrawSystems::Swiss;
    setup.groupPercent = 30;
    SCOPED_TRACE(DrawTest::Describe(setup));
    DrawTest::BuildTour(setup);

    std::vector<int> waiting;
    for (int slot = 1; slot <= Players(); ++slot) {
      if (Slot(slot).ReadyForDraw()) waiting.push_back(slot);
    }
    const int toPair = static_cast<int>(waiting.size());
    const bool exists = CompleteDrawExists(waiting);
    withoutCompleteDraw += exists ? 0 : 1;

    const std::vector<Before> before = Snapshot();
    bool found = false;
    for (unsigned attempt = 0; attempt < 10; ++attempt) {
      const Draw draw = RunEngine(attempt * static_cast<unsigned>(Round()) + static_cast<unsigned>(toPair),
                                  Regrouping::Incremental);
      CheckDraw(before, draw);
      found = found || draw.paired == toPair;
      complete += draw.paired == toPair ? 1 : 0;
      UndoRun();
      for (int slot = 1; slot <= Players(); ++slot) {
        const Before& was = before[static_cast<std::size_t>(slot)];
        ASSERT_EQ(Slot(slot).state, was.state);
        ASSERT_EQ(Slot(slot).colourBalance, was.colour);
        ASSERT_EQ(Slot(slot).floatBalance, was.floatBalance);
        ASSERT_EQ(Slot(slot).floatCount, was.floatCount);
      }
    }
    if (!exists) {
      EXPECT_FALSE(found);
    }
  }
  // Both kinds of field must have come up for the test to mean anything.
  EXPECT_GT(withoutCompleteDraw, 0);
  EXPECT_GT(complete, 0);
}

}  // namespace
