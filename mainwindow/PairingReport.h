#pragma once
// The Tools menu's Pairing Report: the counts the last draw of the open
// tournament stored, shown again.

class QWidget;

namespace PairPanelGUI {

// Shows the pairing report of the tournament's stored counts modally over
// owner; nothing when its number of attempts is out of range. A report
// that cannot be shown raises what PairMUI::ShowMonitor raises.
void PairingReport(QWidget* owner);

}  // namespace PairPanelGUI
