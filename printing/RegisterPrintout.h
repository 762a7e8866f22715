#pragma once
// The printed register: reads "RegPRI.txt" (written by RegisterPriFile)
// and prints the players page by page in blocks of five rows under a title
// line (sort order, tournament, "PAGE 1 OF 2") and the column heads, with a
// tick for each registered player.

#include "printing/PageTarget.h"

#include <QString>

#include <filesystem>

namespace RegisterPrint {

// Prints the register file on target in the printing font family. Any
// failure (a file that cannot be read, a header or player line that is not
// sound, fewer lines than announced, a page that holds no block of rows,
// or a failure of the page) raises the OPERATOR ERROR "Not enough memory -
// see Help for advice." of "LoadFromFile"; pages printed before it stay.
void PrintRegister(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily);

}  // namespace RegisterPrint
