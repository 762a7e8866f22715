#pragma once
// The Reg glyphs that the register grid and the Edit Player form's tick box
// and games grid draw alike: a yellow dot for a listed player, and a tick
// filled yellow (registered), black (joins the drawn round) or white (leaves
// it).

class QColor;
class QPainter;
class QRect;

namespace ToolsGUI {

// Kinds of Reg glyph.
namespace GlyphKinds {
inline constexpr int Dot = 0;
inline constexpr int YellowTick = 1;
inline constexpr int BlackTick = 2;
inline constexpr int WhiteTick = 3;
}  // namespace GlyphKinds

// Paints one Reg glyph into cell: the background (highlight or pane colour)
// and a tick or a dot of the given kind, centred.
void DrawRegGlyph(QPainter& painter, bool highlight, int kind, const QRect& cell, const QColor& pane,
                  const QColor& highlightColour);
// Paints the tick of the Reg glyphs filled with fill, centred in cell,
// over what the cell shows.
void DrawTickGlyph(QPainter& painter, const QRect& cell, const QColor& fill);

}  // namespace ToolsGUI
