/*
 * Exercises the RegMaster field checks behind the registration form. Each test runs one static
 * check or rewrite over a case table and compares the returned code, the out-parameters and the
 * rewritten text. The tests share the global TheTourMaster, whose state and draw system decide
 * several results, so the fixture resets it before and after each test and the tests switch those
 * settings where needed. Message boxes the functions show are recorded by a FakeUiServices, and
 * ui.boxes() proves whether a box appeared.
 */
#include "common/FakeUiServices.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/ETour.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from a fresh tournament master with scripted boxes.
class RegFields : public ::testing::Test {
 protected:
  // Registering and McMahon are the settings the case tables assume; the grade and group checks
  // answer differently in other states and draw systems.
  void SetUp() override {
    ResetTheTourMaster();
    TheTourMaster.state = TourStates::Registering;
    TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
  }
  // Resetting again stops clubs, countries and settings added by this test from reaching the next
  // one.
  void TearDown() override { ResetTheTourMaster(); }

  // Records every box the code under test shows; tests that expect silence check that it stays
  // empty.
  TestSupport::FakeUiServices ui;
};

// Flags from a pattern: '1' plays, '0' sits out.
std::vector<bool> Flags(const std::string& pattern) {
  // For example Flags("101") gives {true, false, true}; any character other than '1' counts as
  // sitting out.
  std::vector<bool> rounds;
  for (const char c : pattern) rounds.push_back(c == '1');
  return rounds;
}

TEST_F(RegFields, CheckRegMark) {
  // The empty mark is accepted along with the three capital letters; lower case, padding and two
  // letters are refused.
  for (const char* mark : {"", "R", "J", "L"}) EXPECT_TRUE(RegMaster::check_reg_mark(mark)) << mark;
  for (const char* mark : {"r", " R", "R ", "RJ", "X", "j"})
    EXPECT_FALSE(RegMaster::check_reg_mark(mark)) << mark;
}

TEST_F(RegFields, CheckPlayerIdRewritesTheTextAndBoundsTheNumber) {
  // With 25 as the next free number, 25 itself is accepted, and anything above it returns 3 and
  // reports 25 through number.
  TheTourMaster.NextNumber = 25;
  struct Case {
    const char* text;
    int result;
    int number;  // 99 stands for "left alone"
    const char* after;
  };
  // clang-format off
  const Case cases[] = {
      {"7", 0, 7, "0007"},
      {"00012", 0, 12, "0012"},
      {"25", 0, 25, "0025"},  // the next free number is a new player's
      {"0", 2, 0, "0000"},
      {"40", 3, 25, "0040"},
      {"12345", 3, 25, "????"},
      {"99999999999", 3, 25, "????"},  // beyond an int: above any free number
      {"-3", 1, 99, "-3"},
      {"3a", 1, 99, "3a"},
      {" 3", 1, 99, " 3"},
      {"", 1, 99, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string text = c.text;
    // Starting number at 99 shows which cases write it: the non-digit cases return 1 and leave it
    // at 99.
    int number = 99;
    EXPECT_EQ(RegMaster::check_player_id(text, number), c.result) << c.text;
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(text, c.after) << c.text;
  }
}

TEST_F(RegFields, CheckRegionText) {
  // Accepted names are letters, with words joined by a single blank or a single hyphen; case is
  // not checked.
  for (const char* name : {"Westby", "Ashby-Cole", "Lune Vale", "a", "lune vale-by"})
    EXPECT_TRUE(RegMaster::check_region_text(name)) << name;
  // Refused: an empty name, a separator at either end or doubled, digits, an apostrophe, a dot, a
  // leading blank and a byte above ASCII.
  for (const char* name : {"", "-Lune", "Lune-", "Lune  Vale", "Lune -Vale", "Lune--Vale", "Club 9", "O'Dorn",
                           "St. Ives", " Lune", "Lune\xE9"})
    EXPECT_FALSE(RegMaster::check_region_text(name)) << name;
}

TEST_F(RegFields, Capitalise) {
  // A letter starting a word after a blank, hyphen or apostrophe is raised and upper-case letters
  // stay, so McVALE is unchanged. A letter after a digit, as in 9a, is not raised, and neither is
  // a non-ASCII first byte.
  const std::pair<const char*, const char*> cases[] = {
      {"o'dorn-hart", "O'Dorn-Hart"}, {"McVALE", "McVALE"}, {"lune vale", "Lune Vale"}, {"", ""},
      {"\xE9mile", "\xE9mile"},       {"9a b", "9a B"},
  };
  for (const auto& [in, out] : cases) {
    std::string text = in;
    RegMaster::capitalise(text);
    EXPECT_EQ(text, out) << in;
  }
}

TEST_F(RegFields, NormaliseName) {
  struct Case {
    const char* in;
    bool ok;
    const char* out;  // unchanged input when refused
  };
  // A comma splits family from given names. Without one, the first word is the family name, so
  // "van der vale" becomes Van,Der Vale, while "van der vale,anna" keeps all three words as the
  // family name. Runs of blanks collapse to one and the ends are trimmed.
  const Case cases[] = {
      {"hart,  anna  mae", true, "Hart,Anna Mae"},
      {"  hart anna mae ", true, "Hart,Anna Mae"},
      {"van der vale", true, "Van,Der Vale"},
      {"van der vale,anna", true, "Van Der Vale,Anna"},
      {"o'dorn", true, "O'Dorn"},
      {"hart,anna", true, "Hart,Anna"},
      {"hart , anna", false, "hart , anna"},  // the family part ends with a blank
      {"hart,", false, "hart,"},
      {"hart,anna,mae", false, "hart,anna,mae"},
      {"hart9", false, "hart9"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    std::string name = c.in;
    // On refusal the name must still equal the input, as the out column checks.
    EXPECT_EQ(RegMaster::normalise_name(name), c.ok) << c.in;
    EXPECT_EQ(name, c.out) << c.in;
  }
}

TEST_F(RegFields, NormaliseImportName) {
  struct Case {
    int layout;
    const char* in;
    const char* out;
  };
  // Layout 1 reads the family name last, layout 2 reads it first with a comma or a blank, and
  // layout 3 takes a single word only. Layouts outside 1 to 3 return an empty string, as does any
  // refused name.
  const Case cases[] = {
      {1, "anna mae hart", "Hart,Anna Mae"},
      {1, "anna hart", "Hart,Anna"},
      {1, "hart", "Hart"},
      {1, "hart,anna", ""},
      {2, "hart,anna", "Hart,Anna"},
      {2, "hart anna mae", "Hart,Anna Mae"},
      {2, "hart,  anna", ""},  // blanks are taken as they stand
      {3, "o'dorn", "O'Dorn"},
      {3, "hart vale", ""},
      {3, "hart,", ""},
      {0, "hart", ""},
      {4, "hart", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RegMaster::normalise_import_name(c.layout, c.in), c.out) << c.layout << " " << c.in;
}

TEST_F(RegFields, MakeRegionFindsOrAddsTheCode) {
  // The club comes back capitalised and gets a three-character code in the clubs list; ClubName
  // maps the code back to the stored name.
  std::string name = "westby go club";
  std::string code;
  EXPECT_TRUE(RegMaster::make_region(RegMaster::ClubCodeSize, name, code));
  EXPECT_EQ(name, "Westby Go Club");
  ASSERT_EQ(code.size(), 3u);
  EXPECT_EQ(TheTourMaster.ClubName(code), "Westby Go Club");
  const auto clubs = TheTourMaster.clubs.entries.size();

  // The same name again finds the entry rather than adding one.
  std::string again = "Westby go club";
  // Matching ignores case, so "Westby go club" finds the entry made from "westby go club".
  std::string sameCode;
  EXPECT_TRUE(RegMaster::make_region(RegMaster::ClubCodeSize, again, sameCode));
  EXPECT_EQ(sameCode, code);
  EXPECT_EQ(TheTourMaster.clubs.entries.size(), clubs);

  // A land gets a two-character code from the countries list instead; code is reused and simply
  // overwritten.
  std::string land = "lune";
  EXPECT_TRUE(RegMaster::make_region(RegMaster::LandCodeSize, land, code));
  EXPECT_EQ(code.size(), 2u);
  EXPECT_EQ(TheTourMaster.LandName(code), "Lune");
  // None of the successful calls shows a box.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(RegFields, MakeRegionRefusals) {
  // An empty name clears the code and says nothing.
  std::string name;
  // OLD shows whether the call clears, keeps or replaces the code.
  std::string code = "OLD";
  EXPECT_FALSE(RegMaster::make_region(RegMaster::LandCodeSize, name, code));
  EXPECT_EQ(code, "");

  // A bad name leaves name and code alone and adds nothing.
  name = "club 9";
  code = "OLD";
  EXPECT_FALSE(RegMaster::make_region(RegMaster::ClubCodeSize, name, code));
  EXPECT_EQ(name, "club 9");
  EXPECT_EQ(code, "OLD");
  // The clubs list stays empty, so a refused name makes no entry.
  EXPECT_TRUE(TheTourMaster.clubs.entries.empty());
  EXPECT_TRUE(ui.boxes().empty());

  // An unknown size is a software error, shown and not raised.
  name = "lune";
  // Only ClubCodeSize and LandCodeSize are known. Size 4 returns false, clears code and shows one
  // box instead of throwing.
  EXPECT_FALSE(RegMaster::make_region(4, name, code));
  EXPECT_EQ(code, "");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "SOFTWARE ERROR");
  // The box text holds the function name and the message between ~ separators, the same layout
  // that fail puts in its exception text.
  EXPECT_NE(ui.boxes()[0].text.find("~make_region~Unknown code size~"), std::string::npos);
}

TEST_F(RegFields, MakeRegionReportsAFullList) {
  // Every two-letter code taken.
  auto& countries = TheTourMaster.countries;
  std::string next = countries.firstCode;
  // Starting at firstCode and stepping with NextCode, capacity entries use every code the
  // countries list can hand out, so none is left for lune.
  for (int i = 0; i < countries.capacity; ++i, countries.NextCode(next))
    countries.entries.push_back(next + "=Land" + next);
  std::string name = "lune";
  std::string code;
  EXPECT_FALSE(RegMaster::make_region(RegMaster::LandCodeSize, name, code));
  // A full list clears the code, returns false and names an operator error, not a software error,
  // in the caption.
  EXPECT_EQ(code, "");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_NE(ui.boxes()[0].text.find("~make_region~Too many countries - try re-using a known country~"),
            std::string::npos);
}

TEST_F(RegFields, CheckGroupInAMcMahonTournament) {
  struct Case {
    const char* in;
    bool ok;
    int check;
    const char* out;
    char id;  // '?' where the id is left alone
  };
  // Letters pair with *, ~, - or +, and digits with :, as in A* or 3:. Anything past two
  // characters is cut, and the empty group becomes two blanks. A lone or mispaired character
  // returns false with the listed negative code. Lone symbols are padded with a blank, while a
  // lone letter or digit is kept as typed.
  const Case cases[] = {
      {"", true, 0, "  ", '?'},      {"A*", true, 0, "A*", 'A'},
      {"a~", true, 0, "a~", 'A'},  // kept as typed; the id is upper case
      {"b-", true, 0, "b-", 'B'},    {"C+", true, 0, "C+", 'C'},
      {"3:", true, 0, "3:", '3'},    {"0:", true, 0, "0:", '0'},
      {"A*B", true, 0, "A*", 'A'},   {"3:x", true, 0, "3:", '3'},
      {"A", false, -2, "A", 'A'},    {"a", false, -2, "a", 'A'},
      {"3", false, -3, "3", '3'},    {":", false, -3, ": ", ':'},
      {"*", false, -2, "* ", '*'},   {"#", false, -4, "# ", '#'},
      {"AB", false, -2, "AB", 'A'},  {"A:", false, -2, "A:", 'A'},
      {"3*", false, -3, "3*", '3'},  {"#*", false, -4, "#*", '#'},
      {"ABC", false, -2, "AB", 'A'},  // cut whatever follows
  };
  for (const Case& c : cases) {
    std::string group = c.in;
    // '?' and 99 mark values the call did not write. The id is written in every case except the
    // empty group; check is written in every case.
    char id = '?';
    int check = 99;
    EXPECT_EQ(RegMaster::check_group(group, id, check), c.ok) << c.in;
    EXPECT_EQ(check, c.check) << c.in;
    EXPECT_EQ(group, c.out) << c.in;
    EXPECT_EQ(id, c.id) << c.in;
  }
}

TEST_F(RegFields, CheckGroupFollowsTheDrawSystem) {
  // Returns the rewritten group with the check code and reports the boolean result through ok.
  const auto check = [](const char* in, bool& ok) {
    std::string group = in;
    char id = '?';
    int code = 99;
    ok = RegMaster::check_group(group, id, code);
    return std::make_pair(group, code);
  };
  bool ok = false;
  // Bar Low accepts groups just as McMahon does.
  TheTourMaster.rules.drawSystem = DrawSystems::BarLow;
  EXPECT_EQ(check("A*", ok), std::make_pair(std::string("A*"), 0));
  EXPECT_TRUE(ok);
  for (const DrawSystem system : {DrawSystems::Swiss, DrawSystems::SwissHandicap, DrawSystems::AllPlayAll,
                                  DrawSystems::AllPlayAllHandicap}) {
    TheTourMaster.rules.drawSystem = system;
    // In Swiss and all-play-all systems any group is refused with -1 and replaced by two blanks,
    // while an empty group is accepted.
    EXPECT_EQ(check("A*", ok), std::make_pair(std::string("  "), -1)) << int(system);
    EXPECT_FALSE(ok);
    EXPECT_EQ(check("", ok), std::make_pair(std::string("  "), 0)) << int(system);
    EXPECT_TRUE(ok);
  }
}

TEST_F(RegFields, ParseGradeWhileRegistrationIsOpen) {
  struct Case {
    const char* in;
    bool ok;
    int grade;
    const char* out;
  };
  // Grades step by 4: 1k is -4, 12k is -48, 1d is 0 and 7d is 24, and 1p starts at 28. While
  // registration is open, 0k, 0d and 0p are accepted as 72, 68 and 64. The letter is lowered and
  // leading zeros stay. 1xp returns false yet writes 28; the other refusals write 0 over 77.
  const Case cases[] = {
      {"12K", true, -48, "12k"}, {"1k", true, -4, "1k"},     {"99k", true, -396, "99k"},
      {"01k", true, -4, "01k"},  {"1D", true, 0, "1d"},      {"7d", true, 24, "7d"},
      {"9d", true, 32, "9d"},    {"1p", true, 28, "1p"},     {"9P", true, 60, "9p"},
      {"0k", true, 72, "0k"},    {"00k", true, 72, "00k"},   {"0d", true, 68, "0d"},
      {"0p", true, 64, "0p"},    {"12d", false, 0, "12d"},   {"1xp", false, 28, "1xp"},
      {"1xk", false, 0, "1xk"},  {"100k", false, 0, "100k"}, {"1", false, 0, "1"},
      {"k5", false, 0, "k5"},    {" 5k", false, 0, " 5k"},   {"5kyu", false, 0, "5kyu"},
      {"1x", false, 0, "1x"},    {"", false, 0, ""},         {"5k ", false, 0, "5k "},
  };
  // NoTournament treats grades the same way Registering does, so one table serves both states.
  for (const TourState state : {TourStates::NoTournament, TourStates::Registering}) {
    TheTourMaster.state = state;
    for (const Case& c : cases) {
      std::string text = c.in;
      GradeCode grade = 77;
      EXPECT_EQ(RegMaster::parse_grade(text, grade), c.ok) << c.in;
      EXPECT_EQ(grade, c.grade) << c.in;
      EXPECT_EQ(text, c.out) << c.in;
    }
  }
}

TEST_F(RegFields, ParseGradeRefusesUnknownGradesAfterTheClose) {
  for (const TourState state :
       {TourStates::RegistrationClosed, TourStates::DrawCompleted, TourStates::PastRound}) {
    TheTourMaster.state = state;
    // After the close, the zero grades in any case and with leading zeros are refused, and grade
    // is set to -396, the value 99k gives.
    for (const char* in : {"0k", "00k", "0D", "0p", "02d"}) {
      std::string text = in;
      GradeCode grade = 77;
      EXPECT_FALSE(RegMaster::parse_grade(text, grade)) << in;
      EXPECT_EQ(grade, -396) << in;
    }
    // A normal grade still parses: 3d is two steps of 4 above 1d at 0, which gives 8.
    std::string known = "3d";
    GradeCode grade = 0;
    EXPECT_TRUE(RegMaster::parse_grade(known, grade));
    EXPECT_EQ(grade, 8);
  }
}

TEST_F(RegFields, RatingToGrade) {
  struct Case {
    const char* rating;
    int result;
    const char* decimal;
    const char* grade;  // "old" when left alone
  };
  const Case cases[] = {
      {"2100", 1, "1.0d", "1d"},  {"2000", 1, "1.0k", "1k"},   {"100", 1, "20.0k", "20k"},
      {"2050", 1, "0.5k", "1k"},  {"2051", 1, "0.5d", "1d"},   {"2060", 1, "0.6d", "1d"},
      {"2650", 1, "6.5d", "7d"},  {"2699", 1, "7.0d", "7d"},   {"2700", 1, "1.0p", "1p"},
      {"2955", 1, "9.5p", "10p"}, {"2969", 1, "10.0p", "10p"}, {"+1500", 1, "6.0k", "6k"},
      {"99", 0, "??.?n", "old"},  {"-50", 0, "??.?n", "old"},  {"2970", 0, "??.?x", "old"},
      {"abc", 0, "??.?z", "old"}, {"", 0, "??.?z", "old"},     {"21 00", 0, "??.?z", "old"},
  };
  for (const Case& c : cases) {
    std::string decimal = "old";
    std::string grade = "old";
    EXPECT_EQ(RegMaster::rating_to_grade(c.rating, decimal, grade), c.result) << c.rating;
    EXPECT_EQ(decimal, c.decimal) << c.rating;
    EXPECT_EQ(grade, c.grade) << c.rating;
  }
}

TEST_F(RegFields, TextToRoundsInAMcMahonTournament) {
  TheTourMaster.rules.rounds = 5;
  struct Case {
    const char* text;
    bool ok;
    const char* flags;
  };
  // The vector is cleared before the listed rounds are set, so 1 3 5 gives 10101 even though it
  // started all true, and an empty text sets every round. A failing number stops the scan with
  // earlier rounds already set; 0 and numbers past rules.rounds fail.
  const Case cases[] = {
      {"", true, "11111"},
      {"1 3 5", true, "10101"},
      {"1 2 _ 4 _", true, "11010"},
      {"_ _ _ _ _", true, "00000"},  // no digits: valid, plays nothing
      {"5,1,,1", true, "10001"},     // any non-digit separates; repeats allowed
      {"2 6", false, "01000"},       // stops at 6; round 2 stays set
      {"0", false, "00000"},
      {"99999999999", false, "00000"},  // too long for an int: out of range
      {"1 99999999999", false, "10000"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    std::vector<bool> rounds(5, true);
    EXPECT_EQ(RegMaster::text_to_rounds(text, rounds), c.ok) << c.text;
    EXPECT_EQ(rounds, Flags(c.flags)) << c.text;
    // In McMahon the text is never rewritten.
    EXPECT_EQ(text, c.text) << c.text;
  }

  // A vector of another size changes nothing.
  std::string text = "1";
  // Size 4 against 5 rounds returns false before any flag is touched.
  std::vector<bool> rounds(4, false);
  EXPECT_FALSE(RegMaster::text_to_rounds(text, rounds));
  EXPECT_EQ(rounds, Flags("0000"));
}

TEST_F(RegFields, TextToRoundsInAllPlayAllListsEveryRound) {
  TheTourMaster.rules.rounds = 5;
  for (const DrawSystem system : {DrawSystems::AllPlayAll, DrawSystems::AllPlayAllHandicap}) {
    TheTourMaster.rules.drawSystem = system;
    // In all-play-all, any non-empty text, even 9, sets all five rounds and is rewritten to 1 2 3
    // 4 5.
    for (const char* in : {"2", "9", "_ _"}) {
      std::string text = in;
      std::vector<bool> rounds(5, false);
      EXPECT_TRUE(RegMaster::text_to_rounds(text, rounds)) << in;
      EXPECT_EQ(rounds, Flags("11111")) << in;
      EXPECT_EQ(text, "1 2 3 4 5") << in;
    }
    std::string empty;
    std::vector<bool> rounds(5, false);
    // Empty text returns true and stays empty.
    EXPECT_TRUE(RegMaster::text_to_rounds(empty, rounds));
    EXPECT_EQ(empty, "");
  }
}

TEST_F(RegFields, SetRoundPlay) {
  struct Case {
    bool plays;
    ResultCode before;
    ResultCode after;
  };
  constexpr ResultCode Away = ResultCodes::NotPlaying;
  constexpr ResultCode None = ResultCodes::NoResult;
  constexpr ResultCode Win = ResultCodes::Win;
  // Playing turns NotPlaying into NoResult and keeps any other code, so an entered Win survives;
  // sitting out writes NotPlaying over anything.
  const Case cases[] = {{true, Away, None}, {true, Win, Win},    {true, None, None},
                        {false, Win, Away}, {false, Away, Away}, {false, None, Away}};
  for (const Case& c : cases) {
    ResultCode code = c.before;
    RegMaster::set_round_play(c.plays, code);
    EXPECT_EQ(code, c.after) << c.plays << " " << c.before;
  }
}

TEST_F(RegFields, FailRaisesWithTheModuleName) {
  try {
    // fail throws rather than returns; FAIL only runs if no exception came out.
    RegMaster::fail(ErrorClasses::Operator, TextId::FunctionParsePlayer, TextId::MessageIllegalNote);
    FAIL() << "fail returned";
  } catch (const ToolsGUI::ETour& e) {
    EXPECT_EQ(e.errorClass(), ErrorClasses::Operator);
    // The text is the error class caption, the RegMaster module name, then the texts of the two
    // TextIds, each closed by ~.
    EXPECT_EQ(std::string(e.what()),
              "~OPERATOR ERROR~RegMaster~parse_player~Illegal Note - only ascii allowed~");
  }
}

}  // namespace
