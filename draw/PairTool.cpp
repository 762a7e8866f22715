/*
 * Holds the draw toolkit's working state and helpers: the shared draw order, the internal-error
 * exit, slot and position lookup, random numbers, the float-history recount, the McMahon score
 * groups and the mark-byte and group-code readers. InitOrder fills DrawOrder with entries equal to
 * their index, the filters reorder it, OrderPlayer turns a position into a player through Player,
 * and ClearOrder empties it again after each draw step. MakeMMGroups relies on SortByMMS having
 * put the waiting players first.
 */
#include "draw/PairTool.h"

#include "model/TourMaster.h"
#include "tools/ETour.h"
#include "tools/Random.h"
#include "tools/Text.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string_view>

namespace {

int PlayerCount() { return static_cast<int>(TheTourMaster.playerCount); }

}  // namespace

namespace PairTool {

std::vector<int> DrawOrder;

void PairError(int id) {
  // Only ids without text are raised here, so every call so far ends with this plain exception.
  if (Tools::LoadText(id).empty()) throw std::runtime_error(UnknownPairingMessage);
  ToolsGUI::ThrowTour(ErrorClasses::Software, PairModuleId, PairFunctionId, static_cast<std::int16_t>(id));
}

void InitOrder(int n) {
  if (n <= 0) PairError(Errors::OrderSize);
  try {
    // Both allocation failures map to the one id OrderMemory, so callers see a single error
    // whatever the cause.
    DrawOrder.resize(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    PairError(Errors::OrderMemory);
  } catch (const std::length_error&) {
    PairError(Errors::OrderMemory);
  }
  // With n = player count + 1, positions 1..count hold slots 1..count and entry 0 stays unused.
  for (int i = 0; i < n; ++i) DrawOrder[static_cast<std::size_t>(i)] = i;
}

void ClearOrder() { DrawOrder.clear(); }

bool ValidRange(int first, int last) {
  // Both limits hold: a size of 11 with 8 players gives 8, and a size of 5 with 8 players gives 4.
  const int highest = std::min(static_cast<int>(DrawOrder.size()) - 1, PlayerCount());
  return 1 <= first && first <= last && last <= highest;
}

GPlayer* OrderPlayer(int position) {
  if (position < 1 || position > PlayerCount() || position >= static_cast<int>(DrawOrder.size()))
    PairError(Errors::BadPosition);
  return Player(DrawOrder[static_cast<std::size_t>(position)]);
}

GPlayer* Player(int slot) {
  if (slot < 1 || slot > PlayerCount()) PairError(Errors::BadSlot);
  return TheTourMaster.bySlot[static_cast<std::size_t>(slot)];
}

int RandomBelow(int n) { return Tools::TheRandom().RandomBelow(n); }

int RandomBetween(int a, int b) { return Tools::TheRandom().RandomBetween(a, b); }

void CountFloatCodes() {
  // A player with fewer game records than the current round is counted only over the records he
  // has: round 3 with 2 games counts 2.
  const std::size_t rounds = TheTourMaster.currentRound;
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    GPlayer& player = *Player(slot);
    player.floatDownWon = 0;
    player.floatUpLost = 0;
    const std::size_t counted = std::min(rounds, player.games.size());
    for (std::size_t r = 0; r < counted; ++r) {
      const GGame& game = player.games[r];
      if (game.floatMark == -1 && game.result == ResultCodes::Win) ++player.floatDownWon;
      if (game.floatMark == +1 && game.result == ResultCodes::Loss) ++player.floatUpLost;
    }
  }
}

void MakeMMGroups(std::vector<MMGroup>& groups) {
  groups.clear();
  int last = PlayerCount();
  // SortByMMS lowers last to the last waiting position, so the groups hold waiting players only.
  SortByMMS(1, last);

  const GradeCode handicapBar = TheTourMaster.rules.handicapBar;
  for (int p = 1; p <= last; ++p) {
    GPlayer& member = *OrderPlayer(p);
    // The order descends by score, so a drop starts a new group: scores 5, 5, 3 give groups at
    // positions 1 (size 2) and 3 (size 1).
    if (groups.empty() || member.score < groups.back().score) {
      MMGroup group;
      group.score = member.score;
      group.first = p;
      groups.push_back(group);
    }
    MMGroup& group = groups.back();
    ++group.size;
    ++group.left;
    if (member.grade <= handicapBar) ++group.barCount;
    member.groupIndex = static_cast<std::int16_t>(groups.size() - 1);
  }

  // One attempt is never drawn again, so its groups are mixed by a generator
  // of their own and the seeded one stays untouched. Mixing each group after
  // the sort orders its members as mixing the whole order before would, and
  // leaves the players who are not waiting alone.
  if (TheTourMaster.pairing.Attempts() == 1) {
    for (const MMGroup& group : groups) {
      const auto begin = DrawOrder.begin() + group.first;
      Tools::Shuffle(begin, begin + group.size, Tools::ShuffleRandom());
    }
  }
}

std::int16_t CountrySize(const GPlayer& player) {
  // The low byte comes from marks[0] and the high byte from marks[1]: 0x2C and 0x01 read as 300.
  return static_cast<std::int16_t>(player.marks[0] | (player.marks[1] << 8));
}

std::int16_t ClubSize(const GPlayer& player) {
  return static_cast<std::int16_t>(player.marks[2] | (player.marks[3] << 8));
}

char Attribute(const std::string& groupCode) { return groupCode.size() < 2 ? '\0' : groupCode[1]; }

int AttributeIndex(const std::string& groupCode) {
  const char attribute = Attribute(groupCode);
  const std::size_t at = std::string_view(Tours::GroupMarks).find(attribute);
  // A code under two characters yields '\0', which counts as absent.
  return attribute == '\0' || at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace PairTool
