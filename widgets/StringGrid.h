#pragma once
// A grid of text cells with one fixed header row and fixed first columns (one
// unless a grid asks for more), scrolled by whole rows and columns: the widget the register, draw and
// results grids are built on. It keeps the cells (1252 texts), the column
// widths and row heights, the current cell and a rectangular selection, the
// top row and left column, and does the plain navigation of a grid: arrows,
// Tab, Home, End and the page keys move the current cell, a mouse press
// selects the cell under it, a drag or Shift extends a range where ranges
// are allowed. What a grid does beyond that it does in the virtual hooks.

#include <QAbstractScrollArea>

#include <string>
#include <vector>

namespace ToolsGUI {

// A rectangle of cells; every field -1 for no selection.
struct GridRect {
  int left = -1;
  int top = -1;
  int right = -1;
  int bottom = -1;

  bool operator==(const GridRect&) const = default;
  bool Empty() const { return left < 0 || top < 0; }
  bool Contains(int column, int row) const {
    return !Empty() && column >= left && column <= right && row >= top && row <= bottom;
  }
};

// How a cell is to be drawn.
struct CellState {
  bool fixed = false;     // the header row or a fixed column
  bool selected = false;  // inside the selection
  bool focused = false;   // the current cell of a grid that has the focus
};

// The grid widget (see the top of this file).
class StringGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  StringGrid(QWidget* parent, int columns);
  ~StringGrid() override;

  int ColCount() const { return static_cast<int>(widths_.size()); }
  // The columns that stay in view at the left while the others scroll: 1
  // to ColCount() - 1 of them (at least 1).
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int columns);
  // Rows added get the height of the row above them and empty cells.
  void SetRowCount(int rows);
  int RowCount() const { return static_cast<int>(heights_.size()); }

  // The text of a cell; empty outside the grid.
  const std::string& Cell(int column, int row) const;
  void SetCell(int column, int row, std::string text);

  int ColWidth(int column) const;
  void SetColWidth(int column, int width);
  const std::vector<int>& ColWidths() const { return widths_; }
  int GetRowHeight(int row) const;
  void SetRowHeight(int row, int height);
  // The height of every data row, and of rows added later.
  void SetDataRowHeights(int height);
  int GridLineWidth() const { return lineWidth_; }

  // The current cell; -1 when there is none.
  int Col() const { return current_.column; }
  int Row() const { return current_.row; }
  // The rectangle between the selection's anchor and the current cell.
  GridRect Selection() const;
  // Makes rect the selection: its top-left the current cell, its
  // bottom-right the anchor; (-1, -1, -1, -1) leaves no current cell.
  void SetSelection(const GridRect& rect);

  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  // Both kept within the rows and columns that can scroll.
  void SetTopRow(int row);
  void SetLeftCol(int column);
  // Whole data rows and columns in view from the top row and left column.
  int VisibleRowCount() const;
  int VisibleColCount() const;

  // The rectangle of a cell in the viewport; empty when it is out of view.
  QRect CellRect(int column, int row) const;
  // The cell under a point of the viewport; false, both -1, outside.
  bool CellAt(const QPoint& point, int& column, int& row) const;

  // The client area: the viewport's size, as it is once the scroll bars
  // chosen by SetScrollBars are shown.
  int ClientWidth() const;
  int ClientHeight() const;
  // Shows or hides the two scroll bars.
  void SetScrollBars(bool horizontal, bool vertical);
  // The size of the client area with no scroll bar, and a bar's extent.
  QSize BareClientSize() const;
  int ScrollBarExtent() const;

  // A range of cells may be selected with Shift or by dragging.
  bool AllowRangeSelection = false;
  // Tab and Shift+Tab move between cells instead of leaving the grid.
  bool TabsMoveBetweenCells = true;

  // Repaints one cell or one row.
  void InvalidateCell(int column, int row);
  void InvalidateGridRow(int row);

 protected:
  // The cell's own drawing after its background (the header colour, the
  // pane colour or the highlight) and grid lines were painted.
  virtual void DrawCell(QPainter& painter, int column, int row, const QRect& rect, const CellState& state);
  // The background colour of a data cell that is not selected.
  virtual QColor PaneColour() const;
  // Whether the cell may become current; the base allows any.
  virtual bool SelectCell(int column, int row);
  // The current cell or the selection changed by mouse or keyboard.
  virtual void Click() {}
  // The top row or left column changed.
  virtual void TopLeftChanged() {}
  // A key; the base is the grid's own navigation. A handler that consumes
  // the key sets it to 0; a key left non-zero goes on to the parent.
  virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
  // A mouse press in the viewport; the base selects the data cell under it.
  virtual void MouseDown(QMouseEvent* event);
  // A scroll bar was let go (the thumb released or a scroll click ended).
  virtual void EndScroll() {}

  // The grid's own handling of one key (see KeyDown); true when it used it.
  bool DefaultKeyDown(int key, Qt::KeyboardModifiers shift);
  // Moves the current cell (and with moveAnchor the anchor) to a data cell,
  // scrolls it into view and fires Click when fromUser; false when the cell
  // is not a data cell or SelectCell refused it.
  bool MoveCurrent(int column, int row, bool moveAnchor, bool fromUser);
  // Scrolls so that the current cell is in view.
  void ScrollCurrentIntoView();
  // A press on a row's fixed first cell. Where ranges are allowed the
  // whole row is selected (with extend every row from the anchor's to it),
  // its first data cell current, and a drag that follows goes on by whole
  // rows; elsewhere the row's cell in the current column becomes current.
  // Fires Click; false when SelectCell refused the cell.
  bool SelectRow(int row, bool extend);

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct CellPos {
    int column = -1;
    int row = -1;
  };

  void UpdateClientSize();
  int MaxTopRow() const;
  int MaxLeftCol() const;
  void SyncScrollBars();
  int RowTop(int row) const;
  int ColLeft(int column) const;
  // The width the fixed columns take, their grid lines included.
  int FixedWidth() const;
  // The column after column in the order they are drawn: the fixed ones,
  // then from the left column on.
  int NextShownCol(int column) const { return column + 1 == fixedCols_ ? leftCol_ : column + 1; }
  void PaintCell(QPainter& painter, int column, int row, const QRect& rect);

  std::vector<std::vector<std::string>> cells_;  // [row][column]
  std::vector<int> widths_;
  std::vector<int> heights_;
  int lineWidth_ = 1;
  int fixedCols_ = 1;
  CellPos current_;
  CellPos anchor_;
  int topRow_ = 1;
  int leftCol_ = 1;
  QSize bareSize_;     // the client size with no scroll bar
  int barWidth_ = 0;   // the vertical bar's width
  int barHeight_ = 0;  // the horizontal bar's height
  bool horizontalBar_ = false;
  bool verticalBar_ = false;
  bool dragging_ = false;  // the left button went down on a data cell
  bool rowDrag_ = false;   // ... or on a row's fixed first cell
  GridRect dragStart_;     // the selection when the drag began
  bool syncingScrollBars_ = false;
};

}  // namespace ToolsGUI
