/*
 * Tests the ResultLayout functions that place a draw's boards on the rows of a results grid and
 * move a cursor over them. LayOutRooms turns the boards per room and the number of drawn boards
 * into a RoomTable. Every other function tested here reads that table: RowOfBoard and BoardOfRow
 * map boards and rows, CursorAt places a cursor on a row, and BatchRows and the two missing-result
 * searches work from that cursor. PlanResultGrid sizes the grid's columns and rows, and
 * MapResultKey turns a typed key into the texts and codes for both players.
 */
#include "mainwindow/ResultLayout.h"

#include "model/Tour.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ResultLayout;

using RoomCounts = std::array<std::int32_t, GTour::MaxRooms>;

// Fills the rooms from the first in the order given and leaves the rest 0; at() throws if more
// counts are given than GTour::MaxRooms allows.
RoomCounts Counts(std::initializer_list<std::int32_t> counts) {
  RoomCounts rooms{};
  std::size_t k = 0;
  for (const std::int32_t count : counts) rooms.at(k++) = count;
  return rooms;
}

// The rooms as (count, first row, first board) triples.
std::vector<std::array<int, 3>> Triples(const RoomTable& table) {
  // Flattens each room to {count, firstRow, firstBoard}, so that a whole table compares with one
  // EXPECT_EQ.
  std::vector<std::array<int, 3>> out;
  for (const Room& room : table.rooms) out.push_back({room.count, room.firstRow, room.firstBoard});
  return out;
}

// Each room's rows are its board count rounded up to a batch of five, and the next room begins
// after them. For {7, 3} that gives rows 1 to 10 for the first room and rows 11 to 15 for the
// second, so totalRows is 15, while the second room's boards still go on from 8.
TEST(ResultLayoutTest, RoomsStartOnANewBatchAndNumberTheBoardsWithoutAGap) {
  struct Case {
    const char* name;
    RoomCounts counts;
    int boards;
    std::vector<std::array<int, 3>> rooms;
    int totalRows;
  };
  const std::vector<Case> cases = {
      {"no draw: no board, no room", Counts({}), 0, {}, 0},
      {"one room of seven", Counts({7}), 7, {{7, 1, 1}}, 10},
      {"seven and three: the second room starts on row 11 with board 8",
       Counts({7, 3}),
       10,
       {{7, 1, 1}, {3, 11, 8}},
       15},
      {"a room of exactly five leaves no blank row", Counts({5, 2}), 7, {{5, 1, 1}, {2, 6, 6}}, 10},
      {"empty rooms are skipped", Counts({0, 4, 0, 6}), 10, {{4, 1, 1}, {6, 6, 5}}, 15},
      {"a room is cut where the boards run out, later rooms unused",
       Counts({6, 6, 6}),
       9,
       {{6, 1, 1}, {3, 11, 7}},
       15},
      {"one board in each of three rooms", Counts({1, 1, 1}), 3, {{1, 1, 1}, {1, 6, 2}, {1, 11, 3}}, 15},
      {"the sixteenth room is used", Counts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 16, {}, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoomTable table = LayOutRooms(c.counts, c.boards);
    // The sixteen-room case lists no triples and checks only the last room. Fifteen rooms of one
    // batch each come before it, so it starts on row 15 x 5 + 1 = 76 with board 16.
    if (c.boards == 16) {
      ASSERT_EQ(table.rooms.size(), 16U);
      EXPECT_EQ(Triples(table).back(), (std::array<int, 3>{1, 76, 16}));
    } else {
      EXPECT_EQ(Triples(table), c.rooms);
    }
    EXPECT_EQ(table.totalRows, c.totalRows);
  }
}

TEST(ResultLayoutTest, EveryBoardHasOneRowAndEveryRowAtMostOneBoard) {
  // The rooms take 10 + 5 + 15 = 30 rows; the third room holds boards 11 to 22 on rows 16 to 27.
  const RoomTable table = LayOutRooms(Counts({7, 3, 12}), 22);
  // Rows run from 1 to totalRows, so the row count is one above totalRows.
  const int rowCount = table.totalRows + 1;
  ASSERT_EQ(rowCount, 31);
  std::set<int> rows;
  for (int board = 1; board <= 22; ++board) {
    const int row = RowOfBoard(table, board, rowCount);
    ASSERT_GT(row, 0) << "board " << board;
    EXPECT_EQ(BoardOfRow(table, row), board);
    rows.insert(row);
  }
  EXPECT_EQ(rows.size(), 22U);
  // The blank rows that fill each room up to its batch of five.
  for (const int blank : {8, 9, 10, 14, 15, 28, 29, 30}) EXPECT_EQ(BoardOfRow(table, blank), 0) << blank;
  // Row 0 and the row past the last both have no board.
  EXPECT_EQ(BoardOfRow(table, 0), 0);
  EXPECT_EQ(BoardOfRow(table, 31), 0);
}

TEST(ResultLayoutTest, RowOfBoardTable) {
  // The first room uses rows 1 to 10 and the second rows 11 to 15, so totalRows is 15 and 16 is
  // the full row count.
  const RoomTable table = LayOutRooms(Counts({7, 3}), 10);
  struct Case {
    int board;
    int rowCount;
    int row;
  };
  const std::vector<Case> cases = {
      {1, 16, 1},   {7, 16, 7},   {8, 16, 11},  // the second room starts on a new batch
      {10, 16, 13},                             // a board of the last room, not only its first
      {0, 16, -1},  {11, 16, -1},               // before the first board, beyond the last
      {10, 13, -1},                             // a row not below the row count
  };
  for (const Case& c : cases) EXPECT_EQ(RowOfBoard(table, c.board, c.rowCount), c.row) << "board " << c.board;
  // An empty table has no board to find, so even board 1 gives -1.
  EXPECT_EQ(RowOfBoard(RoomTable{}, 1, 2), -1) << "no room in use";
}

TEST(ResultLayoutTest, TheCursorFollowsRoomBatchAndBoardOfItsRow) {
  // Boards 1 to 12 fill rows 1 to 12, and rows 13 to 15 are blank. Boards 13 to 15 fill rows 16 to
  // 18, and rows 19 and 20 are blank.
  const RoomTable table = LayOutRooms(Counts({12, 3}), 15);
  struct Case {
    int row;
    Cursor cursor;
  };
  const std::vector<Case> cases = {
      {1, {0, 0, 1, 1}},    {5, {0, 0, 5, 5}},    {6, {0, 1, 6, 6}},
      {12, {0, 2, 12, 12}}, {13, {0, 0, 0, 13}},  // a blank row: no board, batch 0
      {16, {1, 0, 13, 16}}, {18, {1, 0, 15, 18}}, {19, {1, 0, 0, 19}},
  };
  for (const Case& c : cases) EXPECT_EQ(CursorAt(table, c.row), c.cursor) << "row " << c.row;
}

TEST(ResultLayoutTest, ABatchEndsAfterFiveRowsOrAtTheRoomsLastBoard) {
  const RoomTable table = LayOutRooms(Counts({12, 3}), 15);
  struct Case {
    int row;
    int first;
    int last;
  };
  // Row 11 is in the first room's third batch, rows 11 to 15, but the batch ends at row 12, the
  // room's last board.
  const std::vector<Case> cases = {{3, 1, 5},
                                   {7, 6, 10},
                                   {11, 11, 12},
                                   {16, 16, 18},
                                   // a blank row counts with its room's first batch
                                   {14, 1, 5}};
  for (const Case& c : cases) {
    const RowSpan span = BatchRows(table, CursorAt(table, c.row));
    EXPECT_EQ(span.first, c.first) << "row " << c.row;
    EXPECT_EQ(span.last, c.last) << "row " << c.row;
  }
}

TEST(ResultLayoutTest, TheNextMissingResultIsSoughtInTheBatchThenFromTheNextBatch) {
  // 12 boards in room 1 (rows 1-12), 3 in room 2 (rows 16-18); 21 rows.
  const RoomTable table = LayOutRooms(Counts({12, 3}), 15);
  const int rowCount = table.totalRows + 1;
  std::set<int> missingRows = {2, 4, 9, 17};
  const MissingAt missing = [&missingRows](int row) { return missingRows.count(row) > 0; };

  // The search starts after the cursor's row, so from row 1 it finds 2 and from row 2 it finds 4.
  EXPECT_EQ(NextMissingInBatch(table, CursorAt(table, 1), missing), 2);
  EXPECT_EQ(NextMissingInBatch(table, CursorAt(table, 2), missing), 4);
  // Rows 1 to 5 are the first batch, and row 9 lies in the second, rows 6 to 10.
  EXPECT_EQ(NextMissingInBatch(table, CursorAt(table, 4), missing), -1) << "row 9 is in the next batch";
  EXPECT_EQ(NextMissingInBatch(table, CursorAt(table, 5), missing), -1) << "the batch's last row";

  // Enter looks from the batch after the cursor's on.
  EXPECT_EQ(NextMissingRow(table, CursorAt(table, 2), rowCount, missing, true), 9);
  // From row 9 the next batch is rows 11 to 12, which has nothing missing, so the search goes on
  // into the second room and finds row 17.
  EXPECT_EQ(NextMissingRow(table, CursorAt(table, 9), rowCount, missing, true), 17);
  // Past the end it starts once more from row 1, while results are missing.
  EXPECT_EQ(NextMissingRow(table, CursorAt(table, 17), rowCount, missing, true), 2);
  EXPECT_EQ(NextMissingRow(table, CursorAt(table, 17), rowCount, missing, false), -1);
  missingRows.clear();
  // With nothing missing, the search finds nothing even when it may start again from row 1.
  EXPECT_EQ(NextMissingRow(table, CursorAt(table, 1), rowCount, missing, false), -1);
}

TEST(ResultLayoutTest, FiveDataRowsAndTheHeaderFillTheGridExactly) {
  struct Case {
    int width;
    int height;
    std::array<int, 5> widths;
    int header;
    int data;
  };
  // 257 x 111 is the designed grid less its frame.
  const std::vector<Case> cases = {
      {257, 111, {20, 14, 102, 14, 102}, 20, 17},
      {256, 111, {19, 14, 102, 14, 102}, 20, 17},
      {400, 150, {19, 14, 174, 14, 174}, 24, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Each column has a one-pixel line after it, and the header and the five data rows each have
    // one too. For 257 x 111 that is 20+14+102+14+102 plus 5 lines = 257, and 20 + 1 + 5 x 18 =
    // 111.
    const GridSizes sizes = PlanResultGrid(c.width, c.height, 1);
    EXPECT_EQ(sizes.widths, c.widths);
    EXPECT_EQ(sizes.headerHeight, c.header);
    EXPECT_EQ(sizes.dataRowHeight, c.data);
    int total = 0;
    for (const int w : sizes.widths) total += w + 1;
    EXPECT_EQ(total, c.width) << "the columns and their lines fill the width";
    EXPECT_EQ(sizes.headerHeight + 1 + BatchSize * (sizes.dataRowHeight + 1), c.height);
  }
  // A larger font widens the number and result columns; the names shrink.
  const GridSizes wide = PlanResultGrid(257, 111, 1, 40, 20);
  // With the two extra font arguments, the first column is 36 wide and the result columns 20. The
  // two name columns share what is left: (257 - 5 - 36 - 40) / 2 = 88.
  EXPECT_EQ(wide.widths, (std::array<int, 5>{36, 20, 88, 20, 88}));
  // A pane too narrow for names leaves them 0, never below.
  EXPECT_EQ(PlanResultGrid(30, 60, 1).widths[ResultColumns::BlackName], 0);
}

TEST(ResultLayoutTest, KeyMapGivesBothPlayersTheirTextsAndCodes) {
  struct Case {
    char key;
    bool whiteColumn;
    const char* blackText;
    ResultCode black;
    const char* whiteText;
    ResultCode white;
  };
  using enum ResultCode;
  const std::vector<Case> cases = {
      {'1', false, "1", Win, "0", Loss},
      {'1', true, "0", Loss, "1", Win},
      {'0', false, "0", Loss, "1", Win},
      {'0', true, "1", Win, "0", Loss},
      {'F', false, "F", WonByDefault, "D", LostByDefault},
      {'f', true, "D", LostByDefault, "F", WonByDefault},
      {'D', false, "D", LostByDefault, "F", WonByDefault},
      {'d', true, "F", WonByDefault, "D", LostByDefault},
      {'j', false, "J", Jigo, "J", Jigo},
      {'J', true, "J", Jigo, "J", Jigo},
      {'u', false, "U", Unresolved, "U", Unresolved},
      {'U', true, "U", Unresolved, "U", Unresolved},
      {'v', false, "V", Void, "V", Void},
      {'V', true, "V", Void, "V", Void},
      {'_', false, "_", NoResult, "_", NoResult},
      {'_', true, "_", NoResult, "_", NoResult},
  };
  for (const Case& c : cases) {
    // The trace names the key and the column, so a failing case can be told apart among the
    // sixteen.
    SCOPED_TRACE(std::string(1, c.key) + (c.whiteColumn ? " in White's column" : " in Black's column"));
    const ResultKey key = MapResultKey(c.key, c.whiteColumn);
    // In White's column a key gives White's result, and Black gets the opposite. F and D are
    // mirrors, and J, U, V and _ are the same for both players.
    EXPECT_TRUE(key.accepted);
    EXPECT_EQ(key.blackText, c.blackText);
    EXPECT_EQ(key.blackCode, c.black);
    EXPECT_EQ(key.whiteText, c.whiteText);
    EXPECT_EQ(key.whiteCode, c.white);
  }
}

TEST(ResultLayoutTest, EveryOtherKeyIsRefused) {
  // All 256 byte values are tried, the ones above 127 included, so any key outside the accepted
  // set must come back refused with an empty text and NoResult.
  for (int code = 0; code < 256; ++code) {
    const char key = static_cast<char>(code);
    if (std::string("10FfDdJjUuVv_").find(key) != std::string::npos) continue;
    const ResultKey result = MapResultKey(key, false);
    EXPECT_FALSE(result.accepted) << "key " << code;
    EXPECT_TRUE(result.blackText.empty());
    EXPECT_EQ(result.blackCode, ResultCode::NoResult);
  }
}

}  // namespace
