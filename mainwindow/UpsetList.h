#pragma once
// The list of the players who have no place on a board while the draw is
// edited or paired by hand. It lies exactly over the results grid while
// editing and is hidden otherwise. Its items are name texts; the player of
// each item (his slot) travels with it. A click on an item hands it to the
// pane's pick-and-place; a press that moves beyond the system's drag
// distance drags the player instead, and players dragged from the draw grid
// may be dropped on it.

#include "widgets/Grid.h"

#include <QListWidget>

#include <string>

namespace PaneGUI {
class GPairPane;
}

namespace UpsetGUI {

// Hides control, gives it the left, top, width and height of over (both in
// one parent) and shows it.
void OverlayControl(QWidget* control, const QWidget* over);

class GUpsetList : public QListWidget {
  Q_OBJECT

 public:
  // Hidden, one column, unsorted, in parent.
  explicit GUpsetList(QWidget* parent);

  // The pane it works for; null: none (nothing is picked or dropped).
  void SetPane(PaneGUI::GPairPane* pane) { pane_ = pane; }

  // Appends an item for the player of slot.
  void AddPlayer(const std::string& text, int slot);
  // Removes the item; those behind it move up. Nothing outside the list.
  void DeletePlayer(int index);
  // Replaces the item; nothing outside the list.
  void SetPlayer(int index, const std::string& text, int slot);
  // The player of the item; 0 outside the list.
  int SlotAt(int index) const;

  // Lies over control from now on, following it as the window is resized,
  // and shows itself there.
  void Cover(QWidget* control);
  // Hides itself and stops following.
  void Uncover();

  // The list's click: with no item under the press the status message
  // "You must select a player from the list", else the item picked or placed.
  void DropPlayer();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Takes(const QDropEvent& event) const;

  PaneGUI::GPairPane* pane_ = nullptr;
  QWidget* covered_ = nullptr;
  ToolsGUI::PressTracker press_;
  int pressIndex_ = -1;
};

}  // namespace UpsetGUI
