#pragma once
// Tournaments for the draw tests, built in TheTourMaster: a seeded random
// one (players with grades, clubs, countries, group codes and past games),
// and a plain one that a test fills by hand. Every random choice of the
// seeded build comes from its seed; Describe names it in a test's trace so
// that a failing case can be built again.

#include "model/Player.h"
#include "model/Values.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace DrawTest {

// A test that starts with an empty draw order and the seeded generator at its
// default seed, and leaves the draw order empty and the master fresh.
class DrawOrderTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// What a seeded tournament holds.
struct TourPlan {
  // The one source of every random choice of the build.
  unsigned seed = 1;
  // Number of players, slots 1 to players.
  int players = 20;
  // Rounds of the rules (1 to 12).
  int rounds = 5;
  // Rounds already played, 0 to rounds - 1; the tournament stands in round
  // played + 1, opened for its draw.
  int played = 2;
  // The rules' draw system.
  DrawSystem system = DrawSystems::McMahon;
  // The attempts of the pairing parameters (1 shuffles the score groups).
  int attempts = 3;
  // Distinct clubs (1 to 12) and countries (1 to 6) drawn from.
  int clubs = 6;
  int countries = 3;
  // Percent of players without a club ("NOC").
  int noClubPercent = 10;
  // Percent of players with a letter group code: "A" to "C" and one of the
  // attributes '*', '~', '-', '+'; the others have "  ".
  int groupPercent = 0;
  // Percent chance that a player sits out a round, past or current.
  int absentPercent = 0;
  // With true, one more player sits out the current round when the number
  // waiting would be odd.
  bool evenDraw = true;
  // Lowest and highest grade drawn (GradeCode; 20 kyu to 7 dan).
  GradeCode lowestGrade = -80;
  GradeCode highestGrade = 24;
};

// Builds plan's tournament in a fresh TheTourMaster. Entry scores follow the
// grades and bars in McMahon and Bar Low (0 in the other systems); every
// played round pairs the players present at random with colours, float
// marks, results, balances and float counts as the draw would leave them;
// McMahon scores are those after the played rounds; the players of the
// current round wait (state 2 in round 1, 6 later), the others are out of
// the draw (state 3); the float-history counters are counted and the master
// recounted. The draw order is left alone.
void BuildTour(const TourPlan& plan);

// "seed 7, 20 players, 2 of 5 rounds played": for SCOPED_TRACE.
std::string Describe(const TourPlan& plan);

// A fresh TheTourMaster of count players standing in round `round` (0 before
// the first draw) of rounds: every player waiting (state 2 in rounds 0 and
// 1, 6 later), club "NOC", country "XX", group "  ", grade, scores and past
// games all 0 or empty.
void PlainTour(int count, int round, int rounds = 5);

// The player of a slot of TheTourMaster.
GPlayer& Slot(int slot);

// Records a played game of round r (from 1) between slots a (Black) and b
// (White): opponents, colours, the float marks given for a (b's the
// opposite) and the results (b's the mirror of a's), with the colour and
// float tallies. The McMahon scores are left alone.
void PlayGame(int round, int a, int b, ResultCode resultOfA, int floatMarkOfA = 0);

// The draw order becomes slots at positions 1, 2, ... (entry 0 stays 0).
void SetOrder(const std::vector<int>& slots);

// The slots at positions first .. last of the draw order.
std::vector<int> OrderSlots(int first, int last);

// Closes the registration of TheTourMaster as the close-register command
// does: the late players registered to sit out round 1, the proposed McMahon
// bar (raised to the handicap bar when it came out below it), the entry
// scores from the bars, the top-group marks, the state and the whole file.
// Returns AutoBar's code.
int CloseRegistration();

// Checks that every counter of TheTourMaster is what a recount of it gives.
void ExpectCountersAsRecounted();

// Checks that action ends in the draw engine's internal error: the plain
// exception "Unknown pairing message", never ETour.
void ExpectPairError(const std::function<void()>& action);

}  // namespace DrawTest
