/*
 * Builds the popup menus of the register grid and of the draw and results grids, and runs the
 * commands their items start. AttachPopup puts a PopupTrigger event filter on a grid and its
 * viewport; the filter turns context-menu events, the menu key and Shift+F10 into a call of the
 * menu's PopUp with a point on the screen, under the module's failure reporting. Each PopUp stores
 * that point, and the pair menu also stores the grid, then enables the items for the current state
 * before showing the menu. The item handlers read this stored state later, so they rely on PopUp
 * having run first. The pair menu's handlers end with ShowStatus.
 */
#include "mainwindow/TourPopups.h"

#include "commands/Commands.h"
#include "dialogs/TourMUI.h"
#include "dialogs/TrainTube.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/ResultGrid.h"
#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace TourMUI {

namespace {

// Pops a grid's menu on its context-menu events and on Shift+F10, which
// not every platform turns into one.
class PopupTrigger final : public QObject {
 public:
  PopupTrigger(ToolsGUI::GGrid& grid, QObject& owner, std::int16_t function,
               std::function<void(const QPoint&)> popUp)
      : QObject(&owner), grid_(grid), function_(function), popUp_(std::move(popUp)) {
    // Both the grid and its viewport are watched, so a context-menu event reaching either one pops
    // the menu.
    grid.installEventFilter(this);
    grid.viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) {
      auto* menuEvent = static_cast<QContextMenuEvent*>(event);
      // A mouse click opens the menu at the pointer; any other reason, such as the keyboard, opens
      // it at the current cell.
      PopUp(menuEvent->reason() == QContextMenuEvent::Mouse ? menuEvent->globalPos() : KeyboardPoint());
      // Returning true consumes the event, so the grid does not handle it as well.
      return true;
    }
    // Key presses count only on the grid itself, not on its viewport.
    if (event->type() == QEvent::KeyPress && watched == &grid_) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // The modifiers must equal Shift alone, so Ctrl+Shift+F10 does not open the menu.
      if (key->key() == Qt::Key_Menu ||
          (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
        PopUp(KeyboardPoint());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // From the keyboard the menu acts on the current cell.
  QPoint KeyboardPoint() const {
    QWidget* viewport = grid_.viewport();
    // With no current cell, or an empty rectangle, the menu falls back to the centre of the
    // viewport.
    const QRect cell =
        grid_.Row() >= 0 && grid_.Col() >= 0 ? grid_.CellRect(grid_.Col(), grid_.Row()) : QRect();
    return viewport->mapToGlobal(cell.isEmpty() ? viewport->rect().center() : cell.center());
  }

  void PopUp(const QPoint& global) {
    ToolsGUI::ReportFailures(TextId::ModuleTourMUI, function_, [&] { popUp_(global); });
  }

  ToolsGUI::GGrid& grid_;
  std::int16_t function_;
  std::function<void(const QPoint&)> popUp_;
};

void ShowHelp(int context) { ToolsGUI::ShowHelpTopic(HelpPath(FileNames::MainHelpFile), context); }

// This relies on one text id per state, counted up from TourStateTexts in the order of the state's
// byte value.
int StateText() { return TextId::TourStateTexts + static_cast<int>(ToByte(TheTourMaster.state)); }

QAction* Item(QMenu& menu, const char* caption, const char* name) {
  QAction* item = menu.addAction(QString::fromLatin1(caption));
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

// The register row of the player in slot; 0 for none (an empty place).
int RegisterRowOf(std::int32_t slot) {
  // A slot of 0 or less is an empty place.
  if (slot <= 0) return 0;
  const int players = static_cast<int>(TheTourMaster.playerCount);
  // The loop is a linear scan of order[1..players], bounded by the vector's size. If order[3]
  // equals slot, the result is row 3.
  for (int row = 1; row <= players && row < static_cast<int>(TheTourMaster.order.size()); ++row) {
    if (static_cast<std::int32_t>(TheTourMaster.order[static_cast<std::size_t>(row)]) == slot) return row;
  }
  return 0;
}

// Whether a player's groups may be edited from the register: a McMahon-like
// system, from registration to the end of the tournament.
bool MayGroup() {
  const TourState state = TheTourMaster.state;
  // The draw system must use entry scores, and the state must lie between Registering and
  // TournamentCompleted, both ends included.
  return Tours::UsesEntryScores(TheTourMaster.rules.drawSystem) && state >= TourStates::Registering &&
         state <= TourStates::TournamentCompleted;
}

}  // namespace

void AttachPopup(ToolsGUI::GGrid& grid, QObject& owner, std::int16_t function,
                 const std::function<void(const QPoint&)>& popUp) {
  // The trigger is not kept here; its parent, owner, owns it.
  new PopupTrigger(grid, owner, function, popUp);
}

// --- The register grid's menu -------------------------------------------------------

MRegPopup::MRegPopup(RegGUI::GRegGrid& grid, MainCommands::CommandHost& commands, PopupHost& host)
    : QMenu(&grid), grid_(grid), commands_(commands), host_(host) {
  setObjectName(QStringLiteral("RegPopup"));
  newItem_ = Item(*this, "Enter &new player ...", "RegPopupNew");
  editItem_ = Item(*this, "&Edit existing player ...", "RegPopupEdit");
  addSeparator();
  groupItem_ = Item(*this, "&Group", "RegPopupGroup");
  deleteItem_ = Item(*this, "&Delete", "RegPopupDelete");
  addSeparator();
  QAction* help = Item(*this, "&Help", "RegPopupHelp");
  // New and Edit run the same handler; PopUp has already moved the cursor to the row the item
  // applies to.
  connect(newItem_, &QAction::triggered, this, [this] { EditRow(); });
  connect(editItem_, &QAction::triggered, this, [this] { EditRow(); });
  connect(groupItem_, &QAction::triggered, this, [this] { Groups(); });
  connect(deleteItem_, &QAction::triggered, this, [this] { DeletePlayers(); });
  connect(help, &QAction::triggered, this, [] {
    ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionRegPopup, [] {
      TheTourMaster.PendingStatus = Tools::NoText;
      ShowHelp(MainHelp::RegisterPopup);
    });
  });
  groupItem_->setEnabled(false);
  deleteItem_->setEnabled(false);
  AttachPopup(grid, *this, TextId::FunctionRegPopup, [this](const QPoint& global) { PopUp(global); });
}

void MRegPopup::PopUp(const QPoint& global) {
  // point_ is kept for Groups and DeletePlayers, which run after the menu closes.
  point_ = global;
  TheTourMaster.PendingStatus = Tools::NoText;
  // Every item is disabled first, then only those the case allows are enabled again.
  newItem_->setEnabled(false);
  editItem_->setEnabled(false);
  groupItem_->setEnabled(false);
  deleteItem_->setEnabled(false);
  const bool mayDelete = CommandAllowed(MainCommands::RegisterEdit, TheTourMaster.state);
  const ToolsGUI::GridRect selection = grid_.Selection();
  // A one-cell selection counts as a point, not a range.
  range_ = !selection.Empty() && (selection.top != selection.bottom || selection.left != selection.right);
  const int lastRow = grid_.RowCount() - 1;
  if (range_) {
    // The new-player row is never deleted.
    if (selection.bottom >= lastRow) {
      Platform::CurrentUi().beep();
    } else {
      deleteItem_->setEnabled(mayDelete);
    }
  } else {
    int column = -1;
    int row = -1;
    ToolsGUI::GGrid::CellAtPoint(grid_, global, column, row);
    if (row < 0 || column < 0) {
      // Below or beside the rows: the new player.
      column = RegGUI::RegColumns::Name;
      row = lastRow;
    }
    // Row 0, column 0 and fast registration get no items enabled.
    if (row > 0 && column > 0 && grid_.Mode != RegGUI::RegModes::FastReg) {
      // An item is editable only when the grid is not locked and no in-cell field is open.
      const bool editable = grid_.Tag != RegGUI::RegTags::Locked && !ToolsGUI::GField::AnyActive();
      if (row == lastRow) {
        newItem_->setEnabled(editable && !TheTourMaster.ViewingPastRound());
      } else {
        // Edit stays possible without editable when there are players and currentRound is 0.
        editItem_->setEnabled(editable || (TheTourMaster.playerCount > 0 && TheTourMaster.currentRound == 0));
        groupItem_->setEnabled(editable && MayGroup());
        deleteItem_->setEnabled(mayDelete);
      }
      // The cursor moves to the clicked cell so the items act on that row.
      grid_.GoToCell(column, row);
    }
  }
  // The menu is shown even when every item is disabled.
  popup(global);
}

void MRegPopup::EditRow() {
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionRegPopup, [this] {
    // PendingStatus is cleared first, so ShowMessages shows only what this edit left.
    TheTourMaster.PendingStatus = Tools::NoText;
    grid_.EditCurrentRow();
    host_.UpdateCaption();
    grid_.ShowMessages(TheTourMaster.PendingStatus, StateText());
  });
}

void MRegPopup::Groups() {
  MainCommands::RunCommand(
      commands_, MainCommands::ToolsGroups,
      [this] {
        // A range selection runs nothing here; the item is disabled for ranges anyway.
        if (range_) return;
        // The cursor may have moved since the popup, so the row under the stored point is made
        // current again.
        grid_.GoToPoint(point_);
        GroupsCmd(grid_.window(), grid_, host_, grid_.Row());
      },
      TextId::ModuleTourMUI, TextId::FunctionRegPopup);
}

void MRegPopup::DeletePlayers() {
  // The grid's Delete key's command; but a changed player is not saved on
  // the way: the director finishes his edit first.
  MainCommands::RunCommand(
      commands_, MainCommands::PopupDelete,
      [this] {
        // A range keeps its selection; otherwise the row under the point is selected.
        if (!range_) grid_.GoToPoint(point_);
        grid_.DeleteSelectedPlayers();
      },
      TextId::ModuleTourMUI, TextId::FunctionRegPopup);
}

void GroupsCmd(QWidget* owner, RegGUI::GRegGrid& grid, PopupHost& host, int row) {
  // When GroupForm returns false, neither the grid nor the caption is refreshed.
  if (!GroupForm(owner, row)) return;
  grid.RefreshGroups();
  host.UpdateCaption();
}

// --- The draw and results grids' menu ----------------------------------------------

MPairPopup::MPairPopup(QWidget* owner, PaneGUI::GPairPane& pane, PairGUI::GPairGrid& drawGrid,
                       ResGUI::GResGrid& results, MainCommands::CommandHost& commands, PopupHost& host)
    : QMenu(owner),
      owner_(owner),
      pane_(pane),
      drawGrid_(drawGrid),
      results_(results),
      commands_(commands),
      host_(host) {
  setObjectName(QStringLiteral("PairPopup"));
  QAction* black = Item(*this, "&Black Details", "PairPopupBlack");
  QAction* white = Item(*this, "&White Details", "PairPopupWhite");
  QAction* pair = Item(*this, "&Pair Details", "PairPopupPair");
  addSeparator();
  QAction* rank = Item(*this, "&Rank List", "PairPopupRank");
  QAction* prize = Item(*this, "Pri&ze List", "PairPopupPrize");
  addSeparator();
  simulateItem_ = Item(*this, "&Simulate results", "PairPopupSimulate");
  clearItem_ = Item(*this, "&Clear results", "PairPopupClear");
  addSeparator();
  QAction* help = Item(*this, "&Help", "PairPopupHelp");
  simulateItem_->setEnabled(false);
  clearItem_->setEnabled(false);
  connect(black, &QAction::triggered, this, [this] { PlayerDetails(-1); });
  connect(white, &QAction::triggered, this, [this] { PlayerDetails(+1); });
  connect(pair, &QAction::triggered, this, [this] { PairDetails(); });
  connect(rank, &QAction::triggered, this, [this] { View([this] { RankForm(owner_); }); });
  connect(prize, &QAction::triggered, this, [this] { View([this] { PrizeForm(owner_); }); });
  connect(simulateItem_, &QAction::triggered, this, [this] { Results(true); });
  connect(clearItem_, &QAction::triggered, this, [this] { Results(false); });
  connect(help, &QAction::triggered, this, [this] {
    ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionPairPopup, [this] {
      ShowHelp(MainHelp::ResultGrids);
      // The status is shown only when a grid has popped the menu.
      if (control_ != nullptr) ShowStatus(*control_);
    });
  });
  AttachPopup(drawGrid, *this, TextId::FunctionPairPopup,
              [this](const QPoint& global) { PopUp(&drawGrid_, global); });
  AttachPopup(results, *this, TextId::FunctionPairPopup,
              [this](const QPoint& global) { PopUp(&results_, global); });
}

void MPairPopup::PopUp(ToolsGUI::GGrid* control, const QPoint& global) {
  // control_ stays null until the first popup; the handlers then return without acting.
  control_ = control;
  point_ = global;
  // Simulate and Clear share one condition.
  const bool allowed = SimulateAllowed();
  simulateItem_->setEnabled(allowed);
  clearItem_->setEnabled(allowed);
  popup(global);
}

int MPairPopup::RowAtPoint() const {
  int column = -1;
  int row = -1;
  // row stays -1 when the point is outside every cell.
  ToolsGUI::GGrid::CellAtPoint(*control_, point_, column, row);
  return row;
}

void MPairPopup::PlayerDetails(int colour) {
  if (control_ == nullptr) return;
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionPairPopup, [this, colour] {
    TheTourMaster.PendingStatus = Tools::NoText;
    const int row = RowAtPoint();
    GBoard board;
    int number = 0;
    if (row < 1) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageSelectPlayerField));
    } else if (!BoardAt(control_, pane_, drawGrid_, results_, row, board, number)) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageNoBoardHere));
    } else if (const int registerRow = RegisterRowOf(colour < 0 ? board.black : board.white);
               registerRow == 0) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageSelectPlayer));
    } else {
      host_.EditPairedPlayer(colour, registerRow);
    }
    ShowStatus(*control_);
  });
}

void MPairPopup::PairDetails() {
  if (control_ == nullptr) return;
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionPairPopup, [this] {
    TheTourMaster.PendingStatus = Tools::NoText;
    const int row = RowAtPoint();
    GBoard board;
    int number = 0;
    const bool found = row >= 1 && BoardAt(control_, pane_, drawGrid_, results_, row, board, number);
    // Without a board, the row is passed in place of a board number, and found tells PairDetails
    // which it got.
    TourMUI::PairDetails(owner_, found ? number : row, found, board);
    ShowStatus(*control_);
  });
}

void MPairPopup::View(const std::function<void()>& viewer) {
  // As the Tools menu's items: the same command, the same edit check.
  MainCommands::RunCommand(commands_, MainCommands::ToolsView, viewer, TextId::ModuleTourMUI,
                           TextId::FunctionPairPopup);
  // The status is shown after the command, whatever its outcome.
  if (control_ != nullptr) ShowStatus(*control_);
}

void MPairPopup::Results(bool simulate) {
  MainCommands::RunCommand(
      commands_, MainCommands::Results,
      [this, simulate] {
        if (simulate) {
          SimulateResults(results_, host_);
        } else {
          ClearResults(results_, host_);
        }
      },
      TextId::ModuleTourMUI, TextId::FunctionPairPopup);
  if (control_ != nullptr) ShowStatus(*control_);
}

// --- The bodies ---------------------------------------------------------------------

bool BoardAt(const ToolsGUI::GGrid* control, const PaneGUI::GPairPane& pane,
             const PairGUI::GPairGrid& drawGrid, ResGUI::GResGrid& results, int row, GBoard& board,
             int& number) {
  // The outputs are reset first, so a false return leaves an empty board and number 0.
  board = {};
  number = 0;
  if (control == &drawGrid) {
    // While the draw is edited the grid shows the pane's copy, element n
    // board n.
    const bool editing =
        TheTourMaster.state == TourStates::EditingDraw || TheTourMaster.state == TourStates::ManualDraw;
    // Element 0 is unused and rows start at 1. With 9 elements, rows 1 to 8 are valid.
    const std::vector<GBoard>& boards = editing ? pane.Model().Copy() : TheTourMaster.Boards;
    if (row < 1 || row >= static_cast<int>(boards.size())) return false;
    board = boards[static_cast<std::size_t>(row)];
    number = row;
    return true;
  }
  if (control == &results) {
    if (!results.CurrentPair(row, board.black, board.white)) return false;
    const int boards = DrawMaster::BoardCount(TheTourMaster.Boards);
    // Every board is scanned for the one on this row; if more than one matches, the last wins. No
    // match leaves number 0, and the result is false.
    for (int b = 1; b <= boards; ++b) {
      if (results.RowOfBoard(b) == row) number = b;
    }
    return number > 0;
  }
  return false;
}

void ShowStatus(ToolsGUI::GGrid& grid) {
  // An edit the menu interrupted goes on where it was.
  ToolsGUI::GField* active = ToolsGUI::GField::ActiveField;
  // The field is refocused only if it belongs to this grid.
  if (active != nullptr && active->Grid == &grid) active->Focus();
  grid.ShowMessages(TheTourMaster.PendingStatus, StateText());
}

namespace {

void RoundResults(ResGUI::GResGrid& results, PopupHost& host, bool simulate) {
  TheTourMaster.PendingStatus = Tools::NoText;
  TrainMaster::MTrainTube tube;
  bool stored = false;
  try {
    stored = simulate ? tube.SimulateResults() : tube.ClearResults();
  } catch (...) {
    // The file refused a board: the command reports its error; the grid
    // shows the boards stored before it.
    results.ShowRound();
    throw;
  }
  // A false result without an exception is reported as a software error; the host and the pending
  // status are then not updated.
  if (!stored) {
    // Boards before the failure keep their results: show what the round
    // holds now.
    results.ShowRound();
    ToolsGUI::ReportSoftwareError(
        TextId::ModuleTourMUI, simulate ? TextId::FunctionSimulaResCmd : TextId::FunctionClearResultsCmd,
        simulate ? TextId::MessageCannotSimulateResults : TextId::MessageCannotClearResults);
    return;
  }
  // On success the order is: grid, edit form, caption, then Ready as the pending status.
  results.ShowRound();
  host.RefreshEditPlayer();
  host.UpdateCaption();
  TheTourMaster.PendingStatus = TextId::MessageReady;
}

}  // namespace

void SimulateResults(ResGUI::GResGrid& results, PopupHost& host) { RoundResults(results, host, true); }

void ClearResults(ResGUI::GResGrid& results, PopupHost& host) { RoundResults(results, host, false); }

// && short-circuits, so no tube is built while a field is active.
bool SimulateAllowed() { return !ToolsGUI::GField::AnyActive() && TrainMaster::MTrainTube().CanSimulate(); }

}  // namespace TourMUI
