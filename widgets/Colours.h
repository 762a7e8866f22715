#pragma once
// Screen colours of the stored preference colours: the grids and editors
// paint with the colour the director chose, or with a colour of the desktop
// scheme that follows the application's palette.

#include "prefs/Prefs.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace ToolsGUI {

// The screen colour of a stored colour. A plain colour is taken from its
// three low bytes (red lowest, blue highest; the top byte is ignored); a
// desktop-scheme colour is the palette colour that plays the same part as
// the system colour of that index (see the table in Colours.cpp); an index
// the table does not know gives the palette's Base colour.
QColor ScreenColour(PrefsMaster::PrefColour value, const QPalette& palette = QApplication::palette());

}  // namespace ToolsGUI
