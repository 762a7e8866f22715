#pragma once
// The six defect flags of one pair of the current round, which the draw grid
// and the pair details dialog show beside the pair: a repeat game, the same
// club, the same country, an uneven game, a handicap game, a colour given
// against the scores. The whole draw's defect counts are a different
// measure (an MMS gap of a point and more, "NOC" counted like any club).

#include "model/Tour.h"

#include <string>
#include <vector>

namespace DrawMaster {

// The index of each defect flag; its display text is the string-table entry
// TextId::PairDefectRepeat + index.
namespace PairDefectFlags {
inline constexpr int Repeat = 0;    // White was Black's opponent in an earlier round
inline constexpr int Club = 1;      // same club, neither "NOC" (when the screen flag is on)
inline constexpr int Land = 2;      // same country (when the screen flag is on)
inline constexpr int Uneven = 3;    // Black floated (McMahon and Bar Low, no handicap)
inline constexpr int Handicap = 4;  // more than one stone or a komi (McMahon and Bar Low)
inline constexpr int Colour = 5;    // Black's score (or grade) above White's by more than the adjustment
inline constexpr int Count = 6;     // number of flags
}  // namespace PairDefectFlags

// Whether same-club and same-country pairs count as defects: the
// preferences' screen flags SCREENFLAGCLUB and SCREENFLAGLAND.
struct DefectScreen {
  // Mark pairs of the same club ("NOC" never counts); false marks none.
  bool club = false;
  // Mark pairs of the same country; false marks none.
  bool land = false;
};

// flags becomes six flags (PairDefectFlags) for the game of round
// tour.currentRound in which the player of blackSlot takes Black against the
// player of whiteSlot. All clear when either slot lies outside 1 to the
// player count or before the first round; a flag that needs a game the
// player lacks stays clear. Never fails.
void PairDefects(const GTour& tour, int blackSlot, int whiteSlot, const DefectScreen& screen,
                 std::vector<bool>& flags);
// The same for the tournament master, as the preferences (ThePrefs) set
// the screen flags now.
void PairDefects(int blackSlot, int whiteSlot, std::vector<bool>& flags);

// The screen flags of the preferences (ThePrefs) as they stand.
DefectScreen ScreenOfPrefs();

}  // namespace DrawMaster

namespace Tours {

// The pair's defect flags of the current round (DrawMaster::PairDefects,
// same club and country as the preferences' screen flags ask), in flag
// order, joined by "+" ("club+uneven"); empty without a defect.
std::string UpsetText(const GTour& tour, int blackSlot, int whiteSlot);

}  // namespace Tours
