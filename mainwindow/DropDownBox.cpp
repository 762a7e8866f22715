#include "mainwindow/DropDownBox.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <utility>

namespace RegPanelGUI {

DropDownBox::DropDownBox(QWidget* parent, std::function<bool()> refuses)
    : QComboBox(parent), refuses_(std::move(refuses)) {}

bool DropDownBox::TakeRefusedChoice() { return std::exchange(listRefused_, false); }

void DropDownBox::showPopup() {
  listRefused_ = refuses_();
  QComboBox::showPopup();
}

// The keys reach the box itself only while its list is closed (the open
// list takes them), so a choice made with them is not one from the list.
void DropDownBox::keyPressEvent(QKeyEvent* event) {
  listRefused_ = false;
  QComboBox::keyPressEvent(event);
}

void DropDownBox::wheelEvent(QWheelEvent* event) {
  listRefused_ = false;
  QComboBox::wheelEvent(event);
}

}  // namespace RegPanelGUI
