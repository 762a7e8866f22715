#pragma once
// The draw panel's commands as the window runs them: Draw (End Manual while
// a manual pairing is open), Manual, Edit, Save, Cancel of an edit or a
// manual pairing, and Cancel Draw. Each asks what it must ask, calls the
// draw or its routine without a window (DrawPanelMaster), drives the
// draw-editing pane and shows the outcome. Each runs inside its command;
// failures are reported here, none passes on.

class QPushButton;
class QWidget;

namespace PaneGUI {
class GPairPane;
}
namespace PairGUI {
class GPairGrid;
}

namespace PairPanelGUI {

// What the commands work with: the owner of their boxes, the Draw and
// Cancel buttons, the pane and its draw grid (for the H+K editor).
struct DrawPanel {
  QWidget* owner = nullptr;
  QPushButton* pairBtn = nullptr;
  QPushButton* cancelBtn = nullptr;
  PaneGUI::GPairPane* pane = nullptr;
  PairGUI::GPairGrid* grid = nullptr;
};

// Draw, or End Manual in state "Manual draw".
void PairCmd(const DrawPanel& panel);
// Manual: the next round opened for pairing by hand.
void ForcedCmd(const DrawPanel& panel);
// Edit: the viewed round's draw opened in the pane.
void EditCmd(const DrawPanel& panel);
// Save: the edited draw written.
void SaveCmd(const DrawPanel& panel);
// Cancel of a finished or incomplete draw.
void CancelDraw(const DrawPanel& panel);
// Cancel of an edit or a manual pairing: nothing written.
void CancelCmd(const DrawPanel& panel);

// The captions by the tournament's state: "End Manual" or "Draw"; "Cancel
// Draw", "Cancel Edit", "Cancel Manual" or "Cancel".
void SetDrawCaption(QPushButton* button);
void SetCancelCaption(QPushButton* button);

}  // namespace PairPanelGUI
