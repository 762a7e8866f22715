/*
 * Tests the sheet that printouts draw on, on two page targets: a PDF target whose file is read
 * back with poppler's tools, and an image target whose pages are checked pixel by pixel. Each test
 * builds a sheet on a target with a family, either one no machine has or an empty one. It then
 * checks the page metrics, the font sizes NewFont takes or refuses, how many blocks fit, and what
 * drawing leaves on each page. Drawing needs StartDoc and then StartPage. A PDF is read only after
 * the block holding its sheet and target has closed. Errors are compared as the ETour text that
 * RaisedText returns.
 */
#include "printing/PrSheet.h"

#include "PdfReadBack.h"
#include "common/TestFolder.h"
#include "printing/PageTarget.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QFontDatabase>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using PrintTest::InOrder;
using PrintTest::Native;

// Every PDF these tests write goes into the test folder under a fixed name.
std::filesystem::path PdfFile(const std::string& name) { return TestSupport::TestFolder() / name; }

// A family no machine has.
const QString NoSuchFamily = QStringLiteral("No Such Family Anywhere");

// The error text an ETour raised by work carries; empty when none is raised.
template <typename Work>
std::string RaisedText(Work&& work) {
  // Only an ETour is caught; any other exception escapes to gtest and fails the test.
  try {
    work();
  } catch (const ToolsGUI::ETour& e) {
    return e.what();
  }
  return std::string();
}

TEST(PrSheetTest, ReadsThePageAndMakesAnElevenPointBaseFont) {
  // The checks below read this target as 600 units an inch with 4 mm it cannot print at each side.
  PdfPageTarget target(Native(PdfFile("metrics.pdf")), 600, 4.0);
  PrSheet sheet(target, NoSuchFamily);

  EXPECT_EQ(sheet.pixelsPerInchY(), 600);
  // A4 is 210 mm wide; 4 mm at either side cannot be printed.
  EXPECT_NEAR(sheet.physWidth(), 210 * 600 / 25.4, 6);
  // 4 mm is about 94.5 units and the printable 202 mm about 4771.7; each may be off by 6 units.
  EXPECT_NEAR(sheet.physOffsetX(), 4 * 600 / 25.4, 6);
  EXPECT_NEAR(sheet.printWidth(), 202 * 600 / 25.4, 6);
  // Five per cent of about 4771.7 is about 238.6, so the left margin is 239.
  EXPECT_EQ(sheet.leftMargin(), std::lround(0.05 * sheet.printWidth()));
  EXPECT_LT(sheet.leftMargin(), sheet.rightMargin());
  EXPECT_LT(sheet.topMargin(), sheet.bottomMargin());

  // 11 points at 600 units an inch is a line of 91 units.
  EXPECT_LE(sheet.defLineHeight(), 600 * 11 / 72);
  // Integer division makes the upper bound 91, so the line may be 85 to 91 units high.
  EXPECT_GE(sheet.defLineHeight(), 600 * 11 / 72 - 6);
  EXPECT_GT(sheet.defCharWidth(), 0);
  EXPECT_EQ(sheet.fontStyle(), 0);
  // A family the machine lacks is replaced by one it has.
  EXPECT_TRUE(QFontDatabase::hasFamily(sheet.sheetFont().family()));
  // A family the machine has is returned unchanged.
  EXPECT_EQ(PrSheet::AvailableFamily(sheet.sheetFont().family()), sheet.sheetFont().family());
}

TEST(PrSheetTest, NewFontTakesHeightWidthAndStyleAndRefusesSizesOffThePage) {
  ImagePageTarget target(QSize(800, 1100), 100);
  PrSheet sheet(target, QString());

  sheet.NewFont(40, 12, PrSheet::Bold | PrSheet::Italic);
  EXPECT_LE(sheet.lineHeight(), 40);
  // Asked for 40 units, the line comes out between 34 and 40.
  EXPECT_GE(sheet.lineHeight(), 34);
  EXPECT_NEAR(sheet.charWidth(), 12, 2);
  EXPECT_EQ(sheet.fontStyle(), PrSheet::Bold | PrSheet::Italic);
  const int narrowWidth = sheet.TextExtent("NAME NAME").width();
  sheet.NewFont(40, 24, 0);
  // Doubling the character width from 12 to 24 must widen the same text by more than half.
  EXPECT_GT(sheet.TextExtent("NAME NAME").width(), narrowWidth * 3 / 2);
  EXPECT_EQ(sheet.fontStyle(), 0);

  struct Case {
    int height, width;
  };
  // Zero and negative sizes are refused, and so are a height over the page's 1100 and a width over
  // its 800, each with the same text.
  for (const Case c : {Case{40, 0}, Case{0, 10}, Case{1101, 10}, Case{40, 801}, Case{-1, -1}}) {
    EXPECT_EQ(RaisedText([&] { sheet.NewFont(c.height, c.width, 0); }),
              "~SOFTWARE ERROR~PrinterAPI~NewFont~Font Params~")
        << c.height << " by " << c.width;
  }
  // No check follows: the call passes when it raises nothing.
  sheet.NewFont(1100, 800, 0);  // the whole page is still a size
}

TEST(PrSheetTest, BlocksThatFitUsesTheSelectedFontAndTheMargins) {
  ImagePageTarget target(QSize(800, 1200), 100);
  PrSheet sheet(target, QString());
  sheet.NewFont(20, 8, 0);
  const int h = sheet.lineHeight();
  const int room = sheet.bottomMargin() - sheet.topMargin() - 100;
  // With h the line height, the count is (room + h) / (6h); for a room of 1000 and h of 20, 1020 /
  // 120 gives 8.
  EXPECT_EQ(sheet.BlocksThatFit(1, 1, 100, 1), (room + h) / (6 * h));
  // Here room minus the third argument is 2h - 1, so no block fits.
  EXPECT_EQ(sheet.BlocksThatFit(1, 1, sheet.bottomMargin() - sheet.topMargin() - 2 * h + 1, 1), 0);
}

TEST(PrSheetTest, FieldsRowsAndLinesArePrintedOnTheirPages) {
  const std::filesystem::path pdf = PdfFile("fields.pdf");
  {
    PdfPageTarget target(Native(pdf));
    PrSheet sheet(target, NoSuchFamily);
    sheet.StartDoc("Fields");
    sheet.StartPage();
    const int x = sheet.leftMargin();
    int y = sheet.topMargin();
    const int h = sheet.lineHeight();
    const int w = sheet.charWidth();
    sheet.DrawField(0, "Fits whole", x, y, x + 40 * w, y + h);
    y += 2 * h;
    // Wider than its box: ends in dots.
    sheet.DrawField(2, "Wolfenden-Kowalczyk,Alexandra", x, y, x + 12 * w, y + h);
    y += 2 * h;
    // More cells than columns: the last is left out.
    sheet.DrawRow(h, y, "Alpha\tBravo\tCharlie\tDropped", {x, x + 20 * w, x + 40 * w, x + 60 * w});
    sheet.DrawTick(x, y + 2 * h, x + h, y + 3 * h);
    sheet.DrawBox(x, y + 4 * h, y + 5 * h, x + 10 * w);
    sheet.DrawCross(x + 20 * w, y + 5 * h, 20);
    sheet.EndPage();
    sheet.StartPage();
    // Only the second page's box is stroked with pen 3, which puts 3 among the widths checked
    // below.
    sheet.SelectPen(3);
    sheet.DrawField(4, "Second page", x, sheet.topMargin(), sheet.rightMargin(), sheet.bottomMargin());
    sheet.DrawBox(x, y, y + h, x + 10 * w);
    sheet.EndPage();
    sheet.EndDoc();
  }
  // Every line has the width the sheet sets, the default pen of the first
  // page's too, not the PDF's own hairline.
  EXPECT_EQ(PrintTest::PdfLineWidths(pdf), (std::set<double>{1, 3}));
  EXPECT_EQ(PrintTest::PdfPageCount(pdf), 2);
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u);
  // The dots stand where the long name was cut to its twelve characters' box.
  EXPECT_TRUE(InOrder(pages[0], {"Fits whole", "...", "Alpha", "Bravo", "Charlie"})) << pages[0];
  EXPECT_EQ(pages[0].find("Wolfenden-Kowalczyk,Alexandra"), std::string::npos) << pages[0];
  EXPECT_EQ(pages[0].find("Dropped"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("Second page"), std::string::npos) << pages[1];
}

// No StartDoc was called, and each call raises under its own function name.
TEST(PrSheetTest, DrawingOutsideADocumentRaisesRatherThanDrawingNowhere) {
  ImagePageTarget target(QSize(400, 600), 72);
  PrSheet sheet(target, QString());
  EXPECT_EQ(RaisedText([&] { sheet.DrawField(0, "x", 0, 0, 100, 100); }),
            "~SOFTWARE ERROR~PrinterAPI~PrSheet~DC~");
  EXPECT_EQ(RaisedText([&] { sheet.StartPage(); }), "~SOFTWARE ERROR~PrinterAPI~StartPage~DC~");
}

TEST(PrSheetTest, ImagePagesTurnWithFontAndPenKept) {
  ImagePageTarget target(QSize(400, 600), 72);
  PrSheet sheet(target, QString());
  sheet.StartDoc("Preview");
  sheet.StartPage();
  sheet.EndPage();
  sheet.StartPage();
  sheet.NewFont(30, 10, PrSheet::Bold);
  sheet.SelectPen(5);
  // A StartPage without EndPage still turns the page: three pages result, and the font and pen set
  // on the second page carry over to the third.
  sheet.StartPage();
  sheet.MoveTo(10, 100);
  sheet.LineTo(300, 100);
  sheet.DrawField(0, "MMMM", 10, 10, 300, 60);
  sheet.EndDoc();
  ASSERT_EQ(target.Pages().size(), 3u);
  const QImage& last = target.Pages().back();
  // The pen is 5 wide on the third page too.
  EXPECT_EQ(last.pixelColor(150, 102), QColor(Qt::black));
  EXPECT_NE(last.pixelColor(150, 104), QColor(Qt::black));
  EXPECT_EQ(target.Pages().front().pixelColor(150, 100), QColor(Qt::white));
}

}  // namespace
