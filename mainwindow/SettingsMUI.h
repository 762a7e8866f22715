#pragma once
// The Settings menu's Rules command: the rules dialog shown on the rules of
// the open tournament and, after OK, the change applied by
// RulesChange::ChangeRules and the register's columns it touched shown
// again. Failures are reported under "SettingsMUI" / "Rules"; nothing
// thrown leaves it.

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

}  // namespace SettingsMUI
