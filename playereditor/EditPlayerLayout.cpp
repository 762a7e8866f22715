// The Edit Player form's controls and where they stand: the player's
// details in a group box, a row of labels above each row of fields, the
// games grid, the Save row, the bottom row, and the register scroll bar at
// the right. Layouts place everything; the designed sizes are minimums.

#include "playereditor/EditPlayerForm.h"

#include "model/ByteStream.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/HelpViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

namespace F = EditFields;

constexpr const char* HelpFileName = "EdPlayer.hlp";

// The help topics of the form and its controls.
namespace HelpTopics {
constexpr int Form = 19000;
constexpr int CloseBtn = 19001;
constexpr int HelpBtn = 19002;
constexpr int AutoCompBox = 19003;
constexpr int CloseBox = 19004;
constexpr int RegScrollBar = 19005;
constexpr int RestoreBtn = 19010;
constexpr int OKBtn = 19011;
constexpr int IdBox = 19020;
constexpr int TickBox = 19021;
constexpr int NameEdit = 19022;
constexpr int GradeBox = 19023;
constexpr int ClubBox = 19024;
constexpr int LandBox = 19024;  // the Club box's topic
constexpr int GroupBox = 19026;
constexpr int NoteBox = 19027;
constexpr int GameGrid = 19030;
constexpr int InitialMms = 19040;  // the initial score's text and its spin
constexpr int CurrentMms = 19041;
constexpr int Tie1Text = 19042;
constexpr int Tie2Text = 19043;
constexpr int BalPanel = 19050;
}  // namespace HelpTopics

// The designed sizes, in pixels; each is a minimum.
constexpr int BoxHeight = 21;
constexpr int IdBoxWidth = 65;
constexpr int GradeBoxWidth = 46;
constexpr int RegionBoxWidth = 105;  // the Club and Country boxes
constexpr int GroupBoxWidth = 45;
constexpr int NoteBoxWidth = 134;
constexpr int InitialTextWidth = 89;
constexpr int CurrentTextWidth = 104;
constexpr int TieTextWidth = 87;
constexpr int SaveButtonWidth = 75;  // Restore and Save
constexpr int SaveButtonHeight = 33;
constexpr int BehaveWidth = 209;
constexpr int BalanceWidth = 101;
constexpr int SaveRowHeight = 74;  // the behaviour text and the balances
constexpr int HelpBtnWidth = 75;
constexpr int CloseBtnWidth = 36;
constexpr int BottomButtonHeight = 38;
// Room above and below the text of a sunken label.
constexpr int SunkenRoom = 4;

// How much the boxes take: a number of six characters, a grade of three, a
// group code of two; a club, a country and a note no more than the file
// keeps, so that nothing typed is cut off unseen.
constexpr int NumberLength = 6;
constexpr int GradeLength = 3;
constexpr int GroupLength = 2;

// The initial score moves by whole points (quarter points).
constexpr int MmsStep = 4;
// The register scroll bar before a player is shown.
constexpr int FirstRow = 1;
constexpr int RowsBeforeAPlayer = 100;
// The columns of the player's details, and the row of the games grid, the
// one that takes the height the form gains.
constexpr int DetailColumns = 6;
constexpr int GamesRow = 6;
// Where the name list draws the name, grade, club and country of a line.
const std::vector<int> NameColumns = {2, 128, 156, 232};

QString Text(int id) { return Tools::ToAnsi(Tools::LoadText(id)); }

QComboBox* MakeCombo(QWidget* parent, const char* name, int tag, int maxLength, bool sorted, int width) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->setProperty("Tag", tag);
  box->lineEdit()->setMaxLength(maxLength);
  box->setProperty("Sorted", sorted);
  box->setMinimumSize(width, BoxHeight);
  return box;
}

QLabel* Sunken(QWidget* parent, const char* name, int width) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMinimumSize(width, label->sizeHint().height() + SunkenRoom);
  return label;
}

QFrame* SunkenPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

QPushButton* Button(QWidget* parent, const char* text, const char* name, int width, int height) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setMinimumSize(width, height);
  return button;
}

QCheckBox* CheckBox(QWidget* parent, const char* text, const char* name, bool checked) {
  auto* box = new QCheckBox(QString::fromLatin1(text), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

// One cell of a row of the details: a control or a layout, and the number
// of columns it spans.
struct Cell {
  QObject* item;
  int span = 1;
};

void AddRow(QGridLayout& grid, int row, std::initializer_list<Cell> cells) {
  int column = 0;
  for (const Cell& cell : cells) {
    if (auto* widget = qobject_cast<QWidget*>(cell.item)) {
      grid.addWidget(widget, row, column, 1, cell.span);
    } else {
      grid.addLayout(static_cast<QLayout*>(cell.item), row, column, 1, cell.span);
    }
    column += cell.span;
  }
}

}  // namespace

void TEditPlayerFrm::BuildControls() {
  playerGroup_ = new QGroupBox(QStringLiteral("Player Details"), this);
  playerGroup_->setObjectName(QStringLiteral("PlayerGrpBox"));
  // Made in the order Tab goes through them.
  MakeFieldControls();
  MakeScoreControls();
  gameGrid_ = new PlayerEditGUI::GGameGrid(playerGroup_, this, tickBox_);
  MakeButtons();
  LayOut();
  SetHelpContexts();
}

void TEditPlayerFrm::MakeFieldControls() {
  QWidget* group = playerGroup_;
  idBox_ = MakeCombo(group, "IdBox", F::Number, NumberLength, false, IdBoxWidth);
  // A player number is digits only.
  idBox_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), idBox_));
  tickPanel_ = SunkenPanel(group, "TickPanel");
  tickBox_ = new PlayerEditGUI::GTickBox(tickPanel_, this);
  nameBox_ = std::make_unique<PlayerEditGUI::GNameBox>(group, this, NameColumns);
  nameEdit_ = nameBox_->Edit();
  gradeBox_ = MakeCombo(group, "GradeBox", F::Grade, GradeLength, false, GradeBoxWidth);
  clubBox_ = MakeCombo(group, "ClubBox", F::Club, TourFile::MaxClubName, true, RegionBoxWidth);
  landBox_ = MakeCombo(group, "LandBox", F::Country, TourFile::MaxCountryName, true, RegionBoxWidth);
  groupBox_ = MakeCombo(group, "GroupBox", F::Group, GroupLength, false, GroupBoxWidth);
  noteBox_ = MakeCombo(group, "NoteBox", F::Note, GPlayer::NoteWidth, true, NoteBoxWidth);
}

void TEditPlayerFrm::MakeScoreControls() {
  QWidget* group = playerGroup_;
  iMMSText_ = Sunken(group, "iMMSText", InitialTextWidth);
  mmSpin_ = new QSpinBox(group);
  mmSpin_->setObjectName(QStringLiteral("MMSpin"));
  mmSpin_->setRange(PlayerMaster::LowestInitialMms, PlayerMaster::HighestInitialMms);
  mmSpin_->setSingleStep(MmsStep);
  mmSpin_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  mmSpin_->setFixedWidth(mmSpin_->sizeHint().height());
  // Only its arrows are seen: the score stands in the text beside it. Its
  // own text is in quarter points and hidden, so typing never sets it; the
  // arrows and the arrow and page keys move it by whole points.
  // The text is hidden by the palette, not by a style sheet: a style sheet
  // would draw the arrows alike whether the spin may be used or not.
  QPalette hidden = mmSpin_->palette();
  for (const QPalette::ColorGroup state : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    hidden.setColor(state, QPalette::Text, Qt::transparent);
  mmSpin_->setPalette(hidden);
  if (auto* typed = mmSpin_->findChild<QLineEdit*>()) typed->setReadOnly(true);
  cMMSText_ = Sunken(group, "cMMSText", CurrentTextWidth);
  tie1Lbl_ = new QLabel(group);
  tie1Lbl_->setObjectName(QStringLiteral("Tie1Lbl"));
  tie2Lbl_ = new QLabel(group);
  tie2Lbl_->setObjectName(QStringLiteral("Tie2Lbl"));
  tie1Text_ = Sunken(group, "Tie1Text", TieTextWidth);
  tie2Text_ = Sunken(group, "Tie2Text", TieTextWidth);
  balPanel_ = SunkenPanel(group, "BalPanel");
  balPanel_->setMinimumSize(BalanceWidth, SaveRowHeight);
  colBalLbl_ = new QLabel(balPanel_);
  udBalLbl_ = new QLabel(balPanel_);
  outBalLbl_ = new QLabel(balPanel_);
}

void TEditPlayerFrm::MakeButtons() {
  restoreBtn_ = Button(playerGroup_, "R&estore", "RestoreBtn", SaveButtonWidth, SaveButtonHeight);
  restoreBtn_->setToolTip(Text(TextId::HintRestorePlayer));
  okBtn_ = Button(playerGroup_, "&Save", "OKBtn", SaveButtonWidth, SaveButtonHeight);
  okBtn_->setToolTip(Text(TextId::HintSavePlayer));
  behaveLbl_ = new QLabel(
      Text(TextId::EditPlayerBehaviour).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), playerGroup_);
  behaveLbl_->setObjectName(QStringLiteral("BehaveLbl"));
  behaveLbl_->setWordWrap(true);
  behaveLbl_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  behaveLbl_->setMinimumSize(BehaveWidth, SaveRowHeight);
  autoCompBox_ = CheckBox(this, "&Auto Completion", "AutoCompBox", true);
  closeBox_ = CheckBox(this, "Close &on Save", "CloseBox", false);
  helpBtn_ = Button(this, "&Help", "HelpBtn", HelpBtnWidth, BottomButtonHeight);
  closeBtn_ = Button(this, "&Close", "CloseBtn", CloseBtnWidth, BottomButtonHeight);
  regScrollBar_ = new QScrollBar(Qt::Vertical, this);
  regScrollBar_->setObjectName(QStringLiteral("RegScrollBar"));
  regScrollBar_->setFocusPolicy(Qt::ClickFocus);
  regScrollBar_->setRange(FirstRow, RowsBeforeAPlayer);
  regScrollBar_->setPageStep(PageRows);
  regScrollBar_->setSingleStep(1);
}

// The initial score: its text, and the spin's arrows beside it.
QLayout* TEditPlayerFrm::InitialScore() {
  auto* score = new QHBoxLayout;
  score->setSpacing(0);
  score->addWidget(iMMSText_, 1);
  score->addWidget(mmSpin_);
  return score;
}

// Restore and Save, the behaviour text, the balances.
QLayout* TEditPlayerFrm::SaveRow() {
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(restoreBtn_);
  buttons->addWidget(okBtn_);
  auto* balances = new QVBoxLayout(balPanel_);
  for (QLabel* line : {colBalLbl_, udBalLbl_, outBalLbl_}) balances->addWidget(line);
  auto* row = new QHBoxLayout;
  row->addLayout(buttons);
  row->addWidget(behaveLbl_, 1);
  row->addWidget(balPanel_);
  return row;
}

// The two check boxes at the left, Help and Close at the right.
QLayout* TEditPlayerFrm::BottomRow() {
  auto* checks = new QVBoxLayout;
  checks->addWidget(autoCompBox_);
  checks->addWidget(closeBox_);
  auto* row = new QHBoxLayout;
  row->addLayout(checks);
  row->addStretch(1);
  row->addWidget(helpBtn_);
  row->addWidget(closeBtn_);
  return row;
}

void TEditPlayerFrm::LayOut() {
  const auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), playerGroup_); };
  // A field's label underlines the letter that, with Alt, enters the field.
  const auto labelOf = [&label](const char* text, QWidget* field) {
    QLabel* named = label(text);
    named->setBuddy(field);
    return named;
  };
  auto* details = new QGridLayout(playerGroup_);
  AddRow(*details, 0,
         {{labelOf("&Number", idBox_)},
          {labelOf("&Reg", tickBox_)},
          {labelOf("Na&me", nameEdit_), 3},
          {labelOf("&Grade", gradeBox_)}});
  AddRow(*details, 1, {{idBox_}, {tickPanel_}, {nameEdit_, 3}, {gradeBox_}});
  AddRow(*details, 2,
         {{labelOf("C&lub", clubBox_), 2},
          {labelOf("Countr&y", landBox_)},
          {labelOf("Gro&up", groupBox_)},
          {labelOf("No&te", noteBox_), 2}});
  AddRow(*details, 3, {{clubBox_, 2}, {landBox_}, {groupBox_}, {noteBox_, 2}});
  AddRow(*details, 4,
         {{labelOf("&Initial MMS", mmSpin_), 2}, {label("Current MMS")}, {tie1Lbl_, 2}, {tie2Lbl_}});
  AddRow(*details, 5, {{InitialScore(), 2}, {cMMSText_}, {tie1Text_, 2}, {tie2Text_}});
  AddRow(*details, GamesRow, {{gameGrid_, DetailColumns}});
  AddRow(*details, GamesRow + 1, {{SaveRow(), DetailColumns}});
  details->setRowStretch(GamesRow, 1);

  auto* column = new QVBoxLayout;
  column->addWidget(playerGroup_, 1);
  column->addLayout(BottomRow());
  auto* outer = new QHBoxLayout(this);
  outer->addLayout(column, 1);
  outer->addWidget(regScrollBar_);
}

void TEditPlayerFrm::SetHelpContexts() {
  ToolsGUI::SetHelpFile(this, HelpPath(HelpFileName));
  ToolsGUI::SetHelpContext(this, HelpTopics::Form);
  const std::array<std::pair<QWidget*, int>, 23> contexts = {{
      {closeBtn_, HelpTopics::CloseBtn},
      {helpBtn_, HelpTopics::HelpBtn},
      {autoCompBox_, HelpTopics::AutoCompBox},
      {closeBox_, HelpTopics::CloseBox},
      {regScrollBar_, HelpTopics::RegScrollBar},
      {restoreBtn_, HelpTopics::RestoreBtn},
      {okBtn_, HelpTopics::OKBtn},
      {idBox_, HelpTopics::IdBox},
      {tickBox_, HelpTopics::TickBox},
      {nameEdit_, HelpTopics::NameEdit},
      // The name's drop-down list is a child of the group box, not of the
      // edit: F1 in it must still find the name's topic.
      {nameBox_->List(), HelpTopics::NameEdit},
      {gradeBox_, HelpTopics::GradeBox},
      {clubBox_, HelpTopics::ClubBox},
      {landBox_, HelpTopics::LandBox},
      {groupBox_, HelpTopics::GroupBox},
      {noteBox_, HelpTopics::NoteBox},
      {gameGrid_, HelpTopics::GameGrid},
      {iMMSText_, HelpTopics::InitialMms},
      {mmSpin_, HelpTopics::InitialMms},
      {cMMSText_, HelpTopics::CurrentMms},
      {tie1Text_, HelpTopics::Tie1Text},
      {tie2Text_, HelpTopics::Tie2Text},
      {balPanel_, HelpTopics::BalPanel},
  }};
  for (const auto& [control, context] : contexts) ToolsGUI::SetHelpContext(control, context);
}

void TEditPlayerFrm::OnHelpBtnClick() { ToolsGUI::ShowHelpTopic(HelpPath(HelpFileName), HelpTopics::Form); }
