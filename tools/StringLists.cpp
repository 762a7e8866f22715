#include "tools/StringLists.h"

#include "tools/Text.h"

namespace Tools {
namespace {

// Upper case one character at a time, so the text keeps its length (the
// full Unicode mapping would turn a sharp s into two letters and shift every
// prefix test behind it).
QString UpperForm(const QString& text) {
  QString upper = text;
  for (QChar& c : upper) c = c.toUpper();
  return upper;
}

bool EqualNoCase(const QString& a, const QString& b) {
  return a.size() == b.size() && UpperForm(a) == UpperForm(b);
}

// Looks code up in the tournament's list. Found: true with the name as it
// reads in the lines. Not found: false with code already replaced by the
// list's question marks.
bool TournamentName(const SCodeList& codes, std::string& code, QString& name) {
  std::string found;
  if (!codes.FindName(code, found)) {
    code = found;
    return false;
  }
  name = ToAnsi(found);
  return true;
}

}  // namespace

QString ListName(const QStringList& lines, int i) {
  if (i < 0 || i >= lines.size()) return QString();
  const QString& line = lines.at(i);
  const auto equals = line.indexOf(QChar(CharConstants::Equals));
  return equals < 0 ? QString() : line.left(equals);
}

QString ListValue(const QStringList& lines, const QString& name) {
  for (const QString& line : lines) {
    const auto equals = line.indexOf(QChar(CharConstants::Equals));
    if (equals >= 0 && EqualNoCase(line.left(equals), name)) return line.mid(equals + 1);
  }
  return QString();
}

int IndexOfNoCase(const QStringList& lines, const QString& text) {
  for (int i = 0; i < lines.size(); ++i) {
    if (EqualNoCase(lines.at(i), text)) return i;
  }
  return -1;
}

void CodeDisplayName(const QStringList& pairs, const SCodeList& codes, std::string& code) {
  QString name;
  if (!TournamentName(codes, code, name)) return;
  std::string result(code.size(), CharConstants::Question);
  // Each line's value is taken through its name, as the code files are read
  // by name: of two lines whose codes differ only in case the first speaks.
  for (int i = 0; i < pairs.size(); ++i) {
    const QString lineName = ListName(pairs, i);
    if (ListValue(pairs, lineName) == name) {
      result = ToStd(lineName);
      break;
    }
  }
  code = result;
}

void CodeFromTabList(const QStringList& lines, const SCodeList& codes, std::string& code) {
  QString name;
  if (!TournamentName(codes, code, name)) return;
  std::string result = "????";
  for (const QString& line : lines) {
    const auto tab = line.indexOf(QChar(CharConstants::Tab));
    if (tab >= 0 && line.mid(tab + 1) == name) {
      result = ToStd(line.left(tab));
      break;
    }
  }
  code = result;
}

int PrefixIndex(const QString& text, const QStringList& lines, bool& exact) {
  exact = false;
  const QString upper = UpperForm(text);
  if (upper.isEmpty()) return -1;
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = UpperForm(lines.at(i));
    if (line.startsWith(upper)) {
      exact = line.size() == upper.size();
      return i;
    }
  }
  // Nothing begins with the text: the first line is selected all the same.
  return 0;
}

int KeyIndex(const QString& key, const QStringList& lines) {
  const QString upper = UpperForm(key);
  if (upper.isEmpty()) return -1;
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = UpperForm(lines.at(i));
    if (line.startsWith(upper) && line.indexOf(QChar(CharConstants::Tab)) == upper.size()) return i;
  }
  return -1;
}

void AddUnique(const QString& text, QStringList& lines) {
  if (!text.isEmpty() && IndexOfNoCase(lines, text) < 0) lines.append(text);
}

bool AllSpaces(const QString& text) {
  for (const QChar c : text) {
    if (c != QChar(CharConstants::Blank)) return false;
  }
  return true;
}

}  // namespace Tools
