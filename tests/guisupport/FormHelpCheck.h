#pragma once
// The help a dialog form offers, as the director reaches it: the Help
// button and F1 on each control.

#include "common/FakeUiServices.h"
#include "guisupport/Children.h"
#include "guisupport/HelpKey.h"
#include "prefs/Paths.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace TestSupport {

// The form's "HelpBtn" asks ui for the main topic of helpFile and leaves the
// form open; with the help page installed, F1 on each named control opens
// its topic.
inline void ExpectHelpTopics(QWidget& form, FakeUiServices& ui, const char* helpFile, int mainTopic,
                             std::initializer_list<std::pair<const char*, int>> controlTopics) {
  InstallHelpPage(helpFile);
  QTest::mouseClick(Child<QPushButton>(form, "HelpBtn"), Qt::LeftButton);
  ASSERT_EQ(ui.helpCalls().size(), 1u);
  EXPECT_EQ(ui.helpCalls()[0].file, HelpPath(helpFile));
  EXPECT_EQ(ui.helpCalls()[0].context, mainTopic);
  EXPECT_TRUE(form.isVisible());
  for (const auto& [control, topic] : controlTopics)
    EXPECT_EQ(TopicOnF1(*Child<QWidget>(form, control)), topic) << control;
}

}  // namespace TestSupport
