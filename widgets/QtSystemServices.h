#pragma once
// The screen and painting services over Qt: the work area of the primary
// screen and one line of text drawn into a grid cell.

#include "tools/SystemServices.h"

#include <Qt>

class QFontMetrics;

// What DrawCellText draws: the text as it fits the cell and the Qt flags.
struct CellTextLayout {
  QString shown;  // the text, cut and ended with an ellipsis when too wide
  int flags = 0;  // one line, vertical centre and the horizontal alignment
};

// The Qt services; install one with Tools::SetSystemServices.
class QtSystemServices : public Tools::SystemServices {
 public:
  void GetWorkArea(int& top, int& left, int& bottom, int& right) override;
  int DrawCellText(QPainter* painter, unsigned char align, const QRect& rect, const QString& text) override;
  int DrawCellTextOnColour(QPainter* painter, const QColor& colour, unsigned char align, const QRect& rect,
                           const QString& text) override;

  // The layout of text in a cell width pixels wide in the given font.
  static CellTextLayout LayOutCellText(const QFontMetrics& metrics, unsigned char align, int width,
                                       const QString& text);
};
