#include "dialogs/CloseRegForm.h"

#include "dialogs/CloseRegTube.h"
#include "dialogs/QuestionFormsHelp.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

// The items of the choice, in the order of RegMaster::LateChoices, each
// with its underlined letter.
constexpr std::array<const char*, 3> ChoiceItems = {
    "&DELETE  -  all unregistered players are PERMANENTLY deleted.",
    "&KEEP      -  registered, but not playing in any round.",
    "&LATE      -  registered, will play from round 2 on.",
};
constexpr std::array<const char*, 3> ChoiceNames = {"DeleteItem", "KeepItem", "LateItem"};

// The laid-out sizes, in pixels; each is a minimum.
constexpr int TextWidth = 337;
constexpr int TextHeight = 69;
constexpr int GroupHeight = 145;
constexpr int SideMargin = 8;
constexpr int TopMargin = 12;
constexpr int BottomMargin = 7;
constexpr int TextGap = 7;     // the text to the choice
constexpr int GroupGap = 11;   // the choice to the buttons
constexpr int ButtonGap = 11;  // between the buttons

}  // namespace

TCloseRegFrm::TCloseRegFrm(QWidget* owner, TourCloseRegMaster::MCloseRegTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionCloseRegister) + tube->Title)),
      NotRegText(QuestionText(TextId::CloseRegisterText, "NotRegText", TextWidth, TextHeight, this)),
      CloseRegGroup(new QGroupBox(this)),
      choices_(new QButtonGroup(this)),
      OkBtn(DesignedButton("&OK", "OkBtn", this)),
      CancelBtn(DesignedButton("&Cancel", "CancelBtn", this)),
      HelpBtn(DesignedButton("&Help", "HelpBtn", this)),
      tube_(tube) {
  CloseRegGroup->setObjectName(QStringLiteral("CloseRegGroup"));
  CloseRegGroup->setMinimumSize(TextWidth, GroupHeight);
  for (std::size_t item = 0; item < ChoiceItems.size(); ++item) {
    auto* button = new QRadioButton(QString::fromLatin1(ChoiceItems[item]), CloseRegGroup);
    button->setObjectName(QString::fromLatin1(ChoiceNames[item]));
    choices_->addButton(button, static_cast<int>(item));
  }

  SetHelp(CloseRegFormHelp::File, CloseRegFormHelp::Form);
  SetControlHelp(CloseRegGroup, CloseRegFormHelp::Choices);
  SetControlHelp(OkBtn, CloseRegFormHelp::Ok);
  SetControlHelp(CancelBtn, CloseRegFormHelp::Cancel);

  // The tube's choice is checked; with a choice the group does not have,
  // none is, and OK keeps the tube's.
  if (QAbstractButton* chosen = choices_->button(tube_->Choice)) chosen->setChecked(true);

  ReportFailuresAs(TextId::ModuleTourMUI, TextId::FunctionCloseRegForm);
  connect(OkBtn, &QPushButton::clicked, this, Guarded(&TCloseRegFrm::OkBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, Guarded(&TCloseRegFrm::CancelBtnClick));
  connect(HelpBtn, &QPushButton::clicked, this, Guarded(&TCloseRegFrm::HelpBtnClick));
  connect(choices_, &QButtonGroup::idToggled, this, [this] { SetDefaultButton(); });

  LayOut();
  // The choice is the first stop: the arrows move it.
  setTabOrder(choices_->buttons().back(), OkBtn);
  setTabOrder(OkBtn, CancelBtn);
  setTabOrder(CancelBtn, HelpBtn);
  // No button becomes the default by taking the focus: which one Enter
  // presses follows the choice alone.
  for (QPushButton* button : {OkBtn, CancelBtn, HelpBtn}) button->setAutoDefault(false);
  SetDefaultButton();
  if (QAbstractButton* chosen = choices_->checkedButton()) chosen->setFocus();
}

void TCloseRegFrm::LayOut() {
  auto* items = new QVBoxLayout(CloseRegGroup);
  // The items stand evenly spread over the group's height.
  items->addStretch(1);
  for (QAbstractButton* item : choices_->buttons()) {
    items->addWidget(item);
    items->addStretch(1);
  }

  auto* body = new QVBoxLayout(this);
  body->setSpacing(0);
  body->setContentsMargins(SideMargin, TopMargin, SideMargin, BottomMargin);
  body->addWidget(NotRegText);
  body->addSpacing(TextGap);
  body->addWidget(CloseRegGroup, 1);
  body->addSpacing(GroupGap);
  body->addLayout(ButtonRow({OkBtn, CancelBtn, HelpBtn}, ButtonGap));
  // As large as the texts need at the font in use, and no larger.
  body->setSizeConstraint(QLayout::SetFixedSize);
}

void TCloseRegFrm::SetDefaultButton() {
  // Enter alone never deletes players: with DELETE chosen OK must be
  // pressed or clicked; KEEP and LATE lose nothing, and Enter confirms them.
  OkBtn->setDefault(choices_->checkedId() != RegMaster::LateChoices::Delete);
}

void TCloseRegFrm::OkBtnClick() {
  const int chosen = choices_->checkedId();
  if (chosen >= 0) tube_->Choice = chosen;
  accept();
}

void TCloseRegFrm::CancelBtnClick() { reject(); }

void TCloseRegFrm::HelpBtnClick() { ShowMainHelp(); }
