#include "dialogs/NewForm.h"

#include "dialogs/MenuMaster.h"
#include "dialogs/NewFormHelp.h"
#include "dialogs/NewTube.h"
#include "model/Tour.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/StatusLine.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <system_error>

namespace {

// The file choosers: their titles and the tournament files they show.
constexpr const char* SaveCaption = "SAVE FILE";
constexpr const char* SaveFilter = "Tournament File (*.kpf)";
constexpr const char* OpenCaption = "SEED FROM";
constexpr const char* OpenFilter = "Tournament File  (*.kpf)";

// What stands before the file name part in the Seed and Rename labels.
constexpr const char* Ellipsis = "...";

// The laid-out sizes, in pixels; each is a minimum.
constexpr int NameBoxWidth = 177;
constexpr int BoxHeight = 21;
constexpr int YearBoxWidth = 41;
constexpr int LeftMargin = 8;
constexpr int TopMargin = 16;
constexpr int RightMargin = 12;
constexpr int BottomMargin = 4;
constexpr int LabelGap = 6;         // a label's right end to its box
constexpr int ButtonGap = 15;       // between the buttons of the bottom row
constexpr int ButtonLabelGap = 18;  // a button to the label that shows its file
constexpr int YearRowGap = 11;      // the name box to the year box
constexpr int SeedRowGap = 3;       // the year box to the Seed From row
constexpr int RowGap = 15;          // between the rows of buttons
// The year box holds four digits and the room of two more for its frame.
constexpr int YearCharacters = 4;
constexpr const char* YearRoom = "000000";

// A button with the label beside it that shows the file it chose.
QHBoxLayout* ButtonWithLabel(QPushButton* button, QLabel* label) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addWidget(button);
  row->addSpacing(ButtonLabelGap);
  row->addWidget(label, 1);
  return row;
}

}  // namespace

SComboBox::SComboBox(TNewFrm& form) : MComboBox(&form), form_(form) {
  setObjectName(QStringLiteral("TourBox"));
  setMinimumSize(NameBoxWidth, BoxHeight);
  // No more than the file keeps: a longer name would lose its end unseen.
  lineEdit()->setMaxLength(GTour::NameLength);
}

// The base shows a chosen name without a change of text following, so no
// flag is needed to tell that change from an edit.
void SComboBox::TextChanged() {
  form_.CancelRenamed();
  MComboBox::TextChanged();
}

void SComboBox::ItemSelected(int index) {
  form_.CancelRenamed();
  MComboBox::ItemSelected(index);
}

TNewFrm::TNewFrm(QWidget* owner, FileMaster::MNewTube* tube)
    : TDialogForm(owner, QStringLiteral("NEW TOURNAMENT")),
      TourLbl(DesignedLabel("Tournament Name", "TourLbl", this)),
      YearLbl(DesignedLabel("Year", "YearLbl", this)),
      YearEd(new QLineEdit(this)),
      SeedBtn(DesignedButton("Seed From ...", "SeedBtn", this)),
      SeedLbl(DesignedLabel("", "SeedLbl", this)),
      RenameBtn(DesignedButton("Rename ...", "RenameBtn", this)),
      RenameLbl(DesignedLabel("", "RenameLbl", this)),
      OkBtn(DesignedButton("OK", "OkBtn", this)),
      CancelBtn(DesignedButton("Cancel", "CancelBtn", this)),
      HelpBtn(DesignedButton("Help", "HelpBtn", this)),
      StatusBar(new ToolsGUI::StatusLine(this)),
      TourBox(new SComboBox(*this)),
      tube_(tube) {
  YearEd->setObjectName(QStringLiteral("YearEd"));
  YearEd->setMaxLength(YearCharacters);
  YearEd->setFixedWidth(std::max(YearBoxWidth, YearEd->fontMetrics().horizontalAdvance(YearRoom)));
  StatusBar->setObjectName(QStringLiteral("StatusBar"));

  SetHelp(NewFormHelp::File, NewFormHelp::Form);
  SetControlHelp(TourBox, NewFormHelp::NameBox);
  SetControlHelp(YearEd, NewFormHelp::Year);
  SetControlHelp(SeedBtn, NewFormHelp::Seed);
  SetControlHelp(RenameBtn, NewFormHelp::Rename);
  SetControlHelp(OkBtn, NewFormHelp::Ok);
  SetControlHelp(HelpBtn, NewFormHelp::Help);
  SetControlHelp(CancelBtn, NewFormHelp::Cancel);

  YearEd->setText(Tools::ToAnsi(tube_->Year));
  MenuMaster::FillFromStringList(tube_->Names, *TourBox);
  // The alphabetically first earlier name stands in the box.
  if (TourBox->count() > 0) TourBox->setCurrentIndex(0);
  MenuMaster::ShowStatus(*StatusBar, TextId::NewTourSelectName);
  FitStatusTexts(*StatusBar, {TextId::NewTourSelectName, TextId::NewTourFillBoth, TextId::NewTourIllegalName,
                              TextId::NewTourIllegalYear, TextId::NewTourClickOk});

  ReportFailuresAs(TextId::ModuleFileMUI, TextId::FunctionFileNew);
  connect(YearEd, &QLineEdit::textEdited, this, Guarded(&TNewFrm::CancelRenamed));
  connect(SeedBtn, &QPushButton::clicked, this, Guarded(&TNewFrm::SeedBtnClick));
  connect(RenameBtn, &QPushButton::clicked, this, Guarded(&TNewFrm::RenameBtnClick));
  connect(OkBtn, &QPushButton::clicked, this, Guarded(&TNewFrm::OkBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, Guarded(&TNewFrm::CancelBtnClick));
  connect(HelpBtn, &QPushButton::clicked, this, Guarded(&TNewFrm::HelpBtnClick));
  YearEd->installEventFilter(this);
  TourBox->lineEdit()->installEventFilter(this);

  LayOut();
  // From the year box Tab reaches OK, as the prompt after typing says.
  setTabOrder(TourBox, YearEd);
  setTabOrder(YearEd, OkBtn);
  setTabOrder(OkBtn, CancelBtn);
  setTabOrder(CancelBtn, HelpBtn);
  setTabOrder(HelpBtn, SeedBtn);
  setTabOrder(SeedBtn, RenameBtn);
  OkBtn->setDefault(true);
  TourBox->setFocus();

  // Shown each time the dialog is opened, before the dialog itself.
  ToolsGUI::InfoBox(TextId::NewTourPlayersInfo);
}

void TNewFrm::LayOut() {
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(LabelGap);
  fields->setVerticalSpacing(YearRowGap);
  fields->setColumnStretch(0, 1);
  fields->addWidget(TourLbl, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  fields->addWidget(TourBox, 0, 1);
  fields->addWidget(YearLbl, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
  fields->addWidget(YearEd, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(ButtonGap);
  for (QPushButton* button : {OkBtn, CancelBtn, HelpBtn}) buttons->addWidget(button);
  buttons->addStretch(1);

  auto* body = new QVBoxLayout;
  body->setSpacing(0);
  body->setContentsMargins(LeftMargin, TopMargin, RightMargin, BottomMargin);
  body->addLayout(fields);
  body->addSpacing(SeedRowGap);
  body->addLayout(ButtonWithLabel(SeedBtn, SeedLbl));
  body->addSpacing(RowGap);
  body->addLayout(ButtonWithLabel(RenameBtn, RenameLbl));
  body->addSpacing(RowGap);
  body->addLayout(buttons);

  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->addLayout(body);
  frame->addWidget(StatusBar);
  // The form is as large as its contents need and no larger: a long file
  // name in a label widens it rather than being cut.
  frame->setSizeConstraint(QLayout::SetFixedSize);
}

bool TNewFrm::ValidateEntries() {
  // The form tells its refusals on its own status line, with a beep.
  const Refusals::Refusal refusal = tube_->TakeEntries(TourBox->Text(), Tools::ToStd(YearEd->text()));
  if (!refusal) return true;
  MenuMaster::ShowStatusBeep(*StatusBar, refusal);
  return false;
}

void TNewFrm::OkBtnClick() {
  if (!ValidateEntries()) return;
  if (!renamed_ && !tube_->MakeFileName()) return;
  std::error_code ignored;
  if (std::filesystem::exists(tube_->NewFile, ignored) &&
      ToolsGUI::ConfirmOverwrite(Cp1252::FromUtf8(tube_->NewFile.string())) != Platform::BoxResult::Yes) {
    return;
  }
  accept();
}

void TNewFrm::RenameBtnClick() {
  if (!ValidateEntries() || !tube_->MakeFileName()) return;
  MenuMaster::ClearStatus(*StatusBar);
  const std::filesystem::path chosen = Platform::CurrentUi().saveFileName(
      SaveCaption, SaveFilter, tube_->ToursFolder, Cp1252::FromUtf8(tube_->NewFile.filename().string()));
  // Cancelled: the proposed name stands, and the flag stays as it was.
  if (!chosen.empty()) {
    tube_->NewFile = chosen;
    renamed_ = true;
  }
  RenameLbl->setText(ShortName(tube_->NewFile));
}

void TNewFrm::SeedBtnClick() {
  MenuMaster::ClearStatus(*StatusBar);
  if (ToolsGUI::Confirm(TextId::NewTourSeedWarning)) return;
  const std::filesystem::path chosen =
      Platform::CurrentUi().openFileName(OpenCaption, OpenFilter, tube_->ToursFolder);
  tube_->SeedFile = chosen;
  if (!chosen.empty()) CancelRenamed();
  SeedLbl->setText(ShortName(tube_->SeedFile));
}

void TNewFrm::HelpBtnClick() {
  MenuMaster::ClearStatus(*StatusBar);
  ShowMainHelp();
}

void TNewFrm::CancelBtnClick() { reject(); }

void TNewFrm::CancelRenamed() {
  renamed_ = false;
  RenameLbl->clear();
}

void TNewFrm::OnKeyEnter() { MenuMaster::ShowStatus(*StatusBar, TextId::NewTourClickOk); }

bool TNewFrm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == YearEd || watched == TourBox->lineEdit())) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Escape:
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // As in any field of a dialog, Enter presses OK, whose refusal of
        // what was typed replaces the prompt.
        OnKeyEnter();
        PressDefaultButton();
        return true;
      default:
        if (!key->text().isEmpty()) OnKeyEnter();
        break;
    }
  }
  return TDialogForm::eventFilter(watched, event);
}

QString TNewFrm::ShortName(const std::filesystem::path& file) {
  return QString::fromLatin1(Ellipsis) + QChar(std::filesystem::path::preferred_separator) +
         QString::fromStdString(file.filename().string());
}
