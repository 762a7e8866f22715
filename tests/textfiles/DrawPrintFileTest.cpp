/*
 * Exercises the draw and results print files that DrawResPriFile writes for round 3 of the small
 * tournament. The fixture lays three boards into TheTourMaster.Boards, whose entry 0 is an unused
 * placeholder, and sets handicaps on round 3 games; WriteFile picks the file name by kind, writes
 * Boards.size() - 1 boards, commits and reads the bytes back. Further tests isolate the room
 * lines, including what the writer stores back into the room counts, HandicapText, PlayerText
 * under each name style, and the right-aligned board numbers.
 */
#include "textfiles/PrintFiles.h"

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using TextTest::BuildSmallTour;
using TextTest::CrLfLines;
using TextTest::Slot;
using TextTest::SplitCrLf;

// Short names for the two kinds a DrawResPriFile is built with; WriteFile also chooses the output
// file from them.
constexpr int Draw = DrawResPriFile::DrawKind;
constexpr int Results = DrawResPriFile::ResultsKind;

// Stones and komi of a player's game of round 3, in quarter units.
void SetHandicap(int slot, int stones, int komi) {
  // Round 3 is index 2; .at throws if the player has fewer games.
  GGame& game = Slot(slot).games.at(2);
  game.stones = static_cast<std::int8_t>(stones);
  game.komi = static_cast<std::int16_t>(komi);
}

class DrawPrintFileTest : public TextTest::TextFileTest {
 protected:
  // The small tournament's round 3 on three boards: 1-3 with two stones,
  // 2-5 with 6.5 komi, and player 4 facing a place that names no player.
  void SetUp() override {
    TextFileTest::SetUp();
    BuildSmallTour();
    // Entry 0 is a placeholder, so three boards follow; 99 names no player, so board 3's white
    // side prints "? ?".
    TheTourMaster.Boards = {{0, 0}, {1, 3}, {2, 5}, {4, 99}};
    // Handicaps are mirrored in quarter units: Black +8 against White -8 prints "2 stones"; komi
    // 26 against -26 on board 2 prints "0 st + 6 komi".
    SetHandicap(1, 8, 0);
    SetHandicap(3, -8, 0);
    SetHandicap(2, 0, 26);
    SetHandicap(5, 0, -26);
    // Player 4 also gets 8 stones, yet board 3 shows no handicap because its opposing entry names
    // nobody.
    SetHandicap(4, 8, 0);
  }

  // Writes the file of a kind as the Print Shop command does; reads it back.
  static std::string WriteFile(int kind) {
    const auto file = AppPath(kind == Draw ? FileNames::DrawPrintFile : FileNames::ResultsPrintFile);
    DrawResPriFile writer(kind, file, &TheTourMaster);
    // Boards.size() - 1 skips the placeholder: four entries give three boards.
    writer.Write(static_cast<int>(TheTourMaster.Boards.size()) - 1);
    writer.Commit();
    return TestSupport::ReadFileBytes(file);
  }

  static void SetResult(int slot, ResultCode result) { Slot(slot).games.at(2).result = result; }
};

TEST_F(DrawPrintFileTest, DrawFileShowsScoresBroughtIntoTheRoundAndNoResults) {
  SetResult(1, ResultCodes::Win);  // a result already in: the draw does not show it
  SetResult(3, ResultCodes::Loss);

  // In draw mode every result cell stays "_" even where a result is entered, and the bracketed
  // score is the one brought into round 3.
  EXPECT_EQ(WriteFile(Draw), CrLfLines({
                                 "ROUND\t3\tDRAW\tSpring Cup\t2024",
                                 "ROOMS\t1\tBOARDS\t3",
                                 "ROOM\t1\tBOARDS\t1\tTO\t3",
                                 "BOARD\tBLACK\tHANDICAP\tWHITE",
                                 "  1\t_\tAnn Brown (4)\t2 stones\t_\tCy Dale (0\xBD)",
                                 "  2\t_\tBen Clark (0\xBD)\t0 st + 6 komi\t_\tEd Ford (-4)",
                                 "  3\t_\tDi Evans (-12)\t\t_\t? ?",
                             }));
}

TEST_F(DrawPrintFileTest, ResultsFileShowsResultsAndScoresAfterTheRound) {
  SetResult(1, ResultCodes::Win);
  SetResult(3, ResultCodes::Loss);
  SetResult(2, ResultCodes::WonByDefault);
  SetResult(5, ResultCodes::LostByDefault);

  // Results replace "_" with each side's character (1 win, 0 loss, f won by default, d lost by
  // default) and the bracket shows the score after the round: Ann Brown's 4 becomes 5, Ben Clark's
  // 0½ becomes 1½; board 3's black prints "?" and the empty white side keeps "_".
  EXPECT_EQ(WriteFile(Results), CrLfLines({
                                    "ROUND\t3\tRESULTS\tSpring Cup\t2024",
                                    "ROOMS\t1\tBOARDS\t3",
                                    "ROOM\t1\tBOARDS\t1\tTO\t3",
                                    "BOARD\tBLACK\tHANDICAP\tWHITE",
                                    "  1\t1\tAnn Brown (5)\t2 stones\t0\tCy Dale (0\xBD)",
                                    "  2\tf\tBen Clark (1\xBD)\t0 st + 6 komi\td\tEd Ford (-4)",
                                    "  3\t?\tDi Evans (-12)\t\t_\t? ?",
                                }));
}

TEST_F(DrawPrintFileTest, RoomLinesNumberRoomsByTheirPlaceAndKeepTheirOwnCounts) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> rooms;  // room (from 1) and its boards
    int boards;                              // boards of the round
    std::vector<std::string> lines;          // lines 1 to rooms + 1
  };
  // Rooms keep their own board counts whatever the round holds: with 25 boards room 2 still spans
  // 21 to 30, and with 40 boards the last ten get no room line.
  const Case cases[] = {
      {"two rooms apart",
       {{2, 4}, {5, 6}},
       10,
       {"ROOMS\t2\tBOARDS\t10", "ROOM\t2\tBOARDS\t1\tTO\t4", "ROOM\t5\tBOARDS\t5\tTO\t10"}},
      {"rooms beyond the round",
       {{1, 20}, {2, 10}},
       25,
       {"ROOMS\t2\tBOARDS\t25", "ROOM\t1\tBOARDS\t1\tTO\t20", "ROOM\t2\tBOARDS\t21\tTO\t30"}},
      {"rooms short of the round",
       {{1, 20}, {2, 10}},
       40,
       {"ROOMS\t2\tBOARDS\t40", "ROOM\t1\tBOARDS\t1\tTO\t20", "ROOM\t2\tBOARDS\t21\tTO\t30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears every room first so only the case's rooms hold boards.
    TheTourMaster.boardsPerRoom.fill(0);
    for (const auto& [room, boards] : c.rooms) TheTourMaster.boardsPerRoom.at(room - 1) = boards;
    // boards + 1 entries because entry 0 is the placeholder.
    TheTourMaster.Boards.assign(static_cast<std::size_t>(c.boards) + 1, GBoard{});

    const std::vector<std::string> lines = SplitCrLf(WriteFile(Draw));

    // The round header comes first and the board heading follows the room lines, hence the + 2.
    ASSERT_GE(lines.size(), c.lines.size() + 2);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + c.lines.size()), c.lines);
    EXPECT_EQ(lines[c.lines.size() + 1], "BOARD\tBLACK\tHANDICAP\tWHITE");
    // Writing also stores in roomCount the number of rooms holding boards.
    EXPECT_EQ(TheTourMaster.roomCount, static_cast<int>(c.rooms.size()));
  }
}

TEST_F(DrawPrintFileTest, WithNoRoomInUseRoomOneTakesEveryBoardAndKeepsThem) {
  TheTourMaster.boardsPerRoom.fill(0);
  TheTourMaster.roomCount = 0;

  // With no room holding boards, writing the draw gives all three boards to room 1 and leaves that
  // in the master.
  WriteFile(Draw);

  EXPECT_EQ(TheTourMaster.roomCount, 1);
  EXPECT_EQ(TheTourMaster.boardsPerRoom[0], 3);
}

TEST_F(DrawPrintFileTest, HandicapTextStatesWholeStonesAndPointsOfBlack) {
  struct Case {
    int stones;  // quarter units, as the draw signs them for Black
    int komi;    // quarter points
    const char* text;
  };
  // Only whole stones print: 3 quarters gives empty text, one stone without komi reads "no komi",
  // komi 26 prints as "+ 6" and -26 as "- 6"; zero stones with zero komi and negative stones
  // (White's side) give nothing.
  const Case cases[] = {
      {8, 0, "2 stones"},
      {4, 0, "no komi"},
      {4, 8, "1 st + 2 komi"},
      {3, 2, ""},
      {0, -26, "0 st - 6 komi"},
      {0, 26, "0 st + 6 komi"},
      {0, 0, ""},
      {-8, 0, ""},
  };
  DrawResPriFile writer(Draw, "", &TheTourMaster);
  for (const Case& c : cases) {
    SetHandicap(1, c.stones, c.komi);
    // The second argument is the opposing entry, as the messages below show; 8 stones and no komi
    // against entry 3 gives "2 stones".
    EXPECT_EQ(writer.HandicapText(1, 3), c.text) << c.stones << " stones, komi " << c.komi;
  }
  SetHandicap(1, 8, 0);
  EXPECT_EQ(writer.HandicapText(1, 0), "") << "an empty place";
  EXPECT_EQ(writer.HandicapText(1, 99), "") << "a place naming no player";
  // currentRound 0 blanks the text even though round 3's game still holds 8 stones.
  TheTourMaster.currentRound = 0;
  EXPECT_EQ(writer.HandicapText(1, 3), "") << "before the first round";
}

TEST_F(DrawPrintFileTest, PlayerTextFollowsTheNameStyle) {
  struct Case {
    int style;
    const char* name;
    const char* text;
  };
  // Style 0 adds the score, 1 the grade, 2 nothing; "Brown,Ann" turns into "Ann Brown", while
  // "9999" leaves the name part empty.
  const Case cases[] = {
      {0, "Brown,Ann", "Ann Brown (4)"},
      {1, "Brown,Ann", "Ann Brown (5d)"},
      {2, "Brown,Ann", "Ann Brown"},
      {0, "9999", " (4)"},
      {1, "9999", " (5d)"},
      {2, "9999", ""},
  };
  DrawResPriFile writer(Draw, "", &TheTourMaster);
  for (const Case& c : cases) {
    ThePrefs.NameStyle = c.style;
    Slot(1).name = c.name;
    EXPECT_EQ(writer.PlayerText(&Slot(1)), c.text) << "style " << c.style << ", " << c.name;
  }
}

TEST_F(DrawPrintFileTest, BoardNumbersAreRightAlignedInThreeAndABlankNameStaysEmpty) {
  // A name of blanks only must leave the header's name field empty.
  TheTourMaster.name = std::string(24, ' ');
  // 101 entries give 100 boards, enough to reach a three-digit board number.
  TheTourMaster.Boards.assign(101, GBoard{});

  const std::vector<std::string> lines = SplitCrLf(WriteFile(Draw));

  ASSERT_EQ(lines.size(), 4u + 100u);
  EXPECT_EQ(lines[0], "ROUND\t3\tDRAW\t\t2024");
  // Board 5: numbers pad to width three, and empty boards print "? ?" on both sides with no
  // handicap.
  EXPECT_EQ(lines[4 + 4], "  5\t_\t? ?\t\t_\t? ?");
  EXPECT_EQ(lines[4 + 11], " 12\t_\t? ?\t\t_\t? ?");
  EXPECT_EQ(lines[4 + 99], "100\t_\t? ?\t\t_\t? ?");
}

}  // namespace
