#include "dialogs/MonitorForm.h"

#include "dialogs/MonitorTube.h"
#include "dialogs/ReportHelp.h"
#include "dialogs/ViewGrid.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
const std::vector<int> CountWidths = {64, 64, 92, 82};
const std::vector<int> SleeperWidths = {108, 124};
constexpr int CountGridWidth = 328;
constexpr int SleeperGridWidth = 257;
constexpr int CountRowHeight = 0;  // as the font needs
constexpr int SleeperRowHeight = 18;
constexpr int SleepLabelWidth = 50;
constexpr int Margin = 8;
constexpr int RightMargin = 11;
constexpr int Gap = 11;
constexpr int BevelGap = 13;  // the sleeper grid to the label's frame
constexpr int BevelMargin = 4;
// The heading row, MODEL, ACTUAL and the trials of the usual three
// attempts show without scrolling; all the rows of a sleeper grid at its
// smallest.
constexpr int CountRowsShown = 6;
constexpr int SleeperRowsShown = 7;

}  // namespace

TMonitorFrm::TMonitorFrm(QWidget* owner, const MonitorMaster::MMonitorTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionPairingReport) + tube->Title)),
      CountGrid(new GViewGrid(this, "CountGrid", CountWidths, CountRowHeight)),
      SleeperGrid(new GViewGrid(this, "SleeperGrid", SleeperWidths, SleeperRowHeight)),
      SleepLbl(DesignedLabel("Players NOT playing this round", "SleepLbl", this)) {
  CountGrid->Fill(
      tube->CountRowCount(), [tube](int column, int row) { return tube->CountText(column, row); },
      CountRowsShown, CountGridWidth);
  SleeperGrid->ButtonFace = true;
  SleeperGrid->Fill(
      tube->SleeperRowCount(), [tube](int column, int row) { return tube->SleeperText(column, row); },
      SleeperRowsShown, SleeperGridWidth);
  SleepLbl->setAlignment(Qt::AlignCenter);
  SleepLbl->setWordWrap(true);
  SleepLbl->setFrameStyle(QFrame::Box | QFrame::Raised);
  SleepLbl->setMargin(BevelMargin);
  SleepLbl->setMinimumWidth(SleepLabelWidth);
  // F1 explains the headings.
  SetHelp(ReportHelp::File, ReportHelp::PairingReport);
  LayOut();
}

void TMonitorFrm::LayOut() {
  auto* lower = new QHBoxLayout;
  lower->setSpacing(BevelGap);
  lower->addWidget(SleeperGrid);
  lower->addWidget(SleepLbl);

  auto* body = new QVBoxLayout(this);
  body->setSpacing(Gap);
  body->setContentsMargins(Margin, Margin, RightMargin, Margin);
  body->addWidget(CountGrid);
  body->addLayout(lower);
  body->setSizeConstraint(QLayout::SetFixedSize);
}
