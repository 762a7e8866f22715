#pragma once
// The small whole-number values the tournament model counts in (scores in
// quarter points, grades in quarter steps, one-byte result and state codes)
// and the short texts in which grids, print files and exports show them.

#include <cstdint>
#include <string>

// A score in quarter points: a win is 4, a jigo 2. Stored as 16 bits in the
// player record and the rules; sums over rounds are taken in int.
using QuarterPoints = std::int16_t;

// A grade in steps of 4 on the scale of the McMahon scores: n kyu is -4n,
// n dan 4(n-1), n pro 4n+24; 64, 68 and 72 stand for an unknown pro, dan and
// kyu grade.
using GradeCode = std::int16_t;

// One player's result of one round's game (values in ResultCodes; 1 and 3
// are unused, any other byte has no meaning).
using ResultCode = std::uint8_t;

// The state of a player (values in PlayerStates).
using PlayerState = std::int8_t;

// The state of the tournament, 0 to 12 (values in TourStates); it decides
// which commands may run.
using TourState = std::uint8_t;

// A tie-break of the rules (values in TieBreaks).
using TieBreak = std::uint8_t;

// The draw system of the rules (values in DrawSystems).
using DrawSystem = std::uint8_t;

namespace ResultCodes {
inline constexpr ResultCode Loss = 0;
inline constexpr ResultCode Jigo = 2;
inline constexpr ResultCode Win = 4;
inline constexpr ResultCode Unresolved = 5;
inline constexpr ResultCode LostByDefault = 6;
inline constexpr ResultCode WonByDefault = 7;
inline constexpr ResultCode Void = 8;
inline constexpr ResultCode NotPlaying = 9;  // he sits this round out
inline constexpr ResultCode NoResult = 10;   // the default of a new game
}  // namespace ResultCodes

namespace PlayerStates {
inline constexpr PlayerState Empty = 0;          // no player in the record yet
inline constexpr PlayerState Listed = 1;         // listed, not registered
inline constexpr PlayerState Registered = 2;     // ready for the first draw
inline constexpr PlayerState OutOfDraw = 3;      // not in the current round's draw
inline constexpr PlayerState Paired = 4;         // paired, no board yet
inline constexpr PlayerState OnBoard = 5;        // on a board, result missing
inline constexpr PlayerState ResultEntered = 6;  // ready for the next draw
}  // namespace PlayerStates

namespace TourStates {
inline constexpr TourState NoTournament = 0;
inline constexpr TourState WaitingToRegister = 1;
inline constexpr TourState Registering = 2;
inline constexpr TourState RegistrationClosed = 3;
inline constexpr TourState DrawCompleted = 4;
inline constexpr TourState EnteringResults = 5;
inline constexpr TourState RoundCompleted = 6;
inline constexpr TourState TournamentCompleted = 7;
inline constexpr TourState WaitingToEditDraw = 8;
inline constexpr TourState IncompleteDraw = 9;
inline constexpr TourState EditingDraw = 10;
inline constexpr TourState ManualDraw = 11;
inline constexpr TourState PastRound = 12;
inline constexpr TourState Last = PastRound;  // the highest state
}  // namespace TourStates

namespace TieBreaks {
inline constexpr TieBreak None = 0;
inline constexpr TieBreak Cuss = 1;
inline constexpr TieBreak Cusp = 2;
inline constexpr TieBreak Sos = 3;
inline constexpr TieBreak Sosos = 4;
inline constexpr TieBreak Sodos = 5;
inline constexpr TieBreak Wins = 6;
}  // namespace TieBreaks

namespace DrawSystems {
inline constexpr DrawSystem McMahon = 0;
inline constexpr DrawSystem Swiss = 1;
inline constexpr DrawSystem SwissHandicap = 2;
inline constexpr DrawSystem AllPlayAll = 3;
inline constexpr DrawSystem AllPlayAllHandicap = 4;
inline constexpr DrawSystem BarLow = 5;
}  // namespace DrawSystems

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
// 'd', 'f', 'v', '_' for 0, 2, 4 to 9; '?' for 10 and any other byte.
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

// The name of a tournament state (string 3001 + state); empty above 12.
std::string TourStateText(TourState state);

}  // namespace Tours
