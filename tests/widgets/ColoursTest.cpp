#include "widgets/Colours.h"

#include <gtest/gtest.h>

namespace {

using PrefsMaster::PrefColour;
using PrefsMaster::SystemColour;
namespace DefaultColours = PrefsMaster::DefaultColours;
using ToolsGUI::ScreenColour;

// A palette in which every group and role has a colour of its own.
QPalette DistinctPalette() {
  QPalette palette;
  int n = 1;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor::fromRgb(n, 2 * n, 3 * n));
      ++n;
    }
  }
  return palette;
}

TEST(ScreenColour, PlainColoursKeepRedInTheLowByte) {
  struct Case {
    PrefColour value;
    QColor expected;
  } cases[] = {
      {0x00FFFF, QColor(255, 255, 0)},       // yellow, the edit colour's default
      {0x0000FF, QColor(255, 0, 0)},         // red
      {0xFF0000, QColor(0, 0, 255)},         // blue
      {0x00FF00, QColor(0, 255, 0)},         // green
      {0x123456, QColor(0x56, 0x34, 0x12)},  // each byte in its place
      {0x000000, QColor(0, 0, 0)},
      {0x02000080, QColor(0x80, 0, 0)},  // a top byte without the system flag is ignored
  };
  const QPalette palette = DistinctPalette();
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenColour(c.value, palette), c.expected) << std::hex << c.value;
  }
}

TEST(ScreenColour, StoredDefaultsFollowThePalettePassedIn) {
  struct Case {
    const char* name;
    PrefColour value;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
  } cases[] = {
      {"Pane", DefaultColours::Pane, QPalette::Active, QPalette::Base},
      {"Sleep", DefaultColours::Sleep, QPalette::Inactive, QPalette::HighlightedText},
      {"Entry", DefaultColours::Entry, QPalette::Active, QPalette::Highlight},
      {"Highlight", DefaultColours::Highlight, QPalette::Active, QPalette::Highlight},
      {"window text", SystemColour(8), QPalette::Active, QPalette::Text},
      {"grey text", SystemColour(17), QPalette::Disabled, QPalette::Text},
      {"button face", SystemColour(15), QPalette::Active, QPalette::Button},
      {"info background", SystemColour(24), QPalette::Active, QPalette::ToolTipBase},
      {"menu bar", SystemColour(30), QPalette::Active, QPalette::Window},
  };
  const QPalette palette = DistinctPalette();
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenColour(c.value, palette), palette.color(c.group, c.role)) << c.name;
  }
  // The default of the edit colour is a plain colour, whatever the palette.
  EXPECT_EQ(ScreenColour(DefaultColours::Edit, palette), QColor(Qt::yellow));
}

TEST(ScreenColour, UnknownIndicesGiveTheBaseAndOnlyTheLowByteCounts) {
  const QPalette palette = DistinctPalette();
  // Index 25 has no system colour; 31 and above lie past the table.
  for (const int index : {25, 31, 64, 255}) {
    EXPECT_EQ(ScreenColour(SystemColour(index), palette), palette.color(QPalette::Active, QPalette::Base))
        << index;
  }
  // Only the low byte names the index.
  EXPECT_EQ(ScreenColour(SystemColour(0x100 | 13), palette),
            palette.color(QPalette::Active, QPalette::Highlight));
  // The default palette argument is the application's.
  EXPECT_EQ(ScreenColour(SystemColour(5)), QApplication::palette().color(QPalette::Active, QPalette::Base));
}

}  // namespace
