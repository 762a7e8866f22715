#include "playereditor/NameBox.h"

#include "playereditor/EditPlayerTube.h"
#include "register/RegMaster.h"
#include "tools/StringLists.h"
#include "tools/Text.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <string>

namespace PlayerEditGUI {

namespace {

// The fields of a known-player line the list and the form use.
constexpr int ShownFields = 4;  // name, grade, club, country
constexpr int LineFields = 5;   // and the rating

// The designed sizes, each a minimum: the edit, the list (its four
// columns), and the list's height in lines plus the room of its frame.
constexpr int EditWidth = 241;
constexpr int ListWidth = 290;
constexpr int ListLines = 7;
constexpr int ListExtra = 21;
// The room a list line leaves at either end of its text.
constexpr int LineMargin = 2;
// The button's distance from the edit's frame.
constexpr int PipInset = 2;

// Draws a line of the name list: a line of the four fields name, grade,
// club and country in the list's columns (a rating is not drawn), any
// other line whole at the left edge. No focus frame.
class NameLineDelegate final : public QAbstractItemDelegate {
 public:
  NameLineDelegate(std::vector<int> columns, int itemHeight, QObject* parent)
      : QAbstractItemDelegate(parent), columns_(std::move(columns)), itemHeight_(itemHeight) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString line = index.data(Qt::DisplayRole).toString();
    std::array<std::string, ShownFields> fields;
    const bool inColumns =
        Tools::SplitTabCount(Tools::ToStd(line), ShownFields, fields.data()) == ShownFields;
    RegPanelGUI::PaintItemFields(
        painter, option, RegPanelGUI::ItemFieldLayout(line, inColumns ? columns_ : std::vector<int>()));
  }

  QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override {
    return {0, itemHeight_};
  }

 private:
  std::vector<int> columns_;
  int itemHeight_;
};

// The widget Tab (or Shift+Tab) moves the focus to from control: the next
// (or previous) one in the window's focus chain that takes the focus by Tab.
QWidget* TabNeighbour(QWidget* control, bool backwards) {
  QWidget* window = control->window();
  QWidget* next = control;
  for (;;) {
    next = backwards ? next->previousInFocusChain() : next->nextInFocusChain();
    if (next == nullptr || next == control) return nullptr;
    if (next->window() == window && next->isVisibleTo(window) && next->isEnabled() &&
        (next->focusPolicy() & Qt::TabFocus) != 0)
      return next;
  }
}

bool IsDeletionKey(int key) { return key == Qt::Key_Backspace || key == Qt::Key_Delete; }

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// --- The edit --------------------------------------------------------------------------

GNameEd::GNameEd(GNameBox* box, QWidget* parent) : QLineEdit(parent), box_(box) {
  setObjectName(QStringLiteral("NameEdit"));
  setFocusPolicy(Qt::StrongFocus);
  // A longer name would be cut when the player is saved: the edit takes no
  // more than the file keeps, typed, pasted or completed alike, so that the
  // name saved is the name shown.
  setMaxLength(GPlayer::NameWidth);
  hide();
  // Text set by the program never raises textEdited, so only the director's
  // edits reach EdChange.
  connect(this, &QLineEdit::textEdited, this, [this] { Guarded(Handlers::Field, [this] { EdChange(); }); });
}

void GNameEd::SetTextQuiet(const QString& text) { setText(text); }

void GNameEd::SelectText(int start, int length) { setSelection(std::max(start, 0), std::max(length, 0)); }

int GNameEd::SelStart() const {
  return hasSelectedText() ? static_cast<int>(selectionStart()) : cursorPosition();
}

int GNameEd::SelLength() const { return static_cast<int>(selectedText().size()); }

void GNameEd::RestoreName() {
  box_->SetName(Tools::ToAnsi(box_->Owner()->Tube().NameText));
  end(false);
  GNameBoxOwner* owner = box_->Owner();
  owner->SetChanged(EditFields::Name, false);
  owner->SetLastEdited(this);
  owner->SetFieldError(PlayerMaster::CheckCodes::Accepted);
}

bool GNameEd::HasNameToRestore() const {
  GNameBoxOwner* owner = box_->Owner();
  return text() != Tools::ToAnsi(owner->Tube().NameText) ||
         owner->FieldError() == PlayerMaster::CheckCodes::Name;
}

void GNameEd::EdKeyDown(QKeyEvent* event) {
  const int key = event->key();
  GNameList* list = box_->List();
  if (IsDeletionKey(key)) {
    deleting_ = SelStart() + SelLength() == text().size();
    PlainKeyDown(event);
    // A deletion that changed nothing raised no change to clear the flag.
    deleting_ = false;
    return;
  }
  if (IsEnterKey(key)) {
    box_->Owner()->ClickSave();
  } else if (key == Qt::Key_Escape) {
    if (HasNameToRestore()) {
      RestoreName();
    } else {
      box_->Owner()->CloseOnEscape();
    }
  } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
    list->MovePage(key == Qt::Key_PageUp ? -1 : 1);
    list->ListClick();
  } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
    list->MoveSelection(key == Qt::Key_Up ? -1 : 1);
    list->ListClick();
  } else {
    PlainKeyDown(event);
    return;
  }
  event->accept();
}

void GNameEd::PlainKeyDown(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

void GNameEd::EdClick() {
  GNameBoxOwner* owner = box_->Owner();
  if (owner->ShowPendingError(EditFields::Name)) return;
  bool exact = false;
  box_->List()->setCurrentRow(Tools::PrefixIndex(text(), box_->List()->Lines(), exact));
  if (selectAllOnClick_) {
    selectAll();
    selectAllOnClick_ = false;
  }
}

void GNameEd::EdChange() {
  const QString typed = text();
  GNameBoxOwner* owner = box_->Owner();
  owner->SetChanged(EditFields::Name, typed != Tools::ToAnsi(owner->Tube().NameText));
  owner->SetLastEdited(this);
  if (deleting_) {
    deleting_ = false;
    return;
  }
  if (!owner->AutoCompletion()) return;
  GNameList* list = box_->List();
  if (list->FindPrefix(typed)) {
    list->ApplyChosen();
    const int n = static_cast<int>(typed.size());
    SelectText(n, static_cast<int>(text().size()) - n);
  } else if (owner->Tube().State == PlayerMaster::TubeStates::NewPlayer) {
    owner->RestoreDefaults();
  }
}

void GNameEd::EdEnter() { selectAllOnClick_ = text().size() != selectedText().size(); }

void GNameEd::EdExit() { box_->Owner()->AcceptName(text()); }

void GNameEd::keyPressEvent(QKeyEvent* event) {
  Guarded(Handlers::Field, [this, event] { EdKeyDown(event); });
}

void GNameEd::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (focusTrack_.Enters()) Guarded(Handlers::Field, [this] { EdEnter(); });
}

void GNameEd::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (focusTrack_.Leaves(event)) Guarded(Handlers::Field, [this] { EdExit(); });
}

void GNameEd::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  Guarded(Handlers::Field, [this] { EdClick(); });
}

// --- The list ----------------------------------------------------------------------------

GNameList::GNameList(GNameBox* box, QWidget* parent, const std::vector<int>& columns)
    : MListBox(parent, columns), box_(box), lastColumn_(columns.empty() ? 0 : columns.back()) {
  setObjectName(QStringLiteral("NameList"));
  setItemDelegate(new NameLineDelegate(columns, ItemHeight(), this));
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QListWidget::itemClicked, this,
          [this] { Guarded(Handlers::Field, [this] { ListClick(); }); });
  hide();
}

void GNameList::HideList() {
  hide();
  box_->Edit()->setFocus(Qt::OtherFocusReason);
}

void GNameList::CloseList() { HideList(); }

void GNameList::ApplyChosen() {
  GNameBoxOwner* owner = box_->Owner();
  GNameEd* edit = box_->Edit();
  const int state = owner->Tube().State;
  if (state != PlayerMaster::TubeStates::NewPlayer && state != PlayerMaster::TubeStates::Existing) {
    owner->SetChangedFields(0);
    return;
  }
  if (currentRow() < 0) return;
  std::array<std::string, LineFields> fields;
  const int stored = Tools::SplitTabCount(Line(currentRow()), LineFields, fields.data());
  const bool rated = stored == LineFields && std::none_of(fields.begin(), fields.end(),
                                                          [](const std::string& f) { return f.empty(); });
  // A field the line lacks shows as "?", so that the director sees it is
  // unknown and must be typed.
  for (int i = 0; i < ShownFields; ++i) {
    std::string& field = fields[static_cast<std::size_t>(i)];
    if (field.empty()) field = "?";
  }
  edit->SetTextQuiet(Tools::ToAnsi(fields[0]));
  if (state == PlayerMaster::TubeStates::Existing) {
    // An existing player's grade, club and country are never replaced from
    // the list.
    owner->SetChangedFields(1U << EditFields::Name);
    return;
  }
  const std::string& grade = fields[1];
  owner->FillFromKnownPlayer(Tools::ToAnsi(grade), Tools::ToAnsi(fields[2]), Tools::ToAnsi(fields[3]));
  std::string decimal;
  std::string whole;
  if (rated && RegMaster::rating_to_grade(fields[4], decimal, whole) == 1) {
    owner->ShowRatedGrade(Tools::ToAnsi(whole), Tools::ToAnsi("[" + decimal + "] <" + grade + ">"));
  }
  owner->SetChangedFields((1U << EditFields::Name) | (1U << EditFields::Grade) | (1U << EditFields::Club) |
                          (1U << EditFields::Country));
}

bool GNameList::FindPrefix(const QString& text) {
  if (text.isEmpty()) return false;
  const QListWidgetItem* chosen = currentItem();
  if (chosen != nullptr && chosen->text().startsWith(text, Qt::CaseInsensitive)) return true;
  for (int row = 0; row < count(); ++row) {
    if (item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
      setCurrentRow(row);
      return true;
    }
  }
  setCurrentRow(-1);
  return false;
}

void GNameList::MoveSelection(int delta) {
  if (delta == 0 || count() == 0) return;
  const int row = currentRow();
  if (row < 0) {
    setCurrentRow(delta < 0 ? 0 : count() - 1);
  } else {
    setCurrentRow(std::clamp(row + delta, 0, count() - 1));
  }
}

void GNameList::MovePage(int direction) {
  if (direction == 0 || count() == 0) return;
  const int row = currentRow();
  const int page = std::max(visibleLines_ - 1, 1);
  int top = 0;
  int chosen = 0;
  if (row >= 0 && direction < 0) {
    chosen = top = std::max(row - page, 0);
  } else if (row >= 0) {
    top = row;
    chosen = std::min(row + page, count() - 1);
  }
  setCurrentRow(chosen);
  scrollToItem(item(top), QAbstractItemView::PositionAtTop);
  scrollToItem(item(chosen));
}

void GNameList::ListClick() {
  if (isVisible()) HideList();
  ApplyChosen();
  GNameEd* edit = box_->Edit();
  std::string name = Tools::ToStd(edit->text());
  // The name in its normal form when the check accepts it; a refused one
  // as it stands, reported only when the director leaves the edit.
  PlayerMaster::MEditPlayerTube::CheckNameField(name);
  if (box_->Owner()->FieldError() == PlayerMaster::CheckCodes::Accepted) box_->SetName(Tools::ToAnsi(name));
  edit->selectAll();
}

void GNameList::SetSortedList(bool on) { SetSorted(on); }

int GNameList::WidthForLines() const {
  // A country longer than its designed column would be cut at the list's
  // edge: the list grows to the longest one instead.
  const QFontMetrics metrics(font());
  int widest = 0;
  std::array<std::string, ShownFields> fields;
  for (int row = 0; row < count(); ++row) {
    if (Tools::SplitTabCount(Line(row), ShownFields, fields.data()) != ShownFields) continue;
    widest = std::max(widest, metrics.horizontalAdvance(Tools::ToAnsi(fields[ShownFields - 1])));
  }
  return lastColumn_ + widest + 2 * LineMargin + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QStringList GNameList::Lines() const {
  QStringList lines;
  lines.reserve(count());
  for (int row = 0; row < count(); ++row) lines.append(item(row)->text());
  return lines;
}

void GNameList::SetLines(const QStringList& lines) {
  clear();
  for (const QString& line : lines) AddLine(Tools::ToStd(line));
}

void GNameList::keyPressEvent(QKeyEvent* event) {
  Guarded(Handlers::Field, [this, event] { ListKeyDown(event); });
}

void GNameList::ListKeyDown(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    ListClick();
    // From the name on to the next field, or back to the one before it.
    QWidget* next = TabNeighbour(box_->Edit(), key == Qt::Key_Backtab);
    if (next != nullptr) next->setFocus(key == Qt::Key_Backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  } else if (IsEnterKey(key)) {
    ListClick();
  } else if (key == Qt::Key_Escape) {
    HideList();
  } else {
    // Qt's list reports no click for a selection moved by the keys, so the
    // arrows only move the selection.
    KeyDown(event);
    return;
  }
  event->accept();
}

void GNameList::focusOutEvent(QFocusEvent* event) {
  MListBox::focusOutEvent(event);
  // The list never stays open once the director works elsewhere; the focus
  // stays where the director put it.
  if (event->reason() != Qt::PopupFocusReason) hide();
}

// --- The button --------------------------------------------------------------------------

GNamePip::GNamePip(GNameBox* box, QWidget* parent) : QPushButton(parent), box_(box) {
  setObjectName(QStringLiteral("NamePip"));
  setFocusPolicy(Qt::NoFocus);
  // A button, not a place to type.
  setCursor(Qt::ArrowCursor);
  setFlat(false);
  hide();
  connect(this, &QPushButton::clicked, this, [this] { Guarded(Handlers::Field, [this] { PipClick(); }); });
}

void GNamePip::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  DrawGlyph();
}

void GNamePip::DrawGlyph() {
  const int h = height() * 3 / 17;
  const int w = width() * 5 / 13;
  QPixmap glyph(std::max(w + 1, 1), std::max(h, 1));
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setPen(Qt::black);
  for (int line = 0; line < h; ++line) painter.drawLine(line, line, w - line, line);
  painter.end();
  setIcon(QIcon(glyph));
  setIconSize(glyph.size());
}

void GNamePip::PipClick() {
  GNameBoxOwner* owner = box_->Owner();
  const int error = owner->FieldError();
  if (error != PlayerMaster::CheckCodes::Accepted && error != PlayerMaster::CheckCodes::Name) {
    owner->ShowPendingError(EditFields::Name);
    return;
  }
  GNameList* list = box_->List();
  if (list->isVisible()) {
    list->HideList();
    return;
  }
  if (list->count() > 0) {
    list->scrollToItem(list->item(std::max(list->currentRow(), 0)), QAbstractItemView::PositionAtTop);
  }
  box_->PlaceList();
  list->raise();
  list->show();
  list->setFocus(Qt::OtherFocusReason);
}

// --- The box -------------------------------------------------------------------------------

GNameBox::GNameBox(QWidget* parent, GNameBoxOwner* owner, const std::vector<int>& columns)
    : owner_(owner), list_(new GNameList(this, parent, columns)), edit_(new GNameEd(this, parent)) {
  edit_->setMinimumWidth(EditWidth);
  // The button lies inside the right end of the edit, a square as high as
  // the edit's inside, and the text stops short of it.
  pip_ = new GNamePip(this, edit_);
  const int side = edit_->sizeHint().height() - 2 * PipInset;
  pip_->setFixedSize(side, side);
  auto* inside = new QHBoxLayout(edit_);
  inside->setContentsMargins(0, 0, PipInset, 0);
  inside->addStretch(1);
  inside->addWidget(pip_, 0, Qt::AlignVCenter);
  edit_->setTextMargins(0, 0, side + PipInset, 0);
  // Whole lines only.
  const int itemHeight = list_->ItemHeight();
  const int frame = 2 * list_->frameWidth();
  const int lines = std::max((itemHeight * ListLines + ListExtra - frame) / itemHeight, 1);
  list_->SetVisibleLines(lines);
  list_->resize(ListWidth, lines * itemHeight + frame);
  SetEnabled(true);
}

GNameBox::~GNameBox() {
  delete list_.data();
  delete pip_.data();
  delete edit_.data();
}

void GNameBox::SetEnabled(bool on) {
  edit_->setEnabled(on);
  pip_->setEnabled(on);
  list_->setEnabled(on);
  enabled_ = on;
}

void GNameBox::ShowBox() {
  edit_->show();
  pip_->show();
  list_->hide();
}

void GNameBox::PlaceList() {
  const QWidget* parent = list_->parentWidget();
  const int width = std::max({ListWidth, edit_->width(), list_->WidthForLines()});
  QPoint top = edit_->mapTo(parent, QPoint(0, edit_->height() - 1));
  top.setX(std::max(std::min(top.x(), parent->width() - width), 0));
  list_->setGeometry(QRect(top, QSize(width, list_->height())));
}

void GNameBox::SetName(const QString& text) {
  edit_->SetTextQuiet(text);
  bool exact = false;
  list_->setCurrentRow(Tools::PrefixIndex(text, list_->Lines(), exact));
}

QString GNameBox::Name() const { return edit_->text(); }

}  // namespace PlayerEditGUI
