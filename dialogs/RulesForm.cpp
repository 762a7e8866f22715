/*
 * Builds and runs the tournament rules dialog. The constructor creates the combo boxes, number
 * edits, two radio groups and a three-column rooms grid, binds help topics, fills every control
 * from the tube, wires the handlers and lays everything out. A tube that is not Editable leaves
 * only Advanced, Cancel and Help enabled. Editing a Boards cell makes the tube take every room's
 * boards and refreshes the ranges. OK hands the edits and cells to the tube, writes the choices
 * back, confirms any warning and accepts.
 */
#include "dialogs/RulesForm.h"

#include "dialogs/MenuMaster.h"
#include "dialogs/PairParsForm.h"
#include "dialogs/RulesFormHelp.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace {

using RulesMaster::MRulesTube;

// The columns of the rooms grid.
constexpr int RoomColumn = 0;
// Only the Boards column can be edited. The room and range cells are FixedItems, and edits in
// Boards cells feed RecountRooms.
constexpr int BoardsColumn = 1;
constexpr int RangeColumn = 2;

// The laid-out sizes, in pixels; each is a minimum.
constexpr int FormWidth = 480;
constexpr int FormHeight = 424;
constexpr int GridColumnWidth = 71;
constexpr int GridRowHeight = 18;
constexpr int GridRowsInView = 8;
constexpr int CellPadding = 12;
constexpr int Margin = 8;
constexpr int Gap = 8;

// What the edits and the Boards cells take, as the director types.
constexpr const char* HandicapPattern = "[-+]?\\d{0,2}|\\d{0,3}";
// Each pattern also matches empty and partial text, so the validators stop only wrong characters
// and excess length; TakeEdits and TakeBoards judge the value. The handicap edit takes a sign and
// up to two digits, or up to three digits alone.
constexpr const char* KomiPattern = "\\d{0,2}";
constexpr const char* SupergroupPattern = "\\d?";
constexpr const char* BoardsPattern = "\\d{0,4}";
// The widest text an edit or a range cell shows, for their widths.
constexpr const char* EditRoom = "-999";
// This text is measured in the grid's font to widen the range column so that a range is not cut.
constexpr const char* RangeRoom = "9999-9999";

// An item's index is its button id and the value stored in Segregation; & marks its Alt letter.
constexpr std::array<const char*, 2> SegItems = {"&Ignore club/country", "&Avoid same club/country"};
constexpr std::array<const char*, 2> SegNames = {"IgnoreItem", "AvoidItem"};
// These are indexed like SegItems: button id 1 is stored as RuleSet 1.
constexpr std::array<const char*, 2> RuleItems = {"&Norvane", "&European Go Federation"};
constexpr std::array<const char*, 2> RuleNames = {"NrfItem", "EgfItem"};

// The validator is parented, so it is deleted with its edit or editor.
QRegularExpressionValidator* Pattern(const char* pattern, QObject* parent) {
  return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), parent);
}

// The Boards cells take up to four digits: a large field fills one room
// with a thousand boards.
class BoardsDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Only a line-edit editor gets the validator; any other kind of editor is returned as it was
  // made.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setValidator(Pattern(BoardsPattern, line));
    return editor;
  }
};

// The box is not editable, so only listed items can be chosen, and it sizes itself to its longest
// item.
QComboBox* ListBox(const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(false);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// The edit is sized to fit "-999" plus a margin on each side, whatever its length limit.
QLineEdit* NumberEdit(const char* name, const char* pattern, int maxLength, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  edit->setValidator(Pattern(pattern, edit));
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString::fromLatin1(EditRoom)) + 2 * Margin);
  return edit;
}

// A radio group of two items, their ids 0 and 1.
QGroupBox* RadioGroup(const char* title, const char* name, const std::array<const char*, 2>& items,
                      const std::array<const char*, 2>& names, QButtonGroup*& group, QWidget* parent) {
  // group is an out-parameter: the caller's member is set here, and each button's id is its index
  // in items.
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  box->setObjectName(QString::fromLatin1(name));
  group = new QButtonGroup(box);
  auto* column = new QVBoxLayout(box);
  for (std::size_t item = 0; item < items.size(); ++item) {
    auto* button = new QRadioButton(QString::fromLatin1(items[item]), box);
    button->setObjectName(QString::fromLatin1(names[item]));
    group->addButton(button, static_cast<int>(item));
    column->addWidget(button);
  }
  return box;
}

// An id with no button, such as a stored value other than 0 or 1, leaves the group unchecked.
void Check(QButtonGroup& group, int id) {
  if (QAbstractButton* button = group.button(id)) button->setChecked(true);
}

// A row of a form's group: the label, right-aligned, and its control, which
// Alt and the label's underlined letter reach.
void AddRow(QGridLayout& grid, const char* label, QWidget* control) {
  // Each call takes the grid's next row, so rows appear in the order of the calls.
  const int row = grid.rowCount();
  QLabel* text = new QLabel(QString::fromLatin1(label));
  text->setTextFormat(Qt::PlainText);
  text->setBuddy(control);
  grid.addWidget(text, row, 0, Qt::AlignRight | Qt::AlignVCenter);
  grid.addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

// The flags hold only ItemIsEnabled, so the cell can be neither selected nor edited.
QTableWidgetItem* FixedItem(const std::string& text) {
  auto* item = new QTableWidgetItem(Tools::ToAnsi(text));
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

// The controls are filled before any signal is connected, so filling runs no handler. Read-only
// mode or the first focus is settled last, after the layout.
TRulesFrm::TRulesFrm(QWidget* owner, const MRulesTube& tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionTournamentRules) + tube.Title)),
      tube_(tube),
      CommonGrp(new QGroupBox(QStringLiteral("Common Rules"), this)),
      ParamsGrp(new QGroupBox(QStringLiteral("Tournament Parameters"), this)),
      StyleBox(ListBox("StyleBox", CommonGrp)),
      RoundsBox(ListBox("RoundsBox", CommonGrp)),
      TieOneBox(ListBox("TieOneBox", CommonGrp)),
      TieTwoBox(ListBox("TieTwoBox", CommonGrp)),
      PrizeBox(ListBox("PrizeBox", CommonGrp)),
      VoidBox(ListBox("VoidBox", ParamsGrp)),
      HcapEd(NumberEdit("HcapEd", HandicapPattern, 3, ParamsGrp)),
      KomiEd(NumberEdit("KomiEd", KomiPattern, 2, ParamsGrp)),
      SupEd(NumberEdit("SupEd", SupergroupPattern, 1, ParamsGrp)),
      SegGrp(RadioGroup("Bar Segregation", "SegGrp", SegItems, SegNames, segItems_, this)),
      RuleGrp(RadioGroup("Rule Set", "RuleGrp", RuleItems, RuleNames, ruleItems_, this)),
      RoomsGrid(new QTableWidget(RulesMaster::Rooms, 3, this)),
      AdvancedBtn(DesignedButton("Ad&vanced ...", "AdvancedBtn", this)),
      OKBtn(DesignedButton("&OK", "OKBtn", this)),
      CancelBtn(DesignedButton("&Cancel", "CancelBtn", this)),
      HelpBtn(DesignedButton("&Help", "HelpBtn", this)) {
  CommonGrp->setObjectName(QStringLiteral("CommonGrp"));
  ParamsGrp->setObjectName(QStringLiteral("ParamsGrp"));
  RoomsGrid->setObjectName(QStringLiteral("RoomsGrid"));
  RoomsGrid->setItemDelegateForColumn(BoardsColumn, new BoardsDelegate(RoomsGrid));

  SetHelp(RulesFormHelp::File, RulesFormHelp::Form);
  const std::array<std::pair<QWidget*, int>, 13> topics = {{
      {StyleBox, RulesFormHelp::Style},
      {RoundsBox, RulesFormHelp::Rounds},
      {TieOneBox, RulesFormHelp::TieOne},
      {TieTwoBox, RulesFormHelp::TieTwo},
      {PrizeBox, RulesFormHelp::Prize},
      {SegGrp, RulesFormHelp::Segregation},
      {RuleGrp, RulesFormHelp::RuleSet},
      {VoidBox, RulesFormHelp::Unresolved},
      {HcapEd, RulesFormHelp::Handicap},
      {KomiEd, RulesFormHelp::Komi},
      {SupEd, RulesFormHelp::Supergroup},
      {RoomsGrid, RulesFormHelp::Rooms},
      {AdvancedBtn, RulesFormHelp::Advanced},
  }};
  for (const auto& [control, topic] : topics) SetControlHelp(control, topic);

  FillControls();
  ReportFailuresAs(TextId::ModuleSettingsMUI, TextId::FunctionRules);
  connect(RoundsBox, &QComboBox::activated, this, Guarded(&TRulesFrm::RoundsBoxClick));
  // Only a change to a Boards cell starts a recount. Writes made while filling_ is set are
  // ignored, including the range updates inside RecountRooms.
  connect(RoomsGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_ || item->column() != BoardsColumn) return;
    ToolsGUI::ReportFailures(TextId::ModuleSettingsMUI, TextId::FunctionRules, [this] { RecountRooms(); });
  });
  connect(AdvancedBtn, &QPushButton::clicked, this, Guarded(&TRulesFrm::AdvancedBtnClick));
  connect(OKBtn, &QPushButton::clicked, this, Guarded(&TRulesFrm::OKBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, Guarded(&TRulesFrm::CancelBtnClick));
  connect(HelpBtn, &QPushButton::clicked, this, Guarded(&TRulesFrm::HelpBtnClick));

  LayOut();
  OKBtn->setDefault(true);
  // In read-only mode, focus goes to Cancel; otherwise the first box takes it.
  if (!tube_.Editable) {
    MakeReadOnly();
  } else {
    StyleBox->setFocus();
  }
}

void TRulesFrm::FillControls() {
  // Each box is filled with its names and the tube's current index.
  MenuMaster::FillComboBox(*StyleBox, tube_.DrawSystemNames, tube_.DrawSystem);
  MenuMaster::FillComboBox(*TieOneBox, tube_.TieBreakNames, tube_.TieOne);
  MenuMaster::FillComboBox(*TieTwoBox, tube_.TieBreakNames, tube_.TieTwo);
  MenuMaster::FillComboBox(*VoidBox, tube_.UnresolvedNames, tube_.Unresolved);
  // The prize box depends on the rounds, so it is filled here from tube_.Rounds and again by
  // RoundsBoxClick whenever a rounds item is chosen.
  MenuMaster::FillKomiBox(*PrizeBox, tube_.Rounds, tube_.PrizeThreshold);
  const std::vector<std::string> rounds = tube_.RoundsItems();
  // The rounds items are text, so the current count is looked up by its digits. A count with no
  // matching item, such as 7 when there is no "7", passes -1.
  const auto current = std::find(rounds.begin(), rounds.end(), Tools::IntToStd(tube_.Rounds));
  MenuMaster::FillComboBox(*RoundsBox, rounds,
                           current == rounds.end() ? -1 : static_cast<int>(current - rounds.begin()));
  HcapEd->setText(QString::number(tube_.HandicapAdjustment));
  KomiEd->setText(QString::number(tube_.KomiPerStone));
  SupEd->setText(QString::number(tube_.SupergroupDisplacement));
  // Each box as wide as its longest item, so that no choice is cut.
  for (QComboBox* box : {StyleBox, RoundsBox, TieOneBox, TieTwoBox, PrizeBox, VoidBox})
    box->setMinimumWidth(box->sizeHint().width());
  Check(*segItems_, tube_.Segregation);
  Check(*ruleItems_, tube_.RuleSet);
  FillRoomsGrid();
}

void TRulesFrm::FillRoomsGrid() {
  // filling_ stays set for the whole fill so that itemChanged signals from setItem are ignored.
  filling_ = true;
  RoomsGrid->setHorizontalHeaderLabels({Tools::ToAnsi(Tools::LoadText(TextId::HeadRoom)),
                                        Tools::ToAnsi(Tools::LoadText(TextId::HeadBoards)),
                                        Tools::ToAnsi(Tools::LoadText(TextId::HeadBoardRange))});
  RoomsGrid->verticalHeader()->hide();
  RoomsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  RoomsGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  RoomsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RoomsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QFontMetrics metrics(RoomsGrid->font());
  // Each row is at least 18 px, or the font height plus 4 if that is larger; a 16 px font, for
  // example, gives 20.
  const int rowHeight = std::max(GridRowHeight, metrics.height() + 4);
  RoomsGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
  const int rangeWidth = metrics.horizontalAdvance(QString::fromLatin1(RangeRoom)) + CellPadding;
  int width = 0;
  for (int column = RoomColumn; column <= RangeColumn; ++column) {
    const int head = metrics.horizontalAdvance(RoomsGrid->horizontalHeaderItem(column)->text()) + CellPadding;
    // Each column takes the widest of 71 px, its heading plus padding, and, for the range column
    // only, the width of "9999-9999".
    const int columnWidth = std::max({GridColumnWidth, head, column == RangeColumn ? rangeWidth : 0});
    RoomsGrid->setColumnWidth(column, columnWidth);
    width += columnWidth;
  }
  // With the horizontal scroll bar off, the minimum width must hold all three columns, the
  // vertical scroll bar and both frame edges. The minimum height shows the header and eight rows.
  RoomsGrid->setMinimumWidth(width + RoomsGrid->verticalScrollBar()->sizeHint().width() +
                             2 * RoomsGrid->frameWidth());
  RoomsGrid->setMinimumHeight(RoomsGrid->horizontalHeader()->sizeHint().height() +
                              GridRowsInView * rowHeight + 2 * RoomsGrid->frameWidth());
  for (int room = 1; room <= RulesMaster::Rooms; ++room) {
    // Room n sits in row n-1 and reads BoardsPerRoom[n-1]; a count of zero or less shows an empty
    // cell.
    const int boards = tube_.BoardsPerRoom[static_cast<std::size_t>(room - 1)];
    QTableWidgetItem* number = FixedItem(Tools::IntToStd(room));
    // The room numbers look like the heads: they are not for editing.
    number->setBackground(RoomsGrid->palette().button());
    RoomsGrid->setItem(room - 1, RoomColumn, number);
    RoomsGrid->setItem(room - 1, BoardsColumn,
                       new QTableWidgetItem(boards > 0 ? QString::number(boards) : QString()));
    RoomsGrid->setItem(room - 1, RangeColumn, FixedItem(tube_.RoomRange(room)));
  }
  filling_ = false;
}

// Lays out two stacked groups on the left and the radio groups over a stretching rooms grid on the
// right. Below them is a button row, with a stretch parting Advanced from OK, Cancel and Help.
void TRulesFrm::LayOut() {
  auto* common = new QGridLayout(CommonGrp);
  AddRow(*common, "&Style ", StyleBox);
  AddRow(*common, "&Rounds ", RoundsBox);
  AddRow(*common, "&First Tie Break ", TieOneBox);
  AddRow(*common, "Second Tie &Break ", TieTwoBox);
  AddRow(*common, "&Prize Threshold  ", PrizeBox);
  common->setColumnStretch(1, 1);

  auto* params = new QGridLayout(ParamsGrp);
  AddRow(*params, "&Unresolved game score ", VoidBox);
  AddRow(*params, "Han&dicap adjustment  ", HcapEd);
  AddRow(*params, "Points per handicap s&tone  ", KomiEd);
  AddRow(*params, "Super&group displacement  ", SupEd);
  params->setColumnStretch(1, 1);

  auto* left = new QVBoxLayout;
  left->setSpacing(Gap);
  left->addWidget(CommonGrp);
  left->addWidget(ParamsGrp);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  right->setSpacing(Gap);
  right->addWidget(SegGrp);
  right->addWidget(RuleGrp);
  right->addWidget(RoomsGrid, 1);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(Gap);
  columns->addLayout(left, 1);
  columns->addLayout(right);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(Gap);
  buttons->addWidget(AdvancedBtn);
  buttons->addStretch(1);
  for (QPushButton* button : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(button);

  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->setSpacing(Gap);
  body->addLayout(columns, 1);
  body->addLayout(buttons);
  // The designed size is a minimum: longer texts or a larger font widen
  // the form rather than cut a control.
  setMinimumSize(minimumSizeHint().expandedTo(QSize(FormWidth, FormHeight)));

  // Tab runs down the left column, then the right, then the buttons.
  const std::array<QWidget*, 15> order = {StyleBox,
                                          RoundsBox,
                                          TieOneBox,
                                          TieTwoBox,
                                          PrizeBox,
                                          VoidBox,
                                          HcapEd,
                                          KomiEd,
                                          SupEd,
                                          segItems_->button(0),
                                          ruleItems_->button(0),
                                          RoomsGrid,
                                          OKBtn,
                                          CancelBtn,
                                          HelpBtn};
  // Each control is chained after the one before it; only the first button of each radio group is
  // in the chain.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // Advanced comes after Help in the tab order, though it sits leftmost in the button row.
  setTabOrder(HelpBtn, AdvancedBtn);
}

void TRulesFrm::MakeReadOnly() {
  // Disabling a group box disables every control in it. Advanced, Cancel and Help stay enabled,
  // and Advanced is told that the tube is not editable.
  for (QWidget* control :
       std::initializer_list<QWidget*>{CommonGrp, ParamsGrp, SegGrp, RuleGrp, RoomsGrid, OKBtn})
    control->setEnabled(false);
  // Cancel becomes the default button because OK is disabled.
  CancelBtn->setDefault(true);
  CancelBtn->setFocus();
}

// Runs after each Boards edit. Every room's cell text goes to TakeBoards, with an empty string for
// a missing cell. A refused room becomes the current cell and its refusal is shown, but the loop
// goes on, so several rooms can each show one. All ranges are then rewritten while filling_ is
// set.
void TRulesFrm::RecountRooms() {
  for (int room = 1; room <= RulesMaster::Rooms; ++room) {
    QTableWidgetItem* cell = RoomsGrid->item(room - 1, BoardsColumn);
    const Refusals::Refusal refusal =
        tube_.TakeBoards(room, cell != nullptr ? Tools::ToStd(cell->text()) : std::string());
    if (refusal) {
      RoomsGrid->setCurrentCell(room - 1, BoardsColumn);
      Refusals::ShowIfRefused(refusal);
    }
  }
  filling_ = true;
  for (int room = 1; room <= RulesMaster::Rooms; ++room)
    RoomsGrid->item(room - 1, RangeColumn)->setText(Tools::ToAnsi(tube_.RoomRange(room)));
  filling_ = false;
}

void TRulesFrm::RoundsBoxClick() {
  const int rounds = RoundsBox->currentText().toInt();
  // The threshold box is rebuilt for the new rounds. The third argument is 2 × rounds, in the
  // place where FillControls passes the stored threshold; six rounds, for example, give 12.
  MenuMaster::FillKomiBox(*PrizeBox, rounds, 2 * rounds);
}

// Reads the edits first, then the Boards cells, stopping at the first refusal. The combo and radio
// choices reach the tube only once every value has been taken. A false result makes OKBtnClick
// return without accepting.
bool TRulesFrm::ReadControls() {
  if (Refusals::ShowIfRefused(tube_.TakeEdits(Tools::ToStd(HcapEd->text()), Tools::ToStd(KomiEd->text()),
                                              Tools::ToStd(SupEd->text()))))
    return false;
  for (int room = 1; room <= RulesMaster::Rooms; ++room) {
    const Refusals::Refusal boards =
        tube_.TakeBoards(room, Tools::ToStd(RoomsGrid->item(room - 1, BoardsColumn)->text()));
    if (boards) {
      RoomsGrid->setCurrentCell(room - 1, BoardsColumn);
      Refusals::ShowIfRefused(boards);
      return false;
    }
  }
  tube_.DrawSystem = StyleBox->currentIndex();
  tube_.TieOne = TieOneBox->currentIndex();
  tube_.TieTwo = TieTwoBox->currentIndex();
  tube_.Unresolved = VoidBox->currentIndex();
  // Rounds is read from the item's text, not its index, because the items are counts.
  tube_.Rounds = RoundsBox->currentText().toInt();
  tube_.PrizeThreshold = PrizeBox->currentIndex();
  // checkedId is -1 when no button is checked, and that is stored as 0.
  tube_.Segregation = segItems_->checkedId() == 1 ? 1 : 0;
  tube_.RuleSet = ruleItems_->checkedId() == 1 ? 1 : 0;
  return true;
}

void TRulesFrm::OKBtnClick() {
  if (!tube_.Editable || !ReadControls()) return;
  // Warning returns a text id or NoText. When there is a warning, the director sees it with the
  // acceptance question and must answer Ok for the dialog to accept.
  if (const int warning = tube_.Warning(); warning != Tools::NoText) {
    const std::string text = Tools::LoadText(warning) + Tools::LoadText(TextId::WarningAcceptRules);
    if (ToolsGUI::MessageBox(ErrorClasses::Warning, text) != Platform::BoxResult::Ok) return;
  }
  accept();
}

void TRulesFrm::CancelBtnClick() { reject(); }

void TRulesFrm::AdvancedBtnClick() {
  // The dialog edits the local pars; only an Ok result stores them back, and a Failed result shows
  // a message that the advanced settings are unavailable.
  PairPars pars = tube_.Pars();
  const int result = RunPairParsDialog(this, tube_.Editable, pars);
  if (result == PairParsResults::Ok) tube_.SetPars(pars);
  if (result == PairParsResults::Failed) ToolsGUI::OperatorBox(TextId::MessageAdvancedUnavailable);
}

void TRulesFrm::HelpBtnClick() { ShowMainHelp(); }
