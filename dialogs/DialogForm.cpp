#include "dialogs/DialogForm.h"

#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/UiServices.h"
#include "widgets/HelpViewer.h"
#include "widgets/StatusLine.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Room beside a status text for the bar's frame and its empty second panel.
constexpr int StatusMargin = 24;
// The status text starts this far in from the form's left edge.
constexpr int StatusIndent = 4;

}  // namespace

TDialogForm::TDialogForm(QWidget* owner, const QString& caption) : QDialog(owner) {
  setWindowTitle(caption);
  setModal(true);
}

void TDialogForm::done(int result) {
  ToolsGUI::CloseHelpViewer();
  QDialog::done(result);
}

void TDialogForm::SetHelp(const char* helpFileName, int mainContext) {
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
  const QFontMetrics metrics(bar.font());
  int widest = 0;
  for (const int id : textIds) {
    widest = std::max(widest, metrics.horizontalAdvance(Tools::ToAnsi(Tools::LoadText(id))));
  }
  bar.setMinimumWidth(widest + StatusMargin);
}
