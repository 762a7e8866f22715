#include "tools/Paragraphs.h"

#include <cstring>
#include <string_view>

namespace Tools {
namespace {

// A line that ends a sentence, a heading or an item: the next one starts
// something of its own.
bool EndsAStatement(std::string_view line) {
  const auto last = line.find_last_not_of(' ');
  return last == std::string_view::npos || std::strchr(".:!?;", line[last]) != nullptr;
}

// Only a line that goes on in small letters continues the one before it; a
// capital, a digit, a sign or an indent starts an item of its own.
bool ContinuesASentence(std::string_view line) {
  return !line.empty() && line.front() >= 'a' && line.front() <= 'z';
}

}  // namespace

std::string JoinWrappedLines(const std::string& text) {
  std::string joined;
  joined.reserve(text.size());
  std::string_view rest = text;
  while (true) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) {
      joined += rest;
      return joined;
    }
    std::string_view line = rest.substr(0, end);
    const std::string_view lineEnd = !line.empty() && line.back() == '\r' ? "\r\n" : "\n";
    if (lineEnd.size() == 2) line.remove_suffix(1);
    rest.remove_prefix(end + 1);
    if (!EndsAStatement(line) && ContinuesASentence(rest)) {
      joined += line.substr(0, line.find_last_not_of(' ') + 1);
      joined += ' ';
    } else {
      joined += line;
      joined += lineEnd;
    }
  }
}

}  // namespace Tools
