#include "prefs/Prefs.h"

#include "prefs/Paths.h"
#include "tools/BinaryFile.h"
#include "tools/CharClasses.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/SystemServices.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

PrefsMaster::GPrefsTube ThePrefs;

namespace PrefsMaster {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The saver of ThePrefs while the main window runs; null when none.
PrefsSaver* saverSet = nullptr;

// The preferences file in the start folder.
fs::path PrefsFile() { return AppPath(FileNames::PrefsFile); }

// The whole file: the 17 stored keys, sorted. It is UTF-8, so folder and
// file names keep their characters; the font name is 1252 inside the
// program.
std::string FileContent(const GPrefsTube& prefs) {
  std::vector<std::pair<std::string, std::string>> entries = {
      {Tools::LoadText(TextId::PrefKeyPaneColor), Tools::IntToStd(prefs.PaneColor)},
      {Tools::LoadText(TextId::PrefKeyEditColor), Tools::IntToStd(prefs.EditColor)},
      {Tools::LoadText(TextId::PrefKeySleepColor), Tools::IntToStd(prefs.SleepColor)},
      {Tools::LoadText(TextId::PrefKeyEntryColor), Tools::IntToStd(prefs.EntryColor)},
      {Tools::LoadText(TextId::PrefKeyPrintFont), Cp1252::ToUtf8(prefs.PrintFont)},
      {Tools::LoadText(TextId::PrefKeyTourFile), prefs.AutostartFile},
      {Tools::LoadText(TextId::PrefKeyClubStyle), Tools::IntToStd(prefs.ClubStyle)},
      {Tools::LoadText(TextId::PrefKeyLandStyle), Tools::IntToStd(prefs.LandStyle)},
      {Tools::LoadText(TextId::PrefKeyNameStyle), Tools::IntToStd(prefs.NameStyle)},
      {Tools::LoadText(TextId::PrefKeyScreenFlagClub), Tools::IntToStd(prefs.ScreenFlagClub)},
      {Tools::LoadText(TextId::PrefKeyScreenFlagLand), Tools::IntToStd(prefs.ScreenFlagLand)},
      {Tools::LoadText(TextId::PrefKeyScreenNameStyle), Tools::IntToStd(prefs.ScreenNameStyle)},
      {Tools::LoadText(TextId::PrefKeyJoiningPrompt), Tools::IntToStd(prefs.JoiningPrompt)},
      {Tools::LoadText(TextId::PrefKeyAutoBackup), Tools::IntToStd(prefs.AutoBackup)},
      {Tools::LoadText(TextId::PrefKeyReuseWindow), Tools::IntToStd(prefs.ReuseWindow)},
      {Tools::LoadText(TextId::PrefKeyWindowRect), prefs.WriteWindowRect()},
      {Tools::LoadText(TextId::PrefKeyBackupPath), prefs.BackupPath},
  };
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return Tools::ToUpper(a.first) < Tools::ToUpper(b.first);
  });
  std::string content;
  for (const auto& [key, value] : entries) {
    content += key + Tools::TextConstants::Equals + value + Tools::TextConstants::CrLf;
  }
  return content;
}

// The text of a save the file refused (held by another opener, a full
// disk, a size limit): a file error for the director, never a shortage of
// memory.
int RefusalMessage(Tools::FileResult result) {
  return result == Tools::FileResult::InUse ? TextId::MessageCannotOpenFile : TextId::MessageCannotWriteFile;
}

// Its box. The file is named on a line of its own, as every refused file
// is, so he knows which file to free or make writable.
void ReportRefused(int message, const fs::path& file) {
  ToolsGUI::MessageBox(ErrorClasses::Operator,
                       ToolsGUI::WithNameBelow(Tools::LoadText(message), file.string()));
}

// The preferences file's bytes as they stand; nullopt when it cannot be read
// (a folder in its place among others).
std::optional<std::string> ReadFileBytes(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The lines of the file, split as every text file from outside is; a UTF-8
// byte-order mark at the start is dropped. Nothing is converted, so the
// folder and file names keep their bytes.
Lines SplitLines(std::string_view bytes) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return Cp1252::SplitLines(bytes);
}

// How the number of a key read.
enum class NumberRead {
  Absent,  // no line, or an empty or blank value: the key's rule for missing
  Bad,     // not a whole number: the key is skipped and reported
  Read,    // the number was read
};

// Reads the keys from the file's lines and notes every key whose number is
// bad, so that one damaged line costs that key alone.
class KeyReader {
 public:
  explicit KeyReader(Lines lines) : lines_(std::move(lines)) {}

  // A colour: unchanged when missing or bad, taken whole otherwise.
  void Colour(int keyId, PrefColour& colour) {
    int number = 0;
    if (Number(keyId, number) == NumberRead::Read) colour = number;
  }

  // A style: fallback unless the value is 0, 1 or 2.
  void Style(int keyId, int fallback, int& style) {
    style = fallback;
    int number = 0;
    if (Number(keyId, number) == NumberRead::Read && number >= Styles::None && number <= Styles::Named) {
      style = number;
    }
  }

  // A flag: off unless the value is a number other than 0.
  void Flag(int keyId, bool& flag) {
    int number = 0;
    flag = Number(keyId, number) == NumberRead::Read && number != 0;
  }

  // A text, converted to 1252 by the rule for outside text; empty when
  // missing.
  std::string Text(int keyId) const { return Cp1252::DecodeOutsideText(Raw(keyId)); }

  // A folder or file name: the bytes as they stand, since a native name may
  // hold characters that 1252 lacks; empty when missing.
  std::string Path(int keyId) const { return Raw(keyId); }

  // The names of the keys whose numbers were bad, in reading order.
  const std::vector<std::string>& BadKeys() const { return badKeys_; }

 private:
  // The value of the first line whose text before its first "=" is the key,
  // letters compared without case; nullopt when no line has it. Lines
  // without "=" are passed over.
  std::optional<std::string> ValueOf(int keyId) const {
    const std::string key = Tools::ToUpper(Tools::LoadText(keyId));
    for (const std::string& line : lines_) {
      const auto equals = line.find(Tools::CharConstants::Equals);
      if (equals != std::string::npos && Tools::ToUpper(line.substr(0, equals)) == key) {
        return line.substr(equals + 1);
      }
    }
    return std::nullopt;
  }

  std::string Raw(int keyId) const { return ValueOf(keyId).value_or(std::string()); }

  // The value as a signed decimal whole number, blanks around it allowed. A
  // sign without digits is no number.
  NumberRead Number(int keyId, int& number) {
    const std::optional<std::string> value = ValueOf(keyId);
    if (!value) return NumberRead::Absent;
    const std::string text = Tools::Trim(*value);
    if (text.empty()) return NumberRead::Absent;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const bool signOnly = end - begin == 1 && (*begin == '+' || *begin == '-');
    if (signOnly || !Tools::ParseSignedInt(begin, end, number)) {
      badKeys_.push_back(Tools::LoadText(keyId));
      return NumberRead::Bad;
    }
    return NumberRead::Read;
  }

  Lines lines_;
  std::vector<std::string> badKeys_;
};

// The tournament to re-open: a name of an existing file is taken; any other
// is reported, so the director knows why nothing opens, and dropped.
void ReadTourFile(const KeyReader& reader, std::string& autostartFile) {
  autostartFile.clear();
  const std::string name = reader.Path(TextId::PrefKeyTourFile);
  if (name.empty()) return;
  std::error_code error;
  if (fs::is_regular_file(fs::path(name), error)) {
    autostartFile = name;
    return;
  }
  const char* lineEnd = Tools::TextConstants::CrLf;
  ToolsGUI::MessageBox(ErrorClasses::Operator, Tools::LoadText(TextId::MessageAutostartFileMissing) +
                                                   lineEnd + Cp1252::FromUtf8(name) + lineEnd +
                                                   Tools::LoadText(TextId::MessageAutostartOpenManually));
}

// Reads every key in its fixed order; a bad number costs its own key only.
void ReadKeys(KeyReader& reader, GPrefsTube& prefs) {
  reader.Colour(TextId::PrefKeyPaneColor, prefs.PaneColor);
  reader.Colour(TextId::PrefKeyEditColor, prefs.EditColor);
  reader.Colour(TextId::PrefKeySleepColor, prefs.SleepColor);
  reader.Colour(TextId::PrefKeyEntryColor, prefs.EntryColor);
  const std::string font = reader.Text(TextId::PrefKeyPrintFont);
  if (!font.empty()) prefs.PrintFont = font;
  ReadTourFile(reader, prefs.AutostartFile);
  reader.Style(TextId::PrefKeyClubStyle, Styles::Named, prefs.ClubStyle);
  reader.Style(TextId::PrefKeyLandStyle, Styles::Code, prefs.LandStyle);
  reader.Style(TextId::PrefKeyNameStyle, Styles::None, prefs.NameStyle);
  reader.Flag(TextId::PrefKeyScreenFlagClub, prefs.ScreenFlagClub);
  reader.Flag(TextId::PrefKeyScreenFlagLand, prefs.ScreenFlagLand);
  reader.Style(TextId::PrefKeyScreenNameStyle, Styles::None, prefs.ScreenNameStyle);
  reader.Flag(TextId::PrefKeyJoiningPrompt, prefs.JoiningPrompt);
  reader.Flag(TextId::PrefKeyAutoBackup, prefs.AutoBackup);
  reader.Flag(TextId::PrefKeyReuseWindow, prefs.ReuseWindow);
  prefs.ReadWindowRect(reader.Text(TextId::PrefKeyWindowRect));
  prefs.BackupPath = reader.Path(TextId::PrefKeyBackupPath);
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
  // From here a failure of any kind, a read that throws included, is the
  // corrupt file. A bad number is named, so the director knows which setting
  // went back to its default.
  std::vector<std::string> badKeys;
  bool read = false;
  try {
    if (const std::optional<std::string> bytes = ReadFileBytes(file)) {
      KeyReader reader(SplitLines(*bytes));
      ReadKeys(reader, *this);
      badKeys = reader.BadKeys();
      read = true;
    }
  } catch (const std::exception&) {
    read = false;  // reported below like an unreadable file
  }
  if (read && badKeys.empty()) return;
  std::string text = Tools::LoadText(TextId::MessagePrefsFileCorrupt);
  for (std::size_t i = 0; i < badKeys.size(); ++i) {
    text += (i == 0 ? Tools::TextConstants::CrLf : ", ") + badKeys[i];
  }
  ToolsGUI::MessageBox(ErrorClasses::Operator, text);
}

bool GPrefsTube::Save(Retell retell) {
  PrefsSaver* saver = CurrentPrefsSaver();
  if (this == &ThePrefs && saver != nullptr) return saver->SaveNow(retell) != SaveTry::Refused;
  return SaveWaiting();
}

bool GPrefsTube::SaveWaiting() {
  SaveInTries save(*this);
  SaveTry outcome = save.Try();
  while (outcome == SaveTry::TryAgain) {
    std::this_thread::sleep_for(SaveInTries::RetryPause);
    outcome = save.Try();
  }
  return outcome == SaveTry::Saved;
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

void SetPrefsSaver(PrefsSaver* saver) { saverSet = saver; }

PrefsSaver* CurrentPrefsSaver() { return saverSet; }

SaveTry SaveInTries::Try(Retell retell) {
  const fs::path file = PrefsFile();
  const Tools::FileResult result = Tools::SaveFileSafely(file, FileContent(prefs_));
  if (result == Tools::FileResult::InUse && ++heldTries_ < HeldTries) return SaveTry::TryAgain;
  heldTries_ = 0;
  if (result == Tools::FileResult::Ok) {
    told_.reset();
    return SaveTry::Saved;
  }
  const ToldRefusal refusal = RefusalOf(RefusalMessage(result), file);
  const bool toldAlready = told_ == refusal;
  // Kept before the box shows, which runs the event loop under it.
  told_ = refusal;
  if (retell == Retell::Always || !toldAlready) ReportRefused(refusal.message, file);
  return SaveTry::Refused;
}

SaveInTries::ToldRefusal SaveInTries::RefusalOf(int message, const fs::path& file) {
  ToldRefusal refusal;
  refusal.message = message;
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (error || !fs::exists(status)) return refusal;
  refusal.exists = true;
  refusal.permissions = status.permissions();
  refusal.size = fs::file_size(file, error);
  refusal.written = fs::last_write_time(file, error);
  return refusal;
}

}  // namespace PrefsMaster
