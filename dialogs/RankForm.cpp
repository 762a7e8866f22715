#include "dialogs/RankForm.h"

#include "dialogs/RankTube.h"
#include "dialogs/ViewGrid.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>
#include <QFontMetrics>

#include <vector>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
constexpr int RankRowHeight = 18;
// Room beside a heading.
constexpr int HeadingPadding = 10;
// The heading row and sixteen players in view.
constexpr int RowsInView = 17;
constexpr int MarginLeft = 16;
constexpr int MarginTop = 8;
constexpr int MarginRight = 16;
constexpr int MarginBottom = 16;

// Each column as wide as its heading in the grid's font: the padded number
// and name headings keep room for the texts below them. A wider cell text
// widens its column as the grid is filled, so that none is cut.
std::vector<int> HeadingWidths(const TourRankMaster::MRankTube& tube, const QFontMetrics& metrics) {
  std::vector<int> widths;
  for (int column = 0; column < tube.ColumnCount; ++column)
    widths.push_back(metrics.horizontalAdvance(Tools::ToAnsi(tube.CellText(column, 0))) + HeadingPadding);
  return widths;
}

}  // namespace

TRankFrm::TRankFrm(QWidget* owner, const TourRankMaster::MRankTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionRankList) + " - " + tube->Title)),
      // The grid takes the form's font: its headings are measured in it.
      RankGrid(new GViewGrid(this, "RankGrid", HeadingWidths(*tube, fontMetrics()), RankRowHeight)) {
  RankGrid->SetFixedCols(TourRankMaster::StillColumns);
  RankGrid->Fill(
      tube->PlayerCount + 1, [tube](int column, int row) { return tube->CellText(column, row); }, RowsInView,
      0, TourRankMaster::FixedTextColumns);
  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(MarginLeft, MarginTop, MarginRight, MarginBottom);
  body->addWidget(RankGrid);
  body->setSizeConstraint(QLayout::SetFixedSize);
  RankGrid->setFocus();
}
