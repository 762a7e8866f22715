/*
 * Works out the card plan that CardsPrintout paints. ReadCardsHeader checks the file's two header
 * lines. CardLayoutOf builds one card template at the origin from the page metrics, and moves a
 * single RoundCellOf cell into a grid of twelve. CardOnPage hands PlaceCard a copy of the template
 * to shift to a card's place on the page. Every function returns a new value, so the template is
 * never changed.
 */
#include "printing/CardsPlan.h"

#include "model/ByteStream.h"

#include <algorithm>

namespace CardsPrint {

namespace {

constexpr int TitleFields = 7;
constexpr int RangeFields = 4;
// The fields before the rounds' fields, and the fields of a round.
constexpr int LeadingFields = 7;
// Round i's fields start at 7 + 4i: round 0 at fields 7 to 10, round 11 at 51 to 54.
constexpr int FieldsPerRound = 4;
// The card's ruled part lies this far inside its share of the page.
constexpr int CardEdge = 8;
// The rows of a card and the rows of round cells.
constexpr int CardRows = 5;
// Cells 0 to 3 stand on row 2, cells 4 to 7 on row 3 and cells 8 to 11 on row 4; rows 0 and 1 hold
// the name and club.
constexpr int RoundsPerRow = 4;
constexpr int FirstRoundRow = 2;

PrCell Cell(int left, int top, int right, int bottom, std::uint8_t alignment) {
  return PrCell{left, top, right, bottom, alignment};
}

// Shifts all four edges, so the cell keeps its size.
void Move(PrCell& cell, int dx, int dy) {
  cell.left += dx;
  cell.right += dx;
  cell.top += dy;
  cell.bottom += dy;
}

}  // namespace

std::optional<CardsHeader> ReadCardsHeader(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return std::nullopt;
  const std::vector<std::string> title = Printing::LineFields(lines[0], TitleFields);
  const std::vector<std::string> range = Printing::LineFields(lines[1], RangeFields);
  if (Printing::FilledCount(title) < TitleFields || Printing::FilledCount(range) < RangeFields) {
    return std::nullopt;
  }
  const std::optional<int> round = Printing::CountField(title[2]);
  const std::optional<int> rounds = Printing::CountField(title[4]);
  const std::optional<int> first = Printing::CountField(range[1]);
  const std::optional<int> last = Printing::CountField(range[3]);
  if (!round || !rounds || !first || !last) return std::nullopt;
  if (*rounds > TourFile::MaxRounds || *round > TourFile::MaxRounds) return std::nullopt;
  const CardsHeader header{*rounds, *round, *first, *last};
  // A count below 1 means last is below first. The lines after the two header lines must cover the
  // range: places 5 to 14 need at least 10.
  if (header.Cards() < 1 || lines.size() - 2 < static_cast<std::size_t>(header.Cards())) return std::nullopt;
  return header;
}

// With w = 96: big = 58, u = 25 * 16 / 32 = 12, middle = 64. The opponent takes 6 to 63, the split
// middle column 64 to 75 and the result 76 to 95.
RoundCell RoundCellOf(int w, int h) {
  const int big = 29 * w / 48;
  const int u = 25 * (w / 6) / 32;
  const int middle = big + u / 2;  // the middle column's left edge
  RoundCell cell;
  cell.width = w;
  cell.height = h;
  cell.opponent = Cell(u / 2, 1, middle - 1, h - 1, 3);
  cell.floating = Cell(middle, 1, middle + u - 1, h / 2 - 1, 7);
  cell.colour = Cell(middle, h / 2 + 1, middle + u - 1, h - 1, 1);
  cell.result = Cell(middle + u, 1, w - 1, h - 1, 3);
  return cell;
}

RoundCell Moved(RoundCell cell, int dx, int dy) {
  cell.x += dx;
  cell.y += dy;
  for (PrCell* box : {&cell.opponent, &cell.colour, &cell.floating, &cell.result}) Move(*box, dx, dy);
  return cell;
}

CardLayout CardLayoutOf(const Printing::PageMetrics& page, int baseLine) {
  CardLayout card;
  // A landscape page (height below width) takes 4 rows of cards; across stays 3.
  card.down = page.physHeight < page.physWidth ? 4 : 8;
  card.cardWidth = page.printWidth / card.across;
  card.cardHeight = page.printHeight / card.down;
  card.innerWidth = card.cardWidth - CardEdge;
  card.innerHeight = card.cardHeight - CardEdge;
  const int row = card.innerHeight / CardRows;
  card.rowHeight = row;
  card.leftWidth = 9 * card.innerWidth / 11;
  card.rightWidth = 2 * card.innerWidth / 11;

  const int left = card.leftWidth;
  const int inner = card.innerWidth;
  card.name = Cell(12, 1, left - 1, row - 1, 3);
  card.club = Cell(12, row, left - 1, 2 * row - 1, 4);
  card.score[0] = Cell(left + 1, 1, inner - 1, row - 1, 4);
  for (int k = 1; k < 4; ++k) card.score[k] = Cell(left + 1, k * row, inner - 1, (k + 1) * row - 1, 4);
  // The last box reaches innerHeight - 1, so what is left over after dividing the rows falls into
  // it.
  card.score[4] = Cell(left + 1, 4 * row, inner - 1, card.innerHeight - 1, 4);

  const int w = left / RoundsPerRow;
  const RoundCell templ = RoundCellOf(w, row);
  for (int i = 0; i < RoundCells; ++i) {
    card.rounds[i] = Moved(templ, (i % RoundsPerRow) * w, (FirstRoundRow + i / RoundsPerRow) * row);
  }

  // The fontWidth > 0 guard keeps the scaling from dividing by zero. With left = 897: w = 224 and
  // fontWidth = 28; 32 * 28 = 896 is at least 895, so the width becomes 28 * 895 / 896 = 27.
  card.fontHeight = std::min(baseLine, row - 2);
  card.fontWidth = w / 8;
  // Thirty-two characters must fit across the left part.
  if (card.fontWidth > 0 && 32 * card.fontWidth >= left - 2) {
    card.fontWidth = card.fontWidth * (left - 2) / (32 * card.fontWidth);
  }
  card.smallFontHeight = 5 * card.fontHeight / 8;
  card.smallFontWidth = 5 * card.fontWidth / 8;
  return card;
}

// The card comes by value, so the caller's template stays at the origin.
CardLayout PlaceCard(CardLayout card, int x, int y) {
  card.x += x;
  card.y += y;
  for (PrCell* box : {&card.name, &card.club}) Move(*box, x, y);
  for (PrCell& box : card.score) Move(box, x, y);
  for (RoundCell& cell : card.rounds) cell = Moved(cell, x, y);
  return card;
}

// With across 3, index 4 is column 1 of row 1: x = cardWidth, y = cardHeight.
CardLayout CardOnPage(const CardLayout& templ, int index) {
  return PlaceCard(templ, templ.cardWidth * (index % templ.across),
                   templ.cardHeight * (index / templ.across));
}

std::vector<std::string> CardLineFields(const std::string& line) {
  return Printing::LineFields(line, CardFields);
}

RoundFields RoundFieldsOf(const std::vector<std::string>& fields, int i) {
  const std::size_t at = static_cast<std::size_t>(LeadingFields + FieldsPerRound * i);
  // A field beyond the line's count reads as empty instead of out of range.
  const auto field = [&fields](std::size_t k) { return k < fields.size() ? fields[k] : std::string(); };
  return {field(at), field(at + 1), field(at + 2), field(at + 3)};
}

}  // namespace CardsPrint
