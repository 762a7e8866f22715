#include "mainwindow/Prefs.h"

#include "mainwindow/Paths.h"
#include "tools/BinaryFile.h"
#include "tools/CharClasses.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/SystemServices.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

PrefsMaster::GPrefsTube ThePrefs;

namespace PrefsMaster {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The preferences file in the start folder.
fs::path PrefsFile() { return AppPath(FileNames::PrefsFile); }

// The value of the first line whose text before its first "=" is the key of
// string-table text keyId, letters compared without case; nullopt when no
// line has it. Lines without "=" are passed over.
std::optional<std::string> ValueOf(const Lines& lines, int keyId) {
  const std::string key = Tools::ToUpper(Tools::LoadText(keyId));
  for (const std::string& line : lines) {
    const auto equals = line.find(Tools::CharConstants::Equals);
    if (equals != std::string::npos && Tools::ToUpper(line.substr(0, equals)) == key) {
      return line.substr(equals + 1);
    }
  }
  return std::nullopt;
}

// How the number of a key read.
enum class NumberRead {
  Absent,  // no line, or an empty or blank value: the key's rule for missing
  Bad,     // not a whole number: the file is corrupt
  Read,    // the number was read
};

// The value of keyId as a signed decimal whole number, blanks around it
// allowed. A sign without digits is no number.
NumberRead ReadNumber(const Lines& lines, int keyId, int& number) {
  const std::optional<std::string> value = ValueOf(lines, keyId);
  if (!value) return NumberRead::Absent;
  const std::string text = Tools::Trim(*value);
  if (text.empty()) return NumberRead::Absent;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const bool signOnly = end - begin == 1 && (*begin == '+' || *begin == '-');
  if (signOnly || !Tools::ParseSignedInt(begin, end, number)) return NumberRead::Bad;
  return NumberRead::Read;
}

// A colour: unchanged when missing, taken whole otherwise. False when the
// value is not a number.
bool ReadColour(const Lines& lines, int keyId, PrefColour& colour) {
  int number = 0;
  const NumberRead read = ReadNumber(lines, keyId, number);
  if (read == NumberRead::Read) colour = number;
  return read != NumberRead::Bad;
}

// A style: fallback unless the value is 0, 1 or 2. False when the value is
// not a number.
bool ReadStyle(const Lines& lines, int keyId, int fallback, int& style) {
  style = fallback;
  int number = 0;
  const NumberRead read = ReadNumber(lines, keyId, number);
  if (read == NumberRead::Read && number >= Styles::None && number <= Styles::Named) style = number;
  return read != NumberRead::Bad;
}

// A flag: off unless the value is a number other than 0. False when the
// value is not a number.
bool ReadFlag(const Lines& lines, int keyId, bool& flag) {
  flag = false;
  int number = 0;
  const NumberRead read = ReadNumber(lines, keyId, number);
  if (read == NumberRead::Read) flag = number != 0;
  return read != NumberRead::Bad;
}

// The value of keyId; empty when missing.
std::string ReadText(const Lines& lines, int keyId) { return ValueOf(lines, keyId).value_or(std::string()); }

// The tournament to re-open: a name of an existing file is taken; any other
// is reported, so the director knows why nothing opens, and dropped.
void ReadTourFile(const Lines& lines, std::string& autostartFile) {
  autostartFile.clear();
  const std::string name = ReadText(lines, TextId::PrefKeyTourFile);
  if (name.empty()) return;
  const std::string native = Cp1252::ToUtf8(name);
  std::error_code error;
  if (fs::is_regular_file(native, error)) {
    autostartFile = native;
    return;
  }
  const char* lineEnd = Tools::TextConstants::CrLf;
  ToolsGUI::MessageBox(ErrorClasses::Operator, Tools::LoadText(TextId::MessageAutostartFileMissing) +
                                                   lineEnd + name + lineEnd +
                                                   Tools::LoadText(TextId::MessageAutostartOpenManually));
}

// Reads the keys in their fixed order; false at the first numeric value that
// is not a number, the keys after it left as they were.
bool ReadKeys(const Lines& lines, GPrefsTube& prefs) {
  if (!(ReadColour(lines, TextId::PrefKeyPaneColor, prefs.PaneColor) &&
        ReadColour(lines, TextId::PrefKeyEditColor, prefs.EditColor) &&
        ReadColour(lines, TextId::PrefKeySleepColor, prefs.SleepColor) &&
        ReadColour(lines, TextId::PrefKeyEntryColor, prefs.EntryColor))) {
    return false;
  }
  const std::string font = ReadText(lines, TextId::PrefKeyPrintFont);
  if (!font.empty()) prefs.PrintFont = font;
  ReadTourFile(lines, prefs.AutostartFile);
  if (!(ReadStyle(lines, TextId::PrefKeyClubStyle, Styles::Named, prefs.ClubStyle) &&
        ReadStyle(lines, TextId::PrefKeyLandStyle, Styles::Code, prefs.LandStyle) &&
        ReadStyle(lines, TextId::PrefKeyNameStyle, Styles::None, prefs.NameStyle) &&
        ReadFlag(lines, TextId::PrefKeyScreenFlagClub, prefs.ScreenFlagClub) &&
        ReadFlag(lines, TextId::PrefKeyScreenFlagLand, prefs.ScreenFlagLand) &&
        ReadStyle(lines, TextId::PrefKeyScreenNameStyle, Styles::None, prefs.ScreenNameStyle) &&
        ReadFlag(lines, TextId::PrefKeyJoiningPrompt, prefs.JoiningPrompt) &&
        ReadFlag(lines, TextId::PrefKeyAutoBackup, prefs.AutoBackup) &&
        ReadFlag(lines, TextId::PrefKeyReuseWindow, prefs.ReuseWindow))) {
    return false;
  }
  prefs.ReadWindowRect(ReadText(lines, TextId::PrefKeyWindowRect));
  prefs.BackupPath = Cp1252::ToUtf8(ReadText(lines, TextId::PrefKeyBackupPath));
  return true;
}

// The next signed number of a window rectangle; false when none is left, or
// when a '-' has no digits after it.
bool NextRectNumber(const char*& cursor, const char* end, int& number) {
  return Tools::NextSignedNumber(cursor, end, number) && cursor[-1] != '-';
}

}  // namespace

void GPrefsTube::Load() {
  const fs::path file = PrefsFile();
  std::error_code error;
  if (!fs::exists(file, error) && !error) {
    Save();
    return;
  }
  // From here a failure of any kind, a read that throws included (a folder
  // in the file's place), is the corrupt file.
  bool read = false;
  try {
    Lines lines;
    read = Cp1252::ReadOutsideTextLines(file, lines) && ReadKeys(lines, *this);
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) ToolsGUI::MessageBox(ErrorClasses::Operator, Tools::LoadText(TextId::MessagePrefsFileCorrupt));
}

bool GPrefsTube::Save() {
  // The file is UTF-8, so folder and file names keep their characters; the
  // font name is 1252 inside the program.
  std::vector<std::pair<std::string, std::string>> entries = {
      {Tools::LoadText(TextId::PrefKeyPaneColor), Tools::IntToStd(PaneColor)},
      {Tools::LoadText(TextId::PrefKeyEditColor), Tools::IntToStd(EditColor)},
      {Tools::LoadText(TextId::PrefKeySleepColor), Tools::IntToStd(SleepColor)},
      {Tools::LoadText(TextId::PrefKeyEntryColor), Tools::IntToStd(EntryColor)},
      {Tools::LoadText(TextId::PrefKeyPrintFont), Cp1252::ToUtf8(PrintFont)},
      {Tools::LoadText(TextId::PrefKeyTourFile), AutostartFile},
      {Tools::LoadText(TextId::PrefKeyClubStyle), Tools::IntToStd(ClubStyle)},
      {Tools::LoadText(TextId::PrefKeyLandStyle), Tools::IntToStd(LandStyle)},
      {Tools::LoadText(TextId::PrefKeyNameStyle), Tools::IntToStd(NameStyle)},
      {Tools::LoadText(TextId::PrefKeyScreenFlagClub), Tools::IntToStd(ScreenFlagClub)},
      {Tools::LoadText(TextId::PrefKeyScreenFlagLand), Tools::IntToStd(ScreenFlagLand)},
      {Tools::LoadText(TextId::PrefKeyScreenNameStyle), Tools::IntToStd(ScreenNameStyle)},
      {Tools::LoadText(TextId::PrefKeyJoiningPrompt), Tools::IntToStd(JoiningPrompt)},
      {Tools::LoadText(TextId::PrefKeyAutoBackup), Tools::IntToStd(AutoBackup)},
      {Tools::LoadText(TextId::PrefKeyReuseWindow), Tools::IntToStd(ReuseWindow)},
      {Tools::LoadText(TextId::PrefKeyWindowRect), WriteWindowRect()},
      {Tools::LoadText(TextId::PrefKeyBackupPath), BackupPath},
  };
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return Tools::ToUpper(a.first) < Tools::ToUpper(b.first);
  });
  std::string content;
  for (const auto& [key, value] : entries) {
    content += key + Tools::TextConstants::Equals + value + Tools::TextConstants::CrLf;
  }
  if (Tools::SaveFileSafely(PrefsFile(), content) == Tools::FileResult::Ok) return true;
  ToolsGUI::MessageBox(ErrorClasses::Software, Tools::LoadText(TextId::MessageNotEnoughMemory));
  return false;
}

void GPrefsTube::ClearAutostart() {
  AutostartFile.clear();
  Save();
}

bool GPrefsTube::WindowRectValid() const {
  return WindowRect.left >= 0 && WindowRect.top >= 0 && WindowRect.right >= 1 && WindowRect.bottom >= 1;
}

std::string GPrefsTube::WriteWindowRect() const {
  const char* blank = Tools::TextConstants::Blank;
  return Tools::IntToStd(WindowRect.left) + blank + Tools::IntToStd(WindowRect.top) + blank +
         Tools::IntToStd(WindowRect.right) + blank + Tools::IntToStd(WindowRect.bottom);
}

void GPrefsTube::ReadWindowRect(const std::string& value) {
  WindowRect = WindowBounds{};
  const char* cursor = value.data();
  const char* end = cursor + value.size();
  WindowBounds read;
  for (std::int32_t* number : {&read.left, &read.top, &read.right, &read.bottom}) {
    if (!NextRectNumber(cursor, end, *number)) return;
  }
  if (read == MaximizedBounds) {
    WindowRect = read;
    return;
  }
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  Tools::GetWorkArea(top, left, bottom, right);
  if (read.top < read.bottom && read.top >= top && read.bottom <= bottom && read.left < read.right &&
      read.left >= left && read.right <= right) {
    WindowRect = read;
  }
}

void GPrefsTube::Reset() { *this = GPrefsTube(); }

}  // namespace PrefsMaster
