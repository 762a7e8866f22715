#pragma once
// Text helpers of the Tools namespace. Every text of the logic is a
// std::string of Windows-1252 bytes; only ASCII letters count as letters and
// only the space character is a blank.

#include <QString>

#include <list>
#include <string>
#include <vector>

namespace Tools {

// --- Conversion to and from the toolkit's string type -----------------------

// The characters of text up to its first NUL, as a QString (1252 decoded).
QString ToAnsi(const std::string& text);

// The characters of text up to its first NUL, as 1252 bytes; a character
// with no 1252 byte becomes '?'.
std::string ToStd(const QString& text);

// --- The string table ----------------------------------------------------

// The number that names no text: a message number left at it means no
// message (no status pending, nothing refused).
inline constexpr int NoText = 0;

// The text of string-table entry id as 1252 bytes; empty when id has none.
std::string LoadText(int id);

// The same text as a C string that stays valid for the whole run.
const char* LoadChars(int id);

// The text of id with its first mark (such as '#' for a number) replaced by
// value; the text as it is when it holds no mark.
std::string LoadTextFilled(int id, char mark, const std::string& value);

// True when the string table has an entry for id (its text may be empty).
bool HasText(int id);

// Every id of the string table, in the table's order.
std::vector<int> StringTableIds();

// head followed by tail.
std::string Concat(const char* head, const std::string& tail);

// --- Shared text and character constants -----------------------------------

namespace TextConstants {
inline constexpr const char* Empty = "";
inline constexpr const char* Tab = "\t";
inline constexpr const char* CrLf = "\r\n";
inline constexpr const char* Blank = " ";
inline constexpr const char* Dot = ".";
inline constexpr const char* Tilde = "~";
inline constexpr const char* Backslash = "\\";
inline constexpr const char* Underscore = "_";
inline constexpr const char* Equals = "=";
inline constexpr const char* Question = "?";
inline constexpr const char* Comma = ",";
inline constexpr const char* OpenBracket = "(";
inline constexpr const char* CloseBracket = ")";
inline constexpr const char* Plus = "+";
inline constexpr const char* Minus = "-";
// The longest code-list entry the tournament file writer stores.
inline constexpr int MaxCodeEntryLength = 255;
}  // namespace TextConstants

namespace CharConstants {
inline constexpr char Tab = '\t';
inline constexpr char Nul = '\0';
inline constexpr char Blank = ' ';
inline constexpr char Dot = '.';
inline constexpr char Tilde = '~';
inline constexpr char Underscore = '_';
inline constexpr char Minus = '-';
inline constexpr char Plus = '+';
inline constexpr char Star = '*';
inline constexpr char Question = '?';
inline constexpr char Equals = '=';
inline constexpr char Backslash = '\\';
inline constexpr char Colon = ':';
inline constexpr char Zero = '0';
inline constexpr char One = '1';
inline constexpr char Nine = '9';
inline constexpr char LetterA = 'A';
inline constexpr char Kyu = 'k';
inline constexpr char Dan = 'd';
inline constexpr char Pro = 'p';
// Result characters of the result texts.
inline constexpr char ResultLoss = '0';
inline constexpr char ResultWin = '1';
inline constexpr char ResultJigo = 'J';
inline constexpr char ResultVoid = 'v';
inline constexpr char ResultDefault = 'd';
inline constexpr char ResultUnresolved = 'u';
inline constexpr char ResultNone = '_';
inline constexpr char ResultForfeit = 'f';
inline constexpr char HalfSign = '\xBD';
}  // namespace CharConstants

// The sign of a score's quarter part (0 to 3): none, 1/4, 1/2, 3/4 (1252).
inline constexpr char FractionSigns[4] = {'\0', '\xBC', '\xBD', '\xBE'};

// --- Fields separated by TAB -------------------------------------------------

// Appends a TAB and then field with every NUL removed.
void AppendField(std::string& line, const std::string& field);
// fields[0..n-1] joined by single TABs; n < 1 gives an empty out.
void JoinTab(int n, const std::string fields[], std::string& out);
// As JoinTab, followed by CR LF; n < 1 gives an empty out without CR LF.
void JoinTabLine(int n, const std::string fields[], std::string& out);
// Splits text at TABs into at most n fields; returns the non-empty ones
// stored. Once n fields are stored the rest of the text is ignored; n < 1
// stores nothing and gives 0; elements past the fields stored keep their
// contents.
int SplitTab(std::string text, int n, std::string fields[]);
// As SplitTab; returns every field stored, empty ones included.
int SplitTabCount(std::string text, int n, std::string fields[]);
// Empties fields and appends the fields of text: a text of at most n + 1
// fields whole, a longer one as its first n + 1 fields and one empty entry.
// Returns the number of non-empty entries.
int SplitTabList(std::string text, int n, std::list<std::string>& fields);

// --- Blanks, case and letters ------------------------------------------------

// Without its leading blanks (TAB is not a blank).
std::string TrimLeft(std::string text);
// Without its trailing blanks.
std::string TrimRight(std::string text);
// Without leading and trailing blanks; blanks only give the empty text.
std::string Trim(std::string text);
// Trimmed, with every run of blanks between words made one blank.
std::string SingleSpaces(std::string text);
// As SingleSpaces, but no blank after a first word that ends in a comma.
std::string NormaliseSpaces(std::string text);
// Without any blank or NUL.
std::string RemoveSpaces(std::string text);
// Removes every NUL from text, in place.
void RemoveNuls(std::string& text);
// n blanks.
std::string Spaces(unsigned n);
// Exactly n characters: cut, or padded on the right with blanks.
std::string PadRight(std::string text, unsigned n);
// 'a' to 'z' made upper case; every other byte, accented ones too, kept.
std::string ToUpper(std::string text);
// 'A' to 'Z' made lower case; every other byte kept.
std::string ToLower(std::string text);
// Only the ASCII letters of text, in their order.
std::string LettersOnly(std::string text);
// True when text begins with prefix, ASCII letters compared without case;
// an empty prefix always matches.
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

// --- Cuts --------------------------------------------------------------------

// The text before its last '.', which may lie in a folder name; the whole
// text when it has none, the empty text when it is the first character.
std::string RemoveExtension(std::string fileName);
// The text before its first CR LF; a lone CR or LF is kept.
std::string FirstLine(std::string text);
// Cuts a text longer than width so that it ends with marker and is exactly
// width long; width 0, or a marker of at least width characters, empties
// it; a null marker counts as the empty one.
void FitWidth(unsigned width, const char* marker, std::string& text);

}  // namespace Tools
