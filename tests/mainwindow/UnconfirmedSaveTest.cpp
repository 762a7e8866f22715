// Saves the disk could not confirm, through each command that writes a file:
// the folder refuses its sync once the new file is in place. The work is
// done as after any save, and the command ends with one WARNING that names
// the folder, and no failure, also when it runs another command on its
// way; the next command says nothing of it; a command that failed shows its
// failure alone.

#include "common/ImportListFixture.h"
#include "common/TestFolder.h"
#include "common/UnsyncedFolders.h"
#include "dialogs/CardsForm.h"
#include "dialogs/CloseRegForm.h"
#include "dialogs/GoRForm.h"
#include "dialogs/PrefForm.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegisterFixture.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "printing/PdfReadBack.h"
#include "printing/PrinterAPI.h"
#include "tools/Cp1252.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;

class UnconfirmedSaveTest;

// The tournament a command starts from.
enum class Stage {
  Registering,    // 16 players, every fourth one listed only
  RoundsPlayed,   // 10 players, two of three rounds played
  RoundDrawn,     // the same with round 3 drawn
  ManualPairing,  // the same as RoundsPlayed, round 3 paired by hand
};

// One command that writes a file.
struct Writer {
  const char* name;
  Stage stage;
  std::function<void(UnconfirmedSaveTest&)> run;         // the command, as the director gives it
  std::function<void(UnconfirmedSaveTest&)> expectDone;  // its work is there, in memory and on disk
  const char* folder = nullptr;                          // where it writes, in the start folder; null: there
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

// The main window, and the boxes its work showed sorted as the director
// reads them.
class BoxesFixture : public TestSupport::MainWindowFixture {
 protected:
  // The boxes that report a failure: every box but a warning, an
  // information or a question.
  std::vector<std::string> FailureBoxes() const {
    std::vector<std::string> failures;
    for (const TestSupport::RecordedBox& box : ui_.boxes()) {
      if (box.plain || box.caption == "OPERATOR ERROR" || box.caption == "SOFTWARE ERROR")
        failures.push_back(box.text);
    }
    return failures;
  }
  // The warning of unconfirmed saves in the folders named.
  static std::string Warning(const std::vector<fs::path>& folders) {
    std::string text = Tools::LoadText(TextId::MessageSaveNotConfirmed);
    for (const fs::path& folder : folders) text += "\r\n" + Cp1252::FromUtf8(folder.string());
    return text;
  }
  static std::string Warning(const fs::path& folder) { return Warning(std::vector<fs::path>{folder}); }
  // The WARNING boxes that only tell, not the questions asked on the way.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> warnings;
    for (const TestSupport::RecordedBox& box : ui_.boxes())
      if (box.caption == "WARNING" && box.buttons == Platform::BoxButtons::Ok) warnings.push_back(box.text);
    return warnings;
  }
};

class UnconfirmedSaveTest : public BoxesFixture, public testing::WithParamInterface<Writer> {
 public:
  static std::vector<Writer> Writers();

 protected:
  void StartAt(Stage stage) {
    // The code files the prints and exports read, so that none stops on a
    // box about a missing one; Backup copies them too.
    WriteFileBytes(AppPath(FileNames::ClubCodeFile), "C1=No such club\r\n");
    WriteFileBytes(AppPath(FileNames::LandCodeFile), "L1=No such country\r\n");
    WriteFileBytes(AppPath(FileNames::RatingClubCodeFile), "R1\tNo such club\r\n");
    if (stage == Stage::Registering) {
      StartWithRegister(16, 4, "late.kpf");
      return;
    }
    TestSupport::BuildRegister(10, 0, "played.kpf");
    // A printed heading names the tournament.
    TheTourMaster.name = "Spring Cup";
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
    if (stage == Stage::RoundDrawn) TestSupport::DrawRound();
    StartOverTheFile();
    if (stage == Stage::ManualPairing) {
      Click("ManualBtn");
      ASSERT_EQ(TheTourMaster.state, TourStates::ManualDraw);
    }
    ui_.clear();
  }

  void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

  // Draw (or End Manual) pressed, the pairing report closed once it shows.
  void DrawWithReport() {
    bool timedOut = false;
    timers_.WhenModalShows<QDialog>([](QDialog* report) { report->reject(); }, timedOut);
    Click("PairBtn");
    EXPECT_FALSE(timedOut);
  }

  // Runs the dialog of type Form that opening shows, pressing its buttons
  // in order.
  template <typename Form>
  void InDialog(const std::function<void()>& opening, std::vector<const char*> buttons) {
    bool timedOut = false;
    timers_.WhenModalIsActive<Form>(
        [buttons](Form* form) {
          for (const char* button : buttons)
            QTest::mouseClick(TestSupport::Child<QWidget>(*form, button), Qt::LeftButton);
        },
        timedOut);
    opening();
    EXPECT_FALSE(timedOut);
  }

  // A print from the Print Shop menu: its print file kept beside the
  // program and the printout in the PDF.
  void Print(const char* item, const char* printFile, const char* heading) {
    printers_.pdfFile = TestFolder() / "print.pdf";
    if (std::string(item) == "PrShopCards") {
      InDialog<TCardsFrm>([&] { Trigger(item); }, {"OkBtn"});
    } else {
      Trigger(item);
    }
    printFile_ = printFile;
    heading_ = heading;
  }
  // An export chosen from File|Export and saved under name in the test
  // folder, and its file and status once written.
  void Export(const char* item, const char* name) {
    ui_.setNextFileName(TestFolder() / name);
    Trigger(item);
  }
  void ExpectExported(const char* name, const char* status) const {
    EXPECT_NE(ReadFileBytes(TestFolder() / name).find("Abbot"), std::string::npos) << name;
    EXPECT_EQ(Status(0), status);
  }
  void ExpectPrinted() const {
    EXPECT_FALSE(ReadFileBytes(AppPath(printFile_)).empty()) << printFile_;
    EXPECT_NE(PrintTest::PdfText(printers_.pdfFile).find(heading_), std::string::npos) << heading_;
  }

  TestSupport::ScriptedPrinters printers_;
  std::string printFile_;  // the print file of the last Print
  std::string heading_;    // a heading its printout holds
  std::string before_;     // the tournament file before the command
};

std::vector<Writer> UnconfirmedSaveTest::Writers() {
  using T = UnconfirmedSaveTest;
  // Round 3 drawn behind a copy of the file as it was.
  const auto roundDrawn = [](T&) {
    EXPECT_FALSE(ReadFileBytes(TheTourMaster.fileName + ".bak").empty());
    GTourMaster file;
    TestSupport::ReadBack(file);
    EXPECT_EQ(file.currentRound, 3u);
    EXPECT_EQ(file.state, TourStates::DrawCompleted);
  };
  const auto printed = [](T& t) { t.ExpectPrinted(); };
  return {
      {"Draw", Stage::RoundsPlayed, [](T& t) { t.DrawWithReport(); }, roundDrawn},
      {"EndManual", Stage::ManualPairing, [](T& t) { t.DrawWithReport(); }, roundDrawn},
      {"EditDraw", Stage::RoundDrawn, [](T& t) { t.Click("EditBtn"); },
       [](T&) {
         EXPECT_EQ(TheTourMaster.state, TourStates::EditingDraw);
         EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName + ".bak") == TestSupport::FileBytes());
       }},
      {"Import", Stage::Registering,
       [](T& t) {
         t.before_ = TestSupport::FileBytes();
         t.ui_.setNextFileName(TestSupport::WritePlayerList("spring.txt", TestSupport::PlayerListLines(20)));
         t.Trigger("FileImport");
       },
       [](T& t) {
         EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName + ".bak") == t.before_);
         GTourMaster file;
         TestSupport::ReadBack(file);
         EXPECT_EQ(file.playerCount, 36u);
         EXPECT_EQ(TheTourMaster.playerCount, 36u);
       }},
      // The Delete of a row while another player's change waits in the
      // Edit Player form: the change is saved on the way as a command of
      // its own, inside the Delete, and the Delete saves again; one action
      // of the director, one warning.
      {"DeleteWithAChangeWaiting", Stage::Registering,
       [](T& t) {
         t.window_->EditPlayer(2);
         t.before_ = std::to_string(TheEditTube.Player.number);
         QTest::keyClicks(TestSupport::Child<QComboBox>(t.EditForm(), "NoteBox")->lineEdit(), "late");
         ASSERT_NE(t.EditForm().ChangedFields, 0u);
         QApplication::setActiveWindow(t.window_.get());
         t.ClickGridCell(RegGUI::RegColumns::Id, 6);
         t.ui_.setNextAnswer(Platform::BoxResult::Ok);  // save the change first
         t.ui_.setNextAnswer(Platform::BoxResult::Ok);  // delete
         t.Press(Qt::Key_Delete);
         EXPECT_TRUE(t.ui_.boxes().size() >= 2u &&
                     t.ui_.boxes()[0].text == Tools::LoadText(TextId::MessageEditPendingBeforeDelete))
             << testing::PrintToString(t.ui_.boxTexts());
       },
       [](T& t) {
         GTourMaster file;
         TestSupport::ReadBack(file);
         EXPECT_EQ(file.playerCount, 15u);
         bool found = false;
         for (std::uint32_t slot = 1; slot <= file.playerCount; ++slot) {
           const GPlayer& player = *file.PlayerAt(slot);
           if (std::to_string(player.number) != t.before_) continue;
           found = true;
           EXPECT_EQ(player.note.substr(0, 4), "late");
         }
         EXPECT_TRUE(found) << "player " << t.before_;
       }},
      {"DeletingClose", Stage::Registering,
       [](T& t) {
         t.before_ = TestSupport::FileBytes();
         t.InDialog<TCloseRegFrm>([&t] { t.Click("CloseBtn"); }, {"OkBtn"});
       },
       [](T& t) {
         EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName + ".bak") == t.before_);
         GTourMaster file;
         TestSupport::ReadBack(file);
         EXPECT_EQ(file.playerCount, 12u);
         EXPECT_EQ(file.state, TourStates::RegistrationClosed);
         EXPECT_EQ(TheTourMaster.state, TourStates::RegistrationClosed);
       }},
      {"SaveCopyAs", Stage::RoundsPlayed,
       [](T& t) {
         t.ui_.setNextFileName(TestFolder() / "copy.kpf");
         t.Trigger("FileSaveCopyAs");
       },
       [](T& t) {
         EXPECT_TRUE(ReadFileBytes(TestFolder() / "copy.kpf") == TestSupport::FileBytes());
         EXPECT_EQ(t.Status(0), "Ready - File saved OK");
       }},
      {"Backup", Stage::RoundsPlayed, [](T& t) { t.Trigger("FileBackup"); },
       [](T& t) {
         const fs::path folder = AppPath(FileNames::BackupFolder);
         EXPECT_TRUE(ReadFileBytes(folder / "played.kpf") == TestSupport::FileBytes());
         for (const char* side : {FileNames::PrefsFile, FileNames::ClubCodeFile, FileNames::LandCodeFile,
                                  FileNames::RatingClubCodeFile})
           EXPECT_EQ(ReadFileBytes(folder / side), ReadFileBytes(AppPath(side))) << side;
         EXPECT_EQ(t.Status(0), "Files backed up successfully");
       },
       FileNames::BackupFolder},
      {"RankListExport", Stage::RoundsPlayed, [](T& t) { t.Export("FileRankListMi", "results.rnk"); },
       [](T& t) { t.ExpectExported("results.rnk", "Rank file created"); }},
      {"WebListExport", Stage::RoundsPlayed, [](T& t) { t.Export("FileWebResultsMi", "results.web"); },
       [](T& t) { t.ExpectExported("results.web", "Web rank list created"); }},
      {"RatingListExport", Stage::RoundsPlayed,
       [](T& t) { t.InDialog<TGoRFrm>([&t] { t.Trigger("FileRatingFileMi"); }, {"SaveBtn"}); },
       [](T& t) { t.ExpectExported("played.h9", "Rating file created"); }},
      {"RegisterPrint", Stage::RoundsPlayed,
       [](T& t) { t.Print("PrShopReg", FileNames::RegisterPrintFile, "REGISTER"); }, printed},
      {"DrawPrint", Stage::RoundsPlayed,
       [](T& t) { t.Print("PrShopDraw", FileNames::DrawPrintFile, "BLACK"); }, printed},
      {"ResultsPrint", Stage::RoundsPlayed,
       [](T& t) { t.Print("PrShopResults", FileNames::ResultsPrintFile, "BLACK"); }, printed},
      {"RankListPrint", Stage::RoundsPlayed,
       [](T& t) { t.Print("PrShopRankList", FileNames::RankPrintFile, "RANK LIST"); }, printed},
      {"PrizeListPrint", Stage::RoundsPlayed,
       [](T& t) { t.Print("PrShopPrizes", FileNames::PrizePrintFile, "PRIZE LIST"); }, printed},
      {"CardsPrint", Stage::RoundsPlayed,
       [](T& t) { t.Print("PrShopCards", FileNames::CardsPrintFile, "Abbot"); }, printed},
      {"Preferences", Stage::RoundsPlayed,
       [](T& t) {
         t.ui_.setNextColour(0x00FF00);
         t.InDialog<TPrefFrm>([&t] { t.Trigger("SettingsPreferences"); }, {"GridColBtn", "OkBtn"});
       },
       [](T&) {
         EXPECT_EQ(ThePrefs.PaneColor, 0x00FF00);
         EXPECT_NE(ReadFileBytes(AppPath(FileNames::PrefsFile)).find("PANECOLOR=65280\r\n"),
                   std::string::npos);
       }},
  };
}

TEST_P(UnconfirmedSaveTest, TheWorkIsDoneAndOneWarningNamesTheFolder) {
  const Writer& writer = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartAt(writer.stage));
  {
    const TestSupport::UnsyncedFolders unsynced;
    writer.run(*this);
  }
  EXPECT_TRUE(FailureBoxes().empty()) << testing::PrintToString(ui_.boxTexts());
  const fs::path folder = writer.folder == nullptr ? TestFolder() : AppPath(writer.folder);
  EXPECT_EQ(Warnings(), std::vector<std::string>{Warning(folder)}) << testing::PrintToString(ui_.boxTexts());
  writer.expectDone(*this);
}

// The doubt is told by the command that saved and by no later one: not
// after a save outside every command (the preferences as the window is
// resized), and not after the command that told it.
TEST_F(UnconfirmedSaveTest, TheNextCommandSaysNothingOfAnEarlierDoubt) {
  ASSERT_NO_FATAL_FAILURE(StartAt(Stage::RoundsPlayed));
  {
    const TestSupport::UnsyncedFolders unsynced;
    window_->resize(window_->size() + QSize(40, 30));
    WaitForPrefsSave();
  }
  EXPECT_EQ(ThePrefs.WindowRect.right - ThePrefs.WindowRect.left, window_->width());
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  ui_.setNextFileName(TestFolder() / "first.kpf");
  Trigger("FileSaveCopyAs");
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());

  {
    const TestSupport::UnsyncedFolders unsynced;
    ui_.setNextFileName(TestFolder() / "second.kpf");
    Trigger("FileSaveCopyAs");
  }
  EXPECT_EQ(Warnings(), std::vector<std::string>{Warning(TestFolder())});
  ui_.clear();
  Trigger("FileBackup");
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(Status(0), "Files backed up successfully");
}

// A command that fails after a save it could not confirm shows its failure
// alone: an import whose list is refused after the ".bak" copy was made.
TEST_F(UnconfirmedSaveTest, ACommandThatFailedShowsItsFailureAlone) {
  ASSERT_NO_FATAL_FAILURE(StartAt(Stage::Registering));
  const std::string before = TestSupport::FileBytes();
  {
    const TestSupport::UnsyncedFolders unsynced;
    ui_.setNextFileName(TestSupport::WritePlayerList("bad.txt", {"NAME\tGRADE\tCLUB", "Anna Hart 3d"}));
    Trigger("FileImport");
  }
  EXPECT_TRUE(ReadFileBytes(TheTourMaster.fileName + ".bak") == before);
  EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(ui_.boxTexts());
  ASSERT_FALSE(FailureBoxes().empty());
  EXPECT_EQ(ui_.boxes().back().caption, "OPERATOR ERROR");
  EXPECT_TRUE(TestSupport::FileBytes() == before);
}

// The window's place saved from its timer while a command waits in its
// modal dialog is the event loop's own work, as it is outside every
// command: its doubt is told to nobody, not at the end of the command it
// happened to run under.
TEST_F(UnconfirmedSaveTest, APlaceSavedUnderACommandsDialogIsToldToNobody) {
  ASSERT_NO_FATAL_FAILURE(StartAt(Stage::RoundsPlayed));
  {
    const TestSupport::UnsyncedFolders unsynced;
    bool timedOut = false;
    timers_.WhenModalIsActive<QDialog>(
        [this](QDialog* rules) {
          window_->resize(window_->size() + QSize(40, 30));
          WaitForPrefsSave();
          rules->reject();
        },
        timedOut);
    Trigger("SettingsRules");
    EXPECT_FALSE(timedOut);
  }
  EXPECT_EQ(ThePrefs.WindowRect.right - ThePrefs.WindowRect.left, window_->width());
  EXPECT_NE(ReadFileBytes(AppPath(FileNames::PrefsFile)).find("WINDOWRECT=" + ThePrefs.WriteWindowRect()),
            std::string::npos);
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
}

class GoneByErrorTest;

// A piece of the director's work that reports an error and goes on past it.
struct GoneBy {
  const char* name;
  std::function<void(GoneByErrorTest&)> before;    // sets the scene, with the disk as usual
  std::function<void(GoneByErrorTest&)> run;       // the work, its folders refusing their sync
  std::function<std::vector<fs::path>()> folders;  // what the warning names
  int error;                                       // the text of the error it goes past
};

void PrintTo(const GoneBy& work, std::ostream* out) { *out << work.name; }

// An error that the work reports and goes past is no failure of the work:
// the saves it made stay made, so their doubt is told once, after the
// error's own box. The known-players file that the lists reject is read at
// the start-up and again as New, Open and Import fill the Edit Player
// form's lists; the printer may fail to start at the start-up.
class GoneByErrorTest : public BoxesFixture, public testing::WithParamInterface<GoneBy> {
 public:
  static std::vector<GoneBy> Works();

 protected:
  static void RejectedKnownPlayers() {
    WriteFileBytes(AppPath(FileNames::KnownPlayersFile), "nothing to read\r\nAnna Hart\r\n");
  }

  TestSupport::ScriptedPrinters printers_;
  std::string file_;  // the tournament Open opens
};

std::vector<GoneBy> GoneByErrorTest::Works() {
  using T = GoneByErrorTest;
  const auto startFolder = [] { return std::vector<fs::path>{TestFolder()}; };
  return {
      {"StartUp", [](T&) { RejectedKnownPlayers(); }, [](T& t) { t.Start(); }, startFolder,
       TextId::PlayerFileBadHeader},
      {"PrinterAtStartUp", [](T&) { PrinterAPI::CreatePrinter("Arial"); },
       [](T& t) { t.StartOverThePrinter(); }, startFolder, TextId::MessagePrintDlgInit},
      {"New",
       [](T& t) {
         RejectedKnownPlayers();
         t.Start();
       },
       [](T& t) {
         bool done = false;
         t.AnswerNewTournament(QStringLiteral("spring open"), QStringLiteral("2026"), done);
         t.Trigger("FileNew");
         EXPECT_TRUE(done);
         EXPECT_EQ(TheTourMaster.fileName, ToursPath("SpringOpen_26.kpf").string());
       },
       [] {
         return std::vector<fs::path>{ToursPath("SpringOpen_26.kpf").parent_path(), TestFolder()};
       },
       TextId::PlayerFileBadHeader},
      {"Open",
       [](T& t) {
         RejectedKnownPlayers();
         TestSupport::BuildRegister(6, 0, "spring.kpf");
         t.file_ = TheTourMaster.fileName;
         TheTourMaster.New(TourStates::NoTournament);
         t.Start();
       },
       [](T& t) {
         t.ui_.setNextFileName(t.file_);
         t.Trigger("FileOpen");
         EXPECT_EQ(TheTourMaster.fileName, t.file_);
       },
       startFolder, TextId::PlayerFileBadHeader},
      {"Import",
       [](T& t) {
         RejectedKnownPlayers();
         t.StartWithRegister(16, 4, "late.kpf");
       },
       [](T& t) {
         t.ui_.setNextFileName(TestSupport::WritePlayerList("spring.txt", TestSupport::PlayerListLines(20)));
         t.Trigger("FileImport");
         EXPECT_EQ(TheTourMaster.playerCount, 36u);
       },
       startFolder, TextId::PlayerFileBadHeader},
  };
}

TEST_P(GoneByErrorTest, TheDoubtIsToldOnceAfterTheError) {
  const GoneBy& work = GetParam();
  ASSERT_NO_FATAL_FAILURE(work.before(*this));
  ui_.clear();
  {
    const TestSupport::UnsyncedFolders unsynced;
    ASSERT_NO_FATAL_FAILURE(work.run(*this));
  }
  const std::vector<std::string> failures = FailureBoxes();
  ASSERT_EQ(failures.size(), 1u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_NE(failures[0].find(Tools::LoadText(work.error)), std::string::npos) << failures[0];
  EXPECT_EQ(Warnings(), std::vector<std::string>{Warning(work.folders())})
      << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes().back().caption, "WARNING") << "told once the work has ended";
}

INSTANTIATE_TEST_SUITE_P(EachWork, GoneByErrorTest, testing::ValuesIn(GoneByErrorTest::Works()),
                         [](const testing::TestParamInfo<GoneBy>& row) {
                           return std::string(row.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(EachWriter, UnconfirmedSaveTest, testing::ValuesIn(UnconfirmedSaveTest::Writers()),
                         [](const testing::TestParamInfo<Writer>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
