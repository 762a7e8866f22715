#include "dialogs/SeekForm.h"

#include "model/TourMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StringGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

namespace C = RegMaster::FindCriteria;

// The criteria's check boxes, each with its underlined letter, and the
// names of their boxes, Name first.
constexpr std::array<const char*, C::Count - 1> CheckCaptions = {
    "&Name", "&Grade", "C&lub", "Countr&y", "G&roup", "No&te", "&Initial MMS", "&Playing"};
constexpr std::array<const char*, C::Count - 1> CheckNames = {"NameChk",  "GradeChk", "ClubChk", "LandChk",
                                                              "GroupChk", "NoteChk",  "MmsChk",  "SleepChk"};
constexpr std::array<const char*, 6> BoxNames = {"NameBox", "GradeBox", "ClubBox",
                                                 "LandBox", "GroupBox", "NoteBox"};

// The laid-out sizes, in pixels; each is a minimum.
constexpr int BoxWidth = 145;
constexpr int BoxHeight = 21;
constexpr int RoundEditWidth = 13;
constexpr int RoundGap = 5;  // between two round edits
constexpr int FindWidth = 65;
constexpr int FindHeight = 49;
constexpr int ButtonHeight = 21;
constexpr int ListWidth = 305;
constexpr int ListHeight = 210;
constexpr int Margin = 8;
constexpr int RowGap = 7;      // between two criteria
constexpr int ColumnGap = 13;  // the boxes to the buttons
constexpr int RoundsGap = 9;   // the Initial MMS edit to the round labels
constexpr int ListGap = 15;    // the round edits to the results list
// The results list's columns: number, name, grade, club, country; each
// moves right where the field before it needs the room.
const std::vector<int> ResultColumns = {1, 30, 155, 184, 267};
constexpr int FieldGap = 6;  // the least room after a field's widest text

// Every text the results list may show as a message line.
constexpr std::array<int, 10> MessageLines = {
    TextId::FindNoPlayersFound, TextId::FindIllegalName,  TextId::FindIllegalGrade, TextId::FindIllegalClub,
    TextId::FindIllegalCountry, TextId::FindIllegalGroup, TextId::FindIllegalNote,  TextId::FindIllegalMms,
    TextId::FindIllegalRound,   TextId::FindIllegalFields};

QString Text(int id) { return Tools::ToAnsi(Tools::LoadText(id)); }

template <typename Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Adds items to box; the text typed in the box stays as it is (an empty
// box would otherwise show the first item added).
void AddKeepingText(QComboBox* box, const QStringList& items) {
  const QString typed = box->currentText();
  box->addItems(items);
  box->setCurrentIndex(-1);
  box->setEditText(typed);
}

// The note of a successful search joins the Note box's drop-down, once.
void RememberComboText(QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items.append(box->itemText(i));
  const QString remembered = SeekMaster::TextToRemember(items, box->currentText());
  if (!remembered.isEmpty()) AddKeepingText(box, {remembered});
}

// The width beside a list's lines that its frame and scroll bar take.
int ListChrome(const QListWidget& list) {
  return list.verticalScrollBar()->sizeHint().width() + 2 * list.frameWidth();
}

}  // namespace

// --- The results list -------------------------------------------------------------

SListBox::SListBox(QWidget* owner, ToolsGUI::StringGrid* registerGrid)
    : MListBox(owner, ResultColumns), grid_(registerGrid) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  SetSorted(true);
  int widest = ListWidth;
  for (const int id : MessageLines) widest = std::max(widest, fontMetrics().horizontalAdvance(Text(id)));
  setMinimumSize(widest + ListChrome(*this), ListHeight);
  connect(this, &QListWidget::itemClicked, this, [this] {
    ToolsGUI::ReportFailures(TextId::ModuleRegPanelGUI, TextId::FunctionRunCommand, [this] { Click(); });
  });
}

void SListBox::ShowLines(const QStringList& lines) {
  const RegPanelGUI::FittedColumns fitted =
      RegPanelGUI::FitColumns(ResultColumns, lines, fontMetrics(), FieldGap);
  SetColumns(fitted.positions);
  setMinimumWidth(std::max(minimumWidth(), fitted.width + ListChrome(*this)));
  for (const QString& line : lines) AddLine(Tools::ToStd(line));
}

void SListBox::Click() {
  if (grid_ == nullptr || currentRow() < 0) return;
  const int number = RegMaster::id_of_find_line(currentItem()->text());
  if (number == 0) return;
  const int row = RegMaster::row_of_id(number);
  if (row != 0) grid_->SetTopRow(row);
}

bool SListBox::event(QEvent* event) {
  // Tab and Shift+Tab move on through the form, as from any other control.
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return QListWidget::event(event);
  }
  return MListBox::event(event);
}

void SListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc hides the form, wherever the focus is.
    event->ignore();
    return;
  }
  KeyDown(event);
  if (IsEnter(event)) {
    ToolsGUI::ReportFailures(TextId::ModuleRegPanelGUI, TextId::FunctionRunCommand, [this] { Click(); });
  }
}

// --- The form ---------------------------------------------------------------------

TSeekFrm::TSeekFrm(QWidget* owner, RegMaster::RegisterLists* lists, ToolsGUI::StringGrid* registerGrid)
    : TDialogForm(owner, QStringLiteral("FIND")),
      MmsEd(Named(new QLineEdit(this), "MmsEd")),
      FindBtn(Named(new QPushButton(QStringLiteral("&FIND"), this), "FindBtn")),
      ClearBtn(Named(new QPushButton(QStringLiteral("Cl&ear"), this), "ClearBtn")),
      CancelBtn(Named(new QPushButton(QStringLiteral("&Cancel"), this), "CancelBtn")),
      CommentLbl(DesignedLabel("", "CommentLbl", this)),
      FoundLbl(DesignedLabel("", "FoundLbl", this)),
      list_(Named(new SListBox(this, registerGrid), "SListBox")),
      lists_(lists) {
  // Modeless: the director goes on working in the main window beside it.
  setModal(false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  for (std::size_t c = 0; c < checks_.size(); ++c)
    checks_[c] = Named(new QCheckBox(QString::fromLatin1(CheckCaptions[c]), this), CheckNames[c]);
  for (std::size_t b = 0; b < boxes_.size(); ++b) {
    QComboBox* box = Named(new QComboBox(this), BoxNames[b]);
    box->setEditable(true);
    // The box searches for what was typed: Enter neither adds it to the
    // drop-down nor completes it to the first item it begins.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumSize(BoxWidth, BoxHeight);
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    boxes_[b] = box;
  }
  MmsEd->setMinimumSize(BoxWidth - 2, BoxHeight);
  MmsEd->installEventFilter(this);
  const QString roundsHint = Text(TextId::HintFindRounds);
  for (int r = 0; r < SeekMaster::RoundEdits; ++r) {
    const auto index = static_cast<std::size_t>(r);
    auto* edit = new QLineEdit(QStringLiteral("*"), this);
    edit->setObjectName(QStringLiteral("R%1Ed").arg(r + 1));
    edit->setProperty("Tag", r + 1);
    edit->setMaxLength(1);
    edit->setAlignment(Qt::AlignCenter);
    edit->setToolTip(roundsHint);
    edit->installEventFilter(this);
    auto* label = new QLabel(QString::number(r + 1), this);
    label->setObjectName(QStringLiteral("Label%1").arg(r + 1));
    label->setProperty("Tag", r + 21);
    label->setAlignment(Qt::AlignCenter);
    // A label as wide as its edit stands centred over it.
    const int width = std::max({RoundEditWidth, edit->minimumSizeHint().width(), label->sizeHint().width()});
    edit->setFixedWidth(width);
    label->setFixedWidth(width);
    roundEdits_[index] = edit;
    roundLabels_[index] = label;
  }
  FindBtn->setMinimumSize(FindWidth, FindHeight);
  FindBtn->setDefault(true);
  for (QPushButton* button : {ClearBtn, CancelBtn}) {
    button->setMinimumSize(FindWidth, ButtonHeight);
    button->setAutoDefault(false);
  }
  CommentLbl->setText(Text(TextId::FindCommentText));
  CommentLbl->setWordWrap(true);
  FoundLbl->setText(SeekMaster::FoundText(0));

  ReportFailuresAs(TextId::ModuleRegPanelGUI, TextId::FunctionRunCommand);
  connect(FindBtn, &QPushButton::clicked, this, Guarded(&TSeekFrm::FindBtnClick));
  connect(ClearBtn, &QPushButton::clicked, this, Guarded(&TSeekFrm::ClearBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, Guarded(&TSeekFrm::CancelBtnClick));

  LayOut();
  // Down the criteria, along the rounds, the buttons, then the results.
  QWidget* previous = nullptr;
  const auto chain = [this, &previous](QWidget* next) {
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  };
  for (std::size_t c = 0; c < boxes_.size(); ++c) {
    chain(checks_[c]);
    chain(boxes_[c]);
  }
  chain(checks_[C::InitialMms - 1]);
  chain(MmsEd);
  chain(checks_[C::Playing - 1]);
  for (QLineEdit* edit : roundEdits_) chain(edit);
  for (QWidget* next : {static_cast<QWidget*>(FindBtn), static_cast<QWidget*>(ClearBtn),
                        static_cast<QWidget*>(CancelBtn), static_cast<QWidget*>(list_)})
    chain(next);
  hide();
}

void TSeekFrm::LayOut() {
  // One grid, so that the round edits begin where the boxes do: the
  // criteria down the left, the buttons beside the boxes, the rounds below.
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(RowGap);
  grid->setHorizontalSpacing(Margin);
  for (std::size_t b = 0; b < boxes_.size(); ++b) {
    grid->addWidget(checks_[b], static_cast<int>(b), 0);
    grid->addWidget(boxes_[b], static_cast<int>(b), 1);
  }
  const int mmsRow = C::InitialMms - 1;
  grid->addWidget(checks_[C::InitialMms - 1], mmsRow, 0);
  grid->addWidget(MmsEd, mmsRow, 1);

  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(ColumnGap - Margin, 0, 0, 0);
  buttons->addWidget(FindBtn);
  buttons->addWidget(ClearBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(CommentLbl);
  buttons->addStretch(1);
  buttons->addWidget(FoundLbl);
  grid->addLayout(buttons, 0, 2, mmsRow + 1, 1);
  // Width the form gains goes to the boxes and the buttons as designed.
  grid->setColumnStretch(1, BoxWidth);
  grid->setColumnStretch(2, FindWidth);

  // The round labels stand over their edits: one row each, the same widths
  // and gaps, so a hidden round takes its label with it.
  auto* labels = new QHBoxLayout;
  auto* edits = new QHBoxLayout;
  for (QHBoxLayout* row : {labels, edits}) row->setSpacing(RoundGap);
  for (std::size_t r = 0; r < roundEdits_.size(); ++r) {
    labels->addWidget(roundLabels_[r]);
    edits->addWidget(roundEdits_[r]);
  }
  labels->addStretch(1);
  edits->addStretch(1);
  auto* rounds = new QVBoxLayout;
  rounds->setContentsMargins(0, RoundsGap - RowGap, 0, 0);
  rounds->setSpacing(0);
  rounds->addLayout(labels);
  rounds->addLayout(edits);
  grid->addWidget(checks_[C::Playing - 1], mmsRow + 1, 0, Qt::AlignBottom);
  grid->addLayout(rounds, mmsRow + 1, 1, 1, 2);

  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->setSpacing(0);
  body->addLayout(grid);
  body->addSpacing(ListGap);
  body->addWidget(list_, 1);
  body->setSizeConstraint(QLayout::SetFixedSize);
}

void TSeekFrm::FillLists() {
  const SeekMaster::SeekLists lists = SeekMaster::ListsFor(*lists_);
  for (std::size_t b = 0; b < lists.size(); ++b) {
    if (!lists[b]) continue;
    boxes_[b]->clear();
    AddKeepingText(boxes_[b], *lists[b]);
  }
}

void TSeekFrm::showEvent(QShowEvent* event) {
  // The round boxes are shown first: the form is placed at its full size.
  Guarded (&TSeekFrm::FormShow)();
  TDialogForm::showEvent(event);
}

void TSeekFrm::FormShow() {
  list_->show();
  const int rounds = TheTourMaster.rules.rounds;
  for (std::size_t r = 0; r < roundEdits_.size(); ++r) {
    const bool shown = static_cast<int>(r) < rounds;
    roundEdits_[r]->setVisible(shown);
    roundLabels_[r]->setVisible(shown);
  }
}

SeekMaster::MSeekEntries TSeekFrm::Entries() const {
  SeekMaster::MSeekEntries entries;
  for (int element = C::Name; element < C::Count; ++element)
    entries.checked[element] = checks_[static_cast<std::size_t>(element - 1)]->isChecked();
  for (std::size_t b = 0; b < boxes_.size(); ++b) entries.texts[b + 1] = boxes_[b]->currentText();
  entries.texts[C::InitialMms] = MmsEd->text();
  for (std::size_t r = 0; r < roundEdits_.size(); ++r) entries.roundTexts[r] = roundEdits_[r]->text();
  return entries;
}

void TSeekFrm::FindBtnClick() {
  list_->clear();
  list_->setCurrentRow(-1);
  const RegMaster::FindTargets criteria = SeekMaster::BuildCriteria(Entries(), TheTourMaster.rules.rounds);
  QStringList lines;
  const int status = RegMaster::find_players(lists_, criteria, lines);
  // Set before a message line is added: a message reads "Found 0".
  FoundLbl->setText(SeekMaster::FoundText(lines.size()));
  if (status == RegMaster::FindResults::Done && !lines.isEmpty()) {
    if (checks_[C::Note - 1]->isChecked()) RememberComboText(boxes_[C::Note - 1]);
    list_->ShowLines(lines);
    // The register moves only when the director clicks a line or presses
    // Enter on it.
    list_->setCurrentRow(0);
    list_->setFocus();
    return;
  }
  const int message = SeekMaster::StatusLineId(status);
  if (message != Tools::NoText) list_->AddLine(Tools::LoadText(message));
}

void TSeekFrm::ClearBtnClick() {
  for (QCheckBox* check : checks_) check->setChecked(false);
  for (QComboBox* box : boxes_) box->setEditText(QString());
  MmsEd->clear();
  for (QLineEdit* edit : roundEdits_) edit->setText(QStringLiteral("*"));
  list_->clear();
  FoundLbl->setText(SeekMaster::FoundText(list_->count()));
}

void TSeekFrm::CancelBtnClick() { reject(); }

void TSeekFrm::done(int result) { QDialog::done(result); }

bool TSeekFrm::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnter(event)) {
    // Enter in a box or an edit searches; the key goes no further, so the
    // default button does not search a second time.
    Guarded (&TSeekFrm::FindBtnClick)();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // A click in a round edit selects its one character, so the next key
    // typed replaces it.
    const int tag = watched->property("Tag").toInt();
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && tag >= 1 && tag <= SeekMaster::RoundEdits) edit->selectAll();
  }
  return TDialogForm::eventFilter(watched, event);
}
