#pragma once
// The preferences the Preferences dialog edits, and their change: kept in
// ThePrefs and written to the preferences file together, or not at all.

#include "prefs/Prefs.h"

#include <string>

namespace SettingsMaster {

// The values of the preferences that the director edits in the dialog.
struct PrefsChoice {
  std::string PrintFont;  // face name (1252); empty: the printer's standard font
  int ClubStyle = 0;      // PrefsMaster::Styles, 0 to 2
  int LandStyle = 0;
  int NameStyle = 0;
  bool ScreenFlagClub = false;
  bool ScreenFlagLand = false;
  int ScreenNameStyle = 0;
  PrefsMaster::PrefColour PaneColor = 0;
  PrefsMaster::PrefColour EditColor = 0;
  PrefsMaster::PrefColour SleepColor = 0;
  PrefsMaster::PrefColour EntryColor = 0;
  std::string BackupPath;  // a native folder name
  bool ReuseWindow = false;

  // The values prefs holds.
  static PrefsChoice Of(const PrefsMaster::GPrefsTube& prefs);
  // Writes the values into prefs.
  void ApplyTo(PrefsMaster::GPrefsTube& prefs) const;

  friend bool operator==(const PrefsChoice&, const PrefsChoice&) = default;
};

// What a change of the preferences came to.
struct PrefsOutcome {
  // The preferences are in memory and in the file, or on their way to it
  // while another copy's write holds it (GPrefsTube::Save).
  bool saved = false;
  // The name style or a flag of the draw grid changed: it is to be filled
  // again.
  bool drawViewChanged = false;
  // The status message to leave after success; 0 after a failure.
  int status = 0;
};

// Takes choice into ThePrefs, with windowNow as the window's bounds when
// the main window is to start where it is, and writes the preferences
// file, never waiting for it on the caller's thread. A write that is
// refused has been reported by the save; ThePrefs is then put back as it
// was, so memory and file still agree, and no success message is left.
PrefsOutcome ChangePreferences(const PrefsChoice& choice, const PrefsMaster::WindowBounds& windowNow);

}  // namespace SettingsMaster
