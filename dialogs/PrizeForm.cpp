/*
 * Builds the prize list dialog. The constructor captions it with the loaded prize-list title and
 * the tube's Title, fills a view grid from the tube's CellText, and puts the grid in a fixed-size
 * layout so the form takes its layout's size and cannot be resized.
 */
#include "dialogs/PrizeForm.h"

#include "dialogs/PrizeTube.h"
#include "dialogs/ViewGrid.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>

#include <vector>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
const std::vector<int> PrizeWidths = {24, 36, 136, 34, 101, 73, 29, 27};
constexpr int PrizeGridWidth = 489;
constexpr int PrizeRowHeight = 18;
// The heading row and ten players in view.
constexpr int RowsInView = 11;
constexpr int MarginLeft = 16;
constexpr int MarginTop = 8;
constexpr int MarginRight = 18;
constexpr int MarginBottom = 12;

}  // namespace

TPrizeFrm::TPrizeFrm(QWidget* owner, const TourPrizeMaster::MPrizeTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionPrizeList) + " - " + tube->Title)),
      PrizeGrid(new GViewGrid(this, "PrizeGrid", PrizeWidths, PrizeRowHeight)) {
  // Rows are PlayerCount + 1 because row 0 is the heading, so 40 players give 41 rows, with eleven
  // of them in view at once.
  PrizeGrid->Fill(
      tube->PlayerCount + 1, [tube](int column, int row) { return tube->CellText(column, row); }, RowsInView,
      PrizeGridWidth);
  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(MarginLeft, MarginTop, MarginRight, MarginBottom);
  body->addWidget(PrizeGrid);
  body->setSizeConstraint(QLayout::SetFixedSize);
  PrizeGrid->setFocus();
}
