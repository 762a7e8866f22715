/*
 * Holds the behaviour every dialog form shares. SetHelp stores the file and main topic that
 * ShowMainHelp opens and that F1 reaches through the help tools. ReportFailuresAs stores the
 * module and function that Guarded handlers report under, so a form calls it before it connects
 * its handlers. done closes the help viewer before the dialog ends, whatever closed it.
 */
#include "dialogs/DialogForm.h"

#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/UiServices.h"
#include "widgets/HelpViewer.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/StatusLine.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {

// Room beside a status text for the bar's frame and its empty second panel.
constexpr int StatusMargin = 24;
// The status text starts this far in from the form's left edge.
constexpr int StatusIndent = 4;
// Room between a question's frame and its text.
constexpr int QuestionMargin = 4;
// The designed size of a dialog button.
constexpr int ButtonWidth = 105;
constexpr int ButtonHeight = 25;

}  // namespace

TDialogForm::TDialogForm(QWidget* owner, const QString& caption) : QDialog(owner) {
  setWindowTitle(caption);
  setModal(true);
}

void TDialogForm::done(int result) {
  ToolsGUI::CloseHelpViewer();
  QDialog::done(result);
}

void TDialogForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show the program asks for places the form; a spontaneous one from the window system,
  // such as a restore, leaves it where it was.
  if (!event->spontaneous()) ToolsGUI::PlaceOnScreen(*this);
}

void TDialogForm::SetHelp(const char* helpFileName, int mainContext) {
  // The full path is kept for ShowMainHelp, and the same path goes to the help tools for F1.
  helpFile_ = HelpPath(helpFileName);
  mainContext_ = mainContext;
  ToolsGUI::SetHelpFile(this, helpFile_);
  ToolsGUI::SetHelpContext(this, mainContext);
}

void TDialogForm::SetControlHelp(QWidget* control, int context) {
  ToolsGUI::SetHelpContext(control, context);
}

void TDialogForm::ShowMainHelp() {
  try {
    Platform::CurrentUi().showHelp(helpFile_, mainContext_);
  } catch (...) {
    // Help is never worth an error box in the middle of a dialog.
  }
}

void TDialogForm::FitStatusTexts(ToolsGUI::StatusLine& bar, std::initializer_list<int> textIds) {
  bar.setContentsMargins(StatusIndent, 0, 0, 0);
  // Measured with the bar's own font, so each text fits at the font in use.
  const QFontMetrics metrics(bar.font());
  int widest = 0;
  for (const int id : textIds) {
    widest = std::max(widest, metrics.horizontalAdvance(Tools::ToAnsi(Tools::LoadText(id))));
  }
  // StatusMargin adds room for the bar's frame and its empty second panel; with no ids the width
  // is that margin alone.
  bar.setMinimumWidth(widest + StatusMargin);
}

void TDialogForm::ReportFailuresAs(int module, int function) {
  module_ = module;
  function_ = function;
}

void TDialogForm::PressDefaultButton() {
  for (QPushButton* button : findChildren<QPushButton*>()) {
    // The window() check skips default buttons of a nested dialog; the first default button found
    // ends the search even when it cannot be pressed.
    if (button->isDefault() && button->window() == this) {
      if (button->isVisible() && button->isEnabled()) button->click();
      return;
    }
  }
}

QPushButton* TDialogForm::DesignedButton(const char* text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumSize(ButtonWidth, ButtonHeight);
  return button;
}

QLabel* TDialogForm::DesignedLabel(const char* text, const char* name, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* TDialogForm::QuestionText(int textId, const char* name, int width, int height, QWidget* parent) {
  QLabel* label = DesignedLabel("", name, parent);
  // The string-table text goes in through ToAnsi rather than as a Latin-1 literal, so it is set
  // after the label is made.
  label->setText(Tools::ToAnsi(Tools::LoadText(textId)));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMargin(QuestionMargin);
  label->setMinimumSize(width, height);
  return label;
}

QBoxLayout* TDialogForm::ButtonRow(std::initializer_list<QPushButton*> buttons, int gap) {
  auto* row = new QHBoxLayout;
  row->setSpacing(gap);
  // Each button gets stretch 1, so spare width is shared evenly among them.
  for (QPushButton* button : buttons) row->addWidget(button, 1);
  return row;
}
