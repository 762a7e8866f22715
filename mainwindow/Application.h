#pragma once
// What the program tells the application object about itself.

namespace TarnelApp {

// Names the application "Tarnel": the caption of the plain box. No display
// name is set, since Qt would append " — " and it to the caption of every
// window, and the program's captions are its own.
void NameApplication();

// Gives the application the program's icon, a corner of a Go board with a
// black and a white stone, at each size it is drawn in, so that every window,
// the task bar and the About box show it.
void GiveApplicationIcon();

}  // namespace TarnelApp
