#pragma once
// What the draw-editing pane decides, without a window: the edit copy of the
// round's boards, the list of players without a place, the pick-and-place
// moves and the drops of a drag, and the writing of the copy back into the
// round. The pane shows what the model holds: after each move it redraws the
// rows and list items the outcome names, in the outcome's order.
//
// Players are named by slot (their position in the tournament's player
// list); 0 is an empty place. Board n of the copy is element n (element 0
// holds no board) and is shown in row n of the draw grid. Nothing here
// writes the tournament or its file before SaveEdit or CommitManual.

#include "draw/DrawEdits.h"
#include "model/Board.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace PaneGUI {

// The pane's modes.
enum class PaneModes : std::uint8_t {
  Idle,    // no editing
  Ready,   // editing, nothing picked
  Picked,  // a player picked, waiting for his target
  Moved,   // a move has just been made
};

// The columns of the draw grid.
namespace PairColumns {
inline constexpr int Number = 0;
inline constexpr int Black = 1;
inline constexpr int Handicap = 2;
inline constexpr int White = 3;
inline constexpr int Comment = 4;
}  // namespace PairColumns

// A place a player is picked from, dragged from or put on: a Black or White
// cell of a board row, or an item of the list.
struct GPlace {
  bool inList = false;
  int column = 0;  // PairColumns::Black or White; 0 in the list
  int row = 0;     // the board; 0 in the list
  int index = -1;  // the list position; -1 on the grid

  static GPlace Cell(int column, int row) { return {false, column, row, -1}; }
  static GPlace Item(int index) { return {true, 0, 0, index}; }
  bool operator==(const GPlace&) const = default;
};

// One change of the list, which the list box repeats in the same order.
struct GListEdit {
  enum Kind { Append, Remove, Set };
  Kind kind = Append;
  int index = -1;  // the position removed or set; -1 for Append
  int slot = 0;    // the player appended or set
  bool operator==(const GListEdit&) const = default;
};

// What a click or a drop did.
struct GMoveOutcome {
  enum Kind {
    Ignored,    // nothing to do with this place: nothing changed
    Picked,     // the player is picked, waiting for his target
    SamePlace,  // the target was the picked place: the pick is dropped
    Moved,      // the copy and the list changed as the lists below say
  };
  Kind kind = Ignored;
  std::vector<GListEdit> listEdits;
  // Rows whose Black and White cells changed.
  std::vector<int> changedRows;
  // Rows whose handicap and comment are emptied (a drop's rows).
  std::vector<int> clearedRows;
  // The row whose handicap, comment and warnings are worked out anew; 0 none.
  int updateRow = 0;
  // The board filled by pairing two listed players: scrolled into view and
  // numbered; 0 none.
  int shownBoard = 0;
};

// Why SaveEdit or CommitManual stopped.
struct GSaveOutcome {
  enum Kind {
    Saved,
    Unplaced,     // a listed player or a board with one player: nothing changed
    BadHandicap,  // the handicap text of row is bad (ParseHandicap's code)
    WriteFailed,  // the file could not be written: memory put back as it was
  };
  Kind kind = Saved;
  int row = 0;
  int code = 0;
};

// The edit copy, the list and the pick (see the top of this file).
class GPaneModel {
 public:
  // Both openings read TheTourMaster.
  // Opens an edit of the tournament's viewed round: a copy of the larger of
  // its board count and half the players to pair; players who leave the
  // round are taken off their boards (TakenOffRows names those rows), those
  // who join it or have no opponent make the list. False, nothing opened,
  // when the viewed round lies outside the rules' rounds.
  bool StartEdit();
  // Opens a manual pairing of the viewed round: half the players to pair
  // in empty boards, every player of the round in the list in rank order
  // (the register is rank-sorted). False, nothing opened, when the order or
  // the list cannot hold them.
  bool StartManual();
  // Opens an edit on a copy and a list made elsewhere (element 0 of copy
  // holds no board); the list may hold twice the boards.
  void StartWith(std::vector<GBoard> copy, std::vector<int> list);
  // Closes the edit: mode Idle, copy, list and handicaps emptied.
  void Leave();

  // The handicaps shown when editing began, from the H+K texts by row
  // (element 0 unused); empty texts name no handicap.
  void SetStartingHandicaps(const std::vector<std::string>& texts);

  // One step of pick-and-place at place (a non-empty cell or an item).
  GMoveOutcome Click(const GPlace& place);
  // A drag from source let go on target; any pick waiting is dropped first.
  // A drop that is not allowed changes nothing (Ignored).
  GMoveOutcome Drop(const GPlace& source, const GPlace& target);
  // Nothing picked and the pane ready (mode Ready) unless idle; the mark
  // removed unless keepMark.
  void ResetPick(bool keepMark);
  // Drops a waiting pick (Escape, or the start of a drag), the mark kept;
  // true when there was one.
  bool AbandonPick();
  // The mark of the last move removed (a drag begins after a move).
  void ClearMark();

  // No listed player and no board with one player.
  bool Complete() const;
  // Writes the copy into the round when Complete and every H+K text (by
  // row) is good: boards renumbered, changed pairs made fixed games, the
  // rooms fitted, statistics and state updated, the file written (all in
  // TheTourMaster). A failed
  // write puts the tournament in memory back as it was. Saved leaves the
  // edit (Leave); any other outcome keeps it open and unchanged.
  GSaveOutcome SaveEdit(const std::vector<std::string>& handicapTexts);
  // Makes every complete board, in board order, a fixed game with the
  // stones and komi of its row's H+K text; paired counts its players. Stops
  // at the first bad text (the boards before it stay fixed games). Saved
  // leaves the edit. The file is the caller's to write.
  GSaveOutcome CommitManual(const std::vector<std::string>& handicapTexts, int& paired);

  // The player of a place; 0 for an empty or unknown place.
  int SlotAt(const GPlace& place) const;
  // Every slot at most once in the copy and the list together.
  bool Consistent() const;

  PaneModes Mode() const { return mode_; }
  bool Editing() const { return mode_ != PaneModes::Idle; }
  const std::vector<GBoard>& Copy() const { return copy_; }
  const std::vector<int>& List() const { return list_; }
  // The list positions the edit was sized for (twice the boards).
  int ListCapacity() const { return capacity_; }
  const std::vector<int>& TakenOffRows() const { return takenOff_; }
  const std::list<DrawMaster::GHandicap>& StartingHandicaps() const { return starting_; }

  // The pick: the picked place (row 0 and index -1 when none) and the board
  // row of the last move (0 none).
  const GPlace& PickedPlace() const { return picked_; }
  int MarkedRow() const { return markedRow_; }

 private:
  void Open(int boards);
  int& PlaceSlot(const GPlace& place);
  bool ValidCell(const GPlace& place) const;
  bool ValidItem(const GPlace& place) const;
  void Append(GMoveOutcome& out, int slot);
  void RemoveItem(GMoveOutcome& out, int index);
  void SetItem(GMoveOutcome& out, int index, int slot);
  void TakeItemOrRemove(GMoveOutcome& out, int index, int slot);
  void MoveFromCell(GMoveOutcome& out, const GPlace& target);
  void MoveFromItem(GMoveOutcome& out, const GPlace& target);
  void PairListed(GMoveOutcome& out, int first, int second);
  bool HandicapsGood(const std::vector<std::string>& texts, GSaveOutcome& out) const;

  PaneModes mode_ = PaneModes::Idle;
  std::vector<GBoard> copy_;
  std::vector<int> list_;
  int capacity_ = 0;
  std::vector<int> takenOff_;
  std::list<DrawMaster::GHandicap> starting_;
  GPlace picked_;
  int markedRow_ = 0;
};

// The pane's name text of a player by the ScreenNameStyle preference; empty
// for slot 0.
std::string PaneNameText(int slot);

}  // namespace PaneGUI
