/*
 * Checks ChangePreferences, which applies a PrefsChoice to the global ThePrefs and reports three
 * things: whether it saved, whether the draw grid must be filled again, and which status to show.
 * SetUp saves ThePrefs first, so every test starts with a preferences file that matches memory.
 * That saved file is the baseline the full-disk test compares byte for byte.
 */
#include "commands/PrefsChange.h"

#include "common/FakeUiServices.h"
#include "common/FullDisk.h"
#include "common/TestFolder.h"
#include "prefs/Paths.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SettingsMaster::ChangePreferences;
using SettingsMaster::PrefsChoice;

// The current window bounds handed to each change; the window test expects them written to the
// file as "10 20 810 620".
constexpr PrefsMaster::WindowBounds WindowNow{10, 20, 810, 620};

class PrefsChangeTest : public testing::Test {
 protected:
  // The save gives the full-disk test a file to read as its "before" state, and a failed save must
  // leave that file untouched.
  void SetUp() override { ASSERT_TRUE(ThePrefs.Save()); }
  static std::string PrefsFileBytes() { return TestSupport::ReadFileBytes(AppPath(FileNames::PrefsFile)); }

  TestSupport::FakeUiServices ui_;
};

// Only the screen flags and ScreenNameStyle set drawViewChanged; colours and the printed name
// style save without it.
TEST_F(PrefsChangeTest, OnlyTheDrawGridsOwnValuesAskForItToBeFilledAgain) {
  const struct {
    const char* change;
    void (*edit)(PrefsChoice&);
    bool drawViewChanged;
  } cases[] = {
      {"nothing", [](PrefsChoice&) {}, false},
      {"a colour", [](PrefsChoice& c) { c.PaneColor = 0x123456; }, false},
      {"the printed name style", [](PrefsChoice& c) { c.NameStyle = 2; }, false},
      {"same club", [](PrefsChoice& c) { c.ScreenFlagClub = !c.ScreenFlagClub; }, true},
      {"same country", [](PrefsChoice& c) { c.ScreenFlagLand = !c.ScreenFlagLand; }, true},
      {"the screen name style", [](PrefsChoice& c) { c.ScreenNameStyle = 1; }, true},
  };
  for (const auto& [change, edit, drawViewChanged] : cases) {
    // Each case starts from reset preferences, so an edit from one case does not carry into the
    // next and its choice differs from the reset values only in the edited field.
    ThePrefs.Reset();
    PrefsChoice choice = PrefsChoice::Of(ThePrefs);
    edit(choice);
    const SettingsMaster::PrefsOutcome outcome = ChangePreferences(choice, WindowNow);
    EXPECT_TRUE(outcome.saved) << change;
    EXPECT_EQ(outcome.drawViewChanged, drawViewChanged) << change;
    EXPECT_EQ(outcome.status, TextId::StatusReady) << change;
    // After a successful save, memory holds exactly the choice, field for field.
    EXPECT_EQ(PrefsChoice::Of(ThePrefs), choice) << change;
  }
}

TEST_F(PrefsChangeTest, TheWindowsPlaceIsTakenOnlyWhenItIsToBeReused) {
  PrefsChoice choice = PrefsChoice::Of(ThePrefs);
  ASSERT_TRUE(ChangePreferences(choice, WindowNow).saved);
  // With ReuseWindow off, the stored rect stays empty even though the current bounds were passed
  // in.
  EXPECT_EQ(ThePrefs.WindowRect, PrefsMaster::WindowBounds{});
  choice.ReuseWindow = true;
  ASSERT_TRUE(ChangePreferences(choice, WindowNow).saved);
  EXPECT_EQ(ThePrefs.WindowRect, WindowNow);
  EXPECT_NE(PrefsFileBytes().find("WINDOWRECT=10 20 810 620\r\n"), std::string::npos);
}

TEST_F(PrefsChangeTest, AFailedSaveIsReportedAndLeavesMemoryAndFileAsTheyWere) {
  const std::string before = PrefsFileBytes();
  const PrefsChoice old = PrefsChoice::Of(ThePrefs);
  PrefsChoice choice = old;
  choice.PrintFont = "Courier";
  choice.ScreenNameStyle = 2;
  choice.ReuseWindow = true;
  SettingsMaster::PrefsOutcome outcome;
  {
    // FullDisk makes writes fail only while it lives; the block ends it before the checks read the
    // file back.
    const TestSupport::FullDisk full;
    outcome = ChangePreferences(choice, WindowNow);
  }
  EXPECT_FALSE(outcome.saved);
  // A status of 0 means no status text is queued at all, not even "ready".
  EXPECT_EQ(outcome.status, 0) << "no success shown";
  EXPECT_EQ(ui_.boxes().size(), 1u) << "the file error is reported";
  EXPECT_EQ(PrefsChoice::Of(ThePrefs), old);
  EXPECT_EQ(ThePrefs.WindowRect, PrefsMaster::WindowBounds{});
  EXPECT_EQ(PrefsFileBytes(), before);
}

}  // namespace
