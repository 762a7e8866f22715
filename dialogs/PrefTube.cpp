/*
 * Holds what the Preferences form edits and answers the form's questions without any widget. The
 * constructor copies the preferences into Choice, sorts the printer fonts and either reads the
 * wish list or prepares the invitation text. The font queries turn between stored face names and
 * list indices, and the static helpers turn styles into radio ids and back. SaveWishList writes
 * only to a file that already existed, and Apply passes Choice on.
 */
#include "dialogs/PrefTube.h"

#include "tools/BinaryFile.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace PreferencesMaster {
namespace {

// What the memo shows below the invitation when there is no wish list yet.
constexpr const char* SampleWishLines[] = {
    "", "The draw can print:", " Players name + { grade;  ", "mms;  nothing ", "}.", "", "", "",
};

}  // namespace

// Only the four grid colours are set; the other fields of choice are left as they were.
void Factory::Colours(SettingsMaster::PrefsChoice& choice) {
  choice.PaneColor = PrefsMaster::DefaultColours::Pane;
  choice.EditColor = PrefsMaster::DefaultColours::Edit;
  choice.SleepColor = PrefsMaster::DefaultColours::Sleep;
  choice.EntryColor = PrefsMaster::DefaultColours::Entry;
}

MPrefTube::MPrefTube(const PrefsMaster::GPrefsTube& prefs, PrinterFonts fonts,
                     std::filesystem::path startFolder)
    : Choice(SettingsMaster::PrefsChoice::Of(prefs)),
      fonts_(std::move(fonts)),
      startFolder_(std::move(startFolder)) {
  // Sorted here so the combo box and FontAt share one order and one set of indices.
  std::sort(fonts_.families.begin(), fonts_.families.end());
  // An empty list makes every IndexOf give NoItem.
  if (!fonts_.available) fonts_.families.clear();
  std::error_code error;
  // The error_code overload does not throw; an error counts as no wish list.
  hasWishList_ = std::filesystem::is_regular_file(WishListFile(), error);
  if (hasWishList_ && Cp1252::ReadOutsideTextLines(WishListFile(), wishLines_)) return;
  // An unreadable wish list shows the invitation; it is still written at OK.
  wishLines_ = Cp1252::SplitLines(Tools::LoadText(TextId::WishListIntro));
  wishLines_.insert(wishLines_.end(), std::begin(SampleWishLines), std::end(SampleWishLines));
}

int MPrefTube::IndexOf(const std::string& face) const {
  const auto found = std::find(fonts_.families.begin(), fonts_.families.end(), face);
  // Duplicate faces give the index of the first one.
  return found == fonts_.families.end() ? NoItem : static_cast<int>(found - fonts_.families.begin());
}

FontPick MPrefTube::OpeningFont() const {
  // The checks run in order: no fonts, then the stored face, then the standard face. Only the
  // stored face comes with message 0.
  if (!fonts_.available) return {NoItem, TextId::MessageNoPrinterFonts};
  if (const int user = IndexOf(Choice.PrintFont); user != NoItem) return {user, 0};
  const int standard = StandardFontIndex();
  return {standard, standard == NoItem ? TextId::MessageStandardFontGone : TextId::MessageUserFontGone};
}

int MPrefTube::StandardFontIndex() const { return IndexOf(fonts_.standard); }

Refusals::Refusal MPrefTube::StandardFontRefusal() const {
  return Refusals::RefusedIf(StandardFontIndex() == NoItem, TextId::MessageStandardFontGone);
}

std::string MPrefTube::FontAt(int index) const {
  if (index < 0 || index >= static_cast<int>(fonts_.families.size())) return {};
  return fonts_.families[static_cast<std::size_t>(index)];
}

// Out-of-range styles fall back to Styles::Code, so a screen name button is always checked.
int MPrefTube::ScreenNameItem(int style) {
  return style >= PrefsMaster::Styles::None && style <= PrefsMaster::Styles::Named
             ? style
             : PrefsMaster::Styles::Code;
}

int MPrefTube::PrintNameItem(int style) {
  return style >= PrefsMaster::Styles::None && style <= PrefsMaster::Styles::Named ? style : NoItem;
}

// item comes from QButtonGroup::checkedId, which gives -1 (NoItem) when nothing is checked.
int MPrefTube::StyleOfItem(int item, int current) { return item == NoItem ? current : item; }

std::filesystem::path MPrefTube::OpeningBackupFolder() const {
  std::error_code error;
  // An empty path skips the filesystem check; an error counts as no folder.
  if (!Choice.BackupPath.empty() && std::filesystem::is_directory(Choice.BackupPath, error))
    return Choice.BackupPath;
  return startFolder_;
}

std::filesystem::path MPrefTube::WishListFile() const { return startFolder_ / PrefsMaster::WishListFile; }

void MPrefTube::SaveWishList(const std::vector<std::string>& lines) const {
  if (!hasWishList_) return;
  std::string bytes;
  // Each line is followed by CrLf, so two lines give line, CrLf, line, CrLf, and an empty list
  // writes an empty file.
  for (const std::string& line : lines) bytes += line + Tools::TextConstants::CrLf;
  // A failed save is reported in a box and is not passed back to the caller.
  if (Tools::SaveFileSafely(WishListFile(), bytes) != Tools::FileResult::Ok)
    ToolsGUI::OperatorBox(TextId::MessageCannotWriteFile);
}

SettingsMaster::PrefsOutcome MPrefTube::Apply(const PrefsMaster::WindowBounds& windowNow) const {
  return SettingsMaster::ChangePreferences(Choice, windowNow);
}

}  // namespace PreferencesMaster
