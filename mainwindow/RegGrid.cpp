#include "mainwindow/RegGrid.h"

#include "commands/Commands.h"
#include "commands/RegPanelMaster.h"
#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "register/RegMaster.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/Colours.h"
#include "widgets/Glyphs.h"
#include "widgets/QtSystemServices.h"
#include "widgets/StatusLine.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <array>

namespace RegGUI {

namespace {

using namespace RegColumns;
namespace GlyphKinds = ToolsGUI::GlyphKinds;
namespace TextId = ::TextId;

constexpr unsigned char AlignLeft = 0;
constexpr unsigned char AlignRight = 1;
constexpr unsigned char AlignCentre = 2;

// The picture of the Id column.
const std::string IdPicture = "0000";

// The grid's designed size in pixels, kept as its smallest: the layout of
// the register pane places it and gives it what the window gains.
constexpr int DesignWidth = 473;
constexpr int DesignHeight = 258;

struct ColumnDesign {
  int header;           // string-table number of the header text
  int nominal;          // designed width in pixels at 96 dots per inch
  bool weighted;        // stretches with the pane
  unsigned char align;  // alignment of the data rows
  const char* sample;   // the widest text the column normally holds
};

constexpr std::array<ColumnDesign, Count> Columns = {{
    {TextId::HeaderId, 35, false, AlignRight, "0000 "},
    {TextId::HeaderReg, 26, false, AlignCentre, ""},
    {TextId::HeaderName, 140, true, AlignLeft, ""},
    {TextId::HeaderGrade, 34, false, AlignCentre, "12k"},
    {TextId::HeaderClub, 74, true, AlignCentre, ""},
    {TextId::HeaderCountry, 44, true, AlignCentre, ""},
    {TextId::HeaderRounds, 90, false, AlignLeft, ""},
    {TextId::HeaderGroup, 26, false, AlignCentre, "0:"},
    {TextId::HeaderNote, 80, true, AlignLeft, ""},
}};

// Stand-ins for the windows around the grid when they are not there: there
// is no form to close and no panel to refresh.
class NoPlayerEditor final : public PlayerEditorLink {
 public:
  bool CloseEdit(int /*message*/) override { return true; }
  bool ValidateEditField() override { return true; }
  void EditPlayerFocus(int /*row*/) override {}
  void ShowEditForm() override {}
  void EditCurrentRow() override {}
  void FillEditIdList() override {}
  void FollowEditedPlayer(int /*row*/) override {}
  void SetEditField(int /*column*/) override {}
  int EditedRow() const override { return -1; }
};

class NoRegPanel final : public RegPanelLink {
 public:
  void DisableRegPanel() override {}
  void EnableRegPanel() override {}
  void ShowPopulation() override {}
  void ShowBarLabels() override {}
};

QtSystemServices& CellText() {
  static QtSystemServices services;
  return services;
}

void DrawText(QPainter& painter, unsigned char align, const QRect& rect, const std::string& text) {
  // Two pixels in from the edge the text is aligned to.
  QRect inner = rect;
  if (align == AlignLeft) inner.setLeft(rect.left() + 2);
  if (align == AlignRight) inner.setRight(rect.right() - 2);
  CellText().DrawCellText(&painter, align, inner, Tools::ToAnsi(text));
}

// The mark of a number in a text of the string table.
constexpr char CountMark = '#';

int GlyphKindOf(const std::string& reg) {
  if (reg.empty()) return GlyphKinds::Dot;
  switch (reg[0]) {
    case 'R':
      return GlyphKinds::YellowTick;
    case 'J':
      return GlyphKinds::BlackTick;
    case 'L':
      return GlyphKinds::WhiteTick;
    default:
      return -1;
  }
}

}  // namespace

GRegGrid::GRegGrid(QWidget* registerBox, QAbstractButton* fastRegButton, ToolsGUI::StatusLine* statusBar,
                   const RegGridLinks& links)
    : GGrid(registerBox, Count, statusBar),
      fastRegButton_(fastRegButton),
      commands_(MainCommands::LinkOrStandin<MainCommands::CommandHost, MainCommands::NoCommandHost>(
          links.commands)),
      editor_(MainCommands::LinkOrStandin<PlayerEditorLink, NoPlayerEditor>(links.editor)),
      panel_(MainCommands::LinkOrStandin<RegPanelLink, NoRegPanel>(links.panel)) {
  AllowRangeSelection = true;
  setMinimumSize(DesignWidth, DesignHeight);
  SetRowCount(2);
  for (int column = 0; column < Count; ++column) {
    SetColWidth(column, Columns[static_cast<std::size_t>(column)].nominal);
    SetCell(column, 0, Tools::LoadText(Columns[static_cast<std::size_t>(column)].header));
  }
  NewPlayerRow();
  SetCell(Rounds, 1, "1  2  3");
  Sortable = true;
  SortMarks.assign(Count, Unsorted);
  SortMarks[Id] = Ascending;
  SetPaneColour(ToolsGUI::ScreenColour(ThePrefs.PaneColor));
}

QString GRegGrid::WidestRounds() const {
  // A round is shown by its number or by the mark of a round not played,
  // of as many characters: the widest text has all rounds of one kind.
  const auto rounds = static_cast<std::size_t>(std::max(TheTourMaster.rules.rounds, 0));
  std::string played, sleeping;
  RegMaster::rounds_to_text(std::vector<bool>(rounds, true), played);
  RegMaster::rounds_to_text(std::vector<bool>(rounds, false), sleeping);
  const QString playedText = Tools::ToAnsi(played);
  const QString sleepingText = Tools::ToAnsi(sleeping);
  const QFontMetrics metrics = fontMetrics();
  return metrics.horizontalAdvance(playedText) >= metrics.horizontalAdvance(sleepingText) ? playedText
                                                                                          : sleepingText;
}

std::vector<GridLayout::ColumnWidth> GRegGrid::WidthTable() const {
  std::vector<GridLayout::ColumnWidth> table;
  for (int column = 0; column < Count; ++column) {
    const ColumnDesign& design = Columns[static_cast<std::size_t>(column)];
    // The Rounds column shows every round of any player whole.
    const QString sample = column == Rounds ? WidestRounds() : QString::fromLatin1(design.sample);
    table.push_back({FittedWidth(column, design.nominal, sample), design.weighted});
  }
  return table;
}

void GRegGrid::FitLayout() { SetColumns(WidthTable()); }

void GRegGrid::LoadRow(const GPlayer* player, int row) {
  if (player == nullptr || row < 1 || row >= RowCount()) return;
  const GTourMaster& tour = TheTourMaster;
  SetCell(Id, row, Tools::FormatInt(IdPicture, player->number) + " ");
  SetCell(Reg, row, Tours::RegText(tour, player));
  SetCell(Name, row, player->name);
  SetCell(Grade, row, Tours::GradeText(tour, player));
  SetCell(Club, row, Tours::ClubText(tour, player));
  SetCell(Country, row, Tours::CountryText(tour, player));
  SetCell(Rounds, row, Tours::RoundsText(tour, player));
  SetCell(Group, row, Tours::GroupText(tour, player));
  SetCell(Note, row, player->note);
}

std::string GRegGrid::RowLabel(int row) const {
  if (row == LastRow()) return Tools::FormatInt(IdPicture, row);
  std::string label = Cell(Id, row) + "  ";
  switch (TheTourMaster.sortColumn) {
    case Reg:
    case Grade:
    case Club:
    case Country:
    case Rounds:
    case Group:
    case Note:
      return label + Cell(TheTourMaster.sortColumn, row) + "  " + Cell(Name, row);
    case Id:
    case Name:
      return label + "  " + Cell(Name, row);
    default:
      return label;
  }
}

void GRegGrid::SortByColumn(int column, int direction) {
  try {
    RegMaster::sort_register(column, direction);
  } catch (...) {
    // The rows stay in the order they had; the grid shows that order.
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleRegGUI, TextId::FunctionSortByColumn);
  }
  Reload();
  if (TheTourMaster.sortColumn != column) return;
  SortMarks.assign(Count, Unsorted);
  if (column >= 0 && column < Count) SortMarks[static_cast<std::size_t>(column)] = direction;
  viewport()->update();
}

void GRegGrid::ResetSort() {
  Sortable = true;
  SortMarks.assign(Count, Unsorted);
  SortMarks[Id] = Ascending;
  TheTourMaster.sortColumn = 0;
  TheTourMaster.sortDirection = 1;
  viewport()->update();
}

void GRegGrid::InvalidateRow(int row) { InvalidateGridRow(row); }

std::string GRegGrid::NewRowRounds() const { return RegMaster::new_player_rounds(TheTourMaster); }

void GRegGrid::NewPlayerRow() {
  const int row = LastRow();
  SetCell(Id, row, {});
  SetCell(Reg, row, {});
  for (int column = Name; column < Count; ++column)
    SetCell(column, row, Tools::LoadText(Columns[static_cast<std::size_t>(column)].header));
  SetCell(Rounds, row, NewRowRounds());
}

void GRegGrid::Reload() {
  const int players = static_cast<int>(TheTourMaster.playerCount);
  if (RowCount() != players + 2) SetRowCount(players + 2);
  for (int row = 1; row <= players; ++row) LoadRow(TheTourMaster.GetPlayer(row), row);
  NewPlayerRow();
  FitLayout();
  ClearSelection();
  editor_.FillEditIdList();
  viewport()->update();
}

void GRegGrid::RefreshRounds() {
  const int players = std::min(static_cast<int>(TheTourMaster.playerCount), LastRow() - 1);
  for (int row = 1; row <= players; ++row)
    SetCell(Rounds, row, Tours::RoundsText(TheTourMaster, TheTourMaster.GetPlayer(row)));
  NewPlayerRow();
  // A change of the number of rounds changes the column's width.
  FitLayout();
}

void GRegGrid::RefreshGroups() {
  const int players = std::min(static_cast<int>(TheTourMaster.playerCount), LastRow() - 1);
  for (int row = 1; row <= players; ++row)
    SetCell(Group, row, Tours::GroupText(TheTourMaster, TheTourMaster.GetPlayer(row)));
  NewPlayerRow();
}

void GRegGrid::DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                        const ToolsGUI::CellState& state) {
  if (column < 0 || row < 0) return;
  const std::string& text = Cell(column, row);
  if (row == 0) {
    DrawText(painter, AlignCentre, rect, text);
    const int mark = SortMarks[static_cast<std::size_t>(column)];
    if (mark == Ascending || mark == Descending) {
      QStyleOptionHeader arrow;
      arrow.initFrom(this);
      const int size = std::max(rect.height() / 3, 6);
      arrow.rect = QRect(rect.right() - size - 2, rect.top() + 2, size, size);
      arrow.sortIndicator = mark == Ascending ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
      style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, &painter, this);
    }
    return;
  }
  if (row == LastRow()) {
    QFont font = painter.font();
    font.setItalic(Cell(Id, row).empty());
    painter.setFont(font);
    if (!state.selected) {
      painter.setPen(TheTourMaster.ViewingPastRound() ? palette().color(QPalette::Disabled, QPalette::Text)
                                                      : ToolsGUI::ScreenColour(ThePrefs.EntryColor));
    }
    DrawText(painter, AlignCentre, rect, text);
    return;
  }
  if (column == Id) {
    QFont font = painter.font();
    font.setBold(editor_.EditedRow() == row);
    painter.setFont(font);
    DrawText(painter, AlignRight, rect, text);
    return;
  }
  if (column == Reg) {
    const int kind = GlyphKindOf(text);
    if (kind < 0) return;
    const bool highlight = state.selected && Mode == RegModes::FastReg &&
                           (kind == GlyphKinds::Dot || kind == GlyphKinds::YellowTick);
    const QColor pane = state.selected && !highlight ? palette().color(QPalette::Highlight) : PaneColour();
    ToolsGUI::DrawRegGlyph(painter, highlight, kind, rect, pane,
                           ToolsGUI::ScreenColour(ThePrefs.HighlightColor));
    return;
  }
  DrawText(painter, Columns[static_cast<std::size_t>(column)].align, rect, text);
}

void GRegGrid::Click() {
  if (nextClickFromKey_) {
    nextClickFromKey_ = false;
    return;
  }
  if (TheTourMaster.state == TourStates::NoTournament) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageNoTournamentToEdit));
    return;
  }
  if (!ActiveFieldFreeOrMine() || (Tag == RegTags::Locked && TheTourMaster.currentRound > 0)) {
    ToolsGUI::GField::RecallActive();
    ClearMessage();
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotEditRegisterNow));
    return;
  }
  if (Row() == LastRow() && TheTourMaster.ViewingPastRound()) {
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageNoNewPlayerInPastRound));
    return;
  }
  const ToolsGUI::GridRect selection = Selection();
  if (selection.Empty()) return;
  if (selection.top != selection.bottom) {
    // The new-player row is never part of a selection of rows.
    if (selection.bottom >= LastRow()) {
      SetSelection({selection.left, selection.top, selection.right, RowCount() - 2});
    }
    return;
  }
  if (selection.left != selection.right) {
    if (selection.top == LastRow()) ClearSelection();
    return;
  }
  const int row = Row();
  if (Col() == Reg) {
    if (!OnPlayerRow(row)) return;
    if (Refusals::ShowIfRefused(RegPanelMaster::RegistrationRefusal())) return;
    // A click on another player's Reg leaves the player open in the form.
    if (!editor_.CloseEdit(TextId::MessageEditPendingBeforeMove)) return;
    GoToCell(Reg, row);
    ToggleRegistration(row);
    if (Mode == RegModes::FastReg) ShowMessage(TextId::MessageFastRegKeys);
    return;
  }
  if (Mode == RegModes::FastReg) {
    ToolsGUI::InfoBox(TextId::MessageFastRegOnlyReg);
    return;
  }
  EditCurrentRow();
}

void GRegGrid::EditCurrentRow() {
  editor_.SetEditField(Col());
  switch (Mode) {
    case RegModes::Normal:
      Mode = RegModes::Editing;
      editor_.EditPlayerFocus(Row());
      InvalidateRow(Row());
      break;
    case RegModes::Editing:
      if (!editor_.ValidateEditField()) break;
      if (editor_.EditedRow() == Row()) {
        editor_.ShowEditForm();
      } else {
        editor_.EditCurrentRow();
      }
      break;
    default:
      break;
  }
}

void GRegGrid::EndEdit(bool addRow) {
  if (Mode == RegModes::FastReg) return;
  fastRegStartRow_ = 0;
  Mode = RegModes::Normal;
  if (addRow) {
    SetRowCount(RowCount() + 1);
    if (TheTourMaster.state == TourStates::WaitingToRegister) TheTourMaster.state = TourStates::Registering;
    // The new row may bring the scroll bars.
    FitLayout();
    NewPlayerRow();
    GoToCell(Name, LastRow());
    ScrollToCurrent();
    SetLeftCol(1);
  }
  viewport()->update();
}

void GRegGrid::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (Row() < 0 || Col() < 0) {
    key = 0;
    return;
  }
  if (Mode == RegModes::FastReg) {
    ShowMessage(TextId::MessageFastRegKeys);
  } else {
    ClearMessage();
  }
  HandleKey(key, shift);
}

void GRegGrid::HandleKey(int& key, Qt::KeyboardModifiers shift) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      // The grid's own move, which extends a selection with Shift; the click
      // it fires is a move, not a request to edit.
      nextClickFromKey_ = true;
      InvalidateCell(Col(), Row());
      DefaultKeyDown(key, shift);
      nextClickFromKey_ = false;
      InvalidateCell(Col(), Row());
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Click();
      break;
    case Qt::Key_Escape:
      if (HasRangeSelection()) {
        const ToolsGUI::GridRect selection = Selection();
        GoToCell(selection.left, selection.top);
      }
      if (Col() == Reg && Mode == RegModes::FastReg) EndFastReg();
      viewport()->update();
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      nextClickFromKey_ = true;
      DefaultKeyDown(key, shift);
      nextClickFromKey_ = false;
      // A page move never lands on the new-player row.
      if (Row() == LastRow() && Row() > 1) {
        GoToCell(Col(), Row() - 1);
        ScrollToCurrent();
      }
      break;
    case Qt::Key_Delete:
      if (Mode == RegModes::FastReg || !CommandAllowed(MainCommands::RegisterEdit, TheTourMaster.state)) {
        Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotDeletePlayersNow));
      } else {
        MainCommands::RunCommand(
            commands_, MainCommands::RegisterEdit, [this] { DeleteSelectedPlayers(); }, TextId::ModuleRegGUI,
            TextId::FunctionDeleteSelectedPlayers);
      }
      break;
    case Qt::Key_R:
      if (Col() == Reg) {
        ToggleRegistration(Row());
        if (Mode == RegModes::FastReg) NextUnregistered();
      }
      break;
    default:
      break;
  }
  key = 0;
}

void GRegGrid::PastLastRow() { ShowMessage(TextId::MessageEnterNewPlayerOnLastRow); }

void GRegGrid::ToggleSort(int column) {
  if (column < 0 || column >= Count) return;
  // The sort reloads the rows, which takes the cursor away: it comes back
  // where it was (the new-player row when there was none), so that the
  // keys go on working after a header click.
  const bool onNewRow = Row() == LastRow();
  const int keptRow = Row() >= 1 ? Row() : LastRow();
  // The register grid has no in-cell editor: the cursor keeps its column.
  const int keptColumn = Col() >= Reg ? Col() : Name;
  std::uint32_t slot = 0;
  if (Mode != RegModes::Normal && OnPlayerRow(Row()))
    slot = TheTourMaster.order[static_cast<std::size_t>(Row())];
  if (column == TheTourMaster.sortColumn) {
    GGrid::ToggleSort(column);
  } else {
    SortMarks[static_cast<std::size_t>(column)] = Ascending;
  }
  SortByColumn(column, SortMarks[static_cast<std::size_t>(column)]);
  int row = std::min(keptRow, LastRow());
  if (Mode != RegModes::Normal) {
    // The player open in the Edit Player form stays in view at his new row.
    int found = onNewRow ? LastRow() : 0;
    for (int r = 1; found == 0 && r < LastRow(); ++r) {
      if (TheTourMaster.order[static_cast<std::size_t>(r)] == slot) found = r;
    }
    if (found != 0) {
      editor_.FollowEditedPlayer(found);
      row = found;
    }
  }
  GoToCell(keptColumn, row);
  ScrollToCurrent();
}

void GRegGrid::focusOutEvent(QFocusEvent* event) {
  GGrid::focusOutEvent(event);
  // A box or a menu that takes the focus asks about the selected rows or
  // acts on them: they stay highlighted while it is up. Only a move to
  // another control of the window leaves them behind.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (HasRangeSelection()) {
    const ToolsGUI::GridRect selection = Selection();
    GoToCell(selection.left, selection.top);
  }
}

void GRegGrid::ToggleRegistration(int row) {
  if (!OnPlayerRow(row)) return;
  // Closed registration is told as a click on the cell tells it, before the
  // state's own refusal: no state after the close lets it change, so what
  // the state waits for would lead nowhere.
  if (Refusals::ShowIfRefused(RegPanelMaster::RegistrationRefusal())) return;
  // The command starts before the record is written, so that a state that
  // forbids it changes nothing.
  const auto toggle = [this, row] {
    const int status = RegMaster::toggle_registration(row);
    if (status < 0) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotChangeRegistration));
      return;
    }
    TheTourMaster.Recount();
    SetCell(Reg, row, status == 0 ? std::string() : std::string(RegMaster::RegMarks[0]));
    InvalidateCell(Reg, row);
  };
  MainCommands::RunCommand(commands_, MainCommands::SavePlayer, toggle, TextId::ModuleRegGUI,
                           TextId::FunctionToggleRegistration);
}

void GRegGrid::ToggleFastReg() {
  if (Mode == RegModes::FastReg) {
    EndFastReg();
    return;
  }
  if (Mode == RegModes::Editing) {
    ToolsGUI::MessageBox(ErrorClasses::Software, Tools::LoadText(TextId::MessageFastRegBug));
    return;
  }
  if (!editor_.CloseEdit(TextId::MessageEditPendingBeforeFastReg)) return;
  if (TheTourMaster.Registered == static_cast<std::int32_t>(TheTourMaster.playerCount)) {
    ToolsGUI::InfoBox(TextId::MessageAllAlreadyRegistered);
    return;
  }
  panel_.DisableRegPanel();
  if (fastRegButton_ != nullptr) {
    fastRegButton_->setText(Tools::ToAnsi(Tools::LoadText(TextId::CaptionEndFastReg)));
    fastRegButton_->setEnabled(true);
  }
  GoToCell(Reg, 0);
  Mode = RegModes::FastReg;
  NextUnregistered();
  if (Mode != RegModes::FastReg) return;
  Sortable = false;
  fastRegStartRow_ = Row();
  ToolsGUI::InfoBox(TextId::MessageFastRegStarted);
  setToolTip(Tools::ToAnsi(Tools::LoadText(TextId::HintFastReg)));
}

bool GRegGrid::NextUnregistered() {
  if (Mode != RegModes::FastReg) return false;
  const int players = LastRow() - 1;
  int start = Row() + 1;
  if (start > players) start = 1;
  for (int row = start; row <= players; ++row) {
    if (!Cell(Reg, row).empty()) continue;
    InvalidateCell(Col(), Row());
    GoToCell(Reg, row);
    InvalidateCell(Reg, row);
    ScrollToCurrent();
    setFocus();
    ShowMessage(TextId::MessageFastRegKeys);
    return true;
  }
  if (start == 1 || TheTourMaster.Registered == static_cast<std::int32_t>(TheTourMaster.playerCount)) {
    ToolsGUI::InfoBox(TextId::MessageAllNowRegistered);
    EndFastReg();
    return false;
  }
  // Confirm answers true when the director did not press OK.
  if (ToolsGUI::Confirm(TextId::MessageFastRegEndReached)) {
    EndFastReg();
    return false;
  }
  GoToCell(Reg, 0);
  return NextUnregistered();
}

void GRegGrid::EndFastReg() {
  setToolTip({});
  Mode = RegModes::Normal;
  fastRegStartRow_ = 0;
  Sortable = true;
  ShowMessage(TextId::MessageNormalEditingRestored);
  InvalidateCell(Col(), Row());
  setFocus();
  if (fastRegButton_ != nullptr)
    fastRegButton_->setText(Tools::ToAnsi(Tools::LoadText(TextId::CaptionStartFastReg)));
  panel_.EnableRegPanel();
}

Refusals::Refusal GRegGrid::DeleteRefusal(int row) const {
  using Refusals::Refusal;
  const std::uint32_t slot = TheTourMaster.order[static_cast<std::size_t>(row)];
  if (TheTourMaster.InDraw(static_cast<int>(slot))) return Refusal(TextId::MessageCannotDeleteDrawnPlayer);
  const GPlayer* player = TheTourMaster.PlayerAt(slot);
  const int round = static_cast<int>(TheTourMaster.currentRound);
  if (player == nullptr || round <= 0) return {};
  if (player->WaitingInRound(round)) return Refusal(TextId::MessageCannotDeleteJoiningPlayer);
  return Refusals::RefusedIf(player->AbsentInRound(round), TextId::MessageCannotDeleteLeavingPlayer);
}

bool GRegGrid::DeleteSelectedPlayers() {
  try {
    const ToolsGUI::GridRect selection = Selection();
    const int top = selection.top;
    int bottom = selection.bottom;
    if (top < 1) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageSelectPlayersToDelete));
      return false;
    }
    if (bottom >= LastRow()) bottom = LastRow() - 1;
    SetSelection({Reg, top, Note, std::max(bottom, top)});
    if (bottom < top) {
      Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessageCannotDeleteLastRow));
      GoToCell(Reg, Row());
      return false;
    }
    for (int row = top; row <= bottom; ++row) {
      if (!Refusals::ShowIfRefused(DeleteRefusal(row))) continue;
      GoToCell(Reg, Row());
      return false;
    }
    return AskAndDelete(top, bottom);
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleRegGUI,
                              TextId::FunctionDeleteSelectedPlayers);
    return false;
  }
}

bool GRegGrid::AskAndDelete(int top, int bottom) {
  const int count = bottom - top + 1;
  const int players = static_cast<int>(TheTourMaster.playerCount);
  const int question = count == 1        ? TextId::MessageDeleteCurrentPlayer
                       : count < players ? TextId::MessageDeleteSelectedPlayers
                                         : TextId::MessageDeleteAllPlayers;
  // The question names whom it is about, so that the director sees the
  // player or the number of players he is about to lose before he answers.
  const std::string whom =
      count == 1
          ? Tools::LoadTextFilled(TextId::MessageDeleteNamedPlayer, Tools::CharConstants::Question,
                                  Tools::Trim(Cell(Id, top)) + " " + Cell(Name, top))
          : Tools::LoadTextFilled(TextId::MessageDeleteCountedPlayers, CountMark, std::to_string(count));
  const std::string text = Tools::LoadText(question) + whom + Tools::LoadText(TextId::MessageDeleteChooseOk) +
                           Tools::LoadText(TextId::MessageDeleteChooseCancel);
  if (ToolsGUI::MessageBox(ErrorClasses::Warning, text) != Platform::BoxResult::Ok) {
    GoToCell(Reg, Row());
    return false;
  }
  const int topRow = TopRow();
  const int leftColumn = LeftCol();
  // A failed deletion has been shown and left tournament and file as they
  // were: the rows still show them.
  if (!RegMaster::delete_players(static_cast<unsigned>(top), static_cast<unsigned>(bottom))) return false;
  Reload();
  SetLeftCol(leftColumn);
  if (VisibleRows() + 1 < RowCount()) {
    SetTopRow(topRow);
  } else if (RowCount() > 1) {
    SetTopRow(1);
  }
  panel_.ShowPopulation();
  panel_.ShowBarLabels();
  GoToCell(Reg, std::min(top, LastRow()));
  ShowMessage(count == 1        ? TextId::MessagePlayerDeleted
              : count < players ? TextId::MessagePlayersDeleted
                                : TextId::MessageAllPlayersDeleted);
  return true;
}

}  // namespace RegGUI
