/*
 * Turns the register file's two header lines into a RegisterHeader and seven column heads, and
 * turns measured font and text sizes into the cells every page reuses. ReadHeader must succeed
 * first. Its players count bounds RoundsFields, whose widest field the printout measures into
 * Measures. LayoutOf then places the title, head and body cells from those measures, and
 * PlayerFields checks each player line as it is printed.
 */
#include "printing/RegisterPlan.h"

#include "model/ByteStream.h"
#include "tools/Text.h"

#include <algorithm>

namespace RegisterPrint {

namespace {

// The fields of line 0 and of line 1 that must all be filled.
constexpr int TitleFieldCount = 6;
// The least filled fields of a player line: group and note may be empty.
constexpr int LeastPlayerFields = 7;
// The page is laid out in 180ths of its width.
constexpr int Parts = 180;
// The columns under each head: from and to.
constexpr int HeadColumns[7][2] = {{Id, Id},         {Name, Name},   {Grade, Grade}, {Club, Country},
                                   {Rounds, Rounds}, {Group, Group}, {Note, Note}};

}  // namespace

std::optional<RegisterHeader> ReadHeader(const std::vector<std::string>& lines) {
  // Both header lines must exist before their fields are read; this also keeps the later size
  // minus two from wrapping.
  if (lines.size() < 2) return std::nullopt;
  const std::vector<std::string> title = Printing::LineFields(lines[0], TitleFieldCount);
  const std::vector<std::string> keys = Printing::LineFields(lines[1], PlayerFieldCount);
  if (Printing::FilledCount(title) < TitleFieldCount || Printing::FilledCount(keys) < PlayerFieldCount) {
    return std::nullopt;
  }
  const std::optional<int> rounds = Printing::CountField(title[2]);
  const std::optional<int> players = Printing::CountField(title[5]);
  if (!rounds || !players || *rounds > TourFile::MaxRounds) return std::nullopt;
  // With players 40 the file needs at least 42 lines; lines beyond those are allowed.
  if (lines.size() - 2 < static_cast<std::size_t>(*players)) return std::nullopt;
  RegisterHeader header;
  header.sortTitle = title[0];
  header.tournament = title[1];
  header.rounds = *rounds;
  header.pageWord = title[3];
  header.ofWord = title[4];
  header.players = *players;
  header.heads[0] = keys[Id];
  header.heads[1] = keys[Name];
  header.heads[2] = keys[Grade];
  // Club and country share one head, which is later spread over both columns.
  header.heads[3] = keys[Club] + "/" + keys[Country];
  header.heads[4] = keys[Rounds];
  header.heads[5] = keys[Group];
  header.heads[6] = keys[Note];
  return header;
}

std::vector<std::string> RoundsFields(const std::vector<std::string>& lines, int players) {
  std::vector<std::string> fields;
  const std::size_t end = std::min(lines.size(), static_cast<std::size_t>(std::max(players, 0)) + 2);
  for (std::size_t line = 2; line < end; ++line)
    fields.push_back(Printing::LineFields(lines[line], PlayerFieldCount)[Rounds]);
  return fields;
}

std::vector<Printing::Head> HeadsOf(const RegisterHeader& header) {
  std::vector<Printing::Head> heads;
  for (int h = 0; h < 7; ++h) heads.push_back({HeadColumns[h][0], HeadColumns[h][1], header.heads[h]});
  return heads;
}

RegisterLayout LayoutOf(const Measures& m) {
  const int w = m.width;
  const int b = m.blank;
  RegisterLayout layout;
  // The header band is three and a half title lines: the titles on the first line and the heads on
  // the third.
  layout.headerHeight = m.titleLine * 7 / 2;

  // The title cells take 60, 87 and 33 of 180 parts of the width, each starting at the right edge
  // of the one before; on a width of 1800 that is 599, 870 and 330.
  layout.title[0] = Printing::CellAfter(m.x0, w * 60 / Parts - 1, 0);
  layout.title[1] = Printing::CellAfter(layout.title[0].right, w * 87 / Parts, 1);
  layout.title[2] = Printing::CellAfter(layout.title[1].right, w * 33 / Parts, 1);
  for (PrCell& cell : layout.title) {
    cell.top = m.y0;
    cell.bottom = m.y0 + m.titleLine;
  }

  struct Placing {
    int gap, width;
    std::uint8_t alignment;
  };
  const Placing placings[PlayerFieldCount - 1] = {
      {0, w * 2 / Parts, 0},      {2 * b, w * 50 / Parts, 0}, {0, m.gradeWidth, 1},
      {2 * b, w * 30 / Parts, 0}, {b, w * 10 / Parts, 0},     {b, m.roundsWidth, 0},
      {2 * b, m.groupWidth, 1},
  };
  PrCell* body = layout.body;
  body[0] = Printing::CellAfter(m.x0, w * 9 / Parts - 1, 0);
  // taken adds up the cells' widths only, not the gaps between them.
  int taken = body[0].right - body[0].left + 1;
  for (int c = 1; c < PlayerFieldCount - 1; ++c) {
    const Placing& p = placings[c - 1];
    body[c] = Printing::CellAfter(body[c - 1].right + p.gap, p.width, p.alignment);
    taken += body[c].right - body[c].left + 1;
  }
  // Note gets what the other cells leave, less two blanks, and is clamped to zero when they leave
  // nothing.
  body[Note] = Printing::CellAfter(body[Group].right + 2 * b, std::max(0, w - 2 * b - taken), 0);

  layout.rowHeight = m.bodyLine * RowTimes / Per;
  layout.blockGap = m.bodyLine * GapTimes / Per;
  layout.firstRowY = m.y0 + layout.headerHeight;

  for (int h = 0; h < 7; ++h) {
    // Each head sits two title lines below the top margin and runs from its first column's left to
    // its last column's right.
    layout.head[h] = Printing::RowCell(body[HeadColumns[h][0]], m.y0 + 2 * m.titleLine, m.titleLine);
    layout.head[h].right = body[HeadColumns[h][1]].right;
  }
  return layout;
}

std::optional<std::vector<std::string>> PlayerFields(const std::string& line) {
  std::vector<std::string> fields = Printing::LineFields(line, PlayerFieldCount);
  // Any seven of the nine fields is enough; which two are empty is not checked.
  if (Printing::FilledCount(fields) < LeastPlayerFields) return std::nullopt;
  return fields;
}

}  // namespace RegisterPrint
