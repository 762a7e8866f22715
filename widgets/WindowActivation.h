#pragma once
// Which window of the program the keys belong to. A window manager whose
// focus follows the pointer may, once the window the director worked in has
// closed, make no window active and leave the keyboard to the window under
// the pointer. The keys then reach that window, but Qt takes a window for
// active only when the window system says so: keys meant for the whole
// window, such as Alt and a menu's letter, found none.

class QApplication;

namespace ToolsGUI {

// Makes a window of the program that a key reaches while none of the
// program's windows is active the active one, before the key is handled.
// Installing twice changes nothing.
void InstallActivationByKeys(QApplication& app);

}  // namespace ToolsGUI
