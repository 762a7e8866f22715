#include "mainwindow/PrefsSaveTimer.h"

#include "tools/ErrorReport.h"
#include "tools/TextIds.h"

namespace TarnelGUI {

PrefsSaveTimer::PrefsSaveTimer(QObject* window) : QObject(window), save_(ThePrefs) {
  setObjectName(QStringLiteral("PrefsSaveTimer"));
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
}

void PrefsSaveTimer::Place(const PrefsMaster::WindowBounds& bounds) {
  if (bounds == ThePrefs.WindowRect) return;
  ThePrefs.WindowRect = bounds;
  timer_.start(SettleMs);
}

void PrefsSaveTimer::Cancel() { timer_.stop(); }

void PrefsSaveTimer::Fire() {
  // In no command: a save the disk does not confirm is told to nobody, as at
  // the close; the window's place is all that it risks.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [this] {
    if (save_.Try() == PrefsMaster::SaveTry::TryAgain) timer_.start(PrefsMaster::SaveInTries::RetryPause);
  });
}

}  // namespace TarnelGUI
