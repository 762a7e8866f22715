#include "model/TourMaster.h"
#include "register/RegMaster.h"

namespace {

// Whether the McMahon scores of the draw system start from grades and bars.
bool UsesEntryScores(DrawSystem system) {
  return system == DrawSystems::McMahon || system == DrawSystems::BarLow;
}

// The digit of a supergroup code ("0:" to "9:"), or -1 for any other group.
int SupergroupDigit(const std::string& group) {
  if (group.empty() || group[0] < '0' || group[0] > '9') return -1;
  return group[0] - '0';
}

// The entry score of a player once registration has closed.
int ClosedEntryScore(const RulesRecord& rules, const GPlayer& player) {
  const int bar = rules.mcmahonBar;
  const int digit = SupergroupDigit(player.group);
  if (digit >= 0) return bar + digit * rules.supergroupDisplacement;
  if (player.grade < rules.noviceBar) return rules.noviceBar;
  if (player.grade < bar) return player.grade;
  // A strong player who sits out a round starts one step below the bar.
  return player.PlaysAllRounds() ? bar : bar - 4;
}

}  // namespace

namespace RegMaster {

void set_mcmahon_grade(const GTour& tour, GPlayer& player) {
  if (!UsesEntryScores(tour.rules.drawSystem))
    player.entryScore = 0;
  else if (tour.state < TourStates::RegistrationClosed)
    player.entryScore = player.grade;
  else
    player.entryScore = static_cast<QuarterPoints>(ClosedEntryScore(tour.rules, player));
}

void set_mcmahon_grade(GPlayer& player) { set_mcmahon_grade(TheTourMaster, player); }

}  // namespace RegMaster
