#pragma once
// The preferences saved for the main window once a resize or move has
// ended. A drag sends the window a stream of such events; each one restarts
// a short single-shot timer, so the file is written once, after the last.
// The window's thread never waits for the file: while another copy's write
// holds it, the timer tries again a little later (PrefsMaster::SaveInTries),
// and the director's drag goes on meanwhile.

#include "prefs/Prefs.h"

#include <QObject>
#include <QTimer>

namespace TarnelGUI {

class PrefsSaveTimer final : public QObject {
  Q_OBJECT

 public:
  // How long the window must be still before its place is saved: longer
  // than the gap between two events of one drag.
  static constexpr int SettleMs = 250;

  // A child of the window, which it saves ThePrefs for.
  explicit PrefsSaveTimer(QObject* window);

  // A resize or move that left the window at bounds: they go into
  // ThePrefs, and the save is due once the window has been still for
  // SettleMs (a save that waits for a held file goes on from there, its
  // tries counted on). Bounds as ThePrefs holds them already change nothing,
  // as when the desktop confirms a place the window was given.
  void Place(const PrefsMaster::WindowBounds& bounds);
  // The close saves by itself, waiting there for a held file: a save still
  // pending would only write the same again after it.
  void Cancel();
  // True while a save is due or waits for a held file.
  bool Pending() const { return timer_.isActive(); }

 private:
  void Fire();

  QTimer timer_;
  PrefsMaster::SaveInTries save_;
};

}  // namespace TarnelGUI
