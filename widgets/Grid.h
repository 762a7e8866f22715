#pragma once
// The base of the main window's three grids (register, draw and results):
// a fixed header row and first column, columns fitted to the pane from a
// table of nominal widths, a keyboard model that moves a cell, a row or a
// page at a time and beeps at the edges, status-bar messages, header clicks
// that set a sort mark, clicks on the first column that take the whole row,
// a mouse wheel that never scrolls, and the one in-cell editor that may be
// active in the whole program.
//
// An in-cell editor is a controller (GField, one per editable column) and
// the borderless edit box (GEdit) it floats over the cell being edited.
// Exactly one controller may be editing at a time: GField::ActiveField.

#include "widgets/GridLayout.h"
#include "widgets/StringGrid.h"

#include <QLineEdit>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace ToolsGUI {

class GEdit;
class GGrid;
class StatusLine;

// The controller of one column's in-cell editor. A subclass overrides
// Show, LoadEditor, StoreCell, IsUnchanged and KeyDown; the rest is the
// mechanism. The subclass creates and deletes the edit box (Control).
class GField {
 public:
  // States of a field.
  static constexpr int Idle = 0;
  static constexpr int EditingHidden = 1;  // its cell is scrolled out of view
  static constexpr int EditingShown = 2;   // the edit box lies over the cell

  // Idle, on the grid's current cell, no control, no saved text.
  explicit GField(GGrid* grid);
  virtual ~GField();
  GField(const GField&) = delete;
  GField& operator=(const GField&) = delete;

  // The edit box's size and position, in the coordinates of the grid's
  // viewport.
  virtual void SetSize(const QRect& rect);
  virtual void SetPos(const QPoint& point);
  virtual void Show();
  virtual void Hide();
  // Without a control the grid, with a visible one the control, with a
  // hidden one nothing.
  virtual void Focus();
  // The edit box over the grid's current cell.
  virtual void PlaceOverCell();
  // Editing shown while the current cell is in view, hidden while it is
  // not; true when it is not in view.
  virtual bool TrackVisibility();
  // Idle only: starts editing the grid's current cell (hidden until
  // Reposition shows it), the cell's text saved.
  virtual void BeginEdit();
  // Editing only: stores the edit into the cell and goes idle.
  virtual void EndEdit();
  // Editing only: goes idle without storing.
  virtual void CancelEdit();
  // Editing and in view: the edit box placed over its cell, shown, focused.
  virtual void Reposition();
  // Fill the edit box from the cells, and write its value back.
  virtual void LoadEditor() {}
  virtual void StoreCell() {}
  // Whether the edit box still holds the saved text; false in the base.
  virtual bool IsUnchanged();
  // The keys of the edit box while editing (Tab, Enter, Esc, the page keys,
  // Up and Down); a key consumed is set to 0, any other goes on to the box.
  virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);

  // Focus when the grid's current cell is in view, else the grid.
  void FocusIfVisible();
  bool Editing() const { return State != Idle; }
  // A key typed while the focus was elsewhere handed to the shown edit box
  // as if typed there; false, and nothing done, while it is not shown.
  bool TakeKey(QKeyEvent* event);

  // The one editor being used, or null.
  static GField* ActiveField;
  // No editor active.
  static void ClearActive();
  static bool AnyActive();
  // With an active editor: beep and put the director back into it.
  static void RecallActive();
  // With an active editor: the director back in it, without a beep: its
  // cell brought into view first, for an edit box scrolled out of view
  // cannot take the focus, and the keys would reach no control.
  static void ReturnToActive();

  int State = Idle;
  GGrid* Grid;
  std::string SavedText;  // the cell's text when the edit began (1252)
  int Column;
  int Row;

 protected:
  // The edit box, which the subclass makes and deletes; null for none.
  GEdit* Control = nullptr;
};

// The borderless edit box of a field, floating above its grid.
class GEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Hidden, empty, no tab stop, no frame; a child of the grid's parent.
  explicit GEdit(GField* owner);

  GField* Field() const { return field_; }
  GGrid* Grid() const;
  void SelectAllText();
  // An edit begins: no caret or selection kept from before (see
  // focusOutEvent).
  void ForgetCaret() { kept_.reset(); }

  // The whole text selected as the box first gets the focus in an edit.
  bool AutoSelect = false;

 protected:
  // Every key goes to the field first (the status message cleared); a key
  // it leaves goes on to the edit box.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab reach keyPressEvent instead of moving the focus.
  bool event(QEvent* event) override;
  // The caret and the selection are kept as the box loses the focus (a
  // click on a scroll bar takes it to the grid, a scroll hides the box) and
  // are given back when it gets the focus again in the same edit: the next
  // key goes where it would have gone had the focus never left.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Caret {
    int position = 0;
    int selectionStart = -1;
    int selectionLength = 0;
  };

  GField* field_;
  std::optional<Caret> kept_;
};

// The private type under which a grid's drag carries what it moves; other
// programs' drags are refused.
inline constexpr const char* GridDragMime = "application/x-tarnel-grid-drag";

// A press of the left button that ends either as a click (let go within the
// system's drag distance) or as a drag (moved beyond it).
class PressTracker {
 public:
  void Press(const QPoint& point);
  // True once, when a pressed pointer first moves beyond the drag distance
  // (the press is then over).
  bool BeginsDrag(const QPoint& point);
  // True when the press ends as a click.
  bool Release();
  void Cancel() { pressed_ = false; }
  bool Pressed() const { return pressed_; }
  const QPoint& Start() const { return start_; }

 private:
  bool pressed_ = false;
  QPoint start_;
};

// The picture a drag of text carries with the pointer: the text in the
// widget's font on white, one pixel free around it.
QPixmap DragTextImage(const QWidget& widget, const QString& text);

// What a grid does with drag and drop while someone has installed it (an
// editor that moves things between cells). Cells are data cells; a handler
// left empty does nothing.
struct GridDragHooks {
  // The data a drag from the cell carries (under GridDragMime); null when
  // nothing may be dragged from it. The grid owns what it gets.
  std::function<QMimeData*(int column, int row)> dragData;
  // A press let go on the cell without moving beyond the drag distance.
  std::function<void(int column, int row)> clicked;
  // Whether the data may be dropped on the cell.
  std::function<bool(const QMimeData& data, int column, int row)> accepts;
  // The data dropped on the cell (accepts said yes).
  std::function<void(const QMimeData& data, int column, int row)> dropped;
};

// The grid base (see the top of this file).
class GGrid : public StringGrid {
  Q_OBJECT

 public:
  // Sort marks of the header.
  static constexpr int NotSortable = -2;
  static constexpr int Unsorted = 0;
  static constexpr int Ascending = 1;
  static constexpr int Descending = -1;

  // A hidden grid of columns columns, one fixed, and two rows, one fixed, in
  // box; no field, every column not sortable, not Sortable.
  GGrid(QWidget* box, int columns, StatusLine* statusBar);
  ~GGrid() override;

  // Selects exactly that cell; a cell outside the grid only beeps.
  void GoToCell(int column, int row);
  // No selection and no current cell.
  void ClearSelection();
  bool HasRangeSelection() const;
  // The current cell lies in view.
  bool CurrentVisible() const;
  void ScrollToCurrent();
  // The whole data rows the client area holds at the standard row height.
  int VisibleRows() const;

  // Status-bar messages; nothing without a status bar.
  void ShowMessage(int message);
  void ShowText(const std::string& text);
  void ShowMessages(int first, int second);
  void ClearMessage();

  // The cell under a point of the screen.
  void GoToPoint(const QPoint& global);
  static void CellAtPoint(const GGrid& grid, const QPoint& global, int& column, int& row);

  // Lays out rows and columns for the client size from a width table; kept
  // and applied again when the grid is resized.
  void SetColumns(const std::vector<GridLayout::ColumnWidth>& widths);
  // A column's designed width (pixels at 96 dots per inch) grown with the
  // screen's dots per inch and to the widest of its header and sample, so
  // that neither is cut in a larger font.
  int FittedWidth(int column, int nominal, const QString& sample) const;

  // Keyboard moves (direction -1 or +1).
  void MoveRow(int direction);
  void MoveColumn(int direction);
  void MovePage(int direction);

  // Ends field's edit (null: none), focuses the grid and starts the edit of
  // the current column's field, which becomes the active one.
  void StartEdit(GField* field);
  // Beeps and puts the director back into field.
  void RecallField(GField* field);
  bool HasActiveField() const;
  bool ActiveFieldFreeOrMine() const;

  // The grid's colours: the data cells' background.
  void SetPaneColour(const QColor& colour);

  // Drag and drop of cells: while hooks are installed, a press on a data
  // cell no longer selects it or a range; it becomes a click (hooks.clicked)
  // or a drag, and drops of GridDragMime are offered to the hooks.
  // RemoveDragHooks gives the grid back its own mouse handling.
  void InstallDragHooks(GridDragHooks hooks);
  void RemoveDragHooks();
  bool DragHooksInstalled() const { return dragHooks_.has_value(); }
  // The direction the grid is scrolling itself during a drag (-1 up or
  // left, +1 down or right); 0 when it is not.
  int DragScrollRows() const { return scrollRows_; }
  int DragScrollColumns() const { return scrollColumns_; }
  // A drag held beyond the grid scrolls it that way: rows (-1 up, +1 down)
  // a page every 500 ms, or else columns (-1 left, +1 right) one every
  // 300 ms. Once scrolling, the first direction stays until the drag comes
  // back over the grid or StopDragScroll; nothing starts for 0 and 0.
  void DragScrollBeyond(int rows, int columns);
  void StopDragScroll();

  bool Sortable = false;
  // The standard height of a data row, its grid line included.
  int RowHeight = 18;
  StatusLine* StatusBar;
  std::vector<GField*> Fields;  // one per column, null where not editable
  std::vector<int> SortMarks;   // one per column
  int EditColumn = 0;           // the column of the last edit begun

 protected:
  // Leaving the edited row (reason 0 a key, 1 a click): beep for 0 and 1.
  virtual void RowLeave(int reason);
  // Leaving the edited column: reason 0 beeps and refuses.
  virtual bool ColumnLeave(int reason);
  virtual void OtherGridClicked() {}
  virtual void PastLastRow() {}
  virtual void FieldOutOfView() {}
  virtual bool AcceptEnter(int key);
  virtual void AfterEnter() {}
  // The edited cell of field, already the current cell, brought into view
  // for a key typed while it was out of view; the base scrolls to it.
  virtual void ScrollToField(GField& field);
  // A header click on column: 1 becomes -1, anything else 1.
  virtual void ToggleSort(int column);

  void DrawCell(QPainter& painter, int column, int row, const QRect& rect, const CellState& state) override;
  QColor PaneColour() const override;
  void Click() override;
  void TopLeftChanged() override;
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
  // A key typed into the grid while an editor is editing goes to that
  // editor (see EditorOfKey), its cell brought back into view first, or
  // beeps when the editor cannot be shown; the other keys go to KeyDown.
  void keyPressEvent(QKeyEvent* event) override;
  // A data cell as the string grid takes it; a row's fixed first cell
  // selects the row (SelectRow); a header cell of a Sortable grid sets the
  // sort marks (ToggleSort).
  void MouseDown(QMouseEvent* event) override;
  void EndScroll() override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  // The field of a column; null outside the columns or where there is none.
  GField* FieldOf(int column) const;
  // The standard row height for the grid's font.
  int StandardRowHeight() const;

 private:
  // The editor a key typed into this grid is for: one of the grid's own
  // that is editing, shown or scrolled away, or the one active in another
  // grid (a click on this grid's scroll bar took the focus from it; a click
  // on a cell would have been refused); null when the key is the grid's.
  GField* EditorOfKey() const;
  // The key for field, its cell brought back into view; a beep when it
  // cannot be shown.
  static void PassKeyToEditor(GField& field, QKeyEvent* event);
  // The data cell under a point of the viewport; false outside them.
  bool DataCellAt(const QPoint& point, int& column, int& row) const;
  // Whether a drag over point is one the hooks take.
  bool DragOver(const QMimeData* mime, const QPoint& point);
  void DragScrollTick();

  std::vector<GridLayout::ColumnWidth> widthTable_;
  QColor paneColour_;
  std::optional<GridDragHooks> dragHooks_;
  PressTracker press_;
  int pressColumn_ = -1;
  int pressRow_ = -1;
  QTimer dragScroll_;
  int scrollRows_ = 0;
  int scrollColumns_ = 0;
  friend class GField;
};

// The system beep.
void Beep();

}  // namespace ToolsGUI
