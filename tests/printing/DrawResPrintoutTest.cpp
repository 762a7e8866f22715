/*
 * Tests the printout of the draw and results print files. Each test builds a print file:
 * `WriteFile` writes it from the tournament state that `TestSupport` puts in the shared
 * `TheTourMaster`, or `PrintFileOf` writes it from literal lines. `PrintToPdf` renders that file
 * onto a PDF page target and turns any `ETour` into its text. The PDF is then read back page by
 * page and compared with fields of the file's lines. Failures show up as the exception text, and
 * header faults also as a message box captured by `FakeUiServices`.
 */
#include "printing/DrawResPrintout.h"

#include "PdfReadBack.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "printing/PagePlan.h"
#include "textfiles/PrintFiles.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using PrintTest::Flat;
using PrintTest::InOrder;
using PrintTest::Native;

// The exact texts that `PrintToPdf` returns on failure, compared as whole strings, so any change
// to a code or to one of the tilde-separated parts fails the test.
const char* const BadHeader = "~SOFTWARE ERROR~PrinterAPI~PrintDrawCmd~Bad DrawPrint Header~";
const char* const BadBoards = "~SOFTWARE ERROR~PrinterAPI~PrintDrawCmd~Bad DrawPrint Boards~";
const char* const NotPrinted = "~OPERATOR ERROR~PrinterAPI~PrintDrawCmd~Not enough memory to print draw~";

std::filesystem::path InFolder(const std::string& name) { return TestSupport::TestFolder() / name; }

// Prints the file on a PDF of A4 (or paper of the given size); returns the
// error text raised, empty when none was.
std::string PrintToPdf(const std::filesystem::path& file, const std::filesystem::path& pdf,
                       double paperWidth = 210, double paperHeight = 297,
                       const QString& family = PrintTest::NoSuchFamily) {
  // The paper size is in millimetres: the default of 210 by 297 is A4, and the tests shrink the
  // height to force page breaks or to leave no room for a row.
  PdfPageTarget target(Native(pdf));
  target.SetPaperSize(paperWidth, paperHeight);
  try {
    // On failure `PrintDrawResults` throws, but rows drawn before the throw stay in the PDF, as
    // the bad-board test shows.
    PrintDrawRes::PrintDrawResults(file, target, family);
  } catch (const ToolsGUI::ETour& e) {
    return e.what();
  }
  // An empty text means the printout finished without error, so tests assert equality with "".
  return std::string();
}

// Writes the draw or results file of the round being viewed as the print
// command does; gives its lines.
std::vector<std::string> WriteFile(int kind) {
  // `DrawKind` selects the draw print file; every other kind writes the results print file.
  const auto file =
      AppPath(kind == DrawResPriFile::DrawKind ? FileNames::DrawPrintFile : FileNames::ResultsPrintFile);
  DrawResPriFile writer(kind, file, &TheTourMaster);
  writer.Write(static_cast<int>(TheTourMaster.Boards.size()) - 1);
  // `Commit` comes before `ReadPrintFile`, which reads the lines back from the file at this path.
  writer.Commit();
  std::vector<std::string> lines;
  EXPECT_TRUE(Printing::ReadPrintFile(file, lines));
  return lines;
}

// Field k (from 0) of a line.
std::string Field(const std::string& line, int k) {
  // `LineFields` is asked for k + 1 fields and the last one asked for is taken; on a `SmallDraw`
  // line, k = 2 gives "Abbot (2)".
  return Printing::LineFields(line, k + 1)[static_cast<std::size_t>(k)];
}

// The name of a player text, without the score in brackets.
std::string NameOf(const std::string& text) { return text.substr(0, text.find(" (")); }

// One room of boards 1 to 3. The lines are the title, the room count, the room's range, the column
// heads, then one line per board: board, Black's mark, Black, handicap, White's mark, White. Tests
// copy it and break one line.
const std::vector<std::string> SmallDraw = {
    "ROUND\t2\tDRAW\tSpring Cup\t2024",   "ROOMS\t1\tBOARDS\t3",
    "ROOM\t1\tBOARDS\t1\tTO\t3",          "BOARD\tBLACK\tHANDICAP\tWHITE",
    "  1\t_\tAbbot (2)\t\t_\tBaker (2)",  "  2\t_\tCarter (1)\t2 stones\t_\tDunn (1)",
    "  3\t_\tEaston (0)\t\t_\tFinch (0)",
};

TEST(DrawResPrintoutTest, PrintsEachRoomOfTheDrawFromANewPage) {
  TestSupport::FakeUiServices ui;
  TestSupport::BuildRegister(40, 0);
  TestSupport::PlayRounds(1);
  TestSupport::DrawRound();
  TheTourMaster.name = "Spring Cup";
  // Forty players give 21 entries in `Boards`; the room sizes set below cover boards 1 to 20.
  ASSERT_EQ(TheTourMaster.Boards.size(), 21u);
  // Only rooms 1 and 3 get boards, so the second page must be headed ROOM 3 and carry boards 13 to
  // 20: an empty room gets no page.
  TheTourMaster.boardsPerRoom.fill(0);
  TheTourMaster.boardsPerRoom[0] = 12;
  TheTourMaster.boardsPerRoom[2] = 8;
  const std::vector<std::string> lines = WriteFile(DrawResPriFile::DrawKind);
  const std::filesystem::path pdf = InFolder("draw.pdf");
  ASSERT_EQ(PrintToPdf(AppPath(FileNames::DrawPrintFile), pdf), "");
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "draw"));

  // Twelve boards fit on a page of A4 whatever the font (it holds three to
  // five blocks of five).
  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 2);
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u);
  // Field 3 of the title line is the tournament name: "Spring Cup".
  const std::string tournament = Field(lines[0], 3);
  // Board b is on line 4 + b, after the two room lines.
  const auto board = [&lines](int b) { return lines.at(static_cast<std::size_t>(4 + b)); };
  // Each row: the board, Black's result and name, White's result and name.
  const auto row = [&board](int b) {
    const std::string& line = board(b);
    // With the `SmallDraw` lines this gives "1 _ Abbot ("; the trailing " (" makes the name match
    // only up to the score bracket.
    return std::to_string(b) + " " + Field(line, 1) + " " + NameOf(Field(line, 2)) + " (";
  };
  const auto white = [&board](int b) { return Field(board(b), 4) + " " + NameOf(Field(board(b), 5)) + " ("; };
  EXPECT_TRUE(InOrder(Flat(pages[0]), {"ROUND 2 " + tournament, "ROOM 1 BOARDS 1 - 12",
                                       "BLACK HANDICAP WHITE", row(1), white(1), row(2), row(12), white(12)}))
      << pages[0];
  EXPECT_TRUE(InOrder(Flat(pages[1]), {"ROUND 2 " + tournament, "ROOM 3 BOARDS 13 - 20",
                                       "BLACK HANDICAP WHITE", row(13), white(13), row(20), white(20)}))
      << pages[1];
  // Room 1's rows are not repeated on the page of room 3.
  EXPECT_EQ(pages[1].find("ROOM 1"), std::string::npos);
  // A successful printout raises no message box.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(DrawResPrintoutTest, ResultsShowEachPlayersResultBeforeHisText) {
  TestSupport::BuildRegister(10, 0);
  TestSupport::PlayRounds(2);
  TheTourMaster.name = "Spring Cup";
  const std::vector<std::string> lines = WriteFile(DrawResPriFile::ResultsKind);
  const std::filesystem::path pdf = InFolder("results.pdf");
  ASSERT_EQ(PrintToPdf(AppPath(FileNames::ResultsPrintFile), pdf), "");
  const std::string text = PrintTest::PdfText(pdf);
  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 1);
  // The lines from index 4 on are board lines, after the title, room count, single room and column
  // heads.
  for (std::size_t b = 4; b < lines.size(); ++b) {
    const std::string& line = lines[b];
    // The results file puts each player's result where the draw has "_".
    EXPECT_NE(Field(line, 1), "_") << "a result, not the draw's mark";
    EXPECT_TRUE(InOrder(Flat(text), {"ROUND 2", Field(line, 1) + " " + NameOf(Field(line, 2)),
                                     Field(line, 4) + " " + NameOf(Field(line, 5))}))
        << text;
  }
}

TEST(DrawResPrintoutTest, ARoomLongerThanAPageGoesOnWithTheNextBoards) {
  TestSupport::FakeUiServices ui;
  // A single room numbered 4 with 23 boards, more than a page 120 mm high holds.
  std::vector<std::string> lines = {"ROUND\t1\tDRAW\tSpring Cup\t2024", "ROOMS\t1\tBOARDS\t23",
                                    "ROOM\t4\tBOARDS\t1\tTO\t23", "BOARD\tBLACK\tHANDICAP\tWHITE"};
  for (int b = 1; b <= 23; ++b) {
    lines.push_back("  " + std::to_string(b) + "\t_\tBlack" + std::to_string(b) + "\t\t_\tWhite" +
                    std::to_string(b));
  }
  const std::filesystem::path pdf = InFolder("long.pdf");
  // Paper 12 cm high holds one or two blocks of five below the title.
  ASSERT_EQ(PrintToPdf(PrintTest::PrintFileOf("DrawPRI.txt", lines), pdf, 210, 120), "");
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_GE(pages.size(), 3u);
  ASSERT_EQ(static_cast<int>(pages.size()), PrintTest::PdfPageCount(pdf));

  // Each banner names the boards on its page; they follow on from page to
  // page, every page but the last equally full.
  int next = 1;
  int rowsPerPage = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::vector<std::string> words = PrintTest::Words(pages[p]);
    // The banner reads "ROOM 4 BOARDS first - last": `at[1]` is the first board, `at[2]` the dash
    // and `at[3]` the last, hence the need for more than three words after "BOARDS".
    const auto at = std::find(words.begin(), words.end(), "BOARDS");
    ASSERT_TRUE(at != words.end() && words.end() - at > 3) << pages[p];
    EXPECT_EQ(at[-2] + " " + at[-1], "ROOM 4");
    const int first = std::stoi(at[1]);
    const int last = std::stoi(at[3]);
    EXPECT_EQ(first, next) << pages[p];
    // The first page sets the row count that every later page but the last must match.
    if (p == 0) rowsPerPage = last;
    if (p + 1 < pages.size()) {
      EXPECT_EQ(last - first + 1, rowsPerPage) << pages[p];
    }
    EXPECT_TRUE(InOrder(pages[p], {"Black" + std::to_string(first), "Black" + std::to_string(last)}))
        << pages[p];
    // The trailing blank keeps a prefix from matching a longer name: after a page ending at board
    // 1, "Black2" alone would also find "Black20".
    EXPECT_EQ(pages[p].find("Black" + std::to_string(last + 1) + " "), std::string::npos) << pages[p];
    next = last + 1;
  }
  // The pages together cover boards 1 to 23 with no gap.
  EXPECT_EQ(next, 24);
  // Rows come in blocks of five, so a full page holds a multiple of five.
  EXPECT_EQ(rowsPerPage % 5, 0);
}

TEST(DrawResPrintoutTest, TheTitleHoldsAFullLengthTournamentNameAndTheWidestBanner) {
  if (!PrintTest::HasArialWidthFace()) GTEST_SKIP() << PrintTest::SkipWithoutArialWidths;
  // A name of all the 24 characters the file keeps, in a late round of a
  // big field: room 10's banner names three-digit boards.
  const std::string name = "Radnicki Kragujevac Open";
  ASSERT_EQ(name.size(), 24u);
  // Room 1 takes boards 1 to 470 and room 10 boards 471 to 500, so the last pages' banners carry a
  // two-digit room and three-digit boards.
  std::vector<std::string> lines = {"ROUND\t10\tRESULTS\t" + name + "\t2026", "ROOMS\t2\tBOARDS\t500",
                                    "ROOM\t1\tBOARDS\t1\tTO\t470", "ROOM\t10\tBOARDS\t471\tTO\t500",
                                    "BOARD\tBLACK\tHANDICAP\tWHITE"};
  for (int b = 1; b <= 500; ++b)
    lines.push_back(std::to_string(b) + "\t=\tBlack" + std::to_string(b) + "\t\t=\tWhite" +
                    std::to_string(b));
  const std::filesystem::path pdf = InFolder("title.pdf");
  ASSERT_EQ(PrintToPdf(PrintTest::PrintFileOf("ResPRI.txt", lines), pdf, 210, 297, PrintTest::Arial), "");
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "results-title"));
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_GE(pages.size(), 2u);
  for (const std::string& page : pages) {
    // The title is everything on the page before the column head "BLACK".
    const std::string title = Flat(page.substr(0, page.find("BLACK")));
    // "ROOM 10?" accepts room 1 or room 10; each page's title must be whole, with nothing cut or
    // wrapped.
    EXPECT_TRUE(std::regex_match(title, std::regex("ROUND 10 " + name + " 2026 ROOM 10? BOARDS \\d+ - \\d+")))
        << title;
  }
  EXPECT_NE(Flat(pages.back()).find("ROOM 10 BOARDS"), std::string::npos) << pages.back();
}

TEST(DrawResPrintoutTest, AHeaderFaultIsReportedWithItsCodeAndPrintsNothing) {
  std::vector<std::string> noName = SmallDraw;
  noName[0] = "ROUND\t2\tDRAW\t\t2024";
  std::vector<std::string> noBoards = SmallDraw;
  noBoards[1] = "ROOMS\t1\tBOARDS\t0";
  std::vector<std::string> shortFile = SmallDraw;
  shortFile.pop_back();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* box;
  };
  // All three faults raise the same `BadHeader` text, but each shows its own box code.
  const Case cases[] = {
      {"an empty tournament name", noName, "ERROR -104"},
      {"no boards", noBoards, "ERROR -102"},
      {"a board line missing", shortFile, "ERROR -106"},
  };
  for (const Case& c : cases) {
    // A fresh `ui` per case, so `boxTexts` holds only this case's box.
    TestSupport::FakeUiServices ui;
    const std::filesystem::path pdf = InFolder("refused.pdf");
    EXPECT_EQ(PrintToPdf(PrintTest::PrintFileOf("DrawPRI.txt", c.lines), pdf), BadHeader) << c.name;
    EXPECT_EQ(ui.boxTexts(), std::vector<std::string>{c.box}) << c.name;
    EXPECT_EQ(PrintTest::PdfText(pdf).find("Abbot"), std::string::npos) << c.name;
  }
}

TEST(DrawResPrintoutTest, ABadBoardLineStopsThePrintoutAfterTheRowsBeforeIt) {
  std::vector<std::string> lines = SmallDraw;
  // Board 3 keeps White but has an empty handicap and an empty Black.
  lines[6] = "  3\t_\t\t\t_\tFinch (0)";  // no handicap and no Black
  const std::filesystem::path pdf = InFolder("badboard.pdf");
  EXPECT_EQ(PrintToPdf(PrintTest::PrintFileOf("DrawPRI.txt", lines), pdf), BadBoards);
  const std::string text = PrintTest::PdfText(pdf);
  // Boards 1 and 2 are printed before the fault stops the printout.
  EXPECT_TRUE(InOrder(text, {"ROOM 1", "Abbot", "Carter", "2 stones", "Dunn"})) << text;
  EXPECT_EQ(text.find("Finch"), std::string::npos) << text;
}

TEST(DrawResPrintoutTest, AMissingFileOrAPageWithoutRoomForARowIsAFailure) {
  EXPECT_EQ(PrintToPdf(InFolder("missing.txt"), InFolder("missing.pdf")), NotPrinted);
  // Paper 40 mm high leaves no room for a single row.
  EXPECT_EQ(PrintToPdf(PrintTest::PrintFileOf("DrawPRI.txt", SmallDraw), InFolder("small.pdf"), 210, 40),
            NotPrinted);
  // The same lines print on A4, so the failure above comes from the page height, not from the
  // file.
  EXPECT_EQ(PrintToPdf(PrintTest::PrintFileOf("DrawPRI.txt", SmallDraw), InFolder("a4.pdf")), "")
      << "the same file on a page that holds it";
}

}  // namespace
