#include "commands/CommandScope.h"
#include "commands/Commands.h"
#include "common/FakeCommandHost.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/UnsyncedFolders.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "tools/BinaryFile.h"
#include "tools/Cp1252.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TestSupport::CallLog;
using TestSupport::FakeCommandHost;

TEST(CommandsTest, TheTableDecidesAndStaysInsideItself) {
  EXPECT_TRUE(CommandAllowed(MainCommands::RegisterEdit, TourStates::WaitingToRegister));
  EXPECT_TRUE(CommandAllowed(MainCommands::RegisterEdit, TourStates::Registering));
  EXPECT_FALSE(CommandAllowed(MainCommands::RegisterEdit, TourStates::RegistrationClosed));
  EXPECT_TRUE(CommandAllowed(MainCommands::EditDraw, TourStates::PastRound));
  EXPECT_FALSE(CommandAllowed(MainCommands::EditDraw, TourStates::EditingDraw));
  EXPECT_FALSE(CommandAllowed(MainCommands::None, TourStates::NoTournament));
  // Outside the table: no state 13 column, no row for the commands after
  // the table's last.
  EXPECT_FALSE(CommandAllowed(MainCommands::FileClose, static_cast<TourState>(13)));
  EXPECT_FALSE(CommandAllowed(MainCommands::FileBackup, TourStates::Registering));
  EXPECT_FALSE(CommandAllowed(MainCommands::Numbered(MainCommands::RunCount), TourStates::Registering));
}

TEST(CommandsTest, EachCommandSaysWhatItAsksOfTheEditPlayerFormAndHowItRuns) {
  namespace C = MainCommands;
  struct Case {
    const char* what;
    MainCommands::Command command;
    MainCommands::Command permission;
    CommandShape shape;
    EditCheck check;
    int message;
    bool keepOrder;
  };
  const Case cases[] = {
      {"File menu", C::FileOpen, C::FileOpen, CommandShape::Full, EditCheck::Release,
       TextId::MessageEditingBeforeFileMenu, false},
      {"import runs as a player save", C::FileImport, C::SavePlayer, CommandShape::Full, EditCheck::Release,
       TextId::MessageEditingBeforeFileMenu, true},
      {"Close register", C::CloseRegister, C::CloseRegister, CommandShape::Full, EditCheck::Release,
       TextId::MessageEditPendingBeforeClose, true},
      {"Re Open", C::ReOpen, C::ReOpen, CommandShape::Full, EditCheck::Refuse,
       TextId::MessageEditPendingBeforeReOpen, false},
      {"round box", C::ViewRound, C::ViewRound, CommandShape::Full, EditCheck::Refuse,
       TextId::MessageEditPendingBeforeCommand, false},
      {"Fast Reg", C::FastReg, C::FastReg, CommandShape::Full, EditCheck::Refuse,
       TextId::MessageEditPendingBeforeCommand, false},
      {"the form's own save", C::SavePlayer, C::SavePlayer, CommandShape::Full, EditCheck::None, 0, false},
      {"register-grid delete", C::RegisterEdit, C::RegisterEdit, CommandShape::Full, EditCheck::Close,
       TextId::MessageEditPendingBeforeDelete, false},
      {"register-popup delete", C::PopupDelete, C::RegisterEdit, CommandShape::Full, EditCheck::Release,
       TextId::MessageEditingBeforeDelete, false},
      {"a bar", C::NoviceBar, C::NoviceBar, CommandShape::Full, EditCheck::None, 0, false},
      {"Find", C::Find, C::Find, CommandShape::Status, EditCheck::None, 0, false},
      {"Backup", C::FileBackup, C::FileBackup, CommandShape::Status, EditCheck::Release,
       TextId::MessageEditingBeforeFileMenu, false},
      {"Save Copy As", C::FileSaveCopyAs, C::FileSaveCopyAs, CommandShape::Status, EditCheck::Release,
       TextId::MessageEditingBeforeFileMenu, false},
      {"a Settings item", C::Settings, C::None, CommandShape::Context, EditCheck::Release,
       TextId::MessageEditingBeforeSettingsMenu, false},
      {"a viewer of the Tools menu", C::ToolsView, C::None, CommandShape::Context, EditCheck::Release,
       TextId::MessageEditingBeforeToolsMenu, false},
      {"Groups", C::ToolsGroups, C::None, CommandShape::Status, EditCheck::Release,
       TextId::MessageEditingBeforeToolsMenu, false},
      {"an export", C::FileExport, C::None, CommandShape::Context, EditCheck::Release,
       TextId::MessageEditingBeforeFileMenu, false},
      {"a print", C::PrintShop, C::None, CommandShape::Context, EditCheck::Release,
       TextId::MessageEditingBeforePrintShop, false},
      {"the register print", C::PrintRegister, C::None, CommandShape::Context, EditCheck::Release,
       TextId::MessageEditingBeforePrintShop, true},
      {"printer set-up and test page", C::PrinterItems, C::None, CommandShape::Status, EditCheck::None, 0,
       false},
      {"outside the table", C::Numbered(C::RunCount), C::None, CommandShape::Full, EditCheck::None, 0, false},
  };
  for (const Case& c : cases) {
    const CommandRun& run = HowCommandRuns(c.command);
    EXPECT_EQ(run.permission, c.permission) << c.what;
    EXPECT_EQ(run.shape, c.shape) << c.what;
    EXPECT_EQ(run.check, c.check) << c.what;
    EXPECT_EQ(run.message, c.message) << c.what;
    EXPECT_EQ(run.keepOrder, c.keepOrder) << c.what;
  }
}

TEST(CommandScopeTest, WorkThatThrowsIsFinishedFirstThenReported) {
  TestSupport::FakeUiServices ui;
  CallLog log;
  FakeCommandHost host(log);
  bool ran = false;
  const bool started = MainCommands::RunCommand(host, MainCommands::FastReg, [&] {
    ran = true;
    log.Add("work");
    throw std::runtime_error("the disk went away");
  });
  EXPECT_TRUE(started);
  EXPECT_TRUE(ran);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"StartCommand 20", "work", "FinishCommand 20"}));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_NE(ui.boxes()[0].text.find("the disk went away"), std::string::npos);
}

TEST(CommandScopeTest, ARefusedCommandRunsNothingAndIsNotFinished) {
  TestSupport::FakeUiServices ui;
  CallLog log;
  FakeCommandHost host(log);
  host.startAnswer = false;
  bool ran = false;
  EXPECT_FALSE(MainCommands::RunCommand(host, MainCommands::ReOpen, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"StartCommand 6"}));
  EXPECT_TRUE(ui.boxes().empty());
}

// A save whose new file is in place but whose folder refused its sync is
// told once, in its own words with the folder to check, after the command
// has finished. A command that then failed shows that failure alone: an
// exception escaped it, or it marked its failure where it gave up its
// change. An error it reports and goes past is no failure, nor is a box
// that only tells (a refusal, a message): the doubt is told after it. The
// doubt of a save outside any command is never told at a later one.
TEST(CommandScopeTest, ASaveTheDiskCouldNotConfirmIsToldOnceWhenItsCommandEnds) {
  TestSupport::FakeUiServices ui;
  CallLog log;
  FakeCommandHost host(log);
  GTourMaster tour;
  tour.New(TourStates::WaitingToRegister);
  tour.fileName = (TestSupport::TestFolder() / "unsynced.kpf").string();
  const auto save = [&] {
    tour.name = Tools::PadRight("Saved", GTour::NameLength);
    Tours::Save(tour);
    EXPECT_TRUE(ui.boxes().empty()) << "told when the command ends, not by the save";
  };
  const std::string warning = Tools::LoadText(TextId::MessageSaveNotConfirmed) + "\r\n" +
                              Cp1252::FromUtf8(TestSupport::TestFolder().string());
  {
    const TestSupport::UnsyncedFolders unsynced;
    MainCommands::RunCommand(host, MainCommands::FastReg, save);
    ASSERT_EQ(ui.boxes().size(), 1u) << testing::PrintToString(ui.boxTexts());
    EXPECT_EQ(ui.boxes()[0].caption, "WARNING");
    EXPECT_EQ(ui.boxes()[0].text, warning);
    EXPECT_EQ(log.calls.back(), "FinishCommand 20");

    const auto reportError = [] {
      ToolsGUI::ReportOperatorError(TextId::ModuleTourMaster, TextId::FunctionRunCommand,
                                    TextId::MessageCannotWriteFile);
    };
    struct Ending {
      const char* name;
      std::function<void()> after;  // what the command does after its save
      bool failed;                  // it ends the command as a failure
    };
    const std::vector<Ending> endings = {
        {"thrown", [] { throw std::runtime_error("the draw failed"); }, true},
        {"marked failed",
         [&] {
           Tools::UnconfirmedWrites::NoteFailure();
           reportError();
         },
         true},
        {"error gone past", reportError, false},
        {"refusal", [] { ToolsGUI::OperatorBox(TextId::MessageCannotDeletePlayersNow); }, false},
    };
    for (const Ending& ending : endings) {
      SCOPED_TRACE(ending.name);
      ui.clear();
      MainCommands::RunCommand(host, MainCommands::FastReg, [&] {
        save();
        ending.after();
      });
      ASSERT_FALSE(ui.boxes().empty());
      const std::vector<std::string> expected =
          ending.failed ? std::vector<std::string>{ui.boxTexts().front()}
                        : std::vector<std::string>{ui.boxTexts().front(), warning};
      EXPECT_EQ(ui.boxTexts(), expected);
      EXPECT_NE(ui.boxes().front().text, warning);
    }

    // Outside every command: done, and told to nobody.
    ui.clear();
    save();
  }
  ui.clear();
  MainCommands::RunCommand(host, MainCommands::FastReg, save);
  EXPECT_TRUE(ui.boxes().empty()) << testing::PrintToString(ui.boxTexts());
}

// A command run inside another one (a player's save on the way to a
// delete) hands the doubt of its saves to the outer command, which tells it
// once at its own end, its folders with the outer's own, each once. An inner
// command that failed shows its failure and keeps its doubt; the outer one
// goes on and tells its own. An outer command that fails after an inner one
// made its save shows its failure, and the inner save's doubt after it.
TEST(CommandScopeTest, ACommandRunInsideAnotherHandsItsDoubtToTheOuterOne) {
  TestSupport::FakeUiServices ui;
  CallLog log;
  FakeCommandHost host(log);
  const std::filesystem::path other = TestSupport::TestFolder() / "other";
  std::filesystem::create_directory(other);
  const auto save = [](const std::filesystem::path& file) {
    ASSERT_EQ(Tools::SaveFileSafely(file, "saved"), Tools::FileResult::Ok);
  };
  const auto warning = [](const std::vector<std::filesystem::path>& folders) {
    std::string text = Tools::LoadText(TextId::MessageSaveNotConfirmed);
    for (const std::filesystem::path& folder : folders) text += "\r\n" + Cp1252::FromUtf8(folder.string());
    return text;
  };
  const TestSupport::UnsyncedFolders unsynced;

  MainCommands::RunCommand(host, MainCommands::RegisterEdit, [&] {
    MainCommands::RunCommand(host, MainCommands::SavePlayer, [&] {
      save(other / "inner.kpf");
      save(TestSupport::TestFolder() / "inner.kpf");
    });
    EXPECT_TRUE(ui.boxes().empty()) << "the inner command tells nothing itself";
    save(TestSupport::TestFolder() / "outer.kpf");
  });
  ASSERT_EQ(ui.boxes().size(), 1u) << testing::PrintToString(ui.boxTexts());
  EXPECT_EQ(ui.boxes()[0].text, warning({other, TestSupport::TestFolder()}));
  EXPECT_EQ(log.calls.back(), "FinishCommand 4") << "told once the outer command has finished";

  ui.clear();
  MainCommands::RunCommand(host, MainCommands::RegisterEdit, [&] {
    MainCommands::RunCommand(host, MainCommands::SavePlayer, [&] {
      save(other / "inner.kpf");
      throw std::runtime_error("the player's save failed");
    });
    save(TestSupport::TestFolder() / "outer.kpf");
  });
  ASSERT_EQ(ui.boxes().size(), 2u) << testing::PrintToString(ui.boxTexts());
  EXPECT_NE(ui.boxes()[0].text.find("the player's save failed"), std::string::npos);
  EXPECT_EQ(ui.boxes()[1].text, warning({TestSupport::TestFolder()}));

  ui.clear();
  MainCommands::RunCommand(host, MainCommands::RegisterEdit, [&] {
    MainCommands::RunCommand(host, MainCommands::SavePlayer, [&] { save(other / "inner.kpf"); });
    save(TestSupport::TestFolder() / "outer.kpf");
    throw std::runtime_error("the delete failed");
  });
  ASSERT_EQ(ui.boxes().size(), 2u) << testing::PrintToString(ui.boxTexts());
  EXPECT_NE(ui.boxes()[0].text.find("the delete failed"), std::string::npos);
  EXPECT_EQ(ui.boxes()[1].text, warning({other}));
}

// A host whose finishing fails: the scope reports it instead of letting it
// out of its destructor, also while the work's own failure is on its way.
class FailingFinish final : public MainCommands::CommandHost {
 public:
  bool StartCommand(MainCommands::Command /*command*/) override { return true; }
  void FinishCommand(MainCommands::Command /*command*/) override {
    throw std::runtime_error("finish failed");
  }
};

TEST(CommandScopeTest, AFinishThatFailsIsReportedNotLetOut) {
  TestSupport::FakeUiServices ui;
  FailingFinish host;
  MainCommands::RunCommand(host, MainCommands::FastReg, [] {});
  MainCommands::RunCommand(host, MainCommands::FastReg, [] { throw std::runtime_error("work failed"); });
  const std::vector<std::string> texts = ui.boxTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("finish failed"), std::string::npos);
  EXPECT_NE(texts[1].find("finish failed"), std::string::npos);
  EXPECT_NE(texts[2].find("work failed"), std::string::npos);
}

}  // namespace
