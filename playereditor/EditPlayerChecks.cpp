// The Edit Player form's field checks: each runs the model's check of one
// field on the text of its control, shows the text in its normal form when
// the check accepts it, and otherwise keeps the check's code as the pending
// field error. While an error is pending, the director can leave the field
// in error only for the field itself: anywhere else the error is shown
// and the focus goes back to its control.

#include "playereditor/EditPlayerForm.h"

#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <utility>

namespace {

using namespace PlayerMaster;
using Tools::ToAnsi;
using Tools::ToStd;
namespace F = EditFields;
namespace OutsideFields = PlayerEditGUI::OutsideFields;

}  // namespace

int TEditPlayerFrm::KindOfError(int code) {
  switch (code) {
    case CheckCodes::NumberZero:
    case CheckCodes::NumberAboveNext:
    case CheckCodes::NumberDeleted:
    case CheckCodes::NumberNotDigits:
      return F::Number;
    case CheckCodes::RegMark:
      return F::Reg;
    case CheckCodes::Name:
      return F::Name;
    case CheckCodes::Grade:
      return F::Grade;
    case CheckCodes::Club:
      return F::Club;
    case CheckCodes::Country:
      return F::Country;
    case CheckCodes::Group:
      return F::Group;
    case CheckCodes::Note:
      return F::Note;
    default:
      return F::None;
  }
}

// --- One field's check ---------------------------------------------------------------

bool TEditPlayerFrm::AcceptNumber(const QString& typed) {
  std::string number = ToStd(typed);
  fieldError_ = tube_.ValidateNumber(number);
  if (fieldError_ != CheckCodes::Accepted) return false;
  ShowInCombo(idBox_, ToAnsi(number));
  if (idBox_->currentIndex() < 0) {
    fieldError_ = CheckCodes::NumberDeleted;
    return false;
  }
  return true;
}

bool TEditPlayerFrm::AcceptName(const QString& typed) {
  std::string name = ToStd(typed);
  fieldError_ = MEditPlayerTube::CheckNameField(name);
  if (fieldError_ != CheckCodes::Accepted) return false;
  nameBox_->SetName(ToAnsi(name));
  return true;
}

void TEditPlayerFrm::AcceptGrade(const QString& typed) {
  std::string grade = ToStd(typed);
  fieldError_ = MEditPlayerTube::CheckGradeField(grade);
  if (fieldError_ != CheckCodes::Accepted) return;
  const QString text = ToAnsi(grade);
  ShowInCombo(gradeBox_, text);
  if (text.isEmpty()) ShowMMS(0, 0);
  if (text != gradeOnEnter_) RecomputeMMS(F::Grade);
  gradeOnEnter_ = text;
}

bool TEditPlayerFrm::AcceptExact(QComboBox* box, int (*check)(std::string&), const QString& typed) {
  std::string text = ToStd(typed);
  fieldError_ = check(text);
  if (fieldError_ != CheckCodes::Accepted) return false;
  ShowInCombo(box, ToAnsi(text), true);
  return true;
}

bool TEditPlayerFrm::AcceptClub(const QString& text) {
  return AcceptExact(clubBox_, &MEditPlayerTube::CheckClubField, text);
}

bool TEditPlayerFrm::AcceptCountry(const QString& text) {
  return AcceptExact(landBox_, &MEditPlayerTube::CheckCountryField, text);
}

void TEditPlayerFrm::AcceptGroup(const QString& typed) {
  std::string group = ToStd(typed);
  fieldError_ = tube_.ValidateGroup(group);
  if (fieldError_ != CheckCodes::Accepted) return;
  const QString text = ToAnsi(group);
  ShowInCombo(groupBox_, text);
  if (!text.isEmpty() && text != groupOnEnter_) RecomputeMMS(F::Group);
  groupOnEnter_ = text;
}

bool TEditPlayerFrm::AcceptNote(const QString& text) {
  return AcceptExact(noteBox_, &MEditPlayerTube::ValidateNote, text);
}

bool TEditPlayerFrm::CheckComboField(QComboBox* box) {
  const QString text = box->currentText();
  switch (TagOf(box)) {
    case F::Number:
      AcceptNumber(text);
      return true;
    case F::Grade:
      AcceptGrade(text);
      return true;
    case F::Club:
      AcceptClub(text);
      return true;
    case F::Country:
      AcceptCountry(text);
      return true;
    case F::Group:
      AcceptGroup(text);
      return true;
    case F::Note:
      AcceptNote(text);
      return true;
    default:
      return false;
  }
}

// --- The pending error ---------------------------------------------------------------------

void TEditPlayerFrm::ErrorFocus(int code) {
  QWidget* target = restoreBtn_;
  switch (KindOfError(code)) {
    case F::Number:
      target = idBox_;
      break;
    case F::Reg:
      target = tickBox_;
      break;
    case F::Name:
      target = nameEdit_;
      break;
    default:
      if (QComboBox* box = ComboOfTag(KindOfError(code))) target = box;
      break;
  }
  if (code == CheckCodes::InitialMms) target = mmSpin_;
  FocusAfterBox(target);
}

void TEditPlayerFrm::FocusAfterBox(QWidget* control) {
  // The message box had the keyboard, and the window manager need not hand
  // it back to the form when the box goes: the form takes it, so that the
  // cursor is in the control at once and what is typed next reaches it.
  activateWindow();
  control->setFocus();
}

bool TEditPlayerFrm::ShowPendingError(int kind) {
  if (fieldError_ == CheckCodes::Accepted) return false;
  const int owner = KindOfError(fieldError_);
  if (owner == F::None) fieldError_ = CheckCodes::Unknown;
  if (kind >= 0 && owner == kind) {
    // Back in the field in error.
    fieldError_ = CheckCodes::Accepted;
    return false;
  }
  Refusals::Refusal refusal = tube_.CheckRefusal(fieldError_, false);
  if (!refusal) refusal = Refusals::Refusal(TextId::MessageUnknownEditPlayerError);
  Refusals::ShowIfRefused(refusal);
  ErrorFocus(fieldError_);
  return true;
}

// --- The whole form ----------------------------------------------------------------------

bool TEditPlayerFrm::CheckMandatory() {
  const std::array<std::pair<QWidget*, int>, 5> fields = {{{idBox_, TextId::MessageMissingNumber},
                                                           {nameEdit_, TextId::MessageMissingName},
                                                           {gradeBox_, TextId::MessageMissingGrade},
                                                           {clubBox_, TextId::MessageMissingClub},
                                                           {landBox_, TextId::MessageMissingCountry}}};
  for (const auto& [control, message] : fields) {
    auto* box = qobject_cast<QComboBox*>(control);
    const QString text = box != nullptr ? box->currentText() : nameEdit_->text();
    if (!text.trimmed().isEmpty()) continue;
    Refusals::ShowIfRefused(Refusals::Refusal(message));
    FocusAfterBox(control);
    return true;
  }
  return false;
}

bool TEditPlayerFrm::ValidateActiveField() {
  if (ChangedFields == 0) return true;
  if (CheckMandatory()) return false;
  if (lastEdited_ == nameEdit_) {
    if (AcceptName(nameEdit_->text())) return true;
  } else if (auto* box = qobject_cast<QComboBox*>(lastEdited_)) {
    CheckComboField(box);
    if (fieldError_ == CheckCodes::Accepted) return true;
  } else {
    return true;
  }
  ShowPendingError(OutsideFields::Recheck);
  return false;
}
