#pragma once
// F1 as the director presses it on a control, with the program's own help
// page in the start folder's "Help", so that a test sees which topic opens.

#include "common/TestFolder.h"
#include "prefs/Paths.h"
#include "widgets/HelpViewer.h"

#include <QTest>
#include <QWidget>

#include <filesystem>

namespace TestSupport {

// The checked-in page of helpFile ("Rules.hlp": "Rules.html") copied into
// the start folder's "Help".
inline void InstallHelpPage(const char* helpFile) {
  const std::filesystem::path page = std::filesystem::path(helpFile).replace_extension(".html");
  std::filesystem::create_directories(HelpPath(""));
  std::filesystem::copy_file(SourcePath("resources/help/" + page.string()), HelpPath(page),
                             std::filesystem::copy_options::overwrite_existing);
}

// The topic that F1 on control opens: 0 for the top of the page, -1 when no
// help window opened.
inline int TopicOnF1(QWidget& control) {
  ToolsGUI::CloseHelpViewer();
  QTest::keyClick(&control, Qt::Key_F1);
  if (!ToolsGUI::HelpViewerVisible()) return -1;
  return ToolsGUI::HelpViewerSource().fragment().toInt();
}

}  // namespace TestSupport
