#include "textfiles/RatingFile.h"

#include "TextFixtures.h"
#include "common/TestFolder.h"
#include "model/TourMaster.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <sstream>
#include <string>
#include <vector>

namespace {

using GoRRankFileTest = TextTest::TextFileTest;

// The rating club codes: Amber and Birch, no line for Cedar.
const QStringList RatingClubs = {"A1\tAmber", "B2\tBirch"};

// Expected column head: the fixed columns, the two tie-break heads, then a cell of ten characters
// per round; with WINS CUSP and 3 rounds it ends "WINS CUSP        1         2         3  ".
std::string HeadOf(const char* tieHeads, int rounds) {
  std::string head = ";POSN NAME                       GR CO CLU    MMS WIN     ";
  head += tieHeads;
  for (int r = 1; r <= rounds; ++r) head += "       " + std::to_string(r) + "  ";
  return head;
}

// Builds the rating lines of the master with the rating club codes, and
// writes them to the writer's own file.
std::vector<std::string> WriteRating(const QStringList* clubs = &RatingClubs) {
  // The path given here is not where the file goes: the writer derives spring.h9 from the master's
  // spring.kpf, which is why the read below names that file.
  GoRRankFile writer("ignored.h9", &TheTourMaster);
  writer.SetRatingClubs(clubs);
  writer.BuildRankList();
  writer.Commit();
  return TextTest::SplitCrLf(TestSupport::ReadFileBytes(TestSupport::TestFolder() / "spring.h9"));
}

// The blank-separated words of a line, as the rating list reads it.
std::vector<std::string> WordsOf(const std::string& line) {
  // Reading with >> skips any run of blanks, so only the order of the words counts, not the
  // padding.
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

TEST_F(GoRRankFileTest, OnlyTheFileNameLosesItsExtension) {
  TextTest::BuildSmallTour();
  // The dot in "club.2026" is not taken for an extension: a name without one gets ".h9" added, and
  // ".kpf" is replaced.
  TheTourMaster.fileName = "/tours/club.2026/spring";
  EXPECT_EQ(GoRRankFile("ignored.h9", &TheTourMaster).FileName(),
            std::filesystem::path("/tours/club.2026/spring.h9"));
  TheTourMaster.fileName = "/tours/club.2026/spring.kpf";
  EXPECT_EQ(GoRRankFile("ignored.h9", &TheTourMaster).FileName(),
            std::filesystem::path("/tours/club.2026/spring.h9"));
}

TEST_F(GoRRankFileTest, WholeFileOfTheSmallTournament) {
  TextTest::BuildSmallTour();
  TextTest::WriteCodeFiles();
  GoRRankFile writer("ignored.h9", &TheTourMaster);
  // The name comes from the master's file name, not from the constructor's first argument.
  EXPECT_EQ(writer.FileName(), TestSupport::TestFolder() / "spring.h9");
  writer.SetRatingClubs(&RatingClubs);
  writer.BuildRankList();
  writer.Commit();
  const std::string expected = TextTest::CrLfLines({
      ";CL[X]",
      ";EV[tourname]",
      ";PC[UK, place]",
      ";DT[2011-mm-d1,2011-mm-d2]",
      ";HA[H9]",
      ";KM[7.5]",
      ";TM[70]",
      ";McMahon Bar 4d  players 1",
      ";POSN NAME                       GR CO CLU    MMS WIN     WINS CUSP        1         2         3  ",
      "   1 Brown Ann                   5d ARL A1    34   1      1     3      5+/w9     2-/w3        0?0  ",
      "   2 Clark Ben                   1k BV B2    30\xBD  1\xBD     1\xBD    3\xBD     3=/b0     1+/b3     "
      "   0?0  ",
      "   3 Dale Cy                     1k ARL A1    30\xBD  1\xBD     1\xBD    3\xBD     2=/w0     5+/b0    "
      "    0?0  ",
      "   4 Ford Ed                     5k ARL ????    26   0      0     0         0=0        0=0        0?0 "
      " ",
      "   5 Evans Di                   12k BV B2    18   0      0     0      1-/b9     3-/w0        0=0  ",
      "",
  });
  EXPECT_EQ(TestSupport::ReadFileBytes(TestSupport::TestFolder() / "spring.h9"), expected);
}

TEST_F(GoRRankFileTest, OwnCodesWithoutCodeFilesOrRatingClubs) {
  TextTest::BuildSmallTour();
  // With null rating clubs and no code files, the tournament's own codes AR and AMB fill the
  // country and club columns. The file is still written after two message boxes are raised.
  const auto lines = WriteRating(nullptr);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[9].substr(32, 11), " 5d AR AMB ");
  EXPECT_EQ(lines[10].substr(32, 11), " 1k BO BIR ");
  EXPECT_EQ(ui.boxes().size(), 2u);
}

TEST_F(GoRRankFileTest, LongNameIsKeptWholeAndABlankPartsItFromTheGrade) {
  // Di Evans (12k, listed 5th) renamed; the position and name fill 31
  // columns at most before the blank that parts them from the grade.
  struct Case {
    const char* name;
    std::string start;  // the line up to the blank after the grade
    std::vector<std::string> nameWords;
  };
  // Commas become a blank, inner blanks become underscores and blanks at the ends go. The first
  // name fills exactly 31 columns; the middle three run past that and push the grade right, still
  // after one blank; the last is padded out to 31.
  const Case cases[] = {
      {"Abcdefghijklm,Nopqrstuvwxy",
       "   5 Abcdefghijklm Nopqrstuvwxy 12k ",
       {"Abcdefghijklm", "Nopqrstuvwxy"}},
      {"Abcdefghijklm,Nopqrstuvwxyz",
       "   5 Abcdefghijklm Nopqrstuvwxyz 12k ",
       {"Abcdefghijklm", "Nopqrstuvwxyz"}},
      // Cut, this one would end in a bare "_".
      {"Abcdefghijklmnopq,Rstuvwx Yz",
       "   5 Abcdefghijklmnopq Rstuvwx_Yz 12k ",
       {"Abcdefghijklmnopq", "Rstuvwx_Yz"}},
      {"  Abercrombie-Fitzgerald,Alexandra Jo ",
       "   5 Abercrombie-Fitzgerald Alexandra_Jo 12k ",
       {"Abercrombie-Fitzgerald", "Alexandra_Jo"}},
      {"Brown,Ann Marie Louise",
       "   5 Brown Ann_Marie_Louise" + std::string(5, ' ') + "12k ",
       {"Brown", "Ann_Marie_Louise"}},
  };
  TextTest::BuildSmallTour();
  for (const Case& c : cases) {
    // Slot 4 is Di Evans, fifth in the list, so his line is index 13.
    TextTest::Slot(4).name = c.name;
    const std::string evans = WriteRating().at(13);
    EXPECT_EQ(evans.substr(0, c.start.size()), c.start) << c.name;
    // Read by blanks, the line holds the same words as with a short name.
    std::vector<std::string> words = {"5"};
    words.insert(words.end(), c.nameWords.begin(), c.nameWords.end());
    // The rest of Evans's line: grade, own country BO, rating club B2, MMS 18 (-12 + 30), WIN,
    // WINS and CUSP 0, then his three round cells.
    words.insert(words.end(), {"12k", "BO", "B2", "18", "0", "0", "0", "1-/b9", "3-/w0", "0=0"});
    EXPECT_EQ(WordsOf(evans), words) << c.name;
  }
}

TEST_F(GoRRankFileTest, TieBreakColumnsCountFromTheNoviceBar) {
  // Ann Brown: SOS -44, SOSOS -58, CUSS 48, SODOS -48, score 16, all in quarters.
  struct Case {
    const char* name;
    int rounds;
    GradeCode novice;
    TieBreak first;
    TieBreak second;
    const char* heads;
    const char* mms;
    std::string tieColumns;  // columns after the wins, up to the first round cell
  };
  // Each value is the tie-break minus its offset, in quarters: SOS -44 + 600 = 556 is 139, CUSS 48
  // + 600 = 648 is 162, SOSOS -58 + 1080 = 1022 is 255\xBD, SODOS -48 + 180 = 132 is 33, and over
  // 12 rounds with the bar at -396, SOSOS -58 + 57024 = 56966 is 14241\xBD.
  const std::vector<Case> cases = {
      // Each tie-break column, then one blank after the first (two after
      // SOSOS) and two after the second.
      {"none twice", 3, -120, TieBreaks::None, TieBreaks::None, "NONE NONE ", "  34 ",
       "   0 "
       " "
       "   0 "
       "  "},
      {"SOS from 30k over 5 rounds adds 600", 5, -120, TieBreaks::Sos, TieBreaks::Cuss, "SOS  CUSS ", "  34 ",
       " 139 "
       " "
       " 162 "
       "  "},
      {"SOSOS first", 3, -120, TieBreaks::Sosos, TieBreaks::Sodos, "SOSOSSODOS", "  34 ",
       "     255\xBD"
       "  "
       "  33 "
       "  "},
      {"SOSOS second", 3, -120, TieBreaks::Wins, TieBreaks::Sosos, "WINS SOSOS", "  34 ",
       "   1 "
       " "
       "     255\xBD"
       "  "},
      {"SOSOS offset beyond 16 bits", 12, -396, TieBreaks::Sosos, TieBreaks::Cusp, "SOSOSCUSP ", " 103 ",
       "   14241\xBD"
       "  "
       "   3 "
       "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextTest::BuildSmallTour();
    // Rounds and the novice bar feed the offsets; the head below is still expected with three
    // round columns.
    TheTourMaster.rules.rounds = c.rounds;
    TheTourMaster.rules.noviceBar = c.novice;
    TheTourMaster.rules.tieBreak1 = c.first;
    TheTourMaster.rules.tieBreak2 = c.second;
    const auto lines = WriteRating();
    EXPECT_EQ(lines.at(8), HeadOf(c.heads, 3));
    const std::string& brown = lines.at(9);
    // Name 32, grade 4, country "AR " 3, club "A1  " 4: the score at column 44.
    EXPECT_EQ(brown.substr(32, 11), " 5d AR A1  ");
    // The MMS also counts from the novice bar: 4 + 30 = 34, or 4 + 99 = 103 with the bar at -396.
    EXPECT_EQ(brown.substr(43, 6), std::string(c.mms) + " ");
    EXPECT_EQ(brown.substr(49, 5), " 1   ");
    // The first round cell marks where the tie-break columns end, whatever their widths.
    const auto cells = brown.find("   5+/w9  ");
    ASSERT_NE(cells, std::string::npos);
    EXPECT_EQ(brown.substr(54, cells - 54), c.tieColumns);
  }
}

TEST_F(GoRRankFileTest, PlayersStandInBlocksOfFive) {
  TextTest::BuildSmallTour();
  // Grey gets a round 3 side with no result instead of a sit-out, so six players are listed.
  TextTest::SetGame(6, 3, 0, 0, 0, ResultCodes::NoResult);  // Flo Grey is listed now
  const auto lines = WriteRating();
  ASSERT_EQ(lines.size(), 16u);
  for (std::size_t i = 9; i < 16; ++i) EXPECT_EQ(lines[i].empty(), i == 14) << "line " << i;
}

// The offset is the novice bar times the rounds for SOS and CUSS, times the rounds squared for
// SOSOS, and times the rounds halved and rounded down for SODOS. So 5 rounds at -120 give -600,
// -3000 and -300, and 3 rounds at -1 and 1 give -2 and 1 (from -1.5 and 1.5). The other codes,
// byte 9 among them, give 0.
TEST(RatingFileHelpers, TieBreakOffset) {
  struct Case {
    int rounds;
    GradeCode novice;
    TieBreak code;
    int offset;
  };
  const std::vector<Case> cases = {
      {5, -120, TieBreaks::Cuss, -600},     {5, -120, TieBreaks::Sos, -600},
      {5, -120, TieBreaks::Sosos, -3000},   {5, -120, TieBreaks::Sodos, -300},
      {5, -120, TieBreaks::None, 0},        {5, -120, TieBreaks::Cusp, 0},
      {5, -120, TieBreaks::Wins, 0},        {5, -120, FromByte<TieBreak>(9), 0},
      {3, -1, TieBreaks::Sodos, -2},        {3, 1, TieBreaks::Sodos, 1},
      {12, -396, TieBreaks::Sosos, -57024}, {12, -396, TieBreaks::Sos, -4752},
  };
  // A local master is enough, as the test sets only its rounds and novice bar.
  GTourMaster tour;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rounds) + " " + std::to_string(c.novice) + " " +
                 testing::PrintToString(c.code));
    tour.rules.rounds = c.rounds;
    tour.rules.noviceBar = c.novice;
    EXPECT_EQ(GoRGUI::TieBreakOffset(&tour, c.code), c.offset);
  }
}

TEST(RatingFileHelpers, CleanNameAndQuarterPoints) {
  // CleanName trims the ends, turns the comma into a blank and other blanks into underscores, and
  // drops a NUL byte; the length 11 keeps that NUL inside the string.
  EXPECT_EQ(GoRGUI::CleanName("  Brown,Ann Marie  "), "Brown Ann_Marie");
  EXPECT_EQ(GoRGUI::CleanName(std::string("Le Roy,Jo\0e", 11)), "Le_Roy Joe");
  // Whole points are right-aligned in eight columns, followed by a fraction byte or a blank: 13
  // quarters is 3\xBC, 15 is 3\xBE and 227866 is 56966\xBD.
  EXPECT_EQ(GoRGUI::QuarterPointsText(0), "       0 ");
  EXPECT_EQ(GoRGUI::QuarterPointsText(13), "       3\xBC");
  EXPECT_EQ(GoRGUI::QuarterPointsText(15), "       3\xBE");
  EXPECT_EQ(GoRGUI::QuarterPointsText(227866), "   56966\xBD");
}

TEST_F(GoRRankFileTest, RoundCellOfEachResult) {
  TextTest::BuildSmallTour();
  // BuildRankList gives the opponent slots their places for RoundCell: slot 5, Ford, is place 4.
  // The empty name means no file is written.
  GoRRankFile writer("", &TheTourMaster);
  writer.BuildRankList();
  struct Case {
    ResultCode result;
    int colour;
    const char* cell;
  };
  // Played results show the place, the sign, "/", the colour letter ("?" for colour 0) and whole
  // stones, with -8 quarters shown as 2. Default results and NotPlaying show place 0 and no
  // colour. Unresolved, Void and NoResult all show "?".
  const std::vector<Case> cases = {
      {ResultCodes::Loss, -1, "   4-/b2"},         {ResultCodes::Jigo, 1, "   4=/w2"},
      {ResultCodes::Win, 0, "   4+/?2"},           {ResultCodes::LostByDefault, -1, "      0-2"},
      {ResultCodes::WonByDefault, 1, "      0+2"}, {ResultCodes::NotPlaying, 0, "      0=2"},
      {ResultCodes::Unresolved, 1, "      0?2"},   {ResultCodes::Void, 1, "      0?2"},
      {ResultCodes::NoResult, 1, "      0?2"},
  };
  GGame game;
  game.opponent = 5;  // Ed Ford, listed 4th
  game.stones = -8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    game.result = c.result;
    game.colour = static_cast<std::int8_t>(c.colour);
    EXPECT_EQ(writer.RoundCell(game), c.cell);
  }
  // A played game that records no opponent shows place 0.
  game.opponent = 0;
  game.result = ResultCodes::Win;
  game.colour = 0;
  EXPECT_EQ(writer.RoundCell(game), "   0+/?2");
}
