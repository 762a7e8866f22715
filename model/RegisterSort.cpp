#include "model/RegisterSort.h"

#include "tools/Names.h"

#include <algorithm>
#include <vector>

namespace {

// Registration class: 0 registered, 1 not registered; once a round is drawn,
// 2 joining the viewed round and 3 leaving it (the later test wins).
int RegistrationClass(const GTour& tour, const GPlayer& player) {
  int registrationClass = player.state < PlayerStates::Registered ? 1 : 0;
  if (tour.state > TourStates::RegistrationClosed) {
    const int round = static_cast<int>(tour.currentRound);
    if (player.WaitingInRound(round)) registrationClass = 2;
    if (player.AbsentInRound(round)) registrationClass = 3;
  }
  return registrationClass;
}

// -1, 0 or +1 as a is below, equal to or above b.
template <typename T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Texts compare as unsigned bytes (std::char_traits<char> does so), a text
// before any longer text that begins with it.
int CompareNames(const Tours::RegisterKey& a, const Tours::RegisterKey& b) {
  if (const int family = a.family.compare(b.family)) return family;
  if (const int given = a.given.compare(b.given)) return given;
  return a.second.compare(b.second);
}

}  // namespace

namespace Tours {

const GPlayer& PlayerOrBlank(const GTour* tour, std::uint32_t slot) {
  static const GPlayer blank;
  const GPlayer* player = tour != nullptr ? tour->PlayerAt(slot) : nullptr;
  return player != nullptr ? *player : blank;
}

RegisterKey MakeRegisterKey(const GTour& tour, int column, std::uint32_t slot) {
  const GPlayer& player = PlayerOrBlank(&tour, slot);
  RegisterKey key;
  key.slot = slot;
  switch (column) {
    case SortColumns::Id:
      // Numbers compare unsigned, so a negative number sorts last.
      key.value = static_cast<std::uint32_t>(player.number);
      return key;  // no name parts: equal numbers stay unordered
    case SortColumns::Reg:
      key.value = RegistrationClass(tour, player);
      break;
    case SortColumns::Grade:
      key.value = -player.grade;
      break;
    case SortColumns::Club:
      key.text = tour.ClubName(player.club);
      break;
    case SortColumns::Country:
      key.text = tour.LandName(player.country);
      break;
    case SortColumns::Rounds:
      key.value = -static_cast<std::int64_t>(player.RoundsBits());
      break;
    case SortColumns::Group:
      key.value = -static_cast<std::int64_t>(player.GroupSortKey());
      break;
    case SortColumns::Note:
      key.text = player.note;
      break;
    default:
      break;
  }
  // The parts as the split leaves them, whether or not the name is valid.
  Tools::SplitNameNoComma(player.name, key.given, key.second, key.family);
  return key;
}

bool RegisterKeyBefore(int column, int direction, const RegisterKey& a, const RegisterKey& b) {
  if (direction == 0) return a.slot < b.slot;
  int order = Compare(a.value, b.value);
  if (order == 0) order = a.text.compare(b.text);
  if (order == 0 && column != SortColumns::Id) order = CompareNames(a, b);
  return direction > 0 ? order < 0 : order > 0;
}

bool SortTourBefore(int column, std::uint32_t a, std::uint32_t b) {
  const GTour* tour = GTour::SortTour();
  if (tour == nullptr) return a < b;
  return RegisterKeyBefore(column, tour->sortDirection, MakeRegisterKey(*tour, column, a),
                           MakeRegisterKey(*tour, column, b));
}

void SortRegisterRows(GTour& tour, int column) {
  GTour::SetSortTour(&tour);
  if (column < 0 || column >= SortColumns::Count) return;
  const std::size_t rows =
      std::min<std::size_t>(tour.playerCount, tour.order.empty() ? 0 : tour.order.size() - 1);
  if (rows == 0) return;
  // Every key first: a lookup that raises leaves the order untouched.
  std::vector<RegisterKey> keys;
  keys.reserve(rows);
  for (std::size_t row = 1; row <= rows; ++row)
    keys.push_back(MakeRegisterKey(tour, column, tour.order[row]));
  const int direction = tour.sortDirection;
  std::sort(keys.begin(), keys.end(), [column, direction](const RegisterKey& a, const RegisterKey& b) {
    return RegisterKeyBefore(column, direction, a, b);
  });
  for (std::size_t row = 1; row <= rows; ++row) tour.order[row] = keys[row - 1].slot;
}

void SortRegister(GTour& tour, int column, int direction) {
  GTour::SetSortTour(&tour);
  tour.ResetOrder();
  tour.sortColumn = column;
  tour.sortDirection = direction;
  SortRegisterRows(tour, column);
}

}  // namespace Tours
