#pragma once
// Number pictures: every number shown in a fixed-width column or written into
// a fixed-width field goes through a short pattern such as "0000", "##",
// " ###" or "#####.#". Also the plain decimal conversions and the two small
// readers of digit runs. Nothing here throws or keeps state: a failure is a
// placeholder text, a false result or -1.
//
// Picture syntax: an optional sign position (' ' blank-or-minus, '+'
// plus-or-minus), then one of "0..0" (zero-padded), "#..#" (blank-padded),
// "#..#.#..#" (fixed) or "#..#.#..#e+0..0" (exponent); every run at least one
// character long and nothing after it.

#include <string>

namespace Tools {

// Sign modes of a parsed picture.
namespace PictureSign {
inline constexpr int None = 0;          // no sign position: a negative value overflows
inline constexpr int BlankOrMinus = 1;  // ' ' first: a blank for >= 0, '-' below
inline constexpr int PlusOrMinus = 2;   // '+' first: '+' for >= 0, '-' below
}  // namespace PictureSign

// Kinds of a parsed picture.
namespace PictureKind {
inline constexpr int ZeroPadded = 0;   // "0000": n digits, leading zeros kept
inline constexpr int BlankPadded = 1;  // "####": n positions, leading zeros blank
inline constexpr int Fixed = 2;        // "###.##": n positions, a point, f decimals
inline constexpr int Exponent = 3;     // "#.##e+00": mantissa, 'e', signed x-digit exponent
}  // namespace PictureKind

// The fixed texts of the pictures (constants, so that they are usable while
// other units are still being initialised).
namespace PictureTexts {
// A kind formatter given a count below its minimum or a kind it does not handle.
inline constexpr const char* BadArguments = "~~~";
// A sign mode other than 0 to 2 or a kind other than 0 to 3.
inline constexpr const char* Unknown = "?";
// Follows the mantissa 1 for an infinite (or the largest finite) magnitude.
inline constexpr const char* Infinite = "e+INF";
}  // namespace PictureTexts

// value formatted by picture; a picture that does not parse comes back
// unchanged, a value that does not fit gives the overflow text (question
// marks in the picture's shape, after the sign mode's '-' or '+').
std::string FormatInt(const std::string& picture, int value);

// As FormatInt for a real; the integer kinds take the value rounded half away
// from zero. A value that is not finite, or whose integer part leaves the
// 32-bit range, gives the overflow text.
std::string FormatReal(const std::string& picture, double value);

// Parses picture into sign mode (PictureSign), kind (PictureKind) and the
// counts n (integer positions), f (decimals) and x (exponent digits); a count
// the kind does not use is 0. False, with the outputs unspecified, when the
// string is not a picture.
bool ParsePicture(const std::string& picture, int& sign, int& kind, int& n, int& f, int& x);

// Integer kinds (0 or 1) at width n; "~~~" for another kind or n below 1,
// "?" for an unknown sign mode.
std::string PictureInteger(int sign, int kind, int n, int value);

// Fixed kind: n integer positions, f decimals (f may be 0); "~~~" for n below
// 1 or f below 0, "?" for an unknown sign mode.
std::string PictureFixed(int sign, int n, int f, double value);

// Exponent kind: mantissa of n positions and f decimals, x exponent digits;
// "~~~" for n or x below 1 or f below 0, "?" for an unknown sign mode.
std::string PictureExponent(int sign, int n, int f, int x, double value);

// Plain decimal: "0", "120", "-7"; the smallest int gives "-2147483648".
std::string IntToStd(int value);

// The same through an output string stream (classic locale).
std::string IntToStdStream(int value);

// value in fixed-point notation with precision decimals as an output string
// stream writes it (classic locale); a negative precision keeps the default 6.
std::string NumberToStd(int precision, double value);

// The decimal value of [begin, end), each character taken as a digit without
// a test; -1 for an empty range and for a value beyond the 32-bit range.
int DigitsToInt(const char* begin, const char* end);

// An optional '+' or '-' and decimal digits in [begin, end). False, with
// value 0, for an empty range, any other character or digits beyond the
// 32-bit range. A bare sign reads the empty digit run: "+" gives true and -1,
// "-" gives true and 1.
bool ParseSignedInt(const char* begin, const char* end, int& value);

}  // namespace Tools
