/*
 * Prints rank-list text files to PDF and reads the PDFs back to check paging, headings, player
 * order and refusals. RankListLines builds a tournament with the shared fixtures and has the
 * rank-file writer produce a real file. FirstPlayers trims such a file to a chosen number of
 * players, and RangeOf reads back the first and last list position that a page's heading names.
 * RankListLines sets the global tournament and preferences it needs before writing, while the
 * refusal tests hand-build their lines.
 */
#include "printing/RankListPrintout.h"

#include "PdfReadBack.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "textfiles/RankFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using PrintTest::InOrder;

// The whole error text the printout raises when it refuses a file or a page; every refusal check
// compares against it exactly.
const char* const NotPrinted = "~OPERATOR ERROR~PrinterAPI~PrintRankCmd~Not enough memory to print ranklist~";

std::filesystem::path InFolder(const std::string& name) { return TestSupport::TestFolder() / name; }

// Paper sizes are in millimetres, A4 by default; the result is the raised error text, empty when
// printing went through.
std::string PrintToPdf(const std::filesystem::path& file, const std::filesystem::path& pdf,
                       double paperWidth = 210, double paperHeight = 297) {
  return PrintTest::PrintToPdf(RankListPrint::PrintRankList, file, pdf, paperWidth, paperHeight);
}

// The first and last list position a page's heading names after "PLAYERS";
// -1 each when the page names none.
std::pair<int, int> RangeOf(const std::string& page) {
  // For "PLAYERS 1 - 55" the words after the match give {1, 55}. Fewer than three words after
  // "PLAYERS", or no "-" between them, gives {-1, -1}, and so does a page without "PLAYERS", where
  // at is the end. A non-numeric word makes std::stoi throw, which fails the test.
  const std::vector<std::string> words = PrintTest::Words(page);
  const auto at = std::find(words.begin(), words.end(), "PLAYERS");
  if (words.end() - at < 4 || at[2] != "-") return {-1, -1};
  return {std::stoi(at[1]), std::stoi(at[3])};
}

// The rank list of players players after rounds rounds, by club and country
// names, with SOS and SODOS, written as the Print Shop writes it.
std::vector<std::string> RankListLines(int players, int rounds) {
  TestSupport::FakeUiServices ui;  // the boxes of the missing code files
  TestSupport::BuildRegister(players, 0);
  // SOS then SODOS are the two tie-breaks behind the "sos/sdos" column that the first test looks
  // for.
  TheTourMaster.rules.tieBreak1 = TieBreaks::Sos;
  TheTourMaster.rules.tieBreak2 = TieBreaks::Sodos;
  TestSupport::PlayRounds(rounds);
  TheTourMaster.name = "Spring Cup";
  ThePrefs.ClubStyle = 2;
  ThePrefs.LandStyle = 2;
  const std::filesystem::path file = AppPath(FileNames::RankPrintFile);
  {
    // The braces end the writer's life, after Commit, before the file is read back.
    StdRankFile writer(file, &TheTourMaster);
    writer.BuildRankList();
    writer.Commit();
  }
  std::vector<std::string> lines;
  // A failed read is recorded but not fatal: the caller gets whatever lines were read, and its own
  // checks then fail.
  EXPECT_TRUE(Printing::ReadPrintFile(file, lines));
  return lines;
}

// The header of lines with the total made count and only count player lines.
std::vector<std::string> FirstPlayers(std::vector<std::string> lines, int count) {
  std::string& title = lines[0];
  // The title's second-to-last tab field holds the player total. In "...\tPLAYERS\t0\t1110" the
  // inner rfind finds the tab before "0" and the outer one the tab before "1110", so only "0" is
  // replaced by count.
  const std::size_t totalAt = title.rfind('\t', title.rfind('\t') - 1) + 1;
  title.replace(totalAt, title.rfind('\t') - totalAt, std::to_string(count));
  // Keeps the title, the heads line and count players. lines is taken by value, so the caller's
  // full list stays whole for the next trim; a count above the players present would pad with
  // empty lines.
  lines.resize(static_cast<std::size_t>(count) + 2);
  return lines;
}

TEST(RankListPrintoutTest, PrintsTheRankListOfATournamentPageByPage) {
  // Sixty players take two pages of A4 whatever the font's exact height.
  const std::vector<std::string> lines = RankListLines(60, 3);
  const std::filesystem::path file = PrintTest::PrintFileOf("RankPRI.txt", lines);
  const std::filesystem::path pdf = InFolder("ranklist.pdf");
  ASSERT_EQ(PrintToPdf(file, pdf), "");
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "ranklist"));

  // Sixty players at three rounds must give exactly two pages, the first ending on a multiple of
  // five.
  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 2);
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u);
  const std::pair<int, int> first = RangeOf(pages[0]);
  EXPECT_EQ(first.first, 1);
  EXPECT_EQ(first.second % 5, 0) << "a page holds whole blocks";
  EXPECT_EQ(RangeOf(pages[1]), std::make_pair(first.second + 1, 60));
  for (const std::string& page : pages) {
    EXPECT_TRUE(InOrder(page, {"RANK LIST", "ROUND 3", "Spring Cup", "PLAYERS", "pos", "num", "name", "grade",
                               "club/country", "1", "2", "3", "win", "mms", "sos/sdos"}))
        << page;
  }
  // The players stand in rank order, each line as the file gives it, the
  // first of page 2 right below its heads.
  const auto nameOf = [&](int position) {
    // Position p is on file line p + 1, past the title at 0 and the heads at 1; its third field is
    // the name.
    return Printing::LineFields(lines[static_cast<std::size_t>(position) + 1], 3)[2];
  };
  EXPECT_TRUE(InOrder(pages[0], {"sos/sdos", "1", nameOf(1), "2", nameOf(2)})) << pages[0];
  // Page 2 must begin with the position right after page 1's last, directly under the heads.
  EXPECT_TRUE(InOrder(pages[1], {"sos/sdos", std::to_string(first.second + 1), nameOf(first.second + 1)}))
      << pages[1];
  EXPECT_TRUE(InOrder(pages[1], {nameOf(59), "60", nameOf(60)})) << pages[1];
}

// The rows a full A4 page holds are learned from the 60-player print rather than fixed, so the
// test does not depend on the font's height. Exactly that many players must fit one page, and one
// more must spill onto a second page holding only that player.
TEST(RankListPrintoutTest, APageFullOfPlayersEndsTheListOrTurnsToTheNext) {
  const std::vector<std::string> lines = RankListLines(60, 2);
  const std::filesystem::path whole = InFolder("whole.pdf");
  ASSERT_EQ(PrintToPdf(PrintTest::PrintFileOf("RankPRI.txt", lines), whole), "");
  const int rowsPerPage = RangeOf(PrintTest::PdfPageTexts(whole).at(0)).second;
  ASSERT_GT(rowsPerPage, 0);
  ASSERT_LT(rowsPerPage, 60);

  const std::filesystem::path full = InFolder("full.pdf");
  ASSERT_EQ(PrintToPdf(PrintTest::PrintFileOf("RankPRI.txt", FirstPlayers(lines, rowsPerPage)), full), "");
  EXPECT_EQ(PrintTest::PdfPageCount(full), 1);
  EXPECT_EQ(RangeOf(PrintTest::PdfText(full)), std::make_pair(1, rowsPerPage));

  const std::filesystem::path over = InFolder("over.pdf");
  ASSERT_EQ(PrintToPdf(PrintTest::PrintFileOf("RankPRI.txt", FirstPlayers(lines, rowsPerPage + 1)), over),
            "");
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(over);
  ASSERT_EQ(pages.size(), 2u);
  // Page 2 names a single position: its first and last are both rowsPerPage + 1.
  EXPECT_EQ(RangeOf(pages[1]), std::make_pair(rowsPerPage + 1, rowsPerPage + 1));
}

TEST(RankListPrintoutTest, AListOfNoPlayerBeforeTheFirstRoundPrintsItsHeadingAlone) {
  // The title announces 0 players at round 0; the heading must still print, naming positions 1 to
  // 0.
  const std::filesystem::path file =
      PrintTest::PrintFileOf("RankPRI.txt", {"RANK LIST\tROUND\t0\tSpring Cup\t2024\tPLAYERS\t0\t1110",
                                             "pos\tnum\tname\tgrade\tlocation\t\twin\tmms\tsos  \t"});
  const std::filesystem::path pdf = InFolder("empty.pdf");
  ASSERT_EQ(PrintToPdf(file, pdf), "");
  EXPECT_EQ(PrintTest::PdfPageCount(pdf), 1);
  const std::string text = PrintTest::PdfText(pdf);
  EXPECT_TRUE(InOrder(text, {"RANK LIST", "ROUND 0", "Spring Cup 2024", "PLAYERS"})) << text;
  EXPECT_EQ(RangeOf(text), std::make_pair(1, 0));
  EXPECT_TRUE(InOrder(text, {"pos", "num", "name", "grade", "location", "win", "mms", "sos"})) << text;
  // The heads line's last field is empty, so no "sos/" joint may appear, unlike the "sos/sdos" of
  // the two tie-breaks in the first test.
  EXPECT_EQ(text.find("sos/"), std::string::npos) << text;
}

// Each case differs from a printable one-player file in one place, and each must raise NotPrinted
// with the player kept off the PDF. A file that does not exist is refused the same way.
TEST(RankListPrintoutTest, AFileOrPageThatCannotBeTrustedPrintsNothing) {
  const std::string heads = "pos\tnum\tname\tgrade\tclub\tcountry\t  1\twin\tmms\t\t";
  const std::string player = "   1\t   1\tBrown,Ann\t 5d\tAmber\tArgentina\t   2+\t 1 \t  12 \t\t";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    double paperWidth, paperHeight;
  };
  const Case cases[] = {
      {"an empty tournament", {"RANK LIST\tROUND\t1\t\t2024\tPLAYERS\t1\t2200", heads, player}, 210, 297},
      {"a total that is no number",
       {"RANK LIST\tROUND\t1\tCup\t2024\tPLAYERS\tx1\t2200", heads, player},
       210,
       297},
      {"fewer lines than announced",
       {"RANK LIST\tROUND\t1\tCup\t2024\tPLAYERS\t2\t2200", heads, player},
       210,
       297},
      {"thirteen rounds", {"RANK LIST\tROUND\t13\tCup\t2024\tPLAYERS\t1\t2200", heads, player}, 210, 297},
      // Not one row below the heading: refused, never paged for ever.
      {"a page too low", {"RANK LIST\tROUND\t1\tCup\t2024\tPLAYERS\t1\t2200", heads, player}, 210, 20},
      {"a page too narrow for the table",
       {"RANK LIST\tROUND\t1\tCup\t2024\tPLAYERS\t1\t2200", heads, player},
       12,
       297},
  };
  for (const Case& c : cases) {
    const std::filesystem::path pdf = InFolder("refused.pdf");
    EXPECT_EQ(PrintToPdf(PrintTest::PrintFileOf("RankPRI.txt", c.lines), pdf, c.paperWidth, c.paperHeight),
              NotPrinted)
        << c.name;
    // The refusal must come before the player row is drawn: "Brown" must not be on the PDF.
    EXPECT_EQ(PrintTest::PdfText(pdf).find("Brown"), std::string::npos) << c.name;
  }
  EXPECT_EQ(PrintToPdf(InFolder("missing.txt"), InFolder("missing.pdf")), NotPrinted);
}

}  // namespace
