#pragma once
// How the players of a stretch of the draw order split into countries and,
// inside each country, into clubs, the largest first. The model counts use
// it to estimate how many same-country and same-club pairs a McMahon score
// group cannot avoid.

#include <string>
#include <vector>

namespace PairTool {

// One club inside a country of an analysed stretch.
struct ARClub {
  // The club code.
  std::string club;
  // Draw-order position where the club's run begins.
  int first = 0;
  // Players of the club in the run.
  int count = 0;
};

// One country of an analysed stretch.
struct ARLand {
  // The country code.
  std::string country;
  // Position of its first club's run.
  int first = 0;
  // Players of the country: the sum of its clubs' counts.
  int count = 0;
  // Players in those of its clubs whose count equals the first club's.
  int tied = 0;
  // Its clubs, largest first.
  std::vector<ARClub> clubs;
};

// The breakdown of a stretch; empty lands and 0 elsewhere before an analysis.
struct ARLands {
  // Position of the first country's run.
  int first = 0;
  // Players of all countries.
  int total = 0;
  // Players in those countries whose count equals the first country's.
  int tied = 0;
  // The countries, largest first.
  std::vector<ARLand> lands;
};

// Analyses draw-order positions first..last into out. A one-position
// stretch leaves out unchanged. Otherwise the stretch is sorted with its
// waiting players first and last is lowered to the last of them; the
// waiting players then end up ordered by country size and club size, each
// marked with both sizes (CountrySize, ClubSize). A country or club whose
// players are not contiguous after that sort gives one record per run.
// A bad stretch or none waiting raises the sort's internal error.
void CountryClubAnalysis(int first, int& last, ARLands& out);

}  // namespace PairTool
