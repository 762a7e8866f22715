// Moving the Edit Player form to another player: by the Number box (its
// drop-down, Enter on a number, the arrow and page keys) and by the
// register scroll bar at the form's right. A move with unsaved changes
// asks first and saves when the director agrees; a pending field error or
// an empty mandatory field keeps the form on its player.

#include "playereditor/EditPlayerForm.h"

#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

using namespace PlayerMaster;
using Tools::ToAnsi;
namespace F = EditFields;
namespace OutsideFields = PlayerEditGUI::OutsideFields;

// Row as the Number box shows a player's number ("0007").
QString RowNumber(int row) { return ToAnsi(Tools::FormatInt(NumberPicture, row)); }

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The rows a key of the Number box moves; 0 for a key that moves nothing.
int RowsMoved(int key, int pageRows) {
  switch (key) {
    case Qt::Key_PageUp:
      return -pageRows;
    case Qt::Key_PageDown:
      return pageRows;
    case Qt::Key_Up:
      return -1;
    case Qt::Key_Down:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void TEditPlayerFrm::GoToPlayer(int row) {
  if (ShowPendingError(OutsideFields::Move)) return;
  if (ChangedFields != 0) {
    if (CheckMandatory()) return;
    // Confirm answers true when the director did not press OK.
    if (ToolsGUI::Confirm(TextId::MessageEditPendingBeforeMove) || !SaveAsCommand()) {
      ShowInCombo(idBox_, ToAnsi(tube_.NumberText));
      ShowCaption();
      return;
    }
  }
  views_.EditPlayer(row);
  ShowCaption();
}

void TEditPlayerFrm::GoToRow(int field, int row) {
  tube_.CurrentField = field;
  GoToPlayer(row);
}

// --- The Number box ------------------------------------------------------------------

bool TEditPlayerFrm::HandleNumberKey(int key) {
  const int moved = RowsMoved(key, PageRows);
  if (!IsEnterKey(key) && moved == 0) return false;
  const QString text = idBox_->currentText();
  if (text != ToAnsi(tube_.NumberText) && !AcceptNumber(text)) {
    // The Number box owns its error: dropped without a message.
    ShowPendingError(F::Number);
    return true;
  }
  int target = 0;
  if (IsEnterKey(key)) {
    if (idBox_->currentText() == ToAnsi(tube_.NumberText)) {
      okBtn_->click();
      return true;
    }
    ShowInCombo(idBox_, idBox_->currentText());
    const int index = idBox_->currentIndex();
    if (index < 0) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageRequestedPlayerDeleted));
      return true;
    }
    if (index == tube_.Players && tube_.NoNewPlayer) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageNoNewPlayerNow));
      SetComboIndex(idBox_, tube_.RegisterRow - 1);
      return true;
    }
    target = index + 1;
  } else {
    const int last = tube_.Players + (tube_.NoNewPlayer ? 0 : 1);
    target = idBox_->currentIndex() + 1 + moved;
    if (target < 1 || target > last) return true;
  }
  GoToRow(tube_.CurrentField, target);
  return true;
}

// --- The scroll bar ------------------------------------------------------------------

void TEditPlayerFrm::SetScrollPosition(int position) {
  const QSignalBlocker quiet(regScrollBar_);
  regScrollBar_->setValue(position);
}

void TEditPlayerFrm::ShowScrolledRow(int position) {
  setWindowTitle(ToAnsi(views_.RegRowLabel(position)));
  SetComboText(idBox_, RowNumber(position));
}

void TEditPlayerFrm::TrackChange(int position) {
  const int row = tube_.RegisterRow;
  if (position == row) return;
  if (ValidateActiveField()) {
    GoToRow(tube_.CurrentField, position);
    SetScrollPosition(tube_.RegisterRow);
    regScrollBar_->setFocus();
    return;
  }
  SetScrollPosition(row);
  ShowCaption();
  SetComboText(idBox_, RowNumber(regScrollBar_->value()));
}

void TEditPlayerFrm::TrackKey(int key) {
  if (IsEnterKey(key)) {
    if (tube_.State == TubeStates::NewPlayer) {
      nameEdit_->setFocus();
    } else {
      FocusField();
    }
  } else if (key == Qt::Key_Escape) {
    if (ChangedFields == 0 && regScrollBar_->value() == tube_.RegisterRow) {
      CloseOnEscape();
      return;
    }
    // The row is loaded again: changes are dropped without a question.
    views_.EditPlayer(tube_.RegisterRow);
    SetScrollPosition(tube_.RegisterRow);
    FocusField();
  }
}
