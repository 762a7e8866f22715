#include "widgets/Colours.h"

#include <array>
#include <cstdint>

namespace {

// The palette colour that stands for a system colour.
struct PaletteColour {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;
constexpr QPalette::ColorGroup Disabled = QPalette::Disabled;

// The system colours by index. The caption colours become the selection
// colours, active or inactive, since a palette has no caption; the frame
// and 3D colours become the bevel shades of the palette.
constexpr std::array<PaletteColour, 31> SystemColours = {{
    {Active, QPalette::Button},             // 0 scroll bar track
    {Active, QPalette::Dark},               // 1 desktop
    {Active, QPalette::Highlight},          // 2 active caption
    {Inactive, QPalette::Highlight},        // 3 inactive caption
    {Active, QPalette::Window},             // 4 menu background
    {Active, QPalette::Base},               // 5 window background
    {Active, QPalette::Shadow},             // 6 window frame
    {Active, QPalette::WindowText},         // 7 menu text
    {Active, QPalette::Text},               // 8 window text
    {Active, QPalette::HighlightedText},    // 9 caption text
    {Active, QPalette::Window},             // 10 active border
    {Active, QPalette::Window},             // 11 inactive border
    {Active, QPalette::Mid},                // 12 application workspace
    {Active, QPalette::Highlight},          // 13 selection
    {Active, QPalette::HighlightedText},    // 14 selected text
    {Active, QPalette::Button},             // 15 button face
    {Active, QPalette::Dark},               // 16 button shadow
    {Disabled, QPalette::Text},             // 17 grey (disabled) text
    {Active, QPalette::ButtonText},         // 18 button text
    {Inactive, QPalette::HighlightedText},  // 19 inactive caption text
    {Active, QPalette::Light},              // 20 button highlight
    {Active, QPalette::Shadow},             // 21 3D dark shadow
    {Active, QPalette::Midlight},           // 22 3D light
    {Active, QPalette::ToolTipText},        // 23 tool tip text
    {Active, QPalette::ToolTipBase},        // 24 tool tip background
    {Active, QPalette::Base},               // 25 has no system colour
    {Active, QPalette::Link},               // 26 hot-tracked item
    {Active, QPalette::Highlight},          // 27 active caption gradient
    {Inactive, QPalette::Highlight},        // 28 inactive caption gradient
    {Active, QPalette::Highlight},          // 29 selected menu item
    {Active, QPalette::Window},             // 30 menu bar
}};

// An index past the table: the window background, as for index 25.
constexpr PaletteColour UnknownSystemColour = {Active, QPalette::Base};

// The top bit marks a desktop-scheme colour; its index is the low byte.
constexpr std::uint32_t SystemColourFlag = 0x80000000u;
constexpr std::uint32_t ByteMask = 0xFFu;

}  // namespace

namespace ToolsGUI {

QColor ScreenColour(PrefsMaster::PrefColour value, const QPalette& palette) {
  const auto bits = static_cast<std::uint32_t>(value);
  if ((bits & SystemColourFlag) != 0) {
    const std::uint32_t index = bits & ByteMask;
    const PaletteColour colour = index < SystemColours.size() ? SystemColours[index] : UnknownSystemColour;
    return palette.color(colour.group, colour.role);
  }
  return QColor(static_cast<int>(bits & ByteMask), static_cast<int>((bits >> 8) & ByteMask),
                static_cast<int>((bits >> 16) & ByteMask));
}

}  // namespace ToolsGUI
