/*
 * Prints register text files to PDF and reads the PDFs back to check paging, columns, name
 * truncation and refusals. The first test writes its file with the register writer from the shared
 * tournament, and the others hand-build lines through RegisterFile. The title line's last field is
 * the announced player count, and KeyLine holds the nine column keys, each of which must be filled
 * for the file to print.
 */
#include "printing/RegisterPrintout.h"

#include "PdfReadBack.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "textfiles/PrintFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using PrintTest::InOrder;

// The whole error text raised for any refused file, page or row; every refusal check compares
// against it exactly.
const char* const NotPrinted =
    "~OPERATOR ERROR~PrinterAPI~LoadFromFile~Not enough memory - see Help for advice.~";

// Prints the register file on an A4 PDF (or paper of the given size);
// returns the error text raised, empty when none was.
std::string PrintToPdf(const std::filesystem::path& file, const std::filesystem::path& pdf,
                       double paperWidth = 210, double paperHeight = 297,
                       const QString& family = PrintTest::NoSuchFamily) {
  return PrintTest::PrintToPdf(RegisterPrint::PrintRegister, file, pdf, paperWidth, paperHeight, family);
}

std::filesystem::path InFolder(const std::string& name) { return TestSupport::TestFolder() / name; }

// A register file of the given lines, CR LF after each.
std::filesystem::path RegisterFile(const std::vector<std::string>& lines) {
  return PrintTest::PrintFileOf("RegPRI.txt", lines);
}

// Nine column keys; emptying any one of them gets the file refused.
const std::string KeyLine = "ID\tREG\tNAME\tGRADE\tCLUB\tCOUNTRY\tROUNDS\tGROUP\tNOTE";

TEST(RegisterPrintoutTest, PrintsTheRegisterFileOfATournamentPageByPage) {
  TestSupport::FakeUiServices ui;  // the box of the missing country file
  // Sixty players take two pages of A4 whatever the font's exact height (a
  // page holds nine to eleven blocks of five).
  TestSupport::BuildRegister(60, 4);
  // Player 7 gets a name far wider than its column, so the printout must cut it with dots.
  TheTourMaster.GetPlayer(7)->name = "Wolfenden-Kowalczyk-Abernathy-Fitzgerald,Alexandra";
  const std::filesystem::path file = AppPath(FileNames::RegisterPrintFile);
  {
    RegisterPriFile writer(file, &TheTourMaster);
    // All players are written, so the file announces 60 and the printout pages all of them.
    writer.Write(static_cast<int>(TheTourMaster.playerCount));
    writer.Commit();
  }
  const std::filesystem::path pdf = InFolder("register.pdf");
  ASSERT_EQ(PrintToPdf(file, pdf), "");
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "register"));

  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 2);
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u);
  for (int p = 0; p < 2; ++p) {
    // Each page shows the page count of the whole printout.
    const std::string pageText = p == 0 ? "PAGE 1 OF 2" : "PAGE 2 OF 2";
    EXPECT_TRUE(InOrder(pages[p], {"REGISTER SORTED BY ID", pageText, "ID", "NAME", "GRADE", "CLUB/COUNTRY",
                                   "ROUNDS", "GROUP", "NOTE"}))
        << pages[p];
  }
  const std::string firstName = TheTourMaster.GetPlayer(1)->name;
  const std::string lastName = TheTourMaster.GetPlayer(60)->name;
  EXPECT_TRUE(InOrder(pages[0], {"0001", firstName, "0002"})) << pages[0];
  // Player 60 must appear on page 2 only, and player 1 on page 1 only.
  EXPECT_EQ(pages[0].find("0060"), std::string::npos);
  EXPECT_TRUE(InOrder(pages[1], {"0060", lastName})) << pages[1];
  EXPECT_EQ(pages[1].find("0001"), std::string::npos);
  // A name wider than its column ends in dots.
  EXPECT_TRUE(InOrder(pages[0], {"0007", "Wolfenden-Kowalczyk", "..."})) << pages[0];
  // The tail of the long name is dropped, not carried onto the page.
  EXPECT_EQ(pages[0].find("Fitzgerald,Alexandra"), std::string::npos);
}

// With real Arial widths, twelve round numbers, a late entry's "_" and club names of real length
// must all fit their columns: nothing may end in dots.
TEST(RegisterPrintoutTest, TwelveRoundsAndTheClubsOfARealFieldPrintWhole) {
  // The column checks rely on Arial's widths, so the test is skipped without a face that has them.
  if (!PrintTest::HasArialWidthFace()) GTEST_SKIP() << PrintTest::SkipWithoutArialWidths;
  const std::string all = "1 2 3 4 5 6 7 8 9 10 11 12";
  const std::string late = "_ 2 3 4 5 6 7 8 9 10 11 12";
  const std::vector<std::string> clubs = {"Radnicki Kragujevac", "Warszawski Klub Go", "Go Club Ljubljana",
                                          "Budapest Go Egyesulet"};
  std::vector<std::string> lines = {"REGISTER SORTED BY CLUB\tEuropean Go Congress 2026\t12\tPAGE\tOF\t4",
                                    KeyLine};
  for (std::size_t p = 0; p < clubs.size(); ++p) {
    // Each player line follows KeyLine: ID, registration mark, name, grade, club, country, rounds,
    // group and note; the second player lacks round 1.
    lines.push_back("000" + std::to_string(p + 1) + "\tR\tPetrovic-Jankovic,Aleksandar\t3d\t" + clubs[p] +
                    "\tRS\t" + (p == 1 ? late : all) + "\tA\tlate");
  }
  const std::filesystem::path pdf = InFolder("twelve.pdf");
  ASSERT_EQ(PrintToPdf(RegisterFile(lines), pdf, 210, 297, PrintTest::Arial), "");
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "register-twelve-rounds"));
  // The flattened text lets each player's club, country, rounds and group be matched as one
  // unbroken run.
  const std::string text = PrintTest::Flat(PrintTest::PdfText(pdf));
  for (std::size_t p = 0; p < clubs.size(); ++p) {
    EXPECT_TRUE(
        InOrder(text, {"000" + std::to_string(p + 1), clubs[p] + " RS " + (p == 1 ? late : all) + " A"}))
        << text;
  }
  EXPECT_EQ(text.find("..."), std::string::npos) << text;
}

// Each case spoils one field of a printable one-player file; each must be refused before the
// player row reaches the PDF.
TEST(RegisterPrintoutTest, AFileThatCannotBeTrustedPrintsNothing) {
  const std::string title = "REGISTER SORTED BY ID\tCup 2024\t3\tPAGE\tOF\t";
  const std::string player = "0001\tR\tBrown,Ann\t5d\tAmber\tAR\t1 2 3\t\t";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"an empty title field", {"REGISTER SORTED BY ID\t\t3\tPAGE\tOF\t1", KeyLine, player}},
      {"an empty key field", {title + "1", "ID\tREG\tNAME\t\tCLUB\tCOUNTRY\tROUNDS\tGROUP\tNOTE", player}},
      {"a player count that is no number", {title + "x1", KeyLine, player}},
      {"fewer lines than announced", {title + "3", KeyLine, player, player}},
  };
  for (const Case& c : cases) {
    const std::filesystem::path pdf = InFolder("refused.pdf");
    EXPECT_EQ(PrintToPdf(RegisterFile(c.lines), pdf), NotPrinted) << c.name;
    EXPECT_EQ(PrintTest::PdfText(pdf).find("Brown"), std::string::npos) << c.name;
  }
  EXPECT_EQ(PrintToPdf(InFolder("missing.txt"), InFolder("missing.pdf")), NotPrinted);
}

// A player line with an empty country stops the printout at that row. Rows already drawn stay and
// later ones are not printed, and the error is still raised. Empty group and note alone are
// accepted, as the first line shows.
TEST(RegisterPrintoutTest, AShortPlayerLineStopsThePrintoutAtItsRow) {
  const std::vector<std::string> lines = {
      "REGISTER SORTED BY ID\tCup 2024\t3\tPAGE\tOF\t3", KeyLine,
      "0001\tR\tBrown,Ann\t5d\tAmber\tAR\t1 2 3\t\t",  // group and note empty: printed
      "0002\t_\tClark,Ben\t1k\tBirch\t\t1 2 3\t\t",    // six fields filled
      "0003\tR\tDale,Cy\t1k\tAmber\tAR\t1 2 3\t\t",
  };
  const std::filesystem::path pdf = InFolder("short.pdf");
  EXPECT_EQ(PrintToPdf(RegisterFile(lines), pdf), NotPrinted);
  const std::string text = PrintTest::PdfText(pdf);
  // Three players fit on one page, so the page count reads 1 of 1 even though the print stopped
  // early.
  EXPECT_TRUE(InOrder(text, {"PAGE 1 OF 1", "0001", "Brown,Ann"})) << text;
  EXPECT_EQ(text.find("Dale,Cy"), std::string::npos) << text;
}

TEST(RegisterPrintoutTest, APageTooSmallForOneRowFailsRatherThanPrintingForEver) {
  const std::vector<std::string> lines = {"REGISTER SORTED BY ID\tCup 2024\t3\tPAGE\tOF\t1", KeyLine,
                                          "0001\tR\tBrown,Ann\t5d\tAmber\tAR\t1 2 3\t\t"};
  // Paper 20 mm high leaves no row below the heading, and 12 mm wide leaves no room for the fonts;
  // both must be refused rather than paged without end.
  EXPECT_EQ(PrintToPdf(RegisterFile(lines), InFolder("small.pdf"), 210, 20), NotPrinted);
  // A sliver of paper: not even its fonts fit.
  EXPECT_EQ(PrintToPdf(RegisterFile(lines), InFolder("sliver.pdf"), 12, 297), NotPrinted);
}

}  // namespace
