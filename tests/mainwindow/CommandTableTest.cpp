// The command-by-state table on the main window's real controls: every
// control is enabled exactly when its command may run, a forbidden command is
// refused, one the table does not know is reported as a fault, and a command
// whose work throws is ended and its failure shown.

#include "commands/Commands.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "dialogs/NewForm.h"
#include "draw/BoardResults.h"
#include "guisupport/Children.h"
#include "guisupport/HelpKey.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/RegisterFixture.h"
#include "mainwindow/TarnelForm.h"
#include "model/ByteStream.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/BinaryFile.h"
#include "tools/ETour.h"
#include "tools/ErrorLog.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/StatusLine.h"

#include <gtest/gtest.h>
#include <QPushButton>

#include <array>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;

// The command-by-state table as the program must keep it ('1' allowed), one row
// per command, states 0 to 12.
constexpr std::array<const char*, MainCommands::Count> StateTable = {
    ".............", "11111111.....", "111111111....", ".11111111...1", ".11..........",
    "..1..........", "...1.........", "........1....", "....1111....1", "...1..1....1.",
    "...1..1......", "....111111..1", "..........1..", "....1....1...", "..........11.",
    "....1111....1", "111111111.111", "..11111111111", "..1..........", "..1..........",
    "..1..........", ".111.........", ".111..1......", ".111..1......", ".11.111......",
};

class CommandTableTest : public TestSupport::MainWindowFixture {};

TEST_F(CommandTableTest, EveryControlIsEnabledExactlyWhenItsCommandMayRun) {
  Start();
  for (int state = 0; state <= 12; ++state) {
    TheTourMaster.state = static_cast<TourState>(state);
    window_->EnableCommands();
    for (int row = 0; row < MainCommands::Count; ++row) {
      const MainCommands::Command command = MainCommands::Numbered(row);
      if (window_->CommandWidget(command) == nullptr && window_->CommandAction(command) == nullptr) continue;
      bool allowed = StateTable[static_cast<std::size_t>(row)][state] == '1';
      // The one Cancel button cancels a draw and an edit or manual pairing.
      if (command == MainCommands::CancelDraw)
        allowed =
            allowed ||
            StateTable[static_cast<std::size_t>(MainCommands::Number(MainCommands::CancelEdit))][state] ==
                '1';
      EXPECT_EQ(Enabled(command), allowed) << "command " << row << " state " << state;
    }
  }
}

TEST_F(CommandTableTest, AForbiddenCommandIsRefusedAndDoesNotRun) {
  Start();
  // A control left enabled where its command may not run (state 0).
  auto* fastReg = Child<QPushButton>("FastRegBtn");
  ASSERT_NE(fastReg, nullptr);
  fastReg->setEnabled(true);
  fastReg->click();
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_EQ(ui_.boxes().back().caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes().back().text,
            "Not possible now: the tournament is in the state 'No tournament selected'.\n\n"
            "Open a tournament or create a new one first (File menu).");
  EXPECT_EQ(ui_.boxes().back().text, Refusals::TextOf(StateRefusal(TourStates::NoTournament)));
  EXPECT_EQ(Grid().Mode, RegGUI::RegModes::Normal);
  EXPECT_EQ(ui_.boxes().size(), 1u);
}

TEST_F(CommandTableTest, ACommandUnknownToTheTableIsALoggedSoftwareErrorAndDoesNotRun) {
  Start();
  const std::string badCommand = "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~";
  // Command 0 and a number past the table's last: no state refuses them,
  // the program started what it does not know.
  for (const MainCommands::Command command :
       {MainCommands::None, MainCommands::Numbered(MainCommands::RunCount)}) {
    ui_.clear();
    bool ran = false;
    EXPECT_FALSE(MainCommands::RunCommand(*window_, command, [&ran] { ran = true; }));
    EXPECT_FALSE(ran);
    ASSERT_EQ(ui_.boxes().size(), 1u) << MainCommands::Number(command);
    EXPECT_EQ(ui_.boxes()[0].caption, "SOFTWARE ERROR");
    EXPECT_EQ(ui_.boxes()[0].text, badCommand);
  }
  const std::string log = ReadFileBytes(AppPath(FileNames::ErrorLogFile));
  size_t logged = 0;
  for (size_t at = log.find(badCommand); at != std::string::npos; at = log.find(badCommand, at + 1)) ++logged;
  EXPECT_EQ(logged, 2u);
}

TEST_F(CommandTableTest, ACommandWhoseWorkThrowsIsEndedAndItsFailureShown) {
  TestSupport::BuildRegister(6, 0, "thrown.kpf");
  const std::string file = TheTourMaster.fileName;
  TheTourMaster.New(TourStates::NoTournament);
  Start();
  ASSERT_TRUE(FileMaster::OpenTournament(*window_, file));
  window_->EnableCommands();
  ASSERT_TRUE(Enabled(MainCommands::FastReg));
  ui_.clear();

  // The work changes the state, the name and the pending message, then
  // fails half-way.
  const bool started = MainCommands::RunCommand(*window_, MainCommands::FastReg, [] {
    TheTourMaster.state = TourStates::RegistrationClosed;
    TheTourMaster.name = "Thrown Cup";
    TheTourMaster.SetPendingStatus(TextId::MessageReady);
    ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModuleTarnelForm, TextId::FunctionRunCommand,
                        TextId::MessageNotEnoughMemory);
  });

  EXPECT_TRUE(started);
  // EndCommand ran: controls for the new state, caption and status.
  EXPECT_FALSE(Enabled(MainCommands::FastReg));
  EXPECT_TRUE(Enabled(MainCommands::FileClose));
  EXPECT_NE(window_->windowTitle().toStdString().find("Thrown Cup"), std::string::npos);
  EXPECT_EQ(Status(0), Tools::LoadText(TextId::MessageReady));
  EXPECT_EQ(Status(1), Tools::LoadText(TextId::TourStateTexts + ToByte(TourStates::RegistrationClosed)));
  // And the failure was shown once.
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_NE(ui_.boxes()[0].text.find(Tools::LoadText(TextId::MessageNotEnoughMemory)), std::string::npos);
}

}  // namespace
