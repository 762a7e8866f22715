#pragma once
// The File menu's Import register without a window: a player list (a text
// file with a header line of keywords naming its TAB-separated columns, then
// one player a line) read, checked whole and added to the register. Nothing
// is written until every line has passed; then the tournament with the new
// players is written as one whole file and read back, so that memory is
// what the file holds. A refusal or failure leaves memory and file as they
// were before the import.

#include "model/Player.h"
#include "register/RegMaster.h"
#include "tools/Refusals.h"

#include <array>
#include <filesystem>
#include <string>

namespace RegListsMaster {

// The header keywords by their place in the keyword table.
namespace ImportKeys {
inline constexpr int Id = 0;       // ignored: the import numbers the players itself
inline constexpr int Reg = 1;      // the registration mark, while registration is open
inline constexpr int Given = 2;    // given names, with FAMILY
inline constexpr int Family = 3;   // family name
inline constexpr int Name = 4;     // whole name, given name first
inline constexpr int NameGF = 5;   // the same
inline constexpr int NameFG = 6;   // whole name, family name first
inline constexpr int Grade = 7;    // mandatory
inline constexpr int Club = 8;     // mandatory
inline constexpr int Country = 9;  // without it, the preferences' default country
inline constexpr int Rounds = 10;  // without it, the rounds after the viewed one
inline constexpr int Group = 11;
inline constexpr int Note = 12;
inline constexpr int Rating = 13;  // ignored
inline constexpr int Count = 14;
}  // namespace ImportKeys

// How the header gives the player's name.
namespace ImportNameKinds {
inline constexpr int GivenAndFamily = 0;  // GIVEN and FAMILY columns
inline constexpr int FamilyOnly = 1;      // FAMILY alone: one word
inline constexpr int GivenFirst = 2;      // NAME or NAME-GF
inline constexpr int FamilyFirst = 3;     // NAME-FG
inline constexpr int None = 4;            // no header read, or no name column
}  // namespace ImportNameKinds

// Every keyword absent.
inline constexpr std::array<int, ImportKeys::Count> NoKeyColumns = [] {
  std::array<int, ImportKeys::Count> columns{};
  columns.fill(-1);
  return columns;
}();

// What the header check found, read by the checks of every line.
struct ImportHeader {
  // The column (its place among all TAB-separated pieces of the header,
  // counted from 0) of each keyword of ImportKeys; -1 when absent. A
  // keyword named twice has its later column.
  std::array<int, ImportKeys::Count> ImportKeyColumn = NoKeyColumns;
  // The non-empty fields of the header: every player line has exactly as
  // many pieces.
  int ImportFieldCount = 0;
  // ImportNameKinds.
  int ImportNameKind = ImportNameKinds::None;
};

// The pieces of one player line, by column.
using ImportFields = std::array<std::string, ImportKeys::Count>;

// Checks the header (upper-cased and trimmed of blanks); 0, or the
// string-table number of what is wrong: 3508 fewer than three fields, 3509
// more than fourteen, 3520 a field that is no keyword (UnidentifiedFields), 3521 no name column,
// 3510 GIVEN without FAMILY, 3511 two name columns other than GIVEN and
// FAMILY, 3512 three or more, 3513 no CLUB, 3516 no GRADE (in that order).
// Sets every field of layout.
int ParseImportHeader(const std::string& header, ImportHeader& layout);

// The name text of a line as the header's layout gives it, blanks
// normalised (FAMILY "," GIVEN for the two columns); 0, or 3521 for an
// empty name, 3525 for one that breaks the name rule. nameText holds what
// was built either way.
int ParseImportName(const ImportHeader& layout, const ImportFields& fields, std::string& nameText);

// The register line of a player from the line's pieces and its name text:
// 0, or 3525 (name), 3516 (grade) or 3513 (club) for an empty field, 3514
// (club), 3515 (country), 3517 (group) or 3524 (note) for one longer than
// the tournament file keeps. The
// Reg mark is the REG column's, upper-cased, while registration is open
// and "R" from its close on; a missing COUNTRY column gives the
// preferences' default country, a missing ROUNDS column the rounds after
// the viewed one.
int FillImportPlayer(const ImportHeader& layout, const ImportFields& fields, const std::string& nameText,
                     RegMaster::RegisterLine& line);

// What ParseImportLine answers besides a message number.
namespace ImportLines {
inline constexpr int Skipped = -1;  // blank, or TABs only
inline constexpr int Accepted = 0;
}  // namespace ImportLines

// One line of the list into player (a fresh record with one game per
// round): Skipped, Accepted, or the number of the message about it: 3523
// a count of pieces other than the header's, those of ParseImportName and
// FillImportPlayer, 3214 + f for register field f that parse_player
// refused, 3527 a name the register holds already (compared as the file
// keeps it: the player's name is cut to its width here). nameText holds the
// name as far as it was built. New clubs and countries of the line stay in the
// master's code lists.
int ParseImportLine(const ImportHeader& layout, const std::string& lineText, std::string& nameText,
                    GPlayer& player);

// The text made visible between "<" and ">": printable characters as they
// are, TAB "~", CR "/", DEL "^", and ":" for the blank, every other control
// character and every byte from 128 on; the first 512 characters only.
std::string CheckTextChars(const std::string& text);

// The non-empty fields of the header that are no keyword, each made
// visible, separated by blanks.
std::string UnidentifiedFields(const std::string& header);

// The whole text of a header error about message in the list fileName
// (1252): the title and file name, the header made visible, for 3520 the
// fields not understood (3532), the message and the pointer to the header's
// format.
std::string HeaderErrorText(const std::string& fileName, const std::string& header, int message);

// The whole text of an error about the player line lineText, numbered
// lineNumber (the header is line 1): the title and number, the file name,
// the line made visible, the message (3526 and 3527 with the name in place
// of "%") and the pointer to the player format.
std::string LineErrorText(const std::string& fileName, const std::string& lineText, int lineNumber,
                          const std::string& name, int message);

// How an import ended.
struct ImportOutcome {
  // Players added; 0 when refused.
  int imported = 0;
  // The list refused: the string-table number of the refusal, and for a
  // header or line error its whole text filled in (HeaderErrorText,
  // LineErrorText), which is shown as it stands in a plain box; no
  // refusal when imported.
  Refusals::Refusal refusal;
  // The line of the list a line error is about (the header is line 1); 0
  // for any other refusal.
  int line = 0;

  bool Imported() const { return !refusal; }
};

// The status line after an import of count players ("Imported 12
// players").
std::string ImportedStatus(int count);

// The whole import of the list file into the open tournament: every line
// checked, then the accepted players (in file order, numbered from the next
// free number, with the late entry of a player who comes after the close
// of registration) appended, a tournament still waiting for players put
// into registration, the whole file written and read back. Refusals (the
// file unreadable 822, with fewer than two lines 3506, without a header
// 3507, a header or line error, the line whose new club or country the
// codes area no longer holds 827, duplicate names in the file 3526 (names
// as the file keeps them), too many players 3530) come back in the outcome. An error of the file or of the
// register logic passes to the caller. Either way memory and file are as
// they were before the call.
ImportOutcome ImportPlayerList(const std::filesystem::path& file);

}  // namespace RegListsMaster
