#include "widgets/ComboBoxes.h"

#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace RegPanelGUI {

// The combo box's line edit. It keeps the length and the selection it had
// before the event now being handled, so that the box can tell an edit that
// only removed characters from one that added some. Every edit the director
// makes arrives through an event of the line edit (keys, also those the
// combo box hands on, the mouse, the input method, a drop, the context
// menu); events sent while one is handled (input-method queries) are nested
// and leave the kept state alone.
class MComboBox::TypeAheadEdit final : public QLineEdit {
 public:
  explicit TypeAheadEdit(QWidget* parent) : QLineEdit(parent) {}

  // True when the text holds no more characters than were left outside the
  // selection before the edit: the edit removed characters and added none.
  bool RemovedOnly() const { return text().size() <= lengthBefore_ - selectedBefore_; }

 protected:
  bool event(QEvent* event) override {
    if (depth_ == 0) {
      lengthBefore_ = text().size();
      selectedBefore_ = selectionLength();
    }
    const QScopedValueRollback nested(depth_, depth_ + 1);
    return QLineEdit::event(event);
  }

 private:
  qsizetype lengthBefore_ = 0;    // text length before the event
  qsizetype selectedBefore_ = 0;  // selected characters before the event
  int depth_ = 0;                 // events of this edit being handled
};

MComboBox::MComboBox(QWidget* owner) : QComboBox(owner), edit_(new TypeAheadEdit(this)) {
  setLineEdit(edit_);
  // The type-ahead below replaces the default inline completion.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  // Text set by the program never raises textEdited, so only the director's
  // edits reach TextChanged.
  // What a derived box does on an edit or a choice never leaves the slot.
  connect(edit_, &QLineEdit::textEdited, this, [this] {
    ToolsGUI::ReportFailures(TextId::ModuleRegPanelGUI, TextId::FunctionRunCommand,
                             [this] { OnTextEdited(); });
  });
  connect(this, &QComboBox::activated, this, [this](int index) {
    ToolsGUI::ReportFailures(TextId::ModuleRegPanelGUI, TextId::FunctionRunCommand,
                             [this, index] { ItemSelected(index); });
  });
}

bool MComboBox::FindPrefix(const QString& text) {
  int found = -1;
  if (!text.isEmpty()) {
    for (int i = 0; i < count(); ++i) {
      if (itemText(i).startsWith(text, Qt::CaseInsensitive)) {
        found = i;
        break;
      }
    }
  }
  setCurrentIndex(found);
  return found >= 0;
}

void MComboBox::AddText(const std::string& item) {
  const QString shown = currentText();
  const int index = currentIndex();
  addItem(Tools::ToAnsi(item));
  // Qt makes the first item of an empty box the current one; the box keeps
  // what it showed instead.
  if (currentIndex() != index) {
    setCurrentIndex(index);
    SetTextQuietly(shown);
  }
}

std::string MComboBox::Text() const { return Tools::ToStd(currentText()); }

void MComboBox::TextChanged() {
  const QString typed = currentText();
  if (!FindPrefix(typed) || removedOnly_) {
    KeepTyped(typed);
    return;
  }
  const QString completed = itemText(currentIndex());
  SetTextQuietly(completed);
  edit_->setSelection(static_cast<int>(typed.size()), static_cast<int>(completed.size() - typed.size()));
}

void MComboBox::ItemSelected(int index) {
  if (index >= 0 && index < count()) SetTextQuietly(itemText(index));
}

void MComboBox::SetTextQuietly(const QString& text) {
  const QScopedValueRollback quiet(quiet_, true);
  edit_->setText(text);
}

void MComboBox::OnTextEdited() {
  if (quiet_) return;
  removedOnly_ = edit_->RemovedOnly();
  TextChanged();
}

void MComboBox::KeepTyped(const QString& typed) {
  SetTextQuietly(typed);
  edit_->end(false);
}

namespace {

// Fields start this far right of their column, and text this far below the
// item's top.
constexpr int FieldMargin = 2;
// Items are this many pixels higher than a line of text.
constexpr int ItemPadding = 4;
// A box with columns is this many items high.
constexpr int VisibleItems = 5;

int ItemHeightFor(const QFontMetrics& metrics) { return metrics.height() + ItemPadding; }

bool IsWantedKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    default:
      return false;
  }
}

// Draws the items of an MListBox: the background, then the fields at their
// columns. Selected items take the palette's selection colours; the rest
// the box's own. No focus frame is drawn.
class ColumnDelegate final : public QAbstractItemDelegate {
 public:
  ColumnDelegate(std::vector<int> positions, QObject* parent)
      : QAbstractItemDelegate(parent), positions_(std::move(positions)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    PaintItemFields(painter, option, ItemFieldLayout(index.data(Qt::DisplayRole).toString(), positions_));
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {0, ItemHeightFor(option.fontMetrics)};
  }

  void SetPositions(std::vector<int> positions) { positions_ = std::move(positions); }

 private:
  std::vector<int> positions_;  // x of each column within an item
};

// An item that sorts as the desktop's sorted lists do: ignoring case.
class LineItem final : public QListWidgetItem {
 public:
  explicit LineItem(const QString& text) : QListWidgetItem(text) {}

  bool operator<(const QListWidgetItem& other) const override {
    return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

void PaintItemFields(QPainter* painter, const QStyleOptionViewItem& option,
                     const std::vector<ItemField>& fields) {
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette& palette = option.palette;
  const QRect& item = option.rect;
  painter->save();
  painter->fillRect(item, palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
  painter->setPen(palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(option.font);
  for (const ItemField& field : fields) {
    const int left = item.left() + field.x;
    const int right = field.right < 0 ? item.right() + 1 : item.left() + field.right;
    painter->drawText(QRect(left, item.top() + FieldMargin, right - left, item.height() - FieldMargin),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, field.text);
  }
  painter->restore();
}

std::vector<ItemField> ItemFieldLayout(const QString& text, const std::vector<int>& positions) {
  if (positions.empty()) return {{FieldMargin, -1, text}};
  const QStringList fields = text.split(QLatin1Char(Tools::CharConstants::Tab));
  const std::size_t count = std::min(positions.size(), static_cast<std::size_t>(fields.size()));
  std::vector<ItemField> layout;
  layout.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    QString field = fields[static_cast<qsizetype>(i)];
    const qsizetype lineEnd = field.indexOf(QLatin1String(Tools::TextConstants::CrLf));
    if (lineEnd >= 0) field.truncate(lineEnd);
    layout.push_back({positions[i] + FieldMargin, -1, std::move(field)});
    // A field is cut where the next one is drawn; the last one drawn runs to
    // the item's edge, so a line of fewer fields shows its last one whole.
    if (i > 0) layout[i - 1].right = layout[i].x;
  }
  return layout;
}

FittedColumns FitColumns(const std::vector<int>& designed, const QStringList& lines,
                         const QFontMetrics& metrics, int gap) {
  // Without columns a line is one field, drawn from the item's left edge.
  std::vector<int> widest(std::max<std::size_t>(designed.size(), 1), 0);
  for (const QString& line : lines) {
    const std::vector<ItemField> fields = ItemFieldLayout(line, designed);
    for (std::size_t i = 0; i < fields.size(); ++i)
      widest[i] = std::max(widest[i], metrics.horizontalAdvance(fields[i].text));
  }
  FittedColumns fitted{designed, designed.empty() ? 0 : designed.back()};
  int end = 0;  // where the field before ends, its gap included
  for (std::size_t i = 0; i < widest.size(); ++i) {
    const int x = designed.empty() ? 0 : std::max(designed[i], end);
    if (!designed.empty()) fitted.positions[i] = x;
    end = x + FieldMargin + widest[i] + gap;
  }
  fitted.width = std::max(fitted.width, end);
  return fitted;
}

MListBox::MListBox(QWidget* owner, std::vector<int> positions) : QListWidget(owner), positions_(positions) {
  const bool columns = !positions.empty();
  const int lastPosition = columns ? positions.back() : 0;
  setItemDelegate(new ColumnDelegate(std::move(positions), this));
  setUniformItemSizes(true);
  setSortingEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The wheel over a scroll bar goes to the bar itself, not to the box.
  verticalScrollBar()->installEventFilter(this);
  horizontalScrollBar()->installEventFilter(this);
  if (columns) resize(lastPosition, VisibleItems * ItemHeight() + 2 * frameWidth());
  hide();
}

void MListBox::SetSorted(bool sorted) {
  setSortingEnabled(sorted);
  if (sorted) sortItems();
}

void MListBox::AddLine(const std::string& line) { addItem(new LineItem(Tools::ToAnsi(line))); }

std::string MListBox::Line(int row) const {
  const QListWidgetItem* line = item(row);
  return line != nullptr ? Tools::ToStd(line->text()) : std::string();
}

void MListBox::SetColumns(std::vector<int> positions) {
  positions_ = positions;
  static_cast<ColumnDelegate*>(itemDelegate())->SetPositions(std::move(positions));
  viewport()->update();
}

int MListBox::ItemHeight() const { return ItemHeightFor(fontMetrics()); }

void MListBox::KeyDown(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  if (IsWantedKey(event->key())) event->accept();
}

bool MListBox::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsWantedKey(key->key())) {
      if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
      }
      // Tab and Backtab would move the focus before keyPressEvent sees them.
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        keyPressEvent(key);
        return true;
      }
    }
  }
  return QListWidget::event(event);
}

void MListBox::keyPressEvent(QKeyEvent* event) { KeyDown(event); }

void MListBox::wheelEvent(QWheelEvent* event) { event->accept(); }

bool MListBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel &&
      (watched == verticalScrollBar() || watched == horizontalScrollBar())) {
    event->accept();
    return true;
  }
  return QListWidget::eventFilter(watched, event);
}

}  // namespace RegPanelGUI
