/*
 * Builds the Training dialog: a button group whose ids are the draw modes, an edit for the
 * incomplete-draw chance, and OK, Cancel and Help. The constructor loads the mode and chance from
 * the tube. DrawGroupClick swaps the edit between the remembered Model chance and 0 as modes are
 * chosen. OkBtnClick checks the typed text with MTrainTube::ChanceFromText and only then writes
 * the mode and chance into the tube. LayOut stacks the two groups and the button row in a layout
 * fixed to its contents.
 */
#include "dialogs/TrainForm.h"

#include "dialogs/TrainTube.h"
#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <array>

namespace {

// The items of the draw mode, in the order of DrawModes.
constexpr std::array<const char*, 3> ModeItems = {"Normal", "Model", "Test"};
// Object names of the radio buttons, paired index by index with ModeItems.
constexpr std::array<const char*, 3> ModeNames = {"NormalItem", "ModelItem", "TestItem"};
// The id of Model, the only mode whose chance can be typed.
constexpr int ModelMode = 1;

// The laid-out sizes, in pixels; each is a minimum.
constexpr int GroupWidth = 225;
constexpr int DrawGroupHeight = 57;
constexpr int PartDrawGroupHeight = 73;
constexpr int ButtonWidth = 64;
constexpr int ButtonHeight = 25;
constexpr int Margin = 8;
constexpr int GroupGap = 15;   // the draw mode to the incomplete draw
constexpr int ButtonGap = 16;  // the incomplete draw to the buttons, and between them
// The edit holds three digits and the room of two more for its frame.
constexpr int ChanceDigits = 3;
// Measured at the edit's font, this gives the width of five digits: three for the text and two for
// the frame.
constexpr const char* ChanceRoom = "00000";

QPushButton* SmallButton(const char* text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumSize(ButtonWidth, ButtonHeight);
  return button;
}

}  // namespace

TTrainFrm::TTrainFrm(QWidget* owner, TrainMaster::MTrainTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionTraining) + tube->Title)),
      DrawGroup(new QGroupBox(QStringLiteral("Draw Mode"), this)),
      modes_(new QButtonGroup(this)),
      PartDrawGroup(new QGroupBox(QStringLiteral("Incomplete Draw"), this)),
      Label1(DesignedLabel("Chance of incomplete draw is 1 in:", "Label1", PartDrawGroup)),
      PartDrawEd(new QLineEdit(PartDrawGroup)),
      OkBtn(SmallButton("OK", "OkBtn", this)),
      CancelBtn(SmallButton("Cancel", "CancelBtn", this)),
      HelpBtn(SmallButton("Help", "HelpBtn", this)),
      tube_(tube) {
  DrawGroup->setObjectName(QStringLiteral("DrawGroup"));
  DrawGroup->setMinimumSize(GroupWidth, DrawGroupHeight);
  for (std::size_t item = 0; item < ModeItems.size(); ++item) {
    auto* button = new QRadioButton(QString::fromLatin1(ModeItems[item]), DrawGroup);
    button->setObjectName(QString::fromLatin1(ModeNames[item]));
    // The ids are the array indexes, so Normal is 0, Model 1 and Test 2, matching the tube's
    // DrawMode numbers.
    modes_->addButton(button, static_cast<int>(item));
  }
  PartDrawGroup->setObjectName(QStringLiteral("PartDrawGroup"));
  PartDrawGroup->setMinimumSize(GroupWidth, PartDrawGroupHeight);
  PartDrawEd->setObjectName(QStringLiteral("PartDrawEd"));
  PartDrawEd->setMaxLength(ChanceDigits);
  PartDrawEd->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,3}")), PartDrawEd));
  PartDrawEd->setMinimumWidth(
      QFontMetrics(PartDrawEd->font()).horizontalAdvance(QString::fromLatin1(ChanceRoom)));
  // A maximum equal to the minimum keeps the edit from stretching in its row.
  PartDrawEd->setMaximumWidth(PartDrawEd->minimumWidth());
  Label1->setBuddy(PartDrawEd);

  SetHelp(TrainFormHelp::File, TrainFormHelp::Form);
  SetControlHelp(DrawGroup, TrainFormHelp::DrawGroup);
  SetControlHelp(PartDrawGroup, TrainFormHelp::PartDrawGroup);

  // A mode the group does not have checks none; OK then keeps the tube's.
  if (QAbstractButton* mode = modes_->button(tube_->DrawMode)) mode->setChecked(true);
  // Normal never uses the chance: it shows 0.
  PartDrawEd->setText(QString::number(tube_->DrawMode == 0 ? 0 : tube_->IncompleteChance));
  // chanceText_ starts as the shown text, so for a tournament in Normal mode it is "0" until a
  // chance is typed in Model.
  chanceText_ = PartDrawEd->text();
  PartDrawEd->setEnabled(tube_->DrawMode == ModelMode);
  // Cancel and Help stay usable without a tournament.
  OkBtn->setEnabled(TheTourMaster.state != TourStates::NoTournament);

  ReportFailuresAs(TextId::ModuleSettingsMUI, TextId::FunctionTrainForm);
  // A click on the mode already chosen counts too: Test or Normal chosen
  // again shows 0, which OK then stores.
  connect(modes_, &QButtonGroup::idClicked, this, Guarded(&TTrainFrm::DrawGroupClick));
  connect(OkBtn, &QPushButton::clicked, this, Guarded(&TTrainFrm::OkBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, Guarded(&TTrainFrm::HelpBtnClick));

  LayOut();
  // buttons().back() is the last mode added, Test, so Tab goes from the mode group to the edit.
  setTabOrder(modes_->buttons().back(), PartDrawEd);
  setTabOrder(PartDrawEd, OkBtn);
  setTabOrder(OkBtn, CancelBtn);
  setTabOrder(CancelBtn, HelpBtn);
  OkBtn->setDefault(true);
  // The checked mode takes the focus. With none checked, Qt's default focus applies.
  if (QAbstractButton* mode = modes_->checkedButton()) mode->setFocus();
}

void TTrainFrm::LayOut() {
  auto* items = new QHBoxLayout(DrawGroup);
  // Equal stretch shares the group's width among the three modes.
  for (QAbstractButton* item : modes_->buttons()) items->addWidget(item, 1);

  auto* chance = new QHBoxLayout(PartDrawGroup);
  chance->addWidget(Label1);
  chance->addWidget(PartDrawEd);
  // The stretch keeps the label and edit at the left of the group.
  chance->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(ButtonGap);
  for (QPushButton* button : {OkBtn, CancelBtn, HelpBtn}) buttons->addWidget(button, 1);

  auto* body = new QVBoxLayout(this);
  body->setSpacing(0);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->addWidget(DrawGroup);
  body->addSpacing(GroupGap);
  body->addWidget(PartDrawGroup);
  body->addSpacing(ButtonGap);
  body->addLayout(buttons);
  // As large as the texts need at the font in use, and no larger.
  body->setSizeConstraint(QLayout::SetFixedSize);
}

void TTrainFrm::DrawGroupClick() {
  // Model brings back the chance remembered in chanceText_.
  if (modes_->checkedId() == ModelMode) {
    PartDrawEd->setEnabled(true);
    PartDrawEd->setText(chanceText_);
    return;
  }
  PartDrawEd->setEnabled(false);
  // A "0" is not remembered, so choosing Normal and then Test does not replace the Model chance
  // with the 0 shown for Normal.
  if (PartDrawEd->text() != QStringLiteral("0")) chanceText_ = PartDrawEd->text();
  PartDrawEd->setText(QStringLiteral("0"));
}

void TTrainFrm::OkBtnClick() {
  int chance = 0;
  // On a refused text, chance stays 0, nothing reaches the tube, and the typed text is selected
  // for correction.
  if (!TrainMaster::MTrainTube::ChanceFromText(Tools::ToStd(PartDrawEd->text()), chance)) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageChanceOutOfRange));
    PartDrawEd->setFocus();
    PartDrawEd->selectAll();
    return;
  }
  const int mode = modes_->checkedId();
  if (mode >= 0) tube_->DrawMode = mode;
  // Stored whatever the mode. In Normal or Test it is the 0 the disabled edit shows, not
  // chanceText_.
  tube_->IncompleteChance = chance;
  accept();
}

void TTrainFrm::HelpBtnClick() { ShowMainHelp(); }
