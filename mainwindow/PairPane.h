#pragma once
// The draw-editing pane: while the draw is edited (or paired by hand) it
// holds the edit copy of the round's boards in its model, shows it in the
// draw grid, lays the list of unpaired players over the results grid, and
// moves players between the two by pick-and-place and by drag and drop.
// Nothing reaches the tournament until SaveEdit (or CommitManual).

#include "mainwindow/DragPlayer.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PaneModel.h"
#include "mainwindow/ResultGrid.h"
#include "mainwindow/UpsetList.h"

#include <memory>
#include <string>

class QMimeData;

namespace PaneGUI {

class GPairPane;

// The pick of pick-and-place as the draw grid frames it: the picked column
// and row (0 none) and the board row of the last move (0 none).
class GClickPlayer {
 public:
  explicit GClickPlayer(GPairPane* pane) : pane_(pane) {}

  // Nothing picked, no mark; the pane ready (mode 1). keepMark keeps the
  // mark (Escape, or a drag starting).
  void Reset(bool keepMark = false);
  // One step of pick-and-place from the draw grid's current cell
  // (FromGrid) or the list's selected item (FromList).
  static constexpr int FromGrid = 0;
  static constexpr int FromList = 1;
  void Click(int source);

  int Column = 0;
  int Row = 0;
  int MarkedRow = 0;

 private:
  GPairPane* pane_;
};

class GPairPane final : public PairGUI::PairPaneLink, public UpsetGUI::ListPaneLink {
 public:
  // Links the draw grid and the list back to the pane and the grid's
  // highlights to the pick; the list covers the results grid while editing.
  GPairPane(PairGUI::GPairGrid* drawGrid, ResGUI::GResGrid* results, UpsetGUI::GUpsetList* list);
  ~GPairPane() override;
  GPairPane(const GPairPane&) = delete;
  GPairPane& operator=(const GPairPane&) = delete;

  // Opens the edit of the viewed round (false when its round lies outside
  // the rules' rounds) or a manual pairing (false when the register cannot
  // hold the list); either hides the results grid under the list.
  bool StartEdit();
  bool StartManual();
  // Writes the edit back into the round and the file and leaves the edit.
  // False, the edit going on and nothing written, while a player is
  // unplaced (the caller says so) or an H+K text is bad (its box shown, the
  // H+K editor on the row).
  bool SaveEdit();
  // Stores the complete boards as fixed games (paired counts the players)
  // and leaves the edit; false at a bad H+K text, as SaveEdit.
  bool CommitManual(int& paired);
  // Ends the edit without writing: the list hidden, nothing picked.
  bool LeaveEdit();
  // The draw grid and the results grid from the tournament, the results
  // grid shown.
  void ShowDraw();
  // The grids laid out again and, while editing, the list over the results.
  void Layout();

  // PairPaneLink
  PaneModes Mode() const override { return model_.Mode(); }
  int CheckHandicap(const std::string& text) override;
  void ClickPlayer() override { Pick.Click(GClickPlayer::FromGrid); }
  void DropPick() override;

  // The status message (0: cleared).
  void Status(int message) override;
  // The list's click on its selected item.
  void ClickListed() override { Pick.Click(GClickPlayer::FromList); }
  // Escape or the start of a drag: a waiting pick is dropped, both
  // selections cleared, "Pair edit abandoned" shown. False when none waited.
  bool AbandonPick() override;
  // A drag from the list's item (null when there is none).
  QMimeData* DragFromList(int index) override;
  // Whether the data may be dropped on the list; a drop there.
  bool ListTakes(const QMimeData& data) const override;
  void DropOnList(const QMimeData& data) override;
  // A drag from the list is over: the grid no longer scrolls for it.
  void EndListDrag() override;

  const GPaneModel& Model() const { return model_; }
  GClickPlayer Pick{this};

 private:
  friend class GClickPlayer;
  // The copy and the list shown afresh from the model.
  void ShowCopy();
  void FillList();
  void CoverResults();
  // The move's changes shown: list items, player cells, emptied H+K and
  // comments, the board filled, the changed row's pair worked out anew.
  void ShowOutcome(const GMoveOutcome& out);
  void FollowPick();
  void ClearSelections();
  void EnterDragMode();
  void LeaveDragMode();
  // A drop on the draw grid, and whether it may be made.
  bool GridTakes(const QMimeData& data, int column, int row) const;
  void DropOnGrid(const QMimeData& data, int column, int row);
  void ApplyDrop(const QMimeData& data, const GPlace& target);
  std::vector<std::string> HandicapTexts() const;
  bool RefuseHandicap(const GSaveOutcome& out);

  PairGUI::GPairGrid* grid_;
  ResGUI::GResGrid* results_;
  UpsetGUI::GUpsetList* list_;
  GPaneModel model_;
  // The bands beside the draw grid that scroll it during a drag.
  std::unique_ptr<GDragBands> bands_;
};

}  // namespace PaneGUI
