/*
 * Checks the register print writer RegisterPriFile. WriteRegister writes one record per player of
 * the small tournament to RegPRI.txt in the start folder, commits and reads the bytes back. Before
 * each test the fixture adds a group, a padded note and a player who is only listed. The cases
 * show which columns come from the tournament's own lists and which from the code files, and what
 * happens when the country file cannot be read.
 */
#include "textfiles/PrintFiles.h"

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TextTest::BuildSmallTour;
using TextTest::CrLfLines;
using TextTest::Slot;
using TextTest::SplitCrLf;

class RegisterPrintFileTest : public TextTest::TextFileTest {
 protected:
  // The small tournament with a group, a note and one player not registered.
  void SetUp() override {
    // The base setup resets the preferences and removes the code files before the tournament is
    // built.
    TextFileTest::SetUp();
    BuildSmallTour();
    Slot(2).group = "A+";
    Slot(3).note = "  late  ";
    // Slot 6 gets "_" in the REG column, the others "R".
    Slot(6).state = PlayerStates::Listed;
  }

  // Writes "RegPRI.txt" as the Print Register command does and reads it back.
  static std::string WriteRegister() {
    RegisterPriFile writer(AppPath(FileNames::RegisterPrintFile), &TheTourMaster);
    writer.Write(static_cast<int>(TheTourMaster.playerCount));
    writer.Commit();
    return TestSupport::ReadFileBytes(AppPath(FileNames::RegisterPrintFile));
  }
};

TEST_F(RegisterPrintFileTest, WithoutCountryFileWritesTheWholeRegisterWithOwnCodes) {
  // The padded name is trimmed in the title, and the year follows it.
  TheTourMaster.name = "  Spring Cup            ";

  // The rounds column gives each round the player takes part in, with "_" for a round sat out:
  // Evans skips 3, Ford skips 1 and 2, and Grey skips all three. The note is trimmed to "late".
  EXPECT_EQ(WriteRegister(), CrLfLines({
                                 "REGISTER SORTED BY ID\tSpring Cup 2024\t3\tPAGE\tOF\t6",
                                 "ID\tREG\tNAME\tGRADE\tCLUB\tCOUNTRY\tROUNDS\tGROUP\tNOTE",
                                 "0001\tR\tBrown,Ann\t5d\tAmber\tAR\t1 2 3\t\t",
                                 "0002\tR\tClark,Ben\t1k\tBirch\tBO\t1 2 3\tA+\t",
                                 "0003\tR\tDale,Cy\t1k\tAmber\tAR\t1 2 3\t\tlate",
                                 "0004\tR\tEvans,Di\t12k\tBirch\tBO\t1 2 _\t\t",
                                 "0005\tR\tFord,Ed\t5k\tCedar\tAR\t_ _ 3\t\t",
                                 "0006\t_\tGrey,Flo\t2k\tCedar\tBO\t_ _ _\t\t",
                             }));
  // Without the land code file the whole register is still written, with the tournament's own
  // country codes, and one operator error box is raised.
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui.boxes()[0].text, Tools::LoadText(TextId::NoLandCodeFile));
}

TEST_F(RegisterPrintFileTest, FollowsTheRegisterOrderAndShowsTheCodeFilesCountries) {
  TextTest::WriteCodeFiles();  // Arland is "ARL", Borvia "BV"
  TheTourMaster.countries.entries.push_back("CE=Celtia");
  Slot(5).country = "CE";  // a country the code file lacks
  Slot(6).country = "QQ";  // a code the tournament lacks
  Slot(6).club = "QQQ";
  TheTourMaster.sortColumn = 4;
  // The first entry of order is not a row: the rows follow 3, 1, 4, 2, 6, 5, and sortColumn 4
  // makes the title read SORTED BY CLUB.
  TheTourMaster.order = {0, 3, 1, 4, 2, 6, 5};

  const std::vector<std::string> lines = SplitCrLf(WriteRegister());

  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "REGISTER SORTED BY CLUB\tSpring Cup 2024\t3\tPAGE\tOF\t6");
  std::vector<std::vector<std::string>> idClubCountry;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string fields[9];
    ASSERT_EQ(Tools::SplitTabCount(line, 9, fields), 9) << line;
    idClubCountry.push_back({fields[0], fields[4], fields[5]});
  }
  EXPECT_EQ(idClubCountry, (std::vector<std::vector<std::string>>{{"0003", "Amber", "ARL"},
                                                                  {"0001", "Amber", "ARL"},
                                                                  {"0004", "Birch", "BV"},
                                                                  {"0002", "Birch", "BV"},
                                                                  {"0006", "???", "??"},
                                                                  {"0005", "Cedar", "??"}}));
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(RegisterPrintFileTest, AnUnreadableCountryFileStopsTheWriterAndKeepsTheOldFile) {
  TestSupport::WriteFileBytes(AppPath(FileNames::RegisterPrintFile), "earlier\r\n");
  // A folder stands where the code file should be, so WriteRegister throws and the old RegPRI.txt
  // keeps its bytes.
  std::filesystem::create_directory(AppPath(FileNames::LandCodeFile));  // there, but no file to read

  EXPECT_THROW(WriteRegister(), ToolsGUI::ETour);

  std::filesystem::remove(AppPath(FileNames::LandCodeFile));
  EXPECT_EQ(TestSupport::ReadFileBytes(AppPath(FileNames::RegisterPrintFile)), "earlier\r\n");
}

}  // namespace
