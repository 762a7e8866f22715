#include "tools/Text.h"

#include "tools/Cp1252.h"

#include <QList>

namespace Tools {

QString ToAnsi(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    if (c == '\0') break;
    const char32_t code = Cp1252::ToUnicode(static_cast<unsigned char>(c));
    out += QChar(static_cast<char16_t>(code));
  }
  return out;
}

std::string ToStd(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t code : text.toUcs4()) {
    if (code == 0) break;
    const int byte = Cp1252::FromUnicode(code);
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

std::string Concat(const char* head, const std::string& tail) { return std::string(head) + tail; }

}  // namespace Tools
