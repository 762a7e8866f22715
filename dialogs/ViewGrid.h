#pragma once
// The grid of the view-only dialogs: it shows texts and nothing more. No
// cell is ever selected, by the mouse or the keys; the up and down arrows,
// the page, Home and End keys scroll it by rows as its scroll bar does, the
// left and right arrows by columns, and the wheel leaves it alone. Its
// columns are at least as wide as their texts and it is at least tall
// enough to show the rows asked for whole.

#include "widgets/StringGrid.h"

#include <functional>
#include <string>
#include <vector>

class GViewGrid final : public ToolsGUI::StringGrid {
  Q_OBJECT

 public:
  // A grid named name with a column for each designed width (a minimum) and
  // rows at least rowHeight pixels high.
  GViewGrid(QWidget* parent, const char* name, const std::vector<int>& designedWidths, int rowHeight);

  // rows rows of the texts text(column, row); the grid then shows
  // visibleRows of them (all, when fewer) without scrolling, and a scroll
  // bar when there are more. With shownColumns of 1 or more and fewer than
  // the columns, the grid is as wide as that many columns and the columns
  // after the fixed ones scroll behind them; otherwise every column is in
  // view and the last one takes what the grid needs to be designedWidth
  // pixels wide.
  void Fill(int rows, const std::function<std::string(int column, int row)>& text, int visibleRows,
            int designedWidth, int shownColumns = 0);

  // Every cell, the first row and column too, in the colour of a button.
  bool ButtonFace = false;

  // The size Fill made room for, which the grid keeps in a layout.
  QSize sizeHint() const override { return minimumSize(); }

 protected:
  bool SelectCell(int column, int row) override;
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
  QColor PaneColour() const override;

 private:
  std::vector<int> designedWidths_;
};
