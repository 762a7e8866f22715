#include "widgets/QtSystemServices.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// The cell alignments: 1 right, 2 centre, anything else left.
constexpr unsigned char AlignRight = 1;
constexpr unsigned char AlignCentre = 2;

Qt::Alignment Horizontal(unsigned char align) {
  switch (align) {
    case AlignRight:
      return Qt::AlignRight;
    case AlignCentre:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

void QtSystemServices::GetWorkArea(int& top, int& left, int& bottom, int& right) {
  top = left = bottom = right = 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  if (!area.isValid()) return;
  // The callers take bottom and right as just past the area (as the
  // system's rectangles are), not as QRect's last pixel.
  top = area.top();
  left = area.left();
  bottom = area.top() + area.height();
  right = area.left() + area.width();
}

CellTextLayout QtSystemServices::LayOutCellText(const QFontMetrics& metrics, unsigned char align, int width,
                                                const QString& text) {
  return CellTextLayout{metrics.elidedText(text, Qt::ElideRight, width),
                        static_cast<int>(Qt::TextSingleLine | Qt::AlignVCenter | Horizontal(align))};
}

int QtSystemServices::DrawCellText(QPainter* painter, unsigned char align, const QRect& rect,
                                   const QString& text) {
  if (painter == nullptr || text.isEmpty()) return 0;
  const QFontMetrics metrics = painter->fontMetrics();
  const CellTextLayout layout = LayOutCellText(metrics, align, rect.width(), text);
  // drawText fills the text's background itself in opaque background mode
  // and clips to the cell.
  painter->drawText(rect, layout.flags, layout.shown);
  return metrics.height();
}

int QtSystemServices::DrawCellTextOnColour(QPainter* painter, const QColor& colour, unsigned char align,
                                           const QRect& rect, const QString& text) {
  if (painter == nullptr) return 0;
  const QBrush previous = painter->background();
  painter->setBackground(colour);
  const int height = DrawCellText(painter, align, rect, text);
  painter->setBackground(previous);
  return height;
}
