#pragma once
// Register-panel routines the other commands share.

class QComboBox;
namespace RegGUI {
class GRegGrid;
}

namespace RegPanelGUI {

// The round box's items become "1" to the latest round drawn, the viewed
// round selected (nothing when it is 0).
void FillRoundBox(QComboBox* box);

// The round box's command: the round chosen viewed (RegPanelMaster::ViewRound)
// and the register shown anew. Refused while a result is half typed, or
// while a past round is viewed whose results are not all in; the box then
// shows the round viewed before, as it does when the file cannot be written.
void ListBoards(QComboBox* box, RegGUI::GRegGrid* grid);

}  // namespace RegPanelGUI
