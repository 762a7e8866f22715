// The main window's place in the preferences file: saved once a resize or
// move has ended and at the close, never waiting on the window's thread for
// another copy of the program, whose write holds the file for moments. The
// file is held through the file layer's fault hook for a set number of
// tries, so nothing here hangs on how fast the machine runs.

#include "common/HeldFile.h"
#include "common/TestFolder.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PrefsSaveTimer.h"
#include "mainwindow/RegisterFixture.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QRect>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// A file that may not be written is named at the first place save, and
// the window moved and resized again does not name it again while the file
// stays as it was. A save the director's work asks for names it still. A
// file changed since, or a save written since, and the next place save
// that is refused names it again.
TEST_F(WindowPlaceTest, AReadOnlyFileIsNamedOnceForTheWindowsPlace) {
  int size = 0;
  const auto resized = [this, &size] {
    size += 10;
    window_->resize(900 + size, 640 + size);
    window_->move(40 + size, 30 + size);
    WaitForPrefsSave();
  };
  const auto boxes = [this] { return ui_.boxes().size(); };
  fs::permissions(PrefsFile(), fs::perms::owner_read);
  ASSERT_NO_FATAL_FAILURE(resized());
  ASSERT_EQ(boxes(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text,
            Tools::LoadText(TextId::MessageCannotWriteFile) + "\r\n" + PrefsFile().string());
  for (int again = 0; again < 3; ++again) ASSERT_NO_FATAL_FAILURE(resized());
  EXPECT_EQ(boxes(), 1u) << testing::PrintToString(ui_.boxTexts());

  EXPECT_FALSE(ThePrefs.Save()) << "a command's save is refused";
  EXPECT_EQ(boxes(), 2u);
  ASSERT_NO_FATAL_FAILURE(resized());
  EXPECT_EQ(boxes(), 2u);

  fs::last_write_time(PrefsFile(), fs::last_write_time(PrefsFile()) - std::chrono::hours(1));
  ASSERT_NO_FATAL_FAILURE(resized());
  EXPECT_EQ(boxes(), 3u) << "the file changed";
  ASSERT_NO_FATAL_FAILURE(resized());
  EXPECT_EQ(boxes(), 3u);

  fs::permissions(PrefsFile(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_NO_FATAL_FAILURE(resized());
  ExpectPlaceSaved();
  fs::permissions(PrefsFile(), fs::perms::owner_read);
  ASSERT_NO_FATAL_FAILURE(resized());
  fs::permissions(PrefsFile(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(boxes(), 4u) << "a save was written since";
  for (const TestSupport::RecordedBox& box : ui_.boxes()) EXPECT_EQ(box.text, ui_.boxes()[0].text);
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

// The saves of the preferences that the start-up and the commands make
// while the window runs, with the file held or refused.
class PrefsSaveTest : public TestSupport::MainWindowFixture {
 protected:
  static fs::path PrefsFile() { return AppPath(FileNames::PrefsFile); }
  const TarnelGUI::PrefsSaveTimer& PrefsSave() const {
    return *window_->findChild<TarnelGUI::PrefsSaveTimer*>();
  }
  // The boxes naming the preferences file.
  int BoxesNamingTheFile() const {
    int count = 0;
    for (const TestSupport::RecordedBox& box : ui_.boxes())
      if (box.text.find(PrefsFile().string()) != std::string::npos) ++count;
    return count;
  }
  // While the first box is open the desktop gives the window its place, as
  // a window manager does once the window shows, and the event loop runs
  // under the box until no save is due or waits any more.
  void PlacedWhileTheFirstBoxShows() {
    ui_.setWhileBoxShows([this](const TestSupport::RecordedBox&) {
      if (placed_) return;
      placed_ = true;
      // In its normal state: a window that starts maximized keeps no place.
      window_->showNormal();
      EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->isMaximized(); }, 60000));
      window_->resize(window_->size() + QSize(30, 20));
      EXPECT_TRUE(QTest::qWaitFor(
          [this] {
            const QRect placed = window_->geometry();
            return ThePrefs.WindowRect == PrefsMaster::WindowBounds{placed.left(), placed.top(),
                                                                    placed.right() + 1,
                                                                    placed.bottom() + 1} &&
                   !PrefsSave().Pending();
          },
          60000));
    });
  }

  bool placed_ = false;  // the window was given its place under a box
};

// The start-up saves the preferences, and the file is held by another copy
// longer than its write takes, or may not be written. The save is named in
// one box, also though the window is placed while that box is open: the
// place is not tried again under the box that names the file. A tournament
// reopened at the start saves the preferences too, before the start-up's
// own save: still one box for a file that may not be written. (A file held
// forever holds the tournament's file too, which then does not open.)
TEST_F(PrefsSaveTest, OneRefusedSaveAtTheStartUpIsOneBox) {
  struct Case {
    const char* name;
    bool held;    // another copy holds the file; else it is read-only
    bool reopen;  // a tournament is opened at the start
    int message;  // the box's text
  };
  TestSupport::BuildRegister(4, 0, "reopened.kpf");
  const std::string tournament = TheTourMaster.fileName;
  for (const Case c :
       {Case{"held", true, false, TextId::MessageCannotOpenFile},
        Case{"read-only", false, false, TextId::MessageCannotWriteFile},
        Case{"read-only, a tournament reopened", false, true, TextId::MessageCannotWriteFile}}) {
    SCOPED_TRACE(c.name);
    window_.reset();
    TheTourMaster.New(TourStates::NoTournament);
    ThePrefs.AutostartFile = c.reopen ? tournament : std::string();
    ASSERT_TRUE(ThePrefs.Save());
    const std::string before = ReadFileBytes(PrefsFile());
    ui_.clear();
    placed_ = false;
    // The reopening's box shows before the window is laid out, when no
    // place of it is kept yet.
    if (!c.reopen) PlacedWhileTheFirstBoxShows();
    {
      const HeldFile holder(c.held ? HeldFile::Forever : 0);
      if (!c.held) fs::permissions(PrefsFile(), fs::perms::owner_read);
      ASSERT_NO_FATAL_FAILURE(Start());
      ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
      fs::permissions(PrefsFile(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(placed_, !c.reopen);
    ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(c.message) + "\r\n" + PrefsFile().string());
    EXPECT_EQ(ReadFileBytes(PrefsFile()), before);
    EXPECT_EQ(TheTourMaster.fileName, c.reopen ? tournament : std::string());
    ui_.setWhileBoxShows({});
  }
  window_.reset();
}

// Another copy holds the file as a command saves the preferences: the
// command ends at once, with its save due, and shows nothing; once the
// file is free the save lands with what the command changed.
TEST_F(PrefsSaveTest, ACommandNeverWaitsForAHeldFile) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::function<std::string()> saved;  // a line the file holds afterwards
  };
  TestSupport::BuildRegister(6, 0, "held.kpf");
  const std::string file = TheTourMaster.fileName;
  const std::vector<Case> cases = {
      {"New",
       [this] {
         bool done = false;
         AnswerNewTournament(QStringLiteral("spring open"), QStringLiteral("2026"), done);
         Trigger("FileNew");
         EXPECT_TRUE(done);
       },
       [] { return "TOURFILE=" + ToursPath("SpringOpen_26.kpf").string() + "\r\n"; }},
      {"Open",
       [this, file] {
         ui_.setNextFileName(file);
         Trigger("FileOpen");
       },
       [file] { return "TOURFILE=" + file + "\r\n"; }},
      {"Close", [this] { Trigger("FileClose"); }, [] { return std::string("TOURFILE=\r\n"); }},
      {"PreferencesOk",
       [this] {
         bool timedOut = false;
         ui_.setNextColour(0x00FF00);
         timers_.WhenModalIsActive<QDialog>(
             [](QDialog* form) {
               for (const char* button : {"GridColBtn", "OkBtn"})
                 QTest::mouseClick(TestSupport::Child<QWidget>(*form, button), Qt::LeftButton);
             },
             timedOut);
         Trigger("SettingsPreferences");
         EXPECT_FALSE(timedOut);
       },
       [] { return std::string("PANECOLOR=65280\r\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_.reset();
    TheTourMaster.New(TourStates::NoTournament);
    ThePrefs.Reset();
    // Close has a tournament to close.
    ThePrefs.AutostartFile = c.name == std::string("Close") ? file : std::string();
    ASSERT_TRUE(ThePrefs.Save());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
    ui_.clear();
    Tools::BinaryFile holder;
    ASSERT_EQ(holder.Open(PrefsFile(), Tools::BinaryFile::Mode::ReadOnly), Tools::FileResult::Ok);
    ASSERT_NO_FATAL_FAILURE(c.run());
    EXPECT_TRUE(PrefsSave().Pending()) << "the command waited for the file";
    EXPECT_EQ(BoxesNamingTheFile(), 0) << testing::PrintToString(ui_.boxTexts());
    holder.Close();
    ASSERT_NO_FATAL_FAILURE(WaitForPrefsSave());
    EXPECT_EQ(BoxesNamingTheFile(), 0) << testing::PrintToString(ui_.boxTexts());
    EXPECT_NE(ReadFileBytes(PrefsFile()).find(c.saved()), std::string::npos) << ReadFileBytes(PrefsFile());
  }
}

}  // namespace
