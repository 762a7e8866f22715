#include "draw/RoundTable.h"

#include "draw/McMahonEngine.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

using PairTool::DrawOrder;

int PlayerCount() { return static_cast<int>(TheTourMaster.playerCount); }
int CurrentRound() { return static_cast<int>(TheTourMaster.currentRound); }

int& At(int position) { return DrawOrder[static_cast<std::size_t>(position)]; }

// The rounds a stretch is bucketed by: 1 .. the current round, and at least
// one so that a stretch always has a bucket to land in.
int BucketCount() { return std::max(CurrentRound(), 1); }

// The fold pairing of positions first..last: calls pair(k, a, b) for k = 1,
// 2, ... with the positions a = first + k - 1 and b = last - k + 1; the
// middle position of an odd stretch is left out.
template <typename PairFn>
void ForEachFoldPair(int first, int last, PairFn pair) {
  const int pairs = (last - first + 1) / 2;
  for (int k = 1; k <= pairs; ++k) pair(k, first + k - 1, last - k + 1);
}

// Both players of a round-robin pair are fixed on their game: undoing the
// attempts (state 4) must leave them.
void FixPair(int a, int b) {
  PairTool::Player(a)->state = PlayerStates::OnBoard;
  PairTool::Player(b)->state = PlayerStates::OnBoard;
}

// The position of the player who takes Black on board k of an all-play-all
// of n players, whose fold pairs positions k and n + 1 - k. Board 1 keeps
// the player at position 1, who never moves when the stretch is turned, so
// he alternates colour with the round; the other boards alternate by board.
int BlackPosition(int k, int n) {
  const bool blackFromBottom = k == 1 ? CurrentRound() % 2 != 0 : k % 2 == 0;
  return blackFromBottom ? n + 1 - k : k;
}

}  // namespace

namespace Pair {

PRoundTable::PRoundTable(int first, int last) : first_(first) {
  if (!PairTool::ValidRange(first, last)) PairTool::PairError(PairTool::Errors::BadPosition);
  const int count = last - first + 1;
  table_.assign(static_cast<std::size_t>(count), std::vector<int>(static_cast<std::size_t>(count), 0));

  // Who stands where in the stretch, by slot; -1 outside it.
  std::vector<int> rowOfSlot(static_cast<std::size_t>(PlayerCount()) + 1, -1);
  for (int i = 0; i < count; ++i) {
    const int slot = At(first + i);
    if (slot < 1 || slot > PlayerCount()) PairTool::PairError(PairTool::Errors::BadSlot);
    rowOfSlot[static_cast<std::size_t>(slot)] = i;
  }
  // Rounds ascend, so a pair that met more than once keeps the latest round.
  for (int i = 0; i < count; ++i) {
    const GPlayer& player = *PairTool::OrderPlayer(first + i);
    const std::size_t rounds = std::min(static_cast<std::size_t>(CurrentRound()), player.games.size());
    for (std::size_t r = 0; r < rounds; ++r) {
      const int opponent = player.games[r].opponent;
      if (opponent < 1 || opponent > PlayerCount()) continue;
      const int j = rowOfSlot[static_cast<std::size_t>(opponent)];
      if (j >= 0) table_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = static_cast<int>(r) + 1;
    }
  }

  // Players who met someone of the stretch earliest come first, those who
  // met nobody of it last; each bucket in slot order.
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(BucketCount()));
  for (int i = 0; i < count; ++i) {
    const int bucket = std::clamp(EarliestRound(i), 1, BucketCount()) - 1;
    buckets[static_cast<std::size_t>(bucket)].push_back(At(first + i));
  }
  int position = first;
  for (const std::vector<int>& bucket : buckets) {
    if (bucket.empty()) continue;
    std::copy(bucket.begin(), bucket.end(), DrawOrder.begin() + position);
    PairTool::SortByNumber(position, position + static_cast<int>(bucket.size()) - 1);
    position += static_cast<int>(bucket.size());
  }

  // Growing prefixes: the one that ends with the bucket of round r is turned
  // until it repeats no game of the rounds before r. A prefix that cannot
  // manage that does not stop the search: its players may well fit once
  // the later buckets join them (two who met in round 1 and two who met
  // nobody of the stretch), and only the last turn, of the whole stretch
  // against every round before the current one, decides.
  int sum = 0;
  for (std::size_t k = 0; k < buckets.size(); ++k) {
    sum += static_cast<int>(buckets[k].size());
    if (sum > 0) Rotate(sum, static_cast<int>(k));
  }
}

int PRoundTable::EarliestRound(int row) const {
  int earliest = 0;
  if (row >= 0 && static_cast<std::size_t>(row) < table_.size()) {
    for (const int round : table_[static_cast<std::size_t>(row)]) {
      if (round != 0 && (earliest == 0 || round < earliest)) earliest = round;
    }
  }
  return earliest != 0 ? earliest : CurrentRound();
}

bool PRoundTable::HasRepeat(int count, int rounds) const {
  if (rounds == 0) return false;
  for (int k = 0; k < count / 2; ++k) {
    if (PairOps::HasPlayed(At(first_ + k), At(first_ + count - 1 - k), rounds)) return true;
  }
  return false;
}

bool PRoundTable::Rotate(int count, int rounds) {
  ok_ = 0;
  for (int turn = 0; turn < count; ++turn) {
    if (!HasRepeat(count, rounds)) {
      ok_ = 1;
      break;
    }
    // The circle method: the player at first stays, the last moves up next
    // to him and the others move one position on.
    if (count > 2) {
      const auto begin = DrawOrder.begin() + first_;
      std::rotate(begin + 1, begin + count - 1, begin + count);
    }
  }
  return ok_ != 0;
}

bool DrawRound(int& paired) {
  PairTool::InitOrder(PlayerCount() + 1);
  paired = 0;
  switch (TheTourMaster.rules.drawSystem) {
    case DrawSystems::McMahon:
    case DrawSystems::BarLow:
      return McMahon::DrawMcMahon(paired);
    case DrawSystems::Swiss:
      return DrawSwiss(paired);
    case DrawSystems::SwissHandicap:
      return DrawSwissHandicap(paired);
    default:
      return false;
  }
}

bool DrawSwiss(int& paired) { return McMahon::DrawMcMahon(paired); }

bool DrawSwissHandicap(int& paired) { return McMahon::DrawMcMahon(paired); }

bool DrawMustPlayGroups(int& paired) {
  paired = 0;
  PairTool::InitOrder(PlayerCount() + 1);
  int last = PlayerCount();
  PairTool::SortByGroupCode(1, last);

  int error = 0;
  std::string code;
  int runFirst = 0;
  int runLast = 0;
  while (PairTool::NextGroupRun(1, last, code, runFirst, runLast) && PairTool::Attribute(code) == '*') {
    if ((runLast - runFirst + 1) % 2 != 0) {
      error = TextId::MustPlayGroupOdd;
      break;
    }
    const PRoundTable table(runFirst, runLast);
    if (table.Ok() == 0) {
      error = TextId::MustPlayGroupRepeat;
      continue;
    }
    ForEachFoldPair(runFirst, runLast, [&paired](int, int a, int b) {
      PairOps::MakeGame(At(a), At(b));
      FixPair(At(a), At(b));
      paired += 2;
    });
  }

  if (error != 0) TheTourMaster.SetPendingStatus(error);
  PairTool::ClearOrder();
  return error == 0;
}

bool DrawAllPlayAll() {
  const int count = PlayerCount();
  PairTool::InitOrder(count + 1);
  PairTool::SortByNumber(1, count);

  for (int slot = 1; slot <= count; ++slot) {
    if (!PairTool::Player(slot)->PlaysRoundActive(CurrentRound())) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::AllPlayAllSleepers));
      PairTool::ClearOrder();
      return false;
    }
  }

  const PRoundTable table(1, count);
  if (table.Ok() != 0) {
    const bool fixedColours = TheTourMaster.rules.drawSystem == DrawSystems::AllPlayAll;
    ForEachFoldPair(1, count, [count, fixedColours](int board, int a, int b) {
      if (fixedColours) {
        const int black = BlackPosition(board, count);
        PairOps::SetGame(board, At(black), At(black == a ? b : a), 0, 0);
      } else {
        PairOps::MakeGame(At(a), At(b));
      }
      FixPair(At(a), At(b));
    });
  } else {
    TheTourMaster.SetPendingStatus(TextId::AllPlayAllRepeat);
  }
  PairTool::ClearOrder();
  return table.Ok() != 0;
}

}  // namespace Pair
