#include "tools/StringLists.h"

#include "tools/Text.h"

#include <utility>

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

// The key of a line in its upper form: the text before its first TAB;
// empty when it has no TAB, which no key finds.
QString KeyOfFolded(const QString& folded) {
  const auto tab = folded.indexOf(QChar(CharConstants::Tab));
  return tab < 0 ? QString() : folded.left(tab);
}

// Adds key with value unless the key is there: the first line that gives a
// key wins, as a scan from the top would find.
void KeepFirst(QHash<QString, QString>& hash, QString key, QString value) {
  if (!hash.contains(key)) hash.insert(std::move(key), std::move(value));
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
  // The text is folded once; a line is folded only when its length fits.
  const QString upper = UpperForm(text);
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    if (line.size() == upper.size() && UpperForm(line) == upper) return i;
  }
  return -1;
}

void CodeDisplayName(const QStringList& pairs, const SCodeList& codes, std::string& code) {
  code = ShownCodes::FromPairs(pairs, codes).Of(code);
}

void CodeFromTabList(const QStringList& lines, const SCodeList& codes, std::string& code) {
  code = ShownCodes::FromTabLines(lines, codes).Of(code);
}

ShownCodes ShownCodes::FromPairs(const QStringList& pairs, const SCodeList& list) {
  // The name of each code, case-blind, from the first line with that code.
  QHash<QString, QString> nameOfCode;
  nameOfCode.reserve(pairs.size());
  for (const QString& line : pairs) {
    const auto equals = line.indexOf(QChar(CharConstants::Equals));
    if (equals >= 0) KeepFirst(nameOfCode, UpperForm(line.left(equals)), line.mid(equals + 1));
  }
  QHash<QString, QString> codeOfName;
  codeOfName.reserve(pairs.size());
  for (int i = 0; i < pairs.size(); ++i) {
    const QString code = ListName(pairs, i);
    KeepFirst(codeOfName, nameOfCode.value(UpperForm(code)), code);
  }
  return ShownCodes(codeOfName, list, std::nullopt);
}

ShownCodes ShownCodes::FromTabLines(const QStringList& lines, const SCodeList& list) {
  QHash<QString, QString> codeOfName;
  codeOfName.reserve(lines.size());
  for (const QString& line : lines) {
    const auto tab = line.indexOf(QChar(CharConstants::Tab));
    if (tab >= 0) KeepFirst(codeOfName, line.mid(tab + 1), line.left(tab));
  }
  return ShownCodes(codeOfName, list, std::string("????"));
}

ShownCodes::ShownCodes(const QHash<QString, QString>& codeOfName, const SCodeList& list,
                       const std::optional<std::string>& notInFile)
    : unknown_(static_cast<std::size_t>(list.width), CharConstants::Question) {
  for (const auto& [code, name] : list.NamesByCode()) {
    const auto line = codeOfName.constFind(ToAnsi(name));
    if (line != codeOfName.constEnd()) {
      shown_.emplace(code, ToStd(line.value()));
    } else {
      shown_.emplace(code, notInFile.value_or(std::string(code.size(), CharConstants::Question)));
    }
  }
}

const std::string& ShownCodes::Of(const std::string& code) const {
  const auto found = shown_.find(code);
  return found != shown_.end() ? found->second : unknown_;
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

UniqueAdder::UniqueAdder(QStringList& lines) : lines_(lines) {
  upper_.reserve(lines.size());
  for (const QString& line : lines) upper_.insert(UpperForm(line));
}

void UniqueAdder::Add(const QString& text) {
  if (text.isEmpty()) return;
  QString upper = UpperForm(text);
  if (upper_.contains(upper)) return;
  lines_.append(text);
  upper_.insert(std::move(upper));
}

KeyedLines::KeyedLines(QStringList& lines) : target_(lines) {
  const auto count = static_cast<std::size_t>(lines.size());
  lines_.reserve(lines.size());
  folded_.reserve(count);
  removed_.reserve(count);
  byKey_.reserve(lines.size());
  held_.reserve(lines.size());
  // Appended whatever they hold: the list may already have lines equal
  // but for case, and each keeps its place.
  for (const QString& line : lines) Append(line, UpperForm(line));
}

void KeyedLines::Append(const QString& line, QString folded) {
  const std::size_t index = folded_.size();
  lines_.append(line);
  const QString key = KeyOfFolded(folded);
  if (!key.isEmpty()) byKey_[key].push_back(index);
  ++held_[folded];
  folded_.push_back(std::move(folded));
  removed_.push_back(false);
}

void KeyedLines::Replace(const QString& key, const QString& line) {
  // A key with a TAB of its own is no line's key (as KeyIndex finds none).
  const QString upperKey = UpperForm(key);
  const auto found = byKey_.find(upperKey);
  if (!upperKey.isEmpty() && found != byKey_.end() && !found->empty()) {
    const std::size_t first = found->front();
    found->pop_front();
    removed_[first] = true;
    --held_[folded_[first]];
  }
  if (line.isEmpty()) return;
  QString folded = UpperForm(line);
  if (held_.value(folded) == 0) Append(line, std::move(folded));
}

void KeyedLines::Commit() {
  QStringList kept;
  kept.reserve(lines_.size());
  for (std::size_t i = 0; i < folded_.size(); ++i) {
    if (!removed_[i]) kept.append(lines_.at(static_cast<qsizetype>(i)));
  }
  target_ = std::move(kept);
}

bool AllSpaces(const QString& text) {
  for (const QChar c : text) {
    if (c != QChar(CharConstants::Blank)) return false;
  }
  return true;
}

}  // namespace Tools
