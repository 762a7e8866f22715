#pragma once
// The printed draw or results: reads "DrawPRI.txt" or "ResPRI.txt"
// (written by DrawResPriFile) and prints each room from a new page, every
// page under a title row (the round, the tournament, the room and its
// boards on that page) and the Black, handicap and White heads, the boards
// in blocks of five rows. On a page too narrow for the title row the room
// goes on a second line, and a heading still too wide is printed in a
// narrower font: every word of it is printed whole. Every word on paper
// comes from the file.

#include "printing/PageTarget.h"

#include <QString>

#include <filesystem>

namespace PrintDrawRes {

// Prints the draw or results file on target in the printing font family.
// Returns only when every page is printed; every failure raises ETour of
// module "PrinterAPI" for the print command to report:
// - a header that is not sound: first a SOFTWARE ERROR box "ERROR " and the
//   fault's code (HeaderFaults), then the SOFTWARE ERROR "Bad DrawPrint
//   Header" of "PrintDrawCmd", nothing printed;
// - a board line with fewer than five filled fields: the SOFTWARE ERROR "Bad
//   DrawPrint Boards" of "PrintDrawCmd"; the rows before it stay printed;
// - a file that cannot be read, or a page that holds no block of five rows
//   below its header: the OPERATOR ERROR "Not enough memory to print draw"
//   of "PrintDrawCmd";
// - a failure of the page or the printer: its own error;
// - anything else: the OPERATOR ERROR "Not enough memory - see Help for
//   advice." of "LoadFromFile".
void PrintDrawResults(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily);

}  // namespace PrintDrawRes
