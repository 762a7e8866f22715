/*
 * A read-only string grid for viewer dialogs. The constructor sets the row height from the font.
 * Fill writes every cell and sizes the columns and the widget to the text. SelectCell refuses
 * every cell, and KeyDown turns keys into scrolling only.
 */
#include "dialogs/ViewGrid.h"

#include "tools/Text.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>

namespace {

// Room beside a cell's text: the grid draws it 2 pixels in from each side.
constexpr int TextMargin = 6;
// Room above and below a line of text in a row.
constexpr int RowMargin = 4;

}  // namespace

GViewGrid::GViewGrid(QWidget* parent, const char* name, const std::vector<int>& designedWidths, int rowHeight)
    : ToolsGUI::StringGrid(parent, static_cast<int>(designedWidths.size())), designedWidths_(designedWidths) {
  setObjectName(QString::fromLatin1(name));
  TabsMoveBetweenCells = false;
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // A designed height below the font's line height plus RowMargin grows. For example, rowHeight 16
  // with a 15-pixel line gives 19.
  const int height = std::max(rowHeight, fontMetrics().height() + RowMargin);
  SetRowHeight(0, height);
  SetDataRowHeights(height);
}

void GViewGrid::Fill(int rows, const std::function<std::string(int column, int row)>& text, int visibleRows,
                     int designedWidth, int shownColumns) {
  SetRowCount(rows);
  const QFontMetrics metrics = fontMetrics();
  // When sideways, only the first shownColumns columns count towards the width and a horizontal
  // bar is shown. A shownColumns of 0, or of ColCount() or more, shows every column.
  const bool sideways = shownColumns >= 1 && shownColumns < ColCount();
  int width = 0;
  for (int column = 0; column < ColCount(); ++column) {
    int columnWidth = designedWidths_[static_cast<std::size_t>(column)];
    for (int row = 0; row < rows; ++row) {
      std::string cell = text(column, row);
      // Each column is at least its designed width and widens to its widest cell plus TextMargin.
      columnWidth = std::max(columnWidth, metrics.horizontalAdvance(Tools::ToAnsi(cell)) + TextMargin);
      SetCell(column, row, std::move(cell));
    }
    SetColWidth(column, columnWidth);
    if (!sideways || column < shownColumns) width += columnWidth + GridLineWidth();
  }
  // The height covers at most visibleRows rows. With 30 rows and 10 visible the grid scrolls, and
  // the vertical bar's width is added outside.
  const int shown = std::min(rows, visibleRows);
  int height = 0;
  for (int row = 0; row < shown; ++row) height += GetRowHeight(row) + GridLineWidth();
  const bool scrolls = rows > shown;
  SetScrollBars(sideways, scrolls);
  const int outside = 2 * frameWidth() + (scrolls ? ScrollBarExtent() : 0);
  if (sideways) height += horizontalScrollBar()->sizeHint().height();
  // Without sideways scrolling, a grid narrower than designedWidth gives the difference to the
  // last column. For example, 400 designed against 360 measured widens it by 40.
  if (const int missing = designedWidth - (width + outside); !sideways && missing > 0) {
    const int last = ColCount() - 1;
    SetColWidth(last, ColWidth(last) + missing);
    width += missing;
  }
  setMinimumSize(width + outside, height + 2 * frameWidth());
  SetSelection({});
  // Scrolls back to row 1, the first after row 0, and to the first non-fixed column.
  SetTopRow(1);
  SetLeftCol(FixedCols());
}

// Refusing every cell leaves the grid without a selected cell.
bool GViewGrid::SelectCell(int /*column*/, int /*row*/) { return false; }

void GViewGrid::KeyDown(int& key, Qt::KeyboardModifiers /*shift*/) {
  // At least 1, so PageUp and PageDown still move when no full row is visible.
  const int page = std::max(VisibleRowCount(), 1);
  int top = TopRow();
  switch (key) {
    case Qt::Key_Up:
      --top;
      break;
    case Qt::Key_Down:
      ++top;
      break;
    case Qt::Key_PageUp:
      top -= page;
      break;
    case Qt::Key_PageDown:
      top += page;
      break;
    case Qt::Key_Home:
      top = 1;
      break;
    case Qt::Key_End:
      top = RowCount();
      break;
    case Qt::Key_Left:
      SetLeftCol(LeftCol() - 1);
      // Setting key to 0 marks the key as handled.
      key = 0;
      return;
    case Qt::Key_Right:
      SetLeftCol(LeftCol() + 1);
      key = 0;
      return;
    default:
      return;
  }
  SetTopRow(top);
  key = 0;
}

QColor GViewGrid::PaneColour() const {
  // With ButtonFace, the pane takes the palette's button colour instead of the grid's own.
  return ButtonFace ? palette().color(QPalette::Button) : ToolsGUI::StringGrid::PaneColour();
}
