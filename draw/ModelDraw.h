#pragma once
// The model draws of the training mode and the model counts of the pairing
// report. In the Model draw mode the automatic draw pairs the players by a
// fixed slide of the score order and may then leave pairs out at random, so
// that the director can practise finishing a draw by hand. Whenever a round
// is opened for drawing, the model counts estimate the fewest uneven games,
// same-club and same-country pairs the coming draw could reach (MODEL), to
// be shown beside the counts of the draw made.
//
// Free functions over TheTourMaster's current round and the draw order; the
// random numbers come from the draw's seeded generator.

#include "draw/PairTool.h"
#include "model/PairPars.h"

// The attempt callback of the Model draw mode: the waiting players in
// McMahon score order (ties by slot), the top half meeting the bottom half
// in order (first with the (h+1)-th, ...) by MakeGame. paired := the
// players paired; false, with nobody paired, when the number waiting is odd.
bool SlidePairing(int& paired);

// Leaves random pairs of the current round out, each of its two players
// drawing one in N (the incomplete-draw chance) to unpair it: nothing for
// N = 0, every pair for N = 1. 'Must Play' pairs and players not
// PlayerStates::Paired (paired, no board) are never touched.
void MakeIncompleteDraw();

// Estimates the best defect counts of the coming draw into model. With more
// than one attempt set the generator is seeded with round x player count
// first; the players' states are left as they were and the draw order
// empty. Three tries over the McMahon score groups: an odd group floats one
// player to the next group (an uneven game), then every group counts the
// same-country and same-club pairs its makeup forces; a try replaces the
// model when none of its counts is larger. {0, 0, 0} with nobody waiting.
void ModelCounts(PairMaster::PairCount& model);

// One float between group g and the next group h: a random player of each
// is marked Paired, a pair of one country counts in country and,
// of one club too, in club; both groups' left counts go down by 1. Nothing
// when either group has nobody left. The picks may repeat a player.
void CountFloatPair(PairTool::MMGroup& g, PairTool::MMGroup& h, int& country, int& club);

// The same-country (and, within that country, same-club) pairs group g
// cannot avoid among its waiting players: a country holding more than half
// of them must meet itself that many times over half. g's left count
// becomes 0. Nothing when it is 0 already.
void CountUnavoidablePairs(PairTool::MMGroup& g, int& country, int& club);
