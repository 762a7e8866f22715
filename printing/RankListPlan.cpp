/*
 * Reads and lays out the rank list's plan without painting. ReadHeader checks the file's first two
 * lines and yields a RankHeader whose four-digit layout code sets the club and country styles and
 * the tie-breaks. WidthsOf turns those into column widths in characters, and CutToCodes can shrink
 * full names to codes. ColumnsOf, HeadingCells and HeadsOf then place the cells, and PlayerFields
 * splits each player line to match.
 */
#include "printing/RankListPlan.h"

#include "model/ByteStream.h"
#include "tools/Text.h"

#include <algorithm>

namespace RankListPrint {

namespace {

// The fields of line 1, all of which must be filled.
constexpr int TitleFieldCount = 8;
// The layout code: club style, country style, tie-break 1 set, tie-break 2 set.
constexpr std::size_t LayoutCodeLength = 4;
// Where names are cut to codes: a club to three characters, a country to two.
constexpr std::size_t ClubCodeLength = 3;
constexpr std::size_t LandCodeLength = 2;
// The columns in characters that do not depend on the styles, the rounds
// or the tie-breaks, gaps included.
constexpr int FixedCharacters = 67;
// Each round takes a gap and six characters; the first round's extra gap is counted in
// FixedCharacters.
constexpr int RoundCharacters = 7;
constexpr int TieBreakCharacters = 7;

// Style 1 prints a code, 2 a full name, and any other value drops the column (width 0).
int ClubWidth(int style) { return style == 1 ? 5 : style == 2 ? 18 : 0; }
int LandWidth(int style) { return style == 1 ? 4 : style == 2 ? 14 : 0; }

// A cell gap characters after left, width characters wide.
PrCell CellAfter(int left, int gap, int width, std::uint8_t alignment) {
  PrCell cell;
  cell.left = left + gap;
  cell.right = cell.left + width;
  cell.alignment = alignment;
  return cell;
}

}  // namespace

std::optional<RankHeader> ReadHeader(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return std::nullopt;
  const std::vector<std::string> title = Printing::LineFields(lines[0], TitleFieldCount);
  if (Printing::FilledCount(title) < TitleFieldCount) return std::nullopt;
  const std::optional<int> rounds = Printing::CountField(title[2]);
  const std::optional<int> total = Printing::CountField(title[6]);
  const std::string& code = title[7];
  // Rounds above TourFile::MaxRounds are refused. The layout code must be exactly four characters
  // and read as a count, so each of its characters is taken as a digit below.
  if (!rounds || !total || *rounds > TourFile::MaxRounds || code.size() != LayoutCodeLength ||
      !Printing::CountField(code)) {
    return std::nullopt;
  }
  // Refused when fewer player lines follow the two header lines than the total announces; more
  // lines are allowed.
  if (lines.size() - 2 < static_cast<std::size_t>(*total)) return std::nullopt;
  RankHeader header;
  header.leftHeading = title[0] + "   " + title[1] + Tools::TextConstants::Blank + title[2];
  header.title = title[3] + Tools::TextConstants::Blank + title[4];
  header.playersWord = title[5];
  header.total = *total;
  header.rounds = *rounds;
  header.styles.club = code[0] - '0';
  header.styles.land = code[1] - '0';
  header.tieBreak1 = code[2] == '1';
  header.tieBreak2 = code[3] == '1';
  header.heads = Printing::LineFields(lines[1], MostColumns);
  return header;
}

TableWidths WidthsOf(const LocationStyles& styles, bool tieBreak1, bool tieBreak2, int rounds) {
  TableWidths widths;
  widths.club = ClubWidth(styles.club);
  widths.country = LandWidth(styles.land);
  // One character separates club and country only when both are printed.
  widths.location = widths.club + widths.country + (widths.club > 0 && widths.country > 0 ? 1 : 0);
  // The second tie-break is printed only beside the first.
  widths.tieBreak1 = tieBreak1 ? TieBreakCharacters : 0;
  widths.tieBreak2 = tieBreak1 && tieBreak2 ? TieBreakCharacters : 0;
  widths.tie = widths.tieBreak1 + widths.tieBreak2 + (widths.tieBreak2 > 0 ? 1 : 0);
  // Example: club style 2, country style 1, both tie-breaks, 5 rounds: location 18+4+1 = 23, tie
  // 7+7+1 = 15, characters 23+35+15+67 = 140.
  widths.characters = widths.location + RoundCharacters * rounds + widths.tie + FixedCharacters;
  return widths;
}

// Turns each full-name style (2) into codes (1) and flags it, so PlayerFields cuts that field to
// its code length.
LocationStyles CutToCodes(LocationStyles styles) {
  if (styles.club == 2) {
    styles.club = 1;
    styles.clubCut = true;
  }
  if (styles.land == 2) {
    styles.land = 1;
    styles.landCut = true;
  }
  return styles;
}

std::vector<PrCell> ColumnsOf(const TableWidths& widths, int rounds, int left, int charWidth) {
  const int c = charWidth;
  std::vector<PrCell> columns;
  columns.reserve(static_cast<std::size_t>(FixedColumns + rounds));
  const auto add = [&](int gap, int width, std::uint8_t alignment) {
    // Each cell starts at the previous cell's right edge, so a zero-width column adds a cell but
    // takes no room. The cells keep one index per column whether it is printed or not.
    const int from = columns.empty() ? left : columns.back().right;
    columns.push_back(CellAfter(from, gap * c, width * c, alignment));
  };
  add(0, 7, 2);  // position
  add(0, 7, 2);  // list number
  add(2, 25, 0);
  add(0, 8, 1);  // grade
  add(1, widths.club, 0);
  add(widths.club > 0 && widths.country > 0 ? 1 : 0, widths.country, 0);
  // The first round is set two characters after the location, each later round one.
  for (int r = 1; r <= rounds; ++r) add(r == 1 ? 2 : 1, 6, 0);
  add(2, 5, 1);  // wins
  add(1, 7, 0);  // McMahon score
  add(1, widths.tieBreak1, 0);
  add(widths.tieBreak1 > 0 && widths.tieBreak2 > 0 ? 1 : 0, widths.tieBreak2, 0);
  return columns;
}

std::array<PrCell, 3> HeadingCells(int left, int width, int top, int textHeight, int leftWidth,
                                   int titleWidth, int rangeWidth) {
  const int spare = width - leftWidth - titleWidth - rangeWidth;
  // The spare room is split between the two gaps. When it is 2 or less the gap is one unit, and
  // the cells may run past width. Example: width 1000, widths 200, 300 and 100 leave 400, so each
  // gap is 200.
  const int gap = spare > 2 ? spare / 2 : 1;
  std::array<PrCell, 3> cells;
  cells[0] = CellAfter(left, 0, leftWidth, 3);
  cells[1] = CellAfter(cells[0].right, gap, titleWidth, 4);
  cells[2] = CellAfter(cells[1].right, gap, rangeWidth, 5);
  for (PrCell& cell : cells) {
    cell.top = top;
    cell.bottom = top + textHeight;
  }
  return cells;
}

std::string LocationHead(const RankHeader& header) {
  const std::string& club = header.heads[Club];
  const std::string& country = header.heads[Country];
  // Joins both as "club/country"; with one empty only the other is shown, and with both empty the
  // head is empty.
  return !club.empty() && !country.empty() ? club + "/" + country : club + country;
}

std::string TieBreakHead(const RankHeader& header) {
  const std::string first =
      Tools::Trim(header.heads[static_cast<std::size_t>(TieBreak1Column(header.rounds))]);
  const std::string second =
      Tools::Trim(header.heads[static_cast<std::size_t>(TieBreak2Column(header.rounds))]);
  // Both heads are trimmed first, so a blank second tie-break leaves the first alone.
  return second.empty() ? first : first + "/" + second;
}

// Empty texts are skipped. The location and tie-break heads each span two columns, and the rounds
// run up to ScoreColumn.
std::vector<Printing::Head> HeadsOf(const RankHeader& header) {
  std::vector<Printing::Head> heads;
  const auto add = [&heads](int from, int to, const std::string& text) {
    if (!text.empty()) heads.push_back({from, to, text});
  };
  const auto headOf = [&header](int column) { return header.heads[static_cast<std::size_t>(column)]; };
  for (int k = Position; k <= Grade; ++k) add(k, k, headOf(k));
  add(Club, Country, LocationHead(header));
  for (int k = FirstRound; k <= ScoreColumn(header.rounds); ++k) add(k, k, headOf(k));
  add(TieBreak1Column(header.rounds), TieBreak2Column(header.rounds), TieBreakHead(header));
  return heads;
}

std::vector<std::string> PlayerFields(const std::string& line, int rounds, const LocationStyles& styles) {
  std::vector<std::string> fields = Printing::LineFields(line, FixedColumns + rounds);
  // substr keeps shorter fields whole.
  if (styles.clubCut) fields[Club] = fields[Club].substr(0, ClubCodeLength);
  if (styles.landCut) fields[Country] = fields[Country].substr(0, LandCodeLength);
  return fields;
}

}  // namespace RankListPrint
