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

// Viewing the round chosen in the round box (the round box's command): the
// players' states, counters and boards of that round, the tournament state
// (past round or from its missing results), the file written and the
// register shown anew. Refused while a result is half typed, or while a
// past round is viewed whose results are not all in. A file that cannot be
// written is reported and the round viewed before is kept.
void ListBoards(QComboBox* box, RegGUI::GRegGrid* grid);

}  // namespace RegPanelGUI
