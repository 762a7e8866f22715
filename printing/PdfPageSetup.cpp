#include "printing/PdfPageSetup.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace PdfPageSetup {

namespace {

// The papers offered, the printer's own added when it is another.
constexpr QPageSize::PageSizeId Papers[] = {QPageSize::A3,    QPageSize::A4,        QPageSize::A5,
                                            QPageSize::B4,    QPageSize::B5,        QPageSize::Letter,
                                            QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid};

// No margin is wider than this, so that any two opposite ones leave room
// on the smallest paper offered (A5 is 148 mm wide).
constexpr double WidestMargin = 50.0;

QDoubleSpinBox* MarginBox(double millimetres, const char* name, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0.0, WidestMargin);
  box->setDecimals(1);
  box->setSingleStep(1.0);
  box->setValue(millimetres);
  return box;
}

}  // namespace

bool Ask(QPrinter& printer, QWidget* parent) {
  const QPageLayout current = printer.pageLayout();
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PdfPageSetup"));
  dialog.setWindowTitle(QStringLiteral("PRINTER SETUP"));

  auto* paper = new QComboBox(&dialog);
  paper->setObjectName(QStringLiteral("PaperBox"));
  for (const QPageSize::PageSizeId id : Papers)
    paper->addItem(QPageSize::name(id), QVariant::fromValue(QPageSize(id)));
  int chosen = -1;
  for (int i = 0; i < paper->count(); ++i) {
    if (paper->itemData(i).value<QPageSize>().isEquivalentTo(current.pageSize())) chosen = i;
  }
  if (chosen < 0) {
    paper->addItem(current.pageSize().name(), QVariant::fromValue(current.pageSize()));
    chosen = paper->count() - 1;
  }
  paper->setCurrentIndex(chosen);
  auto* paperLabel = new QLabel(QStringLiteral("Paper &size"), &dialog);
  paperLabel->setBuddy(paper);

  auto* orientation = new QGroupBox(QStringLiteral("Orientation"), &dialog);
  auto* portrait = new QRadioButton(QStringLiteral("&Portrait"), orientation);
  portrait->setObjectName(QStringLiteral("PortraitBtn"));
  auto* landscape = new QRadioButton(QStringLiteral("&Landscape"), orientation);
  landscape->setObjectName(QStringLiteral("LandscapeBtn"));
  (current.orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
  auto* turns = new QHBoxLayout(orientation);
  turns->addWidget(portrait);
  turns->addWidget(landscape);

  const QMarginsF edges = current.margins(QPageLayout::Millimeter);
  auto* margins = new QGroupBox(QStringLiteral("Margins (millimetres)"), &dialog);
  auto* top = MarginBox(edges.top(), "TopEd", margins);
  auto* bottom = MarginBox(edges.bottom(), "BottomEd", margins);
  auto* left = MarginBox(edges.left(), "LeftEd", margins);
  auto* right = MarginBox(edges.right(), "RightEd", margins);
  auto* sides = new QFormLayout(margins);
  for (const auto& [text, box] :
       {std::pair{"&Top", top}, {"&Bottom", bottom}, {"L&eft", left}, {"&Right", right}}) {
    auto* label = new QLabel(QString::fromLatin1(text), margins);
    label->setBuddy(box);
    sides->addRow(label, box);
  }

  auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
  ok->setObjectName(QStringLiteral("OkBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* paperRow = new QHBoxLayout;
  paperRow->addWidget(paperLabel);
  paperRow->addWidget(paper, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* body = new QVBoxLayout(&dialog);
  body->addLayout(paperRow);
  body->addWidget(orientation);
  body->addWidget(margins);
  body->addLayout(buttons);
  body->setSizeConstraint(QLayout::SetFixedSize);
  paper->setFocus();

  if (dialog.exec() != QDialog::Accepted) return false;
  const QPageLayout chosenLayout(paper->currentData().value<QPageSize>(),
                                 landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(left->value(), top->value(), right->value(), bottom->value()),
                                 QPageLayout::Millimeter);
  return printer.setPageLayout(chosenLayout);
}

}  // namespace PdfPageSetup
