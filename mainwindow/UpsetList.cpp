/*
 * A list widget that lies over another control and passes clicks, key presses, drags and drops on
 * its player items to a pane through ListPaneLink. Each item keeps its player's slot under
 * SlotRole beside the shown text. Cover puts event filters on the covered control and its parent,
 * and the list copies the control's geometry after each resize, move or layout request until
 * Uncover removes the filters. A left press is only recorded. A later move may start a drag with
 * the pane's mime data, and a release that follows without a drag selects the pressed row and runs
 * DropPlayer.
 */
#include "mainwindow/UpsetList.h"

#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace UpsetGUI {

namespace {

// Each pane call from an event handler below goes through this, so every failure is handed to
// ReportFailures with the same module and function text ids.
template <typename Handler>
void Guarded(Handler&& handler) {
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionPaneEvent, handler);
}

// Qt::UserRole is the first role Qt leaves free to applications, so the slot never mixes with the
// item's display text.
constexpr int SlotRole = Qt::UserRole;

}  // namespace

// raise() puts the control on top of its siblings, so it covers the other widget instead of lying
// under it.
void OverlayControl(QWidget* control, const QWidget* over) {
  control->hide();
  control->setGeometry(over->geometry());
  control->show();
  control->raise();
}

GUpsetList::GUpsetList(QWidget* parent) : QListWidget(parent) {
  hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Unsorted items keep the order they were added in, and the row indices used by DeletePlayer,
  // SetPlayer, SlotAt and the pane's DragFromList rely on that order.
  setSortingEnabled(false);
  setUniformItemSizes(true);
  // The list does its own dragging, as the draw grid does.
  setDragEnabled(false);
  setAcceptDrops(true);
  // Drag events reach an item view through its viewport, so the viewport has to accept drops too.
  viewport()->setAcceptDrops(true);
}

void GUpsetList::AddPlayer(const std::string& text, int slot) {
  auto* item = new QListWidgetItem(Tools::ToAnsi(text));
  item->setData(SlotRole, slot);
  addItem(item);
}

void GUpsetList::DeletePlayer(int index) {
  // takeItem hands the item back to the caller, so it is deleted here. An index outside the list
  // changes nothing.
  if (index < 0 || index >= count()) return;
  delete takeItem(index);
}

void GUpsetList::SetPlayer(int index, const std::string& text, int slot) {
  QListWidgetItem* entry = item(index);
  if (entry == nullptr) return;
  entry->setText(Tools::ToAnsi(text));
  entry->setData(SlotRole, slot);
}

int GUpsetList::SlotAt(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry != nullptr ? entry->data(SlotRole).toInt() : 0;
}

void GUpsetList::Cover(QWidget* control) {
  // Uncovering first removes the filters from any earlier control, so only one control is followed
  // at a time.
  Uncover();
  covered_ = control;
  // The covered control keeps its place in its layout while hidden, so the
  // list follows it as the window is resized.
  QSizePolicy policy = control->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  control->setSizePolicy(policy);
  // The parent is watched as well, because its layout requests come before the control is given
  // its new place.
  if (control->parentWidget() != nullptr) control->parentWidget()->installEventFilter(this);
  control->installEventFilter(this);
  OverlayControl(this, control);
}

void GUpsetList::Uncover() {
  if (covered_ != nullptr) {
    covered_->removeEventFilter(this);
    if (covered_->parentWidget() != nullptr) covered_->parentWidget()->removeEventFilter(this);
  }
  covered_ = nullptr;
  hide();
}

bool GUpsetList::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (covered_ != nullptr &&
      (type == QEvent::Resize || type == QEvent::Move || type == QEvent::LayoutRequest)) {
    // After the layout has placed the covered control.
    QTimer::singleShot(0, this, [this] {
      // Checked again because Uncover may run before the queued call does.
      if (covered_ != nullptr) setGeometry(covered_->geometry());
    });
  }
  return QListWidget::eventFilter(watched, event);
}

void GUpsetList::DropPlayer() {
  if (pane_ == nullptr) return;
  pane_->Status(0);
  // A release below the last item leaves pressIndex_ at -1, which clears the current row, so the
  // status then asks for a player.
  if (currentRow() < 0 || selectedItems().isEmpty()) {
    pane_->Status(TextId::MessageSelectPlayerFromList);
    return;
  }
  pane_->ClickListed();
}

void GUpsetList::keyPressEvent(QKeyEvent* event) {
  if (pane_ == nullptr) {
    QListWidget::keyPressEvent(event);
    return;
  }
  // Every key clears the status. Only Escape is kept from the list's own handling (arrows, paging)
  // and ends the waiting pick.
  bool swallowed = false;
  Guarded([&] {
    pane_->Status(0);
    if (event->key() != Qt::Key_Escape) return;
    swallowed = true;
    pane_->AbandonPick();
  });
  if (!swallowed) QListWidget::keyPressEvent(event);
}

void GUpsetList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QListWidget::mousePressEvent(event);
    return;
  }
  // Whether this press is a click or a drag is known only once the pointer
  // has moved or been let go.
  setFocus(Qt::MouseFocusReason);
  press_.Press(event->position().toPoint());
  // indexAt gives an invalid index below the last item, and its row is -1.
  pressIndex_ = indexAt(event->position().toPoint()).row();
  event->accept();
}

void GUpsetList::mouseMoveEvent(QMouseEvent* event) {
  if (!press_.Pressed()) {
    QListWidget::mouseMoveEvent(event);
    return;
  }
  event->accept();
  if (!press_.BeginsDrag(event->position().toPoint())) return;
  Guarded([this] {
    QMimeData* carried = pane_ != nullptr ? pane_->DragFromList(pressIndex_) : nullptr;
    if (carried == nullptr) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(carried);
    const QRect rect = visualRect(model()->index(pressIndex_, 0));
    drag->setPixmap(ToolsGUI::DragTextImage(*this, item(pressIndex_)->text()));
    // The hot spot is the press's offset inside the item. A press at (30, 52) on an item whose
    // top-left is (0, 40) gives (30, 12), so the drag image stays where it was grabbed.
    drag->setHotSpot(press_.Start() - rect.topLeft());
    drag->exec(Qt::MoveAction);
    // exec runs its own event loop until the drop ends, and the pane is checked again after it.
    if (pane_ != nullptr) pane_->EndListDrag();
  });
}

void GUpsetList::mouseReleaseEvent(QMouseEvent* event) {
  if (!press_.Release()) {
    QListWidget::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  Guarded([this] {
    if (pressIndex_ >= 0) {
      setCurrentRow(pressIndex_);
    } else {
      clearSelection();
      setCurrentRow(-1);
    }
    DropPlayer();
  });
}

bool GUpsetList::Takes(const QDropEvent& event) const {
  const QMimeData* mime = event.mimeData();
  return pane_ != nullptr && mime != nullptr && pane_->ListTakes(*mime);
}

// A drag enters as it moves on: taken where the pane takes it.
void GUpsetList::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void GUpsetList::dragMoveEvent(QDragMoveEvent* event) {
  bool takes = false;
  Guarded([&] { takes = Takes(*event); });
  if (takes) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void GUpsetList::dropEvent(QDropEvent* event) {
  bool taken = false;
  Guarded([&] {
    if (!Takes(*event)) return;
    pane_->DropOnList(*event->mimeData());
    // This is set only after DropOnList returns without failing, so a failed drop is ignored
    // rather than accepted.
    taken = true;
  });
  if (taken) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

}  // namespace UpsetGUI
