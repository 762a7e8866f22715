/*
 * Draws the Reg glyphs. DrawRegGlyph fills the cell, then draws either a tick (through
 * DrawTickGlyph, with a fill chosen by kind) or a yellow dot. Both shapes are scaled to the cell
 * and moved by GlyphOffset, and the painter's state is restored afterwards.
 */
#include "widgets/Glyphs.h"

#include <QColor>
#include <QPainter>
#include <QPolygon>
#include <QRect>

#include <algorithm>
#include <array>

namespace ToolsGUI {

namespace {

// The tick of the Reg glyphs in a 16 x 13 design box.
constexpr std::array<QPoint, 6> TickPoints = {QPoint(1, 8),  QPoint(6, 13), QPoint(15, 4),
                                              QPoint(13, 2), QPoint(6, 9),  QPoint(3, 6)};
// Where a glyph sits against the centre of its cell.
constexpr QPoint GlyphOffset(2, -1);

}  // namespace

void DrawTickGlyph(QPainter& painter, const QRect& cell, const QColor& fill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  const int width = cell.width();
  const int height = cell.height();
  // d is the tick's height: the cell's width or 8/10 of its height, whichever is smaller. w keeps
  // the 16:13 design ratio. For a 20 x 20 cell, d = min(20, 16) = 16 and w = 19, so x0 = left + 0
  // + 2 and y0 = top + 2 - 1. When d is the width, w is wider than the cell, so the centring
  // offset is clamped to 0.
  const int d = std::min(width, height * 8 / 10);
  const int w = d * 16 / 13;
  const int x0 = cell.left() + std::max((width - w) / 2, 0) + GlyphOffset.x();
  const int y0 = cell.top() + std::max((height - d) / 2, 0) + GlyphOffset.y();
  QPolygon tick;
  // Each design point is scaled with integer division: x by w/16, y by d/13.
  for (const QPoint& point : TickPoints) tick << QPoint(x0 + w * point.x() / 16, y0 + d * point.y() / 13);
  painter.setBrush(fill);
  painter.drawPolygon(tick);
  painter.restore();
}

void DrawRegGlyph(QPainter& painter, bool highlight, int kind, const QRect& cell, const QColor& pane,
                  const QColor& highlightColour) {
  painter.fillRect(cell, highlight ? highlightColour : pane);
  if (kind != GlyphKinds::Dot) {
    // Any kind other than Dot and the three named ticks gets a green tick.
    const QColor fill = kind == GlyphKinds::YellowTick  ? QColor(Qt::yellow)
                        : kind == GlyphKinds::BlackTick ? QColor(Qt::black)
                        : kind == GlyphKinds::WhiteTick ? QColor(Qt::white)
                                                        : QColor(Qt::green);
    DrawTickGlyph(painter, cell, fill);
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  const int width = cell.width();
  const int height = cell.height();
  // The dot's diameter is 5/16 of the cell's smaller side; the ellipse is drawn one pixel narrower
  // than e.
  const int e = std::min(height * 5 / 16, width * 5 / 16);
  painter.setBrush(Qt::yellow);
  painter.drawEllipse(QRect(cell.left() + GlyphOffset.x() + (width - e) / 2,
                            cell.top() + GlyphOffset.y() + (height - e) / 2, e - 1, e - 1));
  painter.restore();
}

}  // namespace ToolsGUI
