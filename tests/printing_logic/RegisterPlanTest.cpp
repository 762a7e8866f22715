#include "printing/RegisterPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RegisterPrint::ReadHeader;

const std::string TitleLine = "REGISTER SORTED BY NAME\tSpring Cup 2024\t3\tPAGE\tOF\t2";
const std::string KeyLine = "ID\tREG\tNAME\tGRADE\tCLUB\tCOUNTRY\tROUNDS\tGROUP\tNOTE";
const std::string Player1 = "0001\tR\tBrown,Ann\t5d\tAmber\tAR\t1 2 3\t\t";
const std::string Player2 = "0002\t_\tClark,Ben\t1k\tBirch\tBO\t1 2 3\tA+\tlate";

TEST(RegisterPlanTest, ReadsTheHeaderLinesIntoTitleCountsAndHeads) {
  const auto header =
      ReadHeader({TitleLine + "\textra", KeyLine + "\tMORE", Player1, Player2, "0003\tignored"});
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->sortTitle, "REGISTER SORTED BY NAME");
  EXPECT_EQ(header->tournament, "Spring Cup 2024");
  EXPECT_EQ(header->rounds, 3);
  EXPECT_EQ(header->players, 2);
  EXPECT_EQ(header->pageWord, "PAGE");
  EXPECT_EQ(header->ofWord, "OF");
  const std::vector<std::string> heads(std::begin(header->heads), std::end(header->heads));
  EXPECT_EQ(heads,
            (std::vector<std::string>{"ID", "NAME", "GRADE", "CLUB/COUNTRY", "ROUNDS", "GROUP", "NOTE"}));
}

TEST(RegisterPlanTest, RefusesAHeaderThatCannotBeTrusted) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no lines", {}},
      {"no key line", {TitleLine}},
      {"empty title field", {"REGISTER SORTED BY NAME\t\t3\tPAGE\tOF\t2", KeyLine, Player1, Player2}},
      {"five title fields", {"REGISTER SORTED BY NAME\tSpring Cup 2024\t3\tPAGE\tOF", KeyLine}},
      {"empty key field",
       {TitleLine, "ID\tREG\tNAME\tGRADE\t\tCOUNTRY\tROUNDS\tGROUP\tNOTE", Player1, Player2}},
      {"players not a number", {"R\tT\t3\tPAGE\tOF\t2x", KeyLine, Player1, Player2}},
      {"players negative", {"R\tT\t3\tPAGE\tOF\t-2", KeyLine, Player1, Player2}},
      {"rounds not a number", {"R\tT\tthree\tPAGE\tOF\t2", KeyLine, Player1, Player2}},
      {"more rounds than a tournament has", {"R\tT\t13\tPAGE\tOF\t2", KeyLine, Player1, Player2}},
      {"fewer player lines than announced", {TitleLine, KeyLine, Player1}},
      {"a count beyond any file", {"R\tT\t3\tPAGE\tOF\t999999999", KeyLine, Player1, Player2}},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadHeader(c.lines).has_value()) << c.name;
  EXPECT_TRUE(ReadHeader({"R\tT\t0\tPAGE\tOF\t0", KeyLine}).has_value()) << "no players";
}

TEST(RegisterPlanTest, TheRoundsColumnIsSizedFromThePlayersItPrints) {
  const std::string twelve = "0003\tR\tDunn,Cy\t2k\tCedar\tCE\t1 2 3 4 5 6 7 8 9 10 11 12\t\t";
  // Lines beyond the players announced are not printed, so not measured.
  EXPECT_EQ(RegisterPrint::RoundsFields({TitleLine, KeyLine, Player1, twelve, twelve}, 2),
            (std::vector<std::string>{"1 2 3", "1 2 3 4 5 6 7 8 9 10 11 12"}));
  EXPECT_EQ(RegisterPrint::RoundsFields({TitleLine, KeyLine, "0004\tR"}, 1), std::vector<std::string>{""});
  EXPECT_TRUE(RegisterPrint::RoundsFields({TitleLine, KeyLine}, 3).empty());
}

TEST(RegisterPlanTest, LaysTheColumnsOutLeftToRightAcrossTheWidth) {
  RegisterPrint::Measures m;
  m.x0 = 100;
  m.y0 = 50;
  m.width = 1800;
  m.titleLine = 40;
  m.bodyLine = 64;
  m.blank = 10;
  m.gradeWidth = 70;
  m.groupWidth = 80;
  m.roundsWidth = 150;
  const RegisterPrint::RegisterLayout layout = RegisterPrint::LayoutOf(m);

  EXPECT_EQ(layout.headerHeight, 140);
  EXPECT_EQ(layout.firstRowY, 190);
  EXPECT_EQ(layout.rowHeight, 71);
  EXPECT_EQ(layout.blockGap, 77);
  // Title: 60, 87 and 33 180ths of the width, the later two a unit wider.
  EXPECT_EQ(layout.title[0].left, 100);
  EXPECT_EQ(layout.title[0].right, 700);
  EXPECT_EQ(layout.title[1].right, 700 + 870 + 1);
  EXPECT_EQ(layout.title[2].right, 1571 + 330 + 1);
  EXPECT_EQ(layout.title[2].top, 50);
  EXPECT_EQ(layout.title[2].bottom, 90);

  // Body: left edge, gap before, width (plus a unit but for the first).
  struct Column {
    int left, right, alignment;
  };
  const Column expected[9] = {
      {100, 190, 0},    // ID, 9/180
      {190, 211, 0},    // REG, 2/180, no gap
      {231, 732, 0},    // NAME, 50/180 after two blanks
      {732, 803, 1},    // GRADE, the measured head, centred
      {823, 1124, 0},   // CLUB, 30/180
      {1134, 1235, 0},  // COUNTRY, 10/180 after one blank
      {1245, 1396, 0},  // ROUNDS, the widest measured
      {1416, 1497, 1},  // GROUP, the measured head
      // NOTE: the width less two blanks and the other columns (their gaps
      // not counted, so it reaches a little into the right margin).
      {1517, 1973, 0},
  };
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(layout.body[c].left, expected[c].left) << "column " << c;
    EXPECT_EQ(layout.body[c].right, expected[c].right) << "column " << c;
    EXPECT_EQ(layout.body[c].alignment, expected[c].alignment) << "column " << c;
  }
  // Heads over their columns, CLUB/COUNTRY over both.
  EXPECT_EQ(layout.head[1].left, layout.body[2].left);
  EXPECT_EQ(layout.head[3].left, layout.body[4].left);
  EXPECT_EQ(layout.head[3].right, layout.body[5].right);
  EXPECT_EQ(layout.head[6].right, layout.body[8].right);
  EXPECT_EQ(layout.head[0].top, 130);
  EXPECT_EQ(layout.head[0].bottom, 170);

  // Columns wider than the page leave the note no room, never a negative one.
  m.roundsWidth = 5000;
  const RegisterPrint::RegisterLayout crowded = RegisterPrint::LayoutOf(m);
  EXPECT_EQ(crowded.body[8].right - crowded.body[8].left, 1);
}

TEST(RegisterPlanTest, APlayerLineNeedsSevenFilledFields) {
  EXPECT_TRUE(RegisterPrint::PlayerFields(Player1).has_value());
  EXPECT_EQ(RegisterPrint::PlayerFields(Player2 + "\tbeyond")->size(), 9u);
  EXPECT_FALSE(RegisterPrint::PlayerFields("0001\tR\tBrown,Ann\t5d\t\tAR\t1 2 3\t\t").has_value());
  EXPECT_FALSE(RegisterPrint::PlayerFields("").has_value());
}

}  // namespace
