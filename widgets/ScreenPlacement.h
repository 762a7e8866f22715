#pragma once
// Where a form or dialog opens: centred on the window it belongs to and
// wholly on the available area of that window's screen (the screen less
// its panels), so that no button of it lies below the screen's edge however
// low the main window stands. Every form and dialog the program opens is
// placed here as it shows, at the size its controls have given it. One the
// director moved opens where he put it, made afresh or not, and is moved
// only as far as it must be to lie wholly on the screen.

#include <QRect>
#include <QShowEvent>
#include <QSize>

class QWidget;

namespace ToolsGUI {

// Where a window whose frame (title bar and borders included) is frame
// opens over the frame over within area: centred on over, then moved as
// little as needed to lie wholly in area. A frame larger than area keeps
// its top left corner, and so its title bar, on it.
QRect PlacedFrame(const QRect& frame, const QRect& over, const QRect& area);

// frame moved as little as needed to lie wholly in area; a frame larger
// than area keeps its top left corner on it.
QRect KeptFrame(const QRect& frame, const QRect& area);

// Where a window whose frame is frame goes beside the frame beside,
// covering none of it, within area: on its right, else its left, below it,
// else above it, whichever first holds the frame whole, level with beside's
// middle as far as area allows. When no side holds it, it goes to the side
// with the most room and is made smaller to fit, down to minimum; when not
// even that fits, it is placed over beside (PlacedFrame).
QRect FrameBeside(const QRect& frame, const QSize& minimum, const QRect& beside, const QRect& area);

// The window a dialog or box opening now belongs to: the active window,
// else the modal dialog in force, else the program's visible main window.
// No window is active for a moment after a dialog closes (the window
// system has not yet activated the one below), and a dialog opened then
// belongs to the main window all the same. nullptr with none of them.
QWidget* DialogOwner();

// Moves window, a top-level form or dialog about to show or shown, to where
// PlacedFrame puts it over the window it belongs to (its parent's window,
// else DialogOwner; with neither, over the middle of the screen) on that
// window's screen. Until a window manager has framed it, its frame is taken
// to be as wide as that of the window it belongs to.
//
// A window of a type the director has moved (it stood elsewhere than the
// program last placed it, as it closed or as the program moved it again)
// opens where he left the last one instead, moved only as far as needed to
// lie wholly on the screen. The program's own places (PlaceOnScreen,
// KeepOnScreen, PlaceBeside) are never taken for his. A message box is
// always centred: each speaks of the window it stands over.
//
// Every place given here is asked for once more as the window system shows
// the window: a window manager may frame a window off the place asked for.
void PlaceOnScreen(QWidget& window);

// Leaves window (top-level, shown before) where it stands, moved only as
// far as needed to lie wholly on the available area of its screen.
void KeepOnScreen(QWidget& window);

// Moves window (top-level) beside the window beside, covering none of it
// (FrameBeside on beside's screen), and makes it smaller when it must.
void PlaceBeside(QWidget& window, const QWidget& beside);

// Moves window (top-level, not yet shown) to the middle of the available
// area of its screen, at the size it will show at, moved as little as
// needed to lie wholly on it: the main window's first place.
void CentreOnScreen(QWidget& window);

// True while window (top-level, shown or hidden) stands where the program
// last placed it (PlaceOnScreen, KeepOnScreen, PlaceBeside); false once the
// director has moved it, or when the program never placed it.
bool StandsWherePlaced(const QWidget& window);

// The frame of window (top-level) as it stands on the screen: its own area
// with the frame the window system has put around it.
QRect WindowFrame(const QWidget& window);

// Forgets the places the director moved windows to (a fresh start for each
// test).
void ForgetMovedPlaces();

// One of Qt's own dialogs, placed by PlaceOnScreen whenever the program
// shows it.
template <typename Dialog>
class OnScreen final : public Dialog {
 public:
  using Dialog::Dialog;

 protected:
  void showEvent(QShowEvent* event) override {
    Dialog::showEvent(event);
    // Not when the window system shows it again (back from an icon).
    if (!event->spontaneous()) PlaceOnScreen(*this);
  }
};

}  // namespace ToolsGUI
