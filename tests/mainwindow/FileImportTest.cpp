// File Import on the main window: a spreadsheet's list of 200 players
// chosen in the open dialog comes in behind a ".bak" copy, the register is
// shown in Id order with the cursor on the new-player row and the count on
// the status line; a refused list is shown whole, logged and followed by
// the abandon box, with the tournament as it was.

#include "common/FakeUiServices.h"
#include "common/ImportListFixture.h"
#include "common/TestFolder.h"
#include "guisupport/Children.h"
#include "guisupport/TestTimers.h"
#include "mainwindow/EditTubes.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/RegisterFixture.h"
#include "mainwindow/TarnelForm.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;

class FileImportTest : public TestSupport::MainWindowFixture {
 protected:
  // The main window started over a register of ten players, which it
  // re-opens.
  void SetUp() override {
    StartWithRegister(10, 4, "club.kpf");
    tourFile_ = TheTourMaster.fileName;
    ASSERT_EQ(TheTourMaster.playerCount, 10u);
  }

  // File Import with the open dialog answering list.
  void Import(const fs::path& list) {
    ui_.setNextFileName(list);
    Trigger("FileImport");
  }

  fs::path tourFile_;
};

TEST_F(FileImportTest, ASpreadsheetListComesInBehindABackupAndIsShownInIdOrder) {
  const std::string before = ReadFileBytes(tourFile_);
  // Sorted by name: the imported register is shown by Id all the same.
  Grid().SortByColumn(RegGUI::RegColumns::Name, RegGUI::GRegGrid::Ascending);
  Import(TestSupport::WritePlayerList("spring.txt", TestSupport::PlayerListLines(200), true));

  ASSERT_EQ(ui_.fileRequests().size(), 1u);
  EXPECT_EQ(ui_.fileRequests()[0].filter, "PlayerList(*.txt)");
  EXPECT_TRUE(ui_.boxes().empty()) << ui_.boxTexts().front();
  EXPECT_EQ(ReadFileBytes(tourFile_.string() + ".bak"), before);
  EXPECT_EQ(TheTourMaster.playerCount, 210u);
  EXPECT_EQ(TestSupport::FileNumbers().size(), 210u);
  EXPECT_EQ(TheTourMaster.state, TourStates::Registering);

  const RegGUI::GRegGrid& grid = Grid();
  ASSERT_EQ(grid.RowCount(), 212);
  EXPECT_EQ(TheTourMaster.sortColumn, 0);
  EXPECT_EQ(TheTourMaster.sortDirection, 1);
  EXPECT_EQ(grid.Cell(RegGUI::RegColumns::Name, 11), "Archer,Amy");
  EXPECT_EQ(grid.Cell(RegGUI::RegColumns::Name, 210), "Wright,Jack");
  EXPECT_EQ(grid.Col(), RegGUI::RegColumns::Name);
  EXPECT_EQ(grid.Row(), 211);
  EXPECT_EQ(TheEditTube.Players, 210);
  EXPECT_EQ(Status(0), "Imported 200 players");
  EXPECT_EQ(TheTourMaster.PendingStatus, 0);
}

TEST_F(FileImportTest, ARefusedListIsShownWholeLoggedAndAbandoned) {
  const std::string before = ReadFileBytes(tourFile_);
  Import({});  // the dialog cancelled
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_FALSE(fs::exists(tourFile_.string() + ".bak"));

  Import(
      TestSupport::WritePlayerList("bad.txt", {"NAME\tGRADE\tCLUB", "Anna Hart\t3d\tBath", "Anna Hart 3d"}));
  ASSERT_EQ(ui_.boxes().size(), 2u);
  EXPECT_EQ(ui_.beeps(), 1);
  const TestSupport::RecordedBox& shown = ui_.boxes()[0];
  EXPECT_TRUE(shown.plain);
  EXPECT_EQ(shown.text.rfind("PLAYER ERROR AT LINE 3\r\n", 0), 0u) << shown.text;
  EXPECT_NE(shown.text.find("<Anna:Hart:3d>"), std::string::npos) << shown.text;
  EXPECT_EQ(ui_.boxes()[1].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[1].text, "Register import abandoned");
  const std::string log = ReadFileBytes(AppPath(FileNames::ErrorLogFile));
  EXPECT_NE(log.find("~DETECTED~ImportPlayerList~Import players error~\r\nPLAYER ERROR AT LINE 3"),
            std::string::npos)
      << log;
  EXPECT_EQ(Status(0), "");
  EXPECT_EQ(TheTourMaster.playerCount, 10u);
  EXPECT_EQ(Grid().RowCount(), 12);
  EXPECT_EQ(ReadFileBytes(tourFile_), before);

  // A refusal by number is an operator error box of its own.
  Import(TestSupport::WritePlayerList("empty.txt", {"NAME\tGRADE\tCLUB"}));
  ASSERT_EQ(ui_.boxes().size(), 4u);
  EXPECT_EQ(ui_.boxes()[2].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[2].text, "The imported PlayerList file is empty");
  EXPECT_EQ(ui_.boxes()[3].text, "Register import abandoned");
  EXPECT_EQ(ui_.beeps(), 1);
  EXPECT_EQ(ReadFileBytes(tourFile_), before);
}

}  // namespace
