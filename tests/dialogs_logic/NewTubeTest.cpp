/*
 * Tests MNewTube, the model of the new-tournament dialog, and the MStringList that holds its
 * earlier tournament names. Each test builds a fresh tube and feeds entries through TakeEntries
 * before calling MakeFileName or AddTourName, because both work from the name and year that
 * TakeEntries stored. The list file under the application path is shared state: the constructor
 * loads it when it exists, and AddTourName rewrites it only if it was already there. Platform's
 * fixed clock sets the starting year, and a file fault hook lets one test make the rename step
 * fail.
 */
#include "dialogs/NewTube.h"

#include "common/TestFolder.h"
#include "prefs/Paths.h"
#include "tools/BinaryFile.h"
#include "tools/Platform.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using FileMaster::MNewTube;
using MenuMaster::MStringList;

// Gives the path the tube is expected to use for its names list, so tests can write, read or check
// for the file at that place.
fs::path ListFile() { return AppPath(FileNames::TourNamesFile); }

// Returns the tube's names as a plain vector, in the list's own order, for direct comparison.
std::vector<std::string> Names(const MNewTube& tube) { return tube.Names.Items(); }

// --- The list holder ---------------------------------------------------------------

TEST(StringListTest, ASortedListIgnoresCaseAndHoldsEachTextOnce) {
  // A sorted list compares without regard to case, so "SPRING CUP" is dropped as a repeat and the
  // first spelling added, "spring Cup", is kept; the order ignores case too, which puts "Autumn"
  // before "autumn Open" before "Bay".
  MStringList list(true);
  for (const char* text : {"spring Cup", "Autumn", "SPRING CUP", "autumn Open", "Bay"}) list.Add(text);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"Autumn", "autumn Open", "Bay", "spring Cup"}));
  // IndexOf matches whole texts ignoring case, so "BAY" finds index 2 while the prefix "Ba" gives
  // -1.
  EXPECT_EQ(list.IndexOf("BAY"), 2);
  EXPECT_EQ(list.IndexOf("Ba"), -1);

  // A default list is unsorted and keeps texts in adding order, here both "b" and "B".
  MStringList unsorted;
  for (const char* text : {"b", "a", "B"}) unsorted.Add(text);
  EXPECT_EQ(unsorted.Items(), (std::vector<std::string>{"b", "a", "B"}));
  unsorted.Remove(1);
  // Index 5 is past the end of the two remaining items and is ignored.
  unsorted.Remove(5);
  EXPECT_EQ(unsorted.Items(), (std::vector<std::string>{"b", "B"}));
}

// --- Entries and the file name -----------------------------------------------------

TEST(NewTubeTest, StartsWithTheClockYearAndNothingChosen) {
  // Fixing the clock makes the default year known: 2031 becomes the text "2031".
  Platform::SetFixedTime(Platform::LocalTime{2031, 5, 6, 7, 8, 9});
  const MNewTube tube;
  EXPECT_EQ(tube.Year, "2031");
  EXPECT_EQ(tube.TourName, "");
  EXPECT_TRUE(tube.SeedFile.empty());
  EXPECT_TRUE(tube.NewFile.empty());
  EXPECT_EQ(tube.ListFile, ListFile());
  EXPECT_EQ(tube.ToursFolder, AppPath("Tours"));
  EXPECT_TRUE(tube.Names.Sorted());
  EXPECT_EQ(tube.Names.Count(), 0) << "no list file, no names";
}

// Each case gives the typed name and year and either NoText, with the name and year that should be
// stored, or the refusal's text ID. A taken name has its blanks squeezed to one, each word
// capitalised, and is padded or cut to 24 characters, so the long name keeps only "A Very Long
// Name Of Many". One- or two-digit years get a leading "20" ("4" gives "2004", "0" gives "2000"),
// while "0999" is kept as typed. "West-Cup" with year "x" gets the name refusal, so the name is
// checked before the year.
TEST(NewTubeTest, TakesCheckedEntriesOrRefusesWithTheirMessage) {
  struct Case {
    const char* name;
    const char* year;
    int result;
    const char* tourName;  // stored on success
    const char* tourYear;
  };
  const Case cases[] = {
      {"  tWo   WORDS ", "2004", Tools::NoText, "Two Words               ", "2004"},
      {"Cup", "4", Tools::NoText, "Cup                     ", "2004"},
      {"Cup", "99", Tools::NoText, "Cup                     ", "2099"},
      {"Cup", "0", Tools::NoText, "Cup                     ", "2000"},
      {"Cup", "0999", Tools::NoText, "Cup                     ", "0999"},
      {"A very long name of many words", "2010", Tools::NoText, "A Very Long Name Of Many", "2010"},
      {"", "2004", TextId::NewTourFillBoth, "", ""},
      {"Cup", "", TextId::NewTourFillBoth, "", ""},
      {"   ", "2004", TextId::NewTourIllegalName, "", ""},
      {"Cup 2", "2004", TextId::NewTourIllegalName, "", ""},
      {"West-Cup", "x", TextId::NewTourIllegalName, "", ""},
      {"Cup", "-1", TextId::NewTourIllegalYear, "", ""},
      {"Cup", "20a4", TextId::NewTourIllegalYear, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("name \"") + c.name + "\" year \"" + c.year + "\"");
    MNewTube tube;
    // A known year lets each refused case show that the stored year was left alone.
    tube.Year = "1999";
    // Refusal(NoText) is the no-refusal value, which TakeEntries returns on success and which
    // tests as false.
    EXPECT_EQ(tube.TakeEntries(c.name, c.year), Refusals::Refusal(c.result));
    if (c.result == Tools::NoText) {
      EXPECT_EQ(tube.TourName, c.tourName);
      EXPECT_EQ(tube.Year, c.tourYear);
    } else {
      EXPECT_EQ(tube.TourName, "") << "a refusal changes nothing";
      EXPECT_EQ(tube.Year, "1999");
    }
  }
}

TEST(NewTubeTest, MakesTheFileNameFromTheNameWithoutBlanksAndTheYearsLastDigits) {
  MNewTube tube;
  ASSERT_FALSE(tube.TakeEntries("two words", "2004"));
  ASSERT_TRUE(tube.MakeFileName());
  // The file name is the stored name with every blank removed, an underscore, the year's last two
  // digits and ".kpf" in the tours folder: "Two Words" with "2004" gives "TwoWords_04.kpf".
  EXPECT_EQ(tube.NewFile, ToursPath("TwoWords_04.kpf"));

  // Year "87" is stored as "2087", so the name still ends "_87".
  ASSERT_FALSE(tube.TakeEntries("  the   Open of  Cups ", "87"));
  ASSERT_TRUE(tube.MakeFileName());
  EXPECT_EQ(tube.NewFile, ToursPath("TheOpenOfCups_87.kpf"));

  // No year or a blank name: no file, and the old one is forgotten.
  tube.Year = "";
  EXPECT_FALSE(tube.MakeFileName());
  EXPECT_TRUE(tube.NewFile.empty());
  tube.Year = "2004";
  // Twenty-four blanks is how a fully blank padded name is stored, and it yields no file.
  tube.TourName = std::string(24, ' ');
  EXPECT_FALSE(tube.MakeFileName());
  EXPECT_TRUE(tube.NewFile.empty());
}

// --- The list of earlier names -----------------------------------------------------

TEST(NewTubeTest, LoadsTheListFileSortedWithoutDuplicatesOrBlankLines) {
  // The file mixes CRLF and LF endings, has an empty line and a blank-only line, and repeats
  // "Spring Cup" in capitals; loading drops the blank lines and the repeat, then sorts ignoring
  // case.
  TestSupport::WriteFileBytes(ListFile(), "Spring Cup\r\nautumn Open\n\r\n   \r\nSPRING CUP\r\nBay Open");
  const MNewTube tube;
  EXPECT_EQ(Names(tube), (std::vector<std::string>{"autumn Open", "Bay Open", "Spring Cup"}));
}

TEST(NewTubeTest, WithoutTheListFileNamesAreKeptInMemoryOnly) {
  MNewTube tube;
  ASSERT_FALSE(tube.TakeEntries("winter cup", "2004"));
  // Adding succeeds even with no file; the name goes into memory only.
  EXPECT_TRUE(tube.AddTourName());
  EXPECT_EQ(Names(tube), std::vector<std::string>{"Winter Cup"});
  EXPECT_FALSE(fs::exists(ListFile())) << "the program never creates the list";
}

TEST(NewTubeTest, WithTheListFileANewNameIsAddedOnceAndTheFileRewrittenSorted) {
  TestSupport::WriteFileBytes(ListFile(), "Spring Cup\nAutumn Open\n");
  MNewTube tube;
  ASSERT_FALSE(tube.TakeEntries("  bay   open ", "2004"));
  // The whole file is rewritten in sorted order with CRLF after every name, even though the input
  // used bare LF.
  EXPECT_TRUE(tube.AddTourName());
  EXPECT_EQ(TestSupport::ReadFileBytes(ListFile()), "Autumn Open\r\nBay Open\r\nSpring Cup\r\n");

  // A name already listed, in whatever case, leaves list and file alone.
  TestSupport::WriteFileBytes(ListFile(), "Spring Cup\nAutumn Open\n");
  MNewTube again;
  ASSERT_FALSE(again.TakeEntries("SPRING cup", "2004"));
  EXPECT_TRUE(again.AddTourName());
  EXPECT_EQ(again.Names.Count(), 2);
  // The bytes are unchanged, bare LF included, which shows that the file was not rewritten.
  EXPECT_EQ(TestSupport::ReadFileBytes(ListFile()), "Spring Cup\nAutumn Open\n");

  // Before any entries were taken there is no name to record.
  MNewTube empty;
  // This tube took no entries, so no name is added, and AddTourName still reports success.
  EXPECT_TRUE(empty.AddTourName());
  EXPECT_EQ(empty.Names.Count(), 2);
}

TEST(NewTubeTest, AListFileThatCannotBeWrittenKeepsListAndFileInAgreement) {
  TestSupport::WriteFileBytes(ListFile(), "Spring Cup\r\n");
  MNewTube tube;
  ASSERT_FALSE(tube.TakeEntries("Bay Open", "2004"));
  // Only the Rename step fails, with EIO. AddTourName then reports failure, removes the added name
  // from memory again and leaves the file's old bytes.
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Rename ? EIO : 0; });
  EXPECT_FALSE(tube.AddTourName());
  // Clears the hook so later file writes run normally.
  Tools::SetFileFaultHook({});
  EXPECT_EQ(Names(tube), std::vector<std::string>{"Spring Cup"});
  EXPECT_EQ(TestSupport::ReadFileBytes(ListFile()), "Spring Cup\r\n");
}

}  // namespace
