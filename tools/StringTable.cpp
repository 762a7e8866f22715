// The numbered texts compiled into the program. The table is stored as UTF-8
// lines "id<TAB>text" with \t, \n and \\ escapes and is turned into 1252
// bytes once, on first use.

#include "tools/Cp1252.h"
#include "tools/Text.h"

#include <cstddef>
#include <map>
#include <string_view>

extern const unsigned char StringTableData[];
extern const std::size_t StringTableSize;

namespace Tools {
namespace {

struct Table {
  std::map<int, std::string> texts;
  std::vector<int> order;
};

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 't' || next == 'n' || next == 'r' || next == '\\') {
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

Table Parse() {
  Table table;
  const std::string_view all(reinterpret_cast<const char*>(StringTableData), StringTableSize);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    int id = 0;
    bool digits = true;
    for (char c : line.substr(0, tab)) {
      if (c < '0' || c > '9' || id > 9999999) {
        digits = false;
        break;
      }
      id = id * 10 + (c - '0');
    }
    if (!digits) continue;
    table.order.push_back(id);
    table.texts.emplace(id, Cp1252::FromUtf8(Unescape(line.substr(tab + 1))));
  }
  return table;
}

const Table& TheTable() {
  static const Table table = Parse();
  return table;
}

}  // namespace

std::string LoadText(int id) {
  const auto& texts = TheTable().texts;
  const auto it = texts.find(id);
  return it == texts.end() ? std::string() : it->second;
}

const char* LoadChars(int id) {
  const auto& texts = TheTable().texts;
  const auto it = texts.find(id);
  return it == texts.end() ? "" : it->second.c_str();
}

std::string LoadTextFilled(int id, char mark, const std::string& value) {
  std::string text = LoadText(id);
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, 1, value);
  return text;
}

bool HasText(int id) { return TheTable().texts.count(id) != 0; }

std::vector<int> StringTableIds() { return TheTable().order; }

}  // namespace Tools
