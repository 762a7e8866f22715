#pragma once
// The register panel's commands as the window runs them: each asks what it
// must ask, calls its routine without a window (RegPanelMaster), and shows
// the outcome in boxes, the status line and the register grid. Each runs
// inside its command; failures are reported here, none passes on.

class QComboBox;
class QWidget;
class TSeekFrm;
namespace PairGUI {
class GPairGrid;
}
namespace RegGUI {
class GRegGrid;
}
namespace ResGUI {
class GResGrid;
}
namespace ToolsGUI {
class StatusLine;
}

namespace RegPanelGUI {

// The status the command ends with, replacing any pending one.
void SetStatus(int message);

// Find: the Find form shown, its drop-downs filled from the register lists
// the first time. Without a form, a beep and the status saying it cannot be
// shown.
void ShowFind(TSeekFrm* form);

// The round box's items become "1" to the latest round drawn, the viewed
// round selected (nothing when it is 0).
void FillRoundBox(QComboBox* box);

// The round box's command: the round chosen viewed (RegPanelMaster::ViewRound)
// and the register shown anew. Refused while a result is half typed, or
// while a past round is viewed whose results are not all in; the box then
// shows the round viewed before, as it does when the file cannot be written.
// The draw and results grids show the boards of the round viewed in the end.
void ListBoards(QComboBox* box, RegGUI::GRegGrid* grid, PairGUI::GPairGrid* pairGrid,
                ResGUI::GResGrid* resultGrid);

// Close: the checks (each refusal with the register sorted and the cursor
// on what it is about), the question about the players not registered,
// then the close with its advice on the bar. owner parents the question.
void CloseReg(QWidget* owner, QComboBox* macBox, RegGUI::GRegGrid* grid);

// Re Open: registration open again.
void ReOpen();

// Reg All (+1) and Un-Reg All (-1): every player's Reg mark, the register
// shown from its top.
void RegAllCmd(RegGUI::GRegGrid* grid, int direction);

// Restore: the register edits that made players join or leave the drawn
// round undone, the register shown anew.
void RestoreCmd(RegGUI::GRegGrid* grid);

// The bar of box (its "Tag" property: 1 McMahon, 2 handicap, 3 novice)
// set to the grade chosen in it, with the advice on the McMahon bar; the
// register reloaded when its scores or groups may have changed. True when
// the bar was taken and written.
bool ChangeBar(QComboBox* box, ToolsGUI::StatusLine* statusBar, RegGUI::GRegGrid* grid);

// After a saved draw edit: the joining and leaving marks of the register
// become "R" again, and the draw-edits flag is cleared.
void ResetMarks(RegGUI::GRegGrid* grid);

}  // namespace RegPanelGUI
