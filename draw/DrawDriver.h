#pragma once
// Round-level operations of the draw: the automatic draw itself is built on
// these.

class GTour;

namespace DrawMaster {

// Every player's McMahon score recomputed from his entry score and his games
// up to the current round of tour.
void RecomputeScores(GTour& tour);

// The same for the tournament master.
void RecomputeScores();

}  // namespace DrawMaster
