#pragma once
// McMahon bars and entry scores. In McMahon and Bar Low every player enters
// with a McMahon score taken from his grade and the bars: the players at or
// above the McMahon bar start level at the bar, those at or below the novice
// bar level at the novice bar, everyone between at his own grade; the other
// draw systems start everybody at 0. Here the McMahon bar is proposed when
// registration closes, from recommended top-group sizes by the number of
// rounds and the rule set; the entry scores are set from the bars; and after
// the draw system moves between the McMahon-like systems and the others,
// bars, top-group codes, entry scores, scores and the running round's
// handicaps are worked out anew. Nothing here raises of its own accord.

#include "model/Tour.h"
#include "model/Values.h"

#include <cstdint>

namespace DrawMaster {

// One grade group of the automatic bar: the players of one grade who play
// every round. Built and dropped within one AutoBar call.
struct DGroup {
  // Players in the group; at least 1 in a built group.
  std::int32_t count = 0;
  // Their grade.
  GradeCode grade = 0;
};

// The results of AutoBar. The close-register command shows the text
// 10540 + code for a code other than BarSet and stops on NoPlayers and
// NoLimits.
namespace AutoBarCodes {
// The bar is set.
inline constexpr int BarSet = 0;
// No players, or in McMahon and Bar Low nobody who plays every round: the
// bars are unchanged (TextId::AutoBarAllAsleep).
inline constexpr int NoPlayers = 1;
// The top grade group alone is larger than the recommended maximum; the bar
// stands at the top grade (TextId::AutoBarPopulationTooLarge).
inline constexpr int TopGroupTooLarge = 3;
// Everyone who plays every round stays below the recommended minimum
// (TextId::AutoBarTooSmall).
inline constexpr int TooSmall = 4;
// Everyone who plays every round is at or above the bar, in more than one
// grade (TextId::AutoBarAllAboveBar).
inline constexpr int AllAboveBar = 5;
// No recommended sizes for the rules (rule set or rounds out of range):
// nothing was changed.
inline constexpr int NoLimits = 8;
}  // namespace AutoBarCodes

// The recommended smallest and largest top group (players at or above the
// McMahon bar) for the tour's number of rounds and rule set. False, both 0,
// for a rule set other than 0 and 1 or rounds outside 1 to 12.
bool BarPopulationLimits(const GTour& tour, int& minimum, int& maximum);

// Proposes tour's McMahon bar from the grades of the players who play every
// round and returns an AutoBarCodes value; population is the number of
// players at or above the bar (in the Swiss and all-play-all systems, where
// the bar becomes 0, of those who play every round). Except for NoLimits the
// register is left sorted by grade, strongest first.
int AutoBar(GTour& tour, int& population);

// Every player's entry McMahon score, and his McMahon score, from his grade,
// his supergroup ("1:" to "9:") and the bars handed in
// (GPlayer::ClosedEntryScore; the handicap bar plays no part). The
// top-group mark "0:" places nobody: it follows the bar afterwards
// (Tours::SetTopGroupMarks), so a player marked at an old bar enters by his
// grade under the new one. Returns the bar depth that the advice on the
// bar reads: how far the strongest grade lies above the McMahon bar, in
// quarter steps; 0 when no grade lies above it, and outside McMahon and Bar
// Low, where the bar places nobody. Unknown grades do not count.
int SetEntryScores(GradeCode noviceBar, GradeCode handicapBar, GradeCode mcmahonBar, GTour& tour);

// After the draw system of the tournament master moved between the
// McMahon-like systems and the others: the automatic bar, the entry scores
// from the grades alone (every group cleared), the top-group codes ("0:" on
// the players entering at the bar in McMahon and Bar Low, none otherwise),
// the McMahon scores of the current round and, once a round is drawn, the
// stones and komi of every full board of it.
void RecomputeBarsAndHandicaps();

}  // namespace DrawMaster
