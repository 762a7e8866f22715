#pragma once
// Register-panel routines the other commands share.

class QComboBox;

namespace RegPanelGUI {

// The round box's items become "1" to the latest round drawn, the viewed
// round selected (nothing when it is 0).
void FillRoundBox(QComboBox* box);

}  // namespace RegPanelGUI
