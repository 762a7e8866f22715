/*
 * Keeps the texts, column widths and row heights of a grid and draws and navigates it, scrolling
 * by whole rows and columns rather than pixels. Every setter that changes sizes or counts calls
 * SyncScrollBars, which clamps topRow_ and leftCol_ into the scrollable range and loads the two
 * scroll bars with row and column indices; scrollContentsBy reads those indices back when the user
 * moves a bar. All geometry (RowTop, ColLeft, CellRect, CellAt, paintEvent) works from the cached
 * client size, so UpdateClientSize must run before SyncScrollBars whenever the viewport or a bar
 * changes. Key, mouse and scroll work goes through Guarded.
 */
#include "widgets/StringGrid.h"

#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace ToolsGUI {

namespace {

// A lasting empty string, so that Cell can return a reference for a cell outside the grid; a
// reference to a temporary would dangle.
const std::string NoText;

// A key, mouse or scroll handler's work: nothing it throws may leave the
// event handler.
template <typename Handler>
void Guarded(Handler&& handler) {
  // Passes the handler on together with the ids of this module and of the grid event function.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionGridEvent, handler);
}

}  // namespace

// A grid has at least one column. It starts with the header row and one data row, each 24 pixels
// high, and with every column 64 pixels wide.
StringGrid::StringGrid(QWidget* parent, int columns)
    : QAbstractScrollArea(parent),
      cells_(2, std::vector<std::string>(static_cast<std::size_t>(std::max(columns, 1)))),
      widths_(static_cast<std::size_t>(std::max(columns, 1)), 64),
      heights_(2, 24) {
  // Strong focus lets both a click and Tab bring the keys to the grid.
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole viewport itself, so Qt's own background fill would only be painted
  // over.
  viewport()->setAutoFillBackground(false);
  // Both bars start off, which matches horizontalBar_ and verticalBar_ being false; only
  // SetScrollBars turns them on.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The filter lets eventFilter swallow the wheel over the bars and see a scroll click end.
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) bar->installEventFilter(this);
  // Dragging the thumb and letting it go reports the end of the scroll here; eventFilter reports
  // the other kinds of scroll click.
  connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this,
          [this] { Guarded([this] { EndScroll(); }); });
  connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
          [this] { Guarded([this] { EndScroll(); }); });
  // Gives the bars a range for the starting rows; resizeEvent measures again and re-syncs once the
  // viewport has its real size.
  SyncScrollBars();
}

StringGrid::~StringGrid() = default;

void StringGrid::SetRowCount(int rows) {
  // The header row is never removed. New rows take the last row's height, so {24,20,20} grown to 5
  // rows becomes {24,20,20,20,20}.
  rows = std::max(rows, 1);
  const int height = heights_.empty() ? 24 : heights_.back();
  heights_.resize(static_cast<std::size_t>(rows), height);
  cells_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(widths_.size()));
  // A current cell past the new end moves to the last row, with its column kept inside the grid.
  // With only the header left there is no data row, so it is cleared.
  if (current_.row >= rows) {
    current_ = {std::min(current_.column, ColCount() - 1), rows - 1};
    if (rows < 2) current_ = {};
  }
  // An anchor past the end falls back to the current cell, so Selection never spans rows that no
  // longer exist.
  if (anchor_.row >= rows) anchor_ = current_;
  SyncScrollBars();
  viewport()->update();
}

const std::string& StringGrid::Cell(int column, int row) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColCount()) return NoText;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void StringGrid::SetCell(int column, int row, std::string text) {
  // Writes outside the grid are dropped. Equal text skips the repaint, and taking text by value
  // lets a caller move it in.
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColCount()) return;
  std::string& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (cell == text) return;
  cell = std::move(text);
  InvalidateCell(column, row);
}

void StringGrid::SetFixedCols(int columns) {
  // The count is clamped to between 1 and ColCount() - 1, so a scrollable column is left where
  // there is more than one column. For example, with 5 columns SetFixedCols(9) gives 4.
  fixedCols_ = std::clamp(columns, 1, std::max(ColCount() - 1, 1));
  // The left column may not lie inside the fixed block. A current cell that is now fixed is
  // cleared along with its anchor, since only data cells may be current.
  leftCol_ = std::max(leftCol_, fixedCols_);
  if (current_.column >= 0 && current_.column < fixedCols_) current_ = anchor_ = {};
  SyncScrollBars();
  viewport()->update();
}

int StringGrid::FixedWidth() const {
  int width = 0;
  // Each column counts with the grid line to its right. Widths 64 and 40 with a line of 1 give
  // 106.
  for (int column = 0; column < fixedCols_; ++column) width += ColWidth(column) + lineWidth_;
  return width;
}

int StringGrid::ColWidth(int column) const {
  return column >= 0 && column < ColCount() ? widths_[static_cast<std::size_t>(column)] : 0;
}

void StringGrid::SetColWidth(int column, int width) {
  if (column < 0 || column >= ColCount()) return;
  // A width of 0 is allowed, but a row keeps at least 1 pixel in SetRowHeight.
  widths_[static_cast<std::size_t>(column)] = std::max(width, 0);
  SyncScrollBars();
  viewport()->update();
}

int StringGrid::GetRowHeight(int row) const {
  return row >= 0 && row < RowCount() ? heights_[static_cast<std::size_t>(row)] : 0;
}

void StringGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount()) return;
  heights_[static_cast<std::size_t>(row)] = std::max(height, 1);
  SyncScrollBars();
  viewport()->update();
}

void StringGrid::SetDataRowHeights(int height) {
  // Starts at row 1, so the header keeps its own height; heights_ always holds the header, so
  // begin() + 1 is valid.
  std::fill(heights_.begin() + 1, heights_.end(), std::max(height, 1));
  SyncScrollBars();
  viewport()->update();
}

GridRect StringGrid::Selection() const {
  // Without a current cell there is no selection, even if an anchor is left. Otherwise the two
  // corners are put in order: current (3,5) with anchor (1,2) gives (1,2,3,5).
  if (current_.row < 0 || current_.column < 0) return {};
  return {std::min(current_.column, anchor_.column), std::min(current_.row, anchor_.row),
          std::max(current_.column, anchor_.column), std::max(current_.row, anchor_.row)};
}

void StringGrid::SetSelection(const GridRect& rect) {
  // Neither scrolls nor fires Click; it only repaints.
  if (rect.Empty()) {
    current_ = anchor_ = {};
  } else {
    current_ = {rect.left, rect.top};
    anchor_ = {rect.right, rect.bottom};
  }
  viewport()->update();
}

int StringGrid::MaxTopRow() const {
  // Counts back from the last row as many whole rows as fit under the header. With a client height
  // of 100, a header of 24 and rows 24 high, the space is 75 and each row takes 25. Rows 9, 8 and
  // 7 fit, so for 10 rows the result is 7.
  const int space = ClientHeight() - GetRowHeight(0) - lineWidth_;
  int sum = 0;
  int row = RowCount() - 1;
  while (row >= 1 && sum + GetRowHeight(row) + lineWidth_ <= space) {
    sum += GetRowHeight(row) + lineWidth_;
    --row;
  }
  return std::max(row + 1, 1);
}

int StringGrid::MaxLeftCol() const {
  const int space = ClientWidth() - FixedWidth();
  int sum = 0;
  int column = ColCount() - 1;
  // The same as MaxTopRow, but for columns in the width left beside the fixed block; it never goes
  // below fixedCols_.
  while (column >= fixedCols_ && sum + ColWidth(column) + lineWidth_ <= space) {
    sum += ColWidth(column) + lineWidth_;
    --column;
  }
  return std::max(column + 1, fixedCols_);
}

void StringGrid::SetTopRow(int row) {
  // TopLeftChanged fires only when the clamped value really differs.
  row = std::clamp(row, 1, std::max(MaxTopRow(), 1));
  if (row == topRow_) return;
  topRow_ = row;
  SyncScrollBars();
  viewport()->update();
  TopLeftChanged();
}

void StringGrid::SetLeftCol(int column) {
  // Clamped like SetTopRow, between fixedCols_ and MaxLeftCol.
  column = std::clamp(column, fixedCols_, std::max(MaxLeftCol(), fixedCols_));
  if (column == leftCol_) return;
  leftCol_ = column;
  SyncScrollBars();
  viewport()->update();
  TopLeftChanged();
}

int StringGrid::VisibleRowCount() const {
  int count = 0;
  // A row counts only if its bottom edge fits; its line may fall outside. With a client height of
  // 100, the header ends at 25 and rows 24 high end at 49, 74 and 99, while the next would end at
  // 124, so the count is 3.
  int y = GetRowHeight(0) + lineWidth_;
  for (int row = topRow_; row < RowCount(); ++row) {
    y += GetRowHeight(row);
    if (y > ClientHeight()) break;
    y += lineWidth_;
    ++count;
  }
  return count;
}

int StringGrid::VisibleColCount() const {
  int count = 0;
  int x = FixedWidth();
  for (int column = leftCol_; column < ColCount(); ++column) {
    x += ColWidth(column);
    if (x > ClientWidth()) break;
    x += lineWidth_;
    ++count;
  }
  return count;
}

int StringGrid::RowTop(int row) const {
  // A row above topRow_ gets the header's bottom edge, so callers must skip those rows first, as
  // CellRect and InvalidateGridRow do. A result at or past ClientHeight() means the row is out of
  // view.
  if (row == 0) return 0;
  // Stops once past the client area: a row further down is out of view,
  // whatever its exact place, and the grid may have thousands of rows.
  int y = GetRowHeight(0) + lineWidth_;
  const int limit = ClientHeight();
  for (int r = topRow_; r < row && y < limit; ++r) y += GetRowHeight(r) + lineWidth_;
  return y;
}

int StringGrid::ColLeft(int column) const {
  // Fixed columns are laid out from x = 0; scrolled columns start after FixedWidth(), counting
  // from leftCol_.
  if (column < fixedCols_) {
    int x = 0;
    for (int c = 0; c < column; ++c) x += ColWidth(c) + lineWidth_;
    return x;
  }
  int x = FixedWidth();
  const int limit = ClientWidth();
  for (int c = leftCol_; c < column && x < limit; ++c) x += ColWidth(c) + lineWidth_;
  return x;
}

QRect StringGrid::CellRect(int column, int row) const {
  if (column < 0 || column >= ColCount() || row < 0 || row >= RowCount()) return {};
  // Scrolled-off columns and rows have no place on screen; the header row and fixed columns are
  // always placed.
  if ((column >= fixedCols_ && column < leftCol_) || (row > 0 && row < topRow_)) return {};
  const int x = ColLeft(column);
  const int y = RowTop(row);
  if (x >= ClientWidth() || y >= ClientHeight()) return {};
  return {x, y, ColWidth(column), GetRowHeight(row)};
}

bool StringGrid::CellAt(const QPoint& point, int& column, int& row) const {
  // Walks the cells in drawn order, so fixed columns come first and then the columns from
  // leftCol_. A cell's hit area includes the grid line to its right or below, so with column 0 at
  // width 64 the points 0 to 64 all fall in column 0.
  column = row = -1;
  if (point.x() < 0 || point.y() < 0 || point.x() >= ClientWidth() || point.y() >= ClientHeight())
    return false;
  for (int c = 0; c < ColCount(); c = NextShownCol(c)) {
    const int x = ColLeft(c);
    if (x > point.x()) break;
    if (point.x() < x + ColWidth(c) + lineWidth_) {
      column = c;
      break;
    }
  }
  for (int r = 0; r < RowCount(); r = (r == 0 ? topRow_ : r + 1)) {
    const int y = RowTop(r);
    if (y > point.y()) break;
    if (point.y() < y + GetRowHeight(r) + lineWidth_) {
      row = r;
      break;
    }
  }
  // A point past the last column or row, in the empty area, hits nothing.
  if (column < 0 || row < 0) {
    column = row = -1;
    return false;
  }
  return true;
}

void StringGrid::UpdateClientSize() {
  // Qt's maximum viewport size already leaves out a bar that is always on.
  // Asking the bars for their size is dear, and every cell drawn or
  // repainted needs the client size: it is kept here instead.
  barWidth_ = verticalScrollBar()->sizeHint().width();
  barHeight_ = horizontalScrollBar()->sizeHint().height();
  bareSize_ = maximumViewportSize();
  // maximumViewportSize counts a bar only when its policy is AlwaysOn, so adding back the bar the
  // flags say is shown gives the size with no bar at all.
  if (verticalBar_) bareSize_.rwidth() += barWidth_;
  if (horizontalBar_) bareSize_.rheight() += barHeight_;
}

QSize StringGrid::BareClientSize() const { return bareSize_; }

int StringGrid::ScrollBarExtent() const { return barWidth_; }

int StringGrid::ClientWidth() const { return bareSize_.width() - (verticalBar_ ? barWidth_ : 0); }

int StringGrid::ClientHeight() const { return bareSize_.height() - (horizontalBar_ ? barHeight_ : 0); }

void StringGrid::SetScrollBars(bool horizontal, bool vertical) {
  // The size without bars, taken while the policies still match the flags.
  UpdateClientSize();
  const QSize bare = bareSize_;
  horizontalBar_ = horizontal;
  verticalBar_ = vertical;
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Changing a policy can resize the viewport, and so call UpdateClientSize, while the flags and
  // the policies are out of step. The measure taken before is put back.
  bareSize_ = bare;
  SyncScrollBars();
}

void StringGrid::SyncScrollBars() {
  // Positions are clamped into the new maximum first, so a grid that shrank or grew taller moves
  // back.
  const int maxTop = MaxTopRow();
  const int maxLeft = MaxLeftCol();
  const bool moved = topRow_ > maxTop || leftCol_ > maxLeft;
  topRow_ = std::clamp(topRow_, 1, maxTop);
  leftCol_ = std::clamp(leftCol_, fixedCols_, maxLeft);
  // setRange and setValue can call scrollContentsBy; the flag stops that from treating these calls
  // as a user scroll.
  syncingScrollBars_ = true;
  // Bar values are row and column indices, and a page step is a screenful of whole rows or
  // columns.
  verticalScrollBar()->setRange(1, maxTop);
  verticalScrollBar()->setPageStep(std::max(VisibleRowCount(), 1));
  verticalScrollBar()->setValue(topRow_);
  horizontalScrollBar()->setRange(fixedCols_, maxLeft);
  horizontalScrollBar()->setPageStep(std::max(VisibleColCount(), 1));
  horizontalScrollBar()->setValue(leftCol_);
  syncingScrollBars_ = false;
  // Tells a grid when its top row or left column had to come back down.
  if (moved) Guarded([this] { TopLeftChanged(); });
}

// The pixel deltas mean nothing here; the bar values are indices and are read directly.
void StringGrid::scrollContentsBy(int /*dx*/, int /*dy*/) {
  if (syncingScrollBars_) return;
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  if (top == topRow_ && left == leftCol_) return;
  topRow_ = top;
  leftCol_ = left;
  viewport()->update();
  Guarded([this] { TopLeftChanged(); });
}

void StringGrid::InvalidateCell(int column, int row) {
  const QRect rect = CellRect(column, row);
  // Widened to take in the right and bottom grid lines that PaintCell draws with the cell.
  if (!rect.isEmpty()) viewport()->update(rect.adjusted(0, 0, lineWidth_, lineWidth_));
}

void StringGrid::InvalidateGridRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  // The whole width is repainted, fixed columns included.
  if (row > 0 && row < topRow_) return;
  const int y = RowTop(row);
  if (y < ClientHeight()) viewport()->update(0, y, ClientWidth(), GetRowHeight(row) + lineWidth_);
}

QColor StringGrid::PaneColour() const { return palette().color(QPalette::Base); }

bool StringGrid::SelectCell(int /*column*/, int /*row*/) { return true; }

void StringGrid::DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                          const CellState& /*state*/) {
  // Keeps 2 pixels clear at each side; the clip and the pen were already set by PaintCell.
  painter.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   Tools::ToAnsi(Cell(column, row)));
}

void StringGrid::PaintCell(QPainter& painter, int column, int row, const QRect& rect) {
  CellState state;
  // Fixed cells are never drawn as selected or focused.
  state.fixed = column < fixedCols_ || row == 0;
  state.selected = !state.fixed && Selection().Contains(column, row);
  state.focused = !state.fixed && hasFocus() && column == current_.column && row == current_.row;
  const QPalette& colours = palette();
  QColor background = PaneColour();
  QColor text = colours.color(QPalette::Text);
  if (state.fixed) {
    background = colours.color(QPalette::Button);
    text = colours.color(QPalette::ButtonText);
  } else if (state.selected) {
    background = colours.color(QPalette::Highlight);
    text = colours.color(QPalette::HighlightedText);
  }
  painter.fillRect(rect, background);
  // Each cell owns the grid line to its right and the one below it, which is why widths and
  // heights are summed with lineWidth_ everywhere.
  painter.fillRect(QRect(rect.right() + 1, rect.top(), lineWidth_, rect.height() + lineWidth_),
                   colours.color(QPalette::Mid));
  painter.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + lineWidth_, lineWidth_),
                   colours.color(QPalette::Mid));
  // Saved and restored, so that whatever an overriding DrawCell does to the clip, pen or font does
  // not carry over to the next cell.
  painter.save();
  painter.setClipRect(rect);
  painter.setPen(text);
  DrawCell(painter, column, row, rect, state);
  painter.restore();
  // The dotted focus frame is drawn after DrawCell, so it lies on top of the cell's own drawing.
  if (state.focused) {
    painter.save();
    QPen pen(colours.color(QPalette::Text));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
  }
}

void StringGrid::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  // The Window colour shows past the last row and column.
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
  const int width = ClientWidth();
  const int height = ClientHeight();
  for (int row = 0; row < RowCount(); row = (row == 0 ? topRow_ : row + 1)) {
    const int y = RowTop(row);
    // Rows and columns are walked in drawn order and stop at the first one that begins outside the
    // client area.
    if (y >= height) break;
    for (int column = 0; column < ColCount(); column = NextShownCol(column)) {
      const int x = ColLeft(column);
      if (x >= width) break;
      PaintCell(painter, column, row, QRect(x, y, ColWidth(column), GetRowHeight(row)));
    }
  }
}

bool StringGrid::MoveCurrent(int column, int row, bool moveAnchor, bool fromUser) {
  // Only data cells can become current: no header row and no fixed column.
  if (column < fixedCols_ || column >= ColCount() || row < 1 || row >= RowCount()) return false;
  if (!SelectCell(column, row)) return false;
  current_ = {column, row};
  // With no anchor yet, an extending move starts its range at the new cell itself.
  if (moveAnchor || anchor_.row < 0) anchor_ = current_;
  ScrollCurrentIntoView();
  viewport()->update();
  // Click fires only for moves the user made; SelectRow and a drag fire it themselves at the right
  // time.
  if (fromUser) Click();
  return true;
}

void StringGrid::ScrollCurrentIntoView() {
  if (current_.row < 1 || current_.column < fixedCols_) return;
  // The first row or column from which the current one is still wholly in
  // view, counted back from it so that a jump to the end of a long register
  // costs no more than a screen.
  const auto firstShowing = [this](int last, int lowest, int space, auto size) {
    int used = 0;
    int first = last;
    while (first >= lowest && used + size(first) <= space) {
      used += size(first) + lineWidth_;
      --first;
    }
    // With a row space of 75 and rows 24 high, the current row 20 uses 25, 50 and then 75 with
    // rows 19 and 18, so 18 is returned. The last row's own line need not fit.
    return std::min(std::max(first + 1, lowest), last);
  };
  const int rowSpace = ClientHeight() - GetRowHeight(0) - lineWidth_;
  const int columnSpace = ClientWidth() - FixedWidth();
  if (current_.row < topRow_) {
    SetTopRow(current_.row);
  } else {
    // Taking the larger value scrolls forward only when the current row would fall off the bottom.
    SetTopRow(std::max(topRow_,
                       firstShowing(current_.row, 1, rowSpace, [this](int r) { return GetRowHeight(r); })));
  }
  if (current_.column < leftCol_) {
    SetLeftCol(current_.column);
  } else {
    SetLeftCol(std::max(leftCol_, firstShowing(current_.column, fixedCols_, columnSpace,
                                               [this](int c) { return ColWidth(c); })));
  }
}

bool StringGrid::DefaultKeyDown(int key, Qt::KeyboardModifiers shift) {
  const int lastRow = RowCount() - 1;
  const int lastColumn = ColCount() - 1;
  // A grid with no data row or no data column uses no key.
  if (lastRow < 1 || lastColumn < fixedCols_) return false;
  // With no current cell, moves count from the first data cell.
  int column = std::max(current_.column, fixedCols_);
  int row = std::max(current_.row, 1);
  const bool control = shift.testFlag(Qt::ControlModifier);
  // Control matters only for Home and End; without it they stay in the current row.
  const bool extend = AllowRangeSelection && shift.testFlag(Qt::ShiftModifier);
  switch (key) {
    case Qt::Key_Up:
      row = std::max(row - 1, 1);
      break;
    case Qt::Key_Down:
      row = std::min(row + 1, lastRow);
      break;
    case Qt::Key_Left:
      column = std::max(column - 1, fixedCols_);
      break;
    case Qt::Key_Right:
      column = std::min(column + 1, lastColumn);
      break;
    case Qt::Key_PageUp:
      row = std::max(row - std::max(VisibleRowCount(), 1), 1);
      break;
    case Qt::Key_PageDown:
      row = std::min(row + std::max(VisibleRowCount(), 1), lastRow);
      break;
    case Qt::Key_Home:
      if (control) row = 1;
      column = fixedCols_;
      break;
    case Qt::Key_End:
      if (control) row = lastRow;
      column = lastColumn;
      break;
    case Qt::Key_Tab:
      if (!TabsMoveBetweenCells) return false;
      // Tab wraps to the next row's first data column. At the last cell it stays put but still
      // uses the key, so Tab never leaves the grid here.
      if (column < lastColumn) {
        ++column;
      } else if (row < lastRow) {
        column = fixedCols_;
        ++row;
      }
      return MoveCurrent(column, row, true, true) || true;
    case Qt::Key_Backtab:
      if (!TabsMoveBetweenCells) return false;
      if (column > fixedCols_) {
        --column;
      } else if (row > 1) {
        column = lastColumn;
        --row;
      }
      return MoveCurrent(column, row, true, true) || true;
    default:
      return false;
  }
  // The key counts as used even when SelectCell refused the cell.
  MoveCurrent(column, row, !extend, true);
  return true;
}

void StringGrid::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (DefaultKeyDown(key, shift)) key = 0;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  // The key is copied into an int so that KeyDown can zero it. If KeyDown throws before zeroing
  // it, the key goes on to the base class.
  Guarded([&] { KeyDown(key, event->modifiers()); });
  if (key == 0) {
    event->accept();
  } else {
    // The base handler ignores the event, so the key can reach the parent.
    QAbstractScrollArea::keyPressEvent(event);
  }
}

bool StringGrid::event(QEvent* event) {
  // Tab and Shift+Tab are taken here, before QWidget::event could use them to move the focus to
  // the next widget.
  if (event->type() == QEvent::KeyPress && TabsMoveBetweenCells) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void StringGrid::MouseDown(QMouseEvent* event) {
  int column = -1;
  int row = -1;
  // A press on the header, a fixed column or empty space selects nothing; SelectRow handles
  // presses on fixed cells.
  if (!CellAt(event->position().toPoint(), column, row) || column < fixedCols_ || row < 1) return;
  if (event->button() != Qt::LeftButton) return;
  const bool extend = AllowRangeSelection && event->modifiers().testFlag(Qt::ShiftModifier);
  // Without range selection no drag is followed, and mouseMoveEvent returns at once.
  dragging_ = AllowRangeSelection;
  rowDrag_ = false;
  dragStart_ = Selection();
  MoveCurrent(column, row, !extend, true);
  // Taken again after Click, which may change the selection, so that a release without a drag
  // finds no change and fires no second Click.
  dragStart_ = Selection();
}

bool StringGrid::SelectRow(int row, bool extend) {
  // Without ranges only one cell is current, so the row's cell in the current column is taken, or
  // the first data column when there is none.
  if (!AllowRangeSelection) return MoveCurrent(std::max(current_.column, fixedCols_), row, true, true);
  const int anchorRow = extend && anchor_.row >= 1 ? anchor_.row : row;
  // fromUser is false, so Click fires once below, after the anchor is put at the last column.
  // Extending from anchor row 3 to row 7 selects all columns of rows 3 to 7.
  if (!MoveCurrent(fixedCols_, row, true, false)) return false;
  anchor_ = {ColCount() - 1, anchorRow};
  dragging_ = rowDrag_ = true;
  viewport()->update();
  Click();
  // What Click made of the selection is where a drag starts from.
  dragStart_ = Selection();
  return true;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  // The focus comes first, so the frame of the new current cell is drawn.
  setFocus(Qt::MouseFocusReason);
  Guarded([&] { MouseDown(event); });
  event->accept();
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint point = event->position().toPoint();
  int column = -1;
  int row = -1;
  // The point is clamped into the client area, so a drag past an edge picks the cell at that edge.
  // A part-shown edge cell is then scrolled into view by MoveCurrent.
  const QPoint inside(std::clamp(point.x(), 0, std::max(ClientWidth() - 1, 0)),
                      std::clamp(point.y(), 0, std::max(ClientHeight() - 1, 0)));
  if (!CellAt(inside, column, row)) return;
  // A row drag keeps the first data column current, while the anchor stays at the last column, so
  // whole rows are selected.
  column = rowDrag_ ? fixedCols_ : std::max(column, fixedCols_);
  row = std::max(row, 1);
  if (column == current_.column && row == current_.row) return;
  Guarded([&] { MoveCurrent(column, row, false, false); });
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  // The press already fired Click; a second one fires only if the drag changed the selection.
  const bool dragged = dragging_ && Selection() != dragStart_;
  dragging_ = rowDrag_ = false;
  if (dragged) Guarded([this] { Click(); });
  event->accept();
}

void StringGrid::wheelEvent(QWheelEvent* event) {
  // The wheel never scrolls a grid: a director's stray turn of the wheel
  // must not move the register away from the player being edited.
  event->accept();
}

void StringGrid::resizeEvent(QResizeEvent* event) {
  // The base class first, then a new measurement, then a re-sync, because a new height changes how
  // many rows fit and so the maximum top row.
  QAbstractScrollArea::resizeEvent(event);
  UpdateClientSize();
  SyncScrollBars();
}

void StringGrid::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // A style or font change can change a bar's size hint; only the cache is refreshed here, and the
  // scroll range is left as it is.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) UpdateClientSize();
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  const bool scrollBar = watched == verticalScrollBar() || watched == horizontalScrollBar();
  // Not even over its scroll bars does the wheel scroll a grid.
  if (scrollBar && event->type() == QEvent::Wheel) return true;
  if (scrollBar && event->type() == QEvent::MouseButtonRelease) {
    // watched is one of the two bars here, so the cast holds.
    const bool slider = static_cast<QScrollBar*>(watched)->isSliderDown();
    // A released thumb reports through sliderReleased; any other scroll
    // click ends here.
    if (!slider) {
      // Queued, so EndScroll runs only after the bar has finished handling the release.
      QMetaObject::invokeMethod(
          this, [this] { Guarded([this] { EndScroll(); }); }, Qt::QueuedConnection);
    }
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace ToolsGUI
