#pragma once
// The Groups dialog: every player of the register in one list, the members of
// the chosen group in a second, an Id and an attribute to choose the group
// with, and Add and Remove to move the selected players into it or out of
// it. The players list is the working copy of the codes while the dialog is
// open; the tournament is changed only by the opening command, after OK,
// from Codes().

#include "dialogs/DialogForm.h"
#include "widgets/ComboBoxes.h"

#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ToolsGUI {
class StatusLine;
}

namespace TourGroupsMaster {
class MGroupsTube;
}

// A list of player lines (code, name, grade, location) in which the director
// selects many at once (Shift and Ctrl clicks, or Shift and Ctrl with the
// arrows and Space). Each item keeps the register row of its player, so that
// two players with the same line are never taken for each other. Unlike its
// base it scrolls with the wheel and lets Tab and Esc through to the form;
// Enter activates the current item, as a double click does.
class JListBox final : public RegPanelGUI::MListBox {
  Q_OBJECT

 public:
  // An empty, hidden list in owner with columns at positions.
  JListBox(QWidget* owner, std::vector<int> positions);

  // Appends line (1252) for the player of register row.
  void AddPlayerLine(const std::string& line, int row);
  // The register row of item index; 0 for an index that does not exist.
  int RowOf(int index) const;
  // The index of the item of register row; -1 when none.
  int IndexOfRow(int row) const;
  // The first two characters of item index: its player's working code.
  std::string CodeOf(int index) const;
  // The indices of the selected items, top to bottom.
  std::vector<int> SelectedIndices() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

class TGroupFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form on tube, which must outlive it, opened on the tube's player row
  // and choice. exec() gives QDialog::Accepted after OK (enabled only right
  // after an Add or Remove), Rejected after Cancel, Esc or a close.
  TGroupFrm(QWidget* owner, TourGroupsMaster::MGroupsTube* tube);

  // The working code of every line of the players list, register row 1
  // first; empty when the list could not be made.
  std::vector<std::string> Codes() const;

  // The handlers of the controls.
  void AddBtnClick();
  void RemoveBtnClick();
  void IdComboClick();
  void CodeComboClick();
  void HelpBtnClick();
  // A line of the players list double-clicked, or Enter pressed on it: its
  // player's group chosen and listed.
  void PlayersDblClick();
  // A selection in one list clears the selection in the other, so that
  // Add and Remove never both have players to act on.
  void PlayersClick();
  void MembersClick();

 private:
  // The two lists; false, both null, when they could not be made.
  bool MakeLists();
  void LayOut();
  void Disable();

  void ClearStatus();
  void ShowStatus(int textId);
  // The members list := every players-list line of code, in players-list
  // order (none for two blanks); no current item.
  void FillMembers(const std::string& code);
  void ClearMembers();
  // The choice in the combos run through the tube's CodeFromId or
  // CodeFromAttribute; the combos show the indices as corrected.
  int ApplyId(std::string& code);
  int ApplyAttribute(std::string& code);
  // Add's and Remove's code from the combos; false, with the refusal shown
  // and both buttons disabled, when the choice forms no code.
  bool ChosenCode(std::string& code);
  // What a choice in either combo leads to.
  void ShowChoice(int status, const std::string& code);
  void SetButtons(bool add, bool remove);
  // The players-list line of index takes code as its first two characters.
  void SetCode(int index, const std::string& code);

  QGroupBox* GroupPlayersBox;
  QGroupBox* GroupOpsBox;
  QPushButton* AddBtn;
  QPushButton* RemoveBtn;
  QLabel* IdLbl;
  QComboBox* IdCombo;
  QComboBox* CodeCombo;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  ToolsGUI::StatusLine* GroupStatusBar;
  JListBox* playersList_ = nullptr;  // children of the form; null when they could not be made
  JListBox* membersList_ = nullptr;
  TourGroupsMaster::MGroupsTube* tube_;  // not owned
};
