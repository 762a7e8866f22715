#pragma once
// The draw grid: the boards of the viewed round, one row per board, with the
// board number, the Black player, the handicap and komi ("H+K"), the White
// player and the pair's defects. Outside editing it is only a view. While
// the draw is edited or paired by hand it is the surface of the
// draw-editing pane: the director picks players in it (the pane moves
// them) and types the H+K text of a board in place. The grid frames the
// picked cell and the Black and White cells of the board the last move
// changed, from three ints that the pane points it at.

#include "mainwindow/PairCells.h"
#include "mainwindow/PaneModel.h"
#include "model/Board.h"
#include "widgets/Grid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PairGUI {

namespace Columns = PairCells::Columns;

// Modes of the draw-editing pane, as the grid sees them.
using PaneModes = PaneGUI::PaneModes;

// Values of GPairGrid::Tag: whether the tournament's state lets the draw be
// edited now (the main window sets it by state).
enum class PairTags : std::uint8_t { Locked, Editable };

// What the draw grid asks of the draw-editing pane.
class PairPaneLink {
 public:
  virtual ~PairPaneLink() = default;

  // The pane's mode (PaneModes).
  virtual PaneModes Mode() const = 0;
  // The check of a typed H+K text: 0 accepted, else the parse code
  // (PairCells::CheckHandicap).
  virtual int CheckHandicap(const std::string& text) = 0;
  // One step of pick-and-place with the grid's current cell, a non-empty
  // Black or White cell.
  virtual void ClickPlayer() = 0;
  // The pick dropped by Escape: the pick state reset with the marked row
  // kept, the unpaired list's selection removed and the list repainted. The
  // grid clears its own selection and says so.
  virtual void DropPick() = 0;

 protected:
  PairPaneLink() = default;
  PairPaneLink(const PairPaneLink&) = default;
  PairPaneLink& operator=(const PairPaneLink&) = default;
};

class GPairGrid;

// The borderless edit box of an H+K cell: at most 7 characters, all
// selected when it first gets the focus in an edit; a character that can
// never stand in an H+K text is shown at once and selected.
class GKomiEd : public ToolsGUI::GEdit {
  Q_OBJECT

 public:
  explicit GKomiEd(ToolsGUI::GField* owner);

 protected:
  // The text changed by the director.
  virtual void TextEdited();
  void keyPressEvent(QKeyEvent* event) override;
};

// The in-cell editor of the H+K column.
class GKomi : public ToolsGUI::GField {
 public:
  explicit GKomi(GPairGrid* grid);
  ~GKomi() override;
  GKomi(const GKomi&) = delete;
  GKomi& operator=(const GKomi&) = delete;

  void Show() override;
  void LoadEditor() override;
  void StoreCell() override;
  bool IsUnchanged() override;
  // Tab is Enter that never moves to another cell; the other keys as the
  // framework handles them.
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;

  GKomiEd* Editor() const { return editor_; }

 private:
  GPairGrid* pairGrid_;
  GKomiEd* editor_;
};

class GPairGrid : public ToolsGUI::GGrid {
  Q_OBJECT

 public:
  // An empty five-column grid in the draw group box, with its H+K editor.
  GPairGrid(QWidget* box, ToolsGUI::StatusLine* statusBar);
  ~GPairGrid() override;
  GPairGrid(const GPairGrid&) = delete;
  GPairGrid& operator=(const GPairGrid&) = delete;

  // The pane the grid works for while editing; null: none (every click
  // outside editing is refused, and editing cannot start).
  void SetPane(PairPaneLink* pane) { pane_ = pane; }
  PairPaneLink* Pane() const { return pane_; }
  // The ints the grid frames cells by: the picked column and row and the
  // marked row (0 none). Until the pane points them at its pick state they
  // are the grid's own zeros.
  void SetHighlights(int& pickedColumn, int& pickedRow, int& markedRow);

  // Columns fitted to the pane; the selection cleared unless the draw is
  // being edited.
  void Layout();
  // Every row from the tournament master's boards of the viewed round (at
  // least the header and one empty row), top row 1, no selection.
  void FillDraw();
  // Row count and rows from a list of boards (element n board n, element 0
  // none): the pane's edit copy. Not laid out.
  void FillBoards(const std::vector<GBoard>& boards);
  // One row from the tournament master's board of that number.
  void FillRow(int row);
  // One row from any board (the pane's edit copy).
  void FillBoardRow(int row, const GBoard& board);
  // The row's number kept, its other cells empty.
  void ClearRow(int row);
  // Refills and repaints one row, only while the grid holds exactly the
  // tournament's boards.
  void RefreshRow(int row);
  // The grid holds one row per element of the tournament's boards.
  bool ShowsTournamentBoards() const;
  // Headers, and every data row with its number only (a manual pairing
  // starts from it).
  void ClearDraw();
  // After a move by hand: a repeat game or colours against the handicap
  // told in a box, then the H+K the pair would get now and its defects.
  // With an empty place the H+K cell is emptied.
  void UpdatePairRow(int row, int blackSlot, int whiteSlot);
  // Acts on the current cell while editing: opens the H+K editor, or hands
  // a player to the pane's pick-and-place, or says why not.
  void ActOnCell();
  // The director back in the open edit (GField::ReturnToActive: its cell
  // in view again), the caret after the H+K text.
  void FocusKomiEditor();
  // An open H+K edit dropped, the cell's text put back.
  void CancelKomiEdit();

  // The H+K check of an Enter or Tab in the edit box: the box for a bad
  // text and false, the status message for a good one and true.
  bool AcceptKomi();

  GKomi* Komi() const { return komi_; }
  int PickedColumn() const { return *pickedColumn_; }
  int PickedRow() const { return *pickedRow_; }
  int MarkedRow() const { return *markedRow_; }

  // PairTags::Editable while the draw may be edited (states 10 and 11).
  PairTags Tag = PairTags::Locked;
  // Players may be dragged (the pane's drag mode).
  bool AutoDrag = false;

  // The nominal widths of the columns for the grid's font.
  std::vector<GridLayout::ColumnWidth> WidthTable() const;

 protected:
  void DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                const ToolsGUI::CellState& state) override;
  void Click() override;
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
  void RowLeave(int reason) override;
  bool ColumnLeave(int reason) override;
  void OtherGridClicked() override;
  void PastLastRow() override;
  void FieldOutOfView() override;
  bool AcceptEnter(int key) override;

 private:
  PaneModes PaneMode() const;
  void SetRow(int row, const PairCells::RowTexts& texts);
  void SetHeaders();
  void DrawFramed(QPainter& painter, int column, int row);
  // The cell's drawing, which DrawCell guards.
  void DrawCellContent(QPainter& painter, int column, int row, const QRect& rect);

  GKomi* komi_ = nullptr;
  PairPaneLink* pane_ = nullptr;
  int ownPickedColumn_ = 0;
  int ownPickedRow_ = 0;
  int ownMarkedRow_ = 0;
  int* pickedColumn_ = &ownPickedColumn_;
  int* pickedRow_ = &ownPickedRow_;
  int* markedRow_ = &ownMarkedRow_;
  bool paintFailureQueued_ = false;
};

}  // namespace PairGUI
