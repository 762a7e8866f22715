#include "mainwindow/PairingReport.h"

#include "dialogs/PairMUI.h"
#include "model/TourMaster.h"

#include <vector>

namespace PairPanelGUI {

void PairingReport(QWidget* owner) {
  const int attempts = TheTourMaster.pairing.Attempts();
  if (attempts < 1 || attempts > PairPars::MaxAttempts) return;
  // Every count not counted until the stored ones are read.
  PairMaster::PairCount model;
  PairMaster::PairCount actual;
  std::vector<PairMaster::PairCount> trials(static_cast<std::size_t>(attempts));
  TheTourMaster.pairing.GetCounts(model, actual, trials);
  PairMUI::ShowMonitor(owner, model, actual, trials);
}

}  // namespace PairPanelGUI
