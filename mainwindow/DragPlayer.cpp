#include "mainwindow/DragPlayer.h"

#include "widgets/Grid.h"

#include <QAbstractScrollArea>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QWidget>

#include <sstream>

namespace PaneGUI {

namespace {

QString MimeType() { return QString::fromLatin1(ToolsGUI::GridDragMime); }

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

ScrollBand BandAt(const QRect& group, const QRect& grid, int listTop, const QPoint& point) {
  const int x = point.x();
  const int y = point.y();
  const int groupRight = group.left() + group.width();
  const int gridRight = grid.left() + grid.width();
  const int gridBottom = grid.top() + grid.height();
  const bool acrossGroup = Within(x, group.left(), groupRight);
  const bool besideGrid = Within(y, grid.top(), gridBottom);
  // Beside the grid comes first: a corner scrolls the columns.
  if (besideGrid && Within(x, group.left(), grid.left())) return {0, -1};
  if (besideGrid && Within(x, gridRight, groupRight)) return {0, 1};
  if (acrossGroup && Within(y, group.top(), grid.top())) return {-1, 0};
  if (acrossGroup && Within(y, gridBottom, listTop)) return {1, 0};
  return {};
}

GDragBands::GDragBands(ToolsGUI::GGrid& grid, QAbstractScrollArea& list)
    : grid_(grid), list_(list), group_(grid.parentWidget()) {
  // The group box hears of a drag over whatever in it takes no drops: the
  // panel's buttons, the margins, the results grid.
  group_->setAcceptDrops(true);
  group_->installEventFilter(this);
  // A list hears of drags through its viewport.
  list_.viewport()->installEventFilter(this);
}

GDragBands::~GDragBands() {
  group_->removeEventFilter(this);
  list_.viewport()->removeEventFilter(this);
}

bool GDragBands::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  if (watched == list_.viewport()) {
    // Over the list the director chooses where to drop: no scrolling; the
    // list itself decides whether it takes the drag.
    grid_.StopDragScroll();
    return false;
  }
  if (watched != group_) return false;
  auto* drag = static_cast<QDropEvent*>(event);
  const bool ours =
      grid_.DragHooksInstalled() && drag->mimeData() != nullptr && drag->mimeData()->hasFormat(MimeType());
  if (!ours) return false;
  if (type == QEvent::DragEnter) {
    // Taken in, so that the moves over the bands keep coming; nothing is
    // ever dropped here.
    drag->acceptProposedAction();
    return true;
  }
  if (type == QEvent::Drop) {
    grid_.StopDragScroll();
  } else {
    const QRect grid = grid_.geometry();
    const int listTop = list_.isVisible() ? list_.geometry().top() : group_->height();
    const ScrollBand band = BandAt(group_->rect(), grid, listTop, drag->position().toPoint());
    grid_.DragScrollBeyond(band.rows, band.columns);
  }
  drag->ignore();
  return true;
}

QMimeData* GDragPlayer::Carry(const GPlace& source, int slot) {
  if (slot == 0) return nullptr;
  std::ostringstream text;
  if (source.inList) {
    text << "L " << source.index << ' ' << slot;
  } else {
    text << "C " << source.column << ' ' << source.row << ' ' << slot;
  }
  auto* data = new QMimeData;
  data->setData(MimeType(), QByteArray::fromStdString(text.str()));
  return data;
}

std::optional<GDragPlayer::Carried> GDragPlayer::Read(const QMimeData& data) {
  if (!data.hasFormat(MimeType())) return std::nullopt;
  std::istringstream text(data.data(MimeType()).toStdString());
  char kind = 0;
  Carried carried;
  text >> kind;
  if (kind == 'L') {
    int index = -1;
    text >> index >> carried.slot;
    carried.source = GPlace::Item(index);
  } else if (kind == 'C') {
    int column = 0;
    int row = 0;
    text >> column >> row >> carried.slot;
    carried.source = GPlace::Cell(column, row);
  } else {
    return std::nullopt;
  }
  if (text.fail() || carried.slot <= 0) return std::nullopt;
  return carried;
}

}  // namespace PaneGUI
