#pragma once
// The player editor's data files beside the program: the known-players file
// "GoPlayers.kpi", whose lines feed the name box's auto-completion, and the
// club and country code files "GoClubCode.kpi" and "GoLandCode.kpi", whose
// names feed the Club and Country drop-downs. The program only reads them;
// the readers fill plain lists that the Edit Player model takes over, and
// report a bad file by raising ETour (class 1) with the line at fault.

#include "tools/ETour.h"

#include <QStringList>

#include <array>
#include <filesystem>
#include <string>

namespace PlayerMaster {

// --- The known-players file ----------------------------------------------------

// The five keywords of the known-players header, in lookup order; each
// number is also the field's place in a known-player line.
namespace PlayerColumns {
inline constexpr int Name = 0;     // "NAME-FG", required
inline constexpr int Grade = 1;    // "GRADE", required
inline constexpr int Club = 2;     // "CLUB", required
inline constexpr int Country = 3;  // "COUNTRY", required
inline constexpr int Rating = 4;   // "RATING", optional
inline constexpr int Count = 5;    // the number of keywords
}  // namespace PlayerColumns

// The header column (0 for the first field) of each keyword by
// PlayerColumns; -1 when the header does not name it.
using ColumnMap = std::array<int, PlayerColumns::Count>;

// Only this many TAB-separated fields of a line are looked at; the rest of
// the line after the last of them is ignored.
inline constexpr int PlayerFileFields = 6;

// Results of ParsePlayerHeader below 4 (a good header gives its field count).
namespace HeaderResults {
inline constexpr int Empty = -1;         // the header line is empty
inline constexpr int TooFewFields = -2;  // fewer than 4 non-empty fields
inline constexpr int NoName = -3;        // "NAME-FG" missing
inline constexpr int NoGrade = -4;       // "GRADE" missing
inline constexpr int NoClub = -5;        // "CLUB" missing
inline constexpr int NoCountry = -6;     // "COUNTRY" missing
inline constexpr int Good = 4;           // the smallest result of a good header
}  // namespace HeaderResults

// The errors of the known-players file (ThrowPlayerFile).
namespace PlayerFileErrors {
inline constexpr int Missing = 1;      // the file is missing or cannot be read
inline constexpr int TooFewLines = 2;  // no player line after the header
inline constexpr int BadHeader = 3;    // a required keyword is missing
inline constexpr int BadLine = 4;      // a player line is bad; names its number
}  // namespace PlayerFileErrors

// Reads the header into columns (every entry -1 first). Fields are
// upper-cased and compared whole with the keywords, blanks included; a field
// that is no keyword is ignored and a keyword named twice keeps its later
// column. Returns the number of fields split off (at most 6) when all four
// required keywords are there, else a HeaderResults code.
int ParsePlayerHeader(const std::string& header, ColumnMap& columns);

// Rebuilds one player line into out as a known-player line: name, grade,
// club, country and rating joined by TABs, each field with its blanks
// cleaned, the name in the stored form "Family,Given" and the grade's last
// letter in lower case. A keyword the header lacks, or a column the line
// does not reach, gives an empty field. False, out unchanged, for a line of
// fewer than 4 non-empty fields or a name the name rule refuses.
bool ParsePlayerLine(const ColumnMap& columns, const std::string& line, std::string& out);

// Puts the last character of a non-empty grade text in lower case ("3D"
// gives "3d"); nothing else is checked.
void LowerGradeLetter(std::string& grade);

// Replaces knownPlayers with the known-player lines of "GoPlayers.kpi" in
// the start folder, one per player line in file order. Raises ETour class 1
// with the message of a PlayerFileErrors code at the first error; the list
// then holds the lines rebuilt before the bad line (none after a missing
// file, too few lines or a bad header), never a line in the file's own
// layout.
void LoadPlayerFile(QStringList& knownPlayers);

// --- The club and country code files -------------------------------------------

// Adds the club names of "GoClubCode.kpi" and then the country names of
// "GoLandCode.kpi" (both in the start folder) to the lists; a missing file
// is skipped and leaves its list alone. An error in the club file stops
// before the country file is read.
void LoadCodeLists(QStringList& clubNames, QStringList& countryNames);

// Adds to names the name of every line of a code file whose codes are
// codeWidth (2 or 3) characters long: the line's text after the code and one
// separator character, taken unchanged, unless names already holds it in
// any case. Raises ETour class 1: message 6040 when the file cannot be read,
// a syntax error naming the line when a line is shorter than codeWidth + 2
// characters; the names of earlier lines stay added.
void LoadFromFile(int codeWidth, const std::filesystem::path& file, QStringList& names);

// --- Raising the player editor's errors ---------------------------------------

// Raises ETour of class cls with module "PlayerMaster", function and message
// (string-table numbers) through ThrowTour; class 0 is logged first.
[[noreturn]] void Throw(ErrorClass cls, int function, int message);

// Raises ETour class 1 with the plain text of known-players error code
// (PlayerFileErrors), the first "?" replaced by lineNumber for BadLine.
// Nothing is logged.
[[noreturn]] void ThrowPlayerFile(int code, int lineNumber);

// Raises ETour class 1 with the plain text: the text of kindTextId, CR LF,
// three blanks, fileName (1252), CR LF, "has syntax errors in line: " and
// lineNumber. Nothing is logged.
[[noreturn]] void ThrowFileSyntax(int kindTextId, const std::string& fileName, int lineNumber);

}  // namespace PlayerMaster
