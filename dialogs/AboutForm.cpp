/*
 * Builds the About box from a tube's texts, which are read only while the box is built. A raised
 * panel holds the bold version line, the application's window icon and the selectable contact
 * text. A grid of the tube's memory lines sits below the panel, and a single OK button sits at the
 * bottom.
 */
#include "dialogs/AboutForm.h"

#include "dialogs/AboutTube.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
constexpr int UpperWidth = 273;
constexpr int UpperHeight = 209;
constexpr int IconSize = 32;
constexpr int Margin = 8;
constexpr int Gap = 15;
constexpr int VersionPixels = 16;

// Where the program comes from: the federation and, last, its web address.
constexpr const char* ContactLines = "Download Tarnel from:\n\nNorvane\n\nwww.norvane.org";

// Sets the object name from a Latin-1 name and hands the same label back, so a label is created
// and named in one expression.
QLabel* Named(QLabel* label, const char* name) {
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

TAboutFrm::TAboutFrm(QWidget* owner, const AboutMaster::MAboutTube& tube)
    : TDialogForm(owner, QStringLiteral("About Tarnel")) {
  auto* upper = new QFrame(this);
  upper->setObjectName(QStringLiteral("AboutBvl"));
  upper->setFrameStyle(QFrame::Panel | QFrame::Raised);
  upper->setMinimumSize(UpperWidth, UpperHeight);

  auto* version = Named(new QLabel(QString::fromStdString(tube.VersionLine), upper), "VerLbl");
  QFont bold = version->font();
  bold.setPixelSize(VersionPixels);
  bold.setBold(true);
  version->setFont(bold);
  auto* icon = Named(new QLabel(upper), "TarnelImage");
  icon->setFixedSize(IconSize, IconSize);
  // The picture is the application's window icon, scaled to the fixed square.
  icon->setPixmap(QApplication::windowIcon().pixmap(IconSize, IconSize));
  auto* contact = Named(new QLabel(QString::fromLatin1(ContactLines), upper), "ContactMemo");
  contact->setAlignment(Qt::AlignCenter);
  contact->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* heading = new QHBoxLayout;
  heading->addWidget(version, 1);
  heading->addWidget(icon, 0, Qt::AlignTop);
  auto* inside = new QVBoxLayout(upper);
  inside->setContentsMargins(Margin * 2, Margin * 2, Margin, Margin * 2);
  inside->addLayout(heading);
  inside->addStretch(1);
  inside->addWidget(contact);
  inside->addStretch(1);

  // The memory table: its TAB-separated lines as columns, the figures
  // right-aligned so that the places line up.
  auto* memory = new QWidget(this);
  memory->setObjectName(QStringLiteral("MemoryMemo"));
  auto* table = new QGridLayout(memory);
  table->setContentsMargins(0, 0, 0, 0);
  table->setHorizontalSpacing(Gap);
  int row = 0;
  for (const std::string& line : tube.MemoryLines) {
    // SkipEmptyParts drops the empty field between doubled tabs, so "Total\t\t123\t4.5" gives
    // three cells and the heading "MEMORY\tBytes\t\tMbytes" gives three too, keeping figures under
    // their headings.
    const QStringList cells = QString::fromStdString(line).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    // A line with no cells, such as an empty one, takes no grid row, so row counts only the lines
    // shown.
    if (cells.isEmpty()) continue;
    for (int column = 0; column < cells.size(); ++column) {
      auto* cell = new QLabel(cells[column], memory);
      cell->setObjectName(QStringLiteral("Memory%1_%2").arg(row).arg(column));
      cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
      table->addWidget(cell, row, column, column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    ++row;
  }

  auto* ok = DesignedButton("OK", "OkBtn", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->setSpacing(Gap);
  body->addWidget(upper);
  body->addWidget(memory);
  body->addLayout(ButtonRow({ok}, 0));
  // The dialog takes exactly the layout's size hint, so the minimum sizes above decide its size
  // and it cannot be resized.
  body->setSizeConstraint(QLayout::SetFixedSize);
  // Focus starts on OK, so Enter or Space closes the box at once.
  ok->setFocus();
}
