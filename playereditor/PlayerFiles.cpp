#include "playereditor/PlayerFiles.h"

#include "prefs/Paths.h"
#include "register/RegMaster.h"
#include "tools/CharClasses.h"
#include "tools/Cp1252.h"
#include "tools/Pictures.h"
#include "tools/StringLists.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <utility>
#include <vector>

namespace PlayerMaster {
namespace {

// The four keywords every header must name; RATING may be left out.
constexpr int kRequiredKeywords = PlayerColumns::Rating;

// The first six TAB-separated fields of a line, empty past the line's end.
struct LineFields {
  std::array<std::string, PlayerFileFields> fields;
  int count = 0;     // fields split off, empty ones included
  int nonEmpty = 0;  // fields split off that hold text
};

LineFields SplitLine(const std::string& line) {
  LineFields split;
  split.count = Tools::SplitTabCount(line, PlayerFileFields, split.fields.data());
  split.nonEmpty = static_cast<int>(std::count_if(split.fields.begin(), split.fields.begin() + split.count,
                                                  [](const std::string& field) { return !field.empty(); }));
  return split;
}

// The field of the keyword's column; empty when the header lacks the keyword.
std::string ColumnField(const LineFields& split, int column) {
  return column < 0 ? std::string() : Tools::SingleSpaces(split.fields[column]);
}

// The rebuilt lines go into a list of their own and replace the caller's
// list even when a line fails, so that a list never mixes rebuilt lines with
// lines in the file's own field order (auto-completion would then take a
// club for a grade).
void ReadKnownPlayers(QStringList& rebuilt) {
  std::vector<std::string> lines;
  if (!Cp1252::ReadOutsideTextLines(AppPath(FileNames::KnownPlayersFile), lines)) {
    ThrowPlayerFile(PlayerFileErrors::Missing, 0);
  }
  if (lines.size() < 2) ThrowPlayerFile(PlayerFileErrors::TooFewLines, 0);
  ColumnMap columns;
  if (ParsePlayerHeader(lines.front(), columns) < HeaderResults::Good) {
    ThrowPlayerFile(PlayerFileErrors::BadHeader, 0);
  }
  // Player lines are counted from 1, so n is the file's line number less one.
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string known;
    if (!ParsePlayerLine(columns, lines[n], known)) {
      ThrowPlayerFile(PlayerFileErrors::BadLine, static_cast<int>(n));
    }
    rebuilt.append(Tools::ToAnsi(known));
  }
}

// Adds the code file's names to names when the file is there.
void LoadCodeFileIfPresent(int codeWidth, const char* name, QStringList& names) {
  const std::filesystem::path file = AppPath(name);
  std::error_code error;
  if (std::filesystem::exists(file, error)) LoadFromFile(codeWidth, file, names);
}

}  // namespace

int ParsePlayerHeader(const std::string& header, ColumnMap& columns) {
  columns.fill(-1);
  if (header.empty()) return HeaderResults::Empty;
  const LineFields split = SplitLine(header);
  if (split.nonEmpty < kRequiredKeywords) return HeaderResults::TooFewFields;
  for (int column = 0; column < split.count; ++column) {
    const std::string field = Tools::ToUpper(split.fields[column]);
    for (int keyword = 0; keyword < PlayerColumns::Count; ++keyword) {
      if (field == Tools::LoadText(TextId::KnownPlayerKeywords + keyword)) {
        columns[keyword] = column;
        break;
      }
    }
  }
  for (int keyword = 0; keyword < kRequiredKeywords; ++keyword) {
    if (columns[keyword] < 0) return HeaderResults::NoName - keyword;
  }
  return split.count;
}

bool ParsePlayerLine(const ColumnMap& columns, const std::string& line, std::string& out) {
  const LineFields split = SplitLine(line);
  if (split.nonEmpty < kRequiredKeywords) return false;
  std::string fields[PlayerColumns::Count];
  for (int keyword = 0; keyword < PlayerColumns::Count; ++keyword) {
    fields[keyword] = ColumnField(split, columns[keyword]);
  }
  if (!RegMaster::normalise_name(fields[PlayerColumns::Name])) return false;
  LowerGradeLetter(fields[PlayerColumns::Grade]);
  Tools::JoinTab(PlayerColumns::Count, fields, out);
  return true;
}

void LowerGradeLetter(std::string& grade) {
  if (!grade.empty()) grade.back() = Tools::LowerChar(grade.back());
}

void LoadPlayerFile(QStringList& knownPlayers) {
  QStringList rebuilt;
  try {
    ReadKnownPlayers(rebuilt);
  } catch (...) {
    knownPlayers = std::move(rebuilt);
    throw;
  }
  knownPlayers = std::move(rebuilt);
}

void LoadCodeLists(QStringList& clubNames, QStringList& countryNames) {
  LoadCodeFileIfPresent(RegMaster::ClubCodeSize, FileNames::ClubCodeFile, clubNames);
  LoadCodeFileIfPresent(RegMaster::LandCodeSize, FileNames::LandCodeFile, countryNames);
}

void LoadFromFile(int codeWidth, const std::filesystem::path& file, QStringList& names) {
  std::vector<std::string> lines;
  if (!Cp1252::ReadOutsideTextLines(file, lines)) {
    Throw(ErrorClasses::Operator, TextId::FunctionLoadFromFile, TextId::MessageNotEnoughMemory);
  }
  // The code and its one separator character come first; the separator is
  // not checked, as the name is all this list needs.
  const std::size_t nameStart = static_cast<std::size_t>(std::max(codeWidth, 0)) + 1;
  Tools::UniqueAdder adder(names);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (lines[n].size() <= nameStart) {
      ThrowFileSyntax(TextId::RegionFileKind, Cp1252::FromUtf8(file.string()), static_cast<int>(n + 1));
    }
    adder.Add(Tools::ToAnsi(lines[n].substr(nameStart)));
  }
}

void Throw(ErrorClass cls, int function, int message) {
  ToolsGUI::ThrowTour(cls, TextId::ModulePlayerMaster, static_cast<std::int16_t>(function),
                      static_cast<std::int16_t>(message));
}

void ThrowPlayerFile(int code, int lineNumber) {
  std::string text = Tools::LoadText(TextId::PlayerFileMissing - PlayerFileErrors::Missing + code);
  if (code == PlayerFileErrors::BadLine) {
    const std::size_t mark = text.find(Tools::CharConstants::Question);
    if (mark != std::string::npos) text.replace(mark, 1, Tools::IntToStd(lineNumber));
  }
  throw ToolsGUI::ETour(ErrorClasses::Operator, text);
}

void ThrowFileSyntax(int kindTextId, const std::string& fileName, int lineNumber) {
  using Tools::TextConstants::CrLf;
  const std::string text = Tools::LoadText(kindTextId) + CrLf + "   " + fileName + CrLf +
                           Tools::LoadText(TextId::SyntaxErrorsInLine) + Tools::IntToStd(lineNumber);
  throw ToolsGUI::ETour(ErrorClasses::Operator, text);
}

}  // namespace PlayerMaster
