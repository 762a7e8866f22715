#include "draw/McMahonBars.h"

#include "draw/DrawDriver.h"
#include "draw/PairOps.h"
#include "model/Board.h"
#include "model/RegisterSort.h"
#include "model/TourMaster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

namespace {

// One grade step, and the depths below the top grade that bound the top
// group: two steps are taken freely, a third only to reach the minimum.
constexpr int GradeStep = 4;
constexpr int TwoGradeSteps = 2 * GradeStep;
constexpr int ThreeGradeSteps = 3 * GradeStep;

// Recommended top-group sizes for one number of rounds.
struct PopulationLimits {
  int minimum;
  int maximum;
};

// Row r - 1 holds r rounds; the "NRF" rules (0) ask for smaller top groups
// than the "EGF" rules (1) once there are four rounds or more.
constexpr int MaxRounds = 12;
constexpr std::array<std::array<PopulationLimits, 2>, MaxRounds> RecommendedLimits{{
    {{{2, 4}, {2, 4}}},
    {{{3, 6}, {3, 5}}},
    {{{4, 8}, {4, 6}}},
    {{{5, 10}, {8, 12}}},
    {{{6, 12}, {12, 18}}},
    {{{7, 15}, {16, 24}}},
    {{{8, 18}, {20, 30}}},
    {{{9, 22}, {24, 36}}},
    {{{10, 26}, {28, 42}}},
    {{{11, 30}, {32, 48}}},
    {{{12, 35}, {36, 54}}},
    {{{13, 40}, {40, 60}}},
}};

bool McMahonLike(DrawSystem system) {
  return system == DrawSystems::McMahon || system == DrawSystems::BarLow;
}

// The grade groups of the players who play every round, in register order
// (sorted by grade, so the strongest group comes first).
std::list<DrawMaster::DGroup> GradeGroups(const GTour& tour) {
  std::list<DrawMaster::DGroup> groups;
  for (std::uint32_t row = 1; row <= tour.playerCount && row < tour.order.size(); ++row) {
    const GPlayer* player = tour.PlayerAt(tour.order[row]);
    if (player == nullptr || !player->PlaysAllRounds()) continue;
    if (groups.empty() || groups.back().grade != player->grade) groups.push_back({0, player->grade});
    ++groups.back().count;
  }
  return groups;
}

int PopulationOf(const std::list<DrawMaster::DGroup>& groups) {
  int population = 0;
  for (const DrawMaster::DGroup& group : groups) population += group.count;
  return population;
}

// The McMahon-like choice over groups that are not empty: the largest run of
// whole grade groups within two grade steps of the top whose size stays
// within the maximum; a group three steps down joins only to reach the
// minimum.
int ChooseTopGroup(const std::list<DrawMaster::DGroup>& groups, int minimum, int maximum, GradeCode& bar,
                   int& population) {
  const GradeCode top = groups.front().grade;
  bar = top;
  population = groups.front().count;
  if (population > maximum) return DrawMaster::AutoBarCodes::TopGroupTooLarge;
  if (population == maximum) return DrawMaster::AutoBarCodes::BarSet;
  int total = 0;
  int depth = 0;
  for (const DrawMaster::DGroup& group : groups) {
    total += group.count;
    const int groupDepth = top - group.grade;
    if (groupDepth > TwoGradeSteps || total > maximum) {
      if (groupDepth == ThreeGradeSteps && total >= minimum && total <= maximum && population < minimum) {
        bar = group.grade;
      }
      return DrawMaster::AutoBarCodes::BarSet;
    }
    population = total;
    bar = group.grade;
    depth = groupDepth;
  }
  if (population < minimum) return DrawMaster::AutoBarCodes::TooSmall;
  return depth != 0 ? DrawMaster::AutoBarCodes::AllAboveBar : DrawMaster::AutoBarCodes::BarSet;
}

// Black's game of the round takes the stones and komi that the pair gets
// under the rules now, White's the same values negated; a board with an
// empty place, or a player without a game of the round, is left alone.
void RecomputeBoardHandicap(GTourMaster& master, const GBoard& board) {
  GPlayer* black = master.PlayerAt(board.black);
  GPlayer* white = master.PlayerAt(board.white);
  const std::size_t index = master.currentRound - 1;
  if (black == nullptr || white == nullptr || index >= black->games.size() || index >= white->games.size()) {
    return;
  }
  int komi = 0;
  int stones = 0;
  PairOps::PairHandicap(*black, *white, komi, stones);
  black->games[index].stones = static_cast<std::int8_t>(stones);
  black->games[index].komi = static_cast<std::int16_t>(komi);
  white->games[index].stones = static_cast<std::int8_t>(-stones);
  white->games[index].komi = static_cast<std::int16_t>(-komi);
}

}  // namespace

namespace DrawMaster {

bool BarPopulationLimits(const GTour& tour, int& minimum, int& maximum) {
  minimum = 0;
  maximum = 0;
  const int rounds = tour.rules.rounds;
  const int ruleSet = tour.rules.ruleSet;
  if (ruleSet > 1 || rounds < 1 || rounds > MaxRounds) return false;
  const PopulationLimits& limits =
      RecommendedLimits[static_cast<std::size_t>(rounds - 1)][static_cast<std::size_t>(ruleSet)];
  minimum = limits.minimum;
  maximum = limits.maximum;
  return true;
}

int AutoBar(GTour& tour, int& population) {
  int minimum = 0;
  int maximum = 0;
  if (!BarPopulationLimits(tour, minimum, maximum)) return AutoBarCodes::NoLimits;
  Tours::SortRegister(tour, SortColumns::Grade, +1);
  population = static_cast<int>(tour.playerCount);
  if (population == 0) return AutoBarCodes::NoPlayers;

  const std::list<DGroup> groups = GradeGroups(tour);
  if (!McMahonLike(tour.rules.drawSystem)) {
    // No McMahon scores to bound: the bar plays no part in these systems.
    population = PopulationOf(groups);
    tour.rules.mcmahonBar = 0;
    return AutoBarCodes::BarSet;
  }
  if (groups.empty()) {
    // Nobody plays every round, so there is no top grade to measure the top
    // group from: the bar stays as the director had it.
    population = 0;
    return AutoBarCodes::NoPlayers;
  }
  GradeCode bar = tour.rules.mcmahonBar;
  const int code = ChooseTopGroup(groups, minimum, maximum, bar, population);
  tour.rules.mcmahonBar = bar;
  return code;
}

int SetEntryScores(GradeCode noviceBar, GradeCode /*handicapBar*/, GradeCode mcmahonBar, GTour& tour) {
  const RulesRecord& rules = tour.rules;
  const bool mcmahonLike = McMahonLike(rules.drawSystem);
  int depth = 0;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    GPlayer* player = tour.PlayerAt(slot);
    if (player == nullptr) continue;
    // The marks follow the bar once the scores are set, so "0:" places
    // nobody here: a player marked at the old bar enters by his grade.
    player->entryScore =
        player->ClosedEntryScore(rules.drawSystem, noviceBar, mcmahonBar, rules.supergroupDisplacement,
                                 GPlayer::TopGroupRule::ByGrade);
    player->score = player->entryScore;
    // An unknown grade says nothing of how far the field reaches above the bar.
    if (mcmahonLike && !GradeCodes::IsUnknown(player->grade))
      depth = std::max(depth, player->grade - mcmahonBar);
  }
  return depth;
}

void RecomputeBarsAndHandicaps() {
  GTourMaster& master = TheTourMaster;
  int population = 0;
  AutoBar(master, population);
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    if (GPlayer* player = master.PlayerAt(slot)) player->group = Tours::NoGroup;
  }
  SetEntryScores(master.rules.noviceBar, master.rules.handicapBar, master.rules.mcmahonBar, master);
  // The top-group mark puts a player at the bar, so it goes to the players
  // the grades put there: not to a strong player who misses a round and
  // starts a step below it.
  Tours::SetTopGroupMarks(master);
  RecomputeScores(master);
  if (master.currentRound == 0) return;
  for (std::size_t board = 1; board < master.Boards.size(); ++board) {
    RecomputeBoardHandicap(master, master.Boards[board]);
  }
}

}  // namespace DrawMaster
