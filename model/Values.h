#pragma once
// The small whole-number values the tournament model counts in (scores in
// quarter points, grades in quarter steps, one-byte result and state codes)
// and the short texts in which grids, print files and exports show them.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>

// A score in quarter points: a win is 4, a jigo 2. Stored as 16 bits in the
// player record and the rules; sums over rounds are taken in int.
using QuarterPoints = std::int16_t;

// A grade in steps of 4 on the scale of the McMahon scores: n kyu is -4n,
// n dan 4(n-1), n pro 4n+24; 64, 68 and 72 stand for an unknown pro, dan and
// kyu grade.
using GradeCode = std::int16_t;

// One player's result of one round's game (values in ResultCodes; 1 and 3
// are unused, any other byte has no meaning).
enum class ResultCode : std::uint8_t {
  Loss = 0,
  Jigo = 2,
  Win = 4,
  Unresolved = 5,
  LostByDefault = 6,
  WonByDefault = 7,
  Void = 8,
  NotPlaying = 9,  // he sits this round out
  NoResult = 10,   // the default of a new game
};

// The state of a player (values in PlayerStates).
enum class PlayerState : std::int8_t {
  Empty = 0,          // no player in the record yet
  Listed = 1,         // listed, not registered
  Registered = 2,     // ready for the first draw
  OutOfDraw = 3,      // not in the current round's draw
  Paired = 4,         // paired, no board yet
  OnBoard = 5,        // on a board, result missing
  ResultEntered = 6,  // ready for the next draw
};

// The state of the tournament, NoTournament to PastRound (values in
// TourStates); it decides which commands may run.
enum class TourState : std::uint8_t {
  NoTournament = 0,
  WaitingToRegister = 1,
  Registering = 2,
  RegistrationClosed = 3,
  DrawCompleted = 4,
  EnteringResults = 5,
  RoundCompleted = 6,
  TournamentCompleted = 7,
  WaitingToEditDraw = 8,
  IncompleteDraw = 9,
  EditingDraw = 10,
  ManualDraw = 11,
  PastRound = 12,
};

// A tie-break of the rules (values in TieBreaks).
enum class TieBreak : std::uint8_t {
  None = 0,
  Cuss = 1,
  Cusp = 2,
  Sos = 3,
  Sosos = 4,
  Sodos = 5,
  Wins = 6,
};

// The draw system of the rules (values in DrawSystems).
enum class DrawSystem : std::uint8_t {
  McMahon = 0,
  Swiss = 1,
  SwissHandicap = 2,
  AllPlayAll = 3,
  AllPlayAllHandicap = 4,
  BarLow = 5,
};

// The draw mode of the training settings (values in DrawModes).
enum class DrawMode : std::uint8_t {
  Normal = 0,
  Model = 1,
  Test = 2,
};

// The codes are distinct types so that one cannot stand for another; their
// numbers are reached only where a file holds them or a table is indexed by
// them, through these two.
template <typename Code>
requires std::is_enum_v<Code>
constexpr std::underlying_type_t<Code> ToByte(Code code) {
  return static_cast<std::underlying_type_t<Code>>(code);
}
// The code of a byte as the file holds it; a byte outside the named values
// is kept as it is (callers that refuse such bytes check them first).
template <typename Code>
requires std::is_enum_v<Code>
constexpr Code FromByte(std::underlying_type_t<Code> byte) { return static_cast<Code>(byte); }

// The constant's name and its number, for logs and test messages; the
// number alone for a byte with no name.
std::ostream& operator<<(std::ostream& out, ResultCode code);
std::ostream& operator<<(std::ostream& out, PlayerState code);
std::ostream& operator<<(std::ostream& out, TourState code);
std::ostream& operator<<(std::ostream& out, TieBreak code);
std::ostream& operator<<(std::ostream& out, DrawSystem code);
std::ostream& operator<<(std::ostream& out, DrawMode code);

// The same constants by namespace, as most callers name them:
// ResultCodes::Win is ResultCode::Win.
namespace ResultCodes {
using enum ResultCode;
}  // namespace ResultCodes

namespace PlayerStates {
using enum PlayerState;
}  // namespace PlayerStates

namespace TourStates {
using enum TourState;
inline constexpr TourState Last = PastRound;  // the highest state
}  // namespace TourStates

namespace TieBreaks {
using enum TieBreak;
}  // namespace TieBreaks

namespace DrawSystems {
using enum DrawSystem;
}  // namespace DrawSystems

namespace DrawModes {
using enum DrawMode;
}  // namespace DrawModes

namespace GradeCodes {
inline constexpr GradeCode ThirtyKyu = -120;  // the lowest grade offered
inline constexpr GradeCode NinetyNineKyu = -396;
inline constexpr GradeCode FirstPro = 28;    // 1 pro, one step above 7 dan
inline constexpr GradeCode UnknownPro = 64;  // shown "0p"
inline constexpr GradeCode UnknownDan = 68;  // shown "0d"
inline constexpr GradeCode UnknownKyu = 72;  // shown "0k"

// Whether grade is one of the three unknown grades.
constexpr bool IsUnknown(GradeCode grade) {
  return grade == UnknownPro || grade == UnknownDan || grade == UnknownKyu;
}
}  // namespace GradeCodes

namespace Tours {

// The group attributes in their order of rank: '*' must play each other, '~'
// must not, '-' prefer not, '+' prefer, ':' digit group, ' ' none.
inline constexpr const char* GroupMarks = "*~-+: ";

// The group code of a player without a group: two blanks.
inline constexpr const char* NoGroup = "  ";
// The top-group mark: the player enters at the McMahon bar.
inline constexpr const char* TopGroup = "0:";

// The fixed entries every club list and every country list starts with.
inline constexpr const char* NoClubEntry = "NOC=No Club";
inline constexpr const char* LastClubEntry = "ZZZ=ZZZ";
inline constexpr const char* NoLandEntry = "XX=No Land";
inline constexpr const char* LastLandEntry = "ZZ=ZZ";

// The character of a result in grids and print files: '-', '=', '+', 'u',
// 'd', 'f', 'v', '_' for Loss, Jigo, Win, Unresolved, LostByDefault,
// WonByDefault, Void, NotPlaying; '?' for NoResult and any other byte.
char ResultChar(ResultCode result);

// Three characters, the number by "##" and 'k', 'd' or 'p' ("12k", " 3d",
// " 2p"); " 0k", " 0d", " 0p" for the unknown grades. Divisions truncate.
std::string GradeText(GradeCode grade);

// The same in plain decimal: "12k", "3d", "2p"; "0k", "0d", "0p".
std::string GradeShortText(GradeCode grade);

// sign -1, 0 or +1; whole = |q| / 4; quarters = |q| mod 4.
void SplitQuarter(short q, int& sign, int& whole, int& quarters);

// Five characters: the whole points by " ###", then the quarter, half or
// three-quarter sign, or a blank. A score between -1 point and 0 shows "-0".
std::string ScoreText(QuarterPoints q);

// q / 4 by "##", then the half sign when a half point is left, else a blank.
// Meant for WINS values, which are never negative.
std::string ShortScoreText(QuarterPoints q);

// "-" for a negative score, the whole points in plain decimal, then the sign
// of the quarter part if any: 14 "3½", -1 "-0¼", 8 "2".
std::string QuarterText(QuarterPoints q);

// The whole points in plain decimal and the half sign for a half point left
// (other quarters are dropped): 14 "3½", 13 "3". Meant for points, WINS and
// the prize threshold.
std::string HalfText(QuarterPoints q);

// A player number by "0000"; four '?' above 9999.
std::string NumberText(unsigned number);

// The name of a tournament state (string 3001 + state); empty above
// TourStates::Last.
std::string TourStateText(TourState state);

}  // namespace Tours
