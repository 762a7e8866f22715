#pragma once
// The printed prize list: reads "PrizePRI.txt" (written by PrizePriFile)
// and prints the prize winners page by page in blocks of five rows under a
// title line (the list and its round, the tournament, the range of rows on
// the page) and the column headings, every word taken from the file.

#include "printing/PageTarget.h"

#include <QString>

#include <filesystem>

namespace PrizeListPrint {

// Prints the prize list file on target in the printing font family. Any
// failure (a file that cannot be read, a header that is not sound, fewer
// player lines than the prize count announces, a page that holds no block
// of rows, or a failure of the page) raises the OPERATOR ERROR "Not enough
// memory to print prizes" of "PrintPrizeCmd"; pages printed before it stay.
void PrintPrizeList(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily);

}  // namespace PrizeListPrint
