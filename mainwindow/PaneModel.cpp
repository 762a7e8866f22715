/*
 * Keeps an edit copy of the round's boards and a list of players without a place, and turns the
 * pane's clicks and drops into changes of both. StartEdit, StartManual and StartWith size the edit
 * through Open and put the mode in Ready; Leave puts it back to Idle, where Click and Drop do
 * nothing. Each move records every list change in a GMoveOutcome in the order it was made, so the
 * list box can repeat it item by item. SaveEdit and CommitManual are the only steps that write
 * into TheTourMaster, and each calls Leave only when it succeeds.
 */
#include "mainwindow/PaneModel.h"

#include "draw/DrawDriver.h"
#include "model/BoardList.h"
#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Text.h"

#include <algorithm>
#include <utility>

namespace PaneGUI {

namespace {

bool IsPlayerColumn(int column) { return column == PairColumns::Black || column == PairColumns::White; }

// The text of row of the H+K texts, without its blanks at either end.
std::string HandicapTextOf(const std::vector<std::string>& texts, std::size_t row) {
  // A row past the end of texts reads as an empty text, so a short vector acts as if its missing
  // rows were blank.
  return row < texts.size() ? Tools::Trim(texts[row]) : std::string();
}

// Row 0 (a list place) and rows already present are skipped, so each outcome names each board at
// most once.
void AddRow(std::vector<int>& rows, int row) {
  if (row > 0 && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
}

}  // namespace

std::string PaneNameText(int slot) {
  // Slot 0 is an empty place, so no player is looked up.
  if (slot == 0) return {};
  return Tours::DrawNameText(TheTourMaster, TheTourMaster.PlayerAt(slot), ThePrefs.ScreenNameStyle);
}

// Element 0 of the copy holds no board, so 5 boards make 6 elements, and the list capacity is
// twice the boards (10). A negative count opens an edit with no boards.
void GPaneModel::Open(int boards) {
  boards = std::max(boards, 0);
  copy_.assign(static_cast<std::size_t>(boards) + 1, GBoard{});
  list_.clear();
  list_.reserve(static_cast<std::size_t>(boards) * 2);
  capacity_ = boards * 2;
  takenOff_.clear();
  starting_.clear();
  mode_ = PaneModes::Ready;
  ResetPick(false);
}

bool GPaneModel::StartEdit() {
  const GTourMaster& tour = TheTourMaster;
  const int round = static_cast<int>(tour.currentRound);
  if (round < 1 || round > static_cast<int>(tour.rules.rounds)) return false;
  const int boards = DrawMaster::BoardCount(tour.Boards);
  // Room is made for players who join: with 7 boards drawn and 18 players now playing, the copy
  // has 9 boards, and rows 8 and 9 start empty.
  Open(std::max(boards, std::max(tour.PlayingNow, 0) / 2));

  // Indexed by slot, this catches a player who stands on two places; the null test comes first, so
  // it is only indexed with a slot that names a player.
  std::vector<bool> placed(static_cast<std::size_t>(tour.playerCount) + 1, false);
  for (int n = 1; n <= boards; ++n) {
    GBoard board = tour.Boards[static_cast<std::size_t>(n)];
    for (std::int32_t* slot : {&board.black, &board.white}) {
      const GPlayer* player = tour.PlayerAt(*slot);
      // A player who leaves the drawn round loses his board; a place naming
      // nobody, or a player already placed, cannot be shown.
      if (player == nullptr || placed[static_cast<std::size_t>(*slot)] || player->AbsentInRound(round)) {
        // Only a place that named someone records its row; an already empty place is cleared
        // without a row.
        if (*slot != 0) AddRow(takenOff_, n);
        *slot = 0;
      } else {
        placed[static_cast<std::size_t>(*slot)] = true;
      }
    }
    // The board is copied, so the tournament's own boards stay untouched until SaveEdit.
    copy_[static_cast<std::size_t>(n)] = board;
  }
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer& player = *tour.PlayerAt(slot);
    if (placed[slot]) continue;
    // A player already on a board is never listed, and a player who neither waits nor is unpaired
    // is left out.
    if (player.WaitingInRound(round) || player.UnpairedInRound(round))
      list_.push_back(static_cast<int>(slot));
  }
  return true;
}

bool GPaneModel::StartManual() {
  GTourMaster& tour = TheTourMaster;
  Open(std::max(tour.PlayingNow, 0) / 2);
  // RankSort reorders the tournament's register itself; element 0 of order holds no player.
  Tours::RankSort(tour);
  // With a capacity of 10 and only 8 players in the order, the pairing cannot open; Leave undoes
  // the Ready mode that Open set.
  if (static_cast<int>(tour.order.size()) - 1 < capacity_) {
    Leave();
    return false;
  }
  for (std::size_t row = 1; row < tour.order.size(); ++row) {
    const auto slot = static_cast<int>(tour.order[row]);
    if (!tour.PlaysThisRound(slot)) continue;
    // The list is full before another player of the round fits, so the opening fails as a whole.
    if (static_cast<int>(list_.size()) >= capacity_) {
      Leave();
      return false;
    }
    list_.push_back(slot);
  }
  return true;
}

void GPaneModel::StartWith(std::vector<GBoard> copy, std::vector<int> list) {
  // An empty copy opens as zero boards and keeps Open's one-element copy, so element 0 still
  // exists. The list is taken without checking it against the capacity.
  Open(static_cast<int>(copy.size()) - 1);
  if (!copy.empty()) copy_ = std::move(copy);
  list_ = std::move(list);
}

void GPaneModel::Leave() {
  mode_ = PaneModes::Idle;
  copy_.clear();
  list_.clear();
  capacity_ = 0;
  takenOff_.clear();
  starting_.clear();
  picked_ = {};
  markedRow_ = 0;
}

void GPaneModel::SetStartingHandicaps(const std::vector<std::string>& texts) {
  // Rows follow the copy's boards; texts beyond them are never read.
  starting_.clear();
  for (std::size_t row = 1; row < copy_.size(); ++row) {
    const std::string text = HandicapTextOf(texts, row);
    if (!text.empty()) starting_.push_back(DrawMaster::MakeHandicap(static_cast<int>(row), text));
  }
}

void GPaneModel::ResetPick(bool keepMark) {
  picked_ = {};
  if (!keepMark) markedRow_ = 0;
  // An idle pane stays idle.
  if (mode_ != PaneModes::Idle) mode_ = PaneModes::Ready;
}

bool GPaneModel::ValidCell(const GPlace& place) const {
  return !place.inList && IsPlayerColumn(place.column) && place.row >= 1 &&
         place.row < static_cast<int>(copy_.size());
}

bool GPaneModel::ValidItem(const GPlace& place) const {
  return place.inList && place.index >= 0 && place.index < static_cast<int>(list_.size());
}

// Nothing is checked here; callers pass only places that SlotAt or ValidCell has accepted.
int& GPaneModel::PlaceSlot(const GPlace& place) {
  if (place.inList) return list_[static_cast<std::size_t>(place.index)];
  GBoard& board = copy_[static_cast<std::size_t>(place.row)];
  return place.column == PairColumns::Black ? board.black : board.white;
}

int GPaneModel::SlotAt(const GPlace& place) const {
  if (ValidItem(place)) return list_[static_cast<std::size_t>(place.index)];
  if (!ValidCell(place)) return 0;
  const GBoard& board = copy_[static_cast<std::size_t>(place.row)];
  return place.column == PairColumns::Black ? board.black : board.white;
}

// For copy {3,5} and list {5}, the sorted slots 3,5,5 hold equal neighbours, so the result is
// false. A list item of 0 or less fails at once.
bool GPaneModel::Consistent() const {
  std::vector<int> seen;
  for (std::size_t n = 1; n < copy_.size(); ++n) {
    for (const int slot : {copy_[n].black, copy_[n].white})
      if (slot != 0) seen.push_back(slot);
  }
  for (const int slot : list_) {
    if (slot <= 0) return false;
    seen.push_back(slot);
  }
  std::sort(seen.begin(), seen.end());
  return std::adjacent_find(seen.begin(), seen.end()) == seen.end();
}

void GPaneModel::Append(GMoveOutcome& out, int slot) {
  list_.push_back(slot);
  out.listEdits.push_back({GListEdit::Append, -1, slot});
}

void GPaneModel::RemoveItem(GMoveOutcome& out, int index) {
  list_.erase(list_.begin() + index);
  out.listEdits.push_back({GListEdit::Remove, index, 0});
}

void GPaneModel::SetItem(GMoveOutcome& out, int index, int slot) {
  list_[static_cast<std::size_t>(index)] = slot;
  out.listEdits.push_back({GListEdit::Set, index, slot});
}

// A board that gives back nobody removes the item, so the list never holds a 0.
void GPaneModel::TakeItemOrRemove(GMoveOutcome& out, int index, int slot) {
  if (slot != 0) {
    SetItem(out, index, slot);
  } else {
    RemoveItem(out, index);
  }
}

bool GPaneModel::AbandonPick() {
  if (mode_ != PaneModes::Picked) return false;
  ResetPick(true);
  return true;
}

void GPaneModel::ClearMark() { markedRow_ = 0; }

GMoveOutcome GPaneModel::Click(const GPlace& place) {
  GMoveOutcome out;
  if (mode_ == PaneModes::Idle) return out;
  // After a move, the next click starts a new pick and drops the last move's mark.
  if (mode_ == PaneModes::Ready || mode_ == PaneModes::Moved) ResetPick(false);
  // Only a player can be picked or be a target: an empty cell or a position
  // outside the list does nothing.
  if (SlotAt(place) == 0) return out;
  if (mode_ == PaneModes::Ready) {
    picked_ = place;
    mode_ = PaneModes::Picked;
    out.kind = GMoveOutcome::Picked;
    return out;
  }
  // Clicking the picked place again cancels the pick but keeps the mark.
  if (place == picked_) {
    ResetPick(true);
    out.kind = GMoveOutcome::SamePlace;
    return out;
  }
  if (picked_.inList && place.inList) {
    PairListed(out, picked_.index, place.index);
  } else if (picked_.inList) {
    MoveFromItem(out, place);
  } else {
    MoveFromCell(out, place);
  }
  // PairListed leaves the kind Ignored when no board has room, so the pick it dropped is not
  // replaced by a mark.
  if (out.kind != GMoveOutcome::Moved) return out;
  picked_ = {};
  mode_ = PaneModes::Moved;
  markedRow_ = out.updateRow;
  return out;
}

void GPaneModel::MoveFromCell(GMoveOutcome& out, const GPlace& target) {
  const int s = picked_.row;
  GBoard& board = copy_[static_cast<std::size_t>(s)];
  const bool pickedBlack = picked_.column == PairColumns::Black;
  const int picked = pickedBlack ? board.black : board.white;
  if (target.inList) {
    // The picked player (or stays) Black, the listed one White; the other
    // player of the board takes the listed one's place.
    const int other = pickedBlack ? board.white : board.black;
    // For board {7,9}, picking 9 and clicking list item 12 gives board {9,12}, and the item
    // becomes 7. For a board {7,0}, the item is removed.
    board = {picked, list_[static_cast<std::size_t>(target.index)]};
    TakeItemOrRemove(out, target.index, other);
  } else if (target.row == s) {
    // The own opponent: Black to White changes nothing, White to Black
    // swaps the colours.
    if (!pickedBlack) std::swap(board.black, board.white);
  } else {
    int& targetSlot = PlaceSlot(target);
    const int taken = targetSlot;
    targetSlot = 0;
    const int former = pickedBlack ? board.white : board.black;
    // For boards 2 {3,4} and 5 {8,6}, picking 4 and clicking 6 gives board 2 {4,6} and board 5
    // {8,0}, and 3 is appended to the list.
    board = {picked, taken};
    if (former != 0) Append(out, former);
    AddRow(out.changedRows, target.row);
  }
  AddRow(out.changedRows, s);
  out.updateRow = s;
  out.kind = GMoveOutcome::Moved;
}

void GPaneModel::MoveFromItem(GMoveOutcome& out, const GPlace& target) {
  const int t = target.row;
  GBoard& board = copy_[static_cast<std::size_t>(t)];
  const int listed = list_[static_cast<std::size_t>(picked_.index)];
  const GBoard before = board;
  // The clicked player always stays on the board as White against the listed player: for board
  // {3,4} and item 10, clicking 3 gives {10,3}, and the item becomes 4.
  if (target.column == PairColumns::Black) {
    board = {listed, before.black};
    TakeItemOrRemove(out, picked_.index, before.white);
  } else {
    board = {listed, before.white};
    TakeItemOrRemove(out, picked_.index, before.black);
  }
  AddRow(out.changedRows, t);
  out.updateRow = t;
  out.kind = GMoveOutcome::Moved;
}

void GPaneModel::PairListed(GMoveOutcome& out, int first, int second) {
  std::size_t b = 1;
  while (b < copy_.size() && copy_[b].black != 0 && copy_[b].white != 0) ++b;
  if (b >= copy_.size()) {
    // No board has room: the pick is dropped and nothing moves.
    ResetPick(true);
    return;
  }
  GBoard& board = copy_[b];
  const int alone = board.black != 0 ? board.black : board.white;
  board = {list_[static_cast<std::size_t>(first)], list_[static_cast<std::size_t>(second)]};
  if (alone != 0) Append(out, alone);
  // Removing the higher position first keeps the lower one valid: for items 2 and 5, item 5 goes,
  // then item 2.
  RemoveItem(out, std::max(first, second));
  RemoveItem(out, std::min(first, second));
  const int row = static_cast<int>(b);
  AddRow(out.changedRows, row);
  out.updateRow = row;
  out.shownBoard = row;
  out.kind = GMoveOutcome::Moved;
}

GMoveOutcome GPaneModel::Drop(const GPlace& source, const GPlace& target) {
  GMoveOutcome out;
  if (mode_ == PaneModes::Idle) return out;
  const int dragged = SlotAt(source);
  const bool onCell = ValidCell(target);
  // A drop onto the list is accepted whatever its index, because it only appends.
  if (dragged == 0 || (!onCell && !target.inList) || source == target) return out;
  if (source.inList && target.inList) return out;
  // A drop replaces whatever pick was waiting (its list position may move),
  // and the mark of the move before it.
  ResetPick(false);

  if (target.inList) {
    // The emptied cell gets no updateRow; only its handicap and comment are cleared.
    PlaceSlot(source) = 0;
    AddRow(out.clearedRows, source.row);
    AddRow(out.changedRows, source.row);
    Append(out, dragged);
  } else if (source.inList) {
    int& targetSlot = PlaceSlot(target);
    const int displaced = targetSlot;
    targetSlot = dragged;
    if (displaced != 0) {
      SetItem(out, source.index, displaced);
    } else {
      // The last item fills the gap, so that the list keeps no hole.
      const int last = static_cast<int>(list_.size()) - 1;
      if (source.index != last) SetItem(out, source.index, list_.back());
      RemoveItem(out, last);
    }
    AddRow(out.clearedRows, target.row);
    AddRow(out.changedRows, target.row);
    out.updateRow = target.row;
  } else {
    int& targetSlot = PlaceSlot(target);
    const int displaced = targetSlot;
    targetSlot = dragged;
    // Clearing the source after the target lets a drop onto the other colour of the same board
    // work: Black dragged onto White gives {0, dragged}, and the former White is appended.
    PlaceSlot(source) = 0;
    if (displaced != 0) Append(out, displaced);
    for (const int row : {source.row, target.row}) {
      AddRow(out.clearedRows, row);
      AddRow(out.changedRows, row);
    }
    out.updateRow = target.row;
  }
  out.kind = GMoveOutcome::Moved;
  return out;
}

bool GPaneModel::Complete() const {
  if (!list_.empty()) return false;
  for (std::size_t n = 1; n < copy_.size(); ++n) {
    // A board with exactly one player fails the check; for example {5,0} blocks the save, while an
    // empty board {0,0} is allowed.
    if ((copy_[n].black == 0) != (copy_[n].white == 0)) return false;
  }
  return true;
}

bool GPaneModel::HandicapsGood(const std::vector<std::string>& texts, GSaveOutcome& out) const {
  for (std::size_t row = 1; row < copy_.size(); ++row) {
    int stones = 0;
    int komi = 0;
    // Every row is checked, blank texts included, and the first text that is not accepted stops
    // the check with its row and code.
    const int code = DrawMaster::ParseHandicap(HandicapTextOf(texts, row), stones, komi);
    if (code != DrawMaster::HandicapCodes::Accepted) {
      out = {GSaveOutcome::BadHandicap, static_cast<int>(row), code};
      return false;
    }
  }
  return true;
}

GSaveOutcome GPaneModel::SaveEdit(const std::vector<std::string>& handicapTexts) {
  GSaveOutcome out;
  if (!Editing() || !Complete()) return {GSaveOutcome::Unplaced, 0, 0};
  // A bad H+K text would be saved as whatever part of it could be read.
  if (!HandicapsGood(handicapTexts, out)) return out;
  std::list<DrawMaster::GHandicap> edited;
  for (std::size_t row = 1; row < copy_.size(); ++row) {
    const std::string text = HandicapTextOf(handicapTexts, row);
    if (!text.empty()) edited.push_back(DrawMaster::MakeHandicap(static_cast<int>(row), text));
  }
  // The whole tournament is copied first, so a failed write or a throw can put memory back as it
  // was.
  GTourMaster before = TheTourMaster;
  // SaveDraw receives a copy, so starting_ stays as it was whatever SaveDraw does with its
  // argument.
  std::list<DrawMaster::GHandicap> starting = starting_;
  try {
    DrawMaster::SaveDraw(copy_, starting, edited);
    DrawMaster::FitRoomSizes();
    TheTourMaster.Recount();
    TheTourMaster.UpdateState();
    if (!TheTourMaster.SaveTournament()) {
      // The failure is reported; memory goes back to agree with the file.
      TheTourMaster = std::move(before);
      return {GSaveOutcome::WriteFailed, 0, 0};
    }
  } catch (...) {
    // The tournament is restored and the exception passes on, and the edit stays open.
    TheTourMaster = std::move(before);
    throw;
  }
  Leave();
  // Here out is still Saved, because HandicapsGood only writes it when it fails.
  return out;
}

GSaveOutcome GPaneModel::CommitManual(const std::vector<std::string>& handicapTexts, int& paired) {
  paired = 0;
  if (!Editing()) return {GSaveOutcome::Unplaced, 0, 0};
  for (std::size_t row = 1; row < copy_.size(); ++row) {
    const GBoard& board = copy_[row];
    // Boards with an empty place are skipped; three full boards give paired 6.
    if (board.black == 0 || board.white == 0) continue;
    const int code =
        DrawMaster::SetBoardHandicap(static_cast<int>(row), board, HandicapTextOf(handicapTexts, row));
    if (code != DrawMaster::HandicapCodes::Accepted)
      return {GSaveOutcome::BadHandicap, static_cast<int>(row), code};
    paired += 2;
  }
  Leave();
  return {};
}

}  // namespace PaneGUI
