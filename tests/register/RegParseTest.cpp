/*
 * Tests parse_player, which checks a register line field by field, rewrites each accepted field
 * into its stored form and fills a GPlayer record. It returns 9 when all fields pass, otherwise
 * the index of the first bad field; earlier fields are rewritten and later ones left untouched.
 * GoodLine and GoodLineParsed give one line before and after a good parse, and each test changes a
 * field to probe one rule. The fixture resets the global tournament master, whose state, draw
 * system and club list affect the parse.
 */
#include "common/FakeUiServices.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RegMaster::RegisterLine;

// A three-round McMahon tournament open for registration, and the line of
// a good player with every field in a form that needs rewriting.
class RegParse : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTheTourMaster();
    TheTourMaster.state = TourStates::Registering;
    TheTourMaster.rules.drawSystem = DrawSystems::McMahon;
    TheTourMaster.rules.rounds = 3;
  }
  void TearDown() override { ResetTheTourMaster(); }

  // Fields by index: 0 id, 1 mark, 2 name, 3 grade, 4 club, 5 country, 6 rounds, 7 group, 8 note.
  static RegisterLine GoodLine() { return {"", "", "hart,anna", "3D", "westby", "lune", "", "", ""}; }
  // GoodLine as a good parse leaves it for player number 7.
  static RegisterLine GoodLineParsed() {
    // The id field is written from the record's number as 0007 plus a blank, whatever it held.
    return {"0007 ", "", "Hart,Anna", "3d", "Westby", "Lune", "", "", ""};
  }

  // Parses line into a fresh record of player number 7.
  int Parse(RegisterLine& line) { return RegMaster::parse_player(line, player); }

  // The round codes of the player's games.
  std::vector<ResultCode> Codes() const {
    std::vector<ResultCode> codes;
    for (const GGame& game : player.games) codes.push_back(game.result);
    return codes;
  }

  TestSupport::FakeUiServices ui;
  // Three games, one per round set in SetUp; parse_player throws when these counts differ.
  GPlayer player{7, 3};
};

constexpr ResultCode Open = ResultCodes::NoResult;
constexpr ResultCode Out = ResultCodes::NotPlaying;

TEST_F(RegParse, GoodLineFillsThePlayerAndRewritesEveryField) {
  RegisterLine line = GoodLine();
  line[RegMaster::RegisterFields::Id] = "ignored";
  // 9 means all nine fields passed.
  ASSERT_EQ(Parse(line), 9);
  EXPECT_EQ(line, GoodLineParsed());
  // An empty mark while registering makes the player Listed.
  EXPECT_EQ(player.state, PlayerStates::Listed);
  EXPECT_EQ(player.name, "Hart,Anna");
  EXPECT_EQ(player.grade, 8);
  EXPECT_EQ(TheTourMaster.ClubName(player.club), "Westby");
  EXPECT_EQ(TheTourMaster.LandName(player.country), "Lune");
  // An empty rounds field plays every round, so every game is open.
  EXPECT_EQ(Codes(), (std::vector<ResultCode>{Open, Open, Open}));
  // The empty group is stored as two blanks while the line's group field stays empty.
  EXPECT_EQ(player.group, "  ");
  EXPECT_EQ(player.note, "");
  EXPECT_EQ(player.number, 7);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(RegParse, TheMarkFollowsTheRegistrationState) {
  struct Case {
    TourState state;
    const char* mark;
    int result;
    PlayerState after;  // the caller set PlayerStates::OnBoard before the parse
  };
  // While registering, the mark sets Listed or Registered. After the close, an empty mark is
  // refused and a valid mark passes without changing the state.
  const Case cases[] = {
      {TourStates::Registering, "", 9, PlayerStates::Listed},
      {TourStates::Registering, "R", 9, PlayerStates::Registered},
      {TourStates::Registering, "J", 9, PlayerStates::Registered},
      {TourStates::Registering, "L", 9, PlayerStates::Registered},
      {TourStates::Registering, "r", 1, PlayerStates::OnBoard},
      {TourStates::RegistrationClosed, "", 1, PlayerStates::OnBoard},
      {TourStates::RegistrationClosed, "R", 9, PlayerStates::OnBoard},  // the caller's business now
      {TourStates::DrawCompleted, "J", 9, PlayerStates::OnBoard},
  };
  for (const Case& c : cases) {
    TheTourMaster.state = c.state;
    // Each case gets a fresh record set to OnBoard, so any state the parse writes shows.
    player = GPlayer(7, 3);
    player.state = PlayerStates::OnBoard;
    RegisterLine line = GoodLine();
    line[RegMaster::RegisterFields::Reg] = c.mark;
    EXPECT_EQ(Parse(line), c.result) << c.state << " '" << c.mark << "'";
    EXPECT_EQ(player.state, c.after) << c.state << " '" << c.mark << "'";
  }
}

TEST_F(RegParse, StopsAtTheFirstBadFieldKeepingWhatItRewroteBefore) {
  struct Case {
    int field;
    const char* text;
    int result;
  };
  // Each case spoils one field of the good line; the result is that field's index.
  const Case cases[] = {
      {1, "RJ", 1},  {2, "hart,  anna", 2}, {2, "", 2},   {3, "5kyu", 3},    {3, "", 3},
      {4, "", 4},    {4, "Go-Club 2", 4},   {5, "", 5},   {5, "lune-", 5},   {6, "4", 6},
      {6, "0 1", 6}, {7, "A", 7},           {7, "#*", 7}, {8, "caf\xE9", 8}, {8, "tab\there", 8},
  };
  for (const Case& c : cases) {
    RegisterLine line = GoodLine();
    line[static_cast<std::size_t>(c.field)] = c.text;
    const RegisterLine given = line;
    EXPECT_EQ(Parse(line), c.result) << c.field << " " << c.text;
    const RegisterLine parsed = GoodLineParsed();
    // Fields before the bad one read as after a good parse; fields after it are exactly as given.
    for (int f = 0; f < c.field; ++f)
      EXPECT_EQ(line[f], parsed[f]) << c.field << " " << c.text << " field " << f;
    for (int f = c.field + 1; f < 9; ++f)
      EXPECT_EQ(line[f], given[f]) << c.field << " " << c.text << " field " << f;
    // The message a caller shows for the bad field.
    EXPECT_EQ(RegMaster::FieldMessageBase + c.result, 3214 + c.field);
  }
  // No bad field shows a box; reporting is left to the caller.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(RegParse, AfterTheCloseAnUnknownGradeIsRefused) {
  TheTourMaster.state = TourStates::RegistrationClosed;
  RegisterLine line = GoodLine();
  line[RegMaster::RegisterFields::Reg] = "R";
  line[RegMaster::RegisterFields::Grade] = "0K";
  // 0K fails as the grade field after the close, but the text is still lowered and grade gets
  // -396.
  EXPECT_EQ(Parse(line), 3);
  EXPECT_EQ(line[RegMaster::RegisterFields::Grade], "0k");
  EXPECT_EQ(player.grade, -396);
}

TEST_F(RegParse, NameForms) {
  const std::pair<const char*, const char*> cases[] = {
      {"hart", "Hart"},
      {"hart anna mae", "Hart,Anna Mae"},
      {"hart, anna", "Hart,Anna"},
      {"van der vale,anna", "Van Der Vale,Anna"},
      {"o'dorn-hart,mae", "O'Dorn-Hart,Mae"},
  };
  for (const auto& [in, out] : cases) {
    RegisterLine line = GoodLine();
    line[RegMaster::RegisterFields::Name] = in;
    // A name without a comma takes its first word as the family name.
    ASSERT_EQ(Parse(line), 9) << in;
    EXPECT_EQ(line[RegMaster::RegisterFields::Name], out);
    EXPECT_EQ(player.name, out);
  }
}

TEST_F(RegParse, RoundsSetTheRoundCodes) {
  RegisterLine line = GoodLine();
  line[RegMaster::RegisterFields::Rounds] = "1 3";
  ASSERT_EQ(Parse(line), 9);
  EXPECT_EQ(Codes(), (std::vector<ResultCode>{Open, Out, Open}));
  // In McMahon the rounds text is kept as typed.
  EXPECT_EQ(line[RegMaster::RegisterFields::Rounds], "1 3");

  // A result already entered survives a round he still plays.
  player = GPlayer(7, 3);
  // With the list 1 2, the Win in round 1 is kept, round 2 reopens and round 3 becomes NotPlaying.
  player.games[0].result = ResultCodes::Win;
  player.games[1].result = Out;
  line = GoodLine();
  line[RegMaster::RegisterFields::Rounds] = "1 2";
  ASSERT_EQ(Parse(line), 9);
  EXPECT_EQ(Codes(), (std::vector<ResultCode>{ResultCodes::Win, Open, Out}));

  TheTourMaster.rules.drawSystem = DrawSystems::AllPlayAll;
  player = GPlayer(7, 3);
  line = GoodLine();
  // In all-play-all, a rounds field of 2 opens every round and is rewritten to 1 2 3.
  line[RegMaster::RegisterFields::Rounds] = "2";
  ASSERT_EQ(Parse(line), 9);
  EXPECT_EQ(Codes(), (std::vector<ResultCode>{Open, Open, Open}));
  EXPECT_EQ(line[RegMaster::RegisterFields::Rounds], "1 2 3");
}

TEST_F(RegParse, GroupsAreTrimmedAndKeptAsTyped) {
  struct Case {
    DrawSystem system;
    const char* group;
    int result;
    const char* stored;  // on the player
    const char* field;   // field 7 afterwards
  };
  // The group is trimmed before the check, so " 1: " is stored as 1: and "a " fails as a lone
  // letter. A blank group is stored as two blanks and the field is emptied, while a refused group
  // stores nothing.
  const Case cases[] = {
      {DrawSystems::McMahon, "a*", 9, "a*", "a*"}, {DrawSystems::BarLow, " 1: ", 9, "1:", "1:"},
      {DrawSystems::McMahon, "   ", 9, "  ", ""},  {DrawSystems::McMahon, "A", 7, "", "A"},
      {DrawSystems::McMahon, "a ", 7, "", "a "},  // trimmed, so the letter stands alone
      {DrawSystems::Swiss, "A*", 7, "", "A*"},     {DrawSystems::Swiss, "", 9, "  ", ""},
  };
  for (const Case& c : cases) {
    TheTourMaster.rules.drawSystem = c.system;
    player = GPlayer(7, 3);
    // Clearing the group shows whether the parse stored one.
    player.group.clear();
    RegisterLine line = GoodLine();
    line[RegMaster::RegisterFields::Group] = c.group;
    EXPECT_EQ(Parse(line), c.result) << "'" << c.group << "'";
    EXPECT_EQ(player.group, c.stored) << "'" << c.group << "'";
    EXPECT_EQ(line[RegMaster::RegisterFields::Group], c.field) << "'" << c.group << "'";
  }
}

TEST_F(RegParse, TheNoteIsKeptAsItStands) {
  RegisterLine line = GoodLine();
  // Blanks and ~ are kept as given; the bad-field table shows non-ASCII and a tab refused.
  line[RegMaster::RegisterFields::Note] = " paid ~ 10 ";
  ASSERT_EQ(Parse(line), 9);
  EXPECT_EQ(player.note, " paid ~ 10 ");
  EXPECT_EQ(line[RegMaster::RegisterFields::Note], " paid ~ 10 ");
}

TEST_F(RegParse, ANewClubStaysWhenALaterFieldFails) {
  RegisterLine line = GoodLine();
  line[RegMaster::RegisterFields::Club] = "ashby cole";
  line[RegMaster::RegisterFields::Rounds] = "4";
  // The club made for field 4 stays in the list after rounds fail on 4, which is past the three
  // rounds.
  ASSERT_EQ(Parse(line), 6);
  ASSERT_EQ(TheTourMaster.clubs.entries.size(), 1u);
  EXPECT_EQ(TheTourMaster.clubs.NameOf(TheTourMaster.clubs.entries[0]), "Ashby Cole");
  EXPECT_EQ(TheTourMaster.ClubName(player.club), "Ashby Cole");
}

TEST_F(RegParse, AFullClubListIsReportedAndRefused) {
  auto& clubs = TheTourMaster.clubs;
  std::string next = clubs.firstCode;
  // Uses every code the club list can give, so Westby cannot be added.
  for (int i = 0; i < clubs.capacity; ++i, clubs.NextCode(next))
    clubs.entries.push_back(next + "=Club" + next);
  RegisterLine line = GoodLine();
  // The full list fails as field 4 and the box names parse_player, not make_region, while the
  // field still shows the capitalised name.
  EXPECT_EQ(Parse(line), 4);
  EXPECT_EQ(line[RegMaster::RegisterFields::Club], "Westby");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_NE(ui.boxes()[0].text.find("~parse_player~Too many clubs - try re-using a known club~"),
            std::string::npos);
  EXPECT_EQ(player.club, "???");  // the blank record's placeholder, untouched
}

TEST_F(RegParse, AShortLineIsPaddedNotOverrun) {
  // Only three fields are given. The line is padded to nine, so the empty grade fails as field 3
  // after the name is rewritten.
  RegisterLine line = {"", "R", "hart"};
  EXPECT_EQ(Parse(line), 3);
  ASSERT_EQ(line.size(), 9u);
  EXPECT_EQ(line[RegMaster::RegisterFields::Name], "Hart");
}

TEST_F(RegParse, ARecordWithoutOneGamePerRoundIsASoftwareError) {
  GPlayer wrong(7, 2);
  RegisterLine line = GoodLine();
  try {
    // Two games against three rounds throws a software error before the line or the record is
    // touched.
    RegMaster::parse_player(line, wrong);
    FAIL() << "no error raised";
  } catch (const ToolsGUI::ETour& e) {
    EXPECT_EQ(e.errorClass(), ErrorClasses::Software);
  }
  EXPECT_EQ(line, GoodLine());
  EXPECT_EQ(wrong.name, GPlayer(7, 2).name);
}

}  // namespace
