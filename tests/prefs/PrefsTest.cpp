/*
 * Tests loading and saving of ThePrefs, the program's global preferences, through the key=value
 * file beside the program. The fixture resets ThePrefs and removes the file around each test, and
 * holds a FakeUiServices that records every message box, so a test can check both the fields and
 * what the user was told. FakeScreen installs a fixed work area for as long as it lives, and
 * window rectangles are checked against it. Saves are tested through ThePrefs.Save, through a
 * PrefsSaver set for the running window, and through SaveInTries, which makes one try per call.
 * HeldFile, PlantedLeftovers, FileSizeLimit and a file fault hook produce the failures.
 */
#include "prefs/Prefs.h"

#include "common/FakeUiServices.h"
#include "common/FileSizeLimit.h"
#include "common/HeldFile.h"
#include "common/PlantedLeftovers.h"
#include "common/TestFolder.h"
#include "prefs/Paths.h"
#include "tools/BinaryFile.h"
#include "tools/Platform.h"
#include "tools/SystemServices.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using PrefsMaster::WindowBounds;
namespace Styles = PrefsMaster::Styles;

// The file a first start writes, line for line.
constexpr const char* DefaultFile =
    "AUTOBACKUP=0\r\n"
    "BACKUPPATH=\r\n"
    "CLUBSTYLE=2\r\n"
    "EDITCOLOR=65535\r\n"
    "ENTRYCOLOR=-2147483646\r\n"
    "JOININGPROMPT=0\r\n"
    "LANDSTYLE=1\r\n"
    "NAMESTYLE=0\r\n"
    "PANECOLOR=-2147483643\r\n"
    "PRINTFONT=Arial\r\n"
    "REUSEWINDOW=0\r\n"
    "SCREENFLAGCLUB=1\r\n"
    "SCREENFLAGLAND=0\r\n"
    "SCREENNAMESTYLE=0\r\n"
    "SLEEPCOLOR=-2147483629\r\n"
    "TOURFILE=\r\n"
    "WINDOWRECT=0 0 800 600\r\n";

// A screen whose work area is 1920 x 1040 pixels from the top left corner.
class FakeScreen final : public Tools::SystemServices {
 public:
  // It registers itself on construction and unregisters on destruction, so the screen exists for
  // exactly the object's scope; copying is deleted to keep that to one object.
  FakeScreen() { Tools::SetSystemServices(this); }
  ~FakeScreen() override { Tools::SetSystemServices(nullptr); }
  FakeScreen(const FakeScreen&) = delete;
  FakeScreen& operator=(const FakeScreen&) = delete;

  // The rectangle tests treat these edges as inclusive: a right of 1920 or a bottom of 1040 is
  // accepted, and one pixel more is refused.
  void GetWorkArea(int& top, int& left, int& bottom, int& right) override {
    top = 0;
    left = 0;
    bottom = 1040;
    right = 1920;
  }
  // These tests draw nothing, so both drawing calls do nothing and return 0.
  int DrawCellText(QPainter*, unsigned char, const QRect&, const QString&) override { return 0; }
  int DrawCellTextOnColour(QPainter*, const QColor&, unsigned char, const QRect&, const QString&) override {
    return 0;
  }
};

// Every test starts from the defaults and no preferences file.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset comes first, so a Load in the test starts from the defaults. remove_all also clears a
    // folder planted at the file's path.
    ThePrefs.Reset();
    fs::remove_all(File());
  }
  void TearDown() override {
    ThePrefs.Reset();
    fs::remove_all(File());
  }

  static fs::path File() { return AppPath(FileNames::PrefsFile); }
  static std::string FileBytes() { return TestSupport::ReadFileBytes(File()); }
  static void LoadFrom(const std::string& bytes) {
    TestSupport::WriteFileBytes(File(), bytes);
    ThePrefs.Load();
  }

  // This is built anew for each test, so the recorded boxes start empty every time.
  TestSupport::FakeUiServices ui_;
};

TEST_F(PrefsTest, AMissingFileIsWrittenWithTheDefaults) {
  // With no file, Load writes the defaults: keys in alphabetical order, CR LF line ends, and
  // WINDOWRECT as 0 0 800 600.
  ThePrefs.Load();
  EXPECT_EQ(FileBytes(), DefaultFile);
  EXPECT_TRUE(ui_.boxes().empty());

  // DefaultCountry and HighlightColor are not in the file, yet they hold defaults after loading.
  EXPECT_EQ(ThePrefs.DefaultCountry, "UK");
  EXPECT_EQ(ThePrefs.HighlightColor, -2147483635);
  EXPECT_EQ(ThePrefs.PrintFont, "Arial");
  EXPECT_TRUE(ThePrefs.ScreenFlagClub);
  EXPECT_FALSE(ThePrefs.ScreenFlagLand);
  EXPECT_EQ(ThePrefs.WindowRect, WindowBounds{});
  EXPECT_TRUE(ThePrefs.StartFolder.empty());
  EXPECT_TRUE(ThePrefs.WindowRectValid());

  // Read back with a screen, the defaults stay the defaults.
  FakeScreen screen;
  // The default 0 0 800 600 fits the 1920 x 1040 work area and is kept, so saving reproduces the
  // file byte for byte.
  ThePrefs.Load();
  EXPECT_EQ(ThePrefs.WindowRect, WindowBounds{});
  ThePrefs.Save();
  EXPECT_EQ(FileBytes(), DefaultFile);
}

// Every field is moved away from its default, saved, reset and loaded back, then saved again to
// show the file is stable.
TEST_F(PrefsTest, EveryStoredFieldSurvivesSaveAndLoad) {
  FakeScreen screen;
  const fs::path tour = TestSupport::TestFolder() / "Caf\xC3\xA9 Open.kpf";
  // The tournament file must exist; otherwise Load reports it missing and clears AutostartFile.
  TestSupport::WriteFileBytes(tour, "kpf");
  ThePrefs.BackupPath = (TestSupport::TestFolder() / "M\xC3\xBCnster").string();
  ThePrefs.AutostartFile = tour.string();
  ThePrefs.PaneColor = 0x123456;
  // A system colour must survive the round trip like a plain one.
  ThePrefs.EditColor = PrefsMaster::SystemColour(7);
  ThePrefs.SleepColor = 0;
  ThePrefs.EntryColor = 255;
  // PrintFont is held in memory as 1252 bytes, while the file stores it as UTF-8, as the find
  // below checks.
  ThePrefs.PrintFont = "Fr\xE9nette Sans";
  ThePrefs.ClubStyle = 0;
  ThePrefs.LandStyle = 2;
  ThePrefs.NameStyle = 1;
  ThePrefs.ScreenFlagClub = false;
  ThePrefs.ScreenFlagLand = true;
  ThePrefs.ScreenNameStyle = 2;
  ThePrefs.AutoBackup = true;
  ThePrefs.ReuseWindow = true;
  ThePrefs.WindowRect = {10, 20, 1010, 720};
  ThePrefs.JoiningPrompt = true;
  ASSERT_TRUE(ThePrefs.Save());

  const std::string bytes = FileBytes();
  EXPECT_NE(bytes.find("PRINTFONT=Fr\xC3\xA9nette Sans\r\n"), std::string::npos) << "the file is UTF-8";
  EXPECT_NE(bytes.find("WINDOWRECT=10 20 1010 720\r\n"), std::string::npos);
  // Paths are written as their own bytes, without conversion.
  EXPECT_NE(bytes.find("TOURFILE=" + tour.string() + "\r\n"), std::string::npos);

  ThePrefs.Reset();
  ThePrefs.Load();
  // No box appears, because the tournament file exists and autostart is kept.
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(ThePrefs.BackupPath, (TestSupport::TestFolder() / "M\xC3\xBCnster").string());
  EXPECT_EQ(ThePrefs.AutostartFile, tour.string());
  EXPECT_EQ(ThePrefs.PaneColor, 0x123456);
  EXPECT_EQ(ThePrefs.EditColor, PrefsMaster::SystemColour(7));
  EXPECT_EQ(ThePrefs.SleepColor, 0);
  EXPECT_EQ(ThePrefs.EntryColor, 255);
  EXPECT_EQ(ThePrefs.PrintFont, "Fr\xE9nette Sans");
  EXPECT_EQ(ThePrefs.ClubStyle, 0);
  EXPECT_EQ(ThePrefs.LandStyle, 2);
  EXPECT_EQ(ThePrefs.NameStyle, 1);
  EXPECT_FALSE(ThePrefs.ScreenFlagClub);
  EXPECT_TRUE(ThePrefs.ScreenFlagLand);
  EXPECT_EQ(ThePrefs.ScreenNameStyle, 2);
  EXPECT_TRUE(ThePrefs.AutoBackup);
  EXPECT_TRUE(ThePrefs.ReuseWindow);
  EXPECT_EQ(ThePrefs.WindowRect, (WindowBounds{10, 20, 1010, 720}));
  EXPECT_TRUE(ThePrefs.JoiningPrompt);
  ThePrefs.Save();
  EXPECT_EQ(FileBytes(), bytes) << "a second round trip changes nothing";
  fs::remove(tour);
}

TEST_F(PrefsTest, FolderAndFileNamesKeepTheirBytes) {
  // Polish and Russian names hold characters that 1252 lacks.
  const fs::path folder = TestSupport::TestFolder() /
                          "\xC5\x81\xC3\xB3"
                          "d\xC5\xBA";
  const fs::path tour = folder / "\xD0\xA2\xD1\x83\xD1\x80\xD0\xBD\xD0\xB8\xD1\x80.kpf";
  const fs::path backup = TestSupport::TestFolder() / "\xD0\x9A\xD0\xBE\xD0\xBF\xD0\xB8\xD0\xB8";
  fs::create_directories(folder);
  fs::create_directories(backup);
  TestSupport::WriteFileBytes(tour, "kpf");
  // Written by hand: the font in UTF-8, the paths in their own bytes.
  const std::string written =
      "PRINTFONT=Fr\xC3\xA9nette\r\nTOURFILE=" + tour.string() + "\r\nBACKUPPATH=" + backup.string() + "\r\n";

  LoadFrom(written);
  EXPECT_TRUE(ui_.boxes().empty()) << "the tournament is found under its own name";
  EXPECT_EQ(ThePrefs.AutostartFile, tour.string());
  EXPECT_EQ(ThePrefs.BackupPath, backup.string());
  EXPECT_TRUE(fs::is_directory(ThePrefs.BackupPath));
  EXPECT_EQ(ThePrefs.PrintFont, "Fr\xE9nette") << "other texts are still 1252 inside";

  ThePrefs.Save();
  const std::string saved = FileBytes();
  EXPECT_NE(saved.find("TOURFILE=" + tour.string() + "\r\n"), std::string::npos);
  EXPECT_NE(saved.find("BACKUPPATH=" + backup.string() + "\r\n"), std::string::npos);
  EXPECT_NE(saved.find("PRINTFONT=Fr\xC3\xA9nette\r\n"), std::string::npos);

  // A name that is not UTF-8 at all is a name all the same on this system.
  LoadFrom("BACKUPPATH=/caf\xE9\r\nPRINTFONT=Caf\xE9\r\n");
  // Neither value is valid UTF-8, and both are taken byte for byte.
  EXPECT_EQ(ThePrefs.BackupPath, "/caf\xE9");
  EXPECT_EQ(ThePrefs.PrintFont, "Caf\xE9");

  // A missing tournament is named in the box as near as 1252 can show it.
  fs::remove(tour);
  LoadFrom(written);
  ASSERT_EQ(ui_.boxes().size(), 1u);
  // The box shows the path in 1252: each character it lacks becomes one question mark, while a
  // character 1252 holds keeps its single byte.
  EXPECT_NE(ui_.boxes()[0].text.find("/?\xF3"
                                     "d?/??????.kpf\r\n"),
            std::string::npos)
      << ui_.boxes()[0].text;
  fs::remove_all(folder);
  fs::remove_all(backup);
}

TEST_F(PrefsTest, LinesMayEndInCrLfLfOrCr) {
  // A byte order mark, an empty line and three kinds of line end mixed in one file all load
  // without a box.
  LoadFrom(
      "\xEF\xBB\xBF"
      "PRINTFONT=Courier\r"
      "CLUBSTYLE=0\r"
      "\r"
      "LANDSTYLE=2\n"
      "NAMESTYLE=1\r\n"
      "BACKUPPATH=/backup\r"
      "SCREENFLAGLAND=1\r");
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(ThePrefs.PrintFont, "Courier");
  EXPECT_EQ(ThePrefs.ClubStyle, 0);
  EXPECT_EQ(ThePrefs.LandStyle, 2);
  EXPECT_EQ(ThePrefs.NameStyle, 1);
  EXPECT_EQ(ThePrefs.BackupPath, "/backup");
  EXPECT_TRUE(ThePrefs.ScreenFlagLand);
}

TEST_F(PrefsTest, KeysIgnoreCaseAndOrderAndUnknownLinesWithLfLineEnds) {
  // The line without an equals sign and the unknown FAVOURITE key are skipped silently. The key
  // LANDSTYLE followed by a blank is another, unknown key.
  LoadFrom(
      "# a comment without an equals sign\n"
      "ClubStyle=0\n"
      "clubstyle=1\n"
      "FAVOURITE=7\n"
      "PRINTFONT=Courier=New\n"
      "LANDSTYLE =2\n"
      "nameStyle= 1 \n"
      "panecolor=-5\n"
      "\n"
      "ScreenFlagLand=1");
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(ThePrefs.ClubStyle, 0) << "the first line of a key wins";
  EXPECT_EQ(ThePrefs.PrintFont, "Courier=New") << "the value runs from the first equals sign";
  EXPECT_EQ(ThePrefs.LandStyle, 1) << "a blank before the equals sign makes another key";
  EXPECT_EQ(ThePrefs.NameStyle, 1) << "blanks around a number are allowed";
  EXPECT_EQ(ThePrefs.PaneColor, -5);
  EXPECT_TRUE(ThePrefs.ScreenFlagLand) << "a last line without a line end counts";
  EXPECT_FALSE(ThePrefs.ScreenFlagClub) << "a missing flag is off";
  EXPECT_EQ(ThePrefs.EditColor, PrefsMaster::DefaultColours::Edit) << "a missing colour is kept";
}

TEST_F(PrefsTest, ValuesOutOfRangeFallBack) {
  // Set before loading, so the empty PRINTFONT line can be seen to keep it.
  ThePrefs.PrintFont = "Times";
  // A style outside 0 to 2, or an empty one, becomes its default. A flag is on for any non-zero
  // number, negative ones too. A blank colour becomes the default colour. None of these counts as
  // corrupt, so no box is shown.
  LoadFrom(
      "CLUBSTYLE=7\r\n"
      "LANDSTYLE=-1\r\n"
      "NAMESTYLE=\r\n"
      "SCREENNAMESTYLE=3\r\n"
      "SCREENFLAGLAND=5\r\n"
      "SCREENFLAGCLUB=0\r\n"
      "REUSEWINDOW=-2\r\n"
      "PRINTFONT=\r\n"
      "EDITCOLOR=  \r\n"
      "TOURFILE=\r\n");
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(ThePrefs.ClubStyle, 2);
  EXPECT_EQ(ThePrefs.LandStyle, 1);
  EXPECT_EQ(ThePrefs.NameStyle, 0);
  EXPECT_EQ(ThePrefs.ScreenNameStyle, 0);
  EXPECT_TRUE(ThePrefs.ScreenFlagLand);
  EXPECT_FALSE(ThePrefs.ScreenFlagClub);
  EXPECT_TRUE(ThePrefs.ReuseWindow);
  EXPECT_EQ(ThePrefs.PrintFont, "Times") << "an empty font keeps the font in force";
  EXPECT_EQ(ThePrefs.EditColor, PrefsMaster::DefaultColours::Edit);
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
}

TEST_F(PrefsTest, ABadNumberCostsItsOwnKeyAloneAndIsNamed) {
  struct Case {
    const char* what;
    const char* badLine;
    const char* key;
  };
  // In each row one unparsable value comes first and the same good lines follow. Exactly one box
  // names the bad key in upper case, whatever case the file used.
  const Case cases[] = {
      {"letters in a colour", "EDITCOLOR=yellow\r\n", "EDITCOLOR"},
      {"a colour beyond 32 bits", "EDITCOLOR=4294967295\r\n", "EDITCOLOR"},
      {"digits and letters in a style", "landstyle=1x\r\n", "LANDSTYLE"},
      {"a sign without digits in a flag", "SCREENFLAGCLUB=-\r\n", "SCREENFLAGCLUB"},
  };
  const fs::path tour = TestSupport::TestFolder() / "corrupt-case.kpf";
  TestSupport::WriteFileBytes(tour, "kpf");
  // The bad line comes first in the file and its key is read before the
  // tournament and the backup folder, which must survive it.
  const std::string goodLines = "PANECOLOR=77\r\nCLUBSTYLE=0\r\nTOURFILE=" + tour.string() +
                                "\r\nREUSEWINDOW=1\r\nWINDOWRECT=-1 -1 -1 -1\r\nBACKUPPATH=/backup\r\n";
  for (const Case& c : cases) {
    ThePrefs.Reset();
    // Set to Named beforehand, so the check below shows that a bad or absent LANDSTYLE resets to
    // Code instead of keeping the value in force.
    ThePrefs.LandStyle = Styles::Named;
    ui_.clear();
    LoadFrom(c.badLine + goodLines);
    ASSERT_EQ(ui_.boxes().size(), 1u) << c.what;
    EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError)) << c.what;
    EXPECT_EQ(ui_.boxes()[0].text,
              std::string("The preferences file is corrupt - please see help\r\n") + c.key)
        << c.what;
    // The bad key and the absent ones follow the rule for a missing value.
    EXPECT_EQ(ThePrefs.EditColor, PrefsMaster::DefaultColours::Edit) << c.what;
    EXPECT_EQ(ThePrefs.LandStyle, Styles::Code) << c.what;
    EXPECT_FALSE(ThePrefs.ScreenFlagClub) << c.what;
    // Every other key is read.
    EXPECT_EQ(ThePrefs.PaneColor, 77) << c.what;
    EXPECT_EQ(ThePrefs.ClubStyle, Styles::None) << c.what;
    EXPECT_EQ(ThePrefs.AutostartFile, tour.string()) << c.what;
    EXPECT_TRUE(ThePrefs.ReuseWindow) << c.what;
    EXPECT_EQ(ThePrefs.WindowRect, PrefsMaster::MaximizedBounds) << c.what;
    EXPECT_EQ(ThePrefs.BackupPath, "/backup") << c.what;
  }

  // The save at shut-down keeps what was read.
  ThePrefs.Save();
  const std::string saved = FileBytes();
  EXPECT_NE(saved.find("TOURFILE=" + tour.string() + "\r\n"), std::string::npos);
  EXPECT_NE(saved.find("BACKUPPATH=/backup\r\n"), std::string::npos);

  // Several bad keys give one box naming them all in reading order.
  ui_.clear();
  // The box lists the bad keys separated by commas, as SLEEPCOLOR, CLUBSTYLE, SCREENFLAGLAND, the
  // reverse of their order in the file.
  LoadFrom("SCREENFLAGLAND=on\r\nCLUBSTYLE=two\r\n" + goodLines + "SLEEPCOLOR=grey\r\n");
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text,
            "The preferences file is corrupt - please see help\r\nSLEEPCOLOR, CLUBSTYLE, SCREENFLAGLAND");
  EXPECT_EQ(ThePrefs.ClubStyle, Styles::Named) << "the first line of a key wins, bad or not";
  EXPECT_EQ(ThePrefs.BackupPath, "/backup");
  fs::remove(tour);
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsReportedAndChangesNothing) {
  // A folder at the file's path makes the read fail. The box shows the corrupt-file message, and
  // the field set before Load stays unchanged.
  fs::create_directory(File());
  ThePrefs.ClubStyle = 1;
  ThePrefs.Load();
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessagePrefsFileCorrupt));
  EXPECT_EQ(ThePrefs.ClubStyle, 1);
}

TEST_F(PrefsTest, AMissingAutostartFileIsReportedOnceAndForgotten) {
  const std::string gone = (TestSupport::TestFolder() / "Gone.kpf").string();
  LoadFrom("TOURFILE=" + gone + "\r\nCLUBSTYLE=0\r\n");
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
  EXPECT_EQ(ui_.boxes()[0].text, "The tournament file required for autostart has been moved or deleted:\r\n" +
                                     gone + "\r\nPlease open this file manually from the File|Open menu.");
  // After the box the key is cleared in memory, so the next save writes TOURFILE as empty.
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  EXPECT_EQ(ThePrefs.ClubStyle, 0) << "loading goes on";

  ThePrefs.Save();
  ThePrefs.Load();
  // The count stays at 1 because the reload has nothing new to report.
  EXPECT_EQ(ui_.boxes().size(), 1u) << "the next start finds TOURFILE empty";
  EXPECT_NE(FileBytes().find("TOURFILE=\r\n"), std::string::npos);

  // A folder under the tournament name is rejected like a missing file and adds a second box.
  fs::create_directory(gone);
  LoadFrom("TOURFILE=" + gone + "\r\n");
  EXPECT_EQ(ui_.boxes().size(), 2u) << "a folder is no tournament file";
  fs::remove(gone);
}

TEST_F(PrefsTest, ClearAutostartEmptiesAndSaves) {
  ThePrefs.AutostartFile = "/somewhere/Open.kpf";
  // ClearAutostart also saves. With every other field at its default, the file then equals
  // DefaultFile.
  ThePrefs.ClearAutostart();
  EXPECT_TRUE(ThePrefs.AutostartFile.empty());
  EXPECT_EQ(FileBytes(), DefaultFile);
}

TEST_F(PrefsTest, TheWindowRectangleMustBeProperAndOnTheWorkArea) {
  struct Case {
    const char* value;
    WindowBounds expected;
  };
  const WindowBounds fallback;
  // Values are read as left, top, right, bottom, and any non-digit text may separate the numbers,
  // as the row with brackets shows. The rectangle falls back to the default when right is not past
  // left, bottom is not past top, an edge lies off the work area, a number is missing, a sign
  // stands alone or a number is too large. -1 -1 -1 -1 is the one accepted exception.
  const Case cases[] = {
      {"10 20 810 620", {10, 20, 810, 620}},
      {"0 0 1920 1040", {0, 0, 1920, 1040}},
      {"-1 -1 -1 -1", {-1, -1, -1, -1}},
      {"(5, 6) to (700, 500)", {5, 6, 700, 500}},
      {"100 0 50 600", fallback},   // right before left
      {"0 300 800 300", fallback},  // no height
      {"0 0 1921 600", fallback},   // past the right edge
      {"-5 0 800 600", fallback},   // left of the screen
      {"0 0 800 1041", fallback},   // below the bottom
      {"0 0 800", fallback},        // three numbers
      {"0 0 - 600", fallback},      // a sign without digits
      {"0 0 800 99999999999", fallback},
      {"", fallback},
  };
  FakeScreen screen;
  for (const Case& c : cases) {
    // Each row starts from 1 2 3 4, so a refused value visibly turns into the default.
    ThePrefs.WindowRect = {1, 2, 3, 4};
    ThePrefs.ReadWindowRect(c.value);
    EXPECT_EQ(ThePrefs.WindowRect, c.expected) << '"' << c.value << '"';
  }
  // The marker is accepted yet reported invalid, so the window opens maximized and the marker is
  // written back unchanged.
  ThePrefs.ReadWindowRect("-1 -1 -1 -1");
  EXPECT_FALSE(ThePrefs.WindowRectValid()) << "a maximized window re-opens maximized";
  EXPECT_EQ(ThePrefs.WriteWindowRect(), "-1 -1 -1 -1");
}

TEST_F(PrefsTest, WithoutAScreenOnlyTheMaximizedMarkerIsKept) {
  // Without a FakeScreen there is no work area to check against, so even a rectangle that would
  // fit falls back to the default.
  ThePrefs.ReadWindowRect("10 20 810 620");
  EXPECT_EQ(ThePrefs.WindowRect, WindowBounds{});
  ThePrefs.ReadWindowRect("-1 -1 -1 -1");
  EXPECT_EQ(ThePrefs.WindowRect, PrefsMaster::MaximizedBounds);
}

// Another copy's write holds the file for a few tries: the save waits it
// out in place and then writes, showing nothing.
TEST_F(PrefsTest, ASaveWaitsForAWriteThatHoldsTheFile) {
  TestSupport::WriteFileBytes(File(), DefaultFile);
  ThePrefs.ClubStyle = 0;
  // HeldFile(5) refuses five tries. Save keeps trying in place and writes once, on the sixth try.
  const TestSupport::HeldFile held(5);
  EXPECT_TRUE(ThePrefs.Save());
  EXPECT_EQ(held.Tries(), 6);
  EXPECT_EQ(held.Saves(), 1);
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_NE(FileBytes().find("CLUBSTYLE=0\r\n"), std::string::npos);
}

// While the program's window runs, a save of ThePrefs is the saver's, which
// never waits for a held file: Save says refused only when the saver's try
// was refused, and a tube other than ThePrefs still saves by itself.
TEST_F(PrefsTest, ASaveOfThePrefsGoesToTheSaverSet) {
  using PrefsMaster::SaveTry;
  // Counts each call and returns the answer it is set to, without writing the file.
  struct CountingSaver final : PrefsMaster::PrefsSaver {
    SaveTry SaveNow(PrefsMaster::Retell /*retell*/) override {
      ++saves;
      return answer;
    }
    SaveTry answer = SaveTry::Saved;
    int saves = 0;
  } saver;
  TestSupport::WriteFileBytes(File(), DefaultFile);
  PrefsMaster::SetPrefsSaver(&saver);
  for (const SaveTry answer : {SaveTry::Saved, SaveTry::TryAgain, SaveTry::Refused}) {
    saver.answer = answer;
    // Only Refused makes Save return false; TryAgain still returns true.
    EXPECT_EQ(ThePrefs.Save(), answer != SaveTry::Refused);
  }
  // ClearAutostart goes through the saver as well, making its fourth call.
  ThePrefs.ClearAutostart();
  EXPECT_EQ(saver.saves, 4);
  EXPECT_EQ(FileBytes(), DefaultFile) << "the saver alone writes ThePrefs";
  {
    const TestSupport::HeldFile held(3);
    // SaveWaiting does not go through the saver: it waits out three held tries and writes on the
    // fourth, while the saver's count stays at 4.
    EXPECT_TRUE(ThePrefs.SaveWaiting());
    EXPECT_EQ(held.Tries(), 4);
  }
  // This second GPrefsTube is not ThePrefs, so its Save writes the file directly.
  PrefsMaster::GPrefsTube other;
  other.ClubStyle = 0;
  EXPECT_TRUE(other.Save());
  EXPECT_EQ(saver.saves, 4);
  // Cleared before saver goes out of scope, so no pointer to it outlives the test.
  PrefsMaster::SetPrefsSaver(nullptr);
  EXPECT_NE(FileBytes().find("CLUBSTYLE=0\r\n"), std::string::npos);
}

// A save in tries never waits: each try writes at most once and says
// whether another is due, and writes the fields as they are by then. A file
// held at every one of HeldTries tries in a row is named once, and the next
// save counts afresh.
TEST_F(PrefsTest, ASaveInTriesTriesOnceAtATimeAndNamesAFileHeldAtEveryTry) {
  using PrefsMaster::SaveTry;
  // The number of held tries in a row after which a try is refused and the file is named.
  constexpr int Limit = PrefsMaster::SaveInTries::HeldTries;
  TestSupport::WriteFileBytes(File(), DefaultFile);
  // SaveInTries works on ThePrefs and keeps its count of held tries from one call to the next.
  PrefsMaster::SaveInTries save(ThePrefs);
  {
    const TestSupport::HeldFile held(2);
    ThePrefs.ClubStyle = 0;
    EXPECT_EQ(save.Try(), SaveTry::TryAgain);
    EXPECT_EQ(held.Tries(), 1);
    EXPECT_EQ(save.Try(), SaveTry::TryAgain);
    EXPECT_EQ(held.Tries(), 2);
    // Changed between tries, to show that each try writes the fields as they are at that moment.
    ThePrefs.LandStyle = 0;
    EXPECT_EQ(save.Try(), SaveTry::Saved);
    EXPECT_EQ(held.Tries(), 3);
  }
  const std::string saved = FileBytes();
  // CLUBSTYLE=0 followed by EDITCOLOR shows that the key order is unchanged.
  EXPECT_NE(saved.find("CLUBSTYLE=0\r\nEDITCOLOR"), std::string::npos) << saved;
  EXPECT_NE(saved.find("LANDSTYLE=0\r\n"), std::string::npos) << saved;
  EXPECT_TRUE(ui_.boxes().empty());

  ThePrefs.NameStyle = 2;
  {
    const TestSupport::HeldFile held(TestSupport::HeldFile::Forever);
    // Limit - 1 held tries answer TryAgain with no box; try number Limit is Refused and shows one
    // box.
    for (int tries = 1; tries < Limit; ++tries) ASSERT_EQ(save.Try(), SaveTry::TryAgain) << tries;
    EXPECT_TRUE(ui_.boxes().empty());
    EXPECT_EQ(save.Try(), SaveTry::Refused);
    EXPECT_EQ(held.Tries(), Limit);
  }
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageCannotOpenFile) + "\r\n" + File().string());
  // The refused save left the file as it was, without the NameStyle change.
  EXPECT_EQ(FileBytes(), saved);

  {
    // The count starts afresh after a refusal: Limit - 1 held tries, then a write, and no new box.
    const TestSupport::HeldFile held(Limit - 1);
    for (int tries = 1; tries < Limit; ++tries) ASSERT_EQ(save.Try(), SaveTry::TryAgain) << tries;
    EXPECT_EQ(save.Try(), SaveTry::Saved);
  }
  EXPECT_EQ(ui_.boxes().size(), 1u);
  EXPECT_NE(FileBytes().find("NAMESTYLE=2\r\n"), std::string::npos);
}

// A refusal told once is told again only to a save that asks for it
// always, or once it is another refusal, the file has changed or a save was
// written since; the save is refused all the same.
TEST_F(PrefsTest, ASaveInTriesRetellsARefusalOnlyForAChangedFile) {
  using PrefsMaster::Retell;
  using PrefsMaster::SaveTry;
  TestSupport::WriteFileBytes(File(), DefaultFile);
  PrefsMaster::SaveInTries save(ThePrefs);
  // Switches the file between owner read-only and owner read-write.
  const auto readOnly = [](bool on) {
    fs::permissions(File(), on ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
  };
  // Each step runs its setup, may hold the file at every try, tries until the outcome is not
  // TryAgain, and checks the running box count.
  const struct Step {
    const char* name;
    std::function<void()> before;
    bool held;  // another copy holds the file at every try
    Retell retell;
    SaveTry outcome;
    std::size_t boxes;  // boxes shown so far
  } steps[] = {
      {"first refusal", [&] { readOnly(true); }, false, Retell::IfFileChanged, SaveTry::Refused, 1},
      {"the same file", [] {}, false, Retell::IfFileChanged, SaveTry::Refused, 1},
      {"asked always", [] {}, false, Retell::Always, SaveTry::Refused, 2},
      {"the same file again", [] {}, false, Retell::IfFileChanged, SaveTry::Refused, 2},
      {"the file changed",
       [] { fs::last_write_time(File(), fs::last_write_time(File()) - std::chrono::hours(1)); }, false,
       Retell::IfFileChanged, SaveTry::Refused, 3},
      {"another refusal", [&] { readOnly(false); }, true, Retell::IfFileChanged, SaveTry::Refused, 4},
      {"written", [] {}, false, Retell::IfFileChanged, SaveTry::Saved, 4},
      {"refused after a save", [&] { readOnly(true); }, false, Retell::IfFileChanged, SaveTry::Refused, 5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.before();
    // HeldFile(0) holds nothing, so steps not marked held try freely.
    const TestSupport::HeldFile holder(step.held ? TestSupport::HeldFile::Forever : 0);
    SaveTry outcome = save.Try(step.retell);
    while (outcome == SaveTry::TryAgain) outcome = save.Try(step.retell);
    EXPECT_EQ(outcome, step.outcome);
    EXPECT_EQ(ui_.boxes().size(), step.boxes) << testing::PrintToString(ui_.boxTexts());
  }
  readOnly(false);
  const std::string readOnlyBox = Tools::LoadText(TextId::MessageCannotWriteFile) + "\r\n" + File().string();
  const std::string heldBox = Tools::LoadText(TextId::MessageCannotOpenFile) + "\r\n" + File().string();
  // Read-only refusals show the cannot-write text, and the held file shows the cannot-open text.
  EXPECT_EQ(ui_.boxTexts(),
            (std::vector<std::string>{readOnlyBox, readOnlyBox, readOnlyBox, heldBox, readOnlyBox}));
}

// Files that saves cut short by a crash left beside the preferences file,
// under every name a save once took in turn, never stop a save and are
// never touched.
TEST_F(PrefsTest, FilesLeftByEarlierSavesNeverStopASave) {
  TestSupport::WriteFileBytes(File(), DefaultFile);
  const TestSupport::PlantedLeftovers planted(File());
  ThePrefs.ClubStyle = 0;
  EXPECT_TRUE(ThePrefs.Save());
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_NE(FileBytes().find("CLUBSTYLE=0\r\n"), std::string::npos) << FileBytes();
  // An empty list means none of the planted files changed.
  EXPECT_EQ(planted.Changed(), std::vector<std::string>{});
}

TEST_F(PrefsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  TestSupport::WriteFileBytes(File(), DefaultFile);
  ThePrefs.ClubStyle = 0;
  {
    // Another opener holds the file.
    Tools::BinaryFile holder;
    // A read-only open by another BinaryFile keeps the save from opening the file.
    ASSERT_EQ(holder.Open(File(), Tools::BinaryFile::Mode::ReadOnly), Tools::FileResult::Ok);
    EXPECT_FALSE(ThePrefs.Save());
  }
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, Tools::LoadText(TextId::CaptionOperatorError));
  EXPECT_EQ(ui_.boxes()[0].text, Tools::LoadText(TextId::MessageCannotOpenFile) + "\r\n" + File().string())
      << "a file held longer than another copy's write is named";
  EXPECT_EQ(FileBytes(), DefaultFile) << "the old file is whole";
  EXPECT_EQ(ThePrefs.ClubStyle, 0) << "the fields are kept";
  // The safe save's temporary file must not remain after the failure.
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(File())));

  // A full disk and a file size limit are file errors too, never a shortage
  // of memory.
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  EXPECT_FALSE(ThePrefs.Save());
  // The hook is cleared at once, so the next save meets a real size limit instead.
  Tools::SetFileFaultHook({});
  {
    // A 10-byte file size limit makes the write fail through the system.
    const TestSupport::FileSizeLimit limit(static_cast<rlim_t>(10));
    EXPECT_FALSE(ThePrefs.Save());
  }
  ASSERT_EQ(ui_.boxes().size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(ui_.boxes()[i].caption, Tools::LoadText(TextId::CaptionOperatorError));
    EXPECT_EQ(ui_.boxes()[i].text,
              Tools::LoadText(TextId::MessageCannotWriteFile) + "\r\n" + File().string());
  }
  EXPECT_EQ(FileBytes(), DefaultFile) << "the old file is whole";
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(File())));

  // A missing file in a folder that is gone: the first start reports it too.
  const fs::path gone = TestSupport::TestFolder() / "no-such-folder";
  // The start folder does not exist, so Load finds no file, fails to write the defaults and
  // reports it, without creating the folder.
  Platform::SetStartFolder(gone);
  ThePrefs.Load();
  // Restored at once, before any assertion could stop the test.
  Platform::SetStartFolder(TestSupport::TestFolder());
  ASSERT_EQ(ui_.boxes().size(), 4u);
  EXPECT_EQ(ui_.boxes()[3].text, Tools::LoadText(TextId::MessageCannotWriteFile) + "\r\n" +
                                     (gone / FileNames::PrefsFile).string());
  EXPECT_FALSE(fs::exists(gone));
}

}  // namespace
