#include "printing/TestPage.h"

#include "PdfReadBack.h"
#include "common/TestFolder.h"
#include "printing/PagePlan.h"
#include "printing/PrSheet.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QRectF>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using PrintTest::InOrder;
using PrintTest::Native;

TEST(TestPageTest, PrintsTheThreeSampleTablesOnOnePage) {
  const std::filesystem::path pdf = TestSupport::TestFolder() / "testpage.pdf";
  {
    PdfPageTarget target(Native(pdf));
    TestPage::PrintTestPage(target, QStringLiteral("No Such Family Anywhere"));
  }
  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 1);
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "testpage"));
  // Its lines and marks at the width the printout sets, one unit of the
  // page.
  EXPECT_EQ(PrintTest::PdfLineWidths(pdf), std::set<double>{1});
  const std::string text = PrintTest::PdfText(pdf);
  EXPECT_TRUE(InOrder(text, {"....", "NAME", "G", "CLUB", "LAND", "GP", "ROUNDS", "NOTE", "REG", "0001",
                             "Ashworth,Helen", "3d", "Northgate", "0015", "Oakley,Rosa"}))
      << text;
  EXPECT_TRUE(InOrder(
      text, {"Oakley,Rosa", "BOARD", "BLACK", "KOMI", "WHITE", "Bekker,Jonas 1d", "15", "Norberg,Felix 20k"}))
      << text;
  EXPECT_TRUE(InOrder(text, {"WHITE", "POSN", "NO", "NAME", "GR", "LAND", "1", "2", "10", "W", "M", "SOS",
                             "SOD", "Ashworth,Helen", "37", "281h", "262"}))
      << text;
  // A final "h" is the half sign; one inside a text stays.
  EXPECT_NE(text.find("231\xC2\xBD"), std::string::npos) << text;
  EXPECT_EQ(text.find("231h"), std::string::npos) << text;
}

TEST(TestPageTest, MarksTheCornersOfThePrintableAreaAndOfTheMargins) {
  for (const QSize printable : {QSize(700, 1000), QSize(1000, 700)}) {
    ImagePageTarget target(printable, 96);
    TestPage::PrintTestPage(target, QString());
    // The tables take more than one of these small pages; each is marked.
    ASSERT_GT(target.Pages().size(), 1u);
    for (const QImage& page : target.Pages()) {
      const int w = printable.width();
      const int h = printable.height();
      for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(0, h - 1)}) {
        EXPECT_EQ(page.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
      }
      // The legs are 20 long; just past them the page is white.
      EXPECT_EQ(page.pixelColor(19, 0), QColor(Qt::black));
      EXPECT_EQ(page.pixelColor(22, 0), QColor(Qt::white));
      // The crosses' arms at the margin corners (a twentieth and a thirtieth in).
      const int left = w / 20;
      const int bottom = h - h / 30;
      EXPECT_EQ(page.pixelColor(left - 30, bottom), QColor(Qt::black));
      EXPECT_EQ(page.pixelColor(left, bottom - 30), QColor(Qt::black));
      EXPECT_EQ(page.pixelColor(w - left + 30, h / 30), QColor(Qt::black));
    }
  }
}

// At a printer's resolution, where the crosses on the margins' corners are
// small, no text comes within a point of one: the last heading of the
// first table ends at the right margin, under the top right cross.
TEST(TestPageTest, NoTextTouchesTheCrossesOnTheMarginsCorners) {
  constexpr int Resolution = 1200;
  const std::filesystem::path pdf = TestSupport::TestFolder() / "corners.pdf";
  std::vector<QRectF> crosses;
  {
    PdfPageTarget target(Native(pdf), Resolution);
    const Printing::PageMetrics page = target.Metrics();
    const Printing::PageMargins margins = Printing::MarginsOf(page);
    const double point = 72.0 / Resolution;
    const double arm = PrSheet::MarginCrossArm * point;
    for (const int x : {margins.left, margins.right}) {
      for (const int y : {margins.top, margins.bottom}) {
        const QPointF centre((page.physOffsetX + x) * point, (page.physOffsetY + y) * point);
        crosses.emplace_back(centre - QPointF(arm, arm), centre + QPointF(arm, arm));
      }
    }
    TestPage::PrintTestPage(target, PrintTest::Arial);
  }
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "testpage-corners", 200));
  const std::vector<PrintTest::PdfWord> words = PrintTest::PdfWords(pdf);
  ASSERT_FALSE(words.empty());
  ASSERT_EQ(std::count_if(words.begin(), words.end(), [](const auto& word) { return word.text == "REG"; }),
            1);
  for (const PrintTest::PdfWord& word : words) {
    const QRectF box =
        QRectF(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax)).adjusted(-1, -1, 1, 1);
    for (const QRectF& cross : crosses)
      EXPECT_FALSE(box.intersects(cross)) << word.text << " at " << word.xMax << "," << word.yMin;
  }
}

TEST(TestPageTest, AFontTooLargeForTheRankTableStopsThePageThere) {
  // 60 mm paper at 72 units an inch: the register and draw tables get a
  // character a unit wide, the rank table's 160 characters do not fit.
  const std::filesystem::path pdf = TestSupport::TestFolder() / "narrow.pdf";
  std::string raised;
  {
    PdfPageTarget target(Native(pdf), 72, 4.0);
    target.SetPaperSize(60, 297);
    try {
      TestPage::PrintTestPage(target, QString());
    } catch (const ToolsGUI::ETour& e) {
      EXPECT_EQ(e.errorClass(), ErrorClasses::Operator);
      raised = e.what();
    }
  }
  EXPECT_EQ(raised, "~OPERATOR ERROR~PrinterAPI~PrintBlock~Font too large for test - please choose another~");
  // What was printed before stays on the page.
  EXPECT_EQ(PrintTest::PdfPageCount(pdf), 1);
  const std::string text = PrintTest::PdfText(pdf);
  EXPECT_EQ(text.find("POSN"), std::string::npos) << text;
}

}  // namespace
