#include "printing/RankListPrintout.h"

#include "printing/PrSheet.h"
#include "printing/PrintJob.h"
#include "printing/RankListPlan.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace RankListPrint {

namespace {

// The body font is ten elevenths of the base font.
constexpr int BodyTimes = 10;
constexpr int BodyPer = 11;
// How many times the heading font is narrowed at most to fit its texts in.
constexpr int Narrowings = 4;

[[noreturn]] void Fail() {
  Printing::RaiseError(ErrorClasses::Operator, TextId::FunctionPrintRankCmd,
                       TextId::MessageCannotPrintRankList);
}

// One print job of the rank list: the file's lines, its plan and the sheet.
class RankListJob {
 public:
  RankListJob(std::vector<std::string> lines, PageTarget& target, const QString& fontFamily)
      : lines_(std::move(lines)), sheet_(target, fontFamily) {}

  void Print() {
    const std::optional<RankHeader> header = ReadHeader(lines_);
    if (!header) Fail();
    header_ = *header;
    Layout();
    sheet_.StartDoc(Tools::LoadText(TextId::FunctionPrintRankList));
    // A list of no player still prints its heading and column heads.
    const int pages = std::max(1, pages_.pages);
    for (int p = 1; p <= pages; ++p) {
      const int first = pages_.FirstRow(p);
      const int last = pages_.LastRow(p);
      sheet_.StartPage();
      Heading(first, last);
      Body(first, last);
      sheet_.EndPage();
    }
    sheet_.EndDoc();
  }

 private:
  // Fits the body font to the table (narrowing names to codes when even
  // the narrowest font is too wide), lays out the columns and the heading,
  // and spreads the players over pages.
  void Layout() {
    const int width = sheet_.rightMargin() - sheet_.leftMargin();
    styles_ = header_.styles;
    TableWidths widths = WidthsOf(styles_, header_.tieBreak1, header_.tieBreak2, header_.rounds);
    const int bodyHeight = sheet_.defLineHeight() * BodyTimes / BodyPer;
    int bodyWidth = std::min(sheet_.defCharWidth() * BodyTimes / BodyPer, width / widths.characters);
    sheet_.NewFont(bodyHeight, bodyWidth, 0);
    if (sheet_.charWidth() * widths.characters > width) {
      styles_ = CutToCodes(styles_);
      const TableWidths narrower = WidthsOf(styles_, header_.tieBreak1, header_.tieBreak2, header_.rounds);
      if (narrower.characters < widths.characters) {
        bodyWidth = std::min(bodyWidth, width / narrower.characters);
        sheet_.NewFont(bodyHeight, bodyWidth, 0);
      }
      widths = narrower;
    }
    bodyLine_ = sheet_.lineHeight();
    bodyChar_ = sheet_.charWidth();
    columns_ = ColumnsOf(widths, header_.rounds, sheet_.leftMargin(), bodyChar_);

    // The heading in the bold base font, narrowed on a page too narrow for
    // its three texts side by side a blank apart (a narrow paper or wide
    // margins).
    QSize range;
    int leftWidth = 0;
    int titleWidth = 0;
    headingChar_ = Printing::NarrowToFit(sheet_.defCharWidth(), Narrowings, [&](int charWidth) {
      sheet_.NewFont(sheet_.defLineHeight(), charWidth, PrSheet::Bold);
      range = sheet_.TextExtent(Printing::WidestRangeText(header_.playersWord, header_.total));
      leftWidth = sheet_.TextExtent(header_.leftHeading).width();
      titleWidth = sheet_.TextExtent(header_.title).width();
      Printing::Overflow overflow;
      overflow.Take(leftWidth + titleWidth + range.width() + 2 * sheet_.Blank(), width);
      return overflow;
    });
    const int headingHeight = 7 * sheet_.lineHeight() / 2;
    heading_ = HeadingCells(sheet_.leftMargin(), width, sheet_.topMargin(), range.height(), leftWidth,
                            titleWidth, range.width());
    firstRowY_ = sheet_.topMargin() + headingHeight;

    // The column heads in a bold font between the base and the body font,
    // narrowed where a head is wider than its column.
    heads_ = HeadsOf(header_);
    headChar_ = sheet_.FitHeads(sheet_.defLineHeight(), (sheet_.defCharWidth() + bodyChar_) / 2, heads_,
                                [this] { return columns_; });

    sheet_.NewFont(bodyLine_, bodyChar_, 0);
    const int rowsPerPage = sheet_.RowsPerPage(RowTimes, Per, headingHeight, GapTimes);
    const std::optional<Printing::PagePlan> plan = Printing::PlanPages(header_.total, rowsPerPage);
    if (!plan) Fail();
    pages_ = *plan;
  }

  void Heading(int first, int last) {
    sheet_.NewFont(sheet_.defLineHeight(), headingChar_, PrSheet::Bold);
    sheet_.DrawCell(heading_[0], header_.leftHeading);
    sheet_.DrawCell(heading_[1], header_.title);
    sheet_.DrawCell(heading_[2], Printing::RangeText(header_.playersWord, first, last));

    sheet_.NewFont(sheet_.defLineHeight(), headChar_, PrSheet::Bold);
    const int g = sheet_.lineHeight();
    const int y = sheet_.topMargin() + 2 * g;
    for (const Printing::Head& head : heads_) {
      PrCell cell = Printing::RowCell(columns_[static_cast<std::size_t>(head.from)], y, g);
      cell.right = columns_[static_cast<std::size_t>(head.to)].right;
      cell.alignment = 4;
      sheet_.DrawCell(cell, head.text);
    }
  }

  void Body(int first, int last) {
    sheet_.NewFont(bodyLine_, bodyChar_, 0);
    const int rowHeight = sheet_.lineHeight() * RowTimes / Per;
    const int blockGap = sheet_.lineHeight() * GapTimes / Per;
    for (int row = first; row <= last; ++row) {
      const std::vector<std::string> fields =
          PlayerFields(lines_[static_cast<std::size_t>(row) + 1], header_.rounds, styles_);
      const int y = firstRowY_ + Printing::RowOffset(row - first, rowHeight, blockGap);
      for (std::size_t k = 0; k < fields.size(); ++k) {
        if (!fields[k].empty()) sheet_.DrawCell(Printing::RowCell(columns_[k], y, rowHeight), fields[k]);
      }
    }
  }

  std::vector<std::string> lines_;
  PrSheet sheet_;
  RankHeader header_;
  LocationStyles styles_;  // as printed: names maybe cut to codes
  std::vector<PrCell> columns_;
  std::array<PrCell, 3> heading_;
  Printing::PagePlan pages_;
  int bodyLine_ = 0;  // line height of the body font
  int bodyChar_ = 0;  // average character width of the body font
  std::vector<Printing::Head> heads_;
  int headingChar_ = 0;  // average character width of the heading font
  int headChar_ = 0;     // average character width of the column heads' font
  int firstRowY_ = 0;
};

}  // namespace

void PrintRankList(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily) {
  Printing::RunPrintJob<RankListJob>(file, target, fontFamily, Fail);
}

}  // namespace RankListPrint
