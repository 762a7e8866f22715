#pragma once
// The register grid: every player in the tournament's register order, a
// header row that sorts the register when clicked, and a last row that is
// always the new-player row. A click opens the player in the Edit Player
// form; a click on Reg or the key "r" registers or un-registers him; Delete
// deletes the selected players after asking; Fast-Reg moves the cursor from
// one unregistered player to the next. The Reg column shows drawn glyphs:
// a dot for a listed player, a yellow tick for a registered one, a black
// tick for one who joins the drawn round and a white tick for one who
// leaves it.

#include "commands/CommandScope.h"
#include "register/RegMaster.h"
#include "tools/Refusals.h"
#include "widgets/Grid.h"

#include <cstdint>
#include <string>
#include <vector>

class QAbstractButton;

namespace RegGUI {

// Register columns: the fields of a register line, in column order.
namespace RegColumns = RegMaster::RegisterFields;

// Modes of the register grid.
enum class RegModes : std::uint8_t {
  Normal,
  Editing,  // a player of the grid is open in the Edit Player form
  FastReg,
};

// Values of GRegGrid::Tag: whether the tournament's state lets a player of
// the grid be edited now.
enum class RegTags : std::uint8_t { Locked, Editable };

// What the register grid asks of the Edit Player form (through the main
// window, which shows the form and the grid together).
class PlayerEditorLink {
 public:
  virtual ~PlayerEditorLink() = default;

  // The form agrees to let its player go, asking with message when it holds
  // changes; false when the director keeps editing.
  virtual bool CloseEdit(int message) = 0;
  // The field the director last changed in the form passes its check.
  virtual bool ValidateEditField() = 0;
  // Opens the form on a register row and focuses its field.
  virtual void EditPlayerFocus(int row) = 0;
  // Shows the form again and focuses it.
  virtual void ShowEditForm() = 0;
  // Moves the form to the grid's current row.
  virtual void EditCurrentRow() = 0;
  // The form's list of player numbers refilled (the register changed).
  virtual void FillEditIdList() = 0;
  // The form's player now stands in row (the register was sorted).
  virtual void FollowEditedPlayer(int row) = 0;
  // The form focuses the field of this register column when it next shows
  // a player.
  virtual void SetEditField(int column) = 0;
  // The register row of the player open in the form; -1 none.
  virtual int EditedRow() const = 0;

 protected:
  PlayerEditorLink() = default;
  PlayerEditorLink(const PlayerEditorLink&) = default;
  PlayerEditorLink& operator=(const PlayerEditorLink&) = default;
};

// What the register grid asks of the register panel beside it.
class RegPanelLink {
 public:
  virtual ~RegPanelLink() = default;

  // The panel's controls other than the Fast-Reg button disabled (fast
  // registration), and each enabled again as the state allows.
  virtual void DisableRegPanel() = 0;
  virtual void EnableRegPanel() = 0;
  // The statistics of the population box and the bar box shown anew.
  virtual void ShowPopulation() = 0;
  virtual void ShowBarLabels() = 0;

 protected:
  RegPanelLink() = default;
  RegPanelLink(const RegPanelLink&) = default;
  RegPanelLink& operator=(const RegPanelLink&) = default;
};

// The grid's links to the windows around it; a link left null is a window
// that is not there (no form to close, no panel to refresh).
struct RegGridLinks {
  MainCommands::CommandHost* commands = nullptr;
  PlayerEditorLink* editor = nullptr;
  RegPanelLink* panel = nullptr;
};

class GRegGrid : public ToolsGUI::GGrid {
  Q_OBJECT

 public:
  GRegGrid(QWidget* registerBox, QAbstractButton* fastRegButton, ToolsGUI::StatusLine* statusBar,
           const RegGridLinks& links);
  // Columns fitted to the pane.
  void FitLayout();
  // The nine cells of a row from a player.
  void LoadRow(const GPlayer* player, int row);
  // The label by which the Edit Player form lists a row.
  std::string RowLabel(int row) const;
  // Sorts the register by a column (direction +1 or -1) and shows it.
  void SortByColumn(int column, int direction);
  // The sort marks and the tournament's register sort back to Id ascending
  // (nothing is sorted).
  void ResetSort();
  void InvalidateRow(int row);
  // The Rounds text of a new player: every round after the viewed one.
  std::string NewRowRounds() const;
  // The placeholders of the new-player row.
  void NewPlayerRow();
  // Opens the current row in the Edit Player form, or moves the form to it.
  void EditCurrentRow();
  // Leaves the editing mode after the Edit Player form saved; with addRow
  // a new-player row is added below the new player.
  void EndEdit(bool addRow);
  void ToggleFastReg();
  bool NextUnregistered();
  void EndFastReg();
  // Registers or un-registers the player of a row and saves him.
  void ToggleRegistration(int row);
  // Deletes the selected players after asking; true when they are gone.
  bool DeleteSelectedPlayers();

  // The rows brought into line with the tournament: every row, or the
  // Rounds or Group column of every player.
  void Reload();
  void RefreshRounds();
  void RefreshGroups();

  RegModes Mode = RegModes::Normal;
  // RegTags::Editable while a player may be edited (set by the main window
  // by state).
  RegTags Tag = RegTags::Locked;

  // The nominal widths of the columns for the grid's font.
  std::vector<GridLayout::ColumnWidth> WidthTable() const;

 protected:
  void DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                const ToolsGUI::CellState& state) override;
  void Click() override;
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
  void PastLastRow() override;
  void ToggleSort(int column) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int LastRow() const { return RowCount() - 1; }
  bool OnPlayerRow(int row) const { return row >= 1 && row < LastRow(); }
  // The widest Rounds text a player of the tournament can have.
  QString WidestRounds() const;
  void HandleKey(int& key, Qt::KeyboardModifiers shift);
  void SortByHeader(int column);
  // The refusal of a deletion for one row; none when he may be deleted.
  Refusals::Refusal DeleteRefusal(int row) const;
  bool AskAndDelete(int top, int bottom);

  bool nextClickFromKey_ = false;
  int fastRegStartRow_ = 0;
  QAbstractButton* fastRegButton_;
  MainCommands::CommandHost& commands_;
  PlayerEditorLink& editor_;
  RegPanelLink& panel_;
};

}  // namespace RegGUI
