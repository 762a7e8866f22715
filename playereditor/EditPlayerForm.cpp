// The Edit Player form's life: making it, which handler each event of a
// control goes to, showing the model's player in its controls, enabling and
// focusing, what the director has changed, and the scores shown while he
// edits.

#include "playereditor/EditPlayerForm.h"

#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/ScreenPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <initializer_list>

namespace {

using namespace PlayerMaster;
using PlayerEditGUI::Guarded;
using Tools::ToAnsi;
using Tools::ToStd;
namespace F = EditFields;
namespace Handlers = PlayerEditGUI::Handlers;

// A text by its id, converted for Qt.
QString Text(int id) { return ToAnsi(Tools::LoadText(id)); }

// The bits of the changed fields.
constexpr int FieldBits = 32;

}  // namespace

// --- Making the form ------------------------------------------------------------

TEditPlayerFrm::TEditPlayerFrm(QWidget* owner, MEditPlayerTube& tube, MEditPlayerTube& saved,
                               MainCommands::CommandHost& commands, PlayerEditGUI::PlayerViews& views)
    : QDialog(owner), tube_(tube), saved_(saved), commands_(commands), views_(views) {
  setWindowTitle(QStringLiteral("Edit Player"));
  setModal(false);
  BuildControls();
  ConnectControls();
  // Built hidden; showEvent sets the title and shows the player controls once the form is shown.
  hide();
}

TEditPlayerFrm::~TEditPlayerFrm() {
  // The controls go before the form's own parts are gone: none of their
  // last events may reach the form's handlers.
  quiet_ = true;
  regScrollBar_->removeEventFilter(this);
  mmSpin_->removeEventFilter(this);
  // Both each box and its edit were given the filter in ConnectControls, so both lose it.
  for (QComboBox* box : {idBox_, gradeBox_, clubBox_, landBox_, groupBox_, noteBox_}) {
    box->removeEventFilter(this);
    box->lineEdit()->removeEventFilter(this);
  }
}

// Each handler runs inside Guarded with its handler kind and is skipped while quiet_ is set.
// textEdited fires only for typing, and activated only for a choice from the list.
void TEditPlayerFrm::ConnectControls() {
  for (QComboBox* box : {idBox_, gradeBox_, clubBox_, landBox_, groupBox_, noteBox_}) {
    box->lineEdit()->installEventFilter(this);
    box->installEventFilter(this);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box] {
      if (!quiet_) Guarded(Handlers::Field, [&] { OnChangeComboText(box); });
    });
    // Choosing a number moves to that player.
    const int chosen = box == idBox_ ? Handlers::Move : Handlers::Field;
    connect(box, &QComboBox::activated, this, [this, box, chosen](int index) {
      if (!quiet_) Guarded(chosen, [&] { OnClickCombo(box, index); });
    });
  }
  mmSpin_->installEventFilter(this);
  // ShowMMS sets quiet_ around its own setValue, so scores it shows do not come back through here
  // as an edit.
  connect(mmSpin_, &QSpinBox::valueChanged, this, [this] {
    if (quiet_) return;
    Guarded(Handlers::Field, [this] {
      RecomputeMMS(F::InitialMms);
      SetChanged(F::InitialMms, mmSpin_->value() != tube_.InitialMMS);
      lastEdited_ = mmSpin_;
    });
  });
  connect(okBtn_, &QPushButton::clicked, this,
          [this] { Guarded(Handlers::Save, [this] { OnOKBtnClick(); }); });
  connect(restoreBtn_, &QPushButton::clicked, this,
          [this] { Guarded(Handlers::Restore, [this] { OnCancelBtnClick(); }); });
  // A failure of the help system is the help viewer's to report.
  connect(helpBtn_, &QPushButton::clicked, this, [this] { OnHelpBtnClick(); });
  connect(closeBtn_, &QPushButton::clicked, this, [this] { close(); });
  regScrollBar_->installEventFilter(this);
  // While dragging, only the thumb's row is shown. valueChanged acts only when the slider is not
  // held down, as for keys or track clicks. The release acts once for the whole drag, so a drag
  // moves one time rather than at every step.
  connect(regScrollBar_, &QScrollBar::sliderMoved, this, [this](int position) {
    if (!quiet_) Guarded(Handlers::Move, [&] { ShowScrolledRow(position); });
  });
  connect(regScrollBar_, &QScrollBar::valueChanged, this, [this](int position) {
    if (!quiet_ && !regScrollBar_->isSliderDown()) Guarded(Handlers::Move, [&] { TrackChange(position); });
  });
  connect(regScrollBar_, &QScrollBar::sliderReleased, this, [this] {
    if (!quiet_) Guarded(Handlers::Move, [this] { TrackChange(regScrollBar_->value()); });
  });
}

void TEditPlayerFrm::showEvent(QShowEvent* event) {
  // States past Existing put a warning in the title and keep the player controls hidden. The base
  // showEvent still runs.
  if (tube_.State > TubeStates::Existing) {
    setWindowTitle(Text(TextId::MessageCorruptFormState));
  } else {
    ShowCaption();
    nameBox_->ShowBox();
    tickBox_->show();
    mmSpin_->show();
    gameGrid_->show();
  }
  QDialog::showEvent(event);
  // Placed once its controls are shown: they make it taller, and its Save,
  // Help and Close buttons stay on the screen.
  if (!event->spontaneous()) ToolsGUI::PlaceOnScreen(*this);
}

// --- Events ------------------------------------------------------------------------

bool TEditPlayerFrm::eventFilter(QObject* watched, QEvent* event) {
  // The event goes on to QDialog::eventFilter unless FilterEvent consumed it.
  bool consumed = false;
  // The Number box and the scroll bar move between players.
  const bool moves = watched == regScrollBar_ || watched == idBox_ || watched == idBox_->lineEdit();
  Guarded(moves ? Handlers::Move : Handlers::Field, [&] { consumed = FilterEvent(watched, event); });
  return consumed || QDialog::eventFilter(watched, event);
}

bool TEditPlayerFrm::FilterEvent(QObject* watched, QEvent* event) {
  const bool keyPress = event->type() == QEvent::KeyPress;
  // Key is 0 for events that are not key events.
  const int key = keyPress || event->type() == QEvent::KeyRelease ? static_cast<QKeyEvent*>(event)->key() : 0;
  if (watched == regScrollBar_) {
    // The bar acts on the key's release; its Esc must not reach the form
    // on the press.
    if (keyPress) return key == Qt::Key_Escape;
    // On release, Return, Enter and Esc go to TrackKey and are consumed; other keys reach the bar.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      TrackKey(key);
      return true;
    }
    return false;
  }
  if (watched == mmSpin_) {
    // Only an Esc press on the spin is handled; everything else reaches the spin.
    if (!keyPress || key != Qt::Key_Escape) return false;
    EscapeSpin();
    return true;
  }
  QComboBox* box = nullptr;
  // At most one box matches, either itself or its edit.
  for (QComboBox* candidate : {idBox_, gradeBox_, clubBox_, landBox_, groupBox_, noteBox_}) {
    if (watched == candidate || watched == candidate->lineEdit()) box = candidate;
  }
  if (box == nullptr || quiet_) return false;
  // The combo box takes the focus and the keys and hands them to its
  // edit itself; either may be the one the event comes to.
  switch (event->type()) {
    case QEvent::FocusIn:
      OnEnterCombo(box);
      break;
    case QEvent::FocusOut:
      // Focus going to the box's own drop-down list is not leaving the field, so no check runs
      // then.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) OnExitCombo(box);
      break;
    case QEvent::KeyPress:
      // Keys OnComboKeyDown does not consume go on to the edit.
      if (OnComboKeyDown(box, static_cast<QKeyEvent*>(event)->key())) return true;
      break;
    default:
      break;
  }
  return false;
}

// --- Showing a player ----------------------------------------------------------------

void TEditPlayerFrm::ShowPlayer() {
  const MEditPlayerTube& tube = tube_;
  // The last row counts one past the players when a new player is allowed. With 10 players and new
  // players allowed, last is 11. A new player then shows row 11, and an existing player at
  // RegisterRow 14 is clamped to 11.
  const int last = tube.Players + (tube.NoNewPlayer ? 0 : 1);
  int row = std::min(tube.RegisterRow, last);
  if (tube.State == TubeStates::NewPlayer) {
    row = last;
  } else if (tube.State != TubeStates::Existing) {
    ToolsGUI::OperatorBox(TextId::MessageCorruptTubeState);
    return;
  }
  // quiet_ makes the control handlers ignore the settings below. The scroll bar's signals are
  // blocked as well, so setRange and setValue do not start a move.
  quiet_ = true;
  {
    const QSignalBlocker quietBar(regScrollBar_);
    // The range's top is at least 1, so with no rows the bar is 1 to 1.
    regScrollBar_->setRange(1, std::max(last, 1));
    regScrollBar_->setValue(row);
  }
  nameBox_->SetName(ToAnsi(tube.NameText));
  ShowInCombo(idBox_, ToAnsi(tube.NumberText));
  ShowInCombo(gradeBox_, ToAnsi(tube.GradeText));
  ShowInCombo(clubBox_, ToAnsi(tube.ClubText));
  ShowInCombo(landBox_, ToAnsi(tube.CountryText));
  ShowInCombo(groupBox_, ToAnsi(tube.GroupText));
  ShowInCombo(noteBox_, ToAnsi(tube.NoteText));
  tickBox_->SetMark(tube.RegMark);
  tie1Lbl_->setText(ToAnsi(tube.TieLabel(1)));
  tie2Lbl_->setText(ToAnsi(tube.TieLabel(2)));
  tie1Text_->setText(ToAnsi(tube.TieText(1)));
  tie2Text_->setText(ToAnsi(tube.TieText(2)));
  mmSpin_->setValue(tube.InitialMMS);
  // Read back from the spin after setValue, so the label shows the value the spin holds.
  iMMSText_->setText(ToAnsi(MEditPlayerTube::MMSValueText(mmSpin_->value())));
  cMMSText_->setText(ToAnsi(tube.CurrentMMSText()));
  currentMms_ = tube.Player.score;
  colBalLbl_->setText(ToAnsi(tube.ColourBalanceText()));
  outBalLbl_->setText(ToAnsi(tube.UnevenGamesText()));
  udBalLbl_->setText(ToAnsi(tube.FloatBalanceText()));
  gameGrid_->LayoutGrid();
  gameGrid_->FillGames();
  gradeOnEnter_ = gradeBox_->currentText();
  groupOnEnter_ = groupBox_->currentText();
  quiet_ = false;
  // Cleared only after the controls are set. ShowCaption then draws the title without the change
  // star.
  fieldError_ = 0;
  ChangedFields = 0;
  lastEdited_ = nullptr;
  ShowCaption();
}

void TEditPlayerFrm::ShowCaption() {
  // The star marks the title while any field is changed. A new player's title ends with the last
  // number in the list, if there is one.
  const QString star = ChangedFields != 0 ? QStringLiteral("*") : QString();
  if (tube_.State == TubeStates::NewPlayer) {
    setWindowTitle(Text(TextId::CaptionNewPlayerNumber) + star +
                   (Numbers.isEmpty() ? QString() : Numbers.last()));
  } else if (tube_.State == TubeStates::Existing) {
    setWindowTitle(Text(TextId::CaptionEditPlayer) + star + ToAnsi(tube_.NameText));
  } else {
    setWindowTitle(Text(TextId::CaptionEditPlayerReady));
  }
}

void TEditPlayerFrm::EnableEditing(bool editable) {
  // With registration closed the field controls stay disabled. The spin, Restore and Save follow
  // editable alone.
  const bool on = editable && TheTourMaster.state != TourStates::RegistrationClosed;
  for (QWidget* control : std::initializer_list<QWidget*>{autoCompBox_, closeBox_, tickPanel_, gradeBox_,
                                                          clubBox_, landBox_, groupBox_, noteBox_, gameGrid_})
    control->setEnabled(on);
  nameBox_->SetEnabled(on);
  for (QWidget* control : std::initializer_list<QWidget*>{mmSpin_, restoreBtn_, okBtn_})
    control->setEnabled(editable);
  // The tick's look depends on whether it is enabled, so it is refreshed after enabling.
  RefreshTick();
}

void TEditPlayerFrm::RefreshTick() {
  using PlayerEditGUI::TickLooks::Disabled;
  using PlayerEditGUI::TickLooks::Focused;
  using PlayerEditGUI::TickLooks::Normal;
  // Disabled wins over Focused, and Focused over Normal.
  tickBox_->SetLook(!tickBox_->isEnabled()                   ? Disabled
                    : tube_.CurrentField == FocusFields::Reg ? Focused
                                                             : Normal);
  tickBox_->update();
}

void TEditPlayerFrm::FocusField() {
  QWidget* target = idBox_;
  // Unknown fields fall back to the Number box. Games focuses the grid's round only when the grid
  // is enabled, with no fallback. A disabled target gets no focus.
  switch (tube_.CurrentField) {
    case FocusFields::Reg:
      target = tickBox_;
      break;
    case FocusFields::Name:
      target = nameEdit_;
      break;
    case FocusFields::Grade:
      target = gradeBox_;
      break;
    case FocusFields::Club:
      target = clubBox_;
      break;
    case FocusFields::Country:
      target = landBox_;
      break;
    case FocusFields::Games:
      if (gameGrid_->isEnabled()) gameGrid_->FocusViewedRound();
      return;
    case FocusFields::Group:
      target = groupBox_;
      break;
    case FocusFields::Note:
      target = noteBox_;
      break;
    default:
      break;
  }
  if (target->isEnabled()) target->setFocus();
}

void TEditPlayerFrm::EscapeSpin() {
  if (mmSpin_->value() == tube_.InitialMMS) {
    CloseOnEscape();
    return;
  }
  // The spin's own handler recomputes the scores and clears its change.
  mmSpin_->setValue(tube_.InitialMMS);
}

// --- What has changed ------------------------------------------------------------------

void TEditPlayerFrm::SetChanged(int field, bool on) {
  // before is read ahead of the range check. A field outside 0 to 31 changes nothing. The caption
  // is redrawn only when the form passes between no changes and some. For example, mask 0b100 with
  // SetChanged(2, false) becomes 0, and the star goes.
  const bool before = ChangedFields != 0;
  if (field < 0 || field >= FieldBits) return;
  if (on) {
    ChangedFields |= 1u << field;
  } else {
    ChangedFields &= ~(1u << field);
  }
  if (before != (ChangedFields != 0)) ShowCaption();
}

void TEditPlayerFrm::SetChangedFields(std::uint32_t mask) {
  const bool before = ChangedFields != 0;
  // The whole mask is replaced, not merged with the bits already set.
  ChangedFields = mask;
  if (before != (ChangedFields != 0)) ShowCaption();
}

QString TEditPlayerFrm::ModelText(int tag) const {
  switch (tag) {
    case F::Number:
      return ToAnsi(tube_.NumberText);
    case F::Grade:
      return ToAnsi(tube_.GradeText);
    case F::Club:
      return ToAnsi(tube_.ClubText);
    case F::Country:
      return ToAnsi(tube_.CountryText);
    case F::Group:
      return ToAnsi(tube_.GroupText);
    case F::Note:
      return ToAnsi(tube_.NoteText);
    default:
      // Fields without a model text here, such as the name, give an empty text.
      return {};
  }
}

bool TEditPlayerFrm::FieldDiffers(QComboBox* box) const {
  const int tag = TagOf(box);
  // Only Grade to Note compare, so the Number box never counts as differing. The comparison is
  // exact and case-sensitive.
  if (tag < F::Grade || tag > F::Note) return false;
  return box->currentText() != ModelText(tag);
}

bool TEditPlayerFrm::IsEdited() const {
  const MEditPlayerTube& tube = tube_;
  // Compares the controls with the model directly, without using ChangedFields.
  if (nameEdit_->text() != ToAnsi(tube.NameText)) return true;
  for (QComboBox* box : {gradeBox_, clubBox_, landBox_, groupBox_, noteBox_}) {
    if (FieldDiffers(box)) return true;
  }
  if (tickBox_->Mark() != tube.RegMark || mmSpin_->value() != tube.InitialMMS) return true;
  // Rounds are compared only up to the smaller of Rounds and RoundBits' size. With 5 rounds and 3
  // bits, rounds 1 to 3 are compared.
  for (int round = 1; round <= tube.Rounds && round <= static_cast<int>(tube.RoundBits.size()); ++round) {
    if (gameGrid_->PlayingInRow(round) != tube.RoundBits[static_cast<std::size_t>(round - 1)]) return true;
  }
  return false;
}

// --- Scores while editing ------------------------------------------------------------------

void TEditPlayerFrm::RecomputeMMS(int kind) {
  // A text the model cannot read leaves the display as it is.
  int initial = mmSpin_->value();
  int current = currentMms_;
  const std::string grade = ToStd(gradeBox_->currentText());
  const std::string group = ToStd(groupBox_->currentText());
  // Grade and Group changes go through MMSFromGrade, and initial-score and round changes through
  // MMSFromInitial. Any other kind returns without touching the display. Whatever initial and
  // current hold after the call is shown.
  if (kind == F::Grade || kind == F::Group) {
    tube_.MMSFromGrade(grade, group, initial, current);
  } else if (kind == F::InitialMms || kind == F::Rounds) {
    tube_.MMSFromInitial(grade, group, initial, current);
  } else {
    return;
  }
  ShowMMS(initial, current);
}

void TEditPlayerFrm::ShowMMS(int initial, int current) {
  // quiet_ keeps the spin's handler from recomputing or marking a change. Its earlier value is put
  // back rather than cleared, so a caller that was already quiet stays quiet.
  const bool wasQuiet = quiet_;
  quiet_ = true;
  mmSpin_->setValue(initial);
  quiet_ = wasQuiet;
  currentMms_ = current;
  // The label shows the initial value passed in, not the spin's value read back.
  iMMSText_->setText(ToAnsi(MEditPlayerTube::MMSValueText(initial)));
  cMMSText_->setText(ToAnsi(MEditPlayerTube::MMSValueText(current)));
}
