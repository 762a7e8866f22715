#include "mainwindow/RegPanel.h"

#include "model/TourMaster.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace RegPanelGUI {

void FillRoundBox(QComboBox* box) {
  if (box == nullptr) return;
  // The program's own change of the box is not a director's choice.
  const QSignalBlocker quiet(box);
  box->clear();
  for (std::uint32_t round = 1; round <= TheTourMaster.latestRound; ++round)
    box->addItem(QString::number(round));
  box->setCurrentIndex(static_cast<int>(TheTourMaster.currentRound) - 1);
}

}  // namespace RegPanelGUI
