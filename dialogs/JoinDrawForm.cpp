#include "dialogs/JoinDrawForm.h"

#include "dialogs/JoinDrawTube.h"
#include "dialogs/QuestionFormsHelp.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/ComboBoxes.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The laid-out sizes, in pixels; each is a minimum. The list's columns (name, grade,
// rounds) move right where a longer text needs the room.
constexpr int TextWidth = 337;
constexpr int TextHeight = 45;
constexpr int ListHeight = 165;
const std::vector<int> ListColumns = {0, 145, 190};
constexpr int ColumnGap = 8;  // the least room after a column's widest text
constexpr int SideMargin = 8;
constexpr int TopMargin = 12;
constexpr int BottomMargin = 7;
constexpr int Gap = 11;  // between the text, the list and the buttons

}  // namespace

TJoinDrawFrm::TJoinDrawFrm(QWidget* owner, TourJoinMaster::MJoinDrawTube* tube)
    : TDialogForm(owner, Tools::ToAnsi(Tools::LoadText(TextId::CaptionJoiningDraw) + tube->Title)),
      JoiningText(QuestionText(TextId::JoiningDrawText, "JoiningText", TextWidth, TextHeight, this)),
      YesBtn(DesignedButton("&Yes", "YesBtn", this)),
      NoBtn(DesignedButton("&No", "NoBtn", this)),
      HelpBtn(DesignedButton("&Help", "HelpBtn", this)),
      tube_(tube) {
  QFont bold = JoiningText->font();
  bold.setBold(true);
  JoiningText->setFont(bold);

  SetHelp(JoinDrawFormHelp::File, JoinDrawFormHelp::Form);
  SetControlHelp(YesBtn, JoinDrawFormHelp::Yes);
  SetControlHelp(NoBtn, JoinDrawFormHelp::No);

  MakeJoiningList();

  ReportFailuresAs(TextId::ModuleTourMUI, TextId::FunctionJoinDrawForm);
  connect(YesBtn, &QPushButton::clicked, this, Guarded(&TJoinDrawFrm::YesBtnClick));
  connect(NoBtn, &QPushButton::clicked, this, Guarded(&TJoinDrawFrm::NoBtnClick));
  connect(HelpBtn, &QPushButton::clicked, this, Guarded(&TJoinDrawFrm::HelpBtnClick));

  LayOut();
  YesBtn->setDefault(true);
  YesBtn->setFocus();
}

void TJoinDrawFrm::MakeJoiningList() {
  try {
    std::vector<std::string> lines;
    QStringList shown;
    for (int player = 1; player <= tube_->PlayerCount; ++player) {
      if (!tube_->MayJoin(player)) continue;
      lines.push_back(tube_->CellText(player));
      shown.append(Tools::ToAnsi(lines.back()));
    }
    const RegPanelGUI::FittedColumns columns =
        RegPanelGUI::FitColumns(ListColumns, shown, fontMetrics(), ColumnGap);
    auto list = std::make_unique<RegPanelGUI::MListBox>(this, columns.positions);
    list->setObjectName(QStringLiteral("JoiningList"));
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->SetSorted(true);
    // Filled with the box hidden, so it is drawn once, when the form shows.
    list->clear();
    for (const std::string& line : lines) list->AddLine(line);
    list->setCurrentRow(-1);
    // The widest line whole beside the scroll bar the list may need.
    const int chrome = list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
    list->setMinimumSize(std::max(TextWidth, columns.width + chrome), ListHeight);
    list->show();
    joiningList_ = list.release();
  } catch (...) {
    // The unique pointer has deleted the box; the question stands without it.
  }
}

void TJoinDrawFrm::LayOut() {
  auto* body = new QVBoxLayout(this);
  body->setSpacing(0);
  body->setContentsMargins(SideMargin, TopMargin, SideMargin, BottomMargin);
  body->addWidget(JoiningText);
  body->addSpacing(Gap);
  if (joiningList_ != nullptr) {
    body->addWidget(joiningList_, 1);
  } else {
    body->addSpacing(ListHeight);
  }
  body->addSpacing(Gap);
  body->addLayout(ButtonRow({YesBtn, NoBtn, HelpBtn}, Gap));
  // As large as the texts need at the font in use, and no larger.
  body->setSizeConstraint(QLayout::SetFixedSize);
}

void TJoinDrawFrm::YesBtnClick() { accept(); }

void TJoinDrawFrm::NoBtnClick() { done(NotPresent); }

void TJoinDrawFrm::HelpBtnClick() { ShowMainHelp(); }
