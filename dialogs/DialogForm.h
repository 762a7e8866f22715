#pragma once
// What every dialog form shares: a dialog frame over its owner, its help
// file with a topic for the form and for each control, and the help window
// closed together with the form. Forms lay out their controls with Qt
// layouts in the designed order; the designed sizes are minimums, so a
// larger font or a longer text widens the form instead of clipping it.

#include "tools/ErrorReport.h"

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <initializer_list>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace ToolsGUI {
class StatusLine;
}

class TDialogForm : public QDialog {
  Q_OBJECT

 public:
  // A modal dialog titled caption, centred on owner (may be null).
  TDialogForm(QWidget* owner, const QString& caption);

  // The help file and the topic the Help button opens; empty and 0 before
  // SetHelp.
  const std::filesystem::path& HelpFile() const { return helpFile_; }
  int MainHelpContext() const { return mainContext_; }

  // Every way of closing the form (OK, Cancel, the frame, Esc) ends here:
  // the help window closes with it.
  void done(int result) override;

 protected:
  // The form opens wholly on the screen of its owner
  // (ToolsGUI::PlaceOnScreen). A form that shows or hides controls as it
  // opens does so before it calls this, so that it is placed at the size
  // they give it.
  void showEvent(QShowEvent* event) override;

  // The help file (a name in the "Help" folder) of the form and its
  // controls, and the form's main topic.
  void SetHelp(const char* helpFileName, int mainContext);
  // The topic F1 opens on control.
  static void SetControlHelp(QWidget* control, int context);
  // Opens the main topic; a help system that fails says nothing.
  void ShowMainHelp();
  // Sets the text of the status bar a little in from the form's edge and
  // keeps the bar wide enough for each of the string-table texts on one
  // line, so that no message the form shows is cut.
  static void FitStatusTexts(ToolsGUI::StatusLine& bar, std::initializer_list<int> textIds);

  // The opening command's module and function, under which the form's
  // handlers report what they throw.
  void ReportFailuresAs(int module, int function);
  // A slot that runs handler on the form. Nothing it throws leaves the slot:
  // it is reported as the opening command's failure and the dialog stays
  // open with what the director entered.
  template <typename Form>
  auto Guarded(void (Form::*handler)()) {
    return [this, handler] {
      ToolsGUI::ReportFailures(module_, function_, [&] { (static_cast<Form*>(this)->*handler)(); });
    };
  }

  // Presses the form's default button, as Enter in a field does; a field
  // that takes Enter for itself calls it. Nothing without a default button,
  // or with one disabled or hidden.
  void PressDefaultButton();

  // A button named name of the designed button size (a minimum).
  static QPushButton* DesignedButton(const char* text, const char* name, QWidget* parent);
  // A label named name showing text as it stands.
  static QLabel* DesignedLabel(const char* text, const char* name, QWidget* parent);
  // The form's question: the string-table text textId, centred in a sunken
  // frame, its line breaks kept; at least the designed width and height.
  static QLabel* QuestionText(int textId, const char* name, int width, int height, QWidget* parent);
  // The bottom row of buttons, left to right, the designed gap apart; they
  // share whatever width the form has beyond their own.
  static QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, int gap);

 private:
  std::filesystem::path helpFile_;
  int mainContext_ = 0;
  int module_ = 0;
  int function_ = 0;
};
