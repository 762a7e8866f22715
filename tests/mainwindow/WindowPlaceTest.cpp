// The main window's place in the preferences file: saved once a resize or
// move has ended and at the close, never waiting on the window's thread for
// another copy of the program, whose write holds the file for moments. The
// file is held through the file layer's fault hook for a set number of
// tries, so nothing here hangs on how fast the machine runs.

#include "common/HeldFile.h"
#include "common/TestFolder.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PrefsSaveTimer.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QRect>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::HeldFile;
using TestSupport::ReadFileBytes;

class WindowPlaceTest : public TestSupport::MainWindowFixture {
 protected:
  // The window started, in its normal state, with whatever its start-up
  // made due saved.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start());
    window_->showNormal();
    ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
    ui_.clear();
  }

  static fs::path PrefsFile() { return AppPath(FileNames::PrefsFile); }
  const TarnelGUI::PrefsSaveTimer& PrefsSave() const {
    return *window_->findChild<TarnelGUI::PrefsSaveTimer*>();
  }
  // The file's line of the window's place as it is now.
  std::string PlaceLine() const {
    const QRect placed = window_->geometry();
    return "WINDOWRECT=" + std::to_string(placed.left()) + " " + std::to_string(placed.top()) + " " +
           std::to_string(placed.right() + 1) + " " + std::to_string(placed.bottom() + 1) + "\r\n";
  }
  void ExpectPlaceSaved() const {
    const std::string saved = ReadFileBytes(PrefsFile());
    EXPECT_NE(saved.find(PlaceLine()), std::string::npos) << saved;
  }
};

// Another copy's write holds the file for a few tries as the window is
// resized: the resize returns without a single try, the timer tries once at
// a time until the file is free, and the new place lands without a word.
TEST_F(WindowPlaceTest, AResizeNeverWaitsForAnotherCopysWrite) {
  const HeldFile held(5);
  window_->resize(900, 640);
  EXPECT_EQ(held.Tries(), 0) << "the resize tried to save on the window's thread";
  EXPECT_TRUE(PrefsSave().Pending());
  ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
  EXPECT_EQ(held.Tries(), 6);
  EXPECT_EQ(held.Saves(), 1);
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  ExpectPlaceSaved();
}

// A drag sends a stream of resizes and moves: the file is written once,
// after the last of them, with the place the window ended at.
TEST_F(WindowPlaceTest, ADragIsSavedOnceAfterItsLastEvent) {
  const HeldFile counted(0);
  for (int step = 1; step <= 10; ++step) {
    window_->resize(800 + 10 * step, 600 + 5 * step);
    window_->move(20 + step, 30 + 2 * step);
  }
  EXPECT_EQ(counted.Saves(), 0);
  ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
  EXPECT_EQ(counted.Saves(), 1);
  ExpectPlaceSaved();
}

// A file held longer than another copy's write takes is someone else's:
// after the last try it is named in one box, and the file is left as it
// was. Free again, the next resize saves at its first try. A file that may
// not be written is named after one try.
TEST_F(WindowPlaceTest, AFileThatStaysRefusedIsNamedOnce) {
  const std::string before = ReadFileBytes(PrefsFile());
  {
    const HeldFile held(HeldFile::Forever);
    window_->resize(900, 640);
    ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
    EXPECT_EQ(held.Tries(), PrefsMaster::SaveInTries::HeldTries);
    EXPECT_EQ(held.Saves(), 0);
  }
  ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text,
            Tools::LoadText(TextId::MessageCannotOpenFile) + "\r\n" + PrefsFile().string());
  EXPECT_EQ(ReadFileBytes(PrefsFile()), before);

  {
    const HeldFile none(0);
    window_->resize(920, 660);
    ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
    EXPECT_EQ(none.Tries(), 1);
  }
  EXPECT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
  ExpectPlaceSaved();

  fs::permissions(PrefsFile(), fs::perms::owner_read);
  window_->resize(940, 680);
  ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
  fs::permissions(PrefsFile(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(ui_.boxes().size(), 2u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[1].text,
            Tools::LoadText(TextId::MessageCannotWriteFile) + "\r\n" + PrefsFile().string());
}

// The close saves the place itself, waiting there (for a few seconds at
// most) for another copy's write: the window is going, so no timer would
// try again. A save still pending from a resize just before is not made
// after it.
TEST_F(WindowPlaceTest, TheCloseSavesInPlaceOfAPendingSave) {
  const HeldFile held(3);
  window_->resize(900, 640);
  ASSERT_TRUE(PrefsSave().Pending());
  const std::string place = PlaceLine();
  ASSERT_TRUE(window_->close());
  EXPECT_EQ(held.Tries(), 4);
  EXPECT_EQ(held.Saves(), 1);
  EXPECT_FALSE(PrefsSave().Pending());
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  EXPECT_NE(ReadFileBytes(PrefsFile()).find(place), std::string::npos);
}

}  // namespace
