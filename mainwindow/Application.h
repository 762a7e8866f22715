#pragma once
// What the program tells the application object about itself.

namespace TarnelApp {

// Names the application "Tarnel": the caption of the plain box. No display
// name is set, since Qt would append " — " and it to the caption of every
// window, and the program's captions are its own.
void NameApplication();

}  // namespace TarnelApp
