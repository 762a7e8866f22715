#pragma once
// The preferences saved for the main window: its place once a resize or
// move has ended, and every save the start-up and the commands ask for
// while the window runs. A drag sends the window a stream of such events;
// each one restarts a short single-shot timer, so the file is written once,
// after the last. The window's thread never waits for the file: while
// another copy's write holds it, the timer tries again a little later
// (PrefsMaster::SaveInTries), and the director's work goes on meanwhile.
// Only the close waits (GPrefsTube::SaveWaiting).

#include "prefs/Prefs.h"

#include <QObject>
#include <QTimer>

namespace TarnelGUI {

class PrefsSaveTimer final : public QObject, public PrefsMaster::PrefsSaver {
  Q_OBJECT

 public:
  // How long the window must be still before its place is saved: longer
  // than the gap between two events of one drag.
  static constexpr int SettleMs = 250;

  // A child of the window, which it saves ThePrefs for; the saver of
  // ThePrefs (PrefsMaster::SetPrefsSaver) for as long as it lives.
  explicit PrefsSaveTimer(QObject* window);
  ~PrefsSaveTimer() override;
  PrefsSaveTimer(const PrefsSaveTimer&) = delete;
  PrefsSaveTimer& operator=(const PrefsSaveTimer&) = delete;

  // A resize or move that left the window at bounds: they go into
  // ThePrefs, and the save is due once the window has been still for
  // SettleMs (a save that waits for a held file goes on from there, its
  // tries counted on). Bounds as ThePrefs holds them already change nothing,
  // as when the desktop confirms a place the window was given. A place save
  // refused as the last refusal told was, with the file as it was then,
  // shows no box (PrefsMaster::Retell::IfFileChanged).
  void Place(const PrefsMaster::WindowBounds& bounds);
  // A save asked for now (GPrefsTube::Save): one try at once, heard by the
  // work that asked, telling a refusal as retell says; a file held by
  // another copy's write is tried again from the timer, as a place save
  // is. A place save due is made by it.
  PrefsMaster::SaveTry SaveNow(PrefsMaster::Retell retell) override;
  // The close saves by itself, waiting there for a held file: a save still
  // pending would only write the same again after it.
  void Cancel();
  // True while a save is due or waits for a held file.
  bool Pending() const { return timer_.isActive(); }

 private:
  void Fire();
  // One try of the save; the timer set for the next one when it is due.
  PrefsMaster::SaveTry Try();

  QTimer timer_;
  PrefsMaster::SaveInTries save_;
  bool trying_ = false;  // a try runs: its refusal box may be open over the event loop
  // Whether the save due tells a refusal told already: only a place save
  // does not, so that a file that stays refused is not named again at
  // every move of the window.
  PrefsMaster::Retell retell_ = PrefsMaster::Retell::Always;
};

}  // namespace TarnelGUI
