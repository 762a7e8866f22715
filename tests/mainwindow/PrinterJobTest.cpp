// Printing on a printer, through the real main window and a print server of
// the test's own with the printer "Hall" (and "Desk", where a test adds it):
// each printout reaches the printer as one job laid out as its PDF file is,
// "printed" only when the server took the job; a printer that is gone and a
// queue refusing jobs are told, and the print dialog asks again; a server
// that cannot be reached, or does not answer in time, is told and the PDF
// file asked for; a cancelled print dialog leaves the printer as it was.

#include "common/TestFolder.h"
#include "guisupport/PrivatePrintServer.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/MainWindowFixture.h"
#include "prefs/Paths.h"
#include "printing/PdfReadBack.h"
#include "printing/PrintServerJob.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::PrivatePrintServer;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;

class PrinterJobTest : public TestSupport::MainWindowFixture {
 protected:
  // The main window over ten players with two of three rounds played, on a
  // machine whose default printer is "Hall".
  void SetUp() override {
    if (!server_.WhyNot().empty()) GTEST_SKIP() << server_.WhyNot();
    printers_.defaultPrinter = QPrinterInfo::printerInfo(QString::fromLatin1(PrivatePrintServer::Printer));
    ASSERT_FALSE(printers_.defaultPrinter.isNull())
        << "Qt does not see the printer of the test's print server";
    WriteFileBytes(AppPath(FileNames::ClubCodeFile), "C1=No such club\r\n");
    WriteFileBytes(AppPath(FileNames::LandCodeFile), "L1=No such country\r\n");
    TestSupport::BuildRegister(10, 0, "hall.kpf");
    TheTourMaster.name = "Spring Cup";
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
    StartOverTheFile();
  }

  void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

  // The box the director was shown, alone.
  std::string OnlyBox() const {
    if (ui_.boxes().size() != 1) {
      ADD_FAILURE() << "boxes shown: " << testing::PrintToString(ui_.boxTexts());
      return {};
    }
    EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
    return ui_.boxes()[0].text;
  }

  // The folder of the tournament, where each printout proposes its PDF file.
  static fs::path ToursFolder() { return fs::path(TheTourMaster.fileName).parent_path(); }

  PrivatePrintServer server_;
  TestSupport::ScriptedPrinters printers_;
};

// A4 with margins of 15 mm, the paper the director chose in the print
// dialog, for the printer's jobs and the PDF files alike.
void ChooseA4(QPrinter& printer) {
  ASSERT_TRUE(printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter)));
}

// What the director changes in a print dialog he then cancels: another
// printer, PDF output, the paper with the orientation and copies.
const struct {
  const char* name;
  std::function<void(QPrinter&)> change;
} ChangesThenCancel[] = {
    {"another printer", [](QPrinter& printer) { printer.setPrinterName(QStringLiteral("Desk")); }},
    {"PDF output",
     [](QPrinter& printer) {
       printer.setOutputFormat(QPrinter::PdfFormat);
       printer.setOutputFileName(QString::fromStdString((TestFolder() / "cancelled.pdf").string()));
     }},
    {"paper, orientation and copies",
     [](QPrinter& printer) {
       printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF()));
       printer.setCopyCount(3);
     }},
};

// The second printer a test adds to its print server.
const QStringList AddDesk = {"-p", "Desk", "-v", "tarnel:/desk", "-m", "raw", "-E"};

// The box of a print server that cannot be reached, or not in time.
const std::string Unreachable =
    "Cannot print on this printer - the print server cannot be reached - choose another printer or print to "
    "a "
    "PDF file\r\nHall";

// The register and the draw, each by its button (no dialog, on the printer
// last chosen) and by the menu (the print dialog), reach the printer as one
// job each, "printed" once the server took it; each job holds the same pages,
// with the same words at the same places, as the PDF file the same printout
// gives.
TEST_F(PrinterJobTest, EachPrintoutReachesThePrinterAsOneJobLaidOutAsItsPdfFile) {
  const struct {
    const char* item;  // the menu item, or the button when button is set
    bool button;
    const char* printed;
  } prints[] = {
      {"PrShopReg", false, "Register printed"},
      {"PrRegBtn", true, "Register printed"},
      {"PrShopDraw", false, "Draw printed"},
      {"PrDrawBtn", true, "Draw printed"},
  };
  printers_.choose = ChooseA4;
  std::size_t jobs = 0;
  for (const auto& print : prints) {
    SCOPED_TRACE(print.item);
    ui_.clear();
    if (print.button) {
      Click(print.item);
    } else {
      Trigger(print.item);
    }
    EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
    EXPECT_TRUE(ui_.fileRequests().empty()) << "a PDF file was asked for";
    EXPECT_EQ(Status(0), print.printed);
    ++jobs;
    EXPECT_EQ(server_.WaitForJobs(jobs).size(), jobs) << server_.Log();
  }
  EXPECT_EQ(printers_.prints, 2);

  // The same printouts into PDF files: the print dialog's "Print to File
  // (PDF)" makes PDF output the current printer, on the same paper.
  std::vector<fs::path> pdfs;
  for (const auto& print : prints) {
    pdfs.push_back(TestFolder() / (std::string(print.item) + ".pdf"));
    if (print.button) {
      ui_.setNextFileName(pdfs.back());
      Click(print.item);
    } else {
      printers_.pdfFile = pdfs.back();
      Trigger(print.item);
    }
    EXPECT_EQ(Status(0), print.printed) << print.item;
  }
  const std::vector<fs::path> printed = server_.Jobs();
  ASSERT_EQ(printed.size(), std::size(prints)) << "a PDF print reached the printer";
  for (std::size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE(prints[i].item);
    const auto jobWords = PrintTest::PdfPageWords(printed[i]);
    ASSERT_FALSE(jobWords.empty()) << "the job is no PDF that can be read";
    EXPECT_EQ(PrintTest::PdfPageSize(printed[i]), PrintTest::PdfPageSize(pdfs[i]));
    ASSERT_EQ(jobWords.size(), PrintTest::PdfPageWords(pdfs[i]).size());
    EXPECT_TRUE(jobWords == PrintTest::PdfPageWords(pdfs[i]))
        << "the job's words or places differ from the PDF";
  }
}

// A printer that cannot take the printout: a queue refusing jobs, a printer
// the server no longer has. Each is told in one box naming the printer and
// what stopped it, in the server's own words, and the print dialog asks
// again; whatever the director changes there (another printer, PDF output,
// the paper) and then cancels, nothing is said printed, nothing reached a
// printer, and the printer that failed stays the current one: the next
// print tells its failure again. Another choice there, a PDF file, gets the
// printout.
TEST_F(PrinterJobTest, APrintoutThePrinterCannotTakeIsToldAndThePrintDialogAsksAgain) {
  ASSERT_TRUE(server_.Tool("lpadmin", AddDesk));
  // Each fault comes as the printout is sent (for the Print Shop's items,
  // after the print dialog chose the printer), and is mended after it.
  const QStringList hall = {"-p", "Hall", "-v", "tarnel:/hall", "-m", "raw", "-E"};
  const struct {
    const char* name;
    std::function<void()> fault;
    std::function<void()> mend;
    std::string told;
  } cases[] = {
      {"a queue refusing jobs",
       [&] {
         ASSERT_TRUE(server_.Tool("cupsreject", {"-r", "out of paper", "Hall"}));
       },
       [&] { ASSERT_TRUE(server_.Tool("cupsaccept", {"Hall"})); },
       "Cannot print on this printer - it takes no printouts now - choose another printer or print to a PDF "
       "file\r\nHall\r\nThe print server says: Destination \"Hall\" is not accepting jobs. (out of paper)"},
      {"a printer the server no longer has",
       [&] {
         ASSERT_TRUE(server_.Tool("lpadmin", {"-x", "Hall"}));
       },
       [&] {
         ASSERT_TRUE(server_.Tool("lpadmin", hall));
         ASSERT_TRUE(server_.Tool("lpadmin", {"-d", "Hall"}));
       },
       "Cannot print on this printer - the print server does not have it - choose another printer or print "
       "to a "
       "PDF file\r\nHall\r\nThe print server says: The printer or class does not exist."},
  };
  std::size_t change = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The register's button, the Print Shop's item and the test page each
    // tell it, ask again, and end as not printed when cancelled; the button
    // once more after the others, on the printer that failed.
    for (const char* print : {"PrRegBtn", "PrShopReg", "PrShopTest", "PrRegBtn"}) {
      SCOPED_TRACE(print);
      ui_.clear();
      printers_.prints = 0;
      const bool dialogFirst = print != std::string("PrRegBtn");
      // The print dialog confirms the printer first, then is changed and
      // cancelled.
      printers_.confirm = dialogFirst;
      printers_.choose = [&](QPrinter& /*printer*/) {
        printers_.confirm = false;
        c.fault();
      };
      printers_.changeBeforeCancel = ChangesThenCancel[change++ % std::size(ChangesThenCancel)].change;
      if (dialogFirst) {
        Trigger(print);
      } else {
        c.fault();
        Click(print);
      }
      c.mend();
      EXPECT_EQ(OnlyBox(), c.told);
      EXPECT_EQ(printers_.prints, dialogFirst ? 2 : 1);
      EXPECT_TRUE(ui_.fileRequests().empty()) << "a PDF file was asked for";
      EXPECT_EQ(Status(0), "");
    }
  }
  printers_.changeBeforeCancel = {};
  EXPECT_TRUE(server_.Jobs().empty());
  EXPECT_FALSE(fs::exists(TestFolder() / "cancelled.pdf"));

  // The same box, then a PDF file chosen in the print dialog: printed there.
  cases[0].fault();
  ui_.clear();
  printers_.prints = 0;
  printers_.confirm = true;
  printers_.choose = {};
  printers_.pdfFile = TestFolder() / "instead.pdf";
  Click("PrRegBtn");
  EXPECT_EQ(ui_.boxes().size(), 1U);
  EXPECT_EQ(printers_.prints, 1);
  EXPECT_NE(PrintTest::PdfText(printers_.pdfFile).find("REGISTER SORTED BY"), std::string::npos);
  EXPECT_EQ(Status(0), "Register printed");
}

// A paused printer holds the job in its queue: the server took it, so it is
// printed, and comes out once the printer goes on.
TEST_F(PrinterJobTest, APausedPrinterHoldsTheJobAndItIsPrinted) {
  ASSERT_TRUE(server_.Tool("cupsdisable", {"Hall"}));
  Click("PrRegBtn");
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(Status(0), "Register printed");
  EXPECT_EQ(server_.QueuedJobs(), 1);
  EXPECT_TRUE(server_.Jobs().empty());
  ASSERT_TRUE(server_.Tool("cupsenable", {"Hall"}));
  const auto jobs = server_.WaitForJobs(1);
  ASSERT_EQ(jobs.size(), 1U);
  EXPECT_NE(PrintTest::PdfText(jobs[0]).find("REGISTER SORTED BY"), std::string::npos);
}

// With a printer chosen, the print dialog's "Print to File (PDF)" offers the
// printout's own file beside the tournament, as it does without a printer.
TEST_F(PrinterJobTest, WithAPrinterThePrintDialogOffersThePrintoutsOwnPdfFile) {
  PrinterAPI::SetPrinterSystem(nullptr);  // Qt's own print dialog
  QString offered;
  QString printer;
  bool timedOut = false;
  TestSupport::TestTimers timers;
  timers.WhenModalShows<QPrintDialog>(
      [&](QPrintDialog* dialog) {
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) offered = file->text();
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
          printer = printers->currentText();
        dialog->reject();
      },
      timedOut);
  Trigger("PrShopReg");
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(printer, QStringLiteral("Hall"));
  EXPECT_EQ(offered.toStdString(), (ToursFolder() / "hall-register.pdf").string());
  EXPECT_EQ(Status(0), "");
}

// The printer a print dialog's cancel leaves current: the one before it,
// with its output and paper, whatever the director changed in the dialog
// (Qt's own dialog changes its printer as it is built and as he works in
// it). On "Hall" on A4, then on PDF output.
TEST_F(PrinterJobTest, ACancelledPrintDialogLeavesThePrinterAsItWas) {
  ASSERT_TRUE(server_.Tool("lpadmin", AddDesk));
  printers_.choose = ChooseA4;
  Trigger("PrShopReg");
  ASSERT_EQ(Status(0), "Register printed");
  ASSERT_EQ(server_.WaitForJobs(1).size(), 1U) << server_.Log();
  const std::string a4 = PrintTest::PdfPageSize(server_.Jobs()[0]);
  printers_.choose = {};

  std::size_t jobs = 1;
  for (const auto& c : ChangesThenCancel) {
    SCOPED_TRACE(c.name);
    printers_.confirm = false;
    printers_.changeBeforeCancel = c.change;
    Trigger("PrShopReg");
    EXPECT_EQ(Status(0), "");
    printers_.confirm = true;
    printers_.changeBeforeCancel = {};
    ui_.clear();
    Click("PrRegBtn");
    EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
    EXPECT_TRUE(ui_.fileRequests().empty()) << "a PDF file was asked for";
    EXPECT_EQ(Status(0), "Register printed");
    const auto printed = server_.WaitForJobs(++jobs);
    ASSERT_EQ(printed.size(), jobs) << server_.Log();
    EXPECT_NE(printed.back().filename().string().find("-Hall."), std::string::npos) << printed.back();
    EXPECT_EQ(PrintTest::PdfPageSize(printed.back()), a4);
  }

  // Qt's own dialog, another printer picked in it, then cancelled.
  PrinterAPI::SetPrinterSystem(nullptr);
  bool timedOut = false;
  TestSupport::TestTimers timers;
  timers.WhenModalShows<QPrintDialog>(
      [](QPrintDialog* dialog) {
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
          printers->setCurrentIndex(printers->findText(QStringLiteral("Desk")));
        dialog->reject();
      },
      timedOut);
  Trigger("PrShopReg");
  EXPECT_FALSE(timedOut);
  PrinterAPI::SetPrinterSystem(&printers_);
  Click("PrRegBtn");
  EXPECT_EQ(Status(0), "Register printed");
  ASSERT_EQ(server_.WaitForJobs(++jobs).size(), jobs);
  EXPECT_NE(server_.Jobs().back().filename().string().find("-Hall."), std::string::npos);

  // PDF output chosen in a print dialog stays the current printer through
  // Qt's dialog cancelled, on the printer offered there or on "Desk".
  printers_.pdfFile = TestFolder() / "chosen.pdf";
  Trigger("PrShopReg");
  ASSERT_EQ(Status(0), "Register printed");
  printers_.pdfFile.clear();
  PrinterAPI::SetPrinterSystem(nullptr);
  for (const char* pick : {"", "Desk"}) {
    SCOPED_TRACE(pick);
    timers.WhenModalShows<QPrintDialog>(
        [pick](QPrintDialog* dialog) {
          auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
          if (printers != nullptr && *pick != '\0')
            printers->setCurrentIndex(printers->findText(QString::fromLatin1(pick)));
          dialog->reject();
        },
        timedOut);
    Trigger("PrShopDraw");
    EXPECT_FALSE(timedOut);
  }
  PrinterAPI::SetPrinterSystem(&printers_);
  ui_.clear();
  ui_.setNextFileName(TestFolder() / "button.pdf");
  Click("PrRegBtn");
  ASSERT_EQ(ui_.fileRequests().size(), 1U) << "the button did not ask for a PDF file";
  EXPECT_EQ(Status(0), "Register printed");
  EXPECT_NE(PrintTest::PdfText(TestFolder() / "button.pdf").find("REGISTER SORTED BY"), std::string::npos);
  EXPECT_EQ(server_.Jobs().size(), jobs);
}

// A print server that takes connections and answers nothing (hung, or
// overloaded) is told as one that cannot be reached, naming the printer,
// once the bounded wait is over, with the wait cursor meanwhile; never as
// a printer that is gone. The PDF file is then asked for with the
// program's own chooser, proposing the printout's own file, and the
// printer stays current: once the server answers again the next print
// reaches it.
TEST_F(PrinterJobTest, APrintServerThatDoesNotAnswerIsToldAsOneThatCannotBeReached) {
  server_.Hang();
  ui_.setNextFileName(TestFolder() / "instead.pdf");
  const auto started = std::chrono::steady_clock::now();
  Click("PrRegBtn");
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(OnlyBox(), Unreachable);
  // The library's own wait is a minute a request, and it asks several.
  EXPECT_LT(waited, std::chrono::duration<double>(3 * PrintServerJob::AnswerSeconds));
  ASSERT_FALSE(ui_.cursorChanges().empty());
  EXPECT_TRUE(ui_.cursorChanges().front()) << "no wait cursor while the server was asked";
  EXPECT_FALSE(ui_.waitCursor());
  EXPECT_EQ(printers_.prints, 0) << "the print dialog asked again";
  ASSERT_EQ(ui_.fileRequests().size(), 1U);
  EXPECT_EQ(ui_.fileRequests()[0].startFolder, ToursFolder());
  EXPECT_EQ(ui_.fileRequests()[0].suggestedName, "hall-register.pdf");
  EXPECT_NE(PrintTest::PdfText(TestFolder() / "instead.pdf").find("REGISTER SORTED BY"), std::string::npos);
  EXPECT_EQ(Status(0), "Register printed");

  server_.Answer();
  ui_.clear();
  Click("PrRegBtn");
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(Status(0), "Register printed");
  EXPECT_EQ(server_.WaitForJobs(1).size(), 1U) << server_.Log();

  // A server that answers slowly, but within the bound, gets the job.
  server_.Hang();
  std::thread answer([this] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    server_.Answer();
  });
  ui_.clear();
  Click("PrRegBtn");
  answer.join();
  EXPECT_TRUE(ui_.boxes().empty()) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(Status(0), "Register printed");
  EXPECT_EQ(server_.WaitForJobs(2).size(), 2U) << server_.Log();
}

// A print server that is not there at all: told at once, the PDF file asked
// for with the program's own chooser (proposing the printout's own file, a
// file that cannot be written refused and asked again, a cancel ending it
// with nothing printed), and the printer kept for the next print.
TEST_F(PrinterJobTest, AfterAPrintServerThatIsNotThereThePdfFileIsAskedFor) {
  server_.Stop();
  const struct {
    const char* print;
    const char* pdf;
    const char* printed;
  } prints[] = {
      {"PrRegBtn", "hall-register.pdf", "Register printed"},
      {"PrDrawBtn", "hall-draw-r2.pdf", "Draw printed"},
  };
  for (const auto& print : prints) {
    SCOPED_TRACE(print.print);
    ui_.clear();
    ui_.setNextFileName(TestFolder() / (std::string(print.print) + ".pdf"));
    Click(print.print);
    EXPECT_EQ(OnlyBox(), Unreachable);
    ASSERT_EQ(ui_.fileRequests().size(), 1U);
    EXPECT_EQ(ui_.fileRequests()[0].startFolder, ToursFolder());
    EXPECT_EQ(ui_.fileRequests()[0].suggestedName, print.pdf);
    EXPECT_TRUE(fs::exists(TestFolder() / (std::string(print.print) + ".pdf")));
    EXPECT_EQ(Status(0), print.printed);
  }

  // A folder part that is a file is refused and asked for again; a cancel
  // then ends the print as not printed, and the next print tells the same
  // printer's failure.
  WriteFileBytes(TestFolder() / "plain.txt", "a file");
  ui_.clear();
  ui_.setNextFileName(TestFolder() / "plain.txt" / "register.pdf");
  Click("PrRegBtn");
  ASSERT_EQ(ui_.boxes().size(), 2U) << testing::PrintToString(ui_.boxTexts());
  EXPECT_EQ(ui_.boxes()[0].text, Unreachable);
  EXPECT_EQ(ui_.fileRequests().size(), 2U);
  EXPECT_EQ(Status(0), "");
  ui_.clear();
  Click("PrRegBtn");
  EXPECT_EQ(OnlyBox(), Unreachable);
  EXPECT_EQ(Status(0), "");
}

// The print dialog as the program shows it offers no page range, current
// page or selection, for a printer and for PDF output alike: every
// printout prints all its pages.
TEST_F(PrinterJobTest, ThePrintDialogOffersNoPageRange) {
  PrinterAPI::SetPrinterSystem(nullptr);
  TestSupport::TestTimers timers;
  bool timedOut = false;
  std::vector<std::string> offered;
  const auto look = [&offered](QPrintDialog* dialog) {
    for (const auto option : {QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCurrentPage,
                              QAbstractPrintDialog::PrintSelection}) {
      if (dialog->testOption(option)) offered.push_back("option " + std::to_string(option));
    }
    auto* range = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
    if (range != nullptr && !range->isHidden()) offered.push_back("the page range box");
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->text().contains(QStringLiteral("Options"))) button->click();
    }
    for (const char* name :
         {"printRange", "pagesRadioButton", "printCurrentPage", "printSelection", "from", "to"}) {
      auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
      if (widget != nullptr && widget->isVisible()) offered.push_back(name);
    }
    dialog->reject();
  };
  // On "Hall", then on PDF output after a print to a PDF file.
  timers.WhenModalShows<QPrintDialog>(look, timedOut);
  Trigger("PrShopReg");
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(offered, std::vector<std::string>{});
  PrinterAPI::SetPrinterSystem(&printers_);
  printers_.pdfFile = TestFolder() / "chosen.pdf";
  Trigger("PrShopReg");
  ASSERT_EQ(Status(0), "Register printed");
  PrinterAPI::SetPrinterSystem(nullptr);
  timers.WhenModalShows<QPrintDialog>(look, timedOut);
  Trigger("PrShopReg");
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(offered, std::vector<std::string>{});
}

// The test's print server ends with the test process however that ends:
// a test process killed (as at its time limit) leaves no server running,
// and the next test's server removes its folder. The test runs itself as
// that process: with ServerNote set, it holds a server until it is killed.
constexpr const char* ServerNote = "TARNEL_TEST_SERVER_NOTE";

void HoldAServerUntilKilled(const fs::path& note) {
  const PrivatePrintServer server;
  const std::string said = server.WhyNot().empty()
                               ? std::to_string(server.ProcessId()) + " " + server.Folder().string()
                               : "skip " + server.WhyNot();
  WriteFileBytes(fs::path(note) += ".part", said);
  fs::rename(fs::path(note) += ".part", note);
  std::this_thread::sleep_for(std::chrono::minutes(2));  // killed long before
}

// True when no process pid runs (gone, or a zombie no one reaped).
bool Ended(long pid) {
  const std::string stat = TestSupport::ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t name = stat.rfind(')');
  return stat.empty() || (name != std::string::npos && stat.compare(name, 3, ") Z") == 0);
}

TEST(PrivatePrintServerTest, EndsWithTheTestProcessHoweverItEnds) {
  if (const char* note = std::getenv(ServerNote); note != nullptr) {
    HoldAServerUntilKilled(note);
    return;
  }
  const fs::path note = TestFolder() / "server-note";
  const fs::path childFolder = TestFolder() / "killed-test";
  fs::create_directories(childFolder);
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(ServerNote), QString::fromStdString(note.string()));
  environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(childFolder.string()));
  // The test runs alone there, whatever share of the tests this run has.
  for (const char* shard : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"})
    environment.remove(QString::fromLatin1(shard));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=PrivatePrintServerTest.EndsWithTheTestProcessHoweverItEnds")});
  ASSERT_TRUE(child.waitForStarted());
  // A guard against a hang only.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!fs::exists(note) && !child.waitForFinished(50) && std::chrono::steady_clock::now() < deadline) {
  }
  const std::string said = TestSupport::ReadFileBytes(note);
  if (said.rfind("skip ", 0) == 0) {
    child.kill();
    child.waitForFinished();
    GTEST_SKIP() << said.substr(5);
  }
  const std::size_t blank = said.find(' ');
  ASSERT_NE(blank, std::string::npos) << "the test process started no print server";
  const long server = std::stol(said.substr(0, blank));
  const fs::path folder = said.substr(blank + 1);
  ASSERT_FALSE(Ended(server));

  ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  ASSERT_TRUE(child.waitForFinished());
  const auto ending = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!Ended(server) && std::chrono::steady_clock::now() < ending)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(Ended(server)) << "the print server outlived its test process";
  EXPECT_TRUE(fs::exists(folder));

  const PrivatePrintServer next;
  EXPECT_FALSE(fs::exists(folder)) << "the killed test's server folder was left";
}

}  // namespace
