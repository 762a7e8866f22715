#include "dialogs/CardsForm.h"

#include "dialogs/CardsTube.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
constexpr int InstructWidth = 221;
constexpr int EditWidth = 57;
constexpr int EditHeight = 21;
constexpr int OkWidth = 65;
constexpr int OkHeight = 25;
constexpr int Margin = 8;
constexpr int TopMargin = 16;
constexpr int InstructGap = 11;  // the instruction to the labels
constexpr int LabelGap = 11;     // a label to its box
constexpr int BoxGap = 19;       // the boxes to OK
constexpr int OkGap = 15;        // OK to the status bar
constexpr int ColumnGap = 95;    // between the First and the Last box
// A place has up to four digits; the box has the room of two more.
constexpr int PlaceDigits = 4;
constexpr const char* PlaceRoom = "000000";

QLineEdit* PlaceEdit(const char* name, int place, QWidget* parent) {
  auto* edit = new QLineEdit(QString::number(place), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(PlaceDigits);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,4}")), edit));
  edit->setMinimumSize(
      std::max(EditWidth, edit->fontMetrics().horizontalAdvance(QString::fromLatin1(PlaceRoom))), EditHeight);
  edit->setMaximumWidth(edit->minimumWidth());
  return edit;
}

QLabel* TextLabel(int textId, const char* name, QWidget* parent) {
  auto* label = new QLabel(Tools::ToAnsi(Tools::LoadText(textId)), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

TCardsFrm::TCardsFrm(QWidget* owner, CardsMaster::MCardsTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionCardsRange))),
      InstructLbl(TextLabel(TextId::CardsRangeInstruction, "InstructLbl", this)),
      FirstLbl(TextLabel(TextId::CardsRangeFirst, "FirstLbl", this)),
      LastLbl(TextLabel(TextId::CardsRangeLast, "LastLbl", this)),
      FirstEd(PlaceEdit("FirstEd", tube->First, this)),
      LastEd(PlaceEdit("LastEd", tube->Last, this)),
      OkBtn(new QPushButton(Tools::ToAnsi(Tools::LoadText(TextId::ButtonOk)), this)),
      StatusBar(new ToolsGUI::StatusLine(this)),
      tube_(tube) {
  InstructLbl->setMinimumWidth(InstructWidth);
  FirstLbl->setBuddy(FirstEd);
  LastLbl->setBuddy(LastEd);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setMinimumSize(OkWidth, OkHeight);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);

  ReportFailuresAs(TextId::ModulePrintMUI, TextId::FunctionPrintCardsCmd);
  connect(OkBtn, &QPushButton::clicked, this, Guarded(&TCardsFrm::OkBtnClick));

  LayOut();
  setTabOrder(FirstEd, LastEd);
  setTabOrder(LastEd, OkBtn);
  OkBtn->setDefault(true);
  FirstEd->setFocus();
  FirstEd->selectAll();
}

void TCardsFrm::LayOut() {
  auto* places = new QGridLayout;
  places->setHorizontalSpacing(0);
  places->setVerticalSpacing(LabelGap);
  // First at the left, Last at the right, the room between them growing
  // with the instruction.
  places->addWidget(FirstLbl, 0, 0);
  places->addWidget(FirstEd, 1, 0);
  places->setColumnMinimumWidth(1, ColumnGap);
  places->setColumnStretch(1, 1);
  places->addWidget(LastLbl, 0, 2);
  places->addWidget(LastEd, 1, 2);

  auto* body = new QVBoxLayout;
  body->setSpacing(0);
  body->setContentsMargins(Margin, TopMargin, Margin, 0);
  body->addWidget(InstructLbl);
  body->addSpacing(InstructGap);
  body->addLayout(places);
  body->addSpacing(BoxGap);
  body->addWidget(OkBtn, 0, Qt::AlignHCenter);
  body->addSpacing(OkGap);

  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->addLayout(body);
  frame->addWidget(StatusBar);
  // As large as the texts need at the font in use, and no larger.
  frame->setSizeConstraint(QLayout::SetFixedSize);
}

void TCardsFrm::OkBtnClick() {
  if (Refusals::ShowIfRefused(tube_->TakeRange(Tools::ToStd(FirstEd->text()), Tools::ToStd(LastEd->text()))))
    return;
  accept();
}
