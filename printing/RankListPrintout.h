#pragma once
// The printed rank list: reads "RankPRI.txt" (written by StdRankFile), fits
// one table to the width of the page and prints the players page by page
// in blocks of five rows under a heading (the list and its round, the
// tournament, the range of positions on the page) and the column heads.
// On a narrow page the heading and the heads are printed in narrower fonts,
// every word of them whole and a blank clear of the next.

#include "printing/PageTarget.h"

#include <QString>

#include <filesystem>

namespace RankListPrint {

// Prints the rank list file on target in the printing font family. Any
// failure (a file that cannot be read, a header that is not sound, fewer
// player lines than announced, a page that holds no block of rows, or a
// failure of the page) raises the OPERATOR ERROR "Not enough memory to
// print ranklist" of "PrintRankCmd"; pages printed before it stay.
void PrintRankList(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily);

}  // namespace RankListPrint
