// The printer layer on a machine without a printer: PDF output read back,
// the order of opening and closing enforced, the dialogs scripted.

#include "printing/PrinterAPI.h"

#include "PdfReadBack.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "guisupport/ScriptedPrinters.h"
#include "printing/FontFaces.h"
#include "printing/PrSheet.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

namespace {

using NoPrinters = TestSupport::ScriptedPrinters;

// The error text's function and message of what work raised; empty fields
// when it raised nothing.
struct Raised {
  std::string caption, function, message;
};
Raised RaisedBy(const std::function<void()>& work) {
  Raised raised;
  try {
    work();
  } catch (const ToolsGUI::ETour& e) {
    std::string module;
    ToolsGUI::SplitErrorText(e.what(), raised.caption, module, raised.function, raised.message);
    EXPECT_EQ(module, "PrinterAPI");
  }
  return raised;
}

std::string PdfText(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
  }
  return text;
}

int PdfPages(const std::string& text) {
  // pdftotext ends every page with a form feed.
  int pages = 0;
  for (const char c : text) pages += c == '\f' ? 1 : 0;
  return pages;
}

// The face SelectFontName falls back on, as this machine's fonts give it.
std::string StandardFace() {
  std::string face;
  PrinterAPI::SelectFontName(face);
  return face;
}

class PrinterAPITest : public testing::Test {
 protected:
  void SetUp() override { PrinterAPI::CreatePrinter(""); }

  // One page of text printed as a printout does.
  static void PrintPage(const char* text) {
    PrinterAPI::StartPage();
    QPainter* painter = PrinterAPI::Painter();
    ASSERT_NE(painter, nullptr);
    painter->setFont(QFont(QString::fromStdString(PrinterAPI::PrinterFontName()), 12));
    painter->drawText(QPointF(200, 400), QString::fromLatin1(text));
    PrinterAPI::EndPage();
  }

  NoPrinters system_;
  TestSupport::FakeUiServices ui_;
};

TEST_F(PrinterAPITest, WithoutAPrinterAQuickPrintWritesThePdfTheDirectorNames) {
  EXPECT_TRUE(PrinterAPI::PrintsToPdf());
  EXPECT_EQ(PrinterAPI::PrinterFontName(), StandardFace());
  const std::filesystem::path pdf = TestSupport::TestFolder() / "register.pdf";
  ui_.setNextFileName(pdf);

  PrinterAPI::StartPrinter();
  ASSERT_NE(PrinterAPI::Device(), nullptr);
  ASSERT_TRUE(PrinterAPI::StartDoc("RegPRI.txt"));
  PrintPage("Spring Cup register");
  PrintPage("Second sheet");
  ASSERT_TRUE(PrinterAPI::EndDoc());
  PrinterAPI::EndPrinter();
  EXPECT_EQ(PrinterAPI::Device(), nullptr);

  ASSERT_EQ(ui_.fileRequests().size(), 1u);
  EXPECT_TRUE(ui_.fileRequests()[0].save);
  EXPECT_EQ(ui_.fileRequests()[0].suggestedName, "RegPRI.pdf");
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Spring Cup register"), std::string::npos) << text;
  EXPECT_NE(text.find("Second sheet"), std::string::npos) << text;
  EXPECT_EQ(PdfPages(text), 2);

  // The next printout asks again rather than overwrite this file unseen.
  PrinterAPI::StartPrinter();
  EXPECT_FALSE(PrinterAPI::StartDoc("RegPRI.txt")) << "cancelled: nothing starts";
  EXPECT_EQ(PrinterAPI::Painter(), nullptr);
  PrinterAPI::EndPrinter();
  EXPECT_EQ(ui_.fileRequests().size(), 2u);
}

TEST_F(PrinterAPITest, OpeningAndClosingOutOfTurnRaiseAndLeaveThePrinterUsable) {
  EXPECT_EQ(RaisedBy(PrinterAPI::EndPrinter).message, "Init DC");
  PrinterAPI::StartPrinter();
  const Raised twice = RaisedBy([] { PrinterAPI::StartPrinter(); });
  EXPECT_EQ(twice.caption, "SOFTWARE ERROR");
  EXPECT_EQ(twice.function, "StartPrinter");
  EXPECT_EQ(twice.message, "Init DC");
  // The error closed the printer, so the next quick print starts normally.
  EXPECT_EQ(PrinterAPI::Device(), nullptr);
  PrinterAPI::StartPrinter();
  PrinterAPI::EndPrinter();

  const std::string font = PrinterAPI::PrinterFontName();
  const Raised again = RaisedBy([] { PrinterAPI::CreatePrinter("Some Other Face"); });
  EXPECT_EQ(again.function, "CreatePrinter");
  EXPECT_EQ(again.message, "PRINTDLG init");
  EXPECT_EQ(PrinterAPI::PrinterFontName(), font);
}

TEST_F(PrinterAPITest, AnErrorInAPrintoutEndsItAndEndDocThenDoesNothing) {
  ui_.setNextFileName(TestSupport::TestFolder() / "broken.pdf");
  PrinterAPI::StartPrinter();
  ASSERT_TRUE(PrinterAPI::StartDoc("DrawPRI.txt"));
  PrintPage("half a draw");
  EXPECT_EQ(RaisedBy([] { (void)PrinterAPI::StartDoc("DrawPRI.txt"); }).message, "Print API Failed");
  EXPECT_EQ(PrinterAPI::Painter(), nullptr);
  EXPECT_EQ(RaisedBy(PrinterAPI::EndDoc).message, "") << "the printout's own clean-up raises nothing";
  // The page printed before the error stays, as a printer prints it.
  EXPECT_NE(PdfText(TestSupport::TestFolder() / "broken.pdf").find("half a draw"), std::string::npos);

  const std::filesystem::path pdf = TestSupport::TestFolder() / "after.pdf";
  ui_.setNextFileName(pdf);
  PrinterAPI::StartPrinter();
  ASSERT_TRUE(PrinterAPI::StartDoc("DrawPRI.txt"));
  PrintPage("whole draw");
  ASSERT_TRUE(PrinterAPI::EndDoc());
  PrinterAPI::EndPrinter();
  EXPECT_NE(PdfText(pdf).find("whole draw"), std::string::npos);
}

TEST_F(PrinterAPITest, ThePrintDialogOpensOnlyWhenConfirmed) {
  system_.confirm = false;
  EXPECT_FALSE(PrinterAPI::StartNewPrinter());
  EXPECT_EQ(PrinterAPI::Device(), nullptr);
  EXPECT_FALSE(PrinterAPI::SetupPrinter());
  EXPECT_EQ(RaisedBy(PrinterAPI::EndPrinter).message, "Init DC") << "nothing was opened";

  // A file named in the print dialog is used without a second question.
  system_.confirm = true;
  system_.pdfFile = TestSupport::TestFolder() / "chosen.pdf";
  ASSERT_TRUE(PrinterAPI::StartNewPrinter());
  EXPECT_EQ(system_.prints, 2);
  ASSERT_TRUE(PrinterAPI::StartDoc("RankPRI.txt"));
  PrintPage("rank list");
  ASSERT_TRUE(PrinterAPI::EndDoc());
  PrinterAPI::EndPrinter();
  EXPECT_TRUE(ui_.fileRequests().empty());
  EXPECT_NE(PdfText(system_.pdfFile).find("rank list"), std::string::npos);
}

TEST(PrinterAPINotCreated, EveryPrinterCallRaisesPrintDlgInit) {
  for (const auto& call : std::initializer_list<std::function<void()>>{[] { PrinterAPI::StartPrinter(); },
                                                                       [] { PrinterAPI::StartNewPrinter(); },
                                                                       [] { PrinterAPI::SetupPrinter(); }}) {
    EXPECT_EQ(RaisedBy(call).message, "PRINTDLG init");
  }
}

TEST(PrinterFonts, AMissingOrEmptyFaceBecomesTheStandardOneAndAnExistingOneStays) {
  const std::string standard = StandardFace();
  const struct {
    std::string given, chosen;
  } cases[] = {
      {"", standard},
      {"No Such Face In Tarnel", standard},
      {std::string(40, 'x'), standard},  // too long for any face
  };
  for (const auto& [given, chosen] : cases) {
    std::string name = given;
    PrinterAPI::SelectFontName(name);
    EXPECT_EQ(name, chosen) << "given '" << given << "'";
  }

  // Each face the director is offered stays his choice, whatever fonts the
  // machine has (Qt names some with their foundry, which the list leaves
  // out).
  const std::vector<std::string> listed = PrinterAPI::ListPrinterFonts();
  ASSERT_FALSE(listed.empty());
  EXPECT_NE(std::find(listed.begin(), listed.end(), standard), listed.end());
  for (const std::string& face : listed) {
    EXPECT_LT(face.size(), 32u) << face;
    EXPECT_TRUE(PrinterAPI::FontExists(face)) << face;
    std::string name = face;
    PrinterAPI::SelectFontName(name);
    EXPECT_EQ(name, face);
  }

  EXPECT_FALSE(PrinterAPI::FontExists(std::string(31, 'x')));
  const Raised tooLong = RaisedBy([] { PrinterAPI::FontExists(std::string(32, 'x')); });
  EXPECT_EQ(tooLong.function, "FontExists");
  EXPECT_EQ(tooLong.message, "Length");
}

// The printouts' layouts are measured for Arial: whatever family the
// standard face resolves to must print a known text as wide as Arial does.
TEST(PrinterFonts, TheStandardFacePrintsWithArialsWidths) {
  const std::string standard = StandardFace();
  if (!PrintTest::HasArialWidthFace()) GTEST_SKIP() << PrintTest::SkipWithoutArialWidths;
  std::string arial = "Arial";
  PrinterAPI::SelectFontName(arial);
  EXPECT_EQ(arial, standard) << "Arial comes first among the standard faces";
  EXPECT_EQ(Tools::ToStd(PrSheet::AvailableFamily(QStringLiteral("Arial"))), standard)
      << "a sheet asked for Arial prints in the same family";

  // Arial's advance widths in thousandths of the em (those of its metric
  // twins): the text is 13.009 em wide. A face of other widths (DejaVu Sans:
  // 14.7 em) is far off.
  const char* const text = "European Go Congress 2026";
  const std::map<char, int> widths = {{'E', 667}, {'u', 556}, {'r', 333}, {'o', 556}, {'p', 556}, {'e', 556},
                                      {'a', 556}, {'n', 556}, {' ', 278}, {'G', 778}, {'C', 722}, {'g', 556},
                                      {'s', 500}, {'2', 556}, {'0', 556}, {'6', 556}};
  double expected = 0;
  for (const char* c = text; *c != '\0'; ++c) expected += widths.at(*c);
  QFont font(QString::fromStdString(standard));
  font.setPixelSize(1000);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(text)), expected, expected / 200)
      << standard;
}

TEST(PrinterFonts, EachFamilyIsListedOnceAndOnlyFamiliesWithFaces) {
  // Qt names a family made by several foundries once for each, and adds
  // generic names that are no face of their own.
  EXPECT_EQ(FontFaces::PlainFamilies({"Nimbus Sans [urw]", "DejaVu Sans", "Nimbus Sans [URW ]", "Sans Serif",
                                      "Nimbus Sans [UKWN]", "dejavu sans", "Liberation Sans", "Monospace"},
                                     {"Liberation Sans", "DejaVu Sans", "Nimbus Sans"}),
            (QStringList{"Nimbus Sans", "DejaVu Sans", "Liberation Sans"}));
  const std::vector<std::string> listed = PrinterAPI::ListPrinterFonts();
  std::set<QString> seen;
  for (const std::string& font : listed)
    EXPECT_TRUE(seen.insert(Tools::ToAnsi(font).toLower()).second) << font << " listed twice";
}

TEST_F(PrinterAPITest, AStoredFaceIsCheckedOnlyWhenThePrinterOpens) {
  PrinterAPI::SetPrinterFontName("No Such Face In Tarnel");
  EXPECT_EQ(PrinterAPI::PrinterFontName(), "No Such Face In Tarnel");
  PrinterAPI::StartPrinter();
  EXPECT_EQ(PrinterAPI::PrinterFontName(), StandardFace());
  PrinterAPI::EndPrinter();
}

TEST(PrinterDialogErrors, EachFaultHasItsClassAndMessage) {
  const struct {
    PrinterAPI::DialogFault fault;
    const char* caption;
    const char* message;
  } cases[] = {
      {PrinterAPI::DialogFault::NoDefaultPrinter, "OPERATOR ERROR", "There is no default printer installed"},
      {PrinterAPI::DialogFault::NoDriver, "OPERATOR ERROR", "Cannot find or load printer driver"},
      {PrinterAPI::DialogFault::DialogSoftware, "SOFTWARE ERROR", "PrDLG Software"},
      {PrinterAPI::DialogFault::Other, "SOFTWARE ERROR", "PrDLG Other"},
  };
  for (const auto& [fault, caption, message] : cases) {
    const Raised raised =
        RaisedBy([fault = fault] { PrinterAPI::DialogError(TextId::FunctionStartNewPrinter, fault); });
    EXPECT_EQ(raised.caption, caption);
    EXPECT_EQ(raised.function, "StartNewPrinter");
    EXPECT_EQ(raised.message, message);
  }
}

}  // namespace
