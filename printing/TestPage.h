#pragma once
// The printer test page: three small sample tables in the styles of the
// register, the draw and the rank list, then the corners of the printable
// area and of the margins, so that the director can check the printer and
// the printing font before a tournament.

#include "printing/PageTarget.h"

#include <QString>

#include <string>
#include <vector>

namespace TestPage {

// One sample table: its heading and rows (TAB-separated cells), the widths
// of its columns in characters and how many characters fill a line.
struct SampleBlock {
  std::vector<std::string> rows;  // rows[0] the heading
  std::vector<int> widths;
  int charsPerLine = 0;
};

// The register, draw and rank list samples, fifteen rows each.
const std::vector<SampleBlock>& SampleBlocks();

// Prints the page on target in the printing font family. What does not
// fit on a page (a low landscape page, wide margins) goes on to the next,
// a table's heading printed again above its further rows; every page has
// the corner marks. A font too large for a table raises the OPERATOR ERROR
// "Font too large for test - please choose another"; the tables before it
// stay printed.
void PrintTestPage(PageTarget& target, const QString& fontFamily);

}  // namespace TestPage
