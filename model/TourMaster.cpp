#include "model/TourMaster.h"

#include <algorithm>
#include <utility>

GTourMaster TheTourMaster;

namespace {

using TourMaster::GCodeCount;

// Adds one player with code to the list; true when the code was new.
bool AddCode(std::vector<GCodeCount>& counts, const std::string& code) {
  const auto entry = std::find(counts.begin(), counts.end(), GCodeCount(code, 0));
  if (entry != counts.end()) {
    ++entry->Count;
    return false;
  }
  counts.emplace_back(code, 1);
  return true;
}

// Takes one player with code out of the list; true when its entry left the
// list. A code not in the list changes nothing.
bool RemoveCode(std::vector<GCodeCount>& counts, const std::string& code) {
  const auto entry = std::find(counts.begin(), counts.end(), GCodeCount(code, 0));
  if (entry == counts.end()) return false;
  if (--entry->Count > 0) return false;
  counts.erase(entry);
  return true;
}

// Brings inUse to the size of its list; true when it had to change.
bool TakeSize(std::int32_t& inUse, const std::vector<GCodeCount>& counts) {
  const auto size = static_cast<std::int32_t>(counts.size());
  if (inUse == size) return false;
  inUse = size;
  return true;
}

// A code moving from oldCode to newCode; true when an entry came or went.
bool MoveCode(std::vector<GCodeCount>& counts, std::int32_t& inUse, const std::string& oldCode,
              const std::string& newCode) {
  if (oldCode == newCode) return false;
  bool changed = RemoveCode(counts, oldCode);
  changed = AddCode(counts, newCode) || changed;
  TakeSize(inUse, counts);
  return changed;
}

// What one player adds to the counters besides the code lists: a recount
// adds every player's share, an edit moves from the old share to the new, so
// that the counters kept between recounts are always what a recount gives.
struct PlayerShare {
  int registered = 0;
  int playingNow = 0;
  int playingNext = 0;
  int joiningNext = 0;
  int resultsMissing = 0;
  int forcedEdits = 0;
  int mcmahonBar = 0;
  int handicapBar = 0;
  int noviceBar = 0;
  int prizeWinners = 0;
  int prizeCandidates = 0;
};

// The player's share under the tournament as it stands.
PlayerShare ShareOf(const GTour& tour, const GPlayer& player) {
  PlayerShare share;
  share.registered = player.state >= PlayerStates::Registered ? 1 : 0;

  bool now = false;
  bool next = false;
  tour.PlaysNowAndNext(player, now, next);
  share.playingNow = now ? 1 : 0;
  share.playingNext = next ? 1 : 0;
  share.joiningNext = next && !now ? 1 : 0;

  if (tour.state >= TourStates::DrawCompleted) {
    const int round = static_cast<int>(tour.currentRound);
    share.forcedEdits = (player.WaitingInRound(round) ? 1 : 0) + (player.AbsentInRound(round) ? 1 : 0);
    share.resultsMissing = player.UndecidedInRound(round) ? 1 : 0;
    const int wins = player.WinPoints();
    const int threshold = tour.rules.prizeThreshold;
    share.prizeWinners = wins >= threshold ? 1 : 0;
    if (tour.state != TourStates::TournamentCompleted) share.prizeCandidates = wins >= threshold - 4 ? 1 : 0;
  }

  const int entry = player.entryScore;
  share.mcmahonBar = entry >= tour.rules.mcmahonBar ? 1 : 0;
  share.handicapBar = entry <= tour.rules.handicapBar ? 1 : 0;
  share.noviceBar = entry <= tour.rules.noviceBar ? 1 : 0;
  return share;
}

// Adds sign times the player's share to the counters and works the prize
// estimate out again.
void AddShare(GTourMaster& master, const GPlayer& player, int sign) {
  const PlayerShare share = ShareOf(master, player);
  master.Registered += sign * share.registered;
  master.PlayingNow += sign * share.playingNow;
  master.PlayingNext += sign * share.playingNext;
  master.JoiningNext += sign * share.joiningNext;
  master.ResultsMissing += sign * share.resultsMissing;
  master.ForcedEdits += sign * share.forcedEdits;
  master.McMahonBarPopulation += sign * share.mcmahonBar;
  master.HandicapBarPopulation += sign * share.handicapBar;
  master.NoviceBarPopulation += sign * share.noviceBar;
  master.PrizeWinners += sign * share.prizeWinners;
  master.PrizeCandidates += sign * share.prizeCandidates;
  // The winners plus half the candidates (who include the winners), rounded down.
  master.PrizeEstimate = (2 * master.PrizeWinners + master.PrizeCandidates) / 2;
}

}  // namespace

namespace TourMaster {

GCodeCount::GCodeCount(std::string code, std::int32_t count) : Code(std::move(code)), Count(count) {}

}  // namespace TourMaster

GTourMaster::GTourMaster() {
  sortColumn = 0;
  sortDirection = 0;
}

bool GTourMaster::CountPlayer(const GPlayer& player) {
  AddCode(ClubCounts, player.club);
  bool changed = TakeSize(ClubsInUse, ClubCounts);
  AddCode(CountryCounts, player.country);
  changed = TakeSize(CountriesInUse, CountryCounts) || changed;
  AddShare(*this, player, 1);
  return changed;
}

bool GTourMaster::UncountPlayer(const GPlayer& player) {
  bool changed = RemoveCode(ClubCounts, player.club);
  TakeSize(ClubsInUse, ClubCounts);
  changed = RemoveCode(CountryCounts, player.country) || changed;
  TakeSize(CountriesInUse, CountryCounts);
  AddShare(*this, player, -1);
  return changed;
}

bool GTourMaster::ChangePlayer(const GPlayer& oldPlayer, const GPlayer& newPlayer) {
  bool changed = MoveCode(ClubCounts, ClubsInUse, oldPlayer.club, newPlayer.club);
  changed = MoveCode(CountryCounts, CountriesInUse, oldPlayer.country, newPlayer.country) || changed;
  AddShare(*this, oldPlayer, -1);
  AddShare(*this, newPlayer, 1);
  return changed;
}

bool GTourMaster::UpdatePlayer(const GPlayer& oldCopy, const GPlayer& newCopy) {
  const bool oldThere = oldCopy.state != PlayerStates::Empty;
  const bool newThere = newCopy.state != PlayerStates::Empty;
  if (oldThere && newThere) return ChangePlayer(oldCopy, newCopy);
  if (newThere) return CountPlayer(newCopy);
  if (oldThere) return UncountPlayer(oldCopy);
  return false;
}

void GTourMaster::Recount() {
  ClubsInUse = 0;
  CountriesInUse = 0;
  Registered = 0;
  PlayingNow = 0;
  PlayingNext = 0;
  JoiningNext = 0;
  ResultsMissing = 0;
  PrizeEstimate = 0;
  ForcedEdits = 0;
  McMahonBarPopulation = 0;
  HandicapBarPopulation = 0;
  NoviceBarPopulation = 0;
  PrizeWinners = 0;
  PrizeCandidates = 0;
  ClubCounts.clear();
  CountryCounts.clear();
  if (state < TourStates::Registering) return;
  std::uint32_t counted = 0;
  for (auto player = players.begin(); player != players.end() && counted < playerCount; ++player, ++counted) {
    CountPlayer(*player);
  }
}

void GTourMaster::UpdateState() {
  const std::uint32_t round = currentRound;
  if (round == 0) return;
  if (round < latestRound) {
    state = TourStates::PastRound;
    return;
  }
  // Each later test overrides the earlier: a round whose players all lack
  // their results, or in which nobody plays, is "Draw completed".
  if (ResultsMissing == 0) {
    state = static_cast<std::int64_t>(round) == rules.rounds ? TourStates::TournamentCompleted
                                                             : TourStates::RoundCompleted;
  }
  if (ResultsMissing > 0) state = TourStates::EnteringResults;
  if (ResultsMissing == PlayingNow) state = TourStates::DrawCompleted;
}

bool GTourMaster::InDraw(int slot) const {
  const GPlayer* player = PlayerAt(slot);
  if (player == nullptr || state < TourStates::RegistrationClosed) return false;
  if (state == TourStates::RegistrationClosed) return true;
  for (std::uint32_t round = 1; round <= latestRound; ++round) {
    if (player->PlaysInRound(static_cast<int>(round))) return true;
  }
  return false;
}

bool GTourMaster::PlaysThisRound(int slot) const {
  const GPlayer* player = PlayerAt(slot);
  return player != nullptr && player->PlaysInRound(static_cast<int>(currentRound));
}

void GTourMaster::SetPendingStatus(int message) {
  if (PendingStatus == 0) PendingStatus = message;
}

void ResetTheTourMaster() { TheTourMaster = GTourMaster(); }
