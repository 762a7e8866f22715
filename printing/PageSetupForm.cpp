/*
 * A modal dialog that shows a tube's papers, orientation and margins and hands the director's
 * choice to the tube's TakeLayout on OK. The constructor fills the widgets from the tube's current
 * values, routes OK through ToolsGUI::ReportFailures to OkBtnClick and Cancel to reject, and then
 * LayOut arranges them. OkBtnClick accepts only when the tube takes the choice. A refusal is shown
 * and the dialog stays open, so the tube changes only through a choice it accepted.
 */
#include "printing/PageSetupForm.h"

#include "printing/PageSetupTube.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/ScreenPlacement.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <utility>

namespace {

using PageSetupMaster::Margins;
using PageSetupMaster::WidestMargin;

// The range is set before the value, so a tube margin outside 0 to WidestMargin is clamped by the
// spin box into that range rather than shown as it is.
QDoubleSpinBox* MarginBox(double millimetres, const char* name, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0.0, WidestMargin);
  box->setDecimals(1);
  box->setSingleStep(1.0);
  box->setValue(millimetres);
  return box;
}

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TPageSetupFrm::TPageSetupFrm(QWidget* owner, PageSetupMaster::MPageSetupTube* tube)
    : QDialog(owner),
      PaperBox(new QComboBox(this)),
      PortraitBtn(new QRadioButton(QStringLiteral("&Portrait"))),
      LandscapeBtn(new QRadioButton(QStringLiteral("&Landscape"))),
      TopEd(MarginBox(tube->Edges.top, "TopEd", this)),
      BottomEd(MarginBox(tube->Edges.bottom, "BottomEd", this)),
      LeftEd(MarginBox(tube->Edges.left, "LeftEd", this)),
      RightEd(MarginBox(tube->Edges.right, "RightEd", this)),
      OkBtn(Button("&OK", "OkBtn", this)),
      CancelBtn(Button("&Cancel", "CancelBtn", this)),
      tube_(tube) {
  setObjectName(QStringLiteral("PdfPageSetup"));
  setWindowTitle(QStringLiteral("PRINTER SETUP"));
  setModal(true);
  PaperBox->setObjectName(QStringLiteral("PaperBox"));
  for (const PageSetupMaster::Paper& paper : tube->Papers) PaperBox->addItem(Tools::ToAnsi(paper.name));
  // The combo lists Papers in their order, so the tube's index selects the same paper in the list.
  PaperBox->setCurrentIndex(tube->PaperIndex);
  PortraitBtn->setObjectName(QStringLiteral("PortraitBtn"));
  LandscapeBtn->setObjectName(QStringLiteral("LandscapeBtn"));
  (tube->Landscape ? LandscapeBtn : PortraitBtn)->setChecked(true);
  OkBtn->setDefault(true);
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    // Anything OkBtnClick raises goes to ReportFailures with the printer module and Setup Printer
    // function texts, rather than out of the slot.
    ToolsGUI::ReportFailures(TextId::ModulePrinterAPI, TextId::FunctionSetupPrinter,
                             [this] { OkBtnClick(); });
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  LayOut();
  PaperBox->setFocus();
}

void TPageSetupFrm::LayOut() {
  auto* paperLabel = new QLabel(QStringLiteral("Paper &size"), this);
  paperLabel->setBuddy(PaperBox);
  auto* paperRow = new QHBoxLayout;
  paperRow->addWidget(paperLabel);
  paperRow->addWidget(PaperBox, 1);

  auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
  auto* turns = new QHBoxLayout(orientation);
  turns->addWidget(PortraitBtn);
  turns->addWidget(LandscapeBtn);

  auto* margins = new QGroupBox(QStringLiteral("Margins (millimetres)"), this);
  auto* sides = new QFormLayout(margins);
  for (const auto& [text, box] :
       {std::pair{"&Top", TopEd}, {"&Bottom", BottomEd}, {"L&eft", LeftEd}, {"&Right", RightEd}}) {
    auto* label = new QLabel(QString::fromLatin1(text), margins);
    label->setBuddy(box);
    sides->addRow(label, box);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);

  auto* body = new QVBoxLayout(this);
  body->addLayout(paperRow);
  body->addWidget(orientation);
  body->addWidget(margins);
  body->addLayout(buttons);
  // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized.
  body->setSizeConstraint(QLayout::SetFixedSize);
}

void TPageSetupFrm::OkBtnClick() {
  // Margins are built in the aggregate's order (left, top, right, bottom), not in the order the
  // form lists them.
  const Margins margins{LeftEd->value(), TopEd->value(), RightEd->value(), BottomEd->value()};
  // Refused, the form stays open on the director's choice.
  if (Refusals::ShowIfRefused(
          tube_->TakeLayout(PaperBox->currentIndex(), LandscapeBtn->isChecked(), margins)))
    return;
  accept();
}

void TPageSetupFrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placement runs only when the program shows the dialog, not on show events that come from the
  // window system.
  if (!event->spontaneous()) ToolsGUI::PlaceOnScreen(*this);
}
