// Every printout on pages as the director may set the printer up: A4 or
// Letter, landscape or portrait, margins up to the widest the page set-up
// offers. Each keeps all of its text inside the page's printable area, and
// what a page cannot hold goes on to the next one.

#include "PdfReadBack.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "printing/CardsPrintout.h"
#include "printing/DrawResPrintout.h"
#include "printing/PagePlan.h"
#include "printing/PageTarget.h"
#include "printing/PrizeListPrintout.h"
#include "printing/RankListPlan.h"
#include "printing/RankListPrintout.h"
#include "printing/RegisterPlan.h"
#include "printing/RegisterPrintout.h"
#include "printing/TestPage.h"
#include "textfiles/PrintFiles.h"
#include "textfiles/RankFile.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using PrintTest::Flat;
using PrintTest::InOrder;

constexpr double PointsPerMillimetre = 72.0 / 25.4;

// A page as Setup Printer lays it out.
struct PageCase {
  const char* name;
  QPageSize::PageSizeId paper;
  QPageLayout::Orientation orientation;
  QMarginsF margins;  // millimetres: left, top, right, bottom
};

const PageCase Pages[] = {
    {"A4LandscapeTopMargin30", QPageSize::A4, QPageLayout::Landscape, {10, 30, 10, 10}},
    {"LetterLandscapeTopMargin30", QPageSize::Letter, QPageLayout::Landscape, {10, 30, 10, 10}},
    {"A4LandscapeWidestMargins", QPageSize::A4, QPageLayout::Landscape, {50, 50, 50, 50}},
    {"LetterPortraitWidestMargins", QPageSize::Letter, QPageLayout::Portrait, {50, 50, 50, 50}},
};

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

QPageLayout LayoutOf(const PageCase& page) {
  return QPageLayout(QPageSize(page.paper), page.orientation, page.margins, QPageLayout::Millimeter);
}

// Field k of every line of file from line first on, as printed (runs of
// blanks as one).
std::vector<std::string> FieldOfLines(const std::filesystem::path& file, std::size_t first,
                                      std::initializer_list<int> fields) {
  std::vector<std::string> lines;
  EXPECT_TRUE(Printing::ReadPrintFile(file, lines));
  std::vector<std::string> texts;
  for (std::size_t line = first; line < lines.size(); ++line) {
    for (const int k : fields) texts.push_back(Flat(Printing::LineFields(lines[line], k + 1).back()));
  }
  return texts;
}

// The tournament every printout prints: 40 players, two rounds played and
// the third drawn.
class PageLayoutTest : public testing::TestWithParam<PageCase> {
 protected:
  TestSupport::FakeUiServices ui_;  // the boxes of the missing code files
  void SetUp() override {
    TestSupport::BuildRegister(40, 0);
    TestSupport::PlayRounds(2);
    TestSupport::DrawRound();
    TheTourMaster.name = "Spring Cup";
  }

  // Prints printout on the page of this case; every word lies inside the
  // printable area and each of texts is printed (in the order given, across
  // the pages).
  void ExpectWhole(const char* name, const std::function<void(PageTarget&)>& printout,
                   const std::vector<std::string>& texts) {
    const PageCase& page = GetParam();
    const std::filesystem::path pdf = TestSupport::TestFolder() / (std::string(name) + ".pdf");
    {
      PdfPageTarget target(PrintTest::Native(pdf));
      ASSERT_TRUE(target.SetPageLayout(LayoutOf(page)));
      try {
        printout(target);
      } catch (const ToolsGUI::ETour& e) {
        FAIL() << e.what();
      }
    }
    ASSERT_TRUE(PrintTest::PdfPictures(pdf, std::string("layout-") + page.name + "-" + name, 40));
    const QRectF paint = LayoutOf(page).paintRect(QPageLayout::Millimeter);
    const QRectF printable(paint.topLeft() * PointsPerMillimetre, paint.size() * PointsPerMillimetre);
    const std::vector<std::vector<PrintTest::PdfWord>> words = PrintTest::PdfPageWords(pdf);
    ASSERT_FALSE(words.empty());
    std::string text;
    for (std::size_t p = 0; p < words.size(); ++p) {
      for (const PrintTest::PdfWord& word : words[p]) {
        const QRectF box(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax));
        EXPECT_TRUE(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
            << name << " page " << p + 1 << ": \"" << word.text << "\" at " << word.xMin << "," << word.yMin
            << " - " << word.xMax << "," << word.yMax;
      }
    }
    text = Flat(PrintTest::PdfText(pdf));
    EXPECT_TRUE(InOrder(text, texts)) << name << ":\n" << text;
  }
};

TEST_P(PageLayoutTest, TheTestPageGoesOnToTheNextPageWithWhatDoesNotFit) {
  // The last row of each table, its first and last cells.
  ExpectWhole("testpage",
              [](PageTarget& target) { TestPage::PrintTestPage(target, PrintTest::NoSuchFamily); },
              {"REG", "0015", "Oakley,Rosa", "R", "BOARD", "WHITE", "Norberg,Felix 20k", "Oakley,Rosa 25k",
               "POSN", "SOD", "Oakley,Rosa", "120 0"});
}

TEST_P(PageLayoutTest, TheRegisterPrintsEveryPlayer) {
  const std::filesystem::path file = AppPath(FileNames::RegisterPrintFile);
  {
    RegisterPriFile writer(file, &TheTourMaster);
    writer.Write(static_cast<int>(TheTourMaster.playerCount));
    writer.Commit();
  }
  // After the title and the column keys, each player's number and name.
  ExpectWhole(
      "register",
      [&](PageTarget& target) { RegisterPrint::PrintRegister(file, target, PrintTest::NoSuchFamily); },
      FieldOfLines(file, 2, {RegisterPrint::Id, RegisterPrint::Name}));
}

TEST_P(PageLayoutTest, TheDrawAndTheResultsPrintEveryBoard) {
  for (const int kind : {DrawResPriFile::DrawKind, DrawResPriFile::ResultsKind}) {
    const std::filesystem::path file =
        AppPath(kind == DrawResPriFile::DrawKind ? FileNames::DrawPrintFile : FileNames::ResultsPrintFile);
    {
      DrawResPriFile writer(kind, file, &TheTourMaster);
      writer.Write(static_cast<int>(TheTourMaster.Boards.size()) - 1);
      writer.Commit();
    }
    ExpectWhole(
        kind == DrawResPriFile::DrawKind ? "draw" : "results",
        [&](PageTarget& target) { PrintDrawRes::PrintDrawResults(file, target, PrintTest::NoSuchFamily); },
        // After the title, the one room and the headings, Black and White
        // of every board.
        FieldOfLines(file, 4, {2, 5}));
  }
}

TEST_P(PageLayoutTest, TheRankListPrintsEveryPlayer) {
  const std::filesystem::path file = AppPath(FileNames::RankPrintFile);
  {
    StdRankFile writer(file, &TheTourMaster);
    writer.BuildRankList();
    writer.Commit();
  }
  ExpectWhole(
      "ranklist",
      [&](PageTarget& target) { RankListPrint::PrintRankList(file, target, PrintTest::NoSuchFamily); },
      FieldOfLines(file, 2, {RankListPrint::Name}));
}

TEST_P(PageLayoutTest, ThePrizeListPrintsEveryPrize) {
  ASSERT_EQ(Tours::RankSortByWins(TheTourMaster), 40);
  TheTourMaster.PrizeEstimate = 40;
  const std::filesystem::path file = AppPath(FileNames::PrizePrintFile);
  {
    PrizePriFile writer(file, &TheTourMaster);
    writer.Write(writer.PrizeRows());
    writer.Commit();
  }
  ExpectWhole(
      "prizelist",
      [&](PageTarget& target) { PrizeListPrint::PrintPrizeList(file, target, PrintTest::NoSuchFamily); },
      FieldOfLines(file, 2, {2}));
}

TEST_P(PageLayoutTest, TheCardsPrintEveryCard) {
  Tours::RankSort(TheTourMaster);
  const std::filesystem::path file = AppPath(FileNames::CardsPrintFile);
  {
    CardsPriFile writer(file, 1, 40, &TheTourMaster);
    writer.Write(40);
    writer.Commit();
  }
  ExpectWhole(
      "cards", [&](PageTarget& target) { CardsPrint::PrintCards(file, target, PrintTest::NoSuchFamily); },
      // Each card's first line: place, name and grade.
      FieldOfLines(file, 2, {0}));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, testing::ValuesIn(Pages),
                         [](const testing::TestParamInfo<PageCase>& page) {
                           return std::string(page.param.name);
                         });
