// The rating export dialog's model: Save asks before it replaces the
// proposed file and takes the tube's own path; Save As takes the name
// chosen as it stands; neither changes anything when declined.

#include "dialogs/GoRTube.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "tools/UiServices.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace BoxResult = Platform::BoxResult;
using TestSupport::TestFolder;

class GoRTubeTest : public testing::Test {
 protected:
  // draft proposes an export file in the test folder, with two lines.
  void SetUp() override {
    TestSupport::BuildRegister(4, 0, "tube.kpf");
    draft.path = TestFolder() / "tube.h9";
    draft.lines = {QStringLiteral(";CL[X]"), QStringLiteral(";EV[tourname]")};
  }
  // Removes any file that Save wrote; errors go into ignored_ instead of throwing.
  void TearDown() override { fs::remove(draft.path, ignored_); }

  TestSupport::FakeUiServices ui_;
  ExportMaster::RatingDraft draft;
  const QStringList edited = {QStringLiteral(";EV[Cup]")};
  std::error_code ignored_;
};

TEST_F(GoRTubeTest, SaveAsksOnlyAboutAnExistingFileAndKeepsEverythingOnNo) {
  // The tube starts on the draft's path and points at the draft's own lines, so a save shows up in
  // draft.lines.
  GoRGUI::GoRTube tube(draft);
  EXPECT_EQ(tube.path, draft.path);
  EXPECT_EQ(tube.lines, &draft.lines);

  // No file of that name: no question.
  EXPECT_TRUE(tube.Save(edited));
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(draft.lines, edited);

  // Once a file exists at the path, Save asks first, naming the path in the box; No returns false
  // and changes neither the lines nor the path.
  TestSupport::WriteFileBytes(draft.path, "old");
  GoRGUI::GoRTube again(draft);
  const QStringList before = draft.lines;
  ui_.setNextAnswer(BoxResult::No);
  EXPECT_FALSE(again.Save({QStringLiteral("other")}));
  ASSERT_EQ(ui_.boxes().size(), 1U);
  EXPECT_EQ(ui_.boxes()[0].caption, "FILE WARNING");
  EXPECT_NE(ui_.boxes()[0].text.find(draft.path.string()), std::string::npos);
  EXPECT_EQ(draft.lines, before);
  EXPECT_EQ(again.path, draft.path);

  // Yes on the same tube replaces the lines.
  ui_.setNextAnswer(BoxResult::Yes);
  EXPECT_TRUE(again.Save({QStringLiteral("other")}));
  EXPECT_EQ(draft.lines, QStringList{QStringLiteral("other")});
}

TEST_F(GoRTubeTest, SaveAsTakesTheNameAsChosenOrNothingWhenCancelled) {
  GoRGUI::GoRTube tube(draft);
  GoRGUI::ExportDialog dialog;
  dialog.title = "EXPORT Web List - last";
  const QStringList before = draft.lines;
  // No file name is queued on the fake chooser, so this first SaveAs is declined: it returns
  // false, and the path and lines stay unchanged.
  EXPECT_FALSE(tube.SaveAs(dialog, edited));
  EXPECT_EQ(tube.path, draft.path);
  EXPECT_EQ(draft.lines, before);

  ui_.setNextFileName(TestFolder() / "typed");
  EXPECT_TRUE(tube.SaveAs(dialog, edited));
  EXPECT_EQ(tube.path, TestFolder() / "typed");
  EXPECT_EQ(draft.lines, edited);
  // Both SaveAs calls asked for a file; the second request is the one checked.
  ASSERT_EQ(ui_.fileRequests().size(), 2U);
  const TestSupport::FileRequest& asked = ui_.fileRequests()[1];
  EXPECT_TRUE(asked.save);
  // The chooser keeps the title the last export gave it.
  EXPECT_EQ(asked.caption, "EXPORT Web List - last");
  EXPECT_EQ(asked.filter, "Results for Rating(*.h9)");
  EXPECT_EQ(asked.startFolder, TestFolder());
  EXPECT_EQ(asked.suggestedName, "tube.h9");

  // ClearPath leaves the tube with an empty path.
  tube.ClearPath();
  EXPECT_TRUE(tube.path.empty());
}

}  // namespace
