/*
 * Builds the pair details dialog from a pair tube that it reads only in the constructor. The grid
 * takes its cell texts through a callback. The comment list is sized so that every line shows
 * whole. The caption goes into a bold label. LayOut runs last, once every widget has its fixed
 * size, and stacks the three in a layout of fixed size.
 */
#include "dialogs/PairForm.h"

#include "dialogs/PairTube.h"
#include "dialogs/ViewGrid.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
const std::vector<int> PairWidths = {120, 132, 126};
// The grid's minimum width, which also sets the comment list's narrowest width.
constexpr int PairGridWidth = 385;
constexpr int PairRowHeight = 22;
constexpr int CommentFontPixels = 13;
constexpr int CommentItemHeight = 16;
constexpr int CommentWidth = PairGridWidth;
constexpr int Margin = 8;
constexpr int GridGap = 15;     // the grid to the comments
constexpr int CommentGap = 16;  // the comments to the board label

}  // namespace

// The caption is the loaded details text followed by the tube's title.
TPairFrm::TPairFrm(QWidget* owner, const TourFormMaster::MPairTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionPairDetails) + tube->Title)),
      PairGrid(new GViewGrid(this, "PairGrid", PairWidths, PairRowHeight)),
      CommentBox(new QListWidget(this)),
      BoardRndLbl(DesignedLabel("", "BoardRndLbl", this)) {
  // The grid calls back with (column, row), but the tube's CellText takes (row, column), so the
  // lambda swaps them.
  PairGrid->Fill(
      TourFormMaster::PairGridRows, [tube](int column, int row) { return tube->CellText(row, column); },
      TourFormMaster::PairGridRows, PairGridWidth);
  // Nothing in it to choose or scroll: it takes neither the focus nor a
  // click, yet its texts stay as readable as an enabled grid's.
  PairGrid->setFocusPolicy(Qt::NoFocus);
  PairGrid->setAttribute(Qt::WA_TransparentForMouseEvents);

  CommentBox->setObjectName(QStringLiteral("CommentBox"));
  CommentBox->setFrameShape(QFrame::NoFrame);
  CommentBox->setFocusPolicy(Qt::NoFocus);
  CommentBox->setSelectionMode(QAbstractItemView::NoSelection);
  CommentBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CommentBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont commentFont = CommentBox->font();
  // A font set in points reports a pixel size of -1, so the max gives at least 13 pixels either
  // way.
  commentFont.setPixelSize(std::max(CommentFontPixels, commentFont.pixelSize()));
  CommentBox->setFont(commentFont);
  const QFontMetrics metrics(commentFont);
  // Each row is at least 16 pixels, or the font height plus 2 if that is taller.
  const int itemHeight = std::max(CommentItemHeight, metrics.height() + 2);
  int widest = CommentWidth;
  for (const std::string& line : tube->CommentLines) {
    auto* item = new QListWidgetItem(Tools::ToAnsi(line), CommentBox);
    item->setSizeHint(QSize(metrics.horizontalAdvance(item->text()), itemHeight));
    // The list widens past 385 only for a line wider than that minus its two 8-pixel margins.
    widest = std::max(widest, metrics.horizontalAdvance(item->text()) + 2 * Margin);
  }
  // Whole items only, every line of the pair in view.
  const int lines = std::max(static_cast<int>(tube->CommentLines.size()), TourFormMaster::CommentLineCount);
  // For example, 5 lines of 16 pixels give 80 pixels plus twice the frame width, so no scroll bar
  // is needed.
  CommentBox->setFixedSize(widest, lines * itemHeight + 2 * CommentBox->frameWidth());

  QFont bold = BoardRndLbl->font();
  bold.setBold(true);
  BoardRndLbl->setFont(bold);
  BoardRndLbl->setText(Tools::ToAnsi(tube->Caption));
  LayOut();
}

void TPairFrm::LayOut() {
  auto* body = new QVBoxLayout(this);
  body->setSpacing(0);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->addWidget(PairGrid);
  body->addSpacing(GridGap);
  body->addWidget(CommentBox);
  body->addSpacing(CommentGap);
  body->addWidget(BoardRndLbl);
  body->setSizeConstraint(QLayout::SetFixedSize);
}
