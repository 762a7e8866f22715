#pragma once
// The FIND form: the director ticks the criteria a player must satisfy
// (name, grade, club, country, group, note, initial McMahon score, the
// rounds he plays), the register is searched, and the players found are
// listed one line each; a click on a line, or Enter on it, scrolls the
// register grid to that player. The form is modeless over the main window,
// made once and shown and hidden any number of times: Cancel only hides it,
// so criteria and results stay for the next search. It never changes the
// tournament.

#include "dialogs/DialogForm.h"
#include "dialogs/SeekTube.h"
#include "register/RegFind.h"
#include "widgets/ComboBoxes.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ToolsGUI {
class StringGrid;
}

// The results list: the lines of the players found, in number order, or
// the one line that says why there are none. Tab and Esc leave it as they
// leave any control of the form; Enter is its own.
class SListBox final : public RegPanelGUI::MListBox {
  Q_OBJECT

 public:
  // An empty list in owner whose lines lead to rows of registerGrid (not
  // owned, may be null).
  SListBox(QWidget* owner, ToolsGUI::StringGrid* registerGrid);

  // Adds result lines, moving the columns right where a field needs the
  // room; the list grows to show them whole and never shrinks again.
  void ShowLines(const QStringList& lines);

  // The current line's player becomes the register grid's top visible row.
  // A line that names no player (a message) or a player no longer in the
  // register does nothing.
  void Click();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ToolsGUI::StringGrid* grid_;  // not owned
};

class TSeekFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form, hidden, over owner; lists is the register lists table the
  // drop-downs and the search read (not owned), registerGrid the grid a
  // result line scrolls.
  TSeekFrm(QWidget* owner, RegMaster::RegisterLists* lists, ToolsGUI::StringGrid* registerGrid);

  // The Name, Grade, Club, Country and Group drop-downs from the register
  // lists table; a slot without a list leaves its box as it is.
  void FillLists();
  // Set once FillLists has run for the first showing.
  bool ListsFilled = false;

  // Hides the form. It has no help of its own, so the help window the
  // director may be reading stays open.
  void done(int result) override;

  // The handlers.
  void FormShow();
  void FindBtnClick();
  void ClearBtnClick();
  void CancelBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOut();
  // What the controls hold, for the search.
  SeekMaster::MSeekEntries Entries() const;

  // By criterion, Name first (element 1 at index 0).
  std::array<QCheckBox*, RegMaster::FindCriteria::Count - 1> checks_{};
  // The Name, Grade, Club, Country, Group and Note boxes.
  std::array<QComboBox*, 6> boxes_{};
  QLineEdit* MmsEd;
  std::array<QLineEdit*, SeekMaster::RoundEdits> roundEdits_{};
  std::array<QLabel*, SeekMaster::RoundEdits> roundLabels_{};
  QPushButton* FindBtn;
  QPushButton* ClearBtn;
  QPushButton* CancelBtn;
  QLabel* CommentLbl;
  QLabel* FoundLbl;
  SListBox* list_;
  RegMaster::RegisterLists* lists_;  // not owned
};
