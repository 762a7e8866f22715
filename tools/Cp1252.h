#pragma once
// Windows-1252 text: the logic keeps every text as 1252 bytes; these helpers
// convert at the edges (the string table, outside text files, the error log).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Cp1252 {

// The Unicode code point of a 1252 byte. The five bytes 1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, so every byte survives a round trip.
char32_t ToUnicode(unsigned char byte);

// The 1252 byte of a code point, or -1 when 1252 has none.
int FromUnicode(char32_t code);

// 1252 bytes to UTF-8.
std::string ToUtf8(std::string_view bytes);

// UTF-8 to 1252 bytes; a character with no 1252 byte, or a malformed
// sequence, becomes '?'.
std::string FromUtf8(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The reading rule for text files from outside: a UTF-8 byte-order mark, or
// valid UTF-8 holding non-ASCII characters, means UTF-8 and is converted;
// anything else is taken as 1252 bytes as it stands.
std::string DecodeOutsideText(std::string_view bytes);

// The lines of a text from outside, each ended by CR LF, LF or a lone CR (a
// file edited on an old Mac), without their ends; a last line without an end
// counts. Nothing else is changed.
std::vector<std::string> SplitLines(std::string_view text);

// Reads a text file from outside by the rule above and splits it into lines
// as SplitLines does. False when the file cannot be read; lines is then
// empty.
bool ReadOutsideTextLines(const std::filesystem::path& file, std::vector<std::string>& lines);

}  // namespace Cp1252
