// Printing on a printer, through the real main window and a print server of
// the test's own with one printer, "Hall": each printout reaches the printer
// as one job laid out as its PDF file is, "printed" only when the server took
// the job; a printer that is gone, a queue refusing jobs and a server that
// cannot be reached are told, and the print dialog asks again.

#include "common/TestFolder.h"
#include "guisupport/PrivatePrintServer.h"
#include "guisupport/ScriptedPrinters.h"
#include "mainwindow/MainWindowFixture.h"
#include "prefs/Paths.h"
#include "printing/PdfReadBack.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <filesystem>
#include <string>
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
// the server no longer has, a server that is not there. Each is told in one
// box naming the printer and what stopped it, in the server's own words where
// it gave them, and the print dialog asks again; cancelled, nothing is said
// printed and nothing reached the printer. Another choice there, a PDF file,
// gets the printout.
TEST_F(PrinterJobTest, APrintoutThePrinterCannotTakeIsToldAndThePrintDialogAsksAgain) {
  const std::string hall = PrivatePrintServer::Printer;
  const struct {
    const char* name;
    std::function<void()> fault;
    std::string told;
  } cases[] = {
      {"a queue refusing jobs",
       [&] {
         ASSERT_TRUE(server_.Tool("cupsreject", {"-r", "out of paper", "Hall"}));
       },
       "Cannot print on this printer - it takes no printouts now - choose another printer or print to a PDF "
       "file\r\nHall\r\nThe print server says: Destination \"Hall\" is not accepting jobs. (out of paper)"},
      {"a printer the server no longer has",
       [&] {
         ASSERT_TRUE(server_.Tool("lpadmin", {"-x", "Hall"}));
       },
       "Cannot print on this printer - the print server does not have it - choose another printer or print "
       "to a "
       "PDF file\r\nHall\r\nThe print server says: The printer or class does not exist."},
      {"a print server that is not there", [&] { server_.Stop(); },
       "Cannot print on this printer - the print server cannot be reached - choose another printer or print "
       "to "
       "a PDF file\r\nHall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.fault();
    // The register's button, the Print Shop's item and the test page each
    // tell it, ask again, and end as not printed when cancelled.
    for (const char* print : {"PrRegBtn", "PrShopReg", "PrShopTest"}) {
      SCOPED_TRACE(print);
      ui_.clear();
      printers_.prints = 0;
      const bool dialogFirst = print != std::string("PrRegBtn");
      // The print dialog confirms the printer first, then is cancelled.
      printers_.confirm = true;
      printers_.choose = [&](QPrinter& /*printer*/) { printers_.confirm = false; };
      if (!dialogFirst) printers_.confirm = false;
      if (dialogFirst) {
        Trigger(print);
      } else {
        Click(print);
      }
      EXPECT_EQ(OnlyBox(), c.told);
      EXPECT_EQ(printers_.prints, dialogFirst ? 2 : 1);
      EXPECT_EQ(Status(0), "");
    }
  }
  EXPECT_TRUE(server_.Jobs().empty());

  // The same box, then a PDF file chosen in the print dialog: printed there.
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

}  // namespace
