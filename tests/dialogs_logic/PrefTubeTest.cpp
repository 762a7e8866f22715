/*
 * Tests MPrefTube, the preferences dialog's model, built from the global ThePrefs, a PrinterFonts
 * description and the start folder. The tests cover how name styles map to radio buttons and back,
 * which printing font is selected on opening and with which warning, where the backup-folder
 * chooser starts, the factory colours, and the GoWish.txt file. That file is read and saved only
 * when it already exists. Each test sets the ThePrefs fields it needs and then makes its own tube
 * through Tube.
 */
#include "dialogs/PrefTube.h"

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "prefs/Paths.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using PreferencesMaster::MPrefTube;
using PreferencesMaster::NoItem;
using PreferencesMaster::PrinterFonts;

// Builds a tube from the current ThePrefs, moving the given font description in; tests that don't
// look at fonts pass a default one.
MPrefTube Tube(PrinterFonts fonts = {}) { return MPrefTube(ThePrefs, std::move(fonts), TheStartFolder()); }

TEST(PrefTubeTest, NameStylesMapToRadioButtonsAndBack) {
  const struct {
    // Each case gives a stored name style, the button it selects in the screen group and in the
    // print group, and the style that OK stores from the print group.
    int style, screenItem, printItem, stored;
  } cases[] = {
      {0, 0, 0, 0},
      {1, 1, 1, 1},
      {2, 2, 2, 2},
      // The draw grid shows any other value as Name(Grade), which OK
      // stores; the printed draw checks nothing and OK keeps the value.
      {5, 1, NoItem, 5},
      {-1, 1, NoItem, -1},
  };
  // Mapping the screen button back gives that button's index. Mapping the print button back gives
  // the stored style, so with NoItem an unlisted style such as 5 or -1 survives unchanged.
  for (const auto& [style, screenItem, printItem, stored] : cases) {
    EXPECT_EQ(MPrefTube::ScreenNameItem(style), screenItem) << style;
    EXPECT_EQ(MPrefTube::PrintNameItem(style), printItem) << style;
    EXPECT_EQ(MPrefTube::StyleOfItem(MPrefTube::ScreenNameItem(style), style), screenItem) << style;
    EXPECT_EQ(MPrefTube::StyleOfItem(MPrefTube::PrintNameItem(style), style), stored) << style;
  }
}

TEST(PrefTubeTest, TheOpeningFontIsTheStoredOneElseTheStandardOneWithAWarning) {
  const std::vector<std::string> families = {"Times New Roman", "Courier", "Arial"};
  // The fallbacks run in order: the stored font if it is listed; otherwise the standard font with
  // a warning; otherwise no selection with a second warning. With no printer the family list is
  // empty and its own message is given, whatever font is stored.
  const struct {
    const char* name;
    bool available;
    const char* stored;
    const char* standard;
    const char* selected;  // "" none
    int message;
  } cases[] = {
      {"stored font listed", true, "Courier", "Arial", "Courier", 0},
      {"stored font gone", true, "Gone Face", "Arial", "Arial", TextId::MessageUserFontGone},
      {"standard gone too", true, "Gone Face", "Other Face", "", TextId::MessageStandardFontGone},
      {"no printer", false, "Courier", "Arial", "", TextId::MessageNoPrinterFonts},
  };
  for (const auto& c : cases) {
    ThePrefs.PrintFont = c.stored;
    const MPrefTube tube = Tube({c.available, families, c.standard});
    const PreferencesMaster::FontPick pick = tube.OpeningFont();
    // FontAt gives "" for the pick's index when nothing is selected.
    EXPECT_EQ(tube.FontAt(pick.index), c.selected) << c.name;
    EXPECT_EQ(pick.message, c.message) << c.name;
    EXPECT_EQ(tube.Fonts().families.empty(), !c.available) << c.name;
  }
  ThePrefs.PrintFont = "Courier";
  const MPrefTube sorted = Tube({true, families, "Arial"});
  // The families are sorted when the tube is built, so "Arial" comes first and the standard font's
  // index is 0.
  EXPECT_EQ(sorted.Fonts().families, (std::vector<std::string>{"Arial", "Courier", "Times New Roman"}));
  EXPECT_EQ(sorted.StandardFontIndex(), 0);
  // The printing font's Factory button selects the standard font, or is
  // refused when the list lacks it.
  EXPECT_FALSE(sorted.StandardFontRefusal());
  EXPECT_EQ(Tube({true, families, "Other Face"}).StandardFontRefusal(),
            Refusals::Refusal(TextId::MessageStandardFontGone));
}

// The chooser starts at the stored backup path only when that path names an existing folder. An
// empty path, or one that was never created, falls back to the start folder.
TEST(PrefTubeTest, TheBackupChooserOpensAtAnExistingBackupFolderElseTheStartFolder) {
  ThePrefs.BackupPath.clear();
  EXPECT_EQ(Tube().OpeningBackupFolder(), TheStartFolder());
  ThePrefs.BackupPath = (TheStartFolder() / "gone").string();
  EXPECT_EQ(Tube().OpeningBackupFolder(), TheStartFolder());
  std::filesystem::create_directory(TheStartFolder() / "Backups");
  ThePrefs.BackupPath = (TheStartFolder() / "Backups").string();
  EXPECT_EQ(Tube().OpeningBackupFolder(), TheStartFolder() / "Backups");
}

TEST(PrefTubeTest, FactoryColoursAreTheDefaults) {
  SettingsMaster::PrefsChoice choice;
  // Colours fills only the colour fields of the choice, each with its default.
  PreferencesMaster::Factory::Colours(choice);
  EXPECT_EQ(choice.PaneColor, PrefsMaster::DefaultColours::Pane);
  EXPECT_EQ(choice.EditColor, 0x00FFFF) << "yellow";
  EXPECT_EQ(choice.SleepColor, PrefsMaster::DefaultColours::Sleep);
  EXPECT_EQ(choice.EntryColor, PrefsMaster::DefaultColours::Entry);
}

TEST(PrefTubeTest, AMissingWishListShowsTheInvitationAndIsNeverCreated) {
  // With no GoWish.txt the tube offers built-in invitation lines, and HasWishList is false.
  const MPrefTube tube = Tube();
  EXPECT_FALSE(tube.HasWishList());
  ASSERT_GE(tube.WishLines().size(), 3u);
  EXPECT_EQ(tube.WishLines()[0], "Please add your wishes for features, and then email the file");
  EXPECT_EQ(tube.WishLines()[1], "'GoWish.txt' to the NRF.  We do look at this file");
  EXPECT_EQ(tube.WishLines()[3], "The draw can print:");
  // Saving when the file did not exist writes nothing.
  tube.SaveWishList({"a wish"});
  EXPECT_FALSE(std::filesystem::exists(tube.WishListFile()));
}

TEST(PrefTubeTest, AnExistingWishListIsReadAndWrittenWithCrLf) {
  // The file mixes CRLF and LF; reading splits on either and keeps no line endings.
  TestSupport::WriteFileBytes(AppPath("GoWish.txt"), "first wish\r\nsecond wish\n");
  const MPrefTube tube = Tube();
  EXPECT_TRUE(tube.HasWishList());
  EXPECT_EQ(tube.WishLines(), (std::vector<std::string>{"first wish", "second wish"}));
  // Saving ends every line with CRLF and passes the non-ASCII byte through unchanged.
  tube.SaveWishList({"first wish", "caf\xE9 wish"});
  EXPECT_EQ(TestSupport::ReadFileBytes(AppPath("GoWish.txt")), "first wish\r\ncaf\xE9 wish\r\n");
}

}  // namespace
