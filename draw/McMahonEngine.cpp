#include "draw/McMahonEngine.h"

#include "draw/PairOps.h"
#include "draw/PairOrders.h"
#include "model/TourMaster.h"
#include "tools/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using PairTool::MMGroup;

// The engine's internal consistency checks (none has a text, so each shows
// as "Unknown pairing message").
constexpr int CyclicSearchOutside = 14571;  // ChooseGroup: index outside the groups
constexpr int NothingRated = 14572;         // Survey: no group open or closed
constexpr int BadLastGroup = 14573;         // ChooseGroup: lastGroup below -2 or above the groups
constexpr int NoEvenGroup = 14574;          // ChooseGroup: parity 0 and no even group
constexpr int NoGroupFound = 14575;         // ChooseGroup: parity -1 and no group
constexpr int BadParity = 14576;            // ChooseGroup: parity not -1, 0 or 1
constexpr int NoModeNoParity = 14577;       // ChoosePair: mode and parity both -1
constexpr int RateOutside = 14578;          // RateGroup: index outside the groups
constexpr int RateEmpty = 14579;            // RateGroup: a group of size 0

// Phases of a run.
constexpr int Regroup = 0;
constexpr int Pairing = 1;
constexpr int Stuck = 2;
constexpr int Done = 3;

// Modes of a pass.
constexpr int Open = 0;
constexpr int Closed = 1;

// Float directions of the float-option filter.
constexpr int Up = 1;
constexpr int Down = 2;

// Open mode floats nobody to a group this far away (100 points) or farther.
constexpr int FarDistance = 400;
// One point: open mode's float preference counts a neighbour this close.
constexpr int OnePoint = 4;

// Element i of a vector the engine indexes by int.
template <typename Vector>
auto& Item(Vector& v, int i) {
  return v[static_cast<std::size_t>(i)];
}

int PlayerCount() { return static_cast<int>(TheTourMaster.playerCount); }

// The slot at a draw-order position the engine's own groups hold.
int SlotAt(int position) { return Item(PairTool::DrawOrder, position); }

// The player of a slot the draw order holds (the filters have checked it).
GPlayer& PlayerOf(int slot) { return *Item(TheTourMaster.bySlot, slot); }

// The games of rounds 1 .. the one before the current round: those the
// option counts look at.
std::size_t EarlierRounds(const GPlayer& player) {
  const std::size_t current = TheTourMaster.currentRound;
  return std::min(current == 0 ? 0 : current - 1, player.games.size());
}

bool McMahonLike() {
  const DrawSystem system = TheTourMaster.rules.drawSystem;
  return system == DrawSystems::McMahon || system == DrawSystems::BarLow;
}

int RoundsLeft() { return TheTourMaster.rules.rounds - static_cast<int>(TheTourMaster.currentRound) + 1; }

int SizeOf(const std::vector<MMGroup>& groups, int g) {
  return g >= 0 && g < static_cast<int>(groups.size()) ? Item(groups, g).size : 0;
}

// The last draw-order position of a group.
int LastOf(const MMGroup& group) { return group.first + group.size - 1; }

// A player's chances of an opponent: how many waiting players of his own
// group, of the two groups above and of the two below he may meet.
struct Options {
  int own = 0;
  int up = 0;
  int down = 0;
};

// The survey's marks on a player: his float option (1 up, 2 down, 3 both,
// 0 neither) and his in-group options.
void WriteOptions(GPlayer& player, const Options& options) {
  player.floatOption = static_cast<std::int8_t>((options.up > 0 ? Up : 0) | (options.down > 0 ? Down : 0));
  player.inGroupOptions = static_cast<std::int16_t>(options.own);
}

// One side of the open-mode choice of an opponent group: the nearer of its
// two candidates under FarDistance.
struct Side {
  int group = -1;
  int distance = FarDistance;
};

Side BestOfSide(int adjacent, int adjacentDistance, int beyond, int beyondDistance) {
  Side side;
  if (beyond >= 0 && beyondDistance < side.distance) side = {beyond, beyondDistance};
  if (adjacent >= 0 && adjacentDistance < side.distance) side = {adjacent, adjacentDistance};
  return side;
}

// The filters below run for every pair on stretches of a whole score
// group, and the stable ones often find every player alike (a group whose
// members all have the same options, nobody unavailable). A stable sort of
// such a stretch leaves it as it is and keeps it whole, so it is skipped:
// the stretch comes out exactly as the filter would leave it.

// Whether order ranks every player of the stretch alike.
template <typename Order>
bool AllAlike(int first, int last, const Order& order) {
  const int leader = SlotAt(first);
  for (int p = first + 1; p <= last; ++p) {
    if (order(leader, SlotAt(p)) || order(SlotAt(p), leader)) return false;
  }
  return true;
}

// PairTool::SortByGroupOptions: the players with the fewest in-group options.
void KeepFewestGroupOptions(int first, int& last) {
  if (!AllAlike(first, last, PairTool::Orders::ByGroupOptions{})) PairTool::SortByGroupOptions(first, last);
}

// PairTool::SortAvailableFirst: the players without the unavailable mark.
void KeepAvailable(int first, int& last) {
  const bool noneMarked = PairTool::UnavailableMark(PlayerOf(SlotAt(first))) == 0 &&
                          AllAlike(first, last, PairTool::Orders::AvailableFirst{});
  if (!noneMarked) PairTool::SortAvailableFirst(first, last);
}

// PairTool::SortByFloatOption: the players able to float in direction;
// whether the one at first is.
bool KeepFloatOption(int first, int& last, int direction) {
  const PairTool::Orders::ByFloatOption order{direction};
  if (AllAlike(first, last, order)) return order.Matches(PlayerOf(SlotAt(first)));
  return PairTool::SortByFloatOption(first, last, direction);
}

}  // namespace

namespace McMahon {

// Keeps the score groups of a run and the counts behind every waiting
// player's options in step with the pairs made, so that a pair costs work
// in proportion to the groups it touches rather than to the whole field.
//
// A waiting player's options are what his group and its neighbours hold
// less his blocked counts: the games he played against waiting players of
// those groups (each game once) and, for a '~' code, the waiting players of
// his code there. Sizes change only in the two groups of a pair, the
// blocked counts only for players who met one of the two or share his '~'
// code, and a group that empties shifts the neighbourhoods around it. The
// groups' member order is what a rebuild's stable score sort would give.
class GroupTracker {
 public:
  // Takes over the groups of a fresh build.
  void Start(const std::vector<MMGroup>& groups);
  // Notes the pair just made; the next Update takes it out.
  void Paired(int a, int b) {
    pendingA_ = a;
    pendingB_ = b;
  }
  // The groups as a rebuild would make them after the noted pair.
  void Update(std::vector<MMGroup>& groups);
  // Whether group g has a member who can meet nobody of his own group.
  bool HasMembersWithoutOptions(int g) const { return Item(withoutOptions_, g) > 0; }
  // Writes the float option and in-group options of group g's members.
  void FillOptions(int g, const std::vector<MMGroup>& groups) const;

 private:
  Options OptionsOf(int slot, const std::vector<MMGroup>& groups) const;
  void Block(int slot, int towards, int amount);
  void Release(int slot, int g);
  void Recount(int slot);
  void RateMembers(int g, const std::vector<MMGroup>& groups);
  void TakeOut(std::vector<MMGroup>& groups, int slot, int g);
  void Compact(const std::vector<MMGroup>& groups, int groupA, int groupB, int rangeLast);
  void DropEmptyGroups(std::vector<MMGroup>& groups);

  // Group index of each slot; -1 when he is not waiting.
  std::vector<int> groupOf_;
  // Each waiting slot's blocked counts in his own group, the two above and
  // the two below.
  std::vector<int> blockedOwn_;
  std::vector<int> blockedUp_;
  std::vector<int> blockedDown_;
  // The opponents of each waiting slot's earlier games (one entry a game):
  // past_[pastStart_[s] .. pastStart_[s + 1]).
  std::vector<int> pastStart_;
  std::vector<int> past_;
  // The reverse: the waiting slots whose earlier games name slot s, one
  // entry a game: metBy_[metByStart_[s] .. metByStart_[s + 1]).
  std::vector<int> metByStart_;
  std::vector<int> metBy_;
  // Each slot's '~' code class (index into classes_); -1 for none.
  std::vector<int> classOf_;
  std::vector<std::vector<int>> classes_;
  // Per group: members whose in-group options are 0.
  std::vector<int> withoutOptions_;
  // The pair made since the last Update; 0 none.
  int pendingA_ = 0;
  int pendingB_ = 0;
};

void GroupTracker::Start(const std::vector<MMGroup>& groups) {
  const int count = PlayerCount();
  const std::size_t slots = static_cast<std::size_t>(count) + 1;
  pendingA_ = pendingB_ = 0;
  groupOf_.assign(slots, -1);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (int p = groups[g].first; p <= LastOf(groups[g]); ++p)
      Item(groupOf_, SlotAt(p)) = static_cast<int>(g);
  }

  // Earlier opponents of the waiting, and who met whom.
  pastStart_.assign(slots + 1, 0);
  past_.clear();
  metByStart_.assign(slots + 1, 0);
  for (int slot = 1; slot <= count; ++slot) {
    Item(pastStart_, slot) = static_cast<int>(past_.size());
    if (Item(groupOf_, slot) < 0) continue;
    const GPlayer& player = PlayerOf(slot);
    for (std::size_t r = 0; r < EarlierRounds(player); ++r) {
      const int opponent = player.games[r].opponent;
      if (opponent < 1 || opponent > count) continue;
      past_.push_back(opponent);
      ++Item(metByStart_, opponent + 1);
    }
  }
  pastStart_[slots] = static_cast<int>(past_.size());
  for (std::size_t s = 1; s <= slots; ++s) metByStart_[s] += metByStart_[s - 1];
  metBy_.assign(past_.size(), 0);
  std::vector<int> fill(metByStart_.begin(), metByStart_.end() - 1);
  for (int slot = 1; slot <= count; ++slot) {
    for (int i = Item(pastStart_, slot); i < Item(pastStart_, slot + 1); ++i) {
      Item(metBy_, Item(fill, Item(past_, i))++) = slot;
    }
  }

  // The waiting players of each '~' code.
  classOf_.assign(slots, -1);
  classes_.clear();
  std::vector<std::string> classCodes;
  for (int slot = 1; slot <= count; ++slot) {
    const GPlayer& player = PlayerOf(slot);
    if (Item(groupOf_, slot) < 0 || PairTool::Attribute(player.group) != '~') continue;
    const auto known = std::find_if(classCodes.begin(), classCodes.end(), [&player](const std::string& code) {
      return PairTool::SameCode(code, player.group);
    });
    const std::size_t index = static_cast<std::size_t>(known - classCodes.begin());
    if (known == classCodes.end()) {
      classCodes.push_back(player.group);
      classes_.emplace_back();
    }
    Item(classOf_, slot) = static_cast<int>(index);
    classes_[index].push_back(slot);
  }

  blockedOwn_.assign(slots, 0);
  blockedUp_.assign(slots, 0);
  blockedDown_.assign(slots, 0);
  for (int slot = 1; slot <= count; ++slot) {
    if (Item(groupOf_, slot) >= 0) Recount(slot);
  }
  withoutOptions_.assign(groups.size(), 0);
  for (std::size_t g = 0; g < groups.size(); ++g) RateMembers(static_cast<int>(g), groups);
}

// Adds amount to the blocked count of slot that faces group towards; a
// slot or a group of nobody waiting counts nowhere.
void GroupTracker::Block(int slot, int towards, int amount) {
  const int own = Item(groupOf_, slot);
  if (own < 0 || towards < 0) return;
  const int step = towards - own;
  if (step == 0) {
    Item(blockedOwn_, slot) += amount;
  } else if (step == -1 || step == -2) {
    Item(blockedUp_, slot) += amount;
  } else if (step == 1 || step == 2) {
    Item(blockedDown_, slot) += amount;
  }
}

// Slot, who was in group g, no longer waits: those he blocked are freed.
void GroupTracker::Release(int slot, int g) {
  for (int i = Item(metByStart_, slot); i < Item(metByStart_, slot + 1); ++i) {
    Block(Item(metBy_, i), g, -1);
  }
  const int code = Item(classOf_, slot);
  if (code < 0) return;
  for (const int member : Item(classes_, code)) {
    if (member != slot) Block(member, g, -1);
  }
}

// Counts a waiting slot's blocked counts afresh.
void GroupTracker::Recount(int slot) {
  const std::size_t s = static_cast<std::size_t>(slot);
  blockedOwn_[s] = blockedUp_[s] = blockedDown_[s] = 0;
  for (int i = pastStart_[s]; i < pastStart_[s + 1]; ++i) {
    Block(slot, Item(groupOf_, Item(past_, i)), 1);
  }
  if (classOf_[s] < 0) return;
  for (const int member : Item(classes_, classOf_[s])) {
    if (member != slot) Block(slot, Item(groupOf_, member), 1);
  }
}

Options GroupTracker::OptionsOf(int slot, const std::vector<MMGroup>& groups) const {
  const std::size_t s = static_cast<std::size_t>(slot);
  const int g = groupOf_[s];
  Options options;
  options.own = std::max(0, SizeOf(groups, g) - 1 - blockedOwn_[s]);
  options.up = std::max(0, SizeOf(groups, g - 1) + SizeOf(groups, g - 2) - blockedUp_[s]);
  options.down = std::max(0, SizeOf(groups, g + 1) + SizeOf(groups, g + 2) - blockedDown_[s]);
  return options;
}

void GroupTracker::FillOptions(int g, const std::vector<MMGroup>& groups) const {
  const MMGroup& group = Item(groups, g);
  for (int p = group.first; p <= LastOf(group); ++p)
    WriteOptions(PlayerOf(SlotAt(p)), OptionsOf(SlotAt(p), groups));
}

void GroupTracker::RateMembers(int g, const std::vector<MMGroup>& groups) {
  const MMGroup& group = Item(groups, g);
  int without = 0;
  for (int p = group.first; p <= LastOf(group); ++p) {
    if (Item(blockedOwn_, SlotAt(p)) >= group.size - 1) ++without;
  }
  Item(withoutOptions_, g) = without;
}

void GroupTracker::TakeOut(std::vector<MMGroup>& groups, int slot, int g) {
  MMGroup& group = Item(groups, g);
  --group.size;
  if (PlayerOf(slot).grade <= TheTourMaster.rules.handicapBar) --group.barCount;
}

// Moves the two players of the pending pair behind the last waiting
// position, the earlier first; everyone else keeps his order and moves up.
void GroupTracker::Compact(const std::vector<MMGroup>& groups, int groupA, int groupB, int rangeLast) {
  std::vector<int>& order = PairTool::DrawOrder;
  const auto positionOf = [&order](const MMGroup& group, int slot) {
    const auto begin = order.begin() + group.first;
    return static_cast<int>(std::find(begin, begin + group.size, slot) - order.begin());
  };
  int early = positionOf(Item(groups, groupA), pendingA_);
  int late = positionOf(Item(groups, groupB), pendingB_);
  if (early > late) std::swap(early, late);
  const int earlySlot = Item(order, early);
  const int lateSlot = Item(order, late);
  const auto at = [&order](int position) { return order.begin() + position; };
  std::copy(at(early + 1), at(late), at(early));
  std::copy(at(late + 1), at(rangeLast + 1), at(late - 1));
  Item(order, rangeLast - 1) = earlySlot;
  Item(order, rangeLast) = lateSlot;
}

// Removes the groups the pair emptied, renumbers the groups below them and
// counts afresh the players whose neighbourhood changed.
void GroupTracker::DropEmptyGroups(std::vector<MMGroup>& groups) {
  const int oldCount = static_cast<int>(groups.size());
  std::vector<int> emptied;
  for (int g = 0; g < oldCount; ++g) {
    if (Item(groups, g).size == 0) emptied.push_back(g);
  }
  if (emptied.empty()) return;
  // Old index -> new index of the groups that stay.
  std::vector<int> renumbered(static_cast<std::size_t>(oldCount), -1);
  int kept = 0;
  for (int g = 0; g < oldCount; ++g) {
    if (Item(groups, g).size == 0) continue;
    Item(renumbered, g) = kept;
    Item(groups, kept) = Item(groups, g);
    Item(withoutOptions_, kept) = Item(withoutOptions_, g);
    ++kept;
  }
  groups.resize(static_cast<std::size_t>(kept));
  withoutOptions_.resize(static_cast<std::size_t>(kept));

  for (int old = emptied.front() + 1; old < oldCount; ++old) {
    const int g = Item(renumbered, old);
    if (g < 0) continue;
    const MMGroup& group = Item(groups, g);
    for (int p = group.first; p <= LastOf(group); ++p) {
      Item(groupOf_, SlotAt(p)) = g;
      PlayerOf(SlotAt(p)).groupIndex = static_cast<std::int16_t>(g);
    }
  }
  // Within two groups of an emptied one the groups above and below are
  // others now.
  for (int old = 0; old < oldCount; ++old) {
    const int g = Item(renumbered, old);
    if (g < 0) continue;
    const bool near =
        std::any_of(emptied.begin(), emptied.end(), [old](int e) { return std::abs(old - e) <= 2; });
    if (!near) continue;
    const MMGroup& group = Item(groups, g);
    for (int p = group.first; p <= LastOf(group); ++p) Recount(SlotAt(p));
  }
}

void GroupTracker::Update(std::vector<MMGroup>& groups) {
  if (pendingA_ == 0 || pendingB_ == 0) return;
  const int groupA = Item(groupOf_, pendingA_);
  const int groupB = Item(groupOf_, pendingB_);
  const int rangeLast = LastOf(groups.back());
  Item(groupOf_, pendingA_) = -1;
  Item(groupOf_, pendingB_) = -1;
  Release(pendingA_, groupA);
  Release(pendingB_, groupB);

  Compact(groups, groupA, groupB, rangeLast);
  TakeOut(groups, pendingA_, groupA);
  TakeOut(groups, pendingB_, groupB);
  for (std::size_t g = 1; g < groups.size(); ++g) groups[g].first = groups[g - 1].first + groups[g - 1].size;
  for (const int g : {groupA, groupB}) {
    if (Item(groups, g).size > 0) RateMembers(g, groups);
  }
  // The ratings move with their groups: an emptied group changes no one's
  // own group, only the groups around it.
  DropEmptyGroups(groups);
  pendingA_ = pendingB_ = 0;
}

PMcMahon::PMcMahon(Regrouping regrouping) : regrouping_(regrouping) {
  if (regrouping_ == Regrouping::Incremental) tracker_ = std::make_unique<GroupTracker>();
  for (int slot = 1; slot <= PlayerCount(); ++slot) PairTool::UnavailableMark(*PairTool::Player(slot)) = 0;
}

PMcMahon::~PMcMahon() = default;

bool PMcMahon::Pair(int& paired) {
  paired = 0;
  try {
    Run(paired);
  } catch (...) {
    GiveBack();
    paired = 0;
    throw;
  }
  return true;
}

void PMcMahon::Run(int& paired) {
  phase_ = Regroup;
  mode_ = previousMode_ = parity_ = left_ = -1;
  while (phase_ == Regroup) {
    previousMode_ = -1;
    lastGroup_ = -1;
    phase_ = Pairing;
    while (phase_ == Pairing) {
      BuildGroups();
      if (Survey()) {
        phase_ = Regroup;
        break;
      }
      ChoosePair();
      if (phase_ == Stuck) {
        PairOps::UnpairPlayer(player_);
        PairOps::UnpairPlayer(opponent_);
        return;
      }
      Remember(opponent_);
      PairOps::MakeGame(player_, opponent_);
      if (tracker_) tracker_->Paired(player_, opponent_);
      if (opponentGroup_ == group_) --Item(groups_, group_).left;
      left_ -= 2;
      paired += 2;
      if (left_ == 0) {
        phase_ = Done;
        return;
      }
      if (Item(groups_, group_).left == 0) --lastGroup_;
      if (groups_.back().left == 0) lastGroup_ = -1;
    }
  }
}

void PMcMahon::Remember(int slot) {
  const GPlayer& player = *PairTool::Player(slot);
  Untouched was{slot, player.state, {}, player.colourBalance, player.floatBalance, player.floatCount};
  if (const GGame* game = player.RoundGame(static_cast<int>(TheTourMaster.currentRound))) was.game = *game;
  taken_.push_back(was);
}

// An internal error ended the run: every player it took is put back as it
// found him. Restoring the record itself, rather than unpairing, also
// holds for a player whose game MakeGame refused or never had.
void PMcMahon::GiveBack() {
  for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) {
    GPlayer& player = *Item(TheTourMaster.bySlot, it->slot);
    player.state = it->state;
    player.colourBalance = it->colourBalance;
    player.floatBalance = it->floatBalance;
    player.floatCount = it->floatCount;
    const int round = static_cast<int>(TheTourMaster.currentRound);
    if (round >= 1 && static_cast<std::size_t>(round) <= player.games.size()) {
      Item(player.games, round - 1) = it->game;
    }
  }
  taken_.clear();
}

void PMcMahon::BuildGroups() {
  if (!built_ || regrouping_ == Regrouping::Rebuild) {
    PairTool::MakeMMGroups(groups_);
    if (tracker_) tracker_->Start(groups_);
    built_ = true;
  } else {
    tracker_->Update(groups_);
    for (MMGroup& group : groups_) {
      group.left = group.size;
      group.eligible = 0;
      group.closed = 0;
    }
    // One attempt is not drawn again: its groups are mixed before every
    // pair by their own generator, as a rebuild would.
    if (TheTourMaster.pairing.Attempts() == 1) {
      for (const MMGroup& group : groups_) {
        const auto begin = PairTool::DrawOrder.begin() + group.first;
        Tools::Shuffle(begin, begin + group.size, Tools::ShuffleRandom());
      }
    }
  }
  rangeFirst_ = groups_.front().first;
  rangeLast_ = LastOf(groups_.back());
  left_ = rangeLast_ - rangeFirst_ + 1;
  if (clubRepeats_.empty()) NoteClubRepeats();
}

// PairTool::SortByGroupCode, then the first run of one code
// (PairTool::NextGroupRun). The code order ends on the player number, so
// it puts any set of waiting players in one order only: the run ranks the
// waiting players by it once, and each sort orders by those ranks instead
// of the codes; the run is found by the codes' keys. The stretch comes out
// exactly as the filter leaves it.
void PMcMahon::KeepFirstCodeRun(int first, int& last) {
  if (codeRanks_.empty()) {
    std::vector<int> waiting(PairTool::DrawOrder.begin() + rangeFirst_,
                             PairTool::DrawOrder.begin() + rangeLast_ + 1);
    std::sort(waiting.begin(), waiting.end(), PairTool::Orders::ByGroupCode{});
    codeRanks_.assign(static_cast<std::size_t>(PlayerCount()) + 1, 0);
    for (std::size_t rank = 0; rank < waiting.size(); ++rank)
      Item(codeRanks_, waiting[rank]) = static_cast<int>(rank);
    slotsByRank_.assign(codeRanks_.size(), 0);
    codeKeys_.assign(codeRanks_.size(), 0);
    for (int slot = 1; slot <= PlayerCount(); ++slot)
      Item(codeKeys_, slot) = PairTool::CodeKey(PlayerOf(slot).group);
  }
  OrderByCodeRank(first, last);
  // NextGroupRun's first run: from first while the players wait and have
  // his code.
  const auto waiting = [](int position) { return PlayerOf(SlotAt(position)).ReadyForDraw(); };
  const int code = Item(codeKeys_, SlotAt(first));
  int run = first;
  if (waiting(first)) {
    while (run < last && waiting(run + 1) && Item(codeKeys_, SlotAt(run + 1)) == code) ++run;
  }
  last = run;
}

// Sorts the stretch by code rank. No two waiting players share a rank, so
// the sorted stretch is one order however it is reached: the slots are laid
// out by rank through slotsByRank_ (all 0 between calls), and only a stretch
// whose ranks lie far apart, or repeat, is left to the sort.
void PMcMahon::OrderByCodeRank(int first, int last) {
  const auto begin = PairTool::DrawOrder.begin() + first;
  const auto end = PairTool::DrawOrder.begin() + last + 1;
  const auto rankOf = [this](int slot) { return Item(codeRanks_, slot); };
  const auto [lowest, highest] =
      std::minmax_element(begin, end, [&rankOf](int a, int b) { return rankOf(a) < rankOf(b); });
  const int low = rankOf(*lowest);
  const int high = rankOf(*highest);
  const bool close = high - low < 8 * (last - first + 1);
  bool distinct = close;
  for (auto it = begin; distinct && it != end; ++it) {
    int& place = Item(slotsByRank_, rankOf(*it));
    distinct = place == 0;
    place = *it;
  }
  rankOrdered_.clear();
  for (int rank = low; close && rank <= high; ++rank) {
    if (Item(slotsByRank_, rank) != 0) rankOrdered_.push_back(std::exchange(Item(slotsByRank_, rank), 0));
  }
  if (distinct) {
    std::copy(rankOrdered_.begin(), rankOrdered_.end(), begin);
  } else {
    std::sort(begin, end, [&rankOf](int a, int b) { return rankOf(a) < rankOf(b); });
  }
}

// Which waiting players have a club repeat as the repeat preference counts
// it (the games of the rounds drawn, which no pair of the run changes). In
// the first round the preference counts nothing.
void PMcMahon::NoteClubRepeats() {
  clubRepeats_.assign(static_cast<std::size_t>(PlayerCount()) + 1, 0);
  if (TheTourMaster.latestRound <= 1) return;
  for (int p = rangeFirst_; p <= rangeLast_; ++p) {
    int only = p;
    PairTool::SortByRepeatCounts(+1, p, only);
    GPlayer& player = *PairTool::OrderPlayer(p);
    Item(clubRepeats_, SlotAt(p)) = PairTool::ClubRepeats(player) != 0 ? 1 : 0;
    // The counters share the unavailable mark, which a run starts with clear.
    PairTool::UnavailableMark(player) = 0;
  }
}

// True when the mode differs from the one the pass started with.
bool PMcMahon::Survey() {
  if (regrouping_ == Regrouping::Rebuild) {
    for (int p = rangeFirst_; p <= rangeLast_; ++p) CountOptions(p);
  }
  openCount_ = closedCount_ = 0;
  for (int g = 0; g < static_cast<int>(groups_.size()); ++g) {
    if (RateGroup(g) == 0) {
      ++openCount_;
    } else {
      ++closedCount_;
    }
  }
  if (openCount_ == 0 && closedCount_ == 0) PairTool::PairError(NothingRated);
  mode_ = openCount_ == 0 ? Closed : Open;
  if (previousMode_ == -1) {
    previousMode_ = mode_;
    parity_ = mode_ == Closed ? 1 : -1;
  }
  return mode_ != previousMode_;
}

void PMcMahon::CountOptions(int position) {
  GPlayer& player = *PairTool::OrderPlayer(position);
  const int g = player.groupIndex;
  // Just built, every group still has all its members left.
  Options options{SizeOf(groups_, g) - 1, SizeOf(groups_, g - 1) + SizeOf(groups_, g - 2),
                  SizeOf(groups_, g + 1) + SizeOf(groups_, g + 2)};
  const auto lower = [g, &options](int towards) {
    const int step = towards - g;
    if (step == 0) {
      options.own = std::max(0, options.own - 1);
    } else if (step == -1 || step == -2) {
      options.up = std::max(0, options.up - 1);
    } else if (step == 1 || step == 2) {
      options.down = std::max(0, options.down - 1);
    }
  };
  for (std::size_t r = 0; r < EarlierRounds(player); ++r) {
    const GPlayer* opponent = TheTourMaster.PlayerAt(player.games[r].opponent);
    if (opponent != nullptr && opponent->ReadyForDraw()) lower(opponent->groupIndex);
  }
  if (PairTool::Attribute(player.group) == '~') {
    for (int n = std::max(0, g - 2); n <= g + 2 && n < static_cast<int>(groups_.size()); ++n) {
      const MMGroup& near = Item(groups_, n);
      for (int p = near.first; p <= LastOf(near); ++p) {
        if (p != position && PairTool::SameCode(PairTool::OrderPlayer(p)->group, player.group)) lower(n);
      }
    }
  }
  WriteOptions(player, options);
}

// The group's closed flag: 1 for one member or when every member has an
// in-group option, else 0.
int PMcMahon::RateGroup(int g) {
  if (g < 0 || g >= static_cast<int>(groups_.size())) PairTool::PairError(RateOutside);
  MMGroup& group = Item(groups_, g);
  if (group.size == 0) PairTool::PairError(RateEmpty);
  group.closed = 1;
  if (group.size == 1) return group.closed;
  if (tracker_) {
    if (tracker_->HasMembersWithoutOptions(g)) group.closed = 0;
    return group.closed;
  }
  for (int p = group.first; p <= LastOf(group); ++p) {
    if (PairTool::OrderPlayer(p)->inGroupOptions == 0) {
      group.closed = 0;
      break;
    }
  }
  return group.closed;
}

// The incremental run counts the options of a group's members only when a
// filter is about to read them.
void PMcMahon::PrepareOptions(int g) {
  if (!tracker_ || g == filledGroup_) return;
  tracker_->FillOptions(g, groups_);
  filledGroup_ = g;
}

void PMcMahon::ChoosePair() {
  player_ = 0;
  opponent_ = 0;
  filledGroup_ = -1;
  if (mode_ == -1 && parity_ == -1) PairTool::PairError(NoModeNoParity);
  if (PairBottom()) return;
  ChooseGroup();
  ChoosePlayer();
  if (mode_ == Closed && parity_ == 0) {
    opponentGroup_ = group_;
  } else {
    ChooseOpponentGroup();
    if (phase_ == Stuck) return;
  }
  ChooseOpponent();
}

// The bottom of a closed pass: a lone bottom player, or a bottom group with
// players at or below the handicap bar under a group of at most one, is
// paired first. True when it handled the pair.
bool PMcMahon::PairBottom() {
  if (mode_ != Closed) return false;
  const int count = static_cast<int>(groups_.size());
  if (count == 1) {
    if (groups_.front().size > 1) return false;
    phase_ = Stuck;
    return true;
  }
  const int bottom = count - 1;
  const MMGroup& lowest = Item(groups_, bottom);
  if (lowest.size == 1) {
    group_ = lastGroup_ = bottom;
    TakePlayer(rangeLast_);
  } else if (Item(groups_, bottom - 1).size <= 1 && lowest.barCount > 0) {
    group_ = lastGroup_ = bottom;
    ChoosePlayer();
  } else {
    return false;
  }
  if (PairTool::Player(player_)->grade > TheTourMaster.rules.handicapBar) {
    ChooseOpponentGroup();
  } else {
    SearchUp();
  }
  if (phase_ != Stuck) ChooseOpponent();
  return true;
}

void PMcMahon::ChooseGroup() {
  const int count = static_cast<int>(groups_.size());
  if (mode_ == Open) {
    // Alternately the highest and the lowest open group.
    for (int k = 0; k < count; ++k) {
      const int g = direction_ == 1 ? k : count - 1 - k;
      if (Item(groups_, g).closed == 0) {
        group_ = lastGroup_ = g;
        direction_ = -direction_;
        return;
      }
    }
  }
  if (lastGroup_ < -2 || lastGroup_ > count) PairTool::PairError(BadLastGroup);
  direction_ = 1;
  if (parity_ < -1 || parity_ > 1) PairTool::PairError(BadParity);
  int start = lastGroup_ + 1;
  if (start < 0 || start >= count) start = 0;
  for (int k = 0; k < count; ++k) {
    const int g = (start + k) % count;
    if (g < 0 || g >= count) PairTool::PairError(CyclicSearchOutside);
    if (Item(groups_, g).left % 2 == parity_) {
      group_ = lastGroup_ = g;
      return;
    }
  }
  // No group of the parity wanted: with no odd group left, every group
  // is paired inside itself from now on.
  group_ = 0;
  if (parity_ == 1) {
    parity_ = 0;
  } else {
    PairTool::PairError(parity_ == 0 ? NoEvenGroup : NoGroupFound);
  }
  lastGroup_ = group_;
}

void PMcMahon::ChoosePlayer() {
  const MMGroup& working = Item(groups_, group_);
  const int first = working.first;
  int last = LastOf(working);
  if (first == last) {
    TakePlayer(first);
    return;
  }
  PrepareOptions(group_);
  const int whole = last;
  KeepFewestGroupOptions(first, last);
  // Closed mode needs no hurry for a player with options to spare.
  if (mode_ == Closed && PairTool::OrderPlayer(first)->inGroupOptions - 2 > RoundsLeft()) last = whole;
  if (mode_ == Open || parity_ == 1) PreferFloat(first, last);
  if (McMahonLike()) {
    KeepFirstCodeRun(first, last);
    // The repeat preference sorts only a stretch in which someone has
    // played his own club before; counting it again finds nothing new.
    const bool repeats =
        std::any_of(PairTool::DrawOrder.begin() + first, PairTool::DrawOrder.begin() + last + 1,
                    [this](int slot) { return Item(clubRepeats_, slot) != 0; });
    if (repeats) PairTool::SortByRepeatCounts(+1, first, last);
  }
  PairTool::SortByColourBalance(first, last, 0);
  TakePlayer(PairTool::RandomBetween(first, last));
}

// The float preference of the player choice: a player whose float history
// points one way, and who can float that way, first; failing that the
// players with the fewest floats who can float down.
void PMcMahon::PreferFloat(int first, int& last) {
  const int saved = last;
  int towards = 0;
  if (mode_ == Closed) {
    const int balance = PairTool::SortByFloat(first, last, 2);
    towards = balance > 0 ? Down : 0;
  } else {
    const MMGroup& working = Item(groups_, group_);
    const bool upClose = group_ > 0 && Item(groups_, group_ - 1).score - working.score <= OnePoint;
    const bool downClose = group_ + 1 < static_cast<int>(groups_.size()) &&
                           working.score - Item(groups_, group_ + 1).score <= OnePoint;
    const int floatMode = upClose && !downClose ? 1 : (!upClose && downClose ? 2 : 3);
    const int balance = PairTool::SortByFloat(first, last, floatMode);
    towards = balance > 0 ? Down : (balance < 0 ? Up : 0);
  }
  if (towards != 0 && KeepFloatOption(first, last, towards)) return;
  last = saved;
  PairTool::SortByFloat(first, last, 3);
  if (!KeepFloatOption(first, last, Down)) last = saved;
}

// The group next to the working one in step's direction (-1 up, +1 down)
// and its score distance; -1 when there is none or it holds nobody the
// player may meet.
int PMcMahon::NeighbourGroup(int step, int& distance) const {
  const int g = group_ + step;
  distance = 0;
  if (g < 0 || g >= static_cast<int>(groups_.size()) || Item(groups_, g).eligible <= 0) return -1;
  distance = std::abs(Item(groups_, g).score - Item(groups_, group_).score);
  return g;
}

// The nearest group beyond the neighbour in step's direction that holds
// someone the player may meet, and its distance; -1 when none.
int PMcMahon::NextOpenGroup(int step, int& distance) const {
  distance = 0;
  const int count = static_cast<int>(groups_.size());
  for (int g = group_ + 2 * step; g >= 0 && g < count; g += step) {
    if (Item(groups_, g).eligible > 0) {
      distance = std::abs(Item(groups_, g).score - Item(groups_, group_).score);
      return g;
    }
  }
  return -1;
}

void PMcMahon::ChooseOpponentGroup() {
  PairTool::CountGroupOptions(player_, groups_);
  int up1Distance = 0;
  int down1Distance = 0;
  int up2Distance = 0;
  int down2Distance = 0;
  const int up1 = NeighbourGroup(-1, up1Distance);
  const int down1 = NeighbourGroup(+1, down1Distance);
  const int up2 = NextOpenGroup(-1, up2Distance);
  const int down2 = NextOpenGroup(+1, down2Distance);
  opponentGroup_ = -1;
  if (up1 < 0 && down1 < 0 && up2 < 0 && down2 < 0) {
    phase_ = Stuck;
    return;
  }
  if (mode_ == Closed) {
    // Down before up, near before far, whatever the distance.
    for (const int g : {down1, down2, up1, up2}) {
      if (g >= 0) {
        opponentGroup_ = g;
        return;
      }
    }
  }
  const Side upper = BestOfSide(up1, up1Distance, up2, up2Distance);
  const Side lower = BestOfSide(down1, down1Distance, down2, down2Distance);
  const Side* chosen = &lower;
  if (upper.distance < lower.distance) {
    chosen = &upper;
  } else if (upper.distance == lower.distance && PairTool::Player(player_)->floatBalance < 0) {
    chosen = &upper;
  }
  if (chosen->group < 0) {
    phase_ = Stuck;
    return;
  }
  opponentGroup_ = chosen->group;
}

// A player at or below the handicap bar at the bottom looks upwards, from
// his own group, for a group with a suitable opponent graded like him.
void PMcMahon::SearchUp() {
  PairTool::CountGroupOptions(player_, groups_);
  for (int g = group_; g >= 0; --g) {
    if (PairTool::GroupHasOpponent(player_, Item(groups_, g))) {
      opponentGroup_ = g;
      return;
    }
  }
  ChooseOpponentGroup();
}

void PMcMahon::ChooseOpponent() {
  const MMGroup& target = Item(groups_, opponentGroup_);
  const int first = target.first;
  int last = LastOf(target);
  if (first == last) {
    opponent_ = SlotAt(first);
    return;
  }
  PrepareOptions(opponentGroup_);
  PrepareOpponentRange(first, last);
  if (opponentGroup_ != group_ && target.barCount == 0) FilterOpponentFloats(first, last);
  const GPlayer& chosen = *PairTool::Player(player_);
  PairTool::FilterGroupAttribute(first, last, '+', chosen.group);
  if (McMahonLike()) {
    const RulesRecord& rules = TheTourMaster.rules;
    const bool belowBar = Item(groups_, group_).score < rules.mcmahonBar && target.score < rules.mcmahonBar;
    if (rules.segregation != 0 || belowBar) {
      PairTool::SegregateCountryClubCall(first, last, chosen.country, chosen.club);
    }
    PairTool::FilterGroupAttribute(first, last, '-', chosen.group);
  }
  const int colourMode = chosen.colourBalance > 0 ? 1 : (chosen.colourBalance == 0 ? 0 : 2);
  PairTool::SortByColourBalance(first, last, colourMode);
  opponent_ = SlotAt(PairTool::RandomBetween(first, last));
}

// Keeps the members the player may meet, and of those the ones with the
// fewest chances in their own group unless all have more than enough.
void PMcMahon::PrepareOpponentRange(int first, int& last) {
  PairTool::MarkUnavailable(player_, opponentGroup_, groups_);
  KeepAvailable(first, last);
  const int saved = last;
  KeepFewestGroupOptions(first, last);
  if (PairTool::OrderPlayer(first)->inGroupOptions > RoundsLeft()) last = saved;
}

// An opponent from another group floats: prefer one whose float history
// leans the other way, else the one with the fewest floats.
void PMcMahon::FilterOpponentFloats(int first, int& last) {
  if (first == last) return;
  const int saved = last;
  if (opponentGroup_ > group_) {
    if (PairTool::SortByFloat(first, last, 1) >= 0) {
      last = saved;
      PairTool::SortByFloat(first, last, 3);
    }
  } else if (PairTool::SortByFloat(first, last, 2) <= 0) {
    last = saved;
    PairTool::SortByFloat(first, last, 3);
  }
}

void PMcMahon::TakePlayer(int position) {
  player_ = SlotAt(position);
  Remember(player_);
  PairTool::Player(player_)->state = PlayerStates::Paired;
  MMGroup& group = Item(groups_, group_);
  if (--group.left == 0) group.closed = -1;
}

bool DrawMcMahon(int& paired, Regrouping regrouping) {
  PMcMahon run(regrouping);
  return run.Pair(paired);
}

}  // namespace McMahon
