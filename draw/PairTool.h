#pragma once
// The draw toolkit: the one working list of every draw (the draw order), the
// internal-error exit of the draw engine, the random numbers of the draw,
// the float-history counters, the McMahon score groups and the sort-and-split
// filters with which the McMahon engine narrows its choice of player and
// opponent. Everything works on TheTourMaster and on the module's own draw
// order; positions in the draw order run from 1, and every entry is a slot.

#include "model/Player.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PairTool {

// The message of the plain exception that ends a draw step on an internal
// error whose id has no text (every id the draw engine raises).
inline constexpr const char* UnknownPairingMessage = "Unknown pairing message";

// Module and function ids of a draw error that does have a text.
inline constexpr std::int16_t PairModuleId = 14501;
inline constexpr std::int16_t PairFunctionId = 14502;

// The ids of the internal errors raised here (none has a text).
namespace Errors {
inline constexpr int OrderSize = 14511;         // InitOrder: size 0 or negative
inline constexpr int OrderMemory = 14512;       // InitOrder: no memory for the order
inline constexpr int BadPosition = 14513;       // OrderPlayer: position outside 1..N
inline constexpr int BadSlot = 14514;           // Player: slot outside 1..N
inline constexpr int MMSRange = 14515;          // SortByMMS: bad stretch
inline constexpr int MMSNoneWaiting = 14516;    // SortByMMS: nobody waiting
inline constexpr int MMSOneNotWaiting = 14536;  // SortByMMS: the one player is not waiting
inline constexpr int CountryClubRange = 14517;  // SortByCountryClub: bad stretch
inline constexpr int CountryClubNoneWaiting = 14518;
inline constexpr int CountryClubOneNotWaiting = 14532;
inline constexpr int CountryClubSizeRange = 14519;  // SortByCountryClubSize: bad stretch
inline constexpr int GroupCodeRange = 14520;        // SortByGroupCode: bad stretch
inline constexpr int GroupCodeNoneWaiting = 14521;
inline constexpr int GroupCodeOneNotWaiting = 14538;
inline constexpr int GroupOptionsRange = 14522;  // SortByGroupOptions: bad stretch
inline constexpr int FloatRange = 14523;         // SortByFloat: bad stretch
inline constexpr int FloatMode = 14524;          // SortByFloat: mode outside 0..3
inline constexpr int FloatOptionRange = 14526;   // SortByFloatOption: bad stretch
inline constexpr int FloatOptionDirection = 14527;
inline constexpr int ColourRange = 14528;  // SortByColourBalance: bad stretch
inline constexpr int ColourMode = 14529;   // SortByColourBalance: mode outside 0..2
inline constexpr int NumberRange = 14531;  // SortByNumber: bad stretch
inline constexpr int AvailableRange = 14533;
inline constexpr int SegregateRange = 14534;
inline constexpr int AttributeRange = 14535;  // FilterGroupAttribute: bad stretch
inline constexpr int RepeatOneNotWaiting = 14540;
inline constexpr int RepeatRange = 14541;  // SortByRepeatCountsDir, SortByRepeatCounts
inline constexpr int RepeatLastNotWaiting = 14542;
}  // namespace Errors

// The club code of players without a club; segregation and the repeat
// counts leave such players apart.
inline constexpr const char* NoClub = "NOC";

// One McMahon score group of the players still to pair.
struct MMGroup {
  // The McMahon score every member shares (quarter points).
  std::int16_t score = 0;
  // Draw-order position of the first member; members fill first .. first + size - 1.
  int first = 0;
  // Number of members.
  int size = 0;
  // Members the engine has not taken yet; size when built.
  int left = 0;
  // Members the player being paired may still meet; 0 when built.
  int eligible = 0;
  // 1 closed, 0 open, -1 every member taken; 0 when built.
  int closed = 0;
  // Members whose grade is at or below the rules' handicap bar.
  int barCount = 0;
};

// The draw order: entry p is the slot at position p; entry 0 is never used.
// Empty between draw steps.
extern std::vector<int> DrawOrder;

// Ends the draw step on internal error id: the plain exception
// UnknownPairingMessage when id has no text (the rule), else a SOFTWARE
// ERROR of module PairModuleId, function PairFunctionId and message id.
[[noreturn]] void PairError(int id);

// The draw order becomes the n entries 0 .. n-1; n <= 0 raises OrderSize.
void InitOrder(int n);
// The draw order becomes empty.
void ClearOrder();
// 1 <= first <= last <= the highest position; a position beyond the player
// count names nobody and so counts as outside too.
bool ValidRange(int first, int last);
// The player whose slot stands at position 1..N (BadPosition otherwise).
GPlayer* OrderPlayer(int position);
// The player of slot 1..N (BadSlot otherwise).
GPlayer* Player(int slot);

// A random number 0 .. n-1 from Tools::TheRandom(); 0 without a draw for n <= 1.
int RandomBelow(int n);
// A random number a .. b from Tools::TheRandom(); a without a draw for b <= a.
int RandomBetween(int a, int b);

// Recounts every player's floated-down-and-won and floated-up-and-lost
// counts over his games of rounds 1 .. the current round.
void CountFloatCodes();

// Sorts positions first..last: by slot in round 0, else the waiting players
// first, higher McMahon score first (equal scores in no defined order).
// last becomes the last waiting position.
void SortByMMS(int first, int& last);

// Rebuilds groups, top score first, from the waiting players and sets every
// member's group index; with exactly one attempt set the members of each
// group are mixed (by Tools::ShuffleRandom, never the seeded generator).
void MakeMMGroups(std::vector<MMGroup>& groups);

// The draw scratch of a player's four mark bytes; each use is over before
// the next begins. The first byte is the unavailable mark (0 or 1) and the
// country-repeat counter; the second the club-repeat counter; read as two
// 16-bit numbers the bytes hold his country's and his club's size within
// an analysed stretch.
inline std::uint8_t& UnavailableMark(GPlayer& player) { return player.marks[0]; }
inline std::uint8_t& CountryRepeats(GPlayer& player) { return player.marks[0]; }
inline std::uint8_t& ClubRepeats(GPlayer& player) { return player.marks[1]; }
std::int16_t CountrySize(const GPlayer& player);
std::int16_t ClubSize(const GPlayer& player);

// The attribute character of a group code (its second character); 0 when
// the code is shorter.
char Attribute(const std::string& groupCode);
// The attribute's position in Tours::GroupMarks ("*~-+: "); -1 when absent.
int AttributeIndex(const std::string& groupCode);
// A group code as one number: its first two characters (only those count)
// and how many it has. Equal numbers are the same code.
inline int CodeKey(const std::string& groupCode) {
  const std::size_t counted = std::min<std::size_t>(groupCode.size(), 2);
  int key = static_cast<int>(counted);
  for (std::size_t i = 0; i < counted; ++i) key |= static_cast<unsigned char>(groupCode[i]) << (8 * (i + 1));
  return key;
}
// Whether two group codes are the same code.
inline bool SameCode(const std::string& a, const std::string& b) { return CodeKey(a) == CodeKey(b); }

// The sort-and-split filters. Each sorts the stretch first..last of the
// draw order in place and, where it takes last by reference, narrows it to
// the leading run of equally good candidates. A bad stretch raises the
// filter's range error, and an entry that is no slot BadSlot, before
// anything changes.

// Waiting players first, then country code followed by club code as text;
// last := the last waiting position.
void SortByCountryClub(int first, int& last);
// Larger country size first, then larger club size, then the codes as text.
void SortByCountryClubSize(int first, int last);
// Other country before the key country, then players free of the key club
// first; then cuts the trailing run of players with the codes of the one at
// last. True when the club key is NoClub or something was cut (or, for one
// position, his codes differ from the keys); false when the whole stretch
// shares the codes of the player at last.
bool SegregateCountryClub(int first, int& last, const std::string& countryKey, const std::string& clubKey);
// Direction -1: fewest country repeats, then fewest club repeats first; +1
// the most first; keeps the leading run of equal counter pairs. Any other
// direction does nothing.
void SortByRepeatCountsDir(int direction, int first, int& last);
// Counts every player's country and club repeats over rounds 1 .. the
// latest round and, when anyone has a club repeat, SortByRepeatCountsDir.
// Nothing in round 1.
void SortByRepeatCounts(int direction, int first, int& last);
// SegregateCountryClub; when it returns false, SortByRepeatCounts(-1).
void SegregateCountryClubCall(int first, int& last, const std::string& countryKey,
                              const std::string& clubKey);
// Waiting first, then by attribute ("*~-+: "), letter codes, digit codes
// (highest first), blank codes, then slot; last := the last waiting position.
void SortByGroupCode(int first, int& last);
// The next run of consecutive waiting players with one group code after
// runLast (from first when runFirst is 0): true, the run and its code; false
// when there is none (code empty unless first = last, which gives that one
// position and false). A bad stretch gives false.
bool NextGroupRun(int first, int last, std::string& code, int& runFirst, int& runLast);
// For a code with attribute '+' or '-' (as attribute says): '+' puts the
// players with that code first and keeps the leading run of '+' attributes;
// '-' puts them last and cuts from the first '-' attribute on.
void FilterGroupAttribute(int first, int& last, char attribute, const std::string& code);
// Stable; fewest in-group options first; keeps their leading run.
void SortByGroupOptions(int first, int& last);
// Mode 0 nothing (returns 0); 1 most floated-down-and-won with the lowest
// float balance first; 2 most floated-up-and-lost with the highest float
// balance first; 3 fewest floats first. Keeps the leading run and returns
// the float balance of the player at first.
int SortByFloat(int first, int& last, int mode);
// Stable; players whose float option is direction (1 up, 2 down) or 3
// first; keeps them (the whole stretch when nobody matches). Returns whether
// the player at first matches.
bool SortByFloatOption(int first, int& last, int direction);
// Mode 1 smallest colour balance first, 2 largest, 0 largest imbalance
// first (then the smaller balance); keeps the leading run of equals.
void SortByColourBalance(int first, int& last, int mode);
// Stable; players without the unavailable mark first; last := the last of
// them (first when every player is marked).
void SortAvailableFirst(int first, int& last);
// Lowest slot first.
void SortByNumber(int first, int last);

// Every group's eligible count for the player of slot: its left count less
// the waiting members he met in rounds 1 .. the current round and, for a
// '~' code, those of his code; each member counted once, never below 0.
void CountGroupOptions(int slot, std::vector<MMGroup>& groups);
// Marks group g's members unavailable: those already taken, the player's
// earlier opponents and, for a '~' code, those of his code; the others are
// cleared. A group index outside groups marks nobody.
void MarkUnavailable(int slot, int g, std::vector<MMGroup>& groups);
// Whether group has a member other than the player, graded at or below the
// handicap bar, whom he may meet: not of his '~' code, not met before, not
// of both his country and club.
bool GroupHasOpponent(int slot, const MMGroup& group);
// Writes count as the country (club) size of the players at positions
// first .. first + count - 1; positions outside the draw order are skipped.
void MarkCountrySize(int first, int count);
void MarkClubSize(int first, int count);

}  // namespace PairTool
