#include "playereditor/EditPlayerForm.h"

#include "commands/Commands.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "register/RegFind.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/HelpViewer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using namespace PlayerMaster;
using PlayerEditGUI::Guarded;
namespace F = EditFields;

using Tools::ToAnsi;
using Tools::ToStd;

QString Text(int id) { return ToAnsi(Tools::LoadText(id)); }

// The rows a page key or the scroll bar's page moves.
constexpr int PageRows = 20;

// The field kind that owns a pending error of code (the model's codes).
int KindOfError(int code) {
  switch (code) {
    case CheckCodes::NumberZero:
    case CheckCodes::NumberAboveNext:
    case CheckCodes::NumberDeleted:
    case CheckCodes::NumberNotDigits:
      return F::Number;
    case CheckCodes::RegMark:
      return F::Reg;
    case CheckCodes::Name:
      return F::Name;
    case CheckCodes::Grade:
      return F::Grade;
    case CheckCodes::Club:
      return F::Club;
    case CheckCodes::Country:
      return F::Country;
    case CheckCodes::Group:
      return F::Group;
    case CheckCodes::Note:
      return F::Note;
    default:
      return -1;
  }
}

QComboBox* MakeCombo(QWidget* parent, int tag, int maxLength, bool sorted) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->setProperty("Tag", tag);
  if (maxLength > 0) box->lineEdit()->setMaxLength(maxLength);
  box->setProperty("Sorted", sorted);
  return box;
}

QLabel* Sunken(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMinimumHeight(label->sizeHint().height() + 4);
  return label;
}

}  // namespace

// --- Creation -----------------------------------------------------------------

TEditPlayerFrm::TEditPlayerFrm(QWidget* owner, MEditPlayerTube& tube, MEditPlayerTube& saved,
                               MainCommands::CommandHost& commands, PlayerEditGUI::PlayerViews& views)
    : QDialog(owner), tube_(tube), saved_(saved), commands_(commands), views_(views) {
  setWindowTitle(QStringLiteral("Edit Player"));
  setModal(false);
  BuildControls();
  ToolsGUI::SetHelpFile(this, HelpPath("EdPlayer.hlp"));
  const std::array<std::pair<QWidget*, int>, 14> contexts = {{{CloseBtn, 19001},
                                                              {HelpBtn, 19002},
                                                              {AutoCompBox, 19003},
                                                              {CloseBox, 19004},
                                                              {RegScrollBar, 19005},
                                                              {RestoreBtn, 19010},
                                                              {OKBtn, 19011},
                                                              {IdBox, 19020},
                                                              {GradeBox, 19023},
                                                              {ClubBox, 19024},
                                                              {LandBox, 19024},
                                                              {GroupBox, 19026},
                                                              {NoteBox, 19027},
                                                              {MMSpin, 19040}}};
  for (const auto& [control, context] : contexts) ToolsGUI::SetHelpContext(control, context);
  ToolsGUI::SetHelpContext(this, 19000);
  hide();
}

TEditPlayerFrm::~TEditPlayerFrm() {
  // The controls go before the form's own parts are gone: none of their
  // last events may reach the form's handlers.
  quiet_ = true;
  nameEdit_->removeEventFilter(this);
  RegScrollBar->removeEventFilter(this);
  for (QComboBox* box : {IdBox, GradeBox, ClubBox, LandBox, GroupBox, NoteBox}) {
    box->removeEventFilter(this);
    box->lineEdit()->removeEventFilter(this);
  }
}

QLineEdit* TEditPlayerFrm::NameEdit() const { return nameEdit_; }

void TEditPlayerFrm::BuildControls() {
  auto* outer = new QHBoxLayout(this);
  auto* column = new QVBoxLayout;
  outer->addLayout(column, 1);
  RegScrollBar = new QScrollBar(Qt::Vertical, this);
  RegScrollBar->setFocusPolicy(Qt::ClickFocus);
  RegScrollBar->setRange(1, 100);
  RegScrollBar->setPageStep(PageRows);
  RegScrollBar->setSingleStep(1);
  RegScrollBar->installEventFilter(this);
  outer->addWidget(RegScrollBar);

  playerGroup_ = new QGroupBox(QStringLiteral("Player Details"), this);
  column->addWidget(playerGroup_, 1);
  auto* grid = new QGridLayout(playerGroup_);
  const auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), playerGroup_); };

  IdBox = MakeCombo(playerGroup_, F::Number, 6, false);
  tickPanel_ = new QFrame(playerGroup_);
  tickPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* tickLayout = new QVBoxLayout(tickPanel_);
  tickLayout->setContentsMargins(1, 1, 1, 1);
  TickBox = new PlayerEditGUI::GTickBox(tickPanel_, this);
  tickLayout->addWidget(TickBox);
  NameBox = std::make_unique<PlayerEditGUI::GNameBox>(playerGroup_, this, 34, 116,
                                                      std::vector<int>{2, 128, 156, 232}, 290, 241, 21);
  nameEdit_ = NameBox->Edit();
  nameEdit_->installEventFilter(this);
  GradeBox = MakeCombo(playerGroup_, F::Grade, 3, false);
  ClubBox = MakeCombo(playerGroup_, F::Club, 0, true);
  LandBox = MakeCombo(playerGroup_, F::Country, 0, true);
  GroupBox = MakeCombo(playerGroup_, F::Group, 2, false);
  NoteBox = MakeCombo(playerGroup_, F::Note, 0, true);

  grid->addWidget(label("Number"), 0, 0);
  grid->addWidget(label("Reg"), 0, 1);
  grid->addWidget(label("Name"), 0, 2, 1, 3);
  grid->addWidget(label("Grade"), 0, 5);
  grid->addWidget(IdBox, 1, 0);
  grid->addWidget(tickPanel_, 1, 1);
  grid->addWidget(NameBox->Edit(), 1, 2, 1, 3);
  grid->addWidget(GradeBox, 1, 5);
  grid->addWidget(label("Club"), 2, 0, 1, 2);
  grid->addWidget(label("Country"), 2, 2);
  grid->addWidget(label("Group"), 2, 3);
  grid->addWidget(label("Note"), 2, 4, 1, 2);
  grid->addWidget(ClubBox, 3, 0, 1, 2);
  grid->addWidget(LandBox, 3, 2);
  grid->addWidget(GroupBox, 3, 3);
  grid->addWidget(NoteBox, 3, 4, 1, 2);

  iMMSText_ = Sunken(playerGroup_);
  MMSpin = new QSpinBox(playerGroup_);
  MMSpin->setRange(LowestInitialMms, HighestInitialMms);
  MMSpin->setSingleStep(4);
  MMSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  MMSpin->setFixedWidth(MMSpin->sizeHint().height());
  // Only its arrows are seen: the score stands in the text beside it.
  MMSpin->setReadOnly(false);
  MMSpin->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
  cMMSText_ = Sunken(playerGroup_);
  tie1Lbl_ = new QLabel(playerGroup_);
  tie2Lbl_ = new QLabel(playerGroup_);
  tie1Text_ = Sunken(playerGroup_);
  tie2Text_ = Sunken(playerGroup_);
  auto* initial = new QHBoxLayout;
  initial->setSpacing(0);
  initial->addWidget(iMMSText_, 1);
  initial->addWidget(MMSpin);
  grid->addWidget(label("Initial MMS"), 4, 0, 1, 2);
  grid->addWidget(label("Current MMS"), 4, 2);
  grid->addWidget(tie1Lbl_, 4, 3, 1, 2);
  grid->addWidget(tie2Lbl_, 4, 5);
  grid->addLayout(initial, 5, 0, 1, 2);
  grid->addWidget(cMMSText_, 5, 2);
  grid->addWidget(tie1Text_, 5, 3, 1, 2);
  grid->addWidget(tie2Text_, 5, 5);

  GameGrid = new PlayerEditGUI::GGameGrid(playerGroup_, this, TickBox, 8, 152, 398, 158);
  // The designed size at the least: every round of a long tournament in view.
  GameGrid->setMinimumSize(398, 158);
  grid->addWidget(GameGrid, 6, 0, 1, 6);
  grid->setRowStretch(6, 1);

  RestoreBtn = new QPushButton(QStringLiteral("Restore"), playerGroup_);
  RestoreBtn->setToolTip(Text(TextId::HintRestorePlayer));
  OKBtn = new QPushButton(QStringLiteral("Save"), playerGroup_);
  OKBtn->setToolTip(Text(TextId::HintSavePlayer));
  OKBtn->setAutoDefault(false);
  RestoreBtn->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(RestoreBtn);
  buttons->addWidget(OKBtn);
  auto* behave = new QLabel(
      Text(TextId::EditPlayerBehaviour).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), playerGroup_);
  behave->setWordWrap(true);
  behave->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* balPanel = new QFrame(playerGroup_);
  balPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* balances = new QVBoxLayout(balPanel);
  colBalLbl_ = new QLabel(balPanel);
  udBalLbl_ = new QLabel(balPanel);
  outBalLbl_ = new QLabel(balPanel);
  for (QLabel* line : {colBalLbl_, udBalLbl_, outBalLbl_}) balances->addWidget(line);
  ToolsGUI::SetHelpContext(balPanel, 19050);
  ToolsGUI::SetHelpContext(iMMSText_, 19040);
  ToolsGUI::SetHelpContext(cMMSText_, 19041);
  ToolsGUI::SetHelpContext(tie1Text_, 19042);
  ToolsGUI::SetHelpContext(tie2Text_, 19043);
  auto* lower = new QHBoxLayout;
  lower->addLayout(buttons);
  lower->addWidget(behave, 1);
  lower->addWidget(balPanel);
  grid->addLayout(lower, 7, 0, 1, 6);

  AutoCompBox = new QCheckBox(QStringLiteral("Auto Completion"), this);
  AutoCompBox->setChecked(true);
  CloseBox = new QCheckBox(QStringLiteral("Close on Save"), this);
  HelpBtn = new QPushButton(QStringLiteral("Help"), this);
  CloseBtn = new QPushButton(QStringLiteral("Close"), this);
  for (QPushButton* button : {HelpBtn, CloseBtn}) button->setAutoDefault(false);
  auto* bottom = new QHBoxLayout;
  auto* checks = new QVBoxLayout;
  checks->addWidget(AutoCompBox);
  checks->addWidget(CloseBox);
  bottom->addLayout(checks);
  bottom->addStretch(1);
  bottom->addWidget(HelpBtn);
  bottom->addWidget(CloseBtn);
  column->addLayout(bottom);

  for (QComboBox* box : {IdBox, GradeBox, ClubBox, LandBox, GroupBox, NoteBox}) {
    box->lineEdit()->installEventFilter(this);
    box->installEventFilter(this);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box] {
      if (!quiet_) Guarded([&] { OnChangeComboText(box); });
    });
    connect(box, &QComboBox::activated, this, [this, box](int index) {
      if (!quiet_) Guarded([&] { OnClickCombo(box, index); });
    });
  }
  connect(MMSpin, &QSpinBox::valueChanged, this, [this] {
    if (quiet_) return;
    Guarded([this] {
      RecomputeMMS(F::InitialMms);
      SetChanged(F::InitialMms, MMSpin->value() != tube_.InitialMMS);
      lastEdited_ = MMSpin;
    });
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { Guarded([this] { OnOKBtnClick(); }); });
  connect(RestoreBtn, &QPushButton::clicked, this, [this] { Guarded([this] { OnCancelBtnClick(); }); });
  connect(HelpBtn, &QPushButton::clicked, this,
          [] { ToolsGUI::ShowHelpTopic(HelpPath("EdPlayer.hlp"), 19000); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { close(); });
  connect(RegScrollBar, &QScrollBar::sliderMoved, this, [this](int position) {
    if (quiet_) return;
    Guarded([&] {
      setWindowTitle(Tools::ToAnsi(views_.RegRowLabel(position)));
      const QSignalBlocker quiet(IdBox);
      IdBox->setEditText(Tools::ToAnsi(Tools::FormatInt(NumberPicture, position)));
    });
  });
  connect(RegScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!quiet_ && !RegScrollBar->isSliderDown()) Guarded([&] { TrackChange(position); });
  });
  connect(RegScrollBar, &QScrollBar::sliderReleased, this, [this] {
    if (!quiet_) Guarded([this] { TrackChange(RegScrollBar->value()); });
  });
}

// --- Showing a player ----------------------------------------------------------

void TEditPlayerFrm::ShowPlayer() {
  MEditPlayerTube& tube = tube_;
  const int last = tube.Players + (tube.NoNewPlayer ? 0 : 1);
  int row = std::min(tube.RegisterRow, last);
  if (tube.State == TubeStates::NewPlayer) {
    row = last;
  } else if (tube.State != TubeStates::Existing) {
    ToolsGUI::OperatorBox(TextId::MessageCorruptTubeState);
    return;
  }
  quiet_ = true;
  {
    const QSignalBlocker quietBar(RegScrollBar);
    RegScrollBar->setRange(1, std::max(last, 1));
    RegScrollBar->setValue(row);
  }
  NameBox->SetName(ToAnsi(tube.NameText));
  ShowInCombo(IdBox, ToAnsi(tube.NumberText));
  ShowInCombo(GradeBox, ToAnsi(tube.GradeText));
  ShowInCombo(ClubBox, ToAnsi(tube.ClubText));
  ShowInCombo(LandBox, ToAnsi(tube.CountryText));
  ShowInCombo(GroupBox, ToAnsi(tube.GroupText));
  ShowInCombo(NoteBox, ToAnsi(tube.NoteText));
  TickBox->SetMark(tube.RegMark);
  tie1Lbl_->setText(ToAnsi(tube.TieLabel(1)));
  tie2Lbl_->setText(ToAnsi(tube.TieLabel(2)));
  tie1Text_->setText(ToAnsi(tube.TieText(1)));
  tie2Text_->setText(ToAnsi(tube.TieText(2)));
  MMSpin->setValue(tube.InitialMMS);
  iMMSText_->setText(ToAnsi(MEditPlayerTube::MMSValueText(MMSpin->value())));
  cMMSText_->setText(ToAnsi(tube.CurrentMMSText()));
  currentMms_ = tube.Player.score;
  colBalLbl_->setText(ToAnsi(tube.ColourBalanceText()));
  outBalLbl_->setText(ToAnsi(tube.UnevenGamesText()));
  udBalLbl_->setText(ToAnsi(tube.FloatBalanceText()));
  GameGrid->LayoutGrid();
  GameGrid->FillGames();
  gradeOnEnter_ = GradeBox->currentText();
  groupOnEnter_ = GroupBox->currentText();
  quiet_ = false;
  fieldError_ = 0;
  ChangedFields = 0;
  lastEdited_ = nullptr;
  ShowCaption();
}

void TEditPlayerFrm::ShowCaption() {
  const QString star = ChangedFields != 0 ? QStringLiteral("*") : QString();
  if (tube_.State == TubeStates::NewPlayer) {
    setWindowTitle(Text(TextId::CaptionNewPlayerNumber) + star +
                   (Numbers.isEmpty() ? QString() : Numbers.last()));
  } else if (tube_.State == TubeStates::Existing) {
    setWindowTitle(Text(TextId::CaptionEditPlayer) + star + ToAnsi(tube_.NameText));
  } else {
    setWindowTitle(Text(TextId::CaptionEditPlayerReady));
  }
}

void TEditPlayerFrm::SetChanged(int field, bool on) {
  const bool before = ChangedFields != 0;
  if (field < 0 || field > 31) return;
  if (on) {
    ChangedFields |= 1u << field;
  } else {
    ChangedFields &= ~(1u << field);
  }
  if (before != (ChangedFields != 0)) ShowCaption();
}

void TEditPlayerFrm::EnableEditing(bool editable) {
  const bool on = editable && TheTourMaster.state != TourStates::RegistrationClosed;
  for (QWidget* control :
       {static_cast<QWidget*>(AutoCompBox), static_cast<QWidget*>(CloseBox),
        static_cast<QWidget*>(tickPanel_), static_cast<QWidget*>(GradeBox), static_cast<QWidget*>(ClubBox),
        static_cast<QWidget*>(LandBox), static_cast<QWidget*>(GroupBox), static_cast<QWidget*>(NoteBox),
        static_cast<QWidget*>(GameGrid)})
    control->setEnabled(on);
  NameBox->SetEnabled(on);
  for (QWidget* control :
       {static_cast<QWidget*>(MMSpin), static_cast<QWidget*>(RestoreBtn), static_cast<QWidget*>(OKBtn)})
    control->setEnabled(editable);
  RefreshTick();
}

void TEditPlayerFrm::RefreshTick() {
  using PlayerEditGUI::TickLooks::Disabled;
  using PlayerEditGUI::TickLooks::Focused;
  using PlayerEditGUI::TickLooks::Normal;
  TickBox->SetLook(!TickBox->isEnabled()                    ? Disabled
                   : tube_.CurrentField == FocusFields::Reg ? Focused
                                                            : Normal);
  TickBox->update();
}

void TEditPlayerFrm::FocusField() {
  QWidget* target = IdBox;
  switch (tube_.CurrentField) {
    case FocusFields::Reg:
      target = TickBox;
      break;
    case FocusFields::Name:
      target = NameEdit();
      break;
    case FocusFields::Grade:
      target = GradeBox;
      break;
    case FocusFields::Club:
      target = ClubBox;
      break;
    case FocusFields::Country:
      target = LandBox;
      break;
    case FocusFields::Games:
      if (GameGrid->isEnabled()) GameGrid->FocusViewedRound();
      return;
    case FocusFields::Group:
      target = GroupBox;
      break;
    case FocusFields::Note:
      target = NoteBox;
      break;
    default:
      break;
  }
  if (target->isEnabled()) target->setFocus();
}

QString TEditPlayerFrm::ModelText(int tag) const {
  switch (tag) {
    case F::Number:
      return ToAnsi(tube_.NumberText);
    case F::Grade:
      return ToAnsi(tube_.GradeText);
    case F::Club:
      return ToAnsi(tube_.ClubText);
    case F::Country:
      return ToAnsi(tube_.CountryText);
    case F::Group:
      return ToAnsi(tube_.GroupText);
    case F::Note:
      return ToAnsi(tube_.NoteText);
    default:
      return {};
  }
}

bool TEditPlayerFrm::FieldDiffers(QComboBox* box) const {
  const int tag = TagOf(box);
  if (tag < F::Grade || tag > F::Note) return false;
  return box->currentText() != ModelText(tag);
}

bool TEditPlayerFrm::IsEdited() const {
  const MEditPlayerTube& tube = tube_;
  if (NameEdit()->text() != ToAnsi(tube.NameText)) return true;
  for (QComboBox* box : {GradeBox, ClubBox, LandBox, GroupBox, NoteBox}) {
    if (FieldDiffers(box)) return true;
  }
  if (TickBox->Mark() != tube.RegMark || MMSpin->value() != tube.InitialMMS) return true;
  for (int round = 1; round <= tube.Rounds && round <= static_cast<int>(tube.RoundBits.size()); ++round) {
    if (GameGrid->PlayingInRow(round) != tube.RoundBits[static_cast<std::size_t>(round - 1)]) return true;
  }
  return false;
}

// --- Combo boxes ---------------------------------------------------------------------

int TEditPlayerFrm::TagOf(const QObject* control) const {
  const QVariant tag = control == nullptr ? QVariant() : control->property("Tag");
  return tag.isValid() ? tag.toInt() : -1;
}

QComboBox* TEditPlayerFrm::ComboOfTag(int tag) const {
  for (QComboBox* box : {IdBox, GradeBox, ClubBox, LandBox, GroupBox, NoteBox}) {
    if (TagOf(box) == tag) return box;
  }
  return nullptr;
}

void TEditPlayerFrm::SetComboText(QComboBox* box, const QString& text) {
  const QSignalBlocker quiet(box);
  box->setEditText(text);
}

void TEditPlayerFrm::SetComboIndex(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index);
}

void TEditPlayerFrm::ShowInCombo(QComboBox* box, const QString& text, bool exact) {
  const QSignalBlocker quiet(box);
  if (text.isEmpty()) {
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return;
  }
  if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == text) {
    box->setEditText(text);
    return;
  }
  const QString upper = text.toUpper();
  for (int i = 0; i < box->count(); ++i) {
    const QString item = box->itemText(i).toUpper();
    if (exact ? item == upper : item.startsWith(upper)) {
      box->setCurrentIndex(i);
      box->setEditText(box->itemText(i));
      return;
    }
  }
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

void TEditPlayerFrm::OnEnterCombo(QComboBox* box) {
  const int tag = TagOf(box);
  if (tag == F::Grade) gradeOnEnter_ = box->currentText();
  if (tag == F::Group) groupOnEnter_ = box->currentText();
  ShowPendingError(tag);
}

bool TEditPlayerFrm::CheckComboField(QComboBox* box) {
  const QString text = box->currentText();
  switch (TagOf(box)) {
    case F::Number:
      AcceptNumber(text);
      return true;
    case F::Grade:
      AcceptGrade(text);
      return true;
    case F::Club:
      AcceptClub(text);
      return true;
    case F::Country:
      AcceptCountry(text);
      return true;
    case F::Group:
      AcceptGroup(text);
      return true;
    case F::Note:
      AcceptNote(text);
      return true;
    default:
      return false;
  }
}

void TEditPlayerFrm::OnExitCombo(QComboBox* box) {
  if (fieldError_ != 0 || quiet_ || closing_) return;
  if (!CheckComboField(box)) {
    Platform::CurrentUi().beep();
    return;
  }
  const int tag = TagOf(box);
  SetChanged(tag, tag != F::Number && FieldDiffers(box));
  lastEdited_ = box;
}

void TEditPlayerFrm::OnChangeComboText(QComboBox* box) {
  const QString typed = box->lineEdit()->text();
  const int caret = box->lineEdit()->cursorPosition();
  const int tag = TagOf(box);
  if (noAutoComplete_) {
    noAutoComplete_ = false;
  } else if (AutoCompBox->isChecked() && !typed.isEmpty()) {
    ShowInCombo(box, typed);
    if (box->currentIndex() < 0) {
      box->lineEdit()->setCursorPosition(caret);
    } else {
      box->lineEdit()->setSelection(static_cast<int>(typed.size()),
                                    static_cast<int>(box->currentText().size() - typed.size()));
    }
  }
  if (tag != F::Number) SetChanged(tag, FieldDiffers(box));
  lastEdited_ = box;
}

void TEditPlayerFrm::OnClickCombo(QComboBox* box, int index) {
  const int tag = TagOf(box);
  if (ShowPendingError(tag)) return;
  if (box == IdBox) {
    if (index == tube_.Players && tube_.NoNewPlayer) {
      ToolsGUI::OperatorBox(TextId::MessageNoNewPlayerNow);
      SetComboIndex(IdBox, tube_.RegisterRow - 1);
      return;
    }
    GoToRow(tube_.CurrentField, index + 1);
    return;
  }
  if (tag == F::Grade) AcceptGrade(box->currentText());
  if (tag == F::Group) AcceptGroup(box->currentText());
  if (tag >= F::Grade) SetChanged(tag, FieldDiffers(box));
}

bool TEditPlayerFrm::OnComboKeyDown(QComboBox* box, int key) {
  if (box == IdBox && HandleNumberKey(key)) return true;
  QLineEdit* edit = box->lineEdit();
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
      const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      const int length = static_cast<int>(edit->selectedText().size());
      if (start + length == static_cast<int>(edit->text().size())) noAutoComplete_ = true;
      return false;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OKBtn->click();
      return true;
    case Qt::Key_Escape:
      RestoreField(box);
      return true;
    default:
      return false;
  }
}

void TEditPlayerFrm::RestoreField(QComboBox* box) {
  const int tag = TagOf(box);
  switch (tag) {
    case F::Number:
      ShowInCombo(IdBox, ToAnsi(tube_.NumberText));
      break;
    case F::Grade:
      AcceptGrade(ToAnsi(tube_.GradeText));
      break;
    case F::Club:
    case F::Country:
    case F::Note:
      ShowInCombo(box, ModelText(tag));
      break;
    case F::Group:
      AcceptGroup(ToAnsi(tube_.GroupText));
      break;
    default:
      fieldError_ = 18;
      return;
  }
  fieldError_ = 0;
  SetChanged(tag, false);
  lastEdited_ = box;
  box->lineEdit()->end(false);
}

void TEditPlayerFrm::RestoreDefaults() {
  ShowInCombo(GradeBox, ToAnsi(tube_.GradeText));
  ShowInCombo(ClubBox, ToAnsi(tube_.ClubText));
  ShowInCombo(LandBox, ToAnsi(tube_.CountryText));
  ShowInCombo(GroupBox, ToAnsi(tube_.GroupText));
  ShowInCombo(NoteBox, ToAnsi(tube_.NoteText));
  ShowMMS(0, 0);
}

bool TEditPlayerFrm::AutoCompletion() const { return AutoCompBox->isChecked(); }

void TEditPlayerFrm::FillFromKnownPlayer(const QString& grade, const QString& club, const QString& country) {
  ShowInCombo(GradeBox, grade);
  ShowInCombo(ClubBox, club);
  ShowInCombo(LandBox, country);
  ShowInCombo(GroupBox, QString());
  ShowInCombo(NoteBox, QString());
  AcceptGrade(GradeBox->currentText());
}

void TEditPlayerFrm::ShowRatedGrade(const QString& grade, const QString& note) {
  ShowInCombo(GradeBox, grade);
  SetComboText(NoteBox, note);
}

void TEditPlayerFrm::SetChangedFields(std::uint32_t mask) {
  const bool before = ChangedFields != 0;
  ChangedFields = mask;
  if (before != (ChangedFields != 0)) ShowCaption();
}

void TEditPlayerFrm::ClickSave() { OKBtn->click(); }

// --- Field checks ----------------------------------------------------------------------

bool TEditPlayerFrm::AcceptNumber(const QString& typed) {
  std::string number = ToStd(typed);
  fieldError_ = tube_.ValidateNumber(number);
  if (fieldError_ != 0) return false;
  ShowInCombo(IdBox, ToAnsi(number));
  if (IdBox->currentIndex() < 0) {
    fieldError_ = CheckCodes::NumberDeleted;
    return false;
  }
  return true;
}

bool TEditPlayerFrm::AcceptName(const QString& typed) {
  std::string name = ToStd(typed);
  fieldError_ = MEditPlayerTube::CheckNameField(name);
  if (fieldError_ != 0) return false;
  NameBox->SetName(ToAnsi(name));
  return true;
}

void TEditPlayerFrm::AcceptGrade(const QString& typed) {
  std::string grade = ToStd(typed);
  fieldError_ = MEditPlayerTube::CheckGradeField(grade);
  if (fieldError_ != 0) return;
  const QString text = ToAnsi(grade);
  ShowInCombo(GradeBox, text);
  if (text.isEmpty()) ShowMMS(0, 0);
  if (text != gradeOnEnter_) RecomputeMMS(F::Grade);
  gradeOnEnter_ = text;
}

bool TEditPlayerFrm::AcceptExact(QComboBox* box, int (*check)(std::string&), const QString& typed) {
  std::string text = ToStd(typed);
  fieldError_ = check(text);
  if (fieldError_ != 0) return false;
  ShowInCombo(box, ToAnsi(text), true);
  return true;
}

bool TEditPlayerFrm::AcceptClub(const QString& text) {
  return AcceptExact(ClubBox, &MEditPlayerTube::CheckClubField, text);
}

bool TEditPlayerFrm::AcceptCountry(const QString& text) {
  return AcceptExact(LandBox, &MEditPlayerTube::CheckCountryField, text);
}

void TEditPlayerFrm::AcceptGroup(const QString& typed) {
  std::string group = ToStd(typed);
  fieldError_ = tube_.ValidateGroup(group);
  if (fieldError_ != 0) return;
  const QString text = ToAnsi(group);
  ShowInCombo(GroupBox, text);
  if (!text.isEmpty() && text != groupOnEnter_) RecomputeMMS(F::Group);
  groupOnEnter_ = text;
}

bool TEditPlayerFrm::AcceptNote(const QString& text) {
  return AcceptExact(NoteBox, &MEditPlayerTube::ValidateNote, text);
}

void TEditPlayerFrm::ErrorFocus(int code) {
  QWidget* target = RestoreBtn;
  switch (KindOfError(code)) {
    case F::Number:
      target = IdBox;
      break;
    case F::Reg:
      target = TickBox;
      break;
    case F::Name:
      target = NameEdit();
      break;
    default:
      if (QComboBox* box = ComboOfTag(KindOfError(code))) target = box;
      break;
  }
  if (code == CheckCodes::InitialMms) target = MMSpin;
  target->setFocus();
}

bool TEditPlayerFrm::ShowPendingError(int kind) {
  if (fieldError_ == 0) return false;
  const int owner = KindOfError(fieldError_);
  if (owner < 0) fieldError_ = 18;
  if (kind >= 0 && owner == kind) {
    // Back in the field in error.
    fieldError_ = 0;
    return false;
  }
  std::string message = tube_.CheckMessage(fieldError_, false);
  if (message.empty()) message = Tools::LoadText(TextId::MessageUnknownEditPlayerError);
  ToolsGUI::MessageBox(ErrorClasses::Operator, message);
  ErrorFocus(fieldError_);
  return true;
}

bool TEditPlayerFrm::CheckMandatory() {
  const std::array<std::pair<QWidget*, int>, 5> fields = {{{IdBox, TextId::MessageMissingNumber},
                                                           {NameEdit(), TextId::MessageMissingName},
                                                           {GradeBox, TextId::MessageMissingGrade},
                                                           {ClubBox, TextId::MessageMissingClub},
                                                           {LandBox, TextId::MessageMissingCountry}}};
  for (const auto& [control, message] : fields) {
    auto* box = qobject_cast<QComboBox*>(control);
    const QString text = box != nullptr ? box->currentText() : NameEdit()->text();
    if (!text.trimmed().isEmpty()) continue;
    ToolsGUI::OperatorBox(message);
    control->setFocus();
    return true;
  }
  return false;
}

bool TEditPlayerFrm::ValidateActiveField() {
  if (ChangedFields == 0) return true;
  if (CheckMandatory()) return false;
  if (lastEdited_ == NameEdit()) {
    if (AcceptName(NameEdit()->text())) return true;
  } else if (auto* box = qobject_cast<QComboBox*>(lastEdited_)) {
    CheckComboField(box);
    if (fieldError_ == 0) return true;
  } else {
    return true;
  }
  ShowPendingError(-4);
  return false;
}

// --- Scores ------------------------------------------------------------------------------

void TEditPlayerFrm::RecomputeMMS(int kind) {
  // A text the model cannot read leaves the display as it is.
  int initial = MMSpin->value();
  int current = currentMms_;
  const std::string grade = ToStd(GradeBox->currentText());
  const std::string group = ToStd(GroupBox->currentText());
  if (kind == F::Grade || kind == F::Group) {
    tube_.MMSFromGrade(grade, group, initial, current);
  } else if (kind == F::InitialMms || kind == F::Rounds) {
    tube_.MMSFromInitial(grade, group, initial, current);
  } else {
    return;
  }
  ShowMMS(initial, current);
}

void TEditPlayerFrm::ShowMMS(int initial, int current) {
  const bool wasQuiet = quiet_;
  quiet_ = true;
  MMSpin->setValue(initial);
  quiet_ = wasQuiet;
  currentMms_ = current;
  iMMSText_->setText(ToAnsi(MEditPlayerTube::MMSValueText(initial)));
  cMMSText_->setText(ToAnsi(MEditPlayerTube::MMSValueText(current)));
}

// --- Lists ---------------------------------------------------------------------------------

namespace {

void Fill(QComboBox* box, const QStringList& items, bool sorted) {
  const QSignalBlocker quiet(box);
  const QString text = box->currentText();
  box->clear();
  QStringList shown = items;
  if (sorted) shown.sort(Qt::CaseInsensitive);
  box->addItems(shown);
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

}  // namespace

void TEditPlayerFrm::FillNumberList() {
  Numbers.clear();
  tube_.FillNumberList(Numbers);
  Fill(IdBox, Numbers, false);
}

void TEditPlayerFrm::SelectNumberItem(int n) { SetComboIndex(IdBox, n - 1); }

void TEditPlayerFrm::LoadLists() {
  try {
    Numbers.clear();
    Grades.clear();
    Groups.clear();
    tube_.FillLists(Numbers, Grades, Groups);
    Clubs.clear();
    Countries.clear();
    MEditPlayerTube::LoadCodeLists(Clubs, Countries);
    KnownPlayers.clear();
    // A first installation has no known players yet: nothing to complete
    // from, and nothing to report. A file that is there but bad is.
    std::error_code error;
    if (std::filesystem::exists(AppPath(FileNames::KnownPlayersFile), error))
      MEditPlayerTube::LoadPlayerFile(KnownPlayers);
  } catch (const ToolsGUI::ETour& error) {
    // Shown once; the lists read so far stay.
    ToolsGUI::HandleException(error, TextId::ModuleTarnelForm, TextId::FunctionRunCommand);
  } catch (...) {
    ToolsGUI::MessageBox(5, Tools::LoadText(TextId::PlayerFileUnknownError));
  }
  KnownPlayers.sort(Qt::CaseInsensitive);
  Fill(IdBox, Numbers, false);
  Fill(GradeBox, Grades, false);
  Fill(GroupBox, Groups, false);
  Fill(ClubBox, Clubs, true);
  Fill(LandBox, Countries, true);
  Fill(NoteBox, Notes, true);
  NameBox->List()->SetLines(KnownPlayers);
}

void TEditPlayerFrm::LoadFromTour() {
  const MEditPlayerTube shown = tube_;
  tube_.AddTourToLists(Numbers, KnownPlayers, Clubs, Countries, Notes);
  // The model walked through every player; the one shown stays.
  tube_ = shown;
  KnownPlayers.sort(Qt::CaseInsensitive);
  Fill(IdBox, Numbers, false);
  Fill(ClubBox, Clubs, true);
  Fill(LandBox, Countries, true);
  Fill(NoteBox, Notes, true);
  NameBox->List()->SetLines(KnownPlayers);
}

void TEditPlayerFrm::PublishLists() {
  RegMaster::RegisterLists& lists = RegMaster::TheRegisterLists;
  lists[RegMaster::RegisterListSlots::KnownPlayers] = &KnownPlayers;
  lists[RegMaster::RegisterListSlots::Grades] = &Grades;
  lists[RegMaster::RegisterListSlots::Clubs] = &Clubs;
  lists[RegMaster::RegisterListSlots::Countries] = &Countries;
  lists[RegMaster::RegisterListSlots::Groups] = &Groups;
  lists[RegMaster::RegisterListSlots::Notes] = &Notes;
}

// --- Closing -------------------------------------------------------------------------------

void TEditPlayerFrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (tube_.State > TubeStates::Existing) {
    setWindowTitle(Text(TextId::MessageCorruptFormState));
    return;
  }
  ShowCaption();
  NameBox->ShowBox();
  TickBox->show();
  MMSpin->show();
  GameGrid->show();
  PlaceNameBox();
}

void TEditPlayerFrm::PlaceNameBox() {
  const QRect edit = NameBox->Edit()->geometry();
  const int pipWidth = std::max(edit.width() * 13 / 251, edit.height() - 4);
  NameBox->Pip()->setGeometry(edit.right() - pipWidth - 1, edit.top() + 2, pipWidth, edit.height() - 4);
  NameBox->Pip()->DrawGlyph();
  NameBox->Pip()->raise();
  PlayerEditGUI::GNameList* list = NameBox->List();
  list->setGeometry(edit.left(), edit.bottom(), std::max(list->width(), edit.width()), list->height());
}

bool TEditPlayerFrm::CloseForm() {
  ToolsGUI::CloseHelpViewer();
  if (tube_.State != TubeStates::Empty && ChangedFields != 0 &&
      ToolsGUI::MessageBox(ErrorClasses::Warning, Tools::LoadText(TextId::MessageEditWillBeLost)) !=
          Platform::BoxResult::Ok) {
    return false;
  }
  tube_ = MEditPlayerTube();
  if (ViewOnly) {
    ViewOnly = false;
    views_.ClearDrawSelection();
  }
  fieldError_ = 0;
  ChangedFields = 0;
  closing_ = true;
  hide();
  closing_ = false;
  views_.EndPlayerEdit();
  return true;
}

void TEditPlayerFrm::closeEvent(QCloseEvent* event) {
  // Closing only hides the form; it lives as long as the main window.
  event->ignore();
  Guarded([this] { CloseForm(); });
}

// --- Saving --------------------------------------------------------------------------------

void TEditPlayerFrm::OnCancelBtnClick() {
  ShowPlayer();
  fieldError_ = 0;
  RefreshTick();
}

void TEditPlayerFrm::StoreFields() {
  saved_ = tube_;
  MEditPlayerTube& tube = tube_;
  const int item = tube.RegisterRow - 1;
  if (item >= 0 && item < IdBox->count()) tube.NumberText = ToStd(IdBox->itemText(item));
  tube.NameText = ToStd(NameEdit()->text());
  tube.GradeText = ToStd(GradeBox->currentText());
  tube.ClubText = ToStd(ClubBox->currentText());
  tube.CountryText = ToStd(LandBox->currentText());
  tube.GroupText = ToStd(GroupBox->currentText());
  tube.NoteText = ToStd(NoteBox->currentText());
  tube.RegMark = TickBox->Mark();
  tube.InitialMMS = MMSpin->value();
  GameGrid->StoreMarks(tube.RoundBits);
}

void TEditPlayerFrm::OnOKBtnClick() {
  if (ShowPendingError(-2) || CheckMandatory()) return;
  if (ChangedFields != 0) {
    if (SaveAsCommand()) {
      if (tube_.State == TubeStates::NewPlayer) {
        tube_.SelectPlayerField(FocusFields::Name, tube_.RegisterRow + 1);
        FillNumberList();
        ShowPlayer();
        NameEdit()->setFocus();
      } else {
        IdBox->setFocus();
      }
      ChangedFields = 0;
      views_.RefreshPlayerBoard();
      ShowCaption();
    }
  }
  if (CloseBox->isChecked()) close();
}

bool TEditPlayerFrm::SavePlayer() {
  MEditPlayerTube& tube = tube_;
  const bool newPlayer = tube.State == TubeStates::NewPlayer;
  const int code = tube.ValidatePlayer();
  if (code == CheckCodes::DuplicateName) {
    ToolsGUI::MessageBox(ErrorClasses::Operator, tube.DuplicateText());
    tube_ = saved_;
    ShowPlayer();
    NameEdit()->setFocus();
    return false;
  }
  if (code != 0) {
    // The model has put the tournament back; the typed values stay on
    // screen so that the director can correct them or try again.
    std::string message = tube.CheckMessage(code, true);
    if (message.empty()) message = Tools::LoadText(TextId::MessageUnknownEditPlayerError);
    ToolsGUI::MessageBox(ErrorClasses::Operator, message);
    ErrorFocus(code == CheckCodes::NotWritten ? 0 : code);
    if (code == CheckCodes::NotWritten || KindOfError(code) < 0) OKBtn->setFocus();
    return false;
  }
  TheTourMaster.Recount();
  const int row = tube.RegisterRow;
  if (newPlayer) {
    views_.ShowPlayerRow(tube.Player, row);
    views_.EndRegRowEdit(true);
  } else {
    views_.EndRegRowEdit(false);
    views_.ShowPlayerRow(tube.Player, row);
  }
  tube.AddToLists(Numbers, KnownPlayers, Clubs, Countries, Notes);
  NameBox->List()->SetLines(KnownPlayers);
  const int change = tube.ResultValue;
  std::string note;
  const bool plays = tube.Player.PlaysRoundActive(tube.ViewedRound);
  if (tube.GradeChanged && plays) note = Tools::LoadText(TextId::MessageGradeChangedNote);
  std::string text;
  if (change != 0) {
    if (change == 2 || change == 3) TickBox->SetMark(change);
    if (change == 4 || change == 5) TickBox->SetMark(1);
    RefreshTick();
    text = MEditPlayerTube::ChangeText(change);
  }
  if (!note.empty()) text = text.empty() ? note : text + "\r\n" + note;
  if (!text.empty()) ToolsGUI::MessageBox(ErrorClasses::Information, text);
  return true;
}

// --- Moving between players ----------------------------------------------------------------

bool TEditPlayerFrm::SaveAsCommand() {
  StoreFields();
  bool saved = false;
  MainCommands::RunCommand(
      commands_, MainCommands::SavePlayer, [this, &saved] { saved = SavePlayer(); },
      TextId::ModulePlayerMaster, TextId::FunctionSavePlayer);
  return saved;
}

void TEditPlayerFrm::GoToPlayer(int row) {
  if (ShowPendingError(-3)) return;
  if (ChangedFields != 0) {
    if (CheckMandatory()) return;
    // Confirm answers true when the director did not press OK.
    if (ToolsGUI::Confirm(TextId::MessageEditPendingBeforeMove) || !SaveAsCommand()) {
      ShowInCombo(IdBox, ToAnsi(tube_.NumberText));
      ShowCaption();
      return;
    }
  }
  views_.EditPlayer(row);
  ShowCaption();
}

void TEditPlayerFrm::GoToRow(int field, int row) {
  tube_.CurrentField = field;
  GoToPlayer(row);
}

bool TEditPlayerFrm::HandleNumberKey(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_PageUp && key != Qt::Key_PageDown &&
      key != Qt::Key_Up && key != Qt::Key_Down)
    return false;
  const QString text = IdBox->currentText();
  if (text != ToAnsi(tube_.NumberText) && !AcceptNumber(text)) {
    // The Number box owns its error: dropped without a message.
    ShowPendingError(F::Number);
    return true;
  }
  int target = 0;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (IdBox->currentText() == ToAnsi(tube_.NumberText)) {
      OKBtn->click();
      return true;
    }
    ShowInCombo(IdBox, IdBox->currentText());
    const int index = IdBox->currentIndex();
    if (index < 0) {
      ToolsGUI::OperatorBox(TextId::MessageRequestedPlayerDeleted);
      return true;
    }
    if (index == tube_.Players && tube_.NoNewPlayer) {
      ToolsGUI::OperatorBox(TextId::MessageNoNewPlayerNow);
      SetComboIndex(IdBox, tube_.RegisterRow - 1);
      return true;
    }
    target = index + 1;
  } else {
    const int current = IdBox->currentIndex() + 1;
    const int last = tube_.Players + (tube_.NoNewPlayer ? 0 : 1);
    const int step = key == Qt::Key_PageUp     ? -PageRows
                     : key == Qt::Key_PageDown ? PageRows
                     : key == Qt::Key_Up       ? -1
                                               : 1;
    target = current + step;
    if (target < 1 || target > last) return true;
  }
  GoToRow(tube_.CurrentField, target);
  return true;
}

void TEditPlayerFrm::TrackChange(int position) {
  const int row = tube_.RegisterRow;
  if (position == row) return;
  const auto setBar = [this](int value) {
    const QSignalBlocker quiet(RegScrollBar);
    RegScrollBar->setValue(value);
  };
  if (ValidateActiveField()) {
    GoToRow(tube_.CurrentField, position);
    setBar(tube_.RegisterRow);
    RegScrollBar->setFocus();
    return;
  }
  setBar(row);
  ShowCaption();
  const QSignalBlocker quiet(IdBox);
  IdBox->setEditText(Tools::ToAnsi(Tools::FormatInt(NumberPicture, RegScrollBar->value())));
}

void TEditPlayerFrm::TrackKey(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (tube_.State == TubeStates::NewPlayer) {
      NameEdit()->setFocus();
    } else {
      FocusField();
    }
  } else if (key == Qt::Key_Escape) {
    // The row is loaded again: changes are dropped without a question.
    views_.EditPlayer(tube_.RegisterRow);
    const QSignalBlocker quiet(RegScrollBar);
    RegScrollBar->setValue(tube_.RegisterRow);
    FocusField();
  }
}

// --- Pending-edit checks ---------------------------------------------------------------------

bool TEditPlayerFrm::CheckEditPending(int message) {
  if (tube_.State == TubeStates::Empty) return false;
  if (!ValidateActiveField()) return true;
  if (ChangedFields == 0) return false;
  if (message != 0) ToolsGUI::OperatorBox(message);
  if (OKBtn->isEnabled()) {
    OKBtn->setFocus();
  } else {
    HelpBtn->setFocus();
  }
  return true;
}

bool TEditPlayerFrm::CloseEdit(int message) {
  if (tube_.State == TubeStates::Empty) return true;
  if (ChangedFields != 0) {
    if (ToolsGUI::Confirm(message) || !SaveAsCommand()) {
      ShowInCombo(IdBox, ToAnsi(tube_.NumberText));
      return false;
    }
    ChangedFields = 0;
  }
  return CloseForm();
}

// --- Events ----------------------------------------------------------------------------------

bool TEditPlayerFrm::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  Guarded([&] { consumed = FilterEvent(watched, event); });
  return consumed || QDialog::eventFilter(watched, event);
}

bool TEditPlayerFrm::FilterEvent(QObject* watched, QEvent* event) {
  if (watched == nameEdit_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    PlaceNameBox();
    return false;
  }
  if (watched == RegScrollBar && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      TrackKey(key);
      return true;
    }
    return false;
  }
  QComboBox* box = nullptr;
  for (QComboBox* candidate : {IdBox, GradeBox, ClubBox, LandBox, GroupBox, NoteBox}) {
    if (watched == candidate || watched == candidate->lineEdit()) box = candidate;
  }
  if (box == nullptr || quiet_) return false;
  // The combo box takes the focus and the keys and hands them to its
  // edit itself; either may be the one the event comes to.
  switch (event->type()) {
    case QEvent::FocusIn:
      OnEnterCombo(box);
      break;
    case QEvent::FocusOut:
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) OnExitCombo(box);
      break;
    case QEvent::KeyPress:
      if (OnComboKeyDown(box, static_cast<QKeyEvent*>(event)->key())) return true;
      break;
    default:
      break;
  }
  return false;
}
