#pragma once
// The rating export dialog: every line of the rating file in a text box,
// where the director completes the comment lines at the top (event, place,
// dates) and may change anything else, then saves under the proposed name
// or another, or cancels. The lines and the path reach the tube only when
// a save closes the dialog with OK.

#include "dialogs/DialogForm.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace GoRGUI {
class ExportDialog;
class GoRTube;
}  // namespace GoRGUI

class TGoRFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form on tube and dialog (the exports' save chooser), which must
  // outlive it. exec() gives QDialog::Accepted after a save, Rejected after
  // Cancel, Esc, a close by the frame or a failed Save As.
  TGoRFrm(QWidget* owner, GoRGUI::GoRTube* tube, GoRGUI::ExportDialog* dialog);

  // The lines of the text box as the file will hold them; none when empty.
  QStringList EditedLines() const;

  // The handlers of the buttons.
  void SaveBtnClick();
  void SaveAsBtnClick();
  void CancelBtnClick();

 private:
  void LayOut();

  QPlainTextEdit* GoRMem;
  QLabel* FileLbl;
  QLabel* GlossLbl;
  QPushButton* SaveBtn;
  QPushButton* SaveAsBtn;
  QPushButton* CancelBtn;
  GoRGUI::GoRTube* tube_;         // not owned
  GoRGUI::ExportDialog* dialog_;  // not owned
};
