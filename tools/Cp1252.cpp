/*
 * Converts text between Windows-1252 bytes and UTF-8, and reads outside text files into lines of
 * 1252 text. ToUnicode and FromUnicode map a single byte to or from a code point: the table covers
 * bytes 0x80 to 0x9F, and every other byte equals its code point. ToUtf8 feeds the code point of
 * each byte to AppendUtf8. FromUtf8 and IsValidUtf8 both walk their input one sequence at a time
 * with DecodeOne; FromUtf8 writes '?' wherever decoding fails. ReadOutsideTextLines chains the
 * file read, DecodeOutsideText and SplitLines; no state is shared between calls.
 */
#include "tools/Cp1252.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace Cp1252 {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of 1252 equals Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte count follows the code point's range; for example 0xE9 becomes 0xC3 0xA9, the lead byte
// carrying the top bits and each following byte six more.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Decodes one UTF-8 sequence at pos; returns its length, 0 when malformed.
std::size_t DecodeOne(std::string_view s, std::size_t pos, char32_t& code) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  std::size_t len = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    code = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, code = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, code = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, code = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as malformed, so the loop below never reads
  // past the end.
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below its minimum of 0x80), values past the
  // Unicode range and surrogate halves, so only well-formed UTF-8 passes.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
  // Subtracting 0x80 turns 0x80 to 0x9F into the table's indexes 0 to 31.
  if (byte >= 0x80 && byte <= 0x9F) return HighControls[byte - 0x80];
  return byte;
}

int FromUnicode(char32_t code) {
  // Code points 0x80 to 0x9F are not taken as their own byte; only those the table holds map back,
  // through the search below, whose index gives the byte.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (std::size_t i = 0; i < HighControls.size(); ++i)
    if (HighControls[i] == code) return static_cast<int>(0x80 + i);
  return -1;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t code = 0;
    const std::size_t len = DecodeOne(utf8, pos, code);
    // A malformed sequence skips only its first byte, so the next byte is tried as a fresh start;
    // "\xE9A" gives "?A".
    if (len == 0) {
      out += '?';
      ++pos;
      continue;
    }
    const int byte = FromUnicode(code);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    pos += len;
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    char32_t code = 0;
    const std::size_t len = DecodeOne(bytes, pos, code);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

std::string DecodeOutsideText(std::string_view bytes) {
  constexpr std::string_view Bom = "\xEF\xBB\xBF";
  // After a byte-order mark the rest is converted even when malformed; bad sequences become '?'.
  if (bytes.substr(0, Bom.size()) == Bom) return FromUtf8(bytes.substr(Bom.size()));
  bool nonAscii = false;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      nonAscii = true;
      break;
    }
  // Pure ASCII is returned unchanged because it reads the same either way; non-ASCII that is not
  // valid UTF-8 is kept as 1252.
  if (nonAscii && IsValidUtf8(bytes)) return FromUtf8(bytes);
  return std::string(bytes);
}

std::vector<std::string> SplitLines(std::string_view text) {
  constexpr std::string_view CrLf = "\r\n";
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // A missing line end (npos) is clamped to the text's size, so the last line runs to the end.
    const std::size_t end = std::min(text.find_first_of(CrLf, start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    // CR LF steps over two characters, a lone CR or LF over one; "a\r\nb" gives "a" and "b", while
    // "a\n" gives only "a", with no empty last line.
    start = end + (text.substr(end, CrLf.size()) == CrLf ? CrLf.size() : 1);
  }
  return lines;
}

bool ReadOutsideTextLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
  lines.clear();
  // A folder opens as a stream on Linux but cannot be read: not a text file.
  std::error_code error;
  // The error_code overload makes a missing file return false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string raw;
  try {
    raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  // Only badbit counts as a read failure; reading to the end may set eof and fail.
  if (in.bad()) return false;
  lines = SplitLines(DecodeOutsideText(raw));
  return true;
}

}  // namespace Cp1252
