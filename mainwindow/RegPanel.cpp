#include "mainwindow/RegPanel.h"

#include "commands/RoundView.h"
#include "mainwindow/RegGrid.h"
#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/Grid.h"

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

void ListBoards(QComboBox* box, RegGUI::GRegGrid* grid) {
  TheTourMaster.PendingStatus = Tools::NoText;
  const auto chosen = static_cast<std::uint32_t>(box->currentIndex() + 1);
  const std::uint32_t viewed = TheTourMaster.currentRound;
  const auto putBack = [box, viewed] {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(static_cast<int>(viewed) - 1);
  };
  if (chosen == viewed) {
    putBack();
    return;
  }
  if (ToolsGUI::GField::AnyActive()) {
    ToolsGUI::OperatorBox(TextId::MessageCompleteResultFirst);
    ToolsGUI::GField::RecallActive();
    putBack();
    return;
  }
  try {
    switch (RegPanelMaster::ViewRound(chosen)) {
      case RegPanelMaster::RoundViewOutcome::Unchanged:
        putBack();
        return;
      case RegPanelMaster::RoundViewOutcome::RefusedMissingResults:
        ToolsGUI::OperatorBox(TextId::MessageCannotChangeRoundMissingResults);
        putBack();
        return;
      case RegPanelMaster::RoundViewOutcome::NotWritten:
        // Reported; memory is back in the round viewed before.
        putBack();
        break;
      case RegPanelMaster::RoundViewOutcome::Shown:
        break;
    }
  } catch (...) {
    putBack();
    ToolsGUI::ReportSoftwareError(TextId::ModuleRegPanelGUI, TextId::FunctionListBoards,
                                  TextId::MessageNotEnoughMemory);
  }
  // The Reg marks and the new-player row follow the round viewed.
  if (grid != nullptr) grid->Reload();
}

}  // namespace RegPanelGUI
