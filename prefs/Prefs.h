#pragma once
// The director's preferences: grid colours, the printing font, how names,
// clubs and countries appear in the printouts and the draw grid, the backup
// folder, the tournament re-opened at start-up and the main window's place.
// One object, ThePrefs, holds them for the whole run; the preferences file
// "TarnelINI.kpi" in the start folder keeps them between runs. Other parts of
// the program read the fields directly.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace PrefsMaster {

// A colour as the preferences file stores it: blue, green and red in the three
// low bytes for a plain colour, or the top bit set and a system colour's index
// in the low byte (so negative) for a colour of the desktop's scheme. The
// window code turns it into a screen colour.
using PrefColour = std::int32_t;

// The colour of the desktop scheme with that index.
constexpr PrefColour SystemColour(int index) {
  return static_cast<PrefColour>(0x80000000u | static_cast<std::uint32_t>(index));
}

// The defaults of the colours.
namespace DefaultColours {
inline constexpr PrefColour Pane = SystemColour(5);    // window background
inline constexpr PrefColour Edit = 0x00FFFF;           // yellow
inline constexpr PrefColour Sleep = SystemColour(19);  // inactive caption text
inline constexpr PrefColour Entry = SystemColour(2);   // active caption
inline constexpr PrefColour Highlight = SystemColour(13);
}  // namespace DefaultColours

// How a name, club or country column is shown (ClubStyle, LandStyle,
// NameStyle, ScreenNameStyle hold 0 to 2).
namespace Styles {
inline constexpr int None = 0;   // club, country: empty; name: with McMahon score
inline constexpr int Code = 1;   // club, country: the code; name: with grade
inline constexpr int Named = 2;  // club, country: the name; name: alone
}  // namespace Styles

// The main window's bounds in screen pixels; all four -1 mark a window that
// was maximized.
struct WindowBounds {
  std::int32_t left = 0;      // left edge; -1 in the maximized marker
  std::int32_t top = 0;       // top edge; -1 in the maximized marker
  std::int32_t right = 800;   // just past the right edge; -1 in the marker
  std::int32_t bottom = 600;  // just past the bottom edge; -1 in the marker

  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// The bounds stored for a maximized window.
inline constexpr WindowBounds MaximizedBounds{-1, -1, -1, -1};

// The name of the wish-list file the Preferences dialog keeps in StartFolder.
inline constexpr const char* WishListFile = "GoWish.txt";
// The country of an imported player whose line names none.
inline constexpr const char* DefaultCountryCode = "UK";

// How one try of a save went.
enum class SaveTry {
  Saved,     // the file was written
  TryAgain,  // another copy's write holds the file; nothing shown
  Refused,   // not written; a box naming the file told the director, now or before (Retell)
};

// Whether a refused try tells a refusal the director was told already.
enum class Retell {
  Always,         // a save that the start-up, a command or the close asks for
  IfFileChanged,  // the window's place, and the start-up's own save after its reopening's: told again
                  // only once the file is no longer as it was when told
};

// The preferences; the one instance is ThePrefs. Texts are 1252 bytes except
// the folders and file names, which are native paths: their bytes go to and
// from the file unchanged.
class GPrefsTube {
 public:
  GPrefsTube() = default;
  GPrefsTube(const GPrefsTube&) = delete;

  // Reads the preferences file into the fields; lines may end in CR LF, LF
  // or CR. A missing file is written with the values in force. A file that
  // cannot be read shows "The preferences file is corrupt" and changes
  // nothing. A numeric value that is not a whole number costs its own key
  // alone (a colour keeps its value, a style its fallback, a flag is off):
  // every other key is read, and one such box names the bad keys after its
  // text. A TOURFILE naming no existing file is reported and emptied.
  void Load();

  // Writes the 17 stored keys, sorted, replacing the file safely (a crash
  // leaves the old or the new file, never a torn one). A failure shows an
  // operator error box naming the file and leaves file and fields as they
  // were. A save that finds the file held by another copy's write never
  // waits while the program's window runs: the saver set (SetPrefsSaver,
  // the window's save timer) tries again later, as SaveInTries does, and
  // names the file in a box should it stay held; without a saver, or for
  // any tube but ThePrefs, it waits as SaveWaiting does. Returns false when
  // the save was refused (its box shown), true when the file was written or
  // its tries go on (callers go on either way). With the saver set, retell
  // says whether a refusal it told last, with the file as it still stands,
  // is told again (SaveInTries::Try); a save that waits tells every one.
  bool Save(Retell retell = Retell::Always);

  // The same, waiting on the caller's thread for another copy's write to
  // let go of the file (some 3 s at most), showing nothing meanwhile: for
  // the program's close, after which no timer would try again. Returns
  // whether the file was written.
  bool SaveWaiting();

  // Empties AutostartFile and saves, so the tournament is not re-opened.
  void ClearAutostart();

  // True when the stored bounds can be applied as they stand (left and top
  // at least 0, right and bottom at least 1); false for the maximized marker.
  bool WindowRectValid() const;

  // The bounds as "left top right bottom".
  std::string WriteWindowRect() const;

  // Sets WindowRect from four signed numbers in value. Unreadable numbers, a
  // rectangle that is not proper or lies outside the desktop's work area
  // give 0, 0, 800, 600; four times -1 is kept as the maximized marker.
  void ReadWindowRect(const std::string& value);

  // Puts every field back to its default (tests).
  void Reset();

  // The folder of the wish list; empty until the start-up sets it.
  std::filesystem::path StartFolder;
  // Key BACKUPPATH: the folder Backup copies into; empty for none.
  std::string BackupPath;
  // Key TOURFILE: the tournament file opened at start-up; empty for none.
  std::string AutostartFile;
  // Country of an imported player without one (not stored in the file).
  std::string DefaultCountry = DefaultCountryCode;
  // Key PANECOLOR: background of the register, draw and results grids.
  PrefColour PaneColor = DefaultColours::Pane;
  // Key EDITCOLOR: background of the in-cell editors of the draw and results.
  PrefColour EditColor = DefaultColours::Edit;
  // Key SLEEPCOLOR: kept and edited; nothing draws with it.
  PrefColour SleepColor = DefaultColours::Sleep;
  // Key ENTRYCOLOR: text colour of the register's new-player row.
  PrefColour EntryColor = DefaultColours::Entry;
  // Selected cells of the register grid (not stored in the file).
  PrefColour HighlightColor = DefaultColours::Highlight;
  // Key PRINTFONT: face name of the printing font; empty means the
  // printer's standard font.
  std::string PrintFont = "Arial";
  // Key CLUBSTYLE: club column of the rank list (Styles, 0 to 2).
  int ClubStyle = Styles::Named;
  // Key LANDSTYLE: country column of the rank list (Styles, 0 to 2).
  int LandStyle = Styles::Code;
  // Key NAMESTYLE: player names in the printed draw (Styles, 0 to 2).
  int NameStyle = Styles::None;
  // Key SCREENFLAGCLUB: the draw marks a same-club pair as a defect.
  bool ScreenFlagClub = true;
  // Key SCREENFLAGLAND: the draw marks a same-country pair as a defect.
  bool ScreenFlagLand = false;
  // Key SCREENNAMESTYLE: player names in the draw grid and draw-editing pane.
  int ScreenNameStyle = Styles::None;
  // Key AUTOBACKUP: kept in the file; nothing else uses it.
  bool AutoBackup = false;
  // Key REUSEWINDOW: the main window starts at WindowRect.
  bool ReuseWindow = false;
  // Key WINDOWRECT: the main window's last bounds.
  WindowBounds WindowRect;
  // Key JOININGPROMPT: kept in the file; nothing else uses it.
  bool JoiningPrompt = false;

 private:
  // Reset's way back to the defaults; no other copy is ever made.
  GPrefsTube& operator=(const GPrefsTube&) = default;
};

// A save of the preferences in single tries that never wait, for a caller
// whose thread must not stop: the main window, which saves as it is resized
// or moved and for the start-up and its commands, tries again from a timer
// (PrefsSaver). Every copy of the program in the start folder writes the
// same file, at the end of its start-up and as its window is resized; such
// a write holds the file for moments, so a try that meets it shows nothing
// and asks for another a little later, instead of losing the settings. A
// file held at HeldTries tries in a row is held by someone else: that last
// try names it in the box Save shows.
class SaveInTries {
 public:
  // Some 3 s of tries, far longer than another copy's write takes.
  static constexpr int HeldTries = 150;
  static constexpr std::chrono::milliseconds RetryPause{20};

  explicit SaveInTries(const GPrefsTube& prefs) : prefs_(prefs) {}

  // Writes the fields as they stand now, once: TryAgain while the file is
  // held and tries are left (try again after RetryPause); Saved or Refused
  // end the save, and the next try starts a new count. A refusal is named
  // in a box, unless retell is IfFileChanged and this saver told the same
  // refusal last with the file as it still stands: a save written since,
  // or a file changed since, tells it again.
  SaveTry Try(Retell retell = Retell::Always);

 private:
  // A refusal as it was told: its text and the file as it stood.
  struct ToldRefusal {
    int message = 0;
    bool exists = false;
    std::filesystem::perms permissions = std::filesystem::perms::unknown;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};

    bool operator==(const ToldRefusal&) const = default;
  };
  static ToldRefusal RefusalOf(int message, const std::filesystem::path& file);

  const GPrefsTube& prefs_;
  int heldTries_ = 0;                // tries in a row that found the file held
  std::optional<ToldRefusal> told_;  // the refusal told last; none before one or after a save written
};

// Who saves ThePrefs while the program's main window runs, so that a save
// asked for on the window's thread (the start-up, a command) never waits
// for another copy's write: a try at once, then, while the file is held,
// further tries later.
class PrefsSaver {
 public:
  virtual ~PrefsSaver() = default;
  // Saves ThePrefs as they stand: Saved, Refused (its box shown unless
  // retell lets a refusal told already pass), or TryAgain when the file was
  // held and the tries go on later.
  virtual SaveTry SaveNow(Retell retell) = 0;

 protected:
  PrefsSaver() = default;
  PrefsSaver(const PrefsSaver&) = default;
  PrefsSaver& operator=(const PrefsSaver&) = default;
};

// Sets the saver that GPrefsTube::Save hands the saves of ThePrefs to; null
// (no window, as in a test of the logic) makes Save wait for a held file.
void SetPrefsSaver(PrefsSaver* saver);
// The saver set; null when none.
PrefsSaver* CurrentPrefsSaver();

}  // namespace PrefsMaster

// The one preferences object, from static initialisation to exit.
extern PrefsMaster::GPrefsTube ThePrefs;
