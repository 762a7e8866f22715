#include "printing/CardsPrintout.h"

#include "printing/CardsPlan.h"
#include "printing/PrSheet.h"
#include "printing/PrintJob.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CardsPrint {

namespace {

// What an open round shows: a line to write the game on.
constexpr const char* OpenRoundLine = "______";
// Bottom left, in the alignments of a cell.
constexpr std::uint8_t BottomLeft = 6;

[[noreturn]] void Fail() {
  Printing::RaiseError(ErrorClasses::Operator, TextId::FunctionPrintCardsCmd,
                       TextId::MessageCannotPrintCards);
}

// One print job of the cards: the file's lines, the card template and the
// sheet.
class CardsJob {
 public:
  CardsJob(std::vector<std::string> lines, PageTarget& target, const QString& fontFamily)
      : lines_(std::move(lines)), target_(target), sheet_(target, fontFamily) {}

  void Print() {
    const std::optional<CardsHeader> header = ReadCardsHeader(lines_);
    if (!header) Fail();
    header_ = *header;
    card_ = CardLayoutOf(target_.Metrics(), sheet_.defLineHeight());
    const std::optional<Printing::PagePlan> pages =
        Printing::PlanPages(header_.Cards(), card_.CardsPerPage());
    if (!pages) Fail();
    CardFont();
    sheet_.StartDoc(Tools::LoadText(TextId::FunctionPrintCards));
    for (int p = 1; p <= pages->pages; ++p) {
      sheet_.StartPage();
      const int first = pages->FirstRow(p);
      for (int c = first; c <= pages->LastRow(p); ++c) {
        // Card c of the range is on line c + 1, after the two header lines.
        const CardLayout card = CardOnPage(card_, c - first);
        DrawCard(card, CardLineFields(lines_[static_cast<std::size_t>(c) + 1]));
        DrawCardLines(card);
      }
      sheet_.EndPage();
    }
    sheet_.EndDoc();
  }

 private:
  void CardFont() { sheet_.NewFont(card_.fontHeight, card_.fontWidth, 0); }
  void SmallFont() { sheet_.NewFont(card_.smallFontHeight, card_.smallFontWidth, 0); }

  void DrawCard(const CardLayout& card, const std::vector<std::string>& fields) {
    sheet_.DrawCell(card.name, fields[0]);
    sheet_.DrawCell(card.club, fields[1]);
    for (int k = 0; k < 5; ++k) sheet_.DrawCell(card.score[k], fields[static_cast<std::size_t>(k) + 2]);
    // A card has twelve round cells; rounds beyond them are not drawn.
    const int played = std::min(header_.round, RoundCells);
    for (int i = 0; i < played; ++i) DrawPlayedRound(card.rounds[i], RoundFieldsOf(fields, i));
    for (int i = played; i < std::min(header_.rounds, RoundCells); ++i) DrawOpenRound(card.rounds[i]);
  }

  void DrawPlayedRound(const RoundCell& cell, const RoundFields& round) {
    SmallFont();
    sheet_.DrawCell(cell.colour, round.colour);
    sheet_.DrawCell(cell.floating, round.floating);
    CardFont();
    sheet_.DrawCell(cell.opponent, round.opponent);
    sheet_.DrawCell(cell.result, round.result);
  }

  void DrawOpenRound(const RoundCell& cell) {
    sheet_.DrawField(BottomLeft, OpenRoundLine, cell.opponent.left, cell.opponent.top, cell.result.right,
                     cell.opponent.bottom);
  }

  // Three lines across (the top, under the club, the bottom) and three down
  // (the left, left of the score boxes, the right).
  void DrawCardLines(const CardLayout& card) {
    const int right = card.x + card.innerWidth - 1;
    const int bottom = card.y + card.innerHeight - 1;
    for (const int y : {card.y, card.y + 2 * card.rowHeight, card.y + 5 * card.rowHeight}) {
      sheet_.MoveTo(card.x, y);
      sheet_.LineTo(right, y);
    }
    for (const int x : {card.x, card.x + card.leftWidth, card.x + card.leftWidth + card.rightWidth}) {
      sheet_.MoveTo(x, card.y);
      sheet_.LineTo(x, bottom);
    }
  }

  std::vector<std::string> lines_;
  PageTarget& target_;
  PrSheet sheet_;
  CardsHeader header_;
  CardLayout card_;
};

}  // namespace

void PrintCards(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily) {
  Printing::RunPrintJob<CardsJob>(file, target, fontFamily, Fail);
}

}  // namespace CardsPrint
