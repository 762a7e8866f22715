// The register's part of closing registration: entry scores, the top-group
// marks at the McMahon bar, the players who are late at the close or come
// after it, and the duplicate-name lookup.

#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The player of register row 1 to playerCount; null where the order or the
// slot index holds no player, so that a damaged register is passed over
// rather than raised on.
GPlayer* PlayerOfRow(const GTour& tour, unsigned row) {
  if (row == 0 || row > tour.playerCount || row >= tour.order.size()) return nullptr;
  return tour.PlayerAt(tour.order[row]);
}

// Whether the rows from first to the last hold exactly the players not yet
// registered, and every row a player.
bool LateRowsFrom(const GTour& tour, unsigned first) {
  for (unsigned row = 1; row <= tour.playerCount; ++row) {
    const GPlayer* player = PlayerOfRow(tour, row);
    if (player == nullptr) return false;
    if ((row >= first) != (player->state < PlayerStates::Registered)) return false;
  }
  return true;
}

// The first register row of the late players; playerCount + 1 when nobody is
// late, 0 when the register cannot be brought into that shape. The close
// command sorts the register by Reg before asking, so the registered count
// normally marks the spot at once; a stale order or count must not let a
// registered player be deleted, so the register is then sorted here.
unsigned FirstLateRow(GTourMaster& master) {
  const unsigned counted = static_cast<unsigned>(std::max(master.Registered, 0));
  if (LateRowsFrom(master, counted + 1)) return counted + 1;

  RegMaster::sort_register(RegMaster::RegisterFields::Reg, +1);
  const auto registered = std::count_if(master.players.begin(), master.players.end(),
                                        [](const GPlayer& p) { return p.state >= PlayerStates::Registered; });
  const unsigned first = static_cast<unsigned>(registered) + 1;
  return LateRowsFrom(master, first) ? first : 0;
}

}  // namespace

namespace RegMaster {

void set_mcmahon_grade(const GTour& tour, GPlayer& player) {
  player.entryScore = Tours::EntryScoreIn(tour, player);
}

void set_mcmahon_grade(GPlayer& player) { set_mcmahon_grade(TheTourMaster, player); }

int find_name(const GTour& tour, const std::string& upperName) {
  if (upperName.empty()) return 0;
  for (unsigned row = 1; row <= tour.playerCount; ++row) {
    const GPlayer* player = PlayerOfRow(tour, row);
    if (player != nullptr && Tools::ToUpper(player->name) == upperName) return static_cast<int>(row);
  }
  return 0;
}

int find_name(const std::string& upperName) { return find_name(TheTourMaster, upperName); }

void set_bar_groups() { Tours::SetTopGroupMarks(TheTourMaster); }

int count_unknown_grades() {
  const GTourMaster& master = TheTourMaster;
  int count = 0;
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    const GPlayer* player = master.PlayerAt(slot);
    if (player != nullptr && GradeCodes::IsUnknown(player->grade)) ++count;
  }
  return count;
}

bool close_late_players(int choice) {
  GTourMaster& master = TheTourMaster;
  const unsigned first = FirstLateRow(master);
  const unsigned last = master.playerCount;
  if (first == 0) return false;
  if (first > last) return true;

  if (choice == LateChoices::Delete) {
    remove_players(first, last);
    return true;
  }
  for (unsigned row = first; row <= last; ++row) {
    GPlayer& player = *PlayerOfRow(master, row);
    player.state = PlayerStates::Registered;
    const std::size_t sleeping = choice == LateChoices::SleepAllRounds ? player.games.size() : 1;
    for (std::size_t i = 0; i < std::min(sleeping, player.games.size()); ++i)
      player.games[i].result = ResultCodes::NotPlaying;
  }
  return true;
}

void init_late_player(GPlayer& player) {
  set_late_entry_mms(player);
  if (TheTourMaster.state <= TourStates::RegistrationClosed) return;
  // The rounds already drawn went on without him.
  const std::size_t drawn = std::min<std::size_t>(TheTourMaster.latestRound, player.games.size());
  for (std::size_t i = 0; i < drawn; ++i) player.games[i].result = ResultCodes::NotPlaying;
}

}  // namespace RegMaster
