#pragma once
// The decisions of the results grid, apart from any widget: how the boards
// of a round are laid out room by room in batches of five rows, which row
// shows a board and which board a row shows, where the cursor stands, where
// the next missing result is, the sizes of the grid's rows and columns, and
// what a typed key means for the two players of a board.

#include "model/Values.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ResultLayout {

// The columns of the results grid.
namespace ResultColumns {
inline constexpr int Board = 0;        // board number; empty on a blank row
inline constexpr int BlackResult = 1;  // Black's result text, editable
inline constexpr int BlackName = 2;
inline constexpr int WhiteResult = 3;  // White's result text, editable
inline constexpr int WhiteName = 4;
inline constexpr int Count = 5;
}  // namespace ResultColumns

// Rows of a batch: the grid shows exactly one batch, and each room starts a
// batch of its own.
inline constexpr int BatchSize = 5;

// The text of a result cell whose board still lacks its result.
inline constexpr const char* MissingText = "_";

// One room of the round as the grid lays it out.
struct Room {
  int count = 0;       // boards of the round shown in the room
  int firstRow = 0;    // grid row of its first board
  int firstBoard = 0;  // board number of its first board
};

// The rooms in use of the round shown; no room before a draw.
struct RoomTable {
  std::vector<Room> rooms;  // in order, each starting on a multiple of five rows plus one
  int totalRows = 0;        // data rows: every room's boards rounded up to a multiple of five
};

// The rooms of a round of boards boards from the rooms' board counts (the
// tournament's, fitted to the round): a room with count 0 is skipped, the
// boards are numbered across the rooms without a gap, and a room is cut
// where the boards run out; the rooms after it are not used.
RoomTable LayOutRooms(std::span<const std::int32_t> roomBoards, int boards);

// The grid row of board; -1 when no room is in use, the board lies before
// the first room's first board or beyond the last room's boards, or its row
// is not below rowCount.
int RowOfBoard(const RoomTable& table, int board, int rowCount);

// The board shown in row; 0 for a blank row, the header and a row outside
// the rooms.
int BoardOfRow(const RoomTable& table, int row);

// Where the results cursor stands.
struct Cursor {
  int room = 0;   // index into the room table
  int batch = 0;  // batch of five rows within the room, from 0
  int board = 1;  // board number; 0 on a blank row
  int row = 1;    // grid row

  bool operator==(const Cursor&) const = default;
};

// The cursor on row: its room is the last whose first row is not below row
// (room 0 at least); on a board row the batch and board of the row, on a
// blank row board 0 and batch 0.
Cursor CursorAt(const RoomTable& table, int row);

// The rows of the cursor's batch: from the room's first row + 5 x batch to
// four rows on, or to the room's last board when that comes first.
struct RowSpan {
  int first = 0;
  int last = 0;
};
RowSpan BatchRows(const RoomTable& table, const Cursor& cursor);

// Whether the result of the board in a row is missing (its Black result
// cell shows MissingText).
using MissingAt = std::function<bool(int row)>;

// The next row, from the first row of the batch after the cursor's down to
// the last row, whose result is missing; when there is none and
// anyMissing, the first such row from row 1. -1 when none.
int NextMissingRow(const RoomTable& table, const Cursor& cursor, int rowCount, const MissingAt& missing,
                   bool anyMissing);

// The first row below the cursor's row, up to the end of its batch, whose
// result is missing; -1 when none (also when the cursor is on the batch's
// last row).
int NextMissingInBatch(const RoomTable& table, const Cursor& cursor, const MissingAt& missing);

// The sizes of the results grid in a client area: five data rows and the
// header exactly fill its height, and the two name columns share what the
// number and result columns leave of its width.
struct GridSizes {
  int rowHeight = 0;      // a data row with its grid line: client height / 6
  int headerHeight = 0;   // the header takes what five data rows leave
  int dataRowHeight = 0;  // a data row without its grid line
  std::array<int, ResultColumns::Count> widths{};
};

// The designed widths: the number column with its share of the lines, and
// each result column.
inline constexpr int DesignNumberWidth = 24;
inline constexpr int DesignResultWidth = 14;

// The sizes for a client area of clientWidth x clientHeight with grid lines
// lineWidth wide. numberWidth and resultWidth are the designed widths, or
// more where the font needs more; the name columns never go below 0.
GridSizes PlanResultGrid(int clientWidth, int clientHeight, int lineWidth,
                         int numberWidth = DesignNumberWidth, int resultWidth = DesignResultWidth);

// What a typed key gives the two players of a board.
struct ResultKey {
  bool accepted = false;  // one of the result keys
  std::string blackText;  // the texts the cells show: "1", "0", "F", "D", "J", "U", "V" or "_"
  std::string whiteText;
  ResultCode blackCode = ResultCodes::NoResult;
  ResultCode whiteCode = ResultCodes::NoResult;
};

// The key typed (a 1252 character, either case) in Black's result column
// or, with whiteColumn, in White's: "1" won, "0" lost, "F" won by default,
// "D" lost by default for the player of that column and the mirror for his
// opponent; "J" jigo, "U" unresolved, "V" void and "_" no result for both.
// Any other key is not accepted (texts empty, codes NoResult).
ResultKey MapResultKey(char typed, bool whiteColumn);

}  // namespace ResultLayout
