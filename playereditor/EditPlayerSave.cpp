// Saving the Edit Player form's player and closing the form. A save
// captures the controls into the model (keeping the model as it was in the
// saved copy), lets the model check and write the player as the save
// command, and reports the outcome; the main window asks through
// CheckEditPending and CloseEdit whether the form holds unsaved work.

#include "playereditor/EditPlayerForm.h"

#include "commands/Commands.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/HelpViewer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace PlayerMaster;
using PlayerEditGUI::Guarded;
using Tools::ToAnsi;
using Tools::ToStd;
namespace F = EditFields;
namespace Changes = RegMaster::ChangeCodes;
namespace Handlers = PlayerEditGUI::Handlers;
namespace OutsideFields = PlayerEditGUI::OutsideFields;

}  // namespace

// --- Saving ----------------------------------------------------------------------------

void TEditPlayerFrm::ClickSave() { okBtn_->click(); }

void TEditPlayerFrm::OnOKBtnClick() {
  if (ShowPendingError(OutsideFields::Save) || CheckMandatory()) return;
  if (ChangedFields != 0 && SaveAsCommand()) {
    if (tube_.State == TubeStates::NewPlayer) {
      // On to the next blank row.
      tube_.SelectPlayerField(FocusFields::Name, tube_.RegisterRow + 1);
      FillNumberList();
      ShowPlayer();
      nameEdit_->setFocus();
    } else {
      idBox_->setFocus();
    }
    ChangedFields = 0;
    views_.RefreshPlayerBoard();
    ShowCaption();
  }
  if (closeBox_->isChecked()) close();
}

void TEditPlayerFrm::OnCancelBtnClick() {
  ShowPlayer();
  fieldError_ = CheckCodes::Accepted;
  RefreshTick();
}

void TEditPlayerFrm::StoreFields() {
  saved_ = tube_;
  MEditPlayerTube& tube = tube_;
  const int item = tube.RegisterRow - 1;
  if (item >= 0 && item < idBox_->count()) tube.NumberText = ToStd(idBox_->itemText(item));
  tube.NameText = ToStd(nameEdit_->text());
  tube.GradeText = ToStd(gradeBox_->currentText());
  tube.ClubText = ToStd(clubBox_->currentText());
  tube.CountryText = ToStd(landBox_->currentText());
  tube.GroupText = ToStd(groupBox_->currentText());
  tube.NoteText = ToStd(noteBox_->currentText());
  tube.RegMark = tickBox_->Mark();
  tube.InitialMMS = mmSpin_->value();
  gameGrid_->StoreMarks(tube.RoundBits);
}

bool TEditPlayerFrm::SaveAsCommand() {
  StoreFields();
  bool saved = false;
  MainCommands::RunCommand(
      commands_, MainCommands::SavePlayer, [this, &saved] { saved = SavePlayer(); },
      TextId::ModulePlayerMaster, Handlers::Save);
  return saved;
}

bool TEditPlayerFrm::SavePlayer() {
  MEditPlayerTube& tube = tube_;
  const bool newPlayer = tube.State == TubeStates::NewPlayer;
  const int code = tube.ValidatePlayer();
  if (code == CheckCodes::DuplicateName) {
    // Back to the values before this save.
    Refusals::ShowIfRefused(tube.CheckRefusal(code, true));
    tube = saved_;
    ShowPlayer();
    FocusAfterBox(nameEdit_);
    return false;
  }
  if (code != CheckCodes::Accepted) {
    // The model has put the tournament back; the typed values stay on
    // screen so that the director can correct them or try again.
    Refusals::Refusal refusal = tube.CheckRefusal(code, true);
    if (!refusal) refusal = Refusals::Refusal(TextId::MessageUnknownEditPlayerError);
    Refusals::ShowIfRefused(refusal);
    ErrorFocus(code == CheckCodes::NotWritten ? CheckCodes::Accepted : code);
    if (code == CheckCodes::NotWritten || KindOfError(code) == F::None) FocusAfterBox(okBtn_);
    return false;
  }
  TheTourMaster.Recount();
  const int row = tube.RegisterRow;
  if (newPlayer) {
    views_.ShowPlayerRow(tube.Player, row);
    views_.EndRegRowEdit(true);
  } else {
    views_.EndRegRowEdit(false);
    views_.ShowPlayerRow(tube.Player, row);
  }
  // A club, country or note typed for him is offered from now on, by the
  // boxes and by the lists the register shares; the Number box is refilled
  // by the caller.
  tube.AddToLists(Numbers, KnownPlayers, Clubs, Countries, Notes);
  ShowNamedLists();
  ReportSaved();
  return true;
}

void TEditPlayerFrm::ReportSaved() {
  const MEditPlayerTube& tube = tube_;
  const int change = tube.ResultValue;
  std::string note;
  const bool plays = tube.Player.PlaysRoundActive(tube.ViewedRound);
  if (tube.GradeChanged && plays) note = Tools::LoadText(TextId::MessageGradeChangedNote);
  std::string text;
  if (change != Changes::None) {
    if (change == Changes::Joining) tickBox_->SetMark(TickMarks::Joining);
    if (change == Changes::Leaving) tickBox_->SetMark(TickMarks::Leaving);
    if (change == Changes::Restored || change == Changes::AllRestored)
      tickBox_->SetMark(TickMarks::Registered);
    RefreshTick();
    text = MEditPlayerTube::ChangeText(change);
  }
  if (!note.empty()) text = text.empty() ? note : text + Tools::TextConstants::CrLf + note;
  if (!text.empty()) ToolsGUI::MessageBox(ErrorClasses::Information, text);
}

// --- What the main window asks before it acts ----------------------------------------------

bool TEditPlayerFrm::CheckEditPending(int message) {
  if (tube_.State == TubeStates::Empty) return false;
  if (!ValidateActiveField()) return true;
  if (ChangedFields == 0) return false;
  Refusals::ShowIfRefused(Refusals::Refusal(message));
  if (okBtn_->isEnabled()) {
    okBtn_->setFocus();
  } else {
    helpBtn_->setFocus();
  }
  return true;
}

bool TEditPlayerFrm::CloseEdit(int message) {
  if (tube_.State == TubeStates::Empty) return true;
  if (ChangedFields != 0) {
    // Confirm answers true when the director did not press OK.
    if (ToolsGUI::Confirm(message) || !SaveAsCommand()) {
      ShowInCombo(idBox_, ToAnsi(tube_.NumberText));
      return false;
    }
    ChangedFields = 0;
  }
  return CloseForm();
}

// --- Closing ---------------------------------------------------------------------------------

bool TEditPlayerFrm::CloseForm() {
  ToolsGUI::CloseHelpViewer();
  if (tube_.State != TubeStates::Empty && ChangedFields != 0 &&
      ToolsGUI::MessageBox(ErrorClasses::Warning, Tools::LoadText(TextId::MessageEditWillBeLost)) !=
          Platform::BoxResult::Ok) {
    return false;
  }
  tube_ = MEditPlayerTube();
  if (ViewOnly) {
    ViewOnly = false;
    views_.ClearDrawSelection();
  }
  fieldError_ = CheckCodes::Accepted;
  ChangedFields = 0;
  closing_ = true;
  hide();
  closing_ = false;
  views_.EndPlayerEdit();
  return true;
}

void TEditPlayerFrm::CloseDroppingChanges() {
  if (!isVisible()) return;
  ChangedFields = 0;
  CloseForm();
}

void TEditPlayerFrm::CloseOnEscape() { close(); }

void TEditPlayerFrm::reject() { CloseOnEscape(); }

void TEditPlayerFrm::closeEvent(QCloseEvent* event) {
  // Closing only hides the form; it lives as long as the main window.
  event->ignore();
  Guarded(Handlers::Field, [this] { CloseForm(); });
}
