/*
 * Copies the Preferences dialog's values between ThePrefs and a PrefsChoice, and carries a change
 * through. ChangePreferences takes a copy of what ThePrefs holds, applies the choice, and saves.
 * If the save is refused, it puts the copy back so memory matches the file.
 */
#include "commands/PrefsChange.h"

#include "tools/TextIds.h"

namespace SettingsMaster {

// Of and ApplyTo copy the same thirteen fields, so a field added to PrefsChoice is kept only when
// both copy it.
PrefsChoice PrefsChoice::Of(const PrefsMaster::GPrefsTube& prefs) {
  PrefsChoice choice;
  choice.PrintFont = prefs.PrintFont;
  choice.ClubStyle = prefs.ClubStyle;
  choice.LandStyle = prefs.LandStyle;
  choice.NameStyle = prefs.NameStyle;
  choice.ScreenFlagClub = prefs.ScreenFlagClub;
  choice.ScreenFlagLand = prefs.ScreenFlagLand;
  choice.ScreenNameStyle = prefs.ScreenNameStyle;
  choice.PaneColor = prefs.PaneColor;
  choice.EditColor = prefs.EditColor;
  choice.SleepColor = prefs.SleepColor;
  choice.EntryColor = prefs.EntryColor;
  choice.BackupPath = prefs.BackupPath;
  choice.ReuseWindow = prefs.ReuseWindow;
  return choice;
}

void PrefsChoice::ApplyTo(PrefsMaster::GPrefsTube& prefs) const {
  prefs.PrintFont = PrintFont;
  prefs.ClubStyle = ClubStyle;
  prefs.LandStyle = LandStyle;
  prefs.NameStyle = NameStyle;
  prefs.ScreenFlagClub = ScreenFlagClub;
  prefs.ScreenFlagLand = ScreenFlagLand;
  prefs.ScreenNameStyle = ScreenNameStyle;
  prefs.PaneColor = PaneColor;
  prefs.EditColor = EditColor;
  prefs.SleepColor = SleepColor;
  prefs.EntryColor = EntryColor;
  prefs.BackupPath = BackupPath;
  prefs.ReuseWindow = ReuseWindow;
}

PrefsOutcome ChangePreferences(const PrefsChoice& choice, const PrefsMaster::WindowBounds& windowNow) {
  const PrefsChoice before = PrefsChoice::Of(ThePrefs);
  // PrefsChoice does not hold the window rectangle, yet the next step may overwrite it, so it is
  // kept apart for the rollback.
  const PrefsMaster::WindowBounds rectBefore = ThePrefs.WindowRect;
  choice.ApplyTo(ThePrefs);
  // The current window bounds are stored only when ReuseWindow is set; otherwise the saved bounds
  // stay as they were.
  if (ThePrefs.ReuseWindow) ThePrefs.WindowRect = windowNow;
  if (!ThePrefs.Save()) {
    before.ApplyTo(ThePrefs);
    ThePrefs.WindowRect = rectBefore;
    // The default outcome reports a failure: not saved, grid unchanged, status 0.
    return {};
  }
  // Only the three draw-grid screen settings call for a refill; colours, print styles and the
  // backup path do not.
  const bool drawViewChanged = before.ScreenFlagClub != choice.ScreenFlagClub ||
                               before.ScreenFlagLand != choice.ScreenFlagLand ||
                               before.ScreenNameStyle != choice.ScreenNameStyle;
  return {true, drawViewChanged, TextId::StatusReady};
}

}  // namespace SettingsMaster
