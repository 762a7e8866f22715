#pragma once
// The main window's status bar: two panels, panel 0 for the message of the
// moment, panel 1 for the name of the tournament state.

#include <QStatusBar>

#include <string>

class QLabel;

namespace ToolsGUI {

class StatusLine : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  // Sets a panel's text (1252 bytes); panel 0 or 1, any other is ignored.
  void SetPanelText(int panel, const std::string& text);
  // A panel's text in 1252 bytes; empty for any other panel.
  std::string PanelText(int panel) const;

 private:
  QLabel* panels_[2];
};

}  // namespace ToolsGUI
