#pragma once
// Two controls of the Edit Player form that the program draws itself.
//
// The Reg tick box shows the player's registration mark: a dot (not
// registered), a yellow tick (registered), a black tick (joins the viewed
// round's draw) or a white tick (leaves it). Until a round has been drawn a
// click or a key toggles registered and not registered; after that the mark
// follows the Playing column of the viewed round in the games grid.
//
// The games grid has one row per round with the player's game in it:
// playing mark (a tick, or "..." for a round he sits out), opponent,
// colour, float, handicap stones, komi and result. Clicking the Playing
// cell, or typing a letter or digit on it, switches whether he plays that
// round; only the viewed round and, while the viewed round is the latest
// drawn, the rounds after it may change. A change of the viewed round's mark
// turns the Reg mark into the joining or the leaving mark.

#include "playereditor/FieldOwner.h"
#include "widgets/StringGrid.h"

#include <QWidget>

#include <vector>

namespace PlayerEditGUI {

// What the games grid asks of the form besides the common part.
class GGameGridOwner : public virtual GFieldOwner {
 public:
  // Recomputes the score display after a change of field kind (EditFields:
  // Rounds for the playing marks).
  virtual void RecomputeMMS(int kind) = 0;
};

// Looks of the tick box.
namespace TickLooks {
inline constexpr int Normal = 0;
inline constexpr int Focused = 1;
inline constexpr int Disabled = 2;
}  // namespace TickLooks

// The Reg tick box (see the top of this file).
class GTickBox final : public QWidget {
  Q_OBJECT

 public:
  // Hidden, filling panel (by a layout of the panel's own) less a
  // one-pixel border, with a tab stop and the hint 7016; mark not
  // registered, look normal.
  GTickBox(QWidget* panel, GFieldOwner* owner);

  // The mark shown (PlayerMaster::TickMarks, 0 to 3); any other value
  // shows the bare background.
  int Mark() const { return mark_; }
  void SetMark(int mark);
  // TickLooks; any other value shows the bare background.
  int Look() const { return look_; }
  void SetLook(int look);

  // A click: the focus, and before the first draw the mark toggled
  // between registered and not registered.
  void ClickTick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Every key ends here: Enter saves, Esc puts the model's mark back (or,
  // with the model's mark shown, closes the form), any other key without
  // Shift clicks the box. Tab moves on as anywhere.
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Entering shows a pending error of another field.
  void EnterTick();
  // Leaving checks the mark.
  void ExitTick();
  PlayerMaster::MEditPlayerTube& Tube() const { return owner_->Tube(); }

  GFieldOwner* owner_;
  int mark_ = 0;
  int look_ = TickLooks::Normal;
  bool enterOk_ = false;  // entering showed no pending field error
  GFocusTrack focusTrack_;
};

// The games grid (see the top of this file).
class GGameGrid final : public ToolsGUI::StringGrid {
  Q_OBJECT

 public:
  // Hidden, in parent, at least the designed size, eight columns, the
  // header row and the round column fixed, rows 21 pixels high. tickBox is
  // the Reg box whose mark follows the viewed round.
  GGameGrid(QWidget* parent, GGameGridOwner* owner, GTickBox* tickBox);

  // The rounds from the tournament into the model, then titles, one row per
  // round, the scroll bar when they do not fit and the column widths (the
  // Opponent column takes what the others leave).
  void LayoutGrid();
  // Every game cell from the model; no cell selected.
  void FillGames();
  // bits[r - 1] := round r's Playing cell shows playing (r = 1 up to the
  // vector's size).
  void StoreMarks(std::vector<bool>& bits) const;
  // The form's changed bit of the playing marks, while the Playing column
  // is current.
  void UpdateChanged();
  // Focuses the grid on the Playing cell of the viewed round.
  void FocusViewedRound();

  // Round row's Playing cell shows playing (its text does not begin with
  // ".").
  bool PlayingInRow(int row) const;

 protected:
  void DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                const ToolsGUI::CellState& state) override;
  // A click, or a letter or digit, on a Playing cell that may change
  // toggles it.
  void Click() override;
  // Enter saves; Esc puts the current cell's text back, or closes the form
  // when the cell shows the model's; a letter or digit toggles; any other
  // key moves about the grid.
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
  // The layout gives the grid its size: the scroll bar and the Opponent
  // column follow it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The scroll bar when the rounds do not fit, and the column widths.
  void FitColumns();
  void ToggleCell();
  void GridKeyDown(int& key, Qt::KeyboardModifiers shift);
  // Whether round row's Playing cell may change now.
  bool MayToggle(int column, int row) const;
  // The Reg mark after round row's Playing cell changed.
  void FollowViewedRound(int row);
  PlayerMaster::MEditPlayerTube& Tube() const { return owner_->Tube(); }

  GGameGridOwner* owner_;
  GTickBox* tickBox_;
  bool keyMove_ = false;  // the current click follows a keyboard move: no toggle
  bool fitting_ = false;  // the columns are being fitted to the grid's size
};

}  // namespace PlayerEditGUI
