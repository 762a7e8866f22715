// The sort-and-split filters of the draw toolkit and the counts and marks
// that prepare their keys. The McMahon engine calls its filters several
// times for every pair: they allocate nothing once their module buffers
// have grown to the largest stretch. The sorts by country and club codes,
// which the model counts make once for each score group, rank the codes in
// a map and so allocate its entries each time. Each sort reads the
// players' records once, into keys that it compares; a sort that stands
// for an ordering rule (PairOrders.h) takes the rule's own key.

#include "draw/PairOrders.h"
#include "draw/PairTool.h"
#include "model/TourMaster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using PairTool::DrawOrder;
using PairTool::OrderPlayer;

// Scratch of the sorts, kept across calls.
std::vector<std::pair<int, int>> scoredSlots;              // the score sort's slots and scores
std::vector<int> scoreOffsets;                             // the score sort's buckets
std::vector<std::pair<std::uint64_t, int>> stableEntries;  // key and old position, slot
std::vector<int> keyOffsets;                               // the stable sort's buckets
std::unordered_map<std::string, std::uint64_t> codeRanks;  // country and club codes as one text, and its rank
std::vector<const std::string*> rankedCodes;               // those texts in their order
std::string codesText;                                     // one player's codes as one text

// A spread of keys beyond which counting by key would cost more than a
// comparison sort (a tournament's scores span a few hundred quarter points,
// a score group's options no more than its size).
constexpr int MaxCountedSpread = 4096;

int Slot(int position) { return DrawOrder[static_cast<std::size_t>(position)]; }

bool Waiting(int position) { return OrderPlayer(position)->ReadyForDraw(); }

// Checks the positions, and that every entry of the stretch is a slot, so
// that the ordering rules can reach the players without a check.
void CheckStretch(int first, int last, int rangeError) {
  if (!PairTool::ValidRange(first, last)) PairTool::PairError(rangeError);
  const int players = static_cast<int>(TheTourMaster.playerCount);
  for (int p = first; p <= last; ++p) {
    if (Slot(p) < 1 || Slot(p) > players) PairTool::PairError(PairTool::Errors::BadSlot);
  }
}

// Whether the player met the player of slot in one of his first rounds games.
bool HasMet(const GPlayer& player, int slot, std::size_t rounds) {
  const std::size_t counted = std::min(rounds, player.games.size());
  for (std::size_t r = 0; r < counted; ++r) {
    if (player.games[r].opponent == slot) return true;
  }
  return false;
}

// The rounds whose games the counts look at: 1 .. the current round.
std::size_t PlayedRounds() { return TheTourMaster.currentRound; }

template <typename Less>
void SortStretch(int first, int last, const Less& less) {
  std::sort(DrawOrder.begin() + first, DrawOrder.begin() + last + 1, less);
}

// The player at a position of a stretch CheckStretch has passed.
const GPlayer& StretchPlayer(int position) { return PairTool::Orders::At(Slot(position)); }

// The keyed sorts' entries of keys of one type beside their slots, kept
// across calls.
template <typename KeyType>
std::vector<std::pair<KeyType, int>>& KeyedSlots() {
  static std::vector<std::pair<KeyType, int>> entries;
  return entries;
}

// An ordering rule's key as the keyed sorts read it.
template <typename Order>
auto KeyOf(Order order) {
  return [order](const GPlayer& player) { return order.Key(player); };
}

// Sorts the stretch by rising key: each player's key is read once, beside
// his slot, and the sort compares those keys alone. When key is the Key of
// an ordering rule that compares keys with <, std::sort makes the same
// comparisons and moves as it would over the slots with the rule, so the
// stretch comes out as sorting with the rule would leave it, to the last
// tie. Returns how many lead with the first player's key.
template <typename Key>
int SortStretchByKey(int first, int last, const Key& key) {
  auto& entries = KeyedSlots<decltype(key(StretchPlayer(first)))>();
  entries.clear();
  for (int p = first; p <= last; ++p) entries.emplace_back(key(StretchPlayer(p)), Slot(p));
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < entries.size(); ++i)
    DrawOrder[static_cast<std::size_t>(first) + i] = entries[i].second;
  const auto leading = std::find_if(entries.begin(), entries.end(), [&entries](const auto& entry) {
    return entry.first != entries.front().first;
  });
  return static_cast<int>(leading - entries.begin());
}

// A stable sort by key (below 2^32) without std::stable_sort's temporary
// buffer. A stable sort has one result, so it is the one the ordering rule
// whose key it is gives, however it is reached: a stretch already in order
// stays as it is, keys within MaxCountedSpread of one another are counted
// out, and wider ones are sorted with the old position breaking ties.
// Returns how many have the lowest key, who lead the stretch after it.
template <typename Key>
int StableSortStretchByKey(int first, int last, const Key& key) {
  stableEntries.clear();
  bool inOrder = true;
  std::uint64_t low = UINT64_MAX;
  std::uint64_t high = 0;
  int lowest = 0;
  for (int p = first; p <= last; ++p) {
    const std::uint64_t k = key(StretchPlayer(p));
    inOrder = inOrder && (stableEntries.empty() || k >= stableEntries.back().first >> 32);
    lowest = k < low ? 1 : lowest + (k == low ? 1 : 0);
    low = std::min(low, k);
    high = std::max(high, k);
    const std::uint64_t position = static_cast<std::uint64_t>(p - first);
    stableEntries.emplace_back(k << 32 | position, Slot(p));
  }
  if (inOrder) return lowest;
  const std::uint64_t spread = high - low;
  if (spread <= MaxCountedSpread && spread <= 8 * stableEntries.size()) {
    // keyOffsets[k - low] becomes the next free position for key k.
    keyOffsets.assign(static_cast<std::size_t>(spread) + 1, 0);
    for (const auto& entry : stableEntries) ++keyOffsets[static_cast<std::size_t>((entry.first >> 32) - low)];
    int offset = first;
    for (int& bucket : keyOffsets) offset += std::exchange(bucket, offset);
    for (const auto& [keyed, slot] : stableEntries)
      DrawOrder[static_cast<std::size_t>(keyOffsets[static_cast<std::size_t>((keyed >> 32) - low)]++)] = slot;
    return lowest;
  }
  std::sort(stableEntries.begin(), stableEntries.end());
  for (std::size_t i = 0; i < stableEntries.size(); ++i) {
    DrawOrder[static_cast<std::size_t>(first) + i] = stableEntries[i].second;
  }
  return lowest;
}

// The text of a player's country code followed by his club code: its byte
// order is the order of the codes.
const std::string& CodesText(const GPlayer& player) {
  codesText.assign(player.country).append(player.club);
  return codesText;
}

// Ranks the codes texts of the players of the stretch in their byte order
// (unsigned), equal texts alike, so that the sorts by codes compare ranks.
// The model counts sort by codes once for each score group, not for every
// pair, so the ranks are made afresh for each stretch.
void RankCodes(int first, int last) {
  codeRanks.clear();
  for (int p = first; p <= last; ++p) codeRanks.emplace(CodesText(*OrderPlayer(p)), 0);
  rankedCodes.clear();
  for (const auto& entry : codeRanks) rankedCodes.push_back(&entry.first);
  std::sort(rankedCodes.begin(), rankedCodes.end(),
            [](const std::string* a, const std::string* b) { return *a < *b; });
  for (std::size_t rank = 0; rank < rankedCodes.size(); ++rank) codeRanks[*rankedCodes[rank]] = rank;
}

// The rank RankCodes gave the player's codes.
std::uint64_t CodesRank(const GPlayer& player) { return codeRanks.at(CodesText(player)); }

// The end of the leading run: the position before the first one whose
// player the rule puts strictly after the player at first; last when none.
template <typename Rule>
int LeadingRunEnd(int first, int last, const Rule& after) {
  const int leader = Slot(first);
  for (int p = first + 1; p <= last; ++p) {
    if (after(leader, Slot(p))) return p - 1;
  }
  return last;
}

// The common frame of the sorts that keep the waiting players: a one-position
// stretch must hold a waiting player; otherwise sort, then last := the last
// waiting position, and the player at first must be waiting.
template <typename Sorter>
void SortKeepingWaiting(int first, int& last, int oneNotWaiting, int noneWaiting, const Sorter& sort) {
  if (first == last) {
    if (!Waiting(first)) PairTool::PairError(oneNotWaiting);
    return;
  }
  sort();
  while (last > first && !Waiting(last)) --last;
  if (!Waiting(first)) PairTool::PairError(noneWaiting);
}

// Sorts the stretch with its waiting players first by falling score
// (Orders::ByScore), in linear time, and returns how many wait. Each
// player's key is read once into scoredSlots (the engine does this before
// every pair, and the players' records are large); the waiting are then
// counted out by score and the others follow in their old order, so equal
// scores keep their order. Scores spread wider than MaxCountedSpread are
// sorted with the rule itself instead (std::sort), which need not keep the
// order of equal scores.
int SortWaitingByScore(int first, int last) {
  using PairTool::Orders::ByScore;
  scoredSlots.clear();
  int low = 0;
  int high = 0;
  int waiting = 0;
  for (int p = first; p <= last; ++p) {
    const int score = ByScore::Key(StretchPlayer(p));
    scoredSlots.emplace_back(Slot(p), score);
    if (score == ByScore::NotWaiting) continue;
    low = waiting == 0 ? score : std::min(low, score);
    high = waiting == 0 ? score : std::max(high, score);
    ++waiting;
  }
  if (high - low > MaxCountedSpread) {
    SortStretch(first, last, ByScore{});
    return waiting;
  }
  // scoreOffsets[high - s] becomes the next free position for score s.
  scoreOffsets.assign(static_cast<std::size_t>(high - low) + 1, 0);
  for (const auto& [slot, score] : scoredSlots) {
    if (score != ByScore::NotWaiting) ++scoreOffsets[static_cast<std::size_t>(high - score)];
  }
  int offset = first;
  for (int& bucket : scoreOffsets) offset += std::exchange(bucket, offset);
  int nextOther = first + waiting;
  for (const auto& [slot, score] : scoredSlots) {
    const int to =
        score != ByScore::NotWaiting ? scoreOffsets[static_cast<std::size_t>(high - score)]++ : nextOther++;
    DrawOrder[static_cast<std::size_t>(to)] = slot;
  }
  return waiting;
}

// Writes a 16-bit size into two mark bytes of the players at first .. first + count - 1.
void MarkSize(int first, int count, std::size_t byte) {
  const long long end = static_cast<long long>(first) + count;
  for (int p = std::max(first, 1); p < end && PairTool::ValidRange(p, p); ++p) {
    GPlayer& player = *OrderPlayer(p);
    player.marks[byte] = static_cast<std::uint8_t>(count & 0xFF);
    player.marks[byte + 1] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
  }
}

void Bump(std::uint8_t& counter) {
  if (counter < 255) ++counter;
}

}  // namespace

namespace PairTool {

void SortByMMS(int first, int& last) {
  CheckStretch(first, last, Errors::MMSRange);
  if (TheTourMaster.currentRound == 0 || first == last) {
    SortKeepingWaiting(first, last, Errors::MMSOneNotWaiting, Errors::MMSNoneWaiting,
                       [first, last] { std::sort(DrawOrder.begin() + first, DrawOrder.begin() + last + 1); });
    return;
  }
  const int waiting = SortWaitingByScore(first, last);
  if (waiting == 0) PairError(Errors::MMSNoneWaiting);
  last = first + waiting - 1;
}

void SortByCountryClub(int first, int& last) {
  CheckStretch(first, last, Errors::CountryClubRange);
  SortKeepingWaiting(first, last, Errors::CountryClubOneNotWaiting, Errors::CountryClubNoneWaiting,
                     [first, last] {
                       // Waiting players first, then by codes.
                       RankCodes(first, last);
                       SortStretchByKey(first, last, [](const GPlayer& player) {
                         return player.ReadyForDraw() ? CodesRank(player) : UINT64_MAX;
                       });
                     });
}

void SortByCountryClubSize(int first, int last) {
  CheckStretch(first, last, Errors::CountryClubSizeRange);
  if (first == last) return;
  // Larger country, then larger club, then by codes: the sizes are 16-bit.
  RankCodes(first, last);
  SortStretchByKey(first, last, [](const GPlayer& player) {
    const auto falling = [](std::int16_t size) { return static_cast<std::uint64_t>(32767 - size); };
    return falling(CountrySize(player)) << 48 | falling(ClubSize(player)) << 32 | CodesRank(player);
  });
}

bool SegregateCountryClub(int first, int& last, const std::string& countryKey, const std::string& clubKey) {
  CheckStretch(first, last, Errors::SegregateRange);
  if (clubKey == NoClub) return true;
  if (first == last) {
    const GPlayer& only = *OrderPlayer(first);
    return !(only.country == countryKey && only.club == clubKey);
  }
  const Orders::BySegregation segregation{countryKey, clubKey};
  int keyPlayers = 0;  // of the key country and the key club, all alike
  SortStretchByKey(first, last, [&segregation, &keyPlayers](const GPlayer& player) {
    const int key = segregation.Key(player);
    if (key == Orders::BySegregation::OfKeyCountryAndClub) ++keyPlayers;
    return key;
  });
  // The key players sort last, and everybody before them differs from them.
  if (keyPlayers > 0) {
    if (keyPlayers == last - first + 1) return false;
    last -= keyPlayers;
    return true;
  }
  const GPlayer& tail = *OrderPlayer(last);
  for (int p = last - 1; p >= first; --p) {
    const GPlayer& player = *OrderPlayer(p);
    if (player.country != tail.country || player.club != tail.club) {
      last = p;
      return true;
    }
  }
  return false;
}

void SortByRepeatCountsDir(int direction, int first, int& last) {
  CheckStretch(first, last, Errors::RepeatRange);
  if (direction != 1 && direction != -1) return;
  if (first == last) {
    if (!Waiting(first)) PairError(Errors::RepeatOneNotWaiting);
    return;
  }
  const Orders::ByRepeatCounts order{direction};
  SortStretch(first, last, order);
  last = LeadingRunEnd(first, last, order);
  if (!Waiting(last)) PairError(Errors::RepeatLastNotWaiting);
}

void SortByRepeatCounts(int direction, int first, int& last) {
  // The stretch is read before the sort checks it, so it is checked here.
  CheckStretch(first, last, Errors::RepeatRange);
  const std::size_t rounds = TheTourMaster.latestRound;
  if (rounds <= 1) return;
  const RulesRecord& rules = TheTourMaster.rules;
  bool clubRepeats = false;
  for (int p = first; p <= last; ++p) {
    GPlayer& player = *OrderPlayer(p);
    CountryRepeats(player) = 0;
    ClubRepeats(player) = 0;
    // Above the bar clubs and countries meet freely unless the rules
    // segregate there too; players without a club have nobody to repeat.
    if (player.entryScore >= rules.mcmahonBar && rules.segregation == 0) continue;
    if (player.club == NoClub) continue;
    const std::size_t counted = std::min(rounds, player.games.size());
    for (std::size_t r = 0; r < counted; ++r) {
      const GPlayer* opponent = TheTourMaster.PlayerAt(player.games[r].opponent);
      if (opponent == nullptr || opponent->country != player.country) continue;
      Bump(CountryRepeats(player));
      if (opponent->club == player.club) Bump(ClubRepeats(player));
    }
    clubRepeats = clubRepeats || ClubRepeats(player) > 0;
  }
  if (clubRepeats) SortByRepeatCountsDir(direction, first, last);
}

void SegregateCountryClubCall(int first, int& last, const std::string& countryKey,
                              const std::string& clubKey) {
  if (!SegregateCountryClub(first, last, countryKey, clubKey)) SortByRepeatCounts(-1, first, last);
}

void SortByGroupCode(int first, int& last) {
  CheckStretch(first, last, Errors::GroupCodeRange);
  SortKeepingWaiting(first, last, Errors::GroupCodeOneNotWaiting, Errors::GroupCodeNoneWaiting,
                     [first, last] { SortStretch(first, last, Orders::ByGroupCode{}); });
}

bool NextGroupRun(int first, int last, std::string& code, int& runFirst, int& runLast) {
  code.clear();
  if (runFirst < 0 || !ValidRange(first, last)) return false;
  if (first == last) {
    runFirst = runLast = first;
    code = OrderPlayer(first)->group;
    return false;
  }
  const int start = runFirst == 0 ? first : runLast + 1;
  runFirst = runLast = start;
  if (start < first || start > last || !Waiting(start)) return false;
  code = OrderPlayer(start)->group;
  while (runLast < last && Waiting(runLast + 1) && SameCode(OrderPlayer(runLast + 1)->group, code)) ++runLast;
  return true;
}

void FilterGroupAttribute(int first, int& last, char attribute, const std::string& code) {
  CheckStretch(first, last, Errors::AttributeRange);
  if (Attribute(code) != attribute || (attribute != '+' && attribute != '-') || first == last) return;
  const bool prefer = attribute == '+';
  SortStretch(first, last, Orders::ByGroupKey{code, prefer});
  // The cut looks at the attribute alone: '+' keeps every '+' player at the
  // head, '-' stops before the first '-' player.
  for (int p = first; p <= last; ++p) {
    const bool plus = Attribute(OrderPlayer(p)->group) == '+';
    const bool minus = Attribute(OrderPlayer(p)->group) == '-';
    if (prefer ? !plus : minus) {
      if (p > first) last = p - 1;
      return;
    }
  }
}

void SortByGroupOptions(int first, int& last) {
  CheckStretch(first, last, Errors::GroupOptionsRange);
  if (first == last) return;
  last = first - 1 + StableSortStretchByKey(first, last, KeyOf(Orders::ByGroupOptions{}));
}

int SortByFloat(int first, int& last, int mode) {
  CheckStretch(first, last, Errors::FloatRange);
  if (mode < 0 || mode > 3) PairError(Errors::FloatMode);
  if (mode == 0) return 0;
  if (first != last) {
    SortStretch(first, last, Orders::ByFloat{mode});
    last = LeadingRunEnd(first, last, Orders::FloatPreference{mode});
  }
  return OrderPlayer(first)->floatBalance;
}

bool SortByFloatOption(int first, int& last, int direction) {
  CheckStretch(first, last, Errors::FloatOptionRange);
  if (direction != 1 && direction != 2) PairError(Errors::FloatOptionDirection);
  const Orders::ByFloatOption order{direction};
  if (first != last) {
    // Those who can float lead, or nobody can and all stay.
    last = first - 1 + StableSortStretchByKey(first, last, KeyOf(order));
  }
  return order.Matches(*OrderPlayer(first));
}

void SortByColourBalance(int first, int& last, int mode) {
  CheckStretch(first, last, Errors::ColourRange);
  if (first == last) return;
  if (mode < 0 || mode > 2) PairError(Errors::ColourMode);
  last = first - 1 + SortStretchByKey(first, last, KeyOf(Orders::ByColourBalance{mode}));
}

void SortAvailableFirst(int first, int& last) {
  CheckStretch(first, last, Errors::AvailableRange);
  if (first == last) return;
  StableSortStretchByKey(first, last, KeyOf(Orders::AvailableFirst{}));
  while (last > first && UnavailableMark(*OrderPlayer(last)) != 0) --last;
}

void SortByNumber(int first, int last) {
  CheckStretch(first, last, Errors::NumberRange);
  // Slots in the draw order are distinct, so any sort is a stable one.
  std::sort(DrawOrder.begin() + first, DrawOrder.begin() + last + 1);
}

void CountGroupOptions(int slot, std::vector<MMGroup>& groups) {
  const GPlayer& player = *Player(slot);
  for (MMGroup& group : groups) group.eligible = group.left;
  // Each waiting player he may not meet lowers his group's count once, even
  // when he is both an earlier opponent (met twice, say) and of his '~' code.
  const auto lower = [&groups](const GPlayer& member) {
    const std::size_t g = static_cast<std::size_t>(member.groupIndex);
    if (member.groupIndex >= 0 && g < groups.size() && groups[g].eligible > 0) --groups[g].eligible;
  };
  const std::size_t rounds = std::min(PlayedRounds(), player.games.size());
  for (std::size_t r = 0; r < rounds; ++r) {
    const int opponentSlot = player.games[r].opponent;
    const GPlayer* opponent = TheTourMaster.PlayerAt(opponentSlot);
    if (opponent == nullptr || opponentSlot == slot || !opponent->ReadyForDraw()) continue;
    if (HasMet(player, opponentSlot, r)) continue;
    lower(*opponent);
  }
  if (Attribute(player.group) != '~') return;
  for (int other = 1; other <= static_cast<int>(TheTourMaster.playerCount); ++other) {
    const GPlayer& member = *Player(other);
    if (other == slot || !member.ReadyForDraw() || !SameCode(member.group, player.group)) continue;
    if (!HasMet(player, other, rounds)) lower(member);
  }
}

void MarkUnavailable(int slot, int g, std::vector<MMGroup>& groups) {
  const GPlayer& player = *Player(slot);
  if (g < 0 || static_cast<std::size_t>(g) >= groups.size()) return;
  const MMGroup& group = groups[static_cast<std::size_t>(g)];
  const int end = group.first + group.size;
  for (int p = group.first; p < end; ++p) {
    GPlayer& member = *OrderPlayer(p);
    UnavailableMark(member) = member.state == PlayerStates::Paired ? 1 : 0;
  }
  const std::size_t rounds = std::min(PlayedRounds(), player.games.size());
  for (std::size_t r = 0; r < rounds; ++r) {
    GPlayer* opponent = TheTourMaster.PlayerAt(player.games[r].opponent);
    if (opponent != nullptr && opponent->ReadyForDraw() && opponent->groupIndex == g)
      UnavailableMark(*opponent) = 1;
  }
  if (Attribute(player.group) != '~') return;
  for (int p = group.first; p < end; ++p) {
    GPlayer& member = *OrderPlayer(p);
    if (SameCode(member.group, player.group)) UnavailableMark(member) = 1;
  }
}

bool GroupHasOpponent(int slot, const MMGroup& group) {
  if (group.eligible <= 0 || group.barCount <= 0) return false;
  const GPlayer& player = *Player(slot);
  const bool avoidCode = Attribute(player.group) == '~';
  const GradeCode handicapBar = TheTourMaster.rules.handicapBar;
  for (int p = group.first; p < group.first + group.size; ++p) {
    const GPlayer& member = *OrderPlayer(p);
    const int memberSlot = Slot(p);
    if (memberSlot == slot || member.grade > handicapBar) continue;
    if (avoidCode && SameCode(member.group, player.group)) continue;
    if (HasMet(player, memberSlot, PlayedRounds())) continue;
    if (member.country == player.country && member.club == player.club) continue;
    return true;
  }
  return false;
}

void MarkCountrySize(int first, int count) { MarkSize(first, count, 0); }

void MarkClubSize(int first, int count) { MarkSize(first, count, 2); }

}  // namespace PairTool
