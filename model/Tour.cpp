/*
 * Holds the tournament record: its player list, slot index, display order, club and country code
 * lists and packed pairing area, plus the entry-score and top-group helpers of Tours. Players live
 * in a std::list whose nodes never move, and bySlot points into it: slot 0 null, slots 1 to
 * playerCount the records, the last entry the spare record. Copying, moving and ReBuild all end
 * with such an index. The file-scope sortTour pointer is shared with the sort comparators;
 * SetSortTour sets it, and the destructor and move assignment clear it when it names the instance
 * going away.
 */
#include "model/Tour.h"

#include "tools/ETour.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <utility>

namespace {

// The tournament the comparators of the register and ranking sorts read.
GTour* sortTour = nullptr;

// The code of name in list, added when new; empty when the list is full.
std::string FindOrAddCode(Tools::SCodeList& list, const std::string& name, short function) {
  std::string code;
  // Results 1 and 2 give the code; 3 means the list is full and gives an empty code; any other
  // result raises the corrupt-list error.
  switch (list.FindOrAddCode(name, code)) {
    case 1:
    case 2:
      return code;
    case 3:
      return std::string();
    default:
      Tours::Throw(ErrorClasses::Software, function, TextId::MessageCorruptStringList);
  }
}

// The name of code in list; a code without entry is a corrupt list.
std::string FindName(const Tools::SCodeList& list, const std::string& code, short function) {
  std::string name;
  // A code with no name raises instead of giving an empty name, so callers such as the club and
  // country sort keys never see a blank.
  if (!list.FindName(code, name))
    Tours::Throw(ErrorClasses::Software, function, TextId::MessageCorruptStringList);
  return name;
}

// Appends the entry of code in list to entries unless it is there already.
void AddEntryInUse(const Tools::SCodeList& list, const std::string& code, short function,
                   std::list<std::string>& entries) {
  // An empty entry is taken as a corrupt list; the linear find keeps each entry once, in order of
  // first use.
  std::string entry = list.EntryOfCode(code);
  if (entry.empty()) Tours::Throw(ErrorClasses::Software, function, TextId::MessageCorruptStringList);
  if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(std::move(entry));
}

// Every member of from assigned to to, copied or moved as from is passed.
template <typename Tour>
void AssignFields(GTour& to, Tour&& from) {
  // Each std::forward moves only the one named member of from, so forwarding from again for the
  // next member reads members not yet moved.
  to.fileName = std::forward<Tour>(from).fileName;
  to.rules = std::forward<Tour>(from).rules;
  to.pairing = std::forward<Tour>(from).pairing;
  to.pairingSpare = std::forward<Tour>(from).pairingSpare;
  to.state = std::forward<Tour>(from).state;
  to.sortColumn = std::forward<Tour>(from).sortColumn;
  to.sortDirection = std::forward<Tour>(from).sortDirection;
  to.currentRound = std::forward<Tour>(from).currentRound;
  to.latestRound = std::forward<Tour>(from).latestRound;
  to.boardsPerRoom = std::forward<Tour>(from).boardsPerRoom;
  to.roomCount = std::forward<Tour>(from).roomCount;
  to.reserved = std::forward<Tour>(from).reserved;
  to.playerCount = std::forward<Tour>(from).playerCount;
  to.players = std::forward<Tour>(from).players;
  // The copied index still points into from's records and spare, so every caller relinks it
  // afterward.
  to.bySlot = std::forward<Tour>(from).bySlot;
  to.order = std::forward<Tour>(from).order;
  to.clubs = std::forward<Tour>(from).clubs;
  to.countries = std::forward<Tour>(from).countries;
  to.name = std::forward<Tour>(from).name;
  to.year = std::forward<Tour>(from).year;
  to.spare = std::forward<Tour>(from).spare;
}

}  // namespace

void RulesRecord::SetDefaults() {
  // The legacy field survives the reset to defaults; every other member takes the
  // default-constructed value.
  const std::uint8_t keptLegacy = legacy;
  *this = RulesRecord();
  legacy = keptLegacy;
}

GTour::GTour() { Clear(); }

GTour::GTour(const GTour& other) {
  AssignFields(*this, other);
  // The copied index names other's records; relinking points it at this object's own list and
  // spare.
  RelinkIndex();
}

GTour::GTour(GTour&& other) noexcept {
  AssignFields(*this, std::move(other));
  // The list nodes move with the list, but spare is a member of other, so its index entry must be
  // reset.
  RelinkIndex();
}

GTour& GTour::operator=(const GTour& other) {
  if (this != &other) {
    // The copy is made first, so a copy that fails leaves *this unchanged; the move assignment
    // then relinks.
    GTour copy(other);
    *this = std::move(copy);
  }
  return *this;
}

GTour& GTour::operator=(GTour&& other) noexcept {
  if (this != &other) {
    // The comparators were set to read the tournament this one held; each
    // sort names its tournament afresh.
    if (sortTour == this) sortTour = nullptr;
    AssignFields(*this, std::move(other));
    RelinkIndex();
  }
  return *this;
}

// A comparator must never read a tournament that is gone.
GTour::~GTour() {
  if (sortTour == this) sortTour = nullptr;
}

void GTour::RelinkIndex() {
  // Keeps the index size: slots 1 to size - 2 take the list's records in list order, null once the
  // list runs out. E.g. size 5 with three records gives null, three records, then the spare.
  if (bySlot.empty()) return;
  auto record = players.begin();
  for (std::size_t slot = 1; slot + 1 < bySlot.size(); ++slot) {
    bySlot[slot] = record != players.end() ? &*record++ : nullptr;
  }
  bySlot.front() = nullptr;
  if (bySlot.size() > 1) bySlot.back() = &spare;
}

void GTour::Clear() {
  // The player list, index, order and code lists are left as they are; with playerCount 0,
  // PlayerAt gives null for every slot.
  fileName.clear();
  SetPairingArea(PairingArea{});
  state = TourStates::NoTournament;
  sortColumn = 0;
  sortDirection = 1;
  currentRound = 0;
  latestRound = 0;
  boardsPerRoom.fill(0);
  roomCount = 0;
  reserved.fill(0);
  playerCount = 0;
  // The name is NameLength blanks, not an empty string.
  name.assign(NameLength, Tools::CharConstants::Blank);
  year = 2000;
}

void GTour::ResetOrder() {
  // Row r holds slot r, so row 0 holds 0 and rows 1 to playerCount hold slot order.
  order.resize(static_cast<std::size_t>(playerCount) + 1);
  for (std::size_t row = 0; row < order.size(); ++row) order[row] = static_cast<std::uint32_t>(row);
}

void GTour::ReBuild(std::uint32_t count) {
  // Everything is made aside first, so that running out of memory half way
  // leaves the tournament as it was instead of with an index half filled.
  std::list<GPlayer> newPlayers;
  std::vector<GPlayer*> newIndex;
  std::vector<std::uint32_t> newOrder;
  GPlayer newSpare;
  std::vector<std::string> newClubs;
  std::vector<std::string> newCountries;
  try {
    // Blank players numbered 1 to count; the spare starts as a copy of the current one and is then
    // assigned a blank record numbered count + 1.
    for (std::uint32_t i = 1; i <= count; ++i) newPlayers.emplace_back(static_cast<int>(i), rules.rounds);
    newSpare = spare;
    newSpare.Assign(GPlayer(static_cast<int>(count) + 1, rules.rounds));
    newIndex.resize(static_cast<std::size_t>(count) + 2);
    newOrder.resize(static_cast<std::size_t>(count) + 1);
    newClubs = {Tours::NoClubEntry, Tours::LastClubEntry};
    newCountries = {Tours::NoLandEntry, Tours::LastLandEntry};
  } catch (...) {
    // Any exception in the block is reported as this warning, before any member has changed.
    Tours::Throw(ErrorClasses::Warning, TextId::FunctionReBuild, TextId::NotEnoughMemoryHelp);
  }
  std::size_t slot = 1;
  // Slot 0 stays null from the resize. E.g. count 2 gives null, the two records, then an entry set
  // to the spare below.
  for (GPlayer& player : newPlayers) newIndex[slot++] = &player;
  for (std::size_t row = 0; row < newOrder.size(); ++row) newOrder[row] = static_cast<std::uint32_t>(row);

  // Nothing below can fail: the list nodes keep their addresses when the
  // lists are swapped, so the index stays valid.
  playerCount = count;
  players.swap(newPlayers);
  spare = std::move(newSpare);
  // The spare is moved in first, so the index takes the address of the member, not of newSpare.
  newIndex.back() = &spare;
  bySlot.swap(newIndex);
  order.swap(newOrder);
  // Each code list restarts with just its two fixed entries.
  clubs.entries.swap(newClubs);
  countries.entries.swap(newCountries);
}

void GTour::AddPlayer(const GPlayer& player) {
  // Room first, so that a failure cannot leave the list longer than the index.
  bySlot.reserve(static_cast<std::size_t>(playerCount) + 3);
  order.reserve(static_cast<std::size_t>(playerCount) + 2);
  // Both reserves are done, so the resizes below cannot allocate; a failing push_back leaves the
  // count and index unchanged.
  players.push_back(player);
  ++playerCount;
  bySlot.resize(static_cast<std::size_t>(playerCount) + 2);
  bySlot[playerCount] = &players.back();
  // The new player takes slot playerCount and the spare moves up one entry. E.g. from three
  // players: slot 4 is the new record, entry 5 the spare.
  bySlot[playerCount + 1] = &spare;
  order.resize(static_cast<std::size_t>(playerCount) + 1);
  order[playerCount] = playerCount;
}

bool GTour::ViewingPastRound() const { return currentRound < latestRound; }

bool GTour::PlaysNowAndNext(const GPlayer& player, bool& now, bool& next) const {
  now = false;
  next = false;
  const std::int64_t rounds = rules.rounds;
  const std::int64_t round = currentRound;
  // Before round 1 only registered players count: now is round 1, next round 2 when there is one.
  // After the last round both stay false.
  if (round == 0) {
    if (player.state == PlayerStates::Registered) {
      now = player.PlaysInRound(1);
      next = rounds >= 2 && player.PlaysInRound(2);
    }
  } else if (round < rounds) {
    now = player.PlaysInRound(static_cast<int>(round));
    next = player.PlaysInRound(static_cast<int>(round) + 1);
  } else if (round == rounds) {
    now = player.PlaysInRound(static_cast<int>(round));
  }
  return next;
}

GPlayer* GTour::PlayerAt(std::int64_t slot) const {
  // The spare's entry, at playerCount + 1, is never returned; an index entry may itself be null
  // when the list is shorter.
  if (slot < 1 || slot > static_cast<std::int64_t>(playerCount)) return nullptr;
  if (static_cast<std::size_t>(slot) >= bySlot.size()) return nullptr;
  return bySlot[static_cast<std::size_t>(slot)];
}

GPlayer* GTour::GetPlayer(int row) {
  const auto count = static_cast<std::int64_t>(playerCount);
  // The new-player row has no entry in the order; it shows the spare record.
  if (row == count + 1) return &spare;
  if (row >= 1 && row <= count && static_cast<std::size_t>(row) < order.size()) {
    if (GPlayer* player = PlayerAt(order[static_cast<std::size_t>(row)])) return player;
  }
  ToolsGUI::ThrowTour(ErrorClasses::Software, TextId::ModuleTourMaster, TextId::FunctionGetPlayer,
                      TextId::MessageIndexOutOfRange);
}

std::string GTour::ClubCode(const std::string& clubName) {
  return FindOrAddCode(clubs, clubName, TextId::FunctionClubCode);
}

std::string GTour::LandCode(const std::string& landName) {
  return FindOrAddCode(countries, landName, TextId::FunctionLandCode);
}

std::string GTour::ClubName(const std::string& code) const {
  return FindName(clubs, code, TextId::FunctionClubName);
}

std::string GTour::LandName(const std::string& code) const {
  return FindName(countries, code, TextId::FunctionLandName);
}

void GTour::CodesInUse(std::list<std::string>& entries) const { CodesInUse(0, nullptr, entries); }

void GTour::CodesInUse(int count, const GPlayer newPlayers[], std::list<std::string>& entries) const {
  // A list that already has entries is returned untouched.
  if (!entries.empty()) return;
  // Collected aside, so that a code without entry leaves entries untouched.
  std::list<std::string> inUse;
  const auto addPlayer = [this, &inUse](const GPlayer& player) {
    AddEntryInUse(clubs, player.club, TextId::FunctionClubName, inUse);
    AddEntryInUse(countries, player.country, TextId::FunctionLandName, inUse);
  };
  std::uint32_t listed = 0;
  // At most playerCount records are read, and each gives its club entry and its country entry;
  // newPlayers follow after them.
  for (auto record = players.begin(); record != players.end() && listed < playerCount; ++record, ++listed) {
    addPlayer(*record);
  }
  for (int i = 0; i < count; ++i) addPlayer(newPlayers[i]);
  entries.swap(inUse);
}

std::string GTour::Title() const {
  // The trimmed name, two blanks, then the year.
  return Tools::Trim(name) + Tools::TextConstants::Blank + Tools::TextConstants::Blank +
         Tools::IntToStd(static_cast<int>(year));
}

GTour::PairingArea GTour::GetPairingArea() const {
  const PairPars::Image image = pairing.ToImage();
  PairingArea area{};
  // The pairing image fills the first ImageSize bytes and pairingSpare the rest; SetPairingArea
  // splits them the same way.
  std::copy(image.begin(), image.end(), area.begin());
  std::copy(pairingSpare.begin(), pairingSpare.end(), area.begin() + PairPars::ImageSize);
  return area;
}

void GTour::SetPairingArea(const PairingArea& area) {
  PairPars::Image image{};
  std::copy(area.begin(), area.begin() + PairPars::ImageSize, image.begin());
  pairing = PairPars::FromImage(image);
  std::copy(area.begin() + PairPars::ImageSize, area.end(), pairingSpare.begin());
}

// Only the pointer is stored; the comparators read whatever tournament it names when they run.
void GTour::SetSortTour(GTour* tour) { sortTour = tour; }

GTour* GTour::SortTour() { return sortTour; }

namespace Tours {

void Throw(std::uint8_t cls, short function, short message) {
  ToolsGUI::ThrowTour(cls, TextId::ModuleTour, function, message);
}

std::uint8_t CodeEntryKind(const std::string& entry) {
  // Gives 0 when '=' is the entry's fourth character, 1 when it is the third, and 2 for shorter
  // entries, entries without '=' and any other position.
  if (entry.size() < 2) return 2;
  switch (entry.find(Tools::CharConstants::Equals)) {
    case 3:
      return 0;
    case 2:
      return 1;
    default:
      return 2;
  }
}

bool UsesEntryScores(DrawSystem system) {
  return system == DrawSystems::McMahon || system == DrawSystems::BarLow;
}

QuarterPoints EntryScoreIn(const GTour& tour, const GPlayer& player) {
  const RulesRecord& rules = tour.rules;
  // For McMahon and BarLow before registration closes, the grade stands in; after that, and in any
  // other system, the closed entry score under the rules' bars.
  if (UsesEntryScores(rules.drawSystem) && tour.state < TourStates::RegistrationClosed) return player.grade;
  return player.ClosedEntryScore(rules.drawSystem, rules.noviceBar, rules.mcmahonBar,
                                 rules.supergroupDisplacement, GPlayer::TopGroupRule::AtBar);
}

void SetTopGroupMarks(GTour& tour) {
  const bool topGroup = UsesEntryScores(tour.rules.drawSystem);
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    GPlayer* player = tour.PlayerAt(slot);
    if (player == nullptr) continue;
    if (!topGroup) {
      player->group = NoGroup;
      continue;
    }
    // Taken from everyone, then given to the players at the bar who have no
    // group of their own.
    if (player->group == TopGroup) player->group = NoGroup;
    // An empty group and an all-space group both count as no group.
    const bool noGroup = player->group.find_first_not_of(' ') == std::string::npos;
    if (player->entryScore == tour.rules.mcmahonBar && noGroup) player->group = TopGroup;
  }
}

}  // namespace Tours
