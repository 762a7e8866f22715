#include "playereditor/GameGrid.h"

#include "playereditor/EditPlayerTube.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/Glyphs.h"
#include "widgets/QtSystemServices.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

namespace PlayerEditGUI {

namespace {

namespace Columns = PlayerMaster::GameColumns;
namespace Marks = PlayerMaster::TickMarks;

// Cell alignments of the system's cell drawing.
constexpr unsigned char AlignLeft = 0;
constexpr unsigned char AlignCentre = 2;

// Designed widths of the columns; the Opponent column's is worked out.
constexpr std::array<int, Columns::Count> ColumnWidths = {40, 40, 0, 40, 60, 40, 40, 40};
// The Opponent column: the width the others leave less this margin, or the
// fallback when that would leave it no wider than the narrowest.
constexpr int OpponentMargin = 8;
constexpr int OpponentNarrowest = 40;
constexpr int OpponentFallback = 120;
// Room beside a column's title.
constexpr int TitleMargin = 4;

constexpr std::array<unsigned char, Columns::Count> ColumnAlign = {
    AlignCentre, AlignCentre, AlignLeft, AlignCentre, AlignLeft, AlignCentre, AlignCentre, AlignCentre};

constexpr int GridRowHeight = 21;
constexpr int GridColumns = Columns::Count;
constexpr int GridRows = 7;
// The designed size of the grid, a minimum; it grows to show every round.
constexpr int GridWidth = 398;
constexpr int GridHeight = 158;

// The tick box fills its panel but for this border; at least the designed
// panel less the border.
constexpr int TickBorder = 1;
constexpr int TickWidth = 33;
constexpr int TickHeight = 19;

// Key codes of the digits, the letters and the few signs between them: they
// toggle the Playing cell; any other key moves about the grid.
constexpr int FirstToggleKey = 48;
constexpr int LastToggleKey = 91;

// Kinds of the grid's playing tick.
namespace TickKinds {
inline constexpr int Viewed = 0;    // the viewed round, or a later round while it is the latest
inline constexpr int Earlier = 1;   // a round before the viewed round
inline constexpr int Inactive = 2;  // after a viewed round that is not the latest
}  // namespace TickKinds

Tools::SystemServices& CellText() {
  static QtSystemServices services;
  return services;
}

// The background of a look: the window, the highlight, or the grey of
// disabled text.
QColor LookColour(const QPalette& palette, int look) {
  switch (look) {
    case TickLooks::Normal:
      return palette.color(QPalette::Active, QPalette::Base);
    case TickLooks::Focused:
      return palette.color(QPalette::Active, QPalette::Highlight);
    case TickLooks::Disabled:
      return palette.color(QPalette::Disabled, QPalette::Text);
    default:
      return Qt::red;
  }
}

QColor TickColour(const QPalette& palette, int kind) {
  switch (kind) {
    case TickKinds::Viewed:
      return Qt::yellow;
    case TickKinds::Earlier:
      return palette.color(QPalette::Disabled, QPalette::Text);
    case TickKinds::Inactive:
      return Qt::gray;
    default:
      return Qt::blue;
  }
}

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
      return true;
    default:
      return false;
  }
}

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// --- The tick box ---------------------------------------------------------------------------

GTickBox::GTickBox(QWidget* panel, GFieldOwner* owner) : QWidget(panel), owner_(owner) {
  setObjectName(QStringLiteral("TickBox"));
  setMinimumSize(TickWidth, TickHeight);
  auto* fill = new QVBoxLayout(panel);
  fill->setContentsMargins(TickBorder, TickBorder, TickBorder, TickBorder);
  fill->addWidget(this);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(Tools::ToAnsi(Tools::LoadText(TextId::HintRegTick)));
  hide();
}

void GTickBox::SetMark(int mark) {
  mark_ = mark;
  update();
}

void GTickBox::SetLook(int look) {
  look_ = look;
  update();
}

void GTickBox::ClickTick() {
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  if (!enterOk_) return;
  if (Tube().LatestRound == 0) {
    mark_ = mark_ == Marks::NotRegistered ? Marks::Registered : Marks::NotRegistered;
    owner_->SetChanged(EditFields::Reg, mark_ != Tube().RegMark);
    owner_->SetLastEdited(this);
  }
  // After the first draw the mark follows the viewed round's Playing cell.
  SetLook(TickLooks::Focused);
}

void GTickBox::EnterTick() {
  SetLook(TickLooks::Focused);
  enterOk_ = !owner_->ShowPendingError(EditFields::Reg);
}

void GTickBox::ExitTick() {
  enterOk_ = false;
  if (owner_->FieldError() == PlayerMaster::CheckCodes::Accepted &&
      PlayerMaster::MEditPlayerTube::CheckStatus(mark_))
    owner_->SetFieldError(PlayerMaster::CheckCodes::RegMark);
  SetLook(TickLooks::Normal);
}

void GTickBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor background = palette().color(QPalette::Window);
  painter.fillRect(rect(), background);
  if (look_ < TickLooks::Normal || look_ > TickLooks::Disabled) return;
  if (mark_ < Marks::NotRegistered || mark_ > Marks::Leaving) return;
  const QColor look = LookColour(palette(), look_);
  ToolsGUI::DrawRegGlyph(painter, false, mark_, rect(), look, look);
}

void GTickBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  event->accept();
  Guarded(Handlers::Tick, [this, event, key] {
    if (IsEnterKey(key)) {
      owner_->ClickSave();
    } else if (key == Qt::Key_Escape) {
      if (mark_ == Tube().RegMark && owner_->FieldError() != PlayerMaster::CheckCodes::RegMark) {
        owner_->CloseOnEscape();
        return;
      }
      SetMark(Tube().RegMark);
      owner_->SetChanged(EditFields::Reg, false);
      owner_->SetLastEdited(this);
      owner_->SetFieldError(PlayerMaster::CheckCodes::Accepted);
    } else if (!event->modifiers().testFlag(Qt::ShiftModifier) && !IsModifierKey(key)) {
      ClickTick();
    }
  });
}

void GTickBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Guarded(Handlers::Tick, [this] { ClickTick(); });
  event->accept();
}

void GTickBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (focusTrack_.Enters()) Guarded(Handlers::Tick, [this] { EnterTick(); });
}

void GTickBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (focusTrack_.Leaves(event)) Guarded(Handlers::Tick, [this] { ExitTick(); });
}

// --- The games grid -------------------------------------------------------------------------

GGameGrid::GGameGrid(QWidget* parent, GGameGridOwner* owner, GTickBox* tickBox)
    : StringGrid(parent, GridColumns), owner_(owner), tickBox_(tickBox) {
  setObjectName(QStringLiteral("GameGrid"));
  // Tab leaves the grid; the arrows move within it.
  TabsMoveBetweenCells = false;
  setMinimumSize(GridWidth, GridHeight);
  SetRowCount(GridRows);
  SetRowHeight(0, GridRowHeight);
  SetDataRowHeights(GridRowHeight);
  SetScrollBars(false, true);
  hide();
}

void GGameGrid::LayoutGrid() {
  Tube().UpdateRounds();
  const int rounds = std::max(Tube().Rounds, 0);
  SetRowCount(rounds + 1);
  for (int column = 0; column < GridColumns; ++column)
    SetCell(column, 0, Tools::LoadText(TextId::GameTitleRound + column));
  for (int row = 1; row <= rounds; ++row) SetCell(Columns::Round, row, std::to_string(row));
  // Every round in view without scrolling, up to the longest tournament,
  // the designed height at the least: the form grows to hold them.
  int rowsHeight = 0;
  for (int row = 0; row < RowCount(); ++row) rowsHeight += GetRowHeight(row) + GridLineWidth();
  setMinimumHeight(std::max(GridHeight, rowsHeight + 2 * frameWidth()));
  SetTopRow(1);
  FitColumns();
}

void GGameGrid::resizeEvent(QResizeEvent* event) {
  StringGrid::resizeEvent(event);
  FitColumns();
}

void GGameGrid::FitColumns() {
  // Switching the scroll bar resizes the grid's inside, which comes back
  // here.
  if (fitting_) return;
  const QScopedValueRollback<bool> fitting(fitting_, true);
  SetScrollBars(false, false);
  SetScrollBars(false, VisibleRowCount() + 1 < RowCount());
  // A font larger than the designed one widens a column to its title
  // rather than cutting the title off.
  const QFontMetrics metrics = fontMetrics();
  int others = 0;
  for (int column = 0; column < GridColumns; ++column) {
    if (column == Columns::Opponent) continue;
    const int title = metrics.horizontalAdvance(Tools::ToAnsi(Cell(column, 0))) + TitleMargin;
    const int width = std::max(ColumnWidths[static_cast<std::size_t>(column)], title);
    SetColWidth(column, width);
    others += width;
  }
  const int opponent = ClientWidth() - others - OpponentMargin;
  SetColWidth(Columns::Opponent, opponent <= OpponentNarrowest ? OpponentFallback : opponent);
}

void GGameGrid::FillGames() {
  for (int row = 1; row < RowCount(); ++row) {
    for (int column = Columns::Playing; column < GridColumns; ++column)
      SetCell(column, row, Tube().GameCellText(row, column));
  }
  SetSelection({});
}

bool GGameGrid::PlayingInRow(int row) const { return !Cell(Columns::Playing, row).starts_with('.'); }

void GGameGrid::StoreMarks(std::vector<bool>& bits) const {
  for (std::size_t r = 1; r <= bits.size(); ++r) bits[r - 1] = PlayingInRow(static_cast<int>(r));
}

void GGameGrid::UpdateChanged() {
  if (Col() != Columns::Playing) return;
  const std::vector<bool>& bits = Tube().RoundBits;
  bool differs = false;
  for (int round = 1; round <= Tube().Rounds && !differs; ++round) {
    const auto index = static_cast<std::size_t>(round - 1);
    differs = PlayingInRow(round) != (index < bits.size() && bits[index]);
  }
  owner_->SetChanged(EditFields::Rounds, differs);
  owner_->SetLastEdited(this);
}

void GGameGrid::FocusViewedRound() {
  setFocus(Qt::OtherFocusReason);
  const int row = std::max(Tube().ViewedRound, 1);
  if (row < RowCount()) {
    SetSelection({Columns::Playing, row, Columns::Playing, row});
    ScrollCurrentIntoView();
  }
}

void GGameGrid::DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                         const ToolsGUI::CellState& state) {
  const QString text = Tools::ToAnsi(Cell(column, row));
  if (row == 0) {
    CellText().DrawCellText(&painter, AlignCentre, rect, text);
    return;
  }
  if (column == Columns::Playing) {
    const int look = !isEnabled()     ? TickLooks::Disabled
                     : state.selected ? TickLooks::Focused
                                      : TickLooks::Normal;
    const QColor background = LookColour(palette(), look);
    painter.fillRect(rect, background);
    if (text.startsWith(QLatin1Char('Y'))) {
      const int viewed = Tube().ViewedRound;
      const int kind = row > viewed && viewed != Tube().LatestRound ? TickKinds::Inactive
                       : row < viewed                               ? TickKinds::Earlier
                                                                    : TickKinds::Viewed;
      ToolsGUI::DrawTickGlyph(painter, rect, TickColour(palette(), kind));
    } else {
      CellText().DrawCellTextOnColour(&painter, background, AlignCentre, rect, text);
    }
    return;
  }
  if (text.isEmpty()) return;
  const unsigned char align =
      text.startsWith(QLatin1Char('.')) ? AlignCentre : ColumnAlign[static_cast<std::size_t>(column)];
  CellText().DrawCellText(&painter, align, align == AlignLeft ? rect.adjusted(2, 0, 0, 0) : rect, text);
}

bool GGameGrid::MayToggle(int column, int row) const {
  const int viewed = Tube().ViewedRound;
  return column == Columns::Playing && row >= 1 && row < RowCount() && row >= viewed &&
         (viewed == Tube().LatestRound || row == viewed);
}

void GGameGrid::Click() {
  Guarded(Handlers::Games, [this] { ToggleCell(); });
}

void GGameGrid::ToggleCell() {
  if (owner_->ShowPendingError(EditFields::Rounds)) {
    SetSelection({});
    return;
  }
  if (keyMove_) {
    keyMove_ = false;
    return;
  }
  const int row = Row();
  if (!MayToggle(Col(), row)) return;
  const bool playing = !PlayingInRow(row);
  SetCell(Columns::Playing, row, Tools::LoadText(playing ? TextId::GameCellPlaying : TextId::GameCellEmpty));
  InvalidateCell(Columns::Playing, row);
  owner_->RecomputeMMS(EditFields::Rounds);
  if (row == Tube().ViewedRound) FollowViewedRound(row);
  UpdateChanged();
}

void GGameGrid::FollowViewedRound(int row) {
  const bool playing = PlayingInRow(row);
  const auto index = static_cast<std::size_t>(row - 1);
  const bool stored = index < Tube().RoundBits.size() && Tube().RoundBits[index];
  const int registered = Tube().RegMark;
  int mark = tickBox_->Mark();
  if (playing == stored) {
    mark = registered;
  } else if (registered == Marks::Registered) {
    mark = playing ? Marks::Joining : Marks::Leaving;
  } else if (registered == Marks::Joining || registered == Marks::Leaving) {
    mark = Marks::Registered;
  }
  tickBox_->SetMark(mark);
}

void GGameGrid::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  Guarded(Handlers::Games, [&] { GridKeyDown(key, shift); });
}

void GGameGrid::GridKeyDown(int& key, Qt::KeyboardModifiers shift) {
  keyMove_ = false;
  if (IsEnterKey(key)) {
    owner_->ClickSave();
  } else if (key == Qt::Key_Escape) {
    const bool onCell = Row() >= 1 && Col() >= 1;
    const std::string model = onCell ? Tube().GameCellText(Row(), Col()) : std::string();
    if (!onCell || Cell(Col(), Row()) == model) {
      key = 0;
      owner_->CloseOnEscape();
      return;
    }
    SetCell(Col(), Row(), model);
  } else if (key < FirstToggleKey || key > LastToggleKey) {
    // A keyboard move selects a cell without toggling it.
    keyMove_ = true;
    if (DefaultKeyDown(key, shift)) key = 0;
    keyMove_ = false;
    viewport()->update();
    return;
  } else {
    ToggleCell();
  }
  key = 0;
  UpdateChanged();
}

}  // namespace PlayerEditGUI
