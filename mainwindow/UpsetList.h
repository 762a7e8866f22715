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

class QMimeData;

namespace UpsetGUI {

// What the list asks of the pane that edits the draw.
class ListPaneLink {
 public:
  virtual ~ListPaneLink() = default;
  // The status message (0: cleared).
  virtual void Status(int message) = 0;
  // The list's click on its selected item.
  virtual void ClickListed() = 0;
  // A waiting pick dropped; false when none waited.
  virtual bool AbandonPick() = 0;
  // A drag from the item (null when there is none), and its end.
  virtual QMimeData* DragFromList(int index) = 0;
  virtual void EndListDrag() = 0;
  // Whether the data may be dropped on the list; a drop there.
  virtual bool ListTakes(const QMimeData& data) const = 0;
  virtual void DropOnList(const QMimeData& data) = 0;

 protected:
  ListPaneLink() = default;
  ListPaneLink(const ListPaneLink&) = default;
  ListPaneLink& operator=(const ListPaneLink&) = default;
};

// Hides control, gives it the left, top, width and height of over (both in
// one parent) and shows it.
void OverlayControl(QWidget* control, const QWidget* over);

class GUpsetList : public QListWidget {
  Q_OBJECT

 public:
  // Hidden, one column, unsorted, in parent.
  explicit GUpsetList(QWidget* parent);

  // The pane it works for; null: none (nothing is picked or dropped).
  void SetPane(ListPaneLink* pane) { pane_ = pane; }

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

  ListPaneLink* pane_ = nullptr;
  QWidget* covered_ = nullptr;
  ToolsGUI::PressTracker press_;
  int pressIndex_ = -1;
};

}  // namespace UpsetGUI
