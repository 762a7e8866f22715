/*
 * Tests the prize list printout by printing a print file to PDF and reading back its text and page
 * count. One test writes the file from a played tournament through PrizePriFile. The others build
 * files line by line with PrintFileOf. Every file or paper the printout refuses must yield
 * NotPrinted and leave no player in the PDF. The local PrintToPdf passes the prize list printout
 * to the shared helper, with A4 and a family no machine has as defaults.
 */
#include "printing/PrizeListPrintout.h"

#include "PdfReadBack.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "textfiles/PrintFiles.h"
#include "tools/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using PrintTest::InOrder;

// The one error text every refused print gives, a missing file included.
const char* const NotPrinted = "~OPERATOR ERROR~PrinterAPI~PrintPrizeCmd~Not enough memory to print prizes~";

std::filesystem::path InFolder(const std::string& name) { return TestSupport::TestFolder() / name; }

std::string PrintToPdf(const std::filesystem::path& file, const std::filesystem::path& pdf,
                       double paperWidth = 210, double paperHeight = 297,
                       const QString& family = PrintTest::NoSuchFamily) {
  return PrintTest::PrintToPdf(PrizeListPrint::PrintPrizeList, file, pdf, paperWidth, paperHeight, family);
}

// A title line and a heading line as a print file holds them, fields separated by tabs.
const std::string TitleLine = "PRIZE LIST\tROUND\t5\tSpring Cup\t2024\tPRIZES\t2\tPLAYERS";
const std::string HeadLine = "NO\tID\tNAME\tGRADE\tCLUB\tCOUNTRY\tWINS \tRANK";

TEST(PrizeListPrintoutTest, PrintsThePrizeWinnersOfATournamentPageByPage) {
  // Three rounds are played, so every page's title reads ROUND 3.
  TestSupport::BuildRegister(80, 0);
  TestSupport::PlayRounds(3);
  TheTourMaster.name = "Spring Cup";
  // Sixty prizes take two pages of A4 whatever the font's exact height.
  ASSERT_EQ(Tours::RankSortByWins(TheTourMaster), 80);
  // Sixty of the eighty ranked players get prizes.
  TheTourMaster.PrizeEstimate = 60;
  const std::filesystem::path file = AppPath(FileNames::PrizePrintFile);
  {
    PrizePriFile writer(file, &TheTourMaster);
    writer.Write(writer.PrizeRows());
    writer.Commit();
  }
  const std::filesystem::path pdf = InFolder("prizelist.pdf");
  ASSERT_EQ(PrintToPdf(file, pdf), "");
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "prizelist"));

  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 2);
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<std::string> words = PrintTest::Words(pages[0]);
  const auto range = std::find(words.begin(), words.end(), "PLAYERS");
  ASSERT_GE(words.end() - range, 4);
  // The title ends with the page's range, so the words after PLAYERS are "1", "-" and the last
  // row; if that is 40, the second page reads "41 - 60".
  const int rowsPerPage = std::stoi(range[3]);
  EXPECT_EQ(range[1] + range[2], "1-");
  // Whole blocks of five rows fill a page, so the count divides by 5.
  EXPECT_EQ(rowsPerPage % 5, 0) << "a page holds whole blocks";
  for (const std::string& page : pages) {
    EXPECT_TRUE(InOrder(page, {"PRIZE LIST", "ROUND 3", "Spring Cup", "PLAYERS", "NO", "ID", "NAME", "GRADE",
                               "CLUB", "COUNTRY", "WINS", "RANK"}))
        << page;
  }
  EXPECT_TRUE(InOrder(pages[1], {std::to_string(rowsPerPage + 1) + " - 60"})) << pages[1];
  // The first row of each page right below the headings, as the file has it.
  const GPlayer& top = *TheTourMaster.GetPlayer(1);
  // Rank 1 and the top player's number, formatted with NumberMask, follow the headings.
  EXPECT_TRUE(InOrder(pages[0], {"RANK", "1", Tools::FormatInt(TextSmith::NumberMask, top.number)}))
      << pages[0];
  const GPlayer& next = *TheTourMaster.GetPlayer(rowsPerPage + 1);
  EXPECT_TRUE(InOrder(pages[1], {"RANK", std::to_string(rowsPerPage + 1),
                                 Tools::FormatInt(TextSmith::NumberMask, next.number)}))
      << pages[1];
}

TEST(PrizeListPrintoutTest, EmptyFieldsStayEmptyAndLongNamesEndInDots) {
  const std::vector<std::string> lines = {
      TitleLine, HeadLine, "1\t0007\tAlexandra Wolfenden-Kowalczyk-Abernathy\t5d\tAmber\tArgentina\t5\t1",
      "2\t0042\tBen Clark\t1k\t\tBolivia\t4\xbd\t3"};
  const std::filesystem::path pdf = InFolder("fields.pdf");
  ASSERT_EQ(PrintToPdf(PrintTest::PrintFileOf("PrizePRI.txt", lines), pdf), "");
  const std::string text = PrintTest::PdfText(pdf);
  EXPECT_EQ(PrintTest::PdfPageCount(pdf), 1);
  EXPECT_TRUE(InOrder(text, {"PRIZE LIST", "ROUND 5", "Spring Cup 2024", "PLAYERS", "1 - 2"})) << text;
  EXPECT_TRUE(InOrder(text, {"0007", "Alexandra Wolfenden", "...", "5d", "Amber", "Argentina", "5", "1"}))
      << text;
  // The name is cut, so its last part never reaches the page.
  EXPECT_EQ(text.find("Abernathy"), std::string::npos) << text;
  // No club: the country follows the grade.
  const std::vector<std::string> words = PrintTest::Words(text.substr(text.find("0042")));
  EXPECT_EQ(words, (std::vector<std::string>{"0042", "Ben", "Clark", "1k", "Bolivia", "4\u00bd", "3"}));
}

TEST(PrizeListPrintoutTest, TheTitleFitsItsPartOfTheLineOnEveryPortraitPaper) {
  // The list title's part of the line is exactly as wide as the title
  // measured: it fits only when drawn in the font it was measured in.
  const std::vector<std::string> lines = {TitleLine, HeadLine,
                                          "1\t0007\tAnn Brown\t5d\tAmber\tArgentina\t5\t1",
                                          "2\t0042\tBen Clark\t1k\tBirch\tBolivia\t4\t2"};
  const struct {
    const char* paper;
    double width, height;
  } papers[] = {{"A4", 210, 297}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}, {"A5", 148, 210}};
  for (const auto& paper : papers) {
    // Each paper is printed both in the machine's own font and in Arial.
    for (const QString& family : {PrintTest::NoSuchFamily, PrintTest::Arial}) {
      const std::filesystem::path pdf = InFolder("title.pdf");
      ASSERT_EQ(
          PrintToPdf(PrintTest::PrintFileOf("PrizePRI.txt", lines), pdf, paper.width, paper.height, family),
          "");
      const std::string text = PrintTest::PdfText(pdf);
      // Everything before the first heading is the title, its blanks collapsed by Flat.
      const std::string title = PrintTest::Flat(text.substr(0, text.find("NO")));
      EXPECT_EQ(title, "PRIZE LIST ROUND 5 Spring Cup 2024 PLAYERS 1 - 2")
          << paper.paper << " in " << family.toStdString();
    }
  }
}

TEST(PrizeListPrintoutTest, AFileOrPageThatCannotBeTrustedPrintsNothing) {
  const std::string player = "1\t0007\tAnn Brown\t5d\tAmber\tArgentina\t5\t1";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    double paperWidth, paperHeight;
  };
  const std::string head = "PRIZE LIST\tROUND\t5\t";
  // The five cases are a blank tournament name, a prize count of "one", two prizes for one player
  // line, paper 20 mm high, and paper 12 mm wide.
  const Case cases[] = {
      {"a tournament of blanks only", {head + "\t2024\tPRIZES\t1\tPLAYERS", HeadLine, player}, 210, 297},
      {"a count that is no number", {head + "Cup\t2024\tPRIZES\tone\tPLAYERS", HeadLine, player}, 210, 297},
      // The count of prizes is bounded by the players the file lists.
      {"more prizes than player lines", {head + "Cup\t2024\tPRIZES\t2\tPLAYERS", HeadLine, player}, 210, 297},
      // Not one row below the title: refused, never paged for ever.
      {"a page too low", {head + "Cup\t2024\tPRIZES\t1\tPLAYERS", HeadLine, player}, 210, 20},
      {"a page too narrow for the font", {head + "Cup\t2024\tPRIZES\t1\tPLAYERS", HeadLine, player}, 12, 297},
  };
  for (const Case& c : cases) {
    const std::filesystem::path pdf = InFolder("refused.pdf");
    EXPECT_EQ(PrintToPdf(PrintTest::PrintFileOf("PrizePRI.txt", c.lines), pdf, c.paperWidth, c.paperHeight),
              NotPrinted)
        << c.name;
    // A refused print leaves no player's name in the PDF.
    EXPECT_EQ(PrintTest::PdfText(pdf).find("Brown"), std::string::npos) << c.name;
  }
  // A file that does not exist is refused with the same text.
  EXPECT_EQ(PrintToPdf(InFolder("missing.txt"), InFolder("missing.pdf")), NotPrinted);
}

}  // namespace
