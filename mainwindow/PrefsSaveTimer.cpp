#include "mainwindow/PrefsSaveTimer.h"

#include "tools/ErrorReport.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <QScopedValueRollback>

namespace TarnelGUI {

PrefsSaveTimer::PrefsSaveTimer(QObject* window) : QObject(window), save_(ThePrefs) {
  setObjectName(QStringLiteral("PrefsSaveTimer"));
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
  PrefsMaster::SetPrefsSaver(this);
}

PrefsSaveTimer::~PrefsSaveTimer() {
  if (PrefsMaster::CurrentPrefsSaver() == this) PrefsMaster::SetPrefsSaver(nullptr);
}

void PrefsSaveTimer::Place(const PrefsMaster::WindowBounds& bounds) {
  if (bounds == ThePrefs.WindowRect) return;
  ThePrefs.WindowRect = bounds;
  // A save asked for and still waiting for a held file stays one that
  // tells its refusal.
  if (!timer_.isActive()) retell_ = PrefsMaster::Retell::IfFileChanged;
  timer_.start(SettleMs);
}

PrefsMaster::SaveTry PrefsSaveTimer::SaveNow(PrefsMaster::Retell retell) {
  // A place save due would write the same again after this one.
  if (!trying_) {
    timer_.stop();
    retell_ = retell;
  }
  return Try();
}

void PrefsSaveTimer::Cancel() { timer_.stop(); }

PrefsMaster::SaveTry PrefsSaveTimer::Try() {
  // A try whose box names the refused file runs the event loop under that
  // box: a save that falls due meanwhile (the place the desktop gives the
  // window) is not tried again while the box is open, so that one failed
  // save gives one box; what it carries goes with the next save.
  if (trying_) return PrefsMaster::SaveTry::Refused;
  const QScopedValueRollback<bool> trying(trying_, true);
  const PrefsMaster::SaveTry outcome = save_.Try(retell_);
  if (outcome == PrefsMaster::SaveTry::TryAgain) {
    timer_.start(PrefsMaster::SaveInTries::RetryPause);
  } else {
    timer_.stop();
  }
  return outcome;
}

void PrefsSaveTimer::Fire() {
  // The event loop's own work, also when it runs under a command's modal
  // dialog: heard by no command, as outside every command. A save the disk
  // does not confirm is told to nobody, as at the close.
  const Tools::NotesSuspended outsideEveryCommand;
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [this] { Try(); });
}

}  // namespace TarnelGUI
