#include "widgets/StatusLine.h"

#include "tools/Text.h"

#include <QLabel>

namespace ToolsGUI {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), panels_{new QLabel(this), new QLabel(this)} {
  setSizeGripEnabled(false);
  for (QLabel* panel : panels_) {
    panel->setTextFormat(Qt::PlainText);
    // Without a size grip the state's panel ends at the window's edge: a
    // margin keeps its last letter off the frame.
    panel->setContentsMargins(4, 0, 4, 0);
  }
  panels_[0]->setMinimumWidth(0);
  addWidget(panels_[0], 1);
  addPermanentWidget(panels_[1]);
}

void StatusLine::SetPanelText(int panel, const std::string& text) {
  if (panel < 0 || panel > 1) return;
  panels_[panel]->setText(Tools::ToAnsi(text));
}

std::string StatusLine::PanelText(int panel) const {
  if (panel < 0 || panel > 1) return {};
  return Tools::ToStd(panels_[panel]->text());
}

}  // namespace ToolsGUI
