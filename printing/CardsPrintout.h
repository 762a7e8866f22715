#pragma once
// The printed player cards: reads "CardsPRI.txt" (written by CardsPriFile)
// and prints one ruled card per card line, three across the page: place,
// name and grade, club and country, five score boxes and a cell for each
// round. Rounds up to the round being viewed show the opponent's place,
// colour, float and result; later rounds of the rules a line to write on.

#include "printing/PageTarget.h"

#include <QString>

#include <filesystem>

namespace CardsPrint {

// Prints the cards file on target in the printing font family. Returns only
// when every card is printed; any failure (a file that cannot be read, a
// header that is not sound, fewer card lines than the range, a card too
// small for its fonts, or a failure of the page or the printer) raises the
// OPERATOR ERROR "Not enough memory to print cards" of "PrintCardsCmd".
void PrintCards(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily);

}  // namespace CardsPrint
