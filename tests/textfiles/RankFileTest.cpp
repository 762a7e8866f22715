/*
 * Tests the rank order that rank list writers share and the standard rank list StdRankFile writes.
 * RecordingFile overrides the header and player hooks, so the calls BuildRankList makes can be
 * compared without a file: each records whether a new place starts, the listing index, the place
 * and the player number. EntryTour sets up players before round 1, where entry score and grade
 * alone decide; WriteStd writes a real list and reads it back, and Field and FieldCount pick TAB
 * fields out of it. Later tests cover code-file warnings, column layouts under the club, country
 * and tie-break settings, and the cell of each result.
 */
#include "textfiles/RankFile.h"

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TextTest::BuildSmallTour;
using TextTest::Slot;

// What the rank order hands to a writer, call by call.
struct Call {
  // True when this player opens a place; false when tied with the one before.
  bool newPlace;
  // Position in the listing, counting from 1, whether or not the place is shared.
  int index;
  // The place given; tied players repeat the place of the first of them.
  int place;
  // The player's number, taken from player->number.
  int slot;
  // Defaulted equality lets EXPECT_EQ compare whole vectors of calls.
  bool operator==(const Call&) const = default;
};

// Records the driver's calls instead of writing lines.
class RecordingFile : public RankFile {
 public:
  // An empty path and the global tournament; constructing it already reads the code files, which
  // the code file tests rely on.
  RecordingFile() : RankFile("", &TheTourMaster) {}

  int countAtHeader = -1;
  std::vector<Call> calls;

 protected:
  // Records Count() as seen when the header is written, so RankCalls can require it to equal the
  // final count.
  void WriteHeader() override { countAtHeader = Count(); }
  void WritePlayer(bool newPlace, int index, int place, GPlayer* player) override {
    calls.push_back({newPlace, index, place, player->number});
  }
};

std::vector<Call> RankCalls() {
  RecordingFile file;
  file.BuildRankList();
  // The header must already know how many players will follow.
  EXPECT_EQ(file.countAtHeader, file.Count());
  return file.calls;
}

// Four players at round 0: entry scores and grades decide alone.
void EntryTour(const std::vector<std::tuple<int, GradeCode>>& entries) {
  // Starts from a fresh master so cases do not share players.
  ResetTheTourMaster();
  TheTourMaster.rules.rounds = 2;
  // One player slot per entry, filled from slot 1 in order.
  TheTourMaster.ReBuild(static_cast<std::uint32_t>(entries.size()));
  int slot = 0;
  for (const auto& [entry, grade] : entries) {
    GPlayer& player = Slot(++slot);
    player.state = PlayerStates::Registered;
    player.name = std::string(1, static_cast<char>('A' + slot)) + "name,Test";
    player.club = "NOC";
    player.country = "XX";
    // Entry scores are quarter points: 40 is 10 points, 32 is 8.
    player.entryScore = static_cast<QuarterPoints>(entry);
    player.grade = grade;
  }
}

std::string WriteStd() {
  const auto file = TestSupport::TestFolder() / "list.rnk";
  StdRankFile writer(file, &TheTourMaster);
  writer.BuildRankList();
  writer.Commit();
  return TestSupport::ReadFileBytes(file);
}

// Field k (from 1) of line n (from 1) of a TAB-separated text file.
std::string Field(const std::string& text, int line, int k) {
  const std::string row = TextTest::SplitCrLf(text).at(static_cast<std::size_t>(line - 1));
  // Starting with one empty field keeps empty fields: a row with no TAB is one field and two
  // adjacent TABs make an empty one between them.
  std::vector<std::string> fields(1);
  for (char c : row) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  // .at throws on a field past the end, so a wrong index fails the test instead of reading
  // garbage.
  return fields.at(static_cast<std::size_t>(k - 1));
}

int FieldCount(const std::string& text, int line) {
  const std::string row = TextTest::SplitCrLf(text).at(static_cast<std::size_t>(line - 1));
  // N TABs separate N + 1 fields.
  return 1 + static_cast<int>(std::count(row.begin(), row.end(), '\t'));
}

using RankFileTest = TextTest::TextFileTest;
using StdRankFileTest = TextTest::TextFileTest;

}  // namespace

// --- The rank order and its places ---------------------------------------------

TEST_F(RankFileTest, EqualTieKeysShareThePlaceOfTheFirst) {
  // 10, 10, 10 and 8 points, tie-break values all 0 before round 1.
  EntryTour({{40, -4}, {32, -4}, {40, -8}, {40, -12}});
  // Slots 1, 3 and 4 tie on 10 points and are listed in that order, 3 and 4 reusing place 1; slot
  // 2 with 8 points is listed fourth and takes place 4, not 2.
  EXPECT_EQ(RankCalls(),
            (std::vector<Call>{{true, 1, 1, 1}, {false, 2, 1, 3}, {false, 3, 1, 4}, {true, 4, 4, 2}}));
}

TEST_F(RankFileTest, GradeOrdersATieButNeverSplitsThePlace) {
  // Both enter with 0: slot 2 (grade 0) is listed before slot 1 (grade -8), yet both stay on place
  // 1.
  EntryTour({{0, -8}, {0, 0}});
  EXPECT_EQ(RankCalls(), (std::vector<Call>{{true, 1, 1, 2}, {false, 2, 1, 1}}));
}

TEST_F(RankFileTest, EachTieBreakCanSplitAPlace) {
  // Players 2 and 3 agree on score, WINS and CUSP but not on SOS.
  struct Case {
    TieBreak first;
    TieBreak second;
    std::vector<Call> calls;
  };
  // With Wins and Cusp, or no tie-break at all, slots 2 and 3 share place 2; SOS tells them apart,
  // giving places 2 and 3. Place 4 goes to slot 5 ahead of slot 4 in every case.
  const std::vector<Case> cases = {
      {TieBreaks::Wins,
       TieBreaks::Cusp,
       {{true, 1, 1, 1}, {true, 2, 2, 2}, {false, 3, 2, 3}, {true, 4, 4, 5}, {true, 5, 5, 4}}},
      {TieBreaks::Wins,
       TieBreaks::Sos,
       {{true, 1, 1, 1}, {true, 2, 2, 2}, {true, 3, 3, 3}, {true, 4, 4, 5}, {true, 5, 5, 4}}},
      {TieBreaks::None,
       TieBreaks::None,
       {{true, 1, 1, 1}, {true, 2, 2, 2}, {false, 3, 2, 3}, {true, 4, 4, 5}, {true, 5, 5, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.first) + "/" + testing::PrintToString(c.second));
    // Rebuilds the tournament each case so each rule change starts from the same state.
    BuildSmallTour();
    TheTourMaster.rules.tieBreak1 = c.first;
    TheTourMaster.rules.tieBreak2 = c.second;
    EXPECT_EQ(RankCalls(), c.calls);
  }
}

TEST_F(RankFileTest, NobodyListedGivesTheHeaderAlone) {
  EntryTour({{0, 0}, {4, 0}});
  for (int slot = 1; slot <= 2; ++slot) {
    // With every game NotPlaying the player is left out of the list.
    for (GGame& game : Slot(slot).games) game.result = ResultCodes::NotPlaying;
  }
  RecordingFile file;
  file.BuildRankList();
  // Count is 0 at the header and no player call follows.
  EXPECT_EQ(file.countAtHeader, 0);
  EXPECT_TRUE(file.calls.empty());
}

// --- The code files ------------------------------------------------------------

TEST_F(RankFileTest, EachMissingCodeFileShowsOneBoxClubFirst) {
  const std::string noClub = Tools::LoadText(TextId::NoClubCodeFile);
  const std::string noLand = Tools::LoadText(TextId::NoLandCodeFile);
  // Fixing the texts here makes the box comparisons below check the wording too.
  ASSERT_EQ(noClub, "No club file 'GoClubCode.kpi'\nReverting to internal codes");
  ASSERT_EQ(noLand, "No country file 'GoLandCode.kpi'\nReverting to internal codes");
  struct Case {
    bool club;
    bool land;
    std::vector<std::string> boxes;
  };
  // Each missing file shows one box; with both missing the club box comes first.
  const std::vector<Case> cases = {
      {false, false, {noClub, noLand}}, {true, false, {noLand}}, {false, true, {noClub}}, {true, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.club) + std::to_string(c.land));
    TextTest::RemoveCodeFiles();
    if (c.club) TestSupport::WriteFileBytes(AppPath(FileNames::ClubCodeFile), "AMB=Amber\r\n");
    if (c.land) TestSupport::WriteFileBytes(AppPath(FileNames::LandCodeFile), "AR=Arland\r\n");
    // Clears earlier boxes so only those raised by this construction are compared.
    ui.clear();
    // Construction alone raises the boxes; no list needs to be built.
    RecordingFile file;
    EXPECT_EQ(ui.boxTexts(), c.boxes);
    for (const auto& box : ui.boxes()) EXPECT_EQ(box.caption, "OPERATOR ERROR");
  }
}

TEST_F(RankFileTest, UnreadableCodeFileStopsTheWriter) {
  // A directory at the club file path cannot be opened as a file and must raise an operator error
  // naming that.
  std::filesystem::create_directory(AppPath(FileNames::ClubCodeFile));
  try {
    RecordingFile file;
    FAIL() << "no error raised";
  } catch (const ToolsGUI::ETour& e) {
    EXPECT_EQ(e.errorClass(), ErrorClasses::Operator);
    EXPECT_NE(std::string(e.what()).find("Cannot open file"), std::string::npos);
  }
  // Removes the directory so later tests find the path free.
  std::filesystem::remove(AppPath(FileNames::ClubCodeFile));
}

// --- The standard rank list ----------------------------------------------------

TEST_F(StdRankFileTest, WholeFileOfTheSmallTournament) {
  BuildSmallTour();
  TextTest::WriteCodeFiles();
  ThePrefs.ClubStyle = PrefsMaster::Styles::Named;
  ThePrefs.LandStyle = PrefsMaster::Styles::Code;
  // The header ends with a code: club style 2, land style 1, then 1 for each tie-break in use. Cy
  // Dale ties Ben Clark, so his place field is empty; round cells show the opponent's listed
  // position and result, "..." for no opponent.
  const std::string expected = TextTest::CrLfLines({
      "RANK LIST\tROUND\t3\tSpring Cup\t2024\tPLAYERS\t5\t2111",
      "pos\tnum\tname\tgrade\tclub/country\t\t  1\t  2\t  3\twin\tmms\twins \tcusp ",
      "   1\t   1\tAnn Brown\t 5d\tAmber\tARL\t   5+\t   2-\t   3?\t 1 \t   4 \t   1 \t   3 ",
      "   2\t   2\tBen Clark\t 1k\tBirch\tBV\t   3=\t   1+\t   4?\t 1\xBD\t   0\xBD\t   1\xBD\t   3\xBD",
      "\t   3\tCy Dale\t 1k\tAmber\tARL\t   2=\t   5+\t   1?\t 1\xBD\t   0\xBD\t   1\xBD\t   3\xBD",
      "   4\t   4\tEd Ford\t 5k\tCedar\tARL\t   ...\t   ...\t   2?\t 0 \t  -4 \t   0 \t   0 ",
      "   5\t   5\tDi Evans\t12k\tBirch\tBV\t   1-\t   3-\t   ...\t 0 \t -12 \t   0 \t   0 ",
  });
  EXPECT_EQ(WriteStd(), expected);
  // Both code files are present, so no warning box appears.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(StdRankFileTest, RoundZeroHasNoRoundColumns) {
  BuildSmallTour();
  TheTourMaster.currentRound = 0;
  const std::string text = WriteStd();
  EXPECT_EQ(Field(text, 1, 3), "0");
  const auto lines = TextTest::SplitCrLf(text);
  ASSERT_EQ(lines.size(), 7u);
  // Before round 1 the three round columns vanish, leaving ten fields on every line, and the win
  // column follows the location fields directly.
  for (int n = 2; n <= 7; ++n) EXPECT_EQ(FieldCount(text, n), 10) << "line " << n;
  EXPECT_EQ(Field(text, 2, 7), "win");
  // Before round 1 the score is the entry score: 12 for Ann Brown.
  EXPECT_EQ(Field(text, 3, 8), "   3 ");
}

TEST_F(StdRankFileTest, LocationHeadsAndFieldsFollowTheStyles) {
  struct Case {
    int club;
    int land;
    const char* code;
    std::array<const char*, 2> heads;
    std::array<const char*, 2> fordWithFiles;     // Ed Ford: club Cedar (not in the file), Arland
    std::array<const char*, 2> fordWithoutFiles;  // the tournament's own codes
  };
  const std::vector<Case> cases = {
      {0, 0, "0011", {"", ""}, {"", ""}, {"", ""}},
      {0, 1, "0111", {"", "country"}, {"", "ARL"}, {"", "AR"}},
      {0, 2, "0211", {"", "country"}, {"", "Arland"}, {"", "Arland"}},
      {1, 0, "1011", {"club", ""}, {"???", ""}, {"CED", ""}},
      {1, 1, "1111", {"location", ""}, {"???", "ARL"}, {"CED", "AR"}},
      {1, 2, "1211", {"club/country", ""}, {"???", "Arland"}, {"CED", "Arland"}},
      {2, 0, "2011", {"club", ""}, {"Cedar", ""}, {"Cedar", ""}},
      {2, 1, "2111", {"club/country", ""}, {"Cedar", "ARL"}, {"Cedar", "AR"}},
      {2, 2, "2211", {"club", "country"}, {"Cedar", "Arland"}, {"Cedar", "Arland"}},
      {3, 5, "3511", {"", ""}, {"???", "??"}, {"???", "??"}},
  };
  for (const Case& c : cases) {
    for (bool files : {true, false}) {
      SCOPED_TRACE(std::to_string(c.club) + std::to_string(c.land) + (files ? " with files" : " without"));
      BuildSmallTour();
      if (files) {
        TextTest::WriteCodeFiles();
      } else {
        TextTest::RemoveCodeFiles();
      }
      ThePrefs.ClubStyle = c.club;
      ThePrefs.LandStyle = c.land;
      const std::string text = WriteStd();
      // The header code begins with the two style digits.
      EXPECT_EQ(Field(text, 1, 8), c.code);
      EXPECT_EQ(Field(text, 2, 5), c.heads[0]);
      EXPECT_EQ(Field(text, 2, 6), c.heads[1]);
      const auto& ford = files ? c.fordWithFiles : c.fordWithoutFiles;
      EXPECT_EQ(Field(text, 6, 5), ford[0]);
      EXPECT_EQ(Field(text, 6, 6), ford[1]);
    }
  }
}

TEST_F(StdRankFileTest, TieBreakColumnsFollowTheRules) {
  struct Case {
    TieBreak first;
    TieBreak second;
    const char* codeEnd;
    std::array<const char*, 2> heads;
    std::array<const char*, 2> annBrown;
  };
  // The last two code digits mark which tie-breaks are used; a None tie-break keeps its column but
  // leaves it empty, so every player line still has 13 fields.
  const std::vector<Case> cases = {
      {TieBreaks::None, TieBreaks::None, "00", {"", ""}, {"", ""}},
      {TieBreaks::None, TieBreaks::Cusp, "01", {"", "cusp "}, {"", "   3 "}},
      {TieBreaks::Sos, TieBreaks::None, "10", {"sos  ", ""}, {" -11 ", ""}},
      {TieBreaks::Cuss, TieBreaks::Sosos, "11", {"cuss ", "ssos"}, {"  12 ", " -14\xBD"}},
      {TieBreaks::Sodos, TieBreaks::Wins, "11", {"sdos", "wins "}, {" -12 ", "   1 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.first) + "/" + testing::PrintToString(c.second));
    BuildSmallTour();
    TheTourMaster.rules.tieBreak1 = c.first;
    TheTourMaster.rules.tieBreak2 = c.second;
    const std::string text = WriteStd();
    EXPECT_EQ(Field(text, 1, 8).substr(2), c.codeEnd);
    EXPECT_EQ(Field(text, 2, 12), c.heads[0]);
    EXPECT_EQ(Field(text, 2, 13), c.heads[1]);
    EXPECT_EQ(Field(text, 3, 12), c.annBrown[0]);
    EXPECT_EQ(Field(text, 3, 13), c.annBrown[1]);
    EXPECT_EQ(FieldCount(text, 3), 13);
  }
}

TEST_F(StdRankFileTest, RoundCellOfEachResult) {
  BuildSmallTour();
  StdRankFile writer("", &TheTourMaster);
  // Building the list first lets RoundText turn an opponent's number into the position where that
  // opponent is listed.
  writer.BuildRankList();
  struct Case {
    ResultCode result;
    const char* cell;
  };
  const std::vector<Case> cases = {
      {ResultCodes::Loss, "   4-"},          {ResultCodes::Jigo, "   4="},
      {ResultCodes::Win, "   4+"},           {ResultCodes::Unresolved, "   4u"},
      {ResultCodes::LostByDefault, "   4d"}, {ResultCodes::WonByDefault, "   4f"},
      {ResultCodes::Void, "   4v"},          {ResultCodes::NotPlaying, "   4_"},
      {ResultCodes::NoResult, "   4?"},      {FromByte<ResultCode>(3), "   4?"},
  };
  GGame game;
  game.opponent = 5;  // Ed Ford, listed 4th
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    game.result = c.result;
    // Unknown code 3 falls back to "?" like NoResult.
    EXPECT_EQ(writer.RoundText(game), c.cell);
  }
  // No opponent gives "..." instead of a position and result.
  game.opponent = 0;
  EXPECT_EQ(writer.RoundText(game), "   ...");
  // Grey is not listed but still has a place behind the listed players.
  game.opponent = 6;
  game.result = ResultCodes::Win;
  EXPECT_EQ(writer.RoundText(game), "   6+");
}
