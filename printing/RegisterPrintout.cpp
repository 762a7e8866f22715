#include "printing/RegisterPrintout.h"

#include "printing/PrSheet.h"
#include "printing/PrintJob.h"
#include "printing/RegisterPlan.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace RegisterPrint {

namespace {

// The title font is a twelfth taller than the base font.
constexpr int TitleTimes = 12;
constexpr int TitlePer = 11;
// The fonts are as wide as 33 characters across the name column.
constexpr int NameParts = 50;
constexpr int Parts = 180;
constexpr int NameCharacters = 33;
// The pen of the ticks.
constexpr int TickPen = 3;

[[noreturn]] void Fail() {
  Printing::RaiseError(ErrorClasses::Operator, TextId::FunctionLoadFromFile, TextId::MessageNotEnoughMemory);
}

// One print job of the register: the file's lines, its plan and the sheet.
class RegisterJob {
 public:
  RegisterJob(std::vector<std::string> lines, PageTarget& target, const QString& fontFamily)
      : lines_(std::move(lines)), sheet_(target, fontFamily) {}

  void Print() {
    const std::optional<RegisterHeader> header = ReadHeader(lines_);
    if (!header) Fail();
    header_ = *header;
    Plan();
    sheet_.StartDoc(Tools::LoadText(TextId::FunctionPrintRegister));
    for (int p = 1; p <= pages_.pages; ++p) {
      sheet_.StartPage();
      PageHeader(p);
      PageBody(p);
      sheet_.EndPage();
    }
    sheet_.EndDoc();
  }

 private:
  // Measures the fonts and texts, lays the page out and spreads the
  // players over pages.
  void Plan() {
    Measures m;
    m.x0 = sheet_.leftMargin();
    m.y0 = sheet_.topMargin();
    m.width = sheet_.rightMargin() - sheet_.leftMargin();
    titleHeight_ = sheet_.defLineHeight() * TitleTimes / TitlePer;
    fontWidth_ = m.width * NameParts / Parts / NameCharacters;
    sheet_.NewFont(titleHeight_, fontWidth_, PrSheet::Bold);
    m.titleLine = sheet_.lineHeight();
    BodyFont();
    m.bodyLine = sheet_.lineHeight();
    m.blank = sheet_.Blank();
    int roundsFieldsWidth = 0;
    for (const std::string& rounds : RoundsFields(lines_, header_.players))
      roundsFieldsWidth = std::max(roundsFieldsWidth, sheet_.TextExtent(rounds).width());
    // The column heads in the title font, narrowed where one and a blank
    // are wider than its columns, so that no two run together: the grade,
    // rounds and group columns are as wide as their heads and a blank.
    heads_ = HeadsOf(header_);
    headChar_ = sheet_.FitHeads(titleHeight_, fontWidth_, heads_, [&] {
      const int blank = sheet_.Blank();
      m.gradeWidth = sheet_.TextExtent(header_.heads[2]).width() + blank;
      m.roundsWidth = std::max(roundsFieldsWidth, sheet_.TextExtent(header_.heads[4]).width() + blank);
      m.groupWidth = sheet_.TextExtent(header_.heads[5]).width() + blank;
      layout_ = LayoutOf(m);
      return std::vector<PrCell>(std::begin(layout_.body), std::end(layout_.body));
    });
    bodyLine_ = m.bodyLine;
    // The rows a page holds are measured with the body font they print in,
    // not with the heads' font that FitHeads leaves selected.
    BodyFont();
    const int rowsPerPage = sheet_.RowsPerPage(RowTimes, Per, layout_.headerHeight, GapTimes);
    const std::optional<Printing::PagePlan> plan = Printing::PlanPages(header_.players, rowsPerPage);
    if (!plan) Fail();
    pages_ = *plan;
  }

  void PageHeader(int page) {
    sheet_.NewFont(titleHeight_, fontWidth_, PrSheet::Bold);
    sheet_.DrawCell(layout_.title[0], header_.sortTitle);
    sheet_.DrawCell(layout_.title[1], header_.tournament);
    sheet_.DrawCell(layout_.title[2],
                    Printing::PageText(header_.pageWord, page, header_.ofWord, pages_.pages));
    sheet_.NewFont(titleHeight_, headChar_, PrSheet::Bold);
    for (std::size_t h = 0; h < heads_.size(); ++h) sheet_.DrawCell(layout_.head[h], heads_[h].text);
  }

  void PageBody(int page) {
    BodyFont();
    const int pen = sheet_.SelectPen(TickPen);
    const int first = pages_.FirstRow(page);
    for (int row = first; row <= pages_.LastRow(page); ++row) {
      const std::optional<std::vector<std::string>> fields =
          PlayerFields(lines_[static_cast<std::size_t>(row) + 1]);
      if (!fields) Fail();
      const int y = layout_.firstRowY + Printing::RowOffset(row - first, layout_.rowHeight, layout_.blockGap);
      for (int c = 0; c < PlayerFieldCount; ++c) {
        PrCell cell = layout_.body[c];
        cell.top = y;
        cell.bottom = y + layout_.rowHeight;
        const std::string& field = (*fields)[static_cast<std::size_t>(c)];
        if (c != Reg) {
          sheet_.DrawCell(cell, field);
        } else if (field == "R") {
          sheet_.DrawTick(cell.left, cell.top, cell.right, y + bodyLine_ / 2);
        }
      }
    }
    sheet_.SelectPen(pen);
  }

  // Selects the body font: the base font's height, as wide as the title
  // font.
  void BodyFont() { sheet_.NewFont(sheet_.defLineHeight(), fontWidth_, 0); }

  std::vector<std::string> lines_;
  PrSheet sheet_;
  RegisterHeader header_;
  RegisterLayout layout_;
  Printing::PagePlan pages_;
  std::vector<Printing::Head> heads_;
  int titleHeight_ = 0;
  int fontWidth_ = 0;
  int headChar_ = 0;  // average character width of the column heads' font
  int bodyLine_ = 0;
};

}  // namespace

void PrintRegister(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily) {
  Printing::RunPrintJob<RegisterJob>(file, target, fontFamily, Fail);
}

}  // namespace RegisterPrint
