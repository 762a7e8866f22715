/*
 * Free functions hold the results grid's layout arithmetic over a RoomTable. LayOutRooms builds
 * the table for a round, starting each room on a fresh batch of five rows. RowOfBoard, BoardOfRow
 * and CursorAt convert between boards and rows by scanning for the room that holds them. BatchRows
 * narrows a cursor to its batch, and the missing-result searches use it as bounds, testing rows
 * only through the caller's MissingAt. PlanResultGrid and MapResultKey compute sizes and key
 * meanings without any widget.
 */
#include "mainwindow/ResultLayout.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace ResultLayout {

namespace {

// For example, 7 rows round up to (7 + 4) / 5 * 5 = 10, and 0 stays 0.
int RoundUpToBatch(int rows) { return (rows + BatchSize - 1) / BatchSize * BatchSize; }

// The room holding row: the last whose first row is not below it; 0 when
// none is (or no room is in use).
std::size_t RoomOfRow(const RoomTable& table, int row) {
  std::size_t room = 0;
  // The scan stops at the first room starting below row, so it relies on rooms being in ascending
  // firstRow order.
  for (std::size_t k = 1; k < table.rooms.size() && table.rooms[k].firstRow <= row; ++k) room = k;
  return room;
}

// The first missing row of rows first to last; -1 when none.
int FirstMissing(int first, int last, const MissingAt& missing) {
  // Clamping to 1 keeps the header row 0 out of every search.
  for (int row = std::max(first, 1); row <= last; ++row) {
    if (missing(row)) return row;
  }
  return -1;
}

// What a key means for the player in whose column it was typed, and for his
// opponent.
struct KeyMeaning {
  char key;
  ResultCode own;
  ResultCode other;
};

// own is the result of the player in whose column the key was typed. '_' is an accepted key that
// clears both players to NoResult.
constexpr std::array<KeyMeaning, 8> Meanings = {{
    {'1', ResultCodes::Win, ResultCodes::Loss},
    {'0', ResultCodes::Loss, ResultCodes::Win},
    {'F', ResultCodes::WonByDefault, ResultCodes::LostByDefault},
    {'D', ResultCodes::LostByDefault, ResultCodes::WonByDefault},
    {'J', ResultCodes::Jigo, ResultCodes::Jigo},
    {'U', ResultCodes::Unresolved, ResultCodes::Unresolved},
    {'V', ResultCodes::Void, ResultCodes::Void},
    {'_', ResultCodes::NoResult, ResultCodes::NoResult},
}};

// The text a result cell shows for a code a key gives.
std::string KeyText(ResultCode code) {
  // Codes with no key of their own fall to default and show MissingText.
  switch (code) {
    case ResultCodes::Win:
      return "1";
    case ResultCodes::Loss:
      return "0";
    case ResultCodes::WonByDefault:
      return "F";
    case ResultCodes::LostByDefault:
      return "D";
    case ResultCodes::Jigo:
      return "J";
    case ResultCodes::Unresolved:
      return "U";
    case ResultCodes::Void:
      return "V";
    default:
      return MissingText;
  }
}

}  // namespace

RoomTable LayOutRooms(std::span<const std::int32_t> roomBoards, int boards) {
  RoomTable table;
  int placed = 0;
  int firstRow = 1;
  for (const std::int32_t roomCount : roomBoards) {
    if (placed >= boards) break;
    if (roomCount <= 0) continue;
    // For example, room counts {8, 8} with 10 boards: room 0 takes boards 1-8 at row 1, the next
    // room starts at 1 + 10 = 11, room 1 takes min(8, 2) boards at rows 11-12, and totalRows ends
    // as 15.
    const int count = std::min(static_cast<int>(roomCount), boards - placed);
    table.rooms.push_back({count, firstRow, placed + 1});
    placed += count;
    firstRow += RoundUpToBatch(count);
  }
  table.totalRows = firstRow - 1;
  return table;
}

int RowOfBoard(const RoomTable& table, int board, int rowCount) {
  if (table.rooms.empty() || board < table.rooms.front().firstBoard) return -1;
  std::size_t room = 0;
  // Board numbers run without gaps, so the holder is the last room whose first board is not above
  // board. For example, board 9 above lands in room 1 at row 9 - 9 + 11 = 11.
  for (std::size_t k = 1; k < table.rooms.size() && table.rooms[k].firstBoard <= board; ++k) room = k;
  const Room& holder = table.rooms[room];
  if (board >= holder.firstBoard + holder.count) return -1;
  const int row = board - holder.firstBoard + holder.firstRow;
  return row < rowCount ? row : -1;
}

int BoardOfRow(const RoomTable& table, int row) {
  if (table.rooms.empty() || row < 1) return 0;
  const Room& room = table.rooms[RoomOfRow(table, row)];
  const int offset = row - room.firstRow;
  // The padding rows after a room's boards fail the count test and give 0; for example, row 13
  // above has offset 2, equal to count 2.
  return offset >= 0 && offset < room.count ? room.firstBoard + offset : 0;
}

Cursor CursorAt(const RoomTable& table, int row) {
  Cursor cursor;
  cursor.row = row;
  if (table.rooms.empty()) {
    cursor.board = 0;
    return cursor;
  }
  cursor.room = static_cast<int>(RoomOfRow(table, row));
  const Room& room = table.rooms[static_cast<std::size_t>(cursor.room)];
  const int offset = row - room.firstRow;
  if (offset >= 0 && offset < room.count) {
    // For example, row 7 in a room starting at row 1 has offset 6, which gives batch 1 and the
    // room's seventh board.
    cursor.batch = offset / BatchSize;
    cursor.board = room.firstBoard + offset;
  } else {
    cursor.batch = 0;
    cursor.board = 0;
  }
  return cursor;
}

RowSpan BatchRows(const RoomTable& table, const Cursor& cursor) {
  if (cursor.room < 0 || cursor.room >= static_cast<int>(table.rooms.size())) return {cursor.row, cursor.row};
  const Room& room = table.rooms[static_cast<std::size_t>(cursor.room)];
  const int first = room.firstRow + BatchSize * cursor.batch;
  // For example, room 1 above, batch 0, gives rows 11 to 12 rather than 11 to 15.
  return {first, std::min(first + BatchSize - 1, room.firstRow + room.count - 1)};
}

int NextMissingRow(const RoomTable& table, const Cursor& cursor, int rowCount, const MissingAt& missing,
                   bool anyMissing) {
  const int lastRow = rowCount - 1;
  // The next batch starts five rows on; after a room's last batch that is the next room's first
  // row.
  const int found = FirstMissing(BatchRows(table, cursor).first + BatchSize, lastRow, missing);
  if (found > 0 || !anyMissing) return found;
  // The wrap-around search from row 1 also covers the cursor's own batch.
  return FirstMissing(1, lastRow, missing);
}

int NextMissingInBatch(const RoomTable& table, const Cursor& cursor, const MissingAt& missing) {
  // When the cursor is on the batch's last row, first exceeds last and no row is tested.
  return FirstMissing(cursor.row + 1, BatchRows(table, cursor).last, missing);
}

GridSizes PlanResultGrid(int clientWidth, int clientHeight, int lineWidth, int numberWidth, int resultWidth) {
  GridSizes sizes;
  sizes.rowHeight = clientHeight / (BatchSize + 1);
  sizes.headerHeight = clientHeight - BatchSize * sizes.rowHeight - lineWidth;
  sizes.dataRowHeight = sizes.rowHeight - lineWidth;
  // The two name columns share an even width, so that they are as wide as
  // each other; the number column takes the odd pixel.
  int names = std::max(clientWidth - numberWidth - 2 * resultWidth, 0);
  names -= names % 2;
  namespace C = ResultColumns;
  sizes.widths[C::Board] = std::max(clientWidth - names - 2 * resultWidth - C::Count * lineWidth,
                                    numberWidth - C::Count * lineWidth);
  sizes.widths[C::BlackResult] = sizes.widths[C::WhiteResult] = resultWidth;
  sizes.widths[C::BlackName] = sizes.widths[C::WhiteName] = names / 2;
  return sizes;
}

ResultKey MapResultKey(char typed, bool whiteColumn) {
  // The cast to unsigned char keeps toupper defined for bytes above 127.
  const auto key = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  ResultKey result;
  for (const KeyMeaning& meaning : Meanings) {
    if (meaning.key != key) continue;
    result.accepted = true;
    // In White's column the meaning is mirrored: '1' gives White Win and Black Loss.
    result.blackCode = whiteColumn ? meaning.other : meaning.own;
    result.whiteCode = whiteColumn ? meaning.own : meaning.other;
    result.blackText = KeyText(result.blackCode);
    result.whiteText = KeyText(result.whiteCode);
    break;
  }
  return result;
}

}  // namespace ResultLayout
