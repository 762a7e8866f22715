#include "printing/DrawResPlan.h"

#include "tools/Pictures.h"
#include "tools/Text.h"

#include <algorithm>
#include <cstdint>

namespace PrintDrawRes {

namespace {

constexpr int TitleFields = 5;
constexpr int RoomsFields = 4;
constexpr int RoomFields = 6;
constexpr int HeadingFields = 4;
constexpr int BoardFields = 6;
// A board line may leave one field empty: the handicap of an even game.
constexpr int LeastBoardFields = 5;

// The fonts, in elevenths of the base font.
constexpr int BaseParts = 11;
constexpr int TitleParts = 14;
constexpr int BodyParts = 13;
// The body font is no wider than this many characters fill the width.
constexpr int LeastCharacters = 100;
// The header is five title lines high; the heads stand on the fourth.
constexpr int HeaderLines = 5;
constexpr int HeadLine = 3;
// A banner below the title row stands a quarter line lower than the next
// line, clear of the descenders above it.
constexpr int BannerTop = 5;
constexpr int BannerPer = 4;

// The first n fields of line i when all of them are filled; none when the
// line is missing or one of them is empty.
std::optional<std::vector<std::string>> FilledLine(const std::vector<std::string>& lines, std::size_t i,
                                                   int n) {
  if (i >= lines.size()) return std::nullopt;
  std::vector<std::string> fields = Printing::LineFields(lines[i], n);
  if (Printing::FilledCount(fields) < n) return std::nullopt;
  return fields;
}

std::string Joined(const std::string& a, const std::string& b) { return a + Tools::TextConstants::Blank + b; }

// Reads the room lines into header.ranges; false at the first room line
// that is not sound. The ranges are fitted to the boards of the round: the
// room in which their sum reaches the boards ends there (and no further
// room line is read), and the last room takes any boards left over.
bool ReadRooms(const std::vector<std::string>& lines, int rooms, DrawHeader& header) {
  std::int64_t sum = 0;
  for (int i = 1; i <= rooms; ++i) {
    const auto fields = FilledLine(lines, static_cast<std::size_t>(i) + 1, RoomFields);
    if (!fields) return false;
    const std::optional<int> first = Printing::CountField((*fields)[3]);
    const std::optional<int> last = Printing::CountField((*fields)[5]);
    if (!first || !last) return false;
    if (i == 1) header.roomWord = (*fields)[0];
    BoardRange range{(*fields)[1], *first, *last};
    sum += static_cast<std::int64_t>(range.lastBoard) - range.firstBoard + 1;
    const bool full = sum >= header.boards;
    if (full) {
      range.lastBoard -= static_cast<int>(sum - header.boards);
    } else if (i == rooms) {
      range.lastBoard = header.boards;
    }
    // A room with boards names boards of the round only.
    if (range.lastBoard >= range.firstBoard && (range.firstBoard < 1 || range.lastBoard > header.boards)) {
      return false;
    }
    header.ranges.push_back(range);
    if (full) break;
  }
  return true;
}

}  // namespace

int ReadHeader(const std::vector<std::string>& lines, DrawHeader& header) {
  header = DrawHeader();
  const auto roomsLine = FilledLine(lines, 1, RoomsFields);
  if (!roomsLine) return HeaderFaults::RoomsLine;
  const std::optional<int> rooms = Printing::CountField((*roomsLine)[1]);
  const std::optional<int> boards = Printing::CountField((*roomsLine)[3]);
  if (!rooms || !boards || *rooms < 1 || *boards < 1) return HeaderFaults::Counts;
  header.boards = *boards;
  header.boardsWord = (*roomsLine)[2];

  if (!ReadRooms(lines, *rooms, header)) return HeaderFaults::RoomLine;

  const auto title = FilledLine(lines, 0, TitleFields);
  if (!title) return HeaderFaults::TitleLine;
  header.roundTitle = Joined((*title)[0], (*title)[1]);
  header.tournamentTitle = Joined((*title)[3], (*title)[4]);

  const std::size_t headingLine = static_cast<std::size_t>(*rooms) + 2;
  const auto heading = FilledLine(lines, headingLine, HeadingFields);
  if (!heading) return HeaderFaults::HeadingLine;
  header.blackHead = (*heading)[1];
  header.handicapHead = (*heading)[2];
  header.whiteHead = (*heading)[3];

  header.firstBoardLine = *rooms + 3;
  if (lines.size() < headingLine + 1 + static_cast<std::size_t>(*boards)) return HeaderFaults::MissingBoards;
  return HeaderFaults::None;
}

std::string RoomBanner(const DrawHeader& header, const std::string& label, int firstBoard, int lastBoard) {
  return Joined(header.roomWord, label) + "      " + header.boardsWord + "  " + Tools::IntToStd(firstBoard) +
         Separator + Tools::IntToStd(lastBoard);
}

FontSize TitleFont(int baseLine, int baseChar) {
  return {baseLine * TitleParts / BaseParts, baseChar * TitleParts / BaseParts};
}

FontSize BodyFont(int baseLine, int baseChar, int width) {
  FontSize font{baseLine * BodyParts / BaseParts, baseChar * BodyParts / BaseParts};
  if (LeastCharacters * font.width >= width) font.width = width / LeastCharacters;
  return font;
}

PageLayout LayoutOf(const Measures& m) {
  const int w = m.width;
  PageLayout layout;
  layout.headerHeight = HeaderLines * m.titleLine;
  layout.firstRowY = m.y0 + layout.headerHeight;
  layout.rowHeight = RowTimes * m.bodyLine / Per;
  layout.blockGap = GapTimes * m.bodyLine / Per;

  // One line: the round on the left in a sixth of the width, the room
  // banner on the right in half of it, the tournament centred between them
  // a blank clear of either. A round or a banner that needs more room
  // takes it from the tournament, a banner that needs less leaves it to
  // the tournament, whose full name and year are wider than a third of the
  // width.
  const int round = std::max(2 * w / 12, m.roundWidth);
  const int banner = m.bannerWidth > 0 ? m.bannerWidth : 6 * w / 12;
  const int middle = w - round - banner;
  Printing::Overflow& overflow = layout.heading;
  if (middle >= m.tournamentWidth + 2 * m.blank) {
    layout.title[0] = PrCell{m.x0, m.y0, m.x0 + round, m.y0 + m.titleLine, 0};
    layout.title[1] =
        Printing::RowCell(Printing::CellAfter(layout.title[0].right, middle, 1), m.y0, m.titleLine);
    layout.title[2] =
        Printing::RowCell(Printing::CellAfter(layout.title[1].right, banner, 2), m.y0, m.titleLine);
  } else {
    // Too narrow a line: the banner goes below, the tournament follows the
    // round a blank after it.
    layout.titleLines = 2;
    layout.title[0] = PrCell{m.x0, m.y0, m.x0 + m.roundWidth, m.y0 + m.titleLine, 0};
    layout.title[1] = PrCell{layout.title[0].right + m.blank, m.y0, m.x0 + w, m.y0 + m.titleLine, 1};
    const int bannerTop = m.y0 + BannerTop * m.titleLine / BannerPer;
    layout.title[2] = PrCell{m.x0, bannerTop, m.x0 + w, bannerTop + m.titleLine, 2};
    overflow.Take(m.roundWidth + m.blank + m.tournamentWidth, w);
    overflow.Take(m.bannerWidth, w);
  }

  const int c1 = w * 11 / 144;
  const int c2 = w * 50 / 144;
  const int c3 = w - c1 - 2 * c2;
  layout.body[Board] = PrCell{m.x0, 0, m.x0 + c1, 0, 0};
  layout.body[Black] = Printing::CellAfter(layout.body[Board].right, c2, 0);
  layout.body[Handicap] = Printing::CellAfter(layout.body[Black].right, c3, 0);
  layout.body[White] = Printing::CellAfter(layout.body[Handicap].right, c2, 0);

  // No head over the board column.
  const Column heads[3] = {Black, Handicap, White};
  for (int h = 0; h < 3; ++h) {
    layout.head[h] = Printing::RowCell(layout.body[heads[h]], m.y0 + HeadLine * m.titleLine, m.titleLine);
    // A blank apart from the next head, which stands at the cell's end.
    overflow.Take(m.headWidths[h] + m.blank, layout.head[h].right - layout.head[h].left);
  }
  return layout;
}

std::vector<DrawPage> PagesOf(const std::vector<BoardRange>& ranges, int rowsPerPage) {
  std::vector<DrawPage> pages;
  if (rowsPerPage < 1) return pages;
  for (const BoardRange& range : ranges) {
    const std::optional<Printing::PagePlan> plan =
        Printing::PlanPages(std::max(0, range.lastBoard - range.firstBoard + 1), rowsPerPage);
    for (int p = 1; plan && p <= plan->pages; ++p) {
      const int offset = range.firstBoard - 1;
      pages.push_back({range.label, offset + plan->FirstRow(p), offset + plan->LastRow(p)});
    }
  }
  return pages;
}

std::optional<std::array<std::string, 4>> BoardCells(const std::string& line) {
  const std::vector<std::string> f = Printing::LineFields(line, BoardFields);
  if (Printing::FilledCount(f) < LeastBoardFields) return std::nullopt;
  return std::array<std::string, 4>{f[0], f[1] + "  " + f[2], f[3], f[4] + "  " + f[5]};
}

}  // namespace PrintDrawRes
