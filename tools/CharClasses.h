#pragma once
// Single-character tests on Windows-1252 bytes, the table of character
// classes that the name rule and the field checks read, and two scanners
// that pull numbers out of a text. Only the ASCII letters count as letters.

#include <cstdint>
#include <string>

namespace Tools {

// The class bits of the character-class table; every byte value has exactly
// one of them.
namespace CharClassBits {
inline constexpr std::uint8_t Control = 1;             // bytes 0 to 31
inline constexpr std::uint8_t Digit = 2;               // '0' to '9'
inline constexpr std::uint8_t Upper = 4;               // 'A' to 'Z'
inline constexpr std::uint8_t Lower = 8;               // 'a' to 'z'
inline constexpr std::uint8_t DotOrBackslash = 16;     // '.' and '\'
inline constexpr std::uint8_t NameJoiner = 32;         // blank, '-' and '''
inline constexpr std::uint8_t ColonOrSemicolon = 64;   // ':' and ';'
inline constexpr std::uint8_t Other = 128;             // every other byte, 127 and 128 to 255 included
inline constexpr std::uint8_t Letter = Upper | Lower;  // mask for any letter
}  // namespace CharClassBits

// --- Single characters -------------------------------------------------------

// True for 'A' to 'Z' and 'a' to 'z'.
bool IsLetter(char c);
// 'a' to 'z' turned to 'A' to 'Z'; any other byte unchanged.
char UpperChar(char c);
// 'A' to 'Z' turned to 'a' to 'z'; any other byte unchanged.
char LowerChar(char c);
// True for the bytes 32 to 126.
bool IsPrintable(char c);
// True when every byte of text is printable; the empty text gives true.
bool AllPrintable(const std::string& text);

// --- The character-class table -----------------------------------------------

// Fills the class table; a second run gives the same table. The table is
// already filled when the program starts, so no reader ever sees it empty.
void InitCharClasses();
// The class bit of the byte (one of CharClassBits).
std::uint8_t CharClass(char c);
// True when the byte's class shares no bit with mask.
bool CharLacksClass(char c, std::uint8_t mask);

// --- Number scanners ----------------------------------------------------------

// Skips to the next digit and reads the run of digits there as an unsigned
// decimal number; the cursor stops after the run, so successive calls read
// successive numbers. False, value untouched, when no digit is left before
// end, and also when the run exceeds the largest int (the cursor is then
// past the run).
bool NextNumber(const char*& cursor, const char* end, int& value);

// Skips to the next '-' or digit and reads an optional '-' and the digits
// after it with ParseSignedInt ('+' is no sign here and is skipped); the
// cursor stops after the run. False when neither is left before end (value
// untouched); otherwise the result and value of ParseSignedInt, so digits
// beyond the 32-bit range give false and 0, and a lone '-' true and 1.
bool NextSignedNumber(const char*& cursor, const char* end, int& value);

}  // namespace Tools
