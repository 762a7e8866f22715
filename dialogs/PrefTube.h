#pragma once
// The model behind the Preferences dialog: the preferences it edits, the
// printer's fonts it offers, and what the form shows of them, decided
// without a window: which radio button a style checks, the font chosen at
// opening and the warning about it, the Factory values, the backup folder
// it opens at, and the wish list "GoWish.txt".

#include "commands/PrefsChange.h"
#include "prefs/Prefs.h"
#include "tools/Refusals.h"

#include <filesystem>
#include <string>
#include <vector>

namespace PreferencesMaster {

// The printer's fonts, as the opener finds them.
struct PrinterFonts {
  // False when they could not be listed (no printer): the list is empty and
  // disabled, and OK stores an empty font, the printer's standard one.
  bool available = false;
  std::vector<std::string> families;  // face names (1252)
  std::string standard;               // the printer's standard face
};

// No radio button of a group checked.
inline constexpr int NoItem = -1;

// The standard values the Factory buttons put back.
namespace Factory {
inline constexpr int NameStyle = PrefsMaster::Styles::None;   // Name(MMS)
inline constexpr int ClubStyle = PrefsMaster::Styles::Named;  // Club Name
inline constexpr int LandStyle = PrefsMaster::Styles::Code;   // Country Code
inline constexpr int ScreenNameStyle = PrefsMaster::Styles::None;
inline constexpr bool ReuseWindow = false;
// The four grid colours: background, editor, sleep, new player.
void Colours(SettingsMaster::PrefsChoice& choice);
}  // namespace Factory

// The font selected as the dialog opens, and the OPERATOR ERROR to show
// about it (0 none).
struct FontPick {
  int index = NoItem;  // in MPrefTube::Fonts().families; NoItem: none
  int message = 0;
};

class MPrefTube {
 public:
  // The values of prefs, the fonts (listed sorted, as the dialog shows
  // them) and the wish list of startFolder.
  MPrefTube(const PrefsMaster::GPrefsTube& prefs, PrinterFonts fonts, std::filesystem::path startFolder);

  // The fonts, sorted.
  const PrinterFonts& Fonts() const { return fonts_; }
  // The printing font selected at opening: the stored one; when the list
  // lacks it the standard one (62038), or none when that is missing too
  // (62039). Without fonts: none and 62037.
  FontPick OpeningFont() const;
  // The position of the standard font in the list; NoItem when missing.
  int StandardFontIndex() const;
  // Why the printing font's Factory button cannot select the standard font:
  // 62039 when the list lacks it; no refusal when it can.
  Refusals::Refusal StandardFontRefusal() const;
  // The face at index of the list; empty for NoItem.
  std::string FontAt(int index) const;

  // The radio button of the draw grid's name style: any other value than
  // 0 to 2 shows Name(Grade).
  static int ScreenNameItem(int style);
  // The radio button of the printed draw's name style: any other value
  // checks none.
  static int PrintNameItem(int style);
  // The style a group's checked item stores: the item, or current when
  // none is checked.
  static int StyleOfItem(int item, int current);

  // The folder the backup chooser opens at: BACKUPPATH when it names an
  // existing folder, else the start folder.
  std::filesystem::path OpeningBackupFolder() const;

  // "GoWish.txt" in the start folder.
  std::filesystem::path WishListFile() const;
  // Whether it exists; only then is it written at OK.
  bool HasWishList() const { return hasWishList_; }
  // The lines the memo opens with: the file's, or the invitation to write
  // one above a few blank and sample lines.
  const std::vector<std::string>& WishLines() const { return wishLines_; }

  // Writes lines to the wish list when it exists, each ended by CR LF and
  // replacing the file safely; a failure is shown. Never creates the file.
  void SaveWishList(const std::vector<std::string>& lines) const;

  // Takes Choice into the preferences and their file
  // (SettingsMaster::ChangePreferences).
  SettingsMaster::PrefsOutcome Apply(const PrefsMaster::WindowBounds& windowNow) const;

  // The preferences being edited; the form writes them at OK only.
  SettingsMaster::PrefsChoice Choice;

 private:
  int IndexOf(const std::string& face) const;

  PrinterFonts fonts_;
  std::filesystem::path startFolder_;
  bool hasWishList_ = false;
  std::vector<std::string> wishLines_;
};

}  // namespace PreferencesMaster
