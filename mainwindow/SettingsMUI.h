#pragma once
// The Settings menu's Rules and Preferences commands. The Rules command
// shows the rules of the open tournament and, after OK, the change applied
// by RulesChange::ChangeRules and the register's columns it touched shown
// again. The Preferences command shows the preferences with the printer's
// fonts and, after OK, saves them and hands the printing font to the
// printer. Failures are reported under "SettingsMUI"; nothing thrown
// leaves them.

#include "commands/PrefsChange.h"
#include "dialogs/PrefTube.h"
#include "prefs/Prefs.h"

class QWidget;

namespace RegGUI {
class GRegGrid;
}

namespace SettingsMUI {

// Shows the rules over owner, read-only when readOnly or no tournament is
// open. True when a change reached the tournament and its file (the draw
// and results views are then to be shown again); false after Cancel, a
// refusal (shown), a write that failed (reported) or a failure.
bool Rules(QWidget* owner, RegGUI::GRegGrid& regGrid, bool readOnly);

// The printer's fonts and its standard font, read with the printer opened
// and closed again; not available when the printer fails (none created).
PreferencesMaster::PrinterFonts PrinterFonts();

// Shows the preferences over owner. After OK they are saved, with
// windowNow as the window's place when it is to be reused, the printing
// font goes to the printer and "Ready" is left unless a message is
// pending. The outcome says whether they were saved and whether the draw
// grid is to be filled again; after Cancel, a failed save (reported, the
// preferences put back) or a failure nothing was saved.
SettingsMaster::PrefsOutcome Preferences(QWidget* owner, const PrefsMaster::WindowBounds& windowNow);

}  // namespace SettingsMUI
