#include "draw/ModelDraw.h"

#include "draw/CountryClubAnalysis.h"
#include "draw/PairOps.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <cstddef>
#include <vector>

namespace {

// Tries of the model counts; the best of them is kept.
constexpr int ModelTries = 3;

int PlayerCount() { return static_cast<int>(TheTourMaster.playerCount); }
int CurrentRound() { return static_cast<int>(TheTourMaster.currentRound); }

bool AnyoneWaiting() {
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    if (PairTool::Player(slot)->ReadyForDraw()) return true;
  }
  return false;
}

// A group with nobody left to pair can give no player to a float.
bool Exhausted(const PairTool::MMGroup& group) { return group.size <= 0 || group.left <= 0; }

// Players a try marked as paired wait again, as the round's opening left them.
void RestoreWaiting() {
  const PlayerState waiting = CurrentRound() < 2 ? PlayerStates::Registered : PlayerStates::ResultEntered;
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    GPlayer& player = *PairTool::Player(slot);
    if (player.state == PlayerStates::Paired) player.state = waiting;
  }
}

// One try of the model counts over freshly built score groups.
PairMaster::PairCount CountOneTry(std::vector<PairTool::MMGroup>& groups) {
  PairTool::MakeMMGroups(groups);
  PairMaster::PairCount counts{0, 0, 0};
  // An odd group sends one player to the next group. With an even number to
  // pair the last group is never odd here; with an odd number (a manual
  // pairing may open such a round) its odd player has nobody to float to.
  for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
    if (groups[i].left % 2 == 0) continue;
    ++counts.uneven;
    CountFloatPair(groups[i], groups[i + 1], counts.land, counts.club);
  }
  for (PairTool::MMGroup& group : groups) {
    if (group.left != 0) CountUnavoidablePairs(group, counts.land, counts.club);
  }
  return counts;
}

}  // namespace

bool SlidePairing(int& paired) {
  paired = 0;
  // A fresh order gives equal scores in slot order, so every attempt and the
  // final draw slide the same players alike.
  PairTool::InitOrder(PlayerCount() + 1);
  int last = PlayerCount();
  PairTool::SortByMMS(1, last);
  const int waiting = last;
  if (waiting % 2 != 0) return false;

  const int half = waiting / 2;
  for (int i = 1; i <= half; ++i) {
    PairOps::MakeGame(PairTool::DrawOrder[static_cast<std::size_t>(i)],
                      PairTool::DrawOrder[static_cast<std::size_t>(i + half)]);
  }
  paired = 2 * half;
  return true;
}

void MakeIncompleteDraw() {
  const int chance = TheTourMaster.pairing.IncompleteChance();
  if (chance == 0) return;
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    const GPlayer& player = *PairTool::Player(slot);
    const GGame* game = player.RoundGame(CurrentRound());
    const int opponentSlot = game != nullptr ? game->opponent : 0;
    const GPlayer* opponent = TheTourMaster.PlayerAt(opponentSlot);
    if (opponent == nullptr) continue;
    if (PairTool::Attribute(player.group) == '*' || PairTool::Attribute(opponent->group) == '*') continue;
    if (player.state != PlayerStates::Paired) continue;
    if (PairTool::RandomBelow(chance) == 0) PairOps::UnpairTwo(slot, opponentSlot);
  }
}

void ModelCounts(PairMaster::PairCount& model) {
  if (TheTourMaster.pairing.Attempts() > 1) {
    Tools::TheRandom().Seed(TheTourMaster.currentRound * TheTourMaster.playerCount);
  }
  PairTool::InitOrder(PlayerCount() + 1);
  model = {0, 0, 0};
  // Nobody to pair forces no defect; the score groups need someone waiting.
  if (!AnyoneWaiting()) {
    PairTool::ClearOrder();
    return;
  }

  std::vector<PairTool::MMGroup> groups;
  for (int attempt = 0; attempt < ModelTries; ++attempt) {
    const PairMaster::PairCount counts = CountOneTry(groups);
    // On equal counts the later try wins.
    if (attempt == 0 ||
        (counts.uneven <= model.uneven && counts.land <= model.land && counts.club <= model.club))
      model = counts;
    RestoreWaiting();
    groups.clear();
  }
  PairTool::ClearOrder();
}

void CountFloatPair(PairTool::MMGroup& g, PairTool::MMGroup& h, int& country, int& club) {
  if (Exhausted(g) || Exhausted(h)) return;
  const int from = PairTool::RandomBetween(g.first, g.first + g.size - 1);
  const int to = PairTool::RandomBetween(h.first, h.first + h.size - 1);
  GPlayer& a = *PairTool::OrderPlayer(from);
  GPlayer& b = *PairTool::OrderPlayer(to);
  a.state = PlayerStates::Paired;
  b.state = PlayerStates::Paired;
  if (a.country == b.country) {
    ++country;
    if (a.club == b.club) ++club;
  }
  --g.left;
  --h.left;
}

void CountUnavoidablePairs(PairTool::MMGroup& g, int& country, int& club) {
  if (g.left == 0) return;
  int last = g.first + g.size - 1;
  PairTool::ARLands lands;
  PairTool::CountryClubAnalysis(g.first, last, lands);
  g.left = 0;
  // A lone player (the analysis leaves no lands) pairs with nobody of the group.
  if (lands.lands.empty()) return;

  const int half = (last - g.first + 1) / 2;
  const PairTool::ARLand& largest = lands.lands.front();
  const int countryExcess = largest.count > half ? largest.count - half : 0;
  country += countryExcess;
  if (countryExcess == 0 || largest.clubs.empty()) return;
  const int largestClub = largest.clubs.front().count;
  if (largestClub > half) club += largestClub - half;
}
