/*
 * Builds the rating export dialog over a GoRTube. The draft's lines go into a fixed-pitch,
 * unwrapped text box and the proposed path into a selectable label. Each button hands the box's
 * lines back to the tube. Save and Save As close the dialog with accept only when the tube reports
 * success, so a declined overwrite or a cancelled chooser leaves it open. An exception in Save As
 * is reported and closes the dialog with reject.
 */
#include "dialogs/GoRForm.h"

#include "commands/Exports.h"
#include "dialogs/GoRTube.h"
#include "dialogs/ReportHelp.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <exception>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
constexpr int Margin = 16;
constexpr int Gap = 15;  // between the text box and what stands beside and below it
constexpr int TextWidth = 417;
constexpr int TextHeight = 297;
constexpr int FileWidth = 337;
constexpr int FileHeight = 21;
constexpr int GlossWidth = 62;
constexpr int ButtonGap = 15;
// The text box's typewriter font, so that the blank-aligned columns line up.
constexpr const char* TextFont = "Courier";
constexpr int TextPixels = 11;

QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

TGoRFrm::TGoRFrm(QWidget* owner, GoRGUI::GoRTube* tube, GoRGUI::ExportDialog* dialog)
    : TDialogForm(owner, Tools::ToAnsi(ExportMaster::ExportTitle(TextId::CaptionRatingExport))),
      GoRMem(new QPlainTextEdit(this)),
      FileLbl(NamedLabel(QString::fromStdString(tube->path.string()), "FileLbl", this)),
      GlossLbl(NamedLabel(Tools::ToAnsi(Tools::LoadText(TextId::RatingGlossary)), "GlossLbl", this)),
      SaveBtn(DesignedButton("Save", "SaveBtn", this)),
      SaveAsBtn(DesignedButton("Save As ...", "SaveAsBtn", this)),
      CancelBtn(DesignedButton("Cancel", "CancelBtn", this)),
      tube_(tube),
      dialog_(dialog) {
  GoRMem->setObjectName(QStringLiteral("GoRMem"));
  // Courier is asked for by name, with the typewriter hint and fixed pitch as fallbacks where that
  // family is missing, so the columns stay aligned.
  QFont typewriter(QString::fromLatin1(TextFont));
  typewriter.setStyleHint(QFont::TypeWriter);
  typewriter.setFixedPitch(true);
  typewriter.setPixelSize(TextPixels);
  GoRMem->setFont(typewriter);
  // No wrapping and both scroll bars always on keep long rating lines whole and the box's size
  // steady as the text changes.
  GoRMem->setLineWrapMode(QPlainTextEdit::NoWrap);
  GoRMem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  GoRMem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the buttons, so that the keyboard reaches them.
  GoRMem->setTabChangesFocus(true);
  // EditedLines splits on the same newline, so an untouched box gives the draft's lines back,
  // except that a draft of one empty line comes back as none.
  GoRMem->setPlainText(tube_->lines->join(QLatin1Char('\n')));
  GoRMem->moveCursor(QTextCursor::Start);

  FileLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FileLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  GlossLbl->setWordWrap(true);
  // F1 opens the glossary the label speaks of.
  SetHelp(ReportHelp::File, ReportHelp::RatingFile);

  ReportFailuresAs(TextId::FunctionRatingsExport, TextId::FunctionRatingsExport);
  connect(SaveBtn, &QPushButton::clicked, this, Guarded(&TGoRFrm::SaveBtnClick));
  connect(SaveAsBtn, &QPushButton::clicked, this, Guarded(&TGoRFrm::SaveAsBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, Guarded(&TGoRFrm::CancelBtnClick));

  LayOut();
  setTabOrder(GoRMem, SaveBtn);
  setTabOrder(SaveBtn, SaveAsBtn);
  setTabOrder(SaveAsBtn, CancelBtn);
  GoRMem->setFocus();
}

void TGoRFrm::LayOut() {
  GoRMem->setMinimumSize(TextWidth, TextHeight);
  FileLbl->setMinimumSize(FileWidth, FileHeight);
  GlossLbl->setMinimumWidth(GlossWidth);

  auto* side = new QVBoxLayout;
  side->setSpacing(0);
  side->addWidget(GlossLbl);
  // The stretch pushes the three buttons to the foot of the column, under the glossary at its top.
  side->addStretch(1);
  side->addWidget(SaveBtn);
  side->addSpacing(ButtonGap);
  side->addWidget(SaveAsBtn);
  side->addSpacing(ButtonGap);
  side->addWidget(CancelBtn);

  // The text box sits at top left with the glossary and buttons beside it, and the file label
  // spans both columns below.
  auto* body = new QGridLayout(this);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->setHorizontalSpacing(Gap);
  body->setVerticalSpacing(Gap);
  body->addWidget(GoRMem, 0, 0);
  body->addLayout(side, 0, 1);
  body->addWidget(FileLbl, 1, 0, 1, 2);
  // As large as the texts need at the font in use, and no larger.
  body->setSizeConstraint(QLayout::SetFixedSize);
}

QStringList TGoRFrm::EditedLines() const {
  const QString text = GoRMem->toPlainText();
  // An empty box gives no lines, where split would give one empty line; otherwise a trailing
  // newline yields a last empty line, e.g. "a\nb\n" gives a, b and "".
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char('\n'));
}

void TGoRFrm::SaveBtnClick() {
  // The tube's path, never the label's text, names the file.
  if (tube_->Save(EditedLines())) accept();
}

void TGoRFrm::SaveAsBtnClick() {
  try {
    // A cancelled chooser leaves the dialog open, so the director may still Save or Cancel.
    if (tube_->SaveAs(*dialog_, EditedLines())) accept();
  } catch (...) {
    // Any exception from the chooser or the tube is reported and then ends the dialog as Rejected,
    // so the draft keeps its old path and lines.
    ToolsGUI::HandleException(std::current_exception(), TextId::FunctionFileExport,
                              TextId::MessageNotEnoughMemory);
    reject();
  }
}

void TGoRFrm::CancelBtnClick() { reject(); }
