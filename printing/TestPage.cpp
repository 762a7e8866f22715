#include "printing/TestPage.h"

#include "printing/PagePlan.h"
#include "printing/PrSheet.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace TestPage {

namespace {

// The font and row heights of each table as fractions of the
// base font's line height: font numerator, font denominator, row numerator,
// row denominator.
struct BlockSizes {
  int fontTimes, fontPer, rowTimes, rowPer;
};
constexpr BlockSizes Sizes[3] = {{1, 1, 11, 10}, {11, 10, 4, 3}, {10, 11, 1, 1}};

// The room left between two tables, in line heights.
constexpr int LinesBetweenBlocks = 4;

// Ends the page with its marks and starts the next.
void NextPage(PrSheet& sheet) {
  sheet.CornerMarks();
  sheet.EndPage();
  sheet.StartPage();
}

// A sample register: number, name, grade, club, country, group, rounds,
// note and the registration mark.
std::vector<std::string> RegisterSample() {
  return {
      "....\tNAME\tG\tCLUB\tLAND\tGP\tROUNDS\tNOTE\tREG",
      "0001\tAshworth,Helen\t3d\tNorthgate\tAR\tA\t1 2 3 4 5\t\tR",
      "0002\tBekker,Jonas\t1d\tRiverside\tBO\tA\t1 2 3 4 5\tpaid\tR",
      "0003\tCarrow,Imke\t1k\tNorthgate\tAR\t\t1 2 3 _ 5\t\tR",
      "0004\tDunmore,Pavel\t2k\tHillcrest\tCV\tB\t1 2 3 4 5\tlate\tR",
      "0005\tEstrada,Lina\t4k\tRiverside\tBO\t\t1 2 3 4 5\t\t_",
      "0006\tFairley,Oskar\t5k\tLakeview\tDN\tB\t_ 2 3 4 5\t\tR",
      "0007\tGarnett,Mira\t7k\tHillcrest\tCV\t\t1 2 3 4 5\tjunior\tR",
      "0008\tHollis,Tomasz\t8k\tNorthgate\tAR\tC\t1 2 3 4 5\t\tR",
      "0009\tIrving,Selma\t10k\tLakeview\tDN\t\t1 2 _ _ 5\t\tR",
      "0010\tJessop,Anton\t11k\tRiverside\tBO\tC\t1 2 3 4 5\tpaid\t_",
      "0011\tKendrick,Yara\t12k\tStonebridge\tEL\t\t1 2 3 4 5\t\tR",
      "0012\tLockwood,Emil\t15k\tHillcrest\tCV\tD\t1 2 3 4 _\t\tR",
      "0013\tMarlow,Ines\t18k\tStonebridge\tEL\t\t1 2 3 4 5\tjunior\tR",
      "0014\tNorberg,Felix\t20k\tLakeview\tDN\tD\t1 2 3 4 5\t\tR",
      "0015\tOakley,Rosa\t25k\tNorthgate\tAR\t\t1 2 3 4 5\t\tR",
  };
}

// A sample draw: board, mark, Black, handicap or komi, mark, White.
std::vector<std::string> DrawSample() {
  return {
      "BOARD\t\tBLACK\tKOMI\t\tWHITE",
      "1\t*\tBekker,Jonas 1d\t\t\tAshworth,Helen 3d",
      "2\t\tDunmore,Pavel 2k\t\t\tCarrow,Imke 1k",
      "3\t\tFairley,Oskar 5k\t1 st + 2 komi\t\tEstrada,Lina 4k",
      "4\t\tHollis,Tomasz 8k\t\t\tGarnett,Mira 7k",
      "5\t*\tJessop,Anton 11k\tno komi\t\tIrving,Selma 10k",
      "6\t\tLockwood,Emil 15k\t3 stones\t\tKendrick,Yara 12k",
      "7\t\tNorberg,Felix 20k\t2 stones\t*\tMarlow,Ines 18k",
      "8\t\tOakley,Rosa 25k\t5 stones\t\tAshworth,Helen 3d",
      "9\t\tCarrow,Imke 1k\t\t\tBekker,Jonas 1d",
      "10\t\tEstrada,Lina 4k\t\t\tDunmore,Pavel 2k",
      "11\t\tGarnett,Mira 7k\tno komi\t\tFairley,Oskar 5k",
      "12\t*\tIrving,Selma 10k\t2 stones\t\tHollis,Tomasz 8k",
      "13\t\tKendrick,Yara 12k\t\t\tJessop,Anton 11k",
      "14\t\tMarlow,Ines 18k\t3 stones\t\tLockwood,Emil 15k",
      "15\t\tNorberg,Felix 20k\t4 stones\t*\tOakley,Rosa 25k",
  };
}

// A sample rank list: place, number, name, grade, country, ten rounds,
// wins, McMahon score, SOS and SODOS (an "h" standing for a half point).
std::vector<std::string> RankSample() {
  return {
      "POSN\tNO\tNAME\tGR\tLAND\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\tW\tM\tSOS\tSOD",
      "1\t1\tAshworth,Helen\t3d\tAR\t9+\t4+\t2+\t3+\t6+\t5+\t8+\t7+\t10+\t11+\t10\t37\t281h\t262",
      "2\t2\tBekker,Jonas\t1d\tBO\t10+\t3+\t1-\t5+\t4+\t6+\t7+\t9+\t8+\t12+\t9\t35\t279\t231h",
      "3\t4\tDunmore,Pavel\t2k\tCV\t11+\t2-\t5+\t1-\t7+\t8+\t6+\t10+\t9+\t13+\t8\t31\t276h\t204",
      "4\t3\tCarrow,Imke\t1k\tAR\t12+\t1-\t6+\t7+\t2-\t9+\t10+\t5+\t11+\t8+\t8\t31h\t270\t198h",
      "5\t6\tFairley,Oskar\t5k\tDN\t13+\t7+\t3-\t2-\t8+\t1-\t9+\t4-\t12+\t10+\t6\t27\t265\t151",
      "6\t5\tEstrada,Lina\t4k\tBO\t14+\t8+\t4-\t9+\t1-\t2-\t3-\t11+\t13+\t7+\t6\t28\t268h\t149",
      "7\t7\tGarnett,Mira\t7k\tCV\t15+\t5-\t8+\t4-\t3-\t10+\t2-\t1-\t14+\t6-\t4\t22\t271\t98",
      "8\t8\tHollis,Tomasz\t8k\tAR\t1-\t6-\t7-\t10+\t5-\t3-\t1-\t12+\t2-\t4-\t2\t19\t283\t55h",
      "9\t9\tIrving,Selma\t10k\tDN\t1-\t10+\t11+\t6-\t12+\t4-\t5-\t2-\t3-\t14+\t4\t18\t262\t84",
      "10\t10\tJessop,Anton\t11k\tBO\t2-\t9-\t12+\t8-\t11+\t7-\t4-\t3-\t1-\t5-\t2\t15\t275\t47",
      "11\t11\tKendrick,Yara\t12k\tEL\t3-\t12+\t9-\t13+\t10-\t14+\t15+\t6-\t4-\t1-\t4\t16h\t250\t71h",
      "12\t12\tLockwood,Emil\t15k\tCV\t4-\t11-\t10-\t14+\t9-\t15+\t13+\t8-\t5-\t2-\t3\t11\t241\t44",
      "13\t13\tMarlow,Ines\t18k\tEL\t5-\t14+\t15+\t11-\t14-\t12+\t12-\t15+\t6-\t3-\t4\t9\t233\t50",
      "14\t14\tNorberg,Felix\t20k\tDN\t6-\t13-\t...\t12-\t13+\t11-\t...\t...\t7-\t9-\t1\t4h\t198\t12h",
      "15\t15\tOakley,Rosa\t25k\tAR\t7-\t...\t13-\t...\t...\t12-\t11-\t13-\t...\t...\t0\t0\t120\t0",
  };
}

}  // namespace

const std::vector<SampleBlock>& SampleBlocks() {
  static const std::vector<SampleBlock> blocks = {
      {RegisterSample(), {5, 33, 5, 15, 7, 5, 30, 10, 5}, 115},
      // Wider than its line on purpose: its last column runs past the margin.
      {DrawSample(), {15, 4, 37, 25, 4, 37}, 115},
      {RankSample(), {7, 6, 28, 10, 10, 6, 6, 6, 6, 6, 6, 6, 6, 6, 9, 5, 20, 10, 10}, 160},
  };
  return blocks;
}

void PrintTestPage(PageTarget& target, const QString& fontFamily) {
  PrSheet sheet(target, fontFamily);
  sheet.StartDoc(Tools::LoadText(TextId::TestPageDocument));
  sheet.StartPage();
  sheet.SelFont(sheet.curFont());
  const int h = sheet.lineHeight();
  // The tables stay half a line clear of the crosses on the margins'
  // corners, above and below: the first heading ends at the right margin,
  // under the top right cross.
  const int top = sheet.topMargin() + PrSheet::MarginCrossArm + h / 2;
  const int bottom = sheet.bottomMargin() - PrSheet::MarginCrossArm - h / 2;
  int y = top;
  for (std::size_t b = 0; b < SampleBlocks().size(); ++b) {
    if (b > 0) y += LinesBetweenBlocks * h;
    const SampleBlock& block = SampleBlocks()[b];
    const BlockSizes& size = Sizes[b];
    const int rowHeight = h * size.rowTimes / size.rowPer;
    const int rows = static_cast<int>(block.rows.size()) - 1;
    // What does not fit on a page goes on the next, under the heading again.
    for (int first = 1; first <= rows;) {
      const int fit = Printing::TableRowsThatFit(rowHeight, first, rows, bottom - y);
      if (fit == 0) {
        if (y == top) {
          Printing::RaiseError(ErrorClasses::Operator, TextId::FunctionPrintBlock,
                               TextId::MessageFontTooLargeForTest);
        }
        NextPage(sheet);
        y = top;
        continue;
      }
      std::vector<std::string> piece{block.rows.front()};
      piece.insert(piece.end(), block.rows.begin() + first, block.rows.begin() + first + fit);
      sheet.PrintBlock(piece, block.widths, h * size.fontTimes / size.fontPer, block.charsPerLine, rowHeight,
                       y, first);
      first += fit;
    }
  }
  sheet.CornerMarks();
  sheet.EndPage();
  sheet.EndDoc();
}

}  // namespace TestPage
