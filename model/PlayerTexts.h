#pragma once
// The texts in which the grids, dialogs, text files and printouts show a
// player's fields and a board's pair, and the two checks the new-tournament
// dialog applies to the tournament's name and year. The tournament title is
// GTour::Title().
//
// Every player text takes the tournament (normally TheTourMaster) and a
// player; a null player gives the empty text. The same signature for all of
// them lets a grid keep one text function per column. None of them changes
// the tournament, raises or reports anything.

#include "model/Player.h"
#include "model/Tour.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tours {

// --- Player texts ----------------------------------------------------------------

// His number by "0000" ("????" above 9999); "0000" for no player. The
// tournament is not read.
std::string NumberText(const GTour& tour, const GPlayer* player);
// His name given names first ("Ann Marie Brown"); the family name alone when
// he has no given name; empty when the stored name breaks the name rule.
std::string NameText(const GTour& tour, const GPlayer* player);
// The short form: initial, a blank and the family name ("A Brown"); the
// stored name as it stands when it breaks the name rule.
std::string FormattedNameText(const GTour& tour, const GPlayer* player);
// The short form, a blank and his grade in brackets ("A Brown (30k)").
std::string NameGradeText(const GTour& tour, const GPlayer* player);
// The short form, a blank and in brackets his McMahon score after the
// rounds before the current one ("A Brown (12½)"; "(0)" before round 1).
std::string PaneText(const GTour& tour, const GPlayer* player);
// The name text of a draw by a name style of the preferences
// (ScreenNameStyle for the draw grid and pane, NameStyle for the printed
// draw): 0 PaneText, 1 NameGradeText, any other FormattedNameText.
std::string DrawNameText(const GTour& tour, const GPlayer* player, int style);
// His country code, " - " and his club's name ("GB - Northfield").
std::string CountryClubText(const GTour& tour, const GPlayer* player);
// The register mark (RegMaster::RegMarks): empty when not registered; "J"
// when he joins the drawn current round, "L" when he leaves it, else "R".
std::string RegText(const GTour& tour, const GPlayer* player);
// His grade in plain decimal ("12k", "3d", "1p").
std::string GradeText(const GTour& tour, const GPlayer* player);
// His club's name; "???" when his code has no entry in the club list.
std::string ClubText(const GTour& tour, const GPlayer* player);
// His country's name; "??" when his code has no entry in the country list.
std::string CountryText(const GTour& tour, const GPlayer* player);
// The rounds of the rules he plays, "_" ("__" from round 10) for the others:
// "1 2 _ 4".
std::string RoundsText(const GTour& tour, const GPlayer* player);
// His group code without blanks; empty for none.
std::string GroupText(const GTour& tour, const GPlayer* player);
// His note without leading and trailing blanks.
std::string NoteText(const GTour& tour, const GPlayer* player);
// One character for his result of the current round: "0", "J", "1", "u",
// "d", "f", "v", "_" for Loss, Jigo, Win, Unresolved, LostByDefault,
// WonByDefault, Void, NoResult; "?" for NotPlaying, any other code
// and for a round he has no game of. Unlike Tours::ResultChar.
std::string ResultText(const GTour& tour, const GPlayer* player);

// --- Pair texts (slots of the board's Black and White players) -----------------

// UpsetText, the pair's defects, lives with the defects in draw/PairDefects.h.
// Black's stones and komi of the current round in whole stones and points,
// cut towards zero: "2", "2+5", "0-6"; empty with neither, before the first
// round, for an empty place (slot 0) or a Black slot with no player.
std::string HandicapText(const GTour& tour, int blackSlot, int whiteSlot);

// --- New tournament checks --------------------------------------------------------

// Trims text (kept trimmed whatever the answer). One to four digits: true;
// fewer than four become 2000 + the value written with four digits ("7"
// gives "2007"). False for anything else.
bool CheckYear(std::string& text);
// A name of letters and blanks: on true, text becomes it with blanks
// collapsed, each word capitalised, and cut or padded with blanks to the 24
// characters of the tournament name. False, text unchanged, for an empty
// name or any other character.
bool CheckName(std::string& text);

// The marks of the register's Reg column: registered, joining, leaving.
inline constexpr std::array<std::string_view, 3> RegMarks = {"R", "J", "L"};

// The rounds a player plays as the register shows them: the round numbers
// separated by blanks, a round he sits out as "_" (two for rounds 10 on).
void RoundsToText(const std::vector<bool>& rounds, std::string& text);

}  // namespace Tours
