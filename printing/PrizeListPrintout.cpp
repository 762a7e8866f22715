#include "printing/PrizeListPrintout.h"

#include "printing/PrSheet.h"
#include "printing/PrintJob.h"
#include "printing/PrizeListPlan.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace PrizeListPrint {

namespace {

[[noreturn]] void Fail() {
  Printing::RaiseError(ErrorClasses::Operator, TextId::FunctionPrintPrizeCmd,
                       TextId::MessageCannotPrintPrizes);
}

// One print job of the prize list: the file's lines, its plan and the sheet.
class PrizeListJob {
 public:
  PrizeListJob(std::vector<std::string> lines, PageTarget& target, const QString& fontFamily)
      : lines_(std::move(lines)), sheet_(target, fontFamily) {}

  void Print() {
    ReadPrizeHeader();
    sheet_.StartDoc(Tools::LoadText(TextId::FunctionPrintPrizeList));
    // A list of no player still prints its title and column headings.
    const int pages = std::max(1, pages_.pages);
    for (int p = 1; p <= pages; ++p) {
      const int first = pages_.FirstRow(p);
      const int last = pages_.LastRow(p);
      sheet_.StartPage();
      PrintPrizePageHeader(first, last);
      PrintPrizeRows(first, last);
      sheet_.EndPage();
    }
    sheet_.EndDoc();
  }

 private:
  // Checks the header lines, makes the fonts, lays out the title line and
  // the columns, and spreads the players over pages.
  void ReadPrizeHeader() {
    const std::optional<PrizeHeader> header = ReadHeader(lines_);
    if (!header) Fail();
    header_ = *header;
    // Both fonts are made once from these sizes and made again from them
    // for every page: a font made from its own measured line height and
    // width comes out wider, and would no longer fit what was measured.
    fontHeight_ = sheet_.defLineHeight();
    fontWidth_ = (sheet_.rightMargin() - sheet_.leftMargin()) / LineCharacters;
    sheet_.NewFont(fontHeight_, fontWidth_, 0);
    columns_ = ColumnsOf(sheet_.leftMargin(), sheet_.charWidth());

    sheet_.NewFont(fontHeight_, fontWidth_, PrSheet::Bold);
    titleLine_ = sheet_.lineHeight();
    title_ = TitleCells(
        sheet_.leftMargin(), sheet_.rightMargin(), sheet_.topMargin(), titleLine_,
        sheet_.TextExtent(header_.listTitle).width(),
        sheet_.TextExtent(Printing::WidestRangeText(header_.playersWord, header_.players)).width());
    const int headerHeight = 7 * titleLine_ / 2;
    firstRowY_ = sheet_.topMargin() + headerHeight;
    const int rowsPerPage = sheet_.RowsPerPage(RowTimes, Per, headerHeight, GapTimes);
    const std::optional<Printing::PagePlan> plan = Printing::PlanPages(header_.players, rowsPerPage);
    if (!plan) Fail();
    pages_ = *plan;
  }

  void PrintPrizePageHeader(int first, int last) {
    sheet_.NewFont(fontHeight_, fontWidth_, PrSheet::Bold);
    sheet_.DrawCell(title_[0], header_.listTitle);
    sheet_.DrawCell(title_[1], header_.tournament);
    sheet_.DrawCell(title_[2], Printing::RangeText(header_.playersWord, first, last));
    const int y = sheet_.topMargin() + 2 * sheet_.lineHeight();
    for (std::size_t k = 0; k < columns_.size(); ++k) {
      sheet_.DrawCell(Printing::RowCell(columns_[k], y, titleLine_), header_.headings[k]);
    }
  }

  void PrintPrizeRows(int first, int last) {
    sheet_.NewFont(fontHeight_, fontWidth_, 0);
    const int rowHeight = sheet_.lineHeight() * RowTimes / Per;
    const int blockGap = sheet_.lineHeight() * GapTimes / Per;
    for (int row = first; row <= last; ++row) {
      const std::vector<std::string> fields = PlayerFields(lines_[static_cast<std::size_t>(row) + 1]);
      const int y = firstRowY_ + Printing::RowOffset(row - first, rowHeight, blockGap);
      for (std::size_t k = 0; k < columns_.size(); ++k) {
        if (!fields[k].empty()) sheet_.DrawCell(Printing::RowCell(columns_[k], y, rowHeight), fields[k]);
      }
    }
  }

  std::vector<std::string> lines_;
  PrSheet sheet_;
  PrizeHeader header_;
  std::array<PrCell, ColumnCount> columns_;
  std::array<PrCell, 3> title_;
  Printing::PagePlan pages_;
  int fontHeight_ = 0;  // cell height of the body and the bold title font
  int fontWidth_ = 0;   // average character width asked of both fonts
  int titleLine_ = 0;   // line height of the bold title font
  int firstRowY_ = 0;
};

}  // namespace

void PrintPrizeList(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily) {
  Printing::RunPrintJob<PrizeListJob>(file, target, fontFamily, Fail);
}

}  // namespace PrizeListPrint
