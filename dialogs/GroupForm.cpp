/*
 * Runs the Groups dialog over an MGroupsTube. The players list holds one line per register row,
 * each item tagged with its row, and a player's working group code is the start of its line. The
 * Id and attribute combos are turned into a code through the tube, which may correct the choice.
 * Add writes that code into the selected players' lines and Remove writes NoGroup. The members
 * list is rebuilt from the players list by matching codes. OK is enabled by an Add or Remove and
 * disabled again by any choice in a combo.
 */
#include "dialogs/GroupForm.h"

#include "dialogs/GroupFormHelp.h"
#include "dialogs/GroupsTube.h"
#include "dialogs/MenuMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

using namespace TourGroupsMaster;

// The laid-out sizes, in pixels; each is a minimum. The list columns (code, name,
// grade, location) move right where a longer text needs the room.
const std::vector<int> ListColumns = {0, 20, 110, 138};
constexpr int ColumnGap = 8;  // the least room after a column's widest text
constexpr int ListWidth = 265;
constexpr int PlayersListHeight = 404;
constexpr int MembersListHeight = 339;
constexpr int OpButtonWidth = 112;
constexpr int OpButtonHeight = 25;
constexpr int IdComboWidth = 41;
constexpr int CodeComboWidth = 169;
constexpr int FormButtonWidth = 87;
constexpr int FormButtonHeight = 33;
constexpr int Margin = 8;      // around the boxes and the buttons
constexpr int BoxGap = 15;     // between the two boxes
constexpr int BoxInset = 16;   // a box's controls from its sides
constexpr int RowGap = 12;     // between the rows of controls in a box
constexpr int ButtonGap = 17;  // between OK, Cancel and Help
constexpr int LabelGap = 8;    // the Group label to its combo

// Every text the status bar shows.
const std::initializer_list<int> StatusTexts = {
    TextId::GroupsEmptied,        TextId::GroupsSelectPlayers,  TextId::GroupsSelectMembers,
    TextId::GroupsLoading,        TextId::GroupsSelectHint,     TextId::GroupsChooseGroup,
    TextId::GroupsListsFailed,    TextId::GroupStatusTexts,     TextId::GroupStatusTexts + 1,
    TextId::GroupStatusTexts + 2, TextId::GroupStatusTexts + 3, TextId::GroupStatusTexts + 4,
    TextId::GroupStatusTexts + 5, TextId::GroupStatusTexts + 6, TextId::GroupStatusTexts + 7,
    TextId::GroupsNotInGroup,     TextId::GroupsBadPlayerGroup,
};

// Where an item keeps its player's register row.
constexpr int RowRole = Qt::UserRole;
// A line starts with its player's code.
constexpr int CodeLength = 2;

// True only for a key press or shortcut override of Tab, Backtab or Esc; any other event or key
// gives false.
bool IsTabOrEscape(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape;
}

QComboBox* DropDownList(const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // AdjustToContents lets the box grow with its items; FillDropDownList adds a minimum on top of
  // that.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// items in box, item selected; the box at least width wide and never
// narrower than its widest item needs.
void FillDropDownList(QComboBox& box, const std::vector<std::string>& items, int selected, int width) {
  MenuMaster::FillComboBox(box, items, selected);
  // E.g. an Id combo whose items need 55 pixels gets 55, and one needing 30 gets the 41 minimum.
  box.setMinimumWidth(std::max(width, box.minimumSizeHint().width()));
}

}  // namespace

// --- JListBox ------------------------------------------------------------------------

JListBox::JListBox(QWidget* owner, std::vector<int> positions) : MListBox(owner, std::move(positions)) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A register of hundreds of players is scrolled with the wheel as any list.
  verticalScrollBar()->removeEventFilter(this);
  horizontalScrollBar()->removeEventFilter(this);
}

void JListBox::AddPlayerLine(const std::string& line, int row) {
  AddLine(line);
  // The line just appended is the last item, so that item takes the row.
  item(count() - 1)->setData(RowRole, row);
}

int JListBox::RowOf(int index) const {
  const QListWidgetItem* line = item(index);
  // Register rows start at 1, so the 0 given for a missing item never matches a real player.
  return line != nullptr ? line->data(RowRole).toInt() : 0;
}

int JListBox::IndexOfRow(int row) const {
  for (int index = 0; index < count(); ++index) {
    if (RowOf(index) == row) return index;
  }
  return -1;
}

std::string JListBox::CodeOf(int index) const { return Tools::PadRight(Line(index), CodeLength); }

std::vector<int> JListBox::SelectedIndices() const {
  std::vector<int> indices;
  // selectedRows need not list rows top to bottom, hence the sort.
  for (const QModelIndex& selected : selectionModel()->selectedRows()) indices.push_back(selected.row());
  std::sort(indices.begin(), indices.end());
  return indices;
}

bool JListBox::event(QEvent* event) {
  // Tab moves on and Esc cancels the form, as in any other control.
  if (IsTabOrEscape(event)) return QListWidget::event(event);
  return MListBox::event(event);
}

void JListBox::keyPressEvent(QKeyEvent* event) {
  // Ignored, Esc passes on to the dialog, which rejects on it, instead of reaching KeyDown.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  KeyDown(event);
}

// Calls QListWidget directly, passing over the base's wheel handling, so the list scrolls like any
// other list.
void JListBox::wheelEvent(QWheelEvent* event) { QListWidget::wheelEvent(event); }

// --- TGroupFrm -----------------------------------------------------------------------

TGroupFrm::TGroupFrm(QWidget* owner, MGroupsTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionGroups) + tube->Title)),
      GroupPlayersBox(new QGroupBox(QStringLiteral("Players"), this)),
      GroupOpsBox(new QGroupBox(QStringLiteral("Group Operations"), this)),
      AddBtn(DesignedButton("Add", "AddBtn", GroupOpsBox)),
      RemoveBtn(DesignedButton("Remove", "RemoveBtn", GroupOpsBox)),
      IdLbl(DesignedLabel("Group", "IdLbl", GroupOpsBox)),
      IdCombo(DropDownList("IdCombo", GroupOpsBox)),
      CodeCombo(DropDownList("CodeCombo", GroupOpsBox)),
      OkBtn(DesignedButton("OK", "OkBtn", this)),
      CancelBtn(DesignedButton("Cancel", "CancelBtn", this)),
      HelpBtn(DesignedButton("Help", "HelpBtn", this)),
      GroupStatusBar(new ToolsGUI::StatusLine(this)),
      tube_(tube) {
  GroupPlayersBox->setObjectName(QStringLiteral("GroupPlayersBox"));
  GroupOpsBox->setObjectName(QStringLiteral("GroupOpsBox"));
  GroupStatusBar->setObjectName(QStringLiteral("GroupStatusBar"));
  for (QPushButton* button : {AddBtn, RemoveBtn}) button->setMinimumSize(OpButtonWidth, OpButtonHeight);
  for (QPushButton* button : {OkBtn, CancelBtn, HelpBtn})
    button->setMinimumSize(FormButtonWidth, FormButtonHeight);
  IdLbl->setBuddy(IdCombo);
  FitStatusTexts(*GroupStatusBar, StatusTexts);

  ReportFailuresAs(TextId::ModuleTourMUI, TextId::FunctionGroupForm);
  // OK and Cancel only close the form; what OK takes is read afterwards through Codes().
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, Guarded(&TGroupFrm::HelpBtnClick));
  SetHelp(GroupFormHelp::File, GroupFormHelp::Form);
  OkBtn->setEnabled(false);

  // Without the lists both list pointers stay null, LayOut puts spacing in their place, and no
  // handler that reads them is ever connected.
  if (!MakeLists()) {
    // Only Cancel and Help are of use without the lists.
    for (QWidget* control : std::initializer_list<QWidget*>{AddBtn, RemoveBtn, IdCombo, CodeCombo})
      control->setEnabled(false);
    ShowStatus(TextId::GroupsListsFailed);
    LayOut();
    return;
  }

  SetControlHelp(playersList_, GroupFormHelp::Players);
  SetControlHelp(GroupOpsBox, GroupFormHelp::Operations);
  SetControlHelp(AddBtn, GroupFormHelp::Add);
  SetControlHelp(RemoveBtn, GroupFormHelp::Remove);
  SetControlHelp(IdCombo, GroupFormHelp::Id);
  SetControlHelp(CodeCombo, GroupFormHelp::Attribute);
  SetControlHelp(OkBtn, GroupFormHelp::Ok);
  SetControlHelp(membersList_, GroupFormHelp::Members);

  // The Ids "0" to "Z", then the blank one; the attributes in their order.
  std::vector<std::string> ids;
  // Combo index equals the Id value: 0 to Ids::Blank - 1 each take one character from IdChars, and
  // index Ids::Blank is the blank item appended after them.
  for (int id = 0; id < Ids::Blank; ++id) ids.emplace_back(1, tube_->IdChars[static_cast<std::size_t>(id)]);
  ids.push_back(Tools::LoadText(TextId::GroupIdBlankItem));
  std::vector<std::string> attributes;
  // Likewise an attribute's combo index is its value, 0 to Attributes::Count - 1.
  for (int attribute = 0; attribute < Attributes::Count; ++attribute)
    attributes.push_back(Tools::LoadText(TextId::GroupAttributeItems + attribute));

  int id = tube_->IdIndex;
  int attribute = tube_->AttributeIndex;
  std::string code;
  // CodeFromId may correct id and attribute, passed by reference, and the combos are filled with
  // the corrected values; its status is not used here.
  tube_->CodeFromId(id, attribute, code);
  // Register rows start at 1; a PlayerRow of 0 or less opens the form on no player, with the blank
  // Id and Attributes::None chosen.
  const bool forPlayer = tube_->PlayerRow > 0;
  FillDropDownList(*IdCombo, ids, forPlayer ? id : Ids::Blank, IdComboWidth);
  FillDropDownList(*CodeCombo, attributes, forPlayer ? attribute : Attributes::None, CodeComboWidth);
  const bool groupShown = forPlayer && IdCombo->currentIndex() != Ids::Blank;

  // The loading text stands while the members list fills, then gives way to one of the two texts
  // below.
  ShowStatus(TextId::GroupsLoading);
  if (groupShown) FillMembers(code);
  if (forPlayer) {
    // PlayerRow is 1-based and the list 0-based: row 5 is index 4.
    playersList_->setCurrentRow(tube_->PlayerRow - 1, QItemSelectionModel::ClearAndSelect);
    playersList_->scrollToItem(playersList_->currentItem());
  }

  // With members listed, both Add and Remove apply; with none, Add applies only to a non-blank Id
  // and Remove not at all.
  if (membersList_->count() > 0) {
    SetButtons(true, true);
  } else {
    SetButtons(IdCombo->currentIndex() < Ids::Blank, false);
  }
  ShowStatus(groupShown ? TextId::GroupsSelectHint : TextId::GroupsChooseGroup);

  // The handlers are connected only once the lists and combos are filled, so setting the current
  // row above runs no selection handler.
  connect(AddBtn, &QPushButton::clicked, this, Guarded(&TGroupFrm::AddBtnClick));
  connect(RemoveBtn, &QPushButton::clicked, this, Guarded(&TGroupFrm::RemoveBtnClick));
  connect(IdCombo, &QComboBox::activated, this, Guarded(&TGroupFrm::IdComboClick));
  connect(CodeCombo, &QComboBox::activated, this, Guarded(&TGroupFrm::CodeComboClick));
  connect(playersList_, &QListWidget::itemActivated, this, Guarded(&TGroupFrm::PlayersDblClick));
  connect(playersList_, &QListWidget::itemSelectionChanged, this, Guarded(&TGroupFrm::PlayersClick));
  connect(membersList_, &QListWidget::itemSelectionChanged, this, Guarded(&TGroupFrm::MembersClick));

  LayOut();
  // The chained calls make Tab walk the players list, Add, Remove, the members list, the two
  // combos, then OK, Cancel and Help.
  setTabOrder(playersList_, AddBtn);
  setTabOrder(AddBtn, RemoveBtn);
  setTabOrder(RemoveBtn, membersList_);
  setTabOrder(membersList_, IdCombo);
  setTabOrder(IdCombo, CodeCombo);
  setTabOrder(CodeCombo, OkBtn);
  setTabOrder(OkBtn, CancelBtn);
  setTabOrder(CancelBtn, HelpBtn);
  playersList_->setFocus();
}

bool TGroupFrm::MakeLists() {
  try {
    std::vector<std::string> lines;
    QStringList shown;
    // Rows 1 to PlayerCount; each line is kept as is for the list and converted only to measure
    // the columns.
    for (int row = 1; row <= tube_->PlayerCount; ++row) {
      lines.push_back(tube_->CellText(row));
      shown.append(Tools::ToAnsi(lines.back()));
    }
    const RegPanelGUI::FittedColumns columns =
        RegPanelGUI::FitColumns(ListColumns, shown, fontMetrics(), ColumnGap);
    // Both lists get the same column positions, so a member's line lines up with its player's
    // line.
    auto players = std::make_unique<JListBox>(GroupPlayersBox, columns.positions);
    auto members = std::make_unique<JListBox>(GroupOpsBox, columns.positions);
    players->setObjectName(QStringLiteral("PlayersList"));
    members->setObjectName(QStringLiteral("MembersList"));
    for (std::size_t row = 1; row <= lines.size(); ++row)
      players->AddPlayerLine(lines[row - 1], static_cast<int>(row));
    // The widest line whole beside the scroll bar the lists may need.
    const int chrome = players->verticalScrollBar()->sizeHint().width() + 2 * players->frameWidth();
    const int width = std::max(ListWidth, columns.width + chrome);
    players->setMinimumSize(width, PlayersListHeight);
    members->setMinimumSize(width, MembersListHeight);
    // A JListBox starts hidden, so each is shown explicitly.
    players->show();
    members->show();
    // Released only once everything has succeeded; from here the two boxes, as parents, own the
    // lists.
    playersList_ = players.release();
    membersList_ = members.release();
    return true;
  } catch (...) {
    // The unique pointers have deleted whatever was made.
    return false;
  }
}

void TGroupFrm::LayOut() {
  auto* players = new QVBoxLayout(GroupPlayersBox);
  players->setContentsMargins(BoxInset, Margin, BoxInset, Margin);
  // When the lists are missing, spacing of their heights keeps each box the size it would have
  // had.
  if (playersList_ != nullptr) {
    players->addWidget(playersList_, 1);
  } else {
    players->addSpacing(PlayersListHeight);
  }

  auto* opButtons = new QHBoxLayout;
  opButtons->addWidget(AddBtn);
  opButtons->addStretch(1);
  opButtons->addWidget(RemoveBtn);
  auto* choice = new QHBoxLayout;
  choice->setSpacing(LabelGap);
  choice->addWidget(IdLbl);
  choice->addWidget(IdCombo);
  choice->addSpacing(LabelGap);
  // The attribute combo takes any width left in the row.
  choice->addWidget(CodeCombo, 1);
  auto* ops = new QVBoxLayout(GroupOpsBox);
  ops->setContentsMargins(BoxInset, Margin, BoxInset, Margin);
  ops->setSpacing(RowGap);
  ops->addLayout(opButtons);
  if (membersList_ != nullptr) {
    ops->addWidget(membersList_, 1);
  } else {
    ops->addSpacing(MembersListHeight);
  }
  ops->addLayout(choice);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(ButtonGap);
  // Stretch 1 on each makes the three buttons equally wide.
  for (QPushButton* button : {OkBtn, CancelBtn, HelpBtn}) buttons->addWidget(button, 1);

  // The two boxes side by side, equally wide; the buttons under the
  // operations box.
  auto* body = new QGridLayout;
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->setHorizontalSpacing(BoxGap);
  body->setVerticalSpacing(RowGap);
  body->setColumnStretch(0, 1);
  body->setColumnStretch(1, 1);
  body->addWidget(GroupPlayersBox, 0, 0);
  body->addWidget(GroupOpsBox, 0, 1);
  body->addLayout(buttons, 1, 1);

  // The status bar lies outside the margins, along the whole bottom edge.
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->addLayout(body, 1);
  frame->addWidget(GroupStatusBar);
}

std::vector<std::string> TGroupFrm::Codes() const {
  std::vector<std::string> codes;
  if (playersList_ == nullptr) return codes;
  // Items are added in row order and the shown code never moves them, only retitles them through
  // SetCode, so index i holds register row i + 1.
  for (int index = 0; index < playersList_->count(); ++index) codes.push_back(playersList_->CodeOf(index));
  return codes;
}

void TGroupFrm::ClearStatus() { MenuMaster::ClearStatus(*GroupStatusBar); }

void TGroupFrm::ShowStatus(int textId) { MenuMaster::ShowStatus(*GroupStatusBar, textId); }

void TGroupFrm::SetButtons(bool add, bool remove) {
  AddBtn->setEnabled(add);
  RemoveBtn->setEnabled(remove);
}

void TGroupFrm::SetCode(int index, const std::string& code) {
  QListWidgetItem* line = playersList_->item(index);
  // Keeps the text from the third character on and puts code in front, e.g. code "A1" on "B2 Name"
  // gives "A1 Name"; the item's row data is untouched.
  line->setText(Tools::ToAnsi(code) + line->text().mid(CodeLength));
}

void TGroupFrm::ClearMembers() {
  membersList_->clear();
  membersList_->setCurrentRow(-1);
}

void TGroupFrm::FillMembers(const std::string& code) {
  ClearMembers();
  // Every ungrouped player shares NoGroup, so it lists nobody rather than all of them.
  if (code == NoGroup) return;
  for (int index = 0; index < playersList_->count(); ++index) {
    // Matching is on the working codes, so the members shown include Adds and Removes that OK has
    // not yet taken.
    if (playersList_->CodeOf(index) == code)
      membersList_->AddPlayerLine(playersList_->Line(index), playersList_->RowOf(index));
  }
  membersList_->setCurrentRow(-1);
}

int TGroupFrm::ApplyId(std::string& code) {
  int id = IdCombo->currentIndex();
  int attribute = CodeCombo->currentIndex();
  // CodeFromId may change id and attribute; writing them back keeps the combos in step with the
  // code returned.
  const int status = tube_->CodeFromId(id, attribute, code);
  IdCombo->setCurrentIndex(id);
  CodeCombo->setCurrentIndex(attribute);
  return status;
}

int TGroupFrm::ApplyAttribute(std::string& code) {
  int id = IdCombo->currentIndex();
  int attribute = CodeCombo->currentIndex();
  // As ApplyId, but through CodeFromAttribute.
  const int status = tube_->CodeFromAttribute(id, attribute, code);
  IdCombo->setCurrentIndex(id);
  CodeCombo->setCurrentIndex(attribute);
  return status;
}

bool TGroupFrm::ChosenCode(std::string& code) {
  const int status = ApplyId(code);
  if (FormsCode(status)) return true;
  SetButtons(false, false);
  // The status picks its text by offset from GroupStatusTexts, the same offsets listed in
  // StatusTexts.
  ShowStatus(TextId::GroupStatusTexts + status);
  return false;
}

void TGroupFrm::ShowChoice(int status, const std::string& code) {
  // Three cases: no code is formed, so nothing can be done; a code with no members yet allows only
  // Add; otherwise the members are listed and both buttons are on.
  if (!FormsCode(status)) {
    ClearMembers();
    SetButtons(false, false);
  } else if (status == GroupStatus::NoMembers) {
    ClearMembers();
    SetButtons(true, false);
  } else {
    FillMembers(code);
    SetButtons(true, true);
  }
  ShowStatus(TextId::GroupStatusTexts + status);
  // OK takes the changes only right after an Add or Remove.
  OkBtn->setEnabled(false);
}

void TGroupFrm::IdComboClick() {
  ClearStatus();
  std::string code;
  const int status = ApplyId(code);
  ShowChoice(status, code);
}

void TGroupFrm::CodeComboClick() {
  ClearStatus();
  std::string code;
  const int status = ApplyAttribute(code);
  ShowChoice(status, code);
}

void TGroupFrm::AddBtnClick() {
  ClearStatus();
  const std::vector<int> selected = playersList_->SelectedIndices();
  if (selected.empty()) {
    ShowStatus(TextId::GroupsSelectPlayers);
    return;
  }
  std::string code;
  // The code is taken afresh from the combos, which ApplyId may correct, and not from the members
  // shown.
  if (!ChosenCode(code)) return;
  // Players are told apart by their rows: two players may have the same line.
  for (const int index : selected) {
    const int row = playersList_->RowOf(index);
    // A player already in the members list is skipped, so a second Add of the same selection
    // changes nothing.
    if (membersList_->IndexOfRow(row) >= 0) continue;
    // SetCode comes first, so the member line copied next already carries the new code; a player
    // in another group is moved out of it.
    SetCode(index, code);
    membersList_->AddPlayerLine(playersList_->Line(index), row);
  }
  RemoveBtn->setEnabled(true);
  OkBtn->setEnabled(true);
}

void TGroupFrm::RemoveBtnClick() {
  ClearStatus();
  const std::vector<int> selected = membersList_->SelectedIndices();
  if (selected.empty()) {
    ShowStatus(TextId::GroupsSelectMembers);
    return;
  }
  std::string code;
  if (!ChosenCode(code)) return;
  for (const int index : selected) {
    // The player is found by register row, not by text, since two players may share a line.
    const int player = playersList_->IndexOfRow(membersList_->RowOf(index));
    if (player >= 0) SetCode(player, NoGroup);
  }
  // The rebuild drops the removed players, whose lines now carry NoGroup.
  FillMembers(code);
  // An emptied group leaves only Add on and says so; otherwise the status stays cleared.
  if (membersList_->count() == 0) {
    SetButtons(true, false);
    ShowStatus(TextId::GroupsEmptied);
  }
  OkBtn->setEnabled(true);
}

void TGroupFrm::PlayersDblClick() {
  const int index = playersList_->currentRow();
  // With no current row, as in an empty list, nothing happens.
  if (index < 0) return;
  const std::string code = playersList_->CodeOf(index);
  int id = Ids::Blank;
  int attribute = Attributes::None;
  // A code the tube cannot parse leaves the combos and the lists as they were.
  if (!tube_->ParseCode(code, id, attribute)) {
    ShowStatus(TextId::GroupsBadPlayerGroup);
    return;
  }
  // The combos are set straight from the parsed code, without CodeFromId's correction.
  IdCombo->setCurrentIndex(id);
  CodeCombo->setCurrentIndex(attribute);
  FillMembers(code);
  // Ids past Ids::LastLetter or attributes past Attributes::Supergroup are shown as no group, with
  // both buttons off; unlike a combo choice, this leaves OK as it was.
  if (id > Ids::LastLetter || attribute > Attributes::Supergroup) {
    SetButtons(false, false);
    ShowStatus(TextId::GroupsNotInGroup);
  } else {
    SetButtons(true, true);
    ShowStatus(TextId::GroupStatusTexts + GroupStatus::Chosen);
  }
}

void TGroupFrm::PlayersClick() {
  // Clearing the other list's selection fires that list's handler, which finds its own selection
  // empty and does nothing, so the two handlers never clear each other in a loop.
  if (!playersList_->selectedItems().isEmpty()) membersList_->clearSelection();
}

void TGroupFrm::MembersClick() {
  if (!membersList_->selectedItems().isEmpty()) playersList_->clearSelection();
}

void TGroupFrm::HelpBtnClick() { ShowMainHelp(); }
