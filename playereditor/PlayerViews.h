#pragma once
// What the Edit Player form asks of the windows that show the players: the
// register grid and, once a round is drawn, the draw side. The main window
// implements it; tests stand in for it.

#include <string>

class GPlayer;

namespace PlayerEditGUI {

class PlayerViews {
 public:
  virtual ~PlayerViews() = default;

  // The form moves to register row (the new-player row after the last
  // player): the player loaded and shown, the grid's cursor on his row.
  virtual void EditPlayer(int row) = 0;
  // The register row of player shown anew.
  virtual void ShowPlayerRow(const GPlayer& player, int row) = 0;
  // The grid's editing ended after a save; with addRow a new-player row is
  // added below the player just added.
  virtual void EndRegRowEdit(bool addRow) = 0;
  // The form was closed: the grid leaves its editing mode.
  virtual void EndPlayerEdit() = 0;
  // The label by which the form names a register row while scrolling.
  virtual std::string RegRowLabel(int row) = 0;
  // The draw's board of the player just saved shown anew.
  virtual void RefreshPlayerBoard() = 0;
  // The selection of the draw and results grids cleared (the form looked at
  // a paired player).
  virtual void ClearDrawSelection() = 0;

 protected:
  PlayerViews() = default;
  PlayerViews(const PlayerViews&) = default;
  PlayerViews& operator=(const PlayerViews&) = default;
};

}  // namespace PlayerEditGUI
