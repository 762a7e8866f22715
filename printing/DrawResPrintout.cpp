#include "printing/DrawResPrintout.h"

#include "printing/DrawResPlan.h"
#include "printing/PrSheet.h"
#include "tools/ErrorReport.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace PrintDrawRes {

namespace {

// How many times the title font is narrowed at most to fit the heading.
constexpr int Narrowings = 4;

[[noreturn]] void CannotPrint() {
  Printing::RaiseError(ErrorClasses::Operator, TextId::FunctionPrintDrawCmd, TextId::MessageCannotPrintDraw);
}

// One print job of the draw or results: the file's lines, its plan and the
// sheet.
class DrawJob {
 public:
  DrawJob(std::vector<std::string> lines, PageTarget& target, const QString& fontFamily)
      : lines_(std::move(lines)), sheet_(target, fontFamily) {}

  void Print() {
    if (const int fault = ReadHeader(lines_, header_); fault != HeaderFaults::None) {
      ToolsGUI::MessageBox(ErrorClasses::Software, "ERROR " + Tools::IntToStd(fault));
      Printing::RaiseError(ErrorClasses::Software, TextId::FunctionPrintDrawCmd,
                           TextId::MessageBadDrawPrintHeader);
    }
    const std::vector<DrawPage> pages = Plan();
    sheet_.StartDoc(Tools::LoadText(TextId::FunctionPrintDrawResults));
    for (const DrawPage& page : pages) {
      sheet_.StartPage();
      PageHeader(page);
      BoardRows(page);
      sheet_.EndPage();
    }
    sheet_.EndDoc();
  }

 private:
  // Makes and measures the fonts, lays the page out and spreads each room's
  // boards over pages.
  std::vector<DrawPage> Plan() {
    Measures m;
    m.x0 = sheet_.leftMargin();
    m.y0 = sheet_.topMargin();
    m.width = sheet_.rightMargin() - sheet_.leftMargin();
    title_ = TitleFont(sheet_.defLineHeight(), sheet_.defCharWidth());
    body_ = BodyFont(sheet_.defLineHeight(), sheet_.defCharWidth(), m.width);
    sheet_.NewFont(title_.height, title_.width, PrSheet::Bold);
    m.titleLine = sheet_.lineHeight();
    sheet_.NewFont(body_.height, body_.width, 0);
    m.bodyLine = sheet_.lineHeight();
    layout_ = LayoutOf(m);
    const int rowsPerPage = sheet_.RowsPerPage(RowTimes, Per, layout_.headerHeight, GapTimes);
    // A page must hold a row, or the rooms would never be printed.
    if (rowsPerPage < 1) CannotPrint();
    std::vector<DrawPage> pages = PagesOf(header_.ranges, rowsPerPage);
    // The heading's cells, for the texts that will be printed, in a title
    // font narrowed on a page too narrow for them even on two lines.
    title_.width = Printing::NarrowToFit(title_.width, Narrowings, [&](int width) {
      title_.width = width;
      MeasureHeading(pages, m);
      layout_ = LayoutOf(m);
      return layout_.heading;
    });
    return pages;
  }

  // Measures the heading's texts in the title font of title_: the round,
  // the tournament, a blank, the heads and the widest banner of the pages.
  void MeasureHeading(const std::vector<DrawPage>& pages, Measures& m) {
    sheet_.NewFont(title_.height, title_.width, PrSheet::Bold);
    m.bannerWidth = 0;
    for (const DrawPage& page : pages) {
      const std::string banner = RoomBanner(header_, page.label, page.firstBoard, page.lastBoard);
      m.bannerWidth = std::max(m.bannerWidth, sheet_.TextExtent(banner).width());
    }
    m.roundWidth = sheet_.TextExtent(header_.roundTitle).width();
    m.tournamentWidth = sheet_.TextExtent(header_.tournamentTitle).width();
    m.blank = sheet_.TextExtent(Tools::TextConstants::Blank).width();
    const std::string* heads[3] = {&header_.blackHead, &header_.handicapHead, &header_.whiteHead};
    for (int h = 0; h < 3; ++h) m.headWidths[h] = sheet_.TextExtent(*heads[h]).width();
  }

  void PageHeader(const DrawPage& page) {
    sheet_.NewFont(title_.height, title_.width, PrSheet::Bold);
    sheet_.DrawCell(layout_.title[0], header_.roundTitle);
    sheet_.DrawCell(layout_.title[1], header_.tournamentTitle);
    sheet_.DrawCell(layout_.title[2], RoomBanner(header_, page.label, page.firstBoard, page.lastBoard));
    sheet_.DrawCell(layout_.head[0], header_.blackHead);
    sheet_.DrawCell(layout_.head[1], header_.handicapHead);
    sheet_.DrawCell(layout_.head[2], header_.whiteHead);
  }

  void BoardRows(const DrawPage& page) {
    sheet_.NewFont(body_.height, body_.width, 0);
    for (int board = page.firstBoard; board <= page.lastBoard; ++board) {
      // ReadHeader made sure the file holds every board's line.
      const std::size_t line = static_cast<std::size_t>(header_.firstBoardLine) + board - 1;
      const auto cells = BoardCells(lines_[line]);
      if (!cells) {
        Printing::RaiseError(ErrorClasses::Software, TextId::FunctionPrintDrawCmd,
                             TextId::MessageBadDrawPrintBoards);
      }
      const int y = layout_.firstRowY +
                    Printing::RowOffset(board - page.firstBoard, layout_.rowHeight, layout_.blockGap);
      for (int c = 0; c < 4; ++c) {
        PrCell cell = layout_.body[c];
        cell.top = y;
        cell.bottom = y + layout_.rowHeight;
        sheet_.DrawCell(cell, (*cells)[static_cast<std::size_t>(c)]);
      }
    }
  }

  std::vector<std::string> lines_;
  PrSheet sheet_;
  DrawHeader header_;
  PageLayout layout_;
  FontSize title_;
  FontSize body_;
};

}  // namespace

void PrintDrawResults(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily) {
  try {
    std::vector<std::string> lines;
    if (!Printing::ReadPrintFile(file, lines)) CannotPrint();
    DrawJob(std::move(lines), target, fontFamily).Print();
  } catch (const ToolsGUI::ETour&) {
    throw;
  } catch (const std::exception&) {
    Printing::RaiseError(ErrorClasses::Operator, TextId::FunctionLoadFromFile,
                         TextId::MessageNotEnoughMemory);
  }
}

}  // namespace PrintDrawRes
