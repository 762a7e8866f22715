#pragma once
// The round box and the bar boxes: combo boxes that ask the window, as their
// list drops down, whether it may be used (a changed player waiting in the
// Edit Player form is pointed out at once). The list still drops down; an
// item then chosen from it is to be ignored. Only that choice is: the box
// forgets the refusal as soon as it is used any other way (the arrow keys
// or the wheel on the closed box, or its list dropped down again).

#include <QComboBox>

#include <functional>

class QKeyEvent;
class QWheelEvent;

namespace RegPanelGUI {

class DropDownBox final : public QComboBox {
 public:
  // refuses is asked each time the list drops down; it returns true when
  // the list may not be used (and has told the director why).
  DropDownBox(QWidget* parent, std::function<bool()> refuses);

  // True, once, when the item just chosen came from a list that was
  // refused as it dropped down.
  bool TakeRefusedChoice();

  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  std::function<bool()> refuses_;
  bool listRefused_ = false;  // the list last dropped down was refused, and nothing chosen since
};

}  // namespace RegPanelGUI
