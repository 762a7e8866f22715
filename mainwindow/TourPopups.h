#pragma once
// The popup menus of the main window's grids and the Tools menu's results
// commands. The register grid's menu enters a new player, edits or deletes
// the players under the pointer and opens the help; the menu shared by the
// draw grid and the results grid shows a board's players and pair and, in
// a training mode, fills or clears the round's results. A right click, the
// keyboard's menu key or Shift+F10 on a grid pops its menu: at the pointer,
// or from the keyboard at the grid's current cell, so that the keyboard
// alone reaches every item.

#include "commands/CommandScope.h"
#include "model/Board.h"

#include <QMenu>
#include <QPoint>

#include <cstdint>
#include <functional>

class QAction;

namespace ToolsGUI {
class GGrid;
}
namespace RegGUI {
class GRegGrid;
}
namespace PairGUI {
class GPairGrid;
}
namespace ResGUI {
class GResGrid;
}
namespace PaneGUI {
class GPairPane;
}

namespace TourMUI {

// What the popup menus and the results commands ask of the main window.
class PopupHost {
 public:
  virtual ~PopupHost() = default;
  // The caption, the round box and the statistics shown anew.
  virtual void UpdateCaption() = 0;
  // The Edit Player form shows its player again as the tournament now holds
  // him.
  virtual void RefreshEditPlayer() = 0;
  // A player of the draw (register row) shown in the Edit Player form,
  // view-only, as the Black (colour -1) or White (+1) player.
  virtual void EditPairedPlayer(int colour, int row) = 0;

 protected:
  PopupHost() = default;
  PopupHost(const PopupHost&) = default;
  PopupHost& operator=(const PopupHost&) = default;
};

// Calls popUp on grid's context-menu events (right click, menu key) and
// on Shift+F10 with the point of the screen the menu acts on; what it
// throws is reported under the module "TourMUI" and function.
void AttachPopup(ToolsGUI::GGrid& grid, QObject& owner, std::int16_t function,
                 const std::function<void(const QPoint&)>& popUp);

// The register grid's popup menu.
class MRegPopup final : public QMenu {
  Q_OBJECT

 public:
  MRegPopup(RegGUI::GRegGrid& grid, MainCommands::CommandHost& commands, PopupHost& host);

  // Enables the items for the grid's selection and the cell under global
  // (a point of the screen), makes that cell current and shows the menu
  // there.
  void PopUp(const QPoint& global);

 private:
  void EditRow();
  void DeletePlayers();
  void Groups();

  RegGUI::GRegGrid& grid_;
  MainCommands::CommandHost& commands_;
  PopupHost& host_;
  QAction* newItem_;
  QAction* editItem_;
  QAction* groupItem_;
  QAction* deleteItem_;
  // Where the menu popped up, in screen coordinates.
  QPoint point_;
  // The selection spanned more than one cell when it popped up.
  bool range_ = false;
};

// The Groups command for register row of grid (0: none, from the Tools
// menu): the dialog over owner, and after a change the grid's Group column
// and the caption shown anew.
void GroupsCmd(QWidget* owner, RegGUI::GRegGrid& grid, PopupHost& host, int row);

// The popup menu of the draw grid and the results grid.
class MPairPopup final : public QMenu {
  Q_OBJECT

 public:
  MPairPopup(QWidget* owner, PaneGUI::GPairPane& pane, PairGUI::GPairGrid& drawGrid,
             ResGUI::GResGrid& results, MainCommands::CommandHost& commands, PopupHost& host);

  // Enables the results items as the training mode and the state allow and
  // shows the menu at global for control (the draw or the results grid).
  void PopUp(ToolsGUI::GGrid* control, const QPoint& global);

 private:
  // Black (colour -1) or White (+1) of the board under the popup point in
  // the Edit Player form.
  void PlayerDetails(int colour);
  void PairDetails();
  // The rank or prize list viewer (viewer), run as the Tools menu runs it.
  void View(const std::function<void()>& viewer);
  void Results(bool simulate);
  // The grid's row under the popup point.
  int RowAtPoint() const;

  QWidget* owner_;
  PaneGUI::GPairPane& pane_;
  PairGUI::GPairGrid& drawGrid_;
  ResGUI::GResGrid& results_;
  MainCommands::CommandHost& commands_;
  PopupHost& host_;
  QAction* simulateItem_;
  QAction* clearItem_;
  ToolsGUI::GGrid* control_ = nullptr;
  QPoint point_;
};

// The pair {Black, White} shown in row of control (the draw or the results
// grid) and the number of its board. The draw grid shows the pane's edit
// copy while the draw is edited or paired by hand, else the round's
// boards; the results grid makes row its current row. False for a row
// without a board and for any other control.
bool BoardAt(const ToolsGUI::GGrid* control, const PaneGUI::GPairPane& pane,
             const PairGUI::GPairGrid& drawGrid, ResGUI::GResGrid& results, int row, GBoard& board,
             int& number);

// The status line as the grid leaves it: its editor back in its cell, the
// pending message and the name of the tournament's state.
void ShowStatus(ToolsGUI::GGrid& grid);

// Fills, or clears, the results of every board of the viewed round (a
// training mode): the results grid and the caption shown anew and "Ready"
// left as the pending status; a failure is shown as a SOFTWARE ERROR.
void SimulateResults(ResGUI::GResGrid& results, PopupHost& host);
void ClearResults(ResGUI::GResGrid& results, PopupHost& host);

// Whether the results may be simulated or cleared now: no in-cell editor
// open, a training mode, a state that takes results.
bool SimulateAllowed();

}  // namespace TourMUI
