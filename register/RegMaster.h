#pragma once
// The register logic: the rules of the register's fields, the register sort
// and the register's part of closing registration. Free functions with no
// state of their own; they read and change the one tournament master, or the
// tournament handed in where the model works on a tournament of its own
// (a load or a seed built aside before it replaces the master).

#include "model/Player.h"
#include "model/Tour.h"

#include <string>
#include <vector>

namespace RegMaster {

// --- Field rules ---------------------------------------------------------------

// Replaces text with one item per round in round order: the round number
// where the flag is set, else "_" ("__" from round 10 on), the items joined
// by single blanks ("1 2 _ 4"). An empty vector gives the empty text.
void rounds_to_text(const std::vector<bool>& rounds, std::string& text);

// --- Register sort -------------------------------------------------------------

// Stores column and direction (+1, -1, 0) as the tournament's register sort
// and puts the register into that column's order: rows in slot order first,
// then sorted when the column is a register column (0 to 8) and there are
// players; any other column (19 the rank order, -1) leaves slot order. Not
// stable. A club or country code without an entry in its list raises
// SOFTWARE ERROR 809 before any row moves (the rows then stay in slot order).
void sort_register(GTour& tour, int column, int direction);
// The same on the tournament master.
void sort_register(int column, int direction);

// --- Closing registration ------------------------------------------------------

// Sets the player's entry McMahon score (his McMahon grade) from the rules
// and state of tour as they stand: 0 in the systems without McMahon scores;
// his grade while registration is open; from its close the score of his
// digit group, or his grade bounded by the novice and McMahon bars (one step
// below the McMahon bar when he sits out a round).
void set_mcmahon_grade(const GTour& tour, GPlayer& player);
// The same under the tournament master's rules and state.
void set_mcmahon_grade(GPlayer& player);

}  // namespace RegMaster
