#pragma once
// The register's shared drop-down lists and the find engine behind the Find
// form. The Edit Player form publishes its lists in one table that the Find
// form reads to offer the same names, grades, clubs, countries and groups;
// the find engine searches the players of the tournament master by up to
// eight criteria and gives one result line per player found, from which a
// clicked line leads back to a register row.

#include "model/Player.h"

#include <QString>
#include <QStringList>

#include <array>

namespace RegMaster {

// The slots of the register lists table.
namespace RegisterListSlots {
inline constexpr int KnownPlayers = 1;  // one line per known player, TAB-separated, the name first
inline constexpr int Grades = 2;        // the grade texts of the Grade drop-down
inline constexpr int Clubs = 3;         // the club names of the Club drop-down
inline constexpr int Countries = 4;     // the country names of the Country drop-down
inline constexpr int Groups = 5;        // the group codes of the Group drop-down
inline constexpr int Notes = 6;         // the notes of the Note drop-down
inline constexpr int Count = 9;         // slots 0, 7 and 8 hold no list
}  // namespace RegisterListSlots

// The drop-down lists of the Edit Player form by slot (RegisterListSlots);
// null where no list is published. The lists belong to the form: the
// register logic never creates, fills or frees them.
using RegisterLists = std::array<QStringList*, RegisterListSlots::Count>;

// The one table, null in every slot from the program's start until the Edit
// Player form publishes its lists, and again once the form is gone.
extern RegisterLists TheRegisterLists;

// Sets every slot of lists to null and gives lists back.
RegisterLists& clear_register_lists(RegisterLists& lists);

// The criteria of a search, by their element in the criteria array; the
// number of the first invalid checked criterion is the search's result.
namespace FindCriteria {
inline constexpr int Name = 1;        // the stored name begins with it
inline constexpr int Grade = 2;       // the grade equals it
inline constexpr int Club = 3;        // the club name begins with it
inline constexpr int Country = 4;     // the country name begins with it
inline constexpr int Group = 5;       // the group code without blanks equals it
inline constexpr int Note = 6;        // the note without blanks around it begins with it
inline constexpr int InitialMms = 7;  // four times it equals the initial McMahon score
inline constexpr int Playing = 8;     // one of '1', '0', '*' per round
inline constexpr int Count = 9;       // element 0 carries no criterion
}  // namespace FindCriteria

// The results of find_players besides the criterion numbers 1 to 8.
namespace FindResults {
inline constexpr int ListNotEmpty = -1;    // the result list held lines; nothing done
inline constexpr int Done = 9;             // searched; the list holds the lines found, maybe none
inline constexpr int NothingChecked = 10;  // no criterion is checked
}  // namespace FindResults

// One criterion of a search, built by the Find form from a check box and its
// text. By default not checked, with an empty text.
struct MFindTarget {
  // The criterion's check box is ticked; an unchecked criterion is neither
  // checked nor matched.
  bool checked = false;
  // The text as typed. For Playing one character per round of the
  // tournament: '1' plays, '0' sits out, '*' either.
  QString text;
};

// The criteria of one search by element (FindCriteria); element 0 is not read.
using FindTargets = std::array<MFindTarget, FindCriteria::Count>;

// Searches the players of the tournament master, in slot order, for those
// who satisfy every checked criterion and appends one find_line per player
// found to results. Returns a FindResults code, or the number of the first
// checked criterion (1 to 8) whose text is invalid; nothing is appended
// then. The texts of criteria 1 to 7 are taken without blanks around them.
// lists is only handed on to find_line.
int find_players(RegisterLists* lists, const FindTargets& criteria, QStringList& results);

// The result line of player: his number by "0000", his name given names
// first, his compact grade, his club's name and his country code, joined by
// TABs and ended by CR LF. Sets line and returns it; lists is not read.
QString find_line(QString& line, const RegisterLists* lists, const GPlayer& player);

// The player number written before the first TAB of a result line (its
// digits are not checked); 0 when the line has no TAB or begins with one.
int id_of_find_line(const QString& line);

// The first register row (1 to the player count, in the current order) of
// the tournament master whose player has that number; 0 when none has.
int row_of_id(int playerNumber);

}  // namespace RegMaster
