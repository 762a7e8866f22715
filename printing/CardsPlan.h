#pragma once
// The plan of the printed player cards, apart from any painting: the two
// header lines of "CardsPRI.txt" checked and read, the layout of one card
// (name, club, a column of five score boxes and twelve round cells) worked
// out from the printable area, and where each card of a page stands. Cards
// fill the whole printable area, three across and four (landscape) or
// eight (portrait) down.

#include "printing/PagePlan.h"

#include <optional>
#include <string>
#include <vector>

namespace CardsPrint {

// What lines 0 and 1 of the file say.
struct CardsHeader {
  int rounds = 0;  // rounds of the rules, 0 to 12
  int round = 0;   // the round being viewed, 0 to 12: later rounds print open
  int first = 0;   // the range of places, first to last
  int last = 0;

  // The card lines that follow the two header lines.
  int Cards() const { return last - first + 1; }
};

// Reads the header of the file's lines; none when one of the first seven
// fields of line 0 or of the first four of line 1 is empty, when a round or
// place is not a plain count, when the rounds or the round being viewed are
// above the twelve a card has room for, when last is below first, or when
// the file holds fewer card lines than the range.
std::optional<CardsHeader> ReadCardsHeader(const std::vector<std::string>& lines);

// The cells of one card (12) and the fields of a card line (61).
inline constexpr int RoundCells = 12;
inline constexpr int CardFields = 61;

// The layout of one round's cell, relative to the card's origin.
struct RoundCell {
  int x = 0;  // the cell's origin
  int y = 0;
  int width = 0;
  int height = 0;
  PrCell opponent;  // the opponent's place
  PrCell colour;    // the colour letter, lower half of the middle column
  PrCell floating;  // the float sign, upper half of the middle column
  PrCell result;    // the result character
};

// A round cell of width w and height h at the origin.
RoundCell RoundCellOf(int w, int h);
// The cell moved by (dx, dy).
RoundCell Moved(RoundCell cell, int dx, int dy);

// The layout of a card; the template stands at the origin.
struct CardLayout {
  int across = 3;  // cards in a row of the page
  int down = 0;    // rows of cards: 4 on a landscape page, else 8
  int x = 0;       // the card's origin
  int y = 0;
  int cardWidth = 0;
  int cardHeight = 0;
  int innerWidth = 0;  // the ruled part: the card less 8 units each way
  int innerHeight = 0;
  int rowHeight = 0;   // a fifth of the inner height
  int leftWidth = 0;   // name, club and the round cells: 9/11 of the inner width
  int rightWidth = 0;  // the score boxes: 2/11
  int fontHeight = 0;  // the card font
  int fontWidth = 0;
  int smallFontHeight = 0;  // the colour and float font
  int smallFontWidth = 0;
  PrCell name;
  PrCell club;
  PrCell score[5];
  RoundCell rounds[RoundCells];

  int CardsPerPage() const { return across * down; }
};

// The card template for a page of those metrics whose base font has line
// height baseLine.
CardLayout CardLayoutOf(const Printing::PageMetrics& page, int baseLine);

// The card moved to (x, y) from the template's origin.
CardLayout PlaceCard(CardLayout card, int x, int y);

// Where the card at place index (from 0) of a page stands: the cards fill
// the page row by row.
CardLayout CardOnPage(const CardLayout& templ, int index);

// The fields of a card line: name, club, the five score texts and four
// fields for each round.
std::vector<std::string> CardLineFields(const std::string& line);

// The fields of round cell i (from 0) among a card line's fields: the
// opponent, the colour, the float sign and the result.
struct RoundFields {
  std::string opponent, colour, floating, result;
};
RoundFields RoundFieldsOf(const std::vector<std::string>& fields, int i);

}  // namespace CardsPrint
