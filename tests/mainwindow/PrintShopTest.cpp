// The Print Shop through the real main window on a machine without
// printers: every print goes to a PDF in the test folder, named in the
// scripted print dialog (menu items) or in the save chooser (print
// buttons), and is read back. Refusals, cancels and failures print nothing
// and leave no closing message; after a failure the next print works.

#include "common/FileSizeLimit.h"
#include "common/FullDisk.h"
#include "common/PlantedLeftovers.h"
#include "common/ReadOnlyFolder.h"
#include "common/SmallFileSystem.h"
#include "common/TestFolder.h"
#include "dialogs/CardsForm.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/MainWindowFixture.h"
#include "prefs/Paths.h"
#include "printing/PdfReadBack.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QPageSize>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using RegGUI::RegColumns::Name;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;

class PrintShopTest : public TestSupport::MainWindowFixture {
 protected:
  // The main window over twelve players in registration, the register
  // sorted by name from Z to A.
  void SetUp() override {
    // The code files the print files read, so that no print stops on a box
    // about a missing one.
    WriteFileBytes(AppPath(FileNames::ClubCodeFile), "C1=No such club\r\n");
    WriteFileBytes(AppPath(FileNames::LandCodeFile), "L1=No such country\r\n");
    StartWithRegister(12, 4, "print.kpf");
    Grid().SortByColumn(Name, -1);
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    std::error_code ignored;
    for (const char* file : {FileNames::ClubCodeFile, FileNames::LandCodeFile, FileNames::RegisterPrintFile,
                             FileNames::DrawPrintFile, FileNames::ResultsPrintFile, FileNames::RankPrintFile,
                             FileNames::PrizePrintFile, FileNames::CardsPrintFile})
      fs::remove(AppPath(file), ignored);
    for (const char* pdf : {"menu.pdf", "button.pdf", "again.pdf"}) fs::remove(TestFolder() / pdf, ignored);
  }

  void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

  // The names of the players in ascending order.
  static std::vector<std::string> SortedNames() {
    std::vector<std::string> names;
    for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot)
      names.push_back(TheTourMaster.PlayerAt(slot)->name);
    std::sort(names.begin(), names.end());
    return names;
  }
  // The register as printed lists the players in name order, A first.
  static void ExpectRegisterByName(const fs::path& pdf) {
    const std::vector<std::string> names = SortedNames();
    const std::string text = PrintTest::PdfText(pdf);
    EXPECT_TRUE(PrintTest::InOrder(text, {"REGISTER SORTED BY NAME", names.front(), names[6], names.back()}))
        << text;
  }
  // The grid still sorted by name from Z to A.
  void ExpectSortKept() const {
    EXPECT_EQ(TheTourMaster.sortColumn, Name);
    EXPECT_EQ(TheTourMaster.sortDirection, -1);
    EXPECT_EQ(TheTourMaster.GetPlayer(1)->name, SortedNames().back());
  }

  TestSupport::ScriptedPrinters printers_;
};

TEST_F(PrintShopTest, TheMenuPrintsTheRegisterInTheGridsColumnAndKeepsItsSort) {
  printers_.pdfFile = TestFolder() / "menu.pdf";
  Trigger("PrShopReg");
  EXPECT_EQ(printers_.prints, 1);
  EXPECT_TRUE(ui_.boxes().empty());
  ExpectRegisterByName(printers_.pdfFile);
  EXPECT_EQ(Status(0), "Register printed");
  ExpectSortKept();
  // The print file stays for the director to look at.
  EXPECT_TRUE(fs::exists(AppPath(FileNames::RegisterPrintFile)));
}

TEST_F(PrintShopTest, TheButtonPrintsOnTheCurrentPrinterWithoutADialog) {
  // Files named as the PDF's temporary file would be, the director's own or
  // left by saves a crash cut short, are his: the check of the file and its
  // save leave them as they are, however many stand.
  const TestSupport::PlantedLeftovers planted(TestFolder() / "button.pdf");
  ui_.setNextFileName(TestFolder() / "button.pdf");
  QTest::mouseClick(Child<QPushButton>("PrRegBtn"), Qt::LeftButton);
  EXPECT_EQ(printers_.prints, 0);
  ASSERT_EQ(ui_.fileRequests().size(), 1U);
  EXPECT_TRUE(ui_.fileRequests()[0].save);
  ExpectRegisterByName(TestFolder() / "button.pdf");
  EXPECT_EQ(Status(0), "Register printed");
  ExpectSortKept();
  EXPECT_EQ(planted.Changed(), std::vector<std::string>{});

  // A name that leaves no room for the temporary name's ending once a file
  // stands under "<name>.tmp" is printed all the same.
  const fs::path longName = TestFolder() / (std::string(246, 'r') + ".pdf");
  WriteFileBytes(Tools::SafeSaveTempPath(longName), "MY NOTES");
  ui_.clear();
  ui_.setNextFileName(longName);
  QTest::mouseClick(Child<QPushButton>("PrRegBtn"), Qt::LeftButton);
  EXPECT_TRUE(ui_.boxes().empty());
  ExpectRegisterByName(longName);
  EXPECT_EQ(Status(0), "Register printed");
  EXPECT_EQ(ReadFileBytes(Tools::SafeSaveTempPath(longName)), "MY NOTES");
  fs::remove(longName);
  fs::remove(Tools::SafeSaveTempPath(longName));

  // The PDF file not named: nothing printed, nothing said, and the printer
  // is free for the next print.
  ui_.clear();
  QTest::mouseClick(Child<QPushButton>("PrRegBtn"), Qt::LeftButton);
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(Status(0), "");
  ExpectSortKept();
  ui_.setNextFileName(TestFolder() / "again.pdf");
  QTest::mouseClick(Child<QPushButton>("PrRegBtn"), Qt::LeftButton);
  ExpectRegisterByName(TestFolder() / "again.pdf");
}

// A PDF file that cannot be written is refused as it is chosen, in a box
// that names it, and asked for again there; a file that can be written is
// then printed. The print dialog's file is refused the same way, and the
// dialog asks again with it. The attempt decides: a folder that may not be
// written, a folder part that is a file, a folder under the file's name and
// a name the file system cannot create alike.
TEST_F(PrintShopTest, APdfFileThatCannotBeWrittenIsRefusedAndAskedForAgain) {
  const TestSupport::ReadOnlyFolder locked(TestFolder() / "write-protected");
  WriteFileBytes(TestFolder() / "players.txt", "not a folder\r\n");
  fs::create_directories(TestFolder() / "folder.pdf");
  const struct {
    const char* name;
    fs::path refused;
  } cases[] = {
      {"a read-only folder", locked.Path() / "register.pdf"},
      {"a folder part that is a file", TestFolder() / "players.txt" / "register.pdf"},
      {"a folder under the name", TestFolder() / "folder.pdf"},
      {"a name too long to create", TestFolder() / (std::string(300, 'r') + ".pdf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string refusal =
        "Cannot print to this PDF file - it cannot be written - choose another name or folder\r\n" +
        c.refused.string();
    ui_.clear();
    ui_.setNextFileName(c.refused);
    ui_.setNextFileName(TestFolder() / "button.pdf");
    Click("PrRegBtn");
    ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui_.boxes()[0].text, refusal);
    ASSERT_EQ(ui_.fileRequests().size(), 2u);
    EXPECT_EQ(ui_.fileRequests()[1].caption, "PRINT TO PDF FILE");
    EXPECT_EQ(ui_.fileRequests()[1].startFolder / ui_.fileRequests()[1].suggestedName, c.refused);
    ExpectRegisterByName(TestFolder() / "button.pdf");
    EXPECT_EQ(Status(0), "Register printed");

    ui_.clear();
    printers_.prints = 0;
    printers_.proposed.clear();
    printers_.pdfFile = c.refused;
    printers_.choose = [this](QPrinter& printer) {
      if (printers_.prints == 2)
        printer.setOutputFileName(QString::fromStdString((TestFolder() / "menu.pdf").string()));
    };
    Trigger("PrShopReg");
    EXPECT_EQ(printers_.prints, 2);
    ASSERT_EQ(printers_.proposed.size(), 2u);
    EXPECT_EQ(printers_.proposed[1], c.refused);
    EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{refusal});
    EXPECT_TRUE(ui_.fileRequests().empty());
    ExpectRegisterByName(TestFolder() / "menu.pdf");
    EXPECT_EQ(Status(0), "Register printed");
    printers_.choose = {};
    printers_.pdfFile.clear();
  }
  EXPECT_TRUE(fs::is_empty(locked.Path()));
  EXPECT_TRUE(fs::is_empty(TestFolder() / "folder.pdf"));
  EXPECT_EQ(ReadFileBytes(TestFolder() / "players.txt"), "not a folder\r\n");
}

// The PDF file cannot be written whole as the printout ends (a full disk,
// a file larger than the system lets the program write): the box names
// the file and what stopped it, nothing is printed there, the file that
// stood under the name is as it was and no part of the new one is left.
// The chooser then asks for another file, which gets the same printout.
TEST_F(PrintShopTest, APdfFileThatCannotBeWrittenWholeIsToldAndNothingIsSaidPrinted) {
  const fs::path menu = TestFolder() / "menu.pdf";
  const std::string old = "%PDF-1.4 the printout of the day before\n";
  WriteFileBytes(menu, old);
  // The disk fills once the print dialog has closed: after the print file,
  // as the PDF file is written.
  bool full = false;
  Tools::SetFileFaultHook(
      [&full](Tools::FileStep step) { return full && step == Tools::FileStep::Write ? ENOSPC : 0; });
  printers_.pdfFile = menu;
  printers_.choose = [&full](QPrinter& /*printer*/) { full = true; };
  ui_.setWhileBoxShows([&full](const TestSupport::RecordedBox&) { full = false; });
  ui_.setNextFileName(TestFolder() / "again.pdf");
  Trigger("PrShopReg");
  Tools::SetFileFaultHook({});
  ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text,
            "Cannot print to this PDF file - the disk is full - make room on the disk or choose another "
            "folder\r\n" +
                menu.string());
  EXPECT_EQ(ReadFileBytes(menu), old);
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(menu)));
  ASSERT_EQ(ui_.fileRequests().size(), 1u);
  EXPECT_EQ(ui_.fileRequests()[0].startFolder / ui_.fileRequests()[0].suggestedName, menu);
  ExpectRegisterByName(TestFolder() / "again.pdf");
  EXPECT_EQ(Status(0), "Register printed");

  // A real failure of the system's: the file may not grow past 4 KB. The
  // director names no other file: nothing is printed, and nothing says so.
  ui_.clear();
  ui_.setNextFileName(TestFolder() / "button.pdf");
  {
    const TestSupport::FileSizeLimit limit(4096);
    Click("PrRegBtn");
  }
  ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].text,
            "Cannot print to this PDF file - writing it failed - choose another name or folder\r\n" +
                (TestFolder() / "button.pdf").string());
  EXPECT_EQ(ui_.fileRequests().size(), 2u);
  EXPECT_EQ(Status(0), "");
  EXPECT_FALSE(fs::exists(TestFolder() / "button.pdf"));
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(TestFolder() / "button.pdf")));
  ExpectSortKept();
}

// The same on real file systems: one with a few kilobytes free, where the
// printout's file does not fit as it is written, and one that takes no new
// file, where the file is refused as it is chosen.
TEST_F(PrintShopTest, APdfFileOnAFullFileSystemIsToldAndAskedForAgain) {
  const TestSupport::SmallFileSystem nearlyFull(TestFolder() / "nearly-full", 64 * 1024, 16);
  if (!nearlyFull.Mounted()) GTEST_SKIP() << "no file system can be mounted here: " << nearlyFull.Refusal();
  const fs::path stood = nearlyFull.Path() / "register.pdf";
  const std::string old = "%PDF-1.4 the printout of the day before\n";
  WriteFileBytes(stood, old);
  WriteFileBytes(nearlyFull.Path() / "filler", std::string(56 * 1024, 'x'));  // 4 KB left
  ui_.setNextFileName(stood);
  Click("PrRegBtn");
  ASSERT_EQ(ui_.boxes().size(), 1u) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].text,
            "Cannot print to this PDF file - the disk is full - make room on the disk or choose another "
            "folder\r\n" +
                stood.string());
  EXPECT_EQ(ui_.fileRequests().size(), 2u) << "the chooser asks again";
  EXPECT_EQ(Status(0), "");
  EXPECT_EQ(ReadFileBytes(stood), old);
  EXPECT_FALSE(fs::exists(Tools::SafeSaveTempPath(stood)));

  // The folder itself and one file: no room for another.
  const TestSupport::SmallFileSystem noNewFile(TestFolder() / "no-new-file", 64 * 1024, 2);
  ASSERT_TRUE(noNewFile.Mounted());
  WriteFileBytes(noNewFile.Path() / "only", "x");
  const fs::path refused = noNewFile.Path() / "register.pdf";
  ui_.clear();
  ui_.setNextFileName(refused);
  ui_.setNextFileName(TestFolder() / "button.pdf");
  Click("PrRegBtn");
  EXPECT_EQ(ui_.boxTexts(),
            std::vector<std::string>{
                "Cannot print to this PDF file - it cannot be written - choose another name or folder\r\n" +
                refused.string()});
  ASSERT_EQ(ui_.fileRequests().size(), 2u);
  EXPECT_EQ(ui_.fileRequests()[1].startFolder / ui_.fileRequests()[1].suggestedName, refused);
  ExpectRegisterByName(TestFolder() / "button.pdf");
  EXPECT_EQ(Status(0), "Register printed");
}

TEST_F(PrintShopTest, ACancelledPrintDialogPrintsNothingAndSaysNothing) {
  printers_.confirm = false;
  printers_.pdfFile = TestFolder() / "menu.pdf";
  for (const char* item : {"PrShopReg", "PrShopTest"}) {
    Trigger(item);
    EXPECT_TRUE(ui_.boxes().empty()) << item;
    EXPECT_TRUE(ui_.fileRequests().empty()) << item;
    EXPECT_EQ(Status(0), "") << item;
  }
  EXPECT_EQ(printers_.prints, 2);
  EXPECT_FALSE(fs::exists(printers_.pdfFile));
  ExpectSortKept();
}

TEST_F(PrintShopTest, NothingToPrintWithoutPlayers) {
  Trigger("FileClose");
  ui_.clear();
  Trigger("PrShopReg");
  QTest::mouseClick(Child<QPushButton>("PrRegBtn"), Qt::LeftButton);
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>(2, "Nothing to print - no players in register"));
  EXPECT_EQ(printers_.prints, 0);
  EXPECT_FALSE(fs::exists(AppPath(FileNames::RegisterPrintFile)));
  EXPECT_EQ(Status(0), "");
}

TEST_F(PrintShopTest, APrintFileThatCannotBeWrittenStopsThePrint) {
  {
    const TestSupport::FullDisk disk;
    Trigger("PrShopReg");
  }
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageCannotWriteFile)});
  EXPECT_EQ(printers_.prints, 0);
  EXPECT_EQ(Status(0), "");
  ExpectSortKept();
}

TEST_F(PrintShopTest, AFailureMidwayLeavesNoClosingMessageAndTheNextPrintWorks) {
  // Paper too small for one row of players: the printout gives up after
  // the printer was opened.
  printers_.pdfFile = TestFolder() / "menu.pdf";
  printers_.choose = [](QPrinter& printer) {
    printer.setPageSize(QPageSize(QSizeF(40, 20), QPageSize::Millimeter));
  };
  Trigger("PrShopReg");
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageNotEnoughMemory)});
  EXPECT_EQ(Status(0), "");
  ExpectSortKept();

  ui_.clear();
  printers_.pdfFile = TestFolder() / "again.pdf";
  printers_.choose = [](QPrinter& printer) { printer.setPageSize(QPageSize(QPageSize::A4)); };
  Trigger("PrShopReg");
  EXPECT_TRUE(ui_.boxes().empty());
  ExpectRegisterByName(printers_.pdfFile);
  EXPECT_EQ(Status(0), "Register printed");
}

TEST_F(PrintShopTest, TheTestPageAndThePrinterSetUp) {
  printers_.pdfFile = TestFolder() / "menu.pdf";
  Trigger("PrShopTest");
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_TRUE(PrintTest::InOrder(PrintTest::PdfText(printers_.pdfFile), {"NAME", "BLACK", "POSN"}));
  EXPECT_EQ(Status(0), "Test print complete");

  Trigger("PrShopSetup");
  EXPECT_EQ(Status(0), "Printer setup");
  printers_.confirm = false;
  Trigger("PrShopSetup");
  EXPECT_EQ(Status(0), "Ready");
  EXPECT_EQ(printers_.setups, 2);
}

TEST_F(PrintShopTest, BeforeTheFirstDrawOnlyTheRegisterAndTheRankListHaveSomethingToPrint) {
  for (const char* item : {"PrShopDraw", "PrShopResults", "PrShopPrizes"}) Trigger(item);
  Click("PrDrawBtn");
  Click("PrPrizesBtn");
  const std::string noDraw = "No draw to print";
  const std::string noPrizes = "No prizes to print - no one has won a prize";
  EXPECT_EQ(ui_.boxTexts(),
            (std::vector<std::string>{noDraw, "No results to print", noPrizes, noDraw, noPrizes}));
  Trigger("FileClose");
  ui_.clear();
  Trigger("PrShopRankList");
  Click("PrRankBtn");
  Trigger("PrShopCards");
  const std::string noRankList = "No rank list to print - there are no players";
  EXPECT_EQ(ui_.boxTexts(),
            (std::vector<std::string>{noRankList, noRankList, "No cards to print - there are no players"}));
  EXPECT_EQ(printers_.prints, 0);
  for (const char* file : {FileNames::DrawPrintFile, FileNames::ResultsPrintFile, FileNames::RankPrintFile,
                           FileNames::PrizePrintFile, FileNames::CardsPrintFile})
    EXPECT_FALSE(fs::exists(AppPath(file))) << file;
  EXPECT_EQ(Status(0), "");
}

// The main window over ten players with two of three rounds played, the
// register sorted by name from Z to A.
class PlayedPrintTest : public PrintShopTest {
 protected:
  void SetUp() override {
    WriteFileBytes(AppPath(FileNames::ClubCodeFile), "C1=No such club\r\n");
    WriteFileBytes(AppPath(FileNames::LandCodeFile), "L1=No such country\r\n");
    TestSupport::BuildRegister(10, 0, "played.kpf");
    // The printed draw's title names the tournament.
    TheTourMaster.name = "Spring Cup";
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
    StartOverTheFile();
    Grid().SortByColumn(Name, -1);
  }
};

TEST_F(PlayedPrintTest, EachPrintFromTheMenuAndItsButton) {
  struct Case {
    const char* item;
    const char* button;  // null: none
    const char* heading;
    const char* printed;
  };
  const Case cases[] = {
      {"PrShopDraw", "PrDrawBtn", "BLACK", "Draw printed"},
      {"PrShopResults", nullptr, "BLACK", "Results printed"},
      {"PrShopRankList", "PrRankBtn", "RANK LIST", "Rank list printed"},
      {"PrShopPrizes", "PrPrizesBtn", "PRIZE LIST", "Prize list printed"},
  };
  const std::string prizeBox = "PRIZES LISTED FOR 3 WINS OR MORE";
  for (const Case& c : cases) {
    const bool prizes = std::string(c.item) == "PrShopPrizes";
    ui_.clear();
    printers_.prints = 0;
    printers_.pdfFile = TestFolder() / "menu.pdf";
    fs::remove(printers_.pdfFile);
    Trigger(c.item);
    EXPECT_EQ(printers_.prints, 1) << c.item;
    EXPECT_EQ(ui_.boxTexts(), prizes ? std::vector<std::string>{prizeBox} : std::vector<std::string>{})
        << c.item;
    const std::string text = PrintTest::PdfText(printers_.pdfFile);
    EXPECT_NE(text.find(c.heading), std::string::npos) << c.item << "\n" << text;
    EXPECT_EQ(Status(0), c.printed) << c.item;
    // A ranking print gives the register its order back.
    ExpectSortKept();
    if (c.button == nullptr) continue;
    ui_.clear();
    ui_.setNextFileName(TestFolder() / "button.pdf");
    Click(c.button);
    EXPECT_EQ(printers_.prints, 1) << c.button << " showed the print dialog";
    EXPECT_NE(PrintTest::PdfText(TestFolder() / "button.pdf").find(c.heading), std::string::npos) << c.button;
    EXPECT_EQ(Status(0), c.printed) << c.button;
    ExpectSortKept();
  }
}

TEST_F(PlayedPrintTest, EachPrintProposesAPdfFileOfItsOwnBesideTheTournament) {
  // The director keeps the file that each print dialog proposes: no print
  // may offer, and so overwrite, another's.
  const fs::path folder = fs::path(TheTourMaster.fileName).parent_path();
  const struct {
    const char* item;
    const char* pdf;
    const char* heading;
  } cases[] = {
      {"PrShopReg", "played-register.pdf", "REGISTER SORTED BY NAME"},
      {"PrShopDraw", "played-draw-r2.pdf", "BLACK"},
      {"PrShopResults", "played-results-r2.pdf", "BLACK"},
      {"PrShopRankList", "played-ranklist-r2.pdf", "RANK LIST"},
      {"PrShopPrizes", "played-prizelist-r2.pdf", "PRIZE LIST"},
      {"PrShopTest", "played-testpage.pdf", "POSN"},
  };
  std::vector<fs::path> expected;
  for (const auto& c : cases) {
    Trigger(c.item);
    expected.push_back(folder / c.pdf);
  }
  EXPECT_EQ(printers_.proposed, expected);
  for (const auto& c : cases)
    EXPECT_NE(PrintTest::PdfText(folder / c.pdf).find(c.heading), std::string::npos) << c.pdf;

  // A print button asks for the PDF file as the document starts, offering
  // the same one.
  ui_.clear();
  Click("PrDrawBtn");
  ASSERT_EQ(ui_.fileRequests().size(), 1U);
  EXPECT_EQ(ui_.fileRequests()[0].startFolder, folder);
  EXPECT_EQ(ui_.fileRequests()[0].suggestedName, "played-draw-r2.pdf");
}

TEST_F(PlayedPrintTest, APrintLeavesTheTournamentInMemoryAsItsFileHasIt) {
  const std::string before = TestSupport::FileBytes();
  for (const char* item : {"PrShopDraw", "PrShopResults"}) {
    printers_.pdfFile = TestFolder() / (std::string(item) + ".pdf");
    Trigger(item);
    ASSERT_TRUE(fs::exists(printers_.pdfFile)) << item;
    EXPECT_TRUE(TestSupport::MemoryBytes() == TestSupport::FileBytes()) << item;
  }
  EXPECT_TRUE(TestSupport::FileBytes() == before);
}

TEST_F(PlayedPrintTest, TheCardsOfTheRangeChosen) {
  printers_.pdfFile = TestFolder() / "menu.pdf";
  bool timedOut = false;
  timers_.WhenModalIsActive<TCardsFrm>(
      [](TCardsFrm* form) {
        QTest::mouseClick(TestSupport::Child<QPushButton>(*form, "OkBtn"), Qt::LeftButton);
      },
      timedOut);
  Trigger("PrShopCards");
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(ui_.boxes().empty()) << ui_.boxTexts().front();
  EXPECT_EQ(Status(0), "Cards printed");
  EXPECT_EQ(printers_.proposed.back(),
            fs::path(TheTourMaster.fileName).parent_path() / "played-cards-1-10.pdf");
  EXPECT_GT(PrintTest::PdfPageCount(printers_.pdfFile), 0);
  EXPECT_NE(PrintTest::PdfText(printers_.pdfFile).find(TheTourMaster.GetPlayer(1)->name.substr(0, 4)),
            std::string::npos);
  ExpectSortKept();

  // Esc leaves the dialog: nothing printed, nothing said.
  fs::remove(printers_.pdfFile);
  printers_.prints = 0;
  timers_.WhenModalIsActive<TCardsFrm>([](TCardsFrm* form) { QTest::keyClick(form, Qt::Key_Escape); },
                                       timedOut);
  Trigger("PrShopCards");
  EXPECT_EQ(printers_.prints, 0);
  EXPECT_EQ(Status(0), "");
  EXPECT_FALSE(fs::exists(printers_.pdfFile));
}

TEST_F(PlayedPrintTest, WhileTheDrawIsEditedThePrintAsksFirst) {
  TestSupport::DrawRound();
  Start();
  Click("EditBtn");
  ASSERT_EQ(TheTourMaster.state, TourStates::EditingDraw);
  const std::string question = Tools::LoadText(TextId::MessageEditingDrawPrint);
  printers_.pdfFile = TestFolder() / "menu.pdf";

  ui_.clear();
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  Trigger("PrShopDraw");
  ASSERT_EQ(ui_.boxes().size(), 1U);
  EXPECT_EQ(ui_.boxes()[0].text, question);
  EXPECT_EQ(ui_.boxes()[0].buttons, Platform::BoxButtons::OkCancel);
  EXPECT_EQ(printers_.prints, 0);
  EXPECT_EQ(Status(0), "Print abandoned");

  ui_.clear();
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  Trigger("PrShopDraw");
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{question});
  EXPECT_EQ(printers_.prints, 1);
  EXPECT_NE(PrintTest::PdfText(printers_.pdfFile).find("BLACK"), std::string::npos);
  EXPECT_EQ(Status(0), "Draw printed");
}

TEST_F(PlayedPrintTest, ADrawFileThatCannotBeWrittenIsReportedAsSuch) {
  {
    const TestSupport::FullDisk disk;
    Trigger("PrShopResults");
  }
  EXPECT_EQ(ui_.boxTexts(),
            std::vector<std::string>{"~OPERATOR ERROR~PrintMUI~PrintDrawCmd~Print draw file failed~"});
  EXPECT_EQ(printers_.prints, 0);
  EXPECT_EQ(Status(0), "");
}

}  // namespace
