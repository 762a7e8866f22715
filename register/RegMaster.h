#pragma once
// The register logic: the rules of the register's fields, the parsing of a
// register line, the register sort and the register's part of closing
// registration. Free functions with no state of their own; they read and
// change the one tournament master, or the tournament handed in where the
// model works on a tournament of its own (a load or a seed built aside
// before it replaces the master).

#include "model/Player.h"
#include "model/PlayerTexts.h"
#include "model/Tour.h"
#include "model/Values.h"
#include "tools/ETour.h"
#include "tools/TextIds.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace RegMaster {

// --- Field rules ---------------------------------------------------------------

// The non-empty registration marks of the Reg column: registered, joining
// the drawn round, leaving it. The empty mark means not registered.
using Tours::RegMarks;

// Results of check_player_id.
namespace PlayerIdChecks {
inline constexpr int Valid = 0;      // a number from 1 to the next free number
inline constexpr int NotNumber = 1;  // empty, or a character that is not a digit
inline constexpr int Zero = 2;       // the number 0
inline constexpr int AboveNext = 3;  // above the next free player number
}  // namespace PlayerIdChecks

// Codes check_group reports beside its result.
namespace GroupChecks {
inline constexpr int Valid = 0;          // a valid group, or none
inline constexpr int NoGroups = -1;      // a group in a draw system without groups
inline constexpr int BadAttribute = -2;  // a letter Id without one of "*~-+"
inline constexpr int BadDigit = -3;      // a digit Id without ":", or a lone ":"
inline constexpr int BadForm = -4;       // any other form
}  // namespace GroupChecks

// How normalise_import_name reads a name; any other value reads nothing.
namespace NameLayouts {
inline constexpr int GivenFirst = 1;   // "Anna Mae Hart"; no comma
inline constexpr int FamilyFirst = 2;  // "Hart,Anna Mae" or "Hart Anna Mae"
inline constexpr int OnePart = 3;      // one word, the family name
}  // namespace NameLayouts

// The code sizes make_region knows: the country list and the club list.
inline constexpr int LandCodeSize = 2;
inline constexpr int ClubCodeSize = 3;

// Raises ETour of class cls with module "RegMaster", function and message
// (string-table numbers); class 0 is logged first.
[[noreturn]] void fail(ErrorClass cls, int function, int message);

// True for the empty mark and for exactly "R", "J" or "L" (case counts).
bool check_reg_mark(const std::string& mark);

// The player number typed in the Edit Player form (PlayerIdChecks). A text
// of digits is rewritten by the picture "0000" ("????" from 10000 on) and
// read into number; above the next free number, number becomes the next
// free number. Any other text and number are left alone.
int check_player_id(std::string& text, int& number);

// The club and country rule: letters, with single blanks or '-' each
// following a letter; first and last character letters (so not empty).
bool check_region_text(const std::string& name);

// Upper-cases 'a' to 'z' at the start and after a blank, an apostrophe or
// '-'; every other character is kept (o'dorn-hart gives O'Dorn-Hart).
void capitalise(std::string& text);

// The typed name in normal form "Family,Given Second", blanks normalised
// and each part capitalised. False, text unchanged, when it breaks the name
// rule.
bool normalise_name(std::string& name);

// The normal form of a name column of an imported list read by layout
// (NameLayouts), blanks as they stand; empty when the name breaks the rule
// or the layout is unknown.
std::string normalise_import_name(int layout, const std::string& name);

// A club (codeSize 3) or country (2) name capitalised in place and its code
// found or added in the tournament master's list. False with code empty for
// an empty name (nothing shown); false, both unchanged, for a name that
// breaks check_region_text; false with code empty and a box shown for an
// unknown size (SOFTWARE ERROR 8035) or a full list (OPERATOR ERROR 6090 or
// 6091). reportFunction names the caller in those reports. A new entry
// stays in its list whatever follows. A corrupt list raises ETour 809.
bool make_region(int codeSize, std::string& name, std::string& code,
                 int reportFunction = TextId::FunctionMakeRegion);

// The group code (check sets GroupChecks). Empty: two blanks, true in every
// draw system. Outside McMahon and Bar Low: two blanks, false. Otherwise a
// digit and ":" or a letter (either case, kept as typed) and one of "*~-+"
// is true; a longer text is cut to two characters first. There id gets the
// first character upper-cased (left alone for an empty text); a lone
// attribute or other sign comes back as it and a blank.
bool check_group(std::string& group, char& id, int& check);

// The grade text lower-cased in place and read into grade ("12k", "3d",
// "2p"; "0k", "0d", "0p" the unknown grades, refused with grade -396 from
// the close of registration on). False for any other text; grade is then
// 0, or the first digit's grade of a three-character dan or pro text.
bool parse_grade(std::string& text, GradeCode& grade);

// A rating of the known-players data as a decimal grade text ("12.3k") and
// a whole grade text ("12k"): 1 converted; 0 with only decimal set to
// "??.?z" (not a number), "??.?n" (99 or below) or "??.?x" (2970 or above).
int rating_to_grade(const std::string& rating, std::string& decimal, std::string& grade);

// Replaces text with one item per round in round order: the round number
// where the flag is set, else "_" ("__" from round 10 on), the items joined
// by single blanks ("1 2 _ 4"). An empty vector gives the empty text.
void rounds_to_text(const std::vector<bool>& rounds, std::string& text);

// The rounds text read into one flag per round of the tournament master.
// Empty: every round. All-play-all: every round, and text rewritten to list
// them. Otherwise the rounds whose numbers the text holds; false at the
// first number out of range (the flags read so far stay set), and false
// with nothing changed when rounds has not one flag per round.
bool text_to_rounds(std::string& text, std::vector<bool>& rounds);

// The rounds text of a player entered now (the register's new-player row,
// an imported list without a ROUNDS column): every round after the one
// viewed in tour, as rounds_to_text writes it.
std::string new_player_rounds(const GTour& tour);

// Playing: a game marked NotPlaying gets NoResult, any other code, an
// entered result too, stays. Not playing: NotPlaying.
void set_round_play(bool plays, ResultCode& code);

// --- Register lines --------------------------------------------------------------

// The nine texts of a register row in column order (RegisterFields).
using RegisterLine = std::vector<std::string>;

// The fields of a register line; each number is its register column.
namespace RegisterFields {
inline constexpr int Id = 0;
inline constexpr int Reg = 1;
inline constexpr int Name = 2;
inline constexpr int Grade = 3;
inline constexpr int Club = 4;
inline constexpr int Country = 5;
inline constexpr int Rounds = 6;
inline constexpr int Group = 7;
inline constexpr int Note = 8;
inline constexpr int Count = 9;  // also parse_player's result for a good line
}  // namespace RegisterFields

// The string-table message of bad field f (1 to 8) is FieldMessageBase + f.
inline constexpr int FieldMessageBase = TextId::MessageIllegalRegistration - 1;

// Fills the register fields of player (state, name, grade, club and country
// codes, round codes, group, note) from line, field by field, rewriting
// each field into its normal form. Returns RegisterFields::Count when all
// are good, else the number (1 to 8) of the first bad field; what was
// written before it stays. A line of fewer than nine texts is padded with
// empty ones. New clubs and countries stay in the master's lists. A player
// without one game per round raises SOFTWARE ERROR 8010 before anything
// changes; a corrupt code list raises ETour 809.
int parse_player(RegisterLine& line, GPlayer& player);

// --- Register sort -------------------------------------------------------------

// Stores column and direction (+1, -1, 0) as the tournament's register sort
// and puts the register into that column's order: rows in slot order first,
// then sorted when the column is a register column (0 to 8) and there are
// players; any other column (19 the rank order, -1) leaves slot order. Not
// stable. A club or country code without an entry in its list raises
// SOFTWARE ERROR 809 before any row moves (the rows then stay in slot order).
void sort_register(GTour& tour, int column, int direction);
// The same on the tournament master.
void sort_register(int column, int direction);

// --- Closing registration ------------------------------------------------------

// Sets the player's entry McMahon score (his McMahon grade) from the rules
// and state of tour as they stand: 0 in the systems without McMahon scores;
// his grade while registration is open; from its close the score of his
// digit group ("0:" the McMahon bar), or his grade bounded by the novice and
// McMahon bars (one step below the McMahon bar when he sits out a round),
// by the one rule of GPlayer::ClosedEntryScore that the bars' entry scores
// follow too.
void set_mcmahon_grade(const GTour& tour, GPlayer& player);
// The same under the tournament master's rules and state.
void set_mcmahon_grade(GPlayer& player);

// The register row (1 to the player count, in the register's current order)
// of the first player whose stored name, upper-cased by Tools::ToUpper,
// equals upperName byte for byte; 0 when none does or upperName is empty.
// The caller upper-cases the name it looks for, so only the case of the
// letters a to z is ignored. A row whose slot names no player is passed over.
int find_name(const GTour& tour, const std::string& upperName);
// The same in the tournament master's register.
int find_name(const std::string& upperName);

// Puts the top-group mark "0:" on exactly the players whose entry score is
// the McMahon bar and who have no other group (an empty or blank group
// counts as none; other marks "0:" are taken away). Outside McMahon and Bar
// Low every group becomes two blanks (Tours::SetTopGroupMarks on the
// tournament master). Memory only; the caller saves.
void set_bar_groups();

// The number of players whose grade is unknown ("0p", "0d" or "0k").
int count_unknown_grades();

// What close_late_players does with the players still unregistered when
// registration closes (the close-register dialog's answer).
namespace LateChoices {
inline constexpr int Delete = 0;           // delete them from register and file
inline constexpr int SleepAllRounds = 1;   // register them, sitting out every round
inline constexpr int SleepFirstRound = 2;  // register them, sitting out round 1 only
}  // namespace LateChoices

// Deals with the late players, the last rows of a register sorted by Reg
// with the registered players first (the close command sorts it so before it
// asks), in memory only: the close writes the file once, with everything it
// changed. LateChoices::Delete removes them (remove_players); any other
// choice registers them (Registered) and marks every round (SleepAllRounds)
// or round 1 alone not playing. When the rows after the registered count do
// not hold exactly the unregistered players (a stale order or count), the
// register is sorted by Reg first, so that a registered player is never
// taken for a late one. True when the late players were dealt with, or
// nobody is late; false, with no player removed or registered, when even
// that sort leaves registered and late players mixed (joiners and leavers of
// a drawn round), so that the close does not report what did not happen.
bool close_late_players(int choice);

// Takes in a player imported after registration closed: his entry and
// McMahon scores as set_late_entry_mms gives them and, once a round has been
// drawn, every round up to the latest marked not playing and the state of a
// player out of the current draw (3).
void init_late_player(GPlayer& player);

// --- Registration state, saving and deleting players ---------------------------

// The round-status change an edit of a player made, passed through the Edit
// Player save (compare_round_status, replace_player) and the Groups command
// (refresh_player_mms); the form then shows text PlayerChangeTexts + code.
namespace ChangeCodes {
inline constexpr int None = 0;          // no change of round status
inline constexpr int MmsAdjusted = 1;   // the entry McMahon score changed
inline constexpr int Joining = 2;       // he now joins the draw of the viewed round
inline constexpr int Leaving = 3;       // he now leaves it
inline constexpr int Restored = 4;      // an earlier join or leave of it is undone
inline constexpr int AllRestored = 5;   // the last pending join or leave is undone
inline constexpr int GradeChanged = 6;  // set by the Edit Player save itself
inline constexpr int NotWritten = 7;    // his record did not reach the file
}  // namespace ChangeCodes

// Results of the register operations that write the tournament file.
namespace WriteResults {
inline constexpr int Saved = 9;    // written
inline constexpr int Failed = -1;  // refused, or not written (the error already shown)
}  // namespace WriteResults

// Gives a player who enters after rounds were drawn his entry score
// (set_mcmahon_grade), his McMahon score (the entry score and one point for
// every whole pair of the rounds before the latest) and, once a round is
// drawn, the state of a player out of the current draw. His games stay.
void set_late_entry_mms(GPlayer& player);

// Sets code (ChangeCodes) from what the edit from oldCopy to newCopy does to
// the viewed round: 0 when both hold the same result; 2 or 3 when he now
// joins or leaves it (the tournament then waits to edit the draw); 4 when an
// earlier join or leave is undone (a restored leaver gets the mirror of his
// opponent's result); 5 instead of 4 when it was the only pending one.
void compare_round_status(const GPlayer& oldCopy, GPlayer& newCopy, int& code);

// Puts newCopy into the player of register row (counters moved from oldCopy)
// and saves his record with the header, and the code lists when a club or
// country came into or went out of use. When the last pending join or leave
// is undone the counters, state and boards are worked out afresh and code
// becomes 5. WriteResults::Saved, or Failed with code 7 and the tournament
// as it was before the call. A bad row raises SOFTWARE ERROR 8010 before
// anything changes.
int replace_player(const GPlayer& oldCopy, const GPlayer& newCopy, int row, int& code);

// After a change of groups: newCopy's entry score and McMahon score at the
// viewed round worked out again; code becomes 1 when it is still 0 and the
// entry score differs from oldCopy's.
void refresh_player_mms(const GPlayer& oldCopy, GPlayer& newCopy, int& code);

// Writes the player of slot and the header, with the code lists when
// writeCodeLists (WriteResults). A failure has been shown and leaves the
// file as it was; the tournament in memory is the caller's to restore.
int save_player(bool writeCodeLists, int slot);

// Registers a listed player of register row or un-registers a registered
// one (any other non-empty state becomes listed) and saves his record: 0
// when he is now listed, 1 when registered; WriteResults::Failed, his state
// unchanged, when registration is closed (TourStates::RegistrationClosed
// on), the record is empty or the write failed. The counters are the
// caller's to recount.
int toggle_registration(int row);

// Deletes register rows first to last: the player of the current last slot
// moves into each freed slot, and the tournament is written as a whole new
// file renamed over the old one (its codes area lists the codes still in
// use; the code lists in memory stay). Then the counters, the register sort and the next free number (highest
// remaining + 1) are worked out again; with nobody left the state becomes
// TourStates::WaitingToRegister.
// True when the players are gone from memory and file. A file that cannot be
// opened raises its ETour with nothing changed. A bad range ("Could not
// delete players") or a failed write is shown here and gives false, with
// tournament and file as they were.
bool delete_players(unsigned first, unsigned last);

// Removes register rows first to last from memory alone, as delete_players
// does, the counters and the next free number included; the register is
// left in slot order and the file to the caller, who writes it whole. A bad
// range raises "Could not delete players" with nothing changed.
void remove_players(unsigned first, unsigned last);

}  // namespace RegMaster
