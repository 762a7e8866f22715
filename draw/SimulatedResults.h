#pragma once
// Simulated results of the training mode: while the draw mode is Model or
// Test the director may fill the results of the viewed round with results
// drawn at random from the two players' strengths, and clear them again. A
// simulated result is an ordinary result: stored, counted and written like
// a typed one. The random numbers come from Tools::TheRandom (through
// PairTool::RandomBelow), so a seed gives the same results again.

#include "model/Player.h"
#include "model/Values.h"

#include <cstdint>

// RandomResult draws a number from 0 to ResultDrawRange - 1; the top 29
// numbers give the rarer results (unresolved, void, defaults, jigo).
inline constexpr int ResultDrawRange = 1030;

// A player's strength for simulated results, in quarter units:
// (7 x grade + 3 x McMahon score) / 10, truncated towards zero.
int SimulationStrength(const GPlayer& player);

// The probability (0 to 1) that a player of strength a beats one of strength
// b: 0.5 for equal strengths, above 0.5 when a is the stronger.
double WinProbability(int a, int b);

// The codes of a and b for the drawn number r (0 to ResultDrawRange - 1):
// 1029 unresolved both; 1025 to 1028 void both; 1019 to 1024 a lost by
// default, b won by default; 1011 to 1018 the reverse; 1001 to 1010 jigo;
// 0 to 1000 a win for a when r < 1000 x WinProbability(a, b), else a loss,
// and b the opposite.
void ResultOfDraw(int r, int a, int b, ResultCode& codeA, ResultCode& codeB);

// ResultOfDraw for a number drawn by PairTool::RandomBelow(ResultDrawRange).
void RandomResult(int a, int b, ResultCode& codeA, ResultCode& codeB);

// The simulated codes of a board whose players have the strengths black and
// white under the draw mode (DrawModes): RandomResult, except that in Test
// mode a jigo or unresolved game becomes a loss for Black and a win for White.
void SimulatedBoardResult(int black, int white, DrawMode drawMode, ResultCode& blackCode,
                          ResultCode& whiteCode);

// Gives board (1 to the board count of the tournament master's current
// round) a simulated result and stores it with both McMahon scores, the
// missing count, the state and the two player records (and the header when
// the state changed). True for a board with an empty place, which gets no
// result; false for a board outside the round or before the first round. A
// store the file refuses raises the file's error (memory put back).
bool SimulateBoard(int board);

// SimulateBoard for boards 1, 2, ... of the current round, stopping at the
// first that fails (false, or the file's error raised; earlier boards keep
// their results); when all
// succeeded the master is recounted and its state updated. The caller offers
// it only in the draw modes Model and Test, while results may be entered.
bool SimulateRoundResults();

// Clears the results of boards 1, 2, ... of the current round in the same
// way (every player of a board back to no result).
bool ClearRoundResults();
