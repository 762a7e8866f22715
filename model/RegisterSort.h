#pragma once
// The orders of the nine register columns. Each column orders two slots by
// its key, breaks ties by the player's name and obeys the sort direction of
// the sort tour (GTour::SetSortTour): +1 the column's own order, -1 the
// opposite, 0 slot order whatever the keys.
//
// Every order here is a strict weak order for any one direction, so that
// std::sort may use it. SortRegisterRows works the keys out once before any
// row moves: a club or country code without entry raises 809 while the row
// order is still whole.

#include "model/Tour.h"

#include <cstdint>
#include <string>

// The sort columns the tournament's sortColumn holds.
namespace SortColumns {
inline constexpr int Id = 0;          // the player number
inline constexpr int Reg = 1;         // registered, not registered, joining, leaving
inline constexpr int Name = 2;        // family, given and second name parts
inline constexpr int Grade = 3;       // the stronger player first
inline constexpr int Club = 4;        // the club's name, not its code
inline constexpr int Country = 5;     // the country's name, not its code
inline constexpr int Rounds = 6;      // the mask of rounds played, highest first
inline constexpr int Group = 7;       // the group sort key, highest first
inline constexpr int Note = 8;        // the note
inline constexpr int Count = 9;       // register columns run from 0 to Count - 1
inline constexpr int RankOrder = 19;  // the rank order of the ranking
inline constexpr int NoColumn = -1;   // an order of the ranking without a column
}  // namespace SortColumns

namespace Tours {

// One player's key in one register column.
struct RegisterKey {
  // The slot of the player; alone decides under direction 0.
  std::uint32_t slot = 0;
  // The numeric key, lower first under +1 (grade, rounds mask and group key
  // are negated so that the higher goes first); 0 in the text and name columns.
  std::int64_t value = 0;
  // The text key (club name, country name, note); empty in other columns.
  std::string text;
  // The name parts that break ties in every column but Id; empty in Id.
  std::string family;
  std::string given;
  std::string second;
};

// The player of slot in tour; a blank record when tour is null or the slot
// names no player, so that a stray slot sorts instead of crashing.
const GPlayer& PlayerOrBlank(const GTour* tour, std::uint32_t slot);

// The key of the player of slot in column (0 to 8). A slot naming no player
// gives the key of a blank record. The club and country columns raise
// SOFTWARE ERROR 809 for a code that has no entry in its list.
RegisterKey MakeRegisterKey(const GTour& tour, int column, std::uint32_t slot);

// Whether the row of key a goes before that of key b in column under
// direction (+1, -1, 0; any other value acts as its sign).
bool RegisterKeyBefore(int column, int direction, const RegisterKey& a, const RegisterKey& b);

// Whether slot a goes before slot b in column under the sort tour's
// direction. Without a sort tour, slot order.
bool SortTourBefore(int column, std::uint32_t a, std::uint32_t b);

// The comparator of one register column: empty function objects over two
// slots of the sort tour.
template <int Column>
struct ByColumn {
  bool operator()(std::uint32_t a, std::uint32_t b) const { return SortTourBefore(Column, a, b); }
};

using ByNumber = ByColumn<SortColumns::Id>;
using ByRegistration = ByColumn<SortColumns::Reg>;
using ByName = ByColumn<SortColumns::Name>;
using ByGrade = ByColumn<SortColumns::Grade>;
using ByClub = ByColumn<SortColumns::Club>;
using ByCountry = ByColumn<SortColumns::Country>;
using ByRounds = ByColumn<SortColumns::Rounds>;
using ByGroup = ByColumn<SortColumns::Group>;
using ByNote = ByColumn<SortColumns::Note>;

// Makes tour the sort tour and sorts rows 1 to playerCount of its order by
// column under its sortDirection; a column outside 0 to 8, or no players,
// leaves the order. Not stable. A code without entry raises 809 before any
// row moves. The caller resets the order and stores column and direction.
void SortRegisterRows(GTour& tour, int column);

// Sorts the register of tour by column and direction: tour becomes the sort
// tour, its order is reset to slot order, column and direction are stored
// (whatever the column: the comparators read the direction from there), and
// the rows are sorted (SortRegisterRows). The register's, the draw's and the
// load's one way to sort.
void SortRegister(GTour& tour, int column, int direction);

}  // namespace Tours
