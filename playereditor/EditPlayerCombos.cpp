// The Edit Player form's combo boxes (Number, Grade, Club, Country, Group,
// Note): their text set without their events, the completion while the
// director types, a choice from a drop-down, their keys, and the model's
// value put back. Each box's tag is its field number.

#include "playereditor/EditPlayerForm.h"
#include "tools/Refusals.h"

#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>

namespace {

using namespace PlayerMaster;
namespace F = EditFields;

}  // namespace

// --- Setting a box's text ----------------------------------------------------------

int TEditPlayerFrm::TagOf(const QObject* control) {
  // The tag is the control's "Tag" property; a null control, or one without the property, gives
  // F::None, so callers can switch on the result without checking for null first.
  const QVariant tag = control == nullptr ? QVariant() : control->property("Tag");
  return tag.isValid() ? tag.toInt() : F::None;
}

// Searches only the six combo boxes and returns the first whose tag matches, or nullptr when none
// carries it; ErrorFocus then keeps its own default target.
QComboBox* TEditPlayerFrm::ComboOfTag(int tag) const {
  for (QComboBox* box : {idBox_, gradeBox_, clubBox_, landBox_, groupBox_, noteBox_}) {
    if (TagOf(box) == tag) return box;
  }
  return nullptr;
}

// The blocker silences the box's signals only while the text is set and lets them through again
// when it goes out of scope.
void TEditPlayerFrm::SetComboText(QComboBox* box, const QString& text) {
  const QSignalBlocker quiet(box);
  box->setEditText(text);
}

void TEditPlayerFrm::SetComboIndex(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index);
}

// Steps in order: empty text clears both the item and the edit; an item already chosen that equals
// the text is kept; otherwise the first item matching ignoring case is chosen; with no match the
// typed text stands with no item. With items "Club A" and "Club B" and text "club", a prefix
// search chooses "Club A", but an exact search finds nothing and leaves "club" with index -1.
void TEditPlayerFrm::ShowInCombo(QComboBox* box, const QString& text, bool exact) {
  const QSignalBlocker quiet(box);
  if (text.isEmpty()) {
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return;
  }
  // This keeps the chosen item even when an earlier item also begins with the text. With items
  // "ABC" and "AB", item "AB" chosen and text "AB", the prefix loop would move the choice to
  // "ABC".
  if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == text) {
    box->setEditText(text);
    return;
  }
  const QString upper = text.toUpper();
  for (int i = 0; i < box->count(); ++i) {
    const QString item = box->itemText(i).toUpper();
    if (exact ? item == upper : item.startsWith(upper)) {
      box->setCurrentIndex(i);
      // The edit shows the item's own spelling, not the case that was typed.
      box->setEditText(box->itemText(i));
      return;
    }
  }
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

// --- The director in a box -------------------------------------------------------------

void TEditPlayerFrm::OnEnterCombo(QComboBox* box) {
  // The grade and group texts are remembered on entering, so AcceptGrade and AcceptGroup recompute
  // the scores only when the text really changed. Entering the field that owns the pending error
  // clears it; entering any other field shows it and sends the focus back.
  const int tag = TagOf(box);
  if (tag == F::Grade) gradeOnEnter_ = box->currentText();
  if (tag == F::Group) groupOnEnter_ = box->currentText();
  ShowPendingError(tag);
}

void TEditPlayerFrm::OnExitCombo(QComboBox* box) {
  // No check runs while an error is pending, since the next enter shows it. None runs while the
  // program sets controls or while the form is closing either.
  if (fieldError_ != CheckCodes::Accepted || quiet_ || closing_) return;
  // CheckComboField is false only for a box whose tag has no check. Accepted or refused, the
  // check's code is left in fieldError_.
  if (!CheckComboField(box)) {
    Platform::CurrentUi().beep();
    return;
  }
  const int tag = TagOf(box);
  // The Number box never marks a change, and FieldDiffers is false outside Grade to Note.
  SetChanged(tag, tag != F::Number && FieldDiffers(box));
  lastEdited_ = box;
}

// With completion on, the typed text is matched as a prefix. If an item matched, the part past
// what was typed is selected so the next key replaces it. For example, "Ne" shows "Netherlands"
// with a selection from 2 of length 9. With no match, the caret goes back where it was, because
// setEditText moves it. noAutoComplete_ skips exactly one completion.
void TEditPlayerFrm::OnChangeComboText(QComboBox* box) {
  const QString typed = box->lineEdit()->text();
  const int caret = box->lineEdit()->cursorPosition();
  const int tag = TagOf(box);
  if (noAutoComplete_) {
    noAutoComplete_ = false;
  } else if (autoCompBox_->isChecked() && !typed.isEmpty()) {
    ShowInCombo(box, typed);
    if (box->currentIndex() < 0) {
      box->lineEdit()->setCursorPosition(caret);
    } else {
      box->lineEdit()->setSelection(static_cast<int>(typed.size()),
                                    static_cast<int>(box->currentText().size() - typed.size()));
    }
  }
  if (tag != F::Number) SetChanged(tag, FieldDiffers(box));
  lastEdited_ = box;
}

void TEditPlayerFrm::OnClickCombo(QComboBox* box, int index) {
  const int tag = TagOf(box);
  if (ShowPendingError(tag)) return;
  if (box == idBox_) {
    // Items are 0-based and rows 1-based, so item Players is row Players + 1, the row past the
    // last player. When that row is refused, the box goes back silently to the shown row's item.
    if (index == tube_.Players && tube_.NoNewPlayer) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageNoNewPlayerNow));
      SetComboIndex(idBox_, tube_.RegisterRow - 1);
      return;
    }
    GoToRow(tube_.CurrentField, index + 1);
    return;
  }
  // A grade or group chosen from the list is checked at once, rather than when the box is left.
  if (tag == F::Grade) AcceptGrade(box->currentText());
  if (tag == F::Group) AcceptGroup(box->currentText());
  if (tag >= F::Grade) SetChanged(tag, FieldDiffers(box));
}

// Returns true when the key is consumed. The Number box's keys go to HandleNumberKey first.
bool TEditPlayerFrm::OnComboKeyDown(QComboBox* box, int key) {
  if (box == idBox_ && HandleNumberKey(key)) return true;
  QLineEdit* edit = box->lineEdit();
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
      const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      const int length = static_cast<int>(edit->selectedText().size());
      // A deletion that reaches the end of the text suppresses the next completion, so the deleted
      // tail is not filled back in. With "Paris" and the caret at 5, start 5 plus length 0 equals
      // 5. Returning false lets the edit still delete.
      if (start + length == static_cast<int>(edit->text().size())) noAutoComplete_ = true;
      return false;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      okBtn_->click();
      return true;
    case Qt::Key_Escape:
      if (HasValueToRestore(box)) {
        RestoreField(box);
      } else {
        CloseOnEscape();
      }
      return true;
    default:
      return false;
  }
}

// --- The model's values back -------------------------------------------------------------

void TEditPlayerFrm::RestoreField(QComboBox* box) {
  // Grade and Group go through their Accept functions, so the scores and the on-enter texts follow
  // the model's value. The other fields are only shown. An unknown tag records Unknown and leaves
  // its change mark.
  const int tag = TagOf(box);
  switch (tag) {
    case F::Number:
    case F::Club:
    case F::Country:
    case F::Note:
      ShowInCombo(box, ModelText(tag));
      break;
    case F::Grade:
      AcceptGrade(ModelText(tag));
      break;
    case F::Group:
      AcceptGroup(ModelText(tag));
      break;
    default:
      fieldError_ = CheckCodes::Unknown;
      return;
  }
  // This overwrites any code the accept left behind: the model's own value counts as accepted.
  fieldError_ = CheckCodes::Accepted;
  SetChanged(tag, false);
  lastEdited_ = box;
  // The caret goes to the end of the text with nothing selected.
  box->lineEdit()->end(false);
}

bool TEditPlayerFrm::HasValueToRestore(QComboBox* box) const {
  const int tag = TagOf(box);
  // Esc also has something to put back when this field owns the pending error, even if its text
  // equals the model's.
  const bool errorHere = fieldError_ != CheckCodes::Accepted && KindOfError(fieldError_) == tag;
  return errorHere || box->currentText() != ModelText(tag);
}

void TEditPlayerFrm::RestoreDefaults() {
  for (QComboBox* box : {gradeBox_, clubBox_, landBox_, groupBox_, noteBox_})
    ShowInCombo(box, ModelText(TagOf(box)));
  ShowMMS(0, 0);
}

// --- What the name box fills in ------------------------------------------------------------

bool TEditPlayerFrm::AutoCompletion() const { return autoCompBox_->isChecked(); }

// The texts go through prefix matching, so a short text may show the first item that begins with
// it. Group and Note are emptied. AcceptGrade then puts the grade in its normal form and records
// any error.
void TEditPlayerFrm::FillFromKnownPlayer(const QString& grade, const QString& club, const QString& country) {
  ShowInCombo(gradeBox_, grade);
  ShowInCombo(clubBox_, club);
  ShowInCombo(landBox_, country);
  ShowInCombo(groupBox_, QString());
  ShowInCombo(noteBox_, QString());
  AcceptGrade(gradeBox_->currentText());
  // The scores shown may belong to another grade than the one the box
  // showed last (a name that matched no known player showed 0): they follow
  // the grade now shown, which is the grade the save will use.
  if (fieldError_ == CheckCodes::Accepted) RecomputeMMS(F::Grade);
}

void TEditPlayerFrm::ShowRatedGrade(const QString& grade, const QString& note) {
  ShowInCombo(gradeBox_, grade);
  // The note is set as raw edit text, unmatched against the list and without its signals.
  SetComboText(noteBox_, note);
  RecomputeMMS(F::Grade);
  // Updated here so that leaving the grade box afterwards does not recompute the scores a second
  // time.
  gradeOnEnter_ = gradeBox_->currentText();
}
