#include "model/Ranking.h"

#include "model/RegisterSort.h"
#include "tools/ETour.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const GPlayer& SortPlayer(std::uint32_t slot) { return Tours::PlayerOrBlank(GTour::SortTour(), slot); }

// The rounds that count so far for him: the viewed round, or his games if
// he has fewer.
std::size_t RoundsSoFar(const GTour& tour, const GPlayer& player) {
  return std::min<std::size_t>(tour.currentRound, player.games.size());
}

// The sum of value (game index, game) over the rounds so far, in round order.
template <typename Value>
int SumOverRounds(const GTour& tour, const GPlayer& player, Value value) {
  int sum = 0;
  const std::size_t rounds = RoundsSoFar(tour, player);
  for (std::size_t k = 0; k < rounds; ++k) sum += value(k, player.games[k]);
  return sum;
}

// The opponent of a game; null for none, and also for a slot that names no
// player, which then counts as a round without an opponent.
const GPlayer* Opponent(const GTour& tour, const GGame& game) { return tour.PlayerAt(game.opponent); }

// A sum beyond the 16 bits of a tie-value field is held at the field's limit
// instead of wrapping round to the other sign.
std::int16_t ClampToField(int value) {
  return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

// An opponent's score as the tie-breaks read it: the score field, which the
// rank order sets first; or his McMahon score after the viewed round, as
// that order would set it, for a value worked out without changing him.
int StoredScore(const GPlayer& player) { return player.score; }

template <typename ScoreOf>
int SosWith(const GTour& tour, const GPlayer& player, ScoreOf scoreOf) {
  return SumOverRounds(tour, player, [&tour, &player, &scoreOf](std::size_t, const GGame& game) {
    const GPlayer* opponent = Opponent(tour, game);
    return opponent != nullptr ? scoreOf(*opponent) : static_cast<int>(player.entryScore);
  });
}

template <typename ScoreOf>
int SososWith(const GTour& tour, const GPlayer& player, ScoreOf scoreOf) {
  // His own SOS stands in for every round without an opponent; worked out
  // once, when first needed.
  int ownSos = 0;
  bool ownSosKnown = false;
  return SumOverRounds(tour, player, [&](std::size_t, const GGame& game) {
    if (const GPlayer* opponent = Opponent(tour, game)) return SosWith(tour, *opponent, scoreOf);
    if (!ownSosKnown) {
      ownSos = SosWith(tour, player, scoreOf);
      ownSosKnown = true;
    }
    return ownSos;
  });
}

template <typename ScoreOf>
int SodosWith(const GTour& tour, const GPlayer& player, ScoreOf scoreOf) {
  return SumOverRounds(tour, player, [&tour, &player, &scoreOf](std::size_t, const GGame& game) {
    const GPlayer* opponent = Opponent(tour, game);
    switch (game.result) {
      // A win or jigo always has an opponent, as results are entered by
      // board; a record without one adds nothing rather than failing.
      case ResultCodes::Win:
        return opponent != nullptr ? scoreOf(*opponent) : 0;
      case ResultCodes::Jigo:
        return opponent != nullptr ? scoreOf(*opponent) / 2 : 0;
      case ResultCodes::WonByDefault:
        return static_cast<int>(player.entryScore);
      default:
        return 0;
    }
  });
}

// The value of tie-break type for player, every opponent's score read
// through scoreOf; 0 for none and any other value.
template <typename ScoreOf>
int TieValueWith(const GTour& tour, TieBreak type, const GPlayer& player, ScoreOf scoreOf) {
  switch (type) {
    case TieBreaks::Cuss:
      return Tours::Cuss(tour, player);
    case TieBreaks::Cusp:
      return Tours::Cusp(tour, player);
    case TieBreaks::Sos:
      return SosWith(tour, player, scoreOf);
    case TieBreaks::Sosos:
      return SososWith(tour, player, scoreOf);
    case TieBreaks::Sodos:
      return SodosWith(tour, player, scoreOf);
    case TieBreaks::Wins:
      return Tours::Wins(tour, player);
    default:
      return 0;
  }
}

// One ranked row: the keys worked out once, so that the sort only compares.
struct RankKey {
  int score = 0;
  int tie1 = 0;
  int tie2 = 0;
  Tours::RegisterKey grade;
};

bool RankBefore(const RankKey& a, const RankKey& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.tie1 != b.tie1) return a.tie1 > b.tie1;
  if (a.tie2 != b.tie2) return a.tie2 > b.tie2;
  return Tours::RegisterKeyBefore(SortColumns::Grade, 1, a.grade, b.grade);
}

// Both tie values of every player, stored in their fields; the exact sums
// go into exact1 and exact2 by slot when given, so that the rank order does
// not depend on the field's limits.
void StoreTieValues(GTour& tour, std::vector<int>* exact1, std::vector<int>* exact2) {
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    GPlayer* player = tour.PlayerAt(slot);
    if (player == nullptr) continue;
    const int value1 = Tours::TieValue(tour, tour.rules.tieBreak1, slot);
    const int value2 = Tours::TieValue(tour, tour.rules.tieBreak2, slot);
    player->tieValue1 = ClampToField(value1);
    player->tieValue2 = ClampToField(value2);
    if (exact1 != nullptr) (*exact1)[slot] = value1;
    if (exact2 != nullptr) (*exact2)[slot] = value2;
  }
}

}  // namespace

namespace Tours {

int Cuss(const GTour& tour, const GPlayer& player) {
  return SumOverRounds(tour, player, [&player](std::size_t k, const GGame&) {
    return player.McMahonScore(static_cast<int>(k) + 1);
  });
}

int Cusp(const GTour& tour, const GPlayer& player) {
  int points = 0;
  return SumOverRounds(tour, player, [&points](std::size_t, const GGame& game) {
    points += GGame::ResultPoints(game.result);
    return points;
  });
}

int Sos(const GTour& tour, const GPlayer& player) { return SosWith(tour, player, StoredScore); }

int Sosos(const GTour& tour, const GPlayer& player) { return SososWith(tour, player, StoredScore); }

int Sodos(const GTour& tour, const GPlayer& player) { return SodosWith(tour, player, StoredScore); }

int Wins(const GTour& tour, const GPlayer& player) {
  return SumOverRounds(tour, player, [](std::size_t, const GGame& game) {
    return static_cast<int>(GGame::WinPoints(game.result));
  });
}

int TieValue(const GTour& tour, TieBreak type, std::uint32_t slot) {
  const GPlayer* player = tour.PlayerAt(slot);
  if (player == nullptr)
    Throw(ErrorClasses::Software, TextId::FunctionTieValue, TextId::MessageIndexOutOfRangeTour);
  return TieValueWith(tour, type, *player, StoredScore);
}

int CurrentTieValue(const GTour& tour, TieBreak type, const GPlayer& player) {
  const int round = static_cast<int>(tour.currentRound);
  return TieValueWith(tour, type, player,
                      [round](const GPlayer& other) { return other.McMahonScore(round); });
}

void SetTieValues(GTour& tour) { StoreTieValues(tour, nullptr, nullptr); }

int PointsTo(bool withAbsence, std::uint32_t r, const GPlayer& player) {
  const std::size_t games = std::min<std::size_t>(static_cast<std::size_t>(r) + 1, player.games.size());
  int points = 0;
  int absences = 0;
  for (std::size_t k = 0; k < games; ++k) {
    points += GGame::ResultPoints(player.games[k].result);
    if (player.games[k].result == ResultCodes::NotPlaying) ++absences;
  }
  return withAbsence ? points + 4 * (absences / 2) : points;
}

int SameClubOpponents(const GTour& tour, const GPlayer& player) {
  return SumOverRounds(tour, player, [&tour, &player](std::size_t, const GGame& game) {
    const GPlayer* opponent = Opponent(tour, game);
    return opponent != nullptr && opponent->country == player.country && opponent->club == player.club ? 1
                                                                                                       : 0;
  });
}

bool ByPlayedFirst::operator()(std::uint32_t a, std::uint32_t b) const {
  return SortPlayer(a).HasPlayed() && !SortPlayer(b).HasPlayed();
}

bool ByScore::operator()(std::uint32_t a, std::uint32_t b) const {
  return SortPlayer(a).score > SortPlayer(b).score;
}

bool ByTieBreaks::operator()(std::uint32_t a, std::uint32_t b) const {
  const GPlayer& playerA = SortPlayer(a);
  const GPlayer& playerB = SortPlayer(b);
  if (playerA.tieValue1 != playerB.tieValue1) return playerA.tieValue1 > playerB.tieValue1;
  if (playerA.tieValue2 != playerB.tieValue2) return playerA.tieValue2 > playerB.tieValue2;
  const GTour* tour = GTour::SortTour();
  if (tour == nullptr) return false;
  return RegisterKeyBefore(SortColumns::Grade, 1, MakeRegisterKey(*tour, SortColumns::Grade, a),
                           MakeRegisterKey(*tour, SortColumns::Grade, b));
}

bool ByWins::operator()(std::uint32_t a, std::uint32_t b) const {
  const GPlayer& playerA = SortPlayer(a);
  const GPlayer& playerB = SortPlayer(b);
  const int winsA = playerA.WinPoints();
  const int winsB = playerB.WinPoints();
  if (winsA != winsB) return winsA > winsB;
  return playerA.place < playerB.place;
}

int PlayedFirstSort(GTour& tour) {
  GTour::SetSortTour(&tour);
  tour.ResetOrder();
  tour.sortColumn = SortColumns::NoColumn;
  tour.sortDirection = 1;
  if (tour.playerCount == 0) return 0;
  // A partition is one of the orders the played-first sort may give, and
  // keeps the rows of each part in slot order.
  const auto played =
      std::stable_partition(tour.order.begin() + 1, tour.order.end(), [&tour](std::uint32_t slot) {
        const GPlayer* player = tour.PlayerAt(slot);
        return player != nullptr && player->HasPlayed();
      });
  return static_cast<int>(played - (tour.order.begin() + 1));
}

int RankSort(GTour& tour) {
  const int ranked = PlayedFirstSort(tour);
  if (ranked == 0) return 0;
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    if (GPlayer* player = tour.PlayerAt(slot))
      player->score = player->McMahonScore(static_cast<int>(tour.currentRound));
  }
  std::vector<int> tie1(static_cast<std::size_t>(tour.playerCount) + 1);
  std::vector<int> tie2(tie1.size());
  StoreTieValues(tour, &tie1, &tie2);

  // Sorting by score and then each run of equal scores by the tie-breaks is
  // one sort by score, tie values, grade and name.
  std::vector<RankKey> keys(static_cast<std::size_t>(ranked));
  for (std::size_t row = 1; row <= keys.size(); ++row) {
    const std::uint32_t slot = tour.order[row];
    RankKey& key = keys[row - 1];
    key.score = tour.PlayerAt(slot)->score;
    key.tie1 = tie1[slot];
    key.tie2 = tie2[slot];
    key.grade = MakeRegisterKey(tour, SortColumns::Grade, slot);
  }
  std::sort(keys.begin(), keys.end(), RankBefore);
  for (std::size_t row = 1; row <= keys.size(); ++row) tour.order[row] = keys[row - 1].grade.slot;

  // Every player gets a place of his own, those who have not played too.
  for (std::size_t row = 1; row < tour.order.size(); ++row) {
    if (GPlayer* player = tour.PlayerAt(tour.order[row])) player->place = static_cast<std::int16_t>(row);
  }
  tour.sortColumn = SortColumns::RankOrder;
  tour.sortDirection = 1;
  return ranked;
}

int RankSortByWins(GTour& tour) {
  const int ranked = RankSort(tour);
  if (ranked == 0) return 0;
  struct WinsKey {
    int wins;
    int place;
    std::uint32_t slot;
  };
  std::vector<WinsKey> keys;
  keys.reserve(static_cast<std::size_t>(ranked));
  for (int row = 1; row <= ranked; ++row) {
    const GPlayer* player = tour.PlayerAt(tour.order[static_cast<std::size_t>(row)]);
    keys.push_back({player->WinPoints(), player->place, tour.order[static_cast<std::size_t>(row)]});
  }
  std::sort(keys.begin(), keys.end(), [](const WinsKey& a, const WinsKey& b) {
    return a.wins != b.wins ? a.wins > b.wins : a.place < b.place;
  });
  for (std::size_t row = 1; row <= keys.size(); ++row) tour.order[row] = keys[row - 1].slot;
  tour.sortColumn = SortColumns::NoColumn;
  tour.sortDirection = 1;
  return ranked;
}

}  // namespace Tours
