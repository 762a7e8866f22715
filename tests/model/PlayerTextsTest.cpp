/*
 * Checks the Tours helpers that turn a player or a pair into the texts shown in lists and grids,
 * the tournament title, the checks on a new tournament's name and year, and
 * DrawMaster::PairDefects, which sets six flags for a pairing. MakeTour builds registered players
 * who share one club and country, and Pair seats players 1 and 2 against each other in a given
 * round. Flags prints the defect flags as six digits in flag order. WithGlobals resets ThePrefs
 * and TheTourMaster before and after the tests that change them, since both are globals that
 * outlive any one test.
 */
#include "draw/PairDefects.h"
#include "model/PlayerTexts.h"

#include "draw/PairDefects.h"
#include "model/Tour.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A tournament of count registered players over rounds rounds, each with a
// valid name, no group and no note, in club "Northfield" of "England".
GTour MakeTour(std::uint32_t count, int rounds) {
  GTour tour;
  // The round count is set before ReBuild, and later tests index each player's games up to that
  // count.
  tour.rules.rounds = rounds;
  tour.ReBuild(count);
  // Names are stored padded to NameLength, and Title trims them back.
  tour.name = Tools::PadRight("North Open", GTour::NameLength);
  for (std::uint32_t slot = 1; slot <= count; ++slot) {
    GPlayer& player = *tour.PlayerAt(slot);
    player.state = PlayerStates::Registered;
    player.name = "Brown,Ann Marie";
    // ClubCode and LandCode give the codes stored in a player, and ClubText and CountryText turn
    // those codes back into these names.
    player.club = tour.ClubCode("Northfield");
    player.country = tour.LandCode("England");
    player.group = "  ";
    player.note = "";
  }
  return tour;
}

// Player 1 meets player 2 in round with 1 Black; both in state OnBoard.
void Pair(GTour& tour, int round) {
  // Rounds count from 1 and games from 0; colour -1 is Black and 1 is White.
  GGame& black = tour.PlayerAt(1)->games[round - 1];
  GGame& white = tour.PlayerAt(2)->games[round - 1];
  black.opponent = 2;
  black.colour = -1;
  white.opponent = 1;
  white.colour = 1;
  tour.PlayerAt(1)->state = PlayerStates::OnBoard;
  tour.PlayerAt(2)->state = PlayerStates::OnBoard;
}

using PlayerText = std::string (*)(const GTour&, const GPlayer*);

// Puts the preferences and the tournament master back to their defaults
// before and after a test that sets them.
class WithGlobals : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both globals go back to their defaults, and TearDown does the same so the next test also
    // starts from the defaults.
    ThePrefs.Reset();
    ResetTheTourMaster();
  }
  void TearDown() override { SetUp(); }
};

// --- Player texts ----------------------------------------------------------------

TEST(PlayerTexts, NoPlayerGivesTheEmptyTextAndNumberZeros) {
  const GTour tour = MakeTour(1, 3);
  const PlayerText texts[] = {Tours::NameText,   Tours::FormattedNameText, Tours::NameGradeText,
                              Tours::PaneText,   Tours::CountryClubText,   Tours::RegText,
                              Tours::GradeText,  Tours::ClubText,          Tours::CountryText,
                              Tours::RoundsText, Tours::GroupText,         Tours::NoteText,
                              Tours::ResultText};
  // Every text is empty for a null player except NumberText, which pads the number to four digits
  // and shows zeros when there is no player.
  for (const PlayerText text : texts) EXPECT_EQ(text(tour, nullptr), "");
  for (const int style : {0, 1, 2}) EXPECT_EQ(Tours::DrawNameText(tour, nullptr, style), "");
  EXPECT_EQ(Tours::NumberText(tour, nullptr), "0000");
  GPlayer player = *tour.PlayerAt(1);
  player.number = 42;
  EXPECT_EQ(Tours::NumberText(tour, &player), "0042");
}

TEST(PlayerTexts, NameTextsFollowTheNameRule) {
  struct Case {
    const char* stored;
    const char* full;       // NameText
    const char* shortForm;  // FormattedNameText
  };
  // Names are stored as surname, a comma, then the given names. The full text puts the given names
  // first, while the short form keeps only the first given name's initial. A lone surname shows as
  // stored in both.
  const Case cases[] = {
      {"Brown,Ann Marie", "Ann Marie Brown", "A Brown"},
      {"Brown,Ann", "Ann Brown", "A Brown"},
      {"Brown", "Brown", "Brown"},
      {"van Dijk,Jan", "Jan van Dijk", "J van Dijk"},
      // A name the rule rejects: no full name, the stored one in the grids.
      {"Br0wn,Ann", "", "Br0wn,Ann"},
  };
  GTour tour = MakeTour(1, 3);
  GPlayer& player = *tour.PlayerAt(1);
  for (const Case& c : cases) {
    player.name = c.stored;
    EXPECT_EQ(Tours::NameText(tour, &player), c.full) << c.stored;
    EXPECT_EQ(Tours::FormattedNameText(tour, &player), c.shortForm) << c.stored;
  }
}

TEST(PlayerTexts, NameWithGradeOrScoreAndTheDrawStyles) {
  GTour tour = MakeTour(2, 3);
  GPlayer& player = *tour.PlayerAt(1);
  player.grade = GradeCodes::ThirtyKyu;
  player.entryScore = 10;
  // The grade is written as a count of kyu with a k.
  EXPECT_EQ(Tours::NameGradeText(tour, &player), "A Brown (30k)");
  // Before the first draw no score shows, not even the entry score.
  EXPECT_EQ(Tours::PaneText(tour, &player), "A Brown (0)");

  // In round 3 the score after rounds 1 and 2: 8 + a win + a jigo.
  tour.currentRound = 3;
  player.entryScore = 8;
  player.games[0].result = ResultCodes::Win;
  player.games[1].result = ResultCodes::Jigo;
  player.games[2].result = ResultCodes::Win;
  // Round 3 counts only rounds 1 and 2: 8 + 4 + 2 = 14 quarter points, which is three and a half;
  // the win in round 3 is left out.
  EXPECT_EQ(Tours::PaneText(tour, &player), "A Brown (3\xBD)");

  // A negative score keeps its sign.
  tour.currentRound = 1;
  player.entryScore = -9;
  // In round 1 no game counts yet, so the entry score of -9 quarter points shows as minus two and
  // a quarter.
  EXPECT_EQ(Tours::PaneText(tour, &player), "A Brown (-2\xBC)");

  // Style 0 adds the score, style 1 adds the grade, and style 2 or any other value gives the short
  // name alone.
  EXPECT_EQ(Tours::DrawNameText(tour, &player, 0), "A Brown (-2\xBC)");
  EXPECT_EQ(Tours::DrawNameText(tour, &player, 1), "A Brown (30k)");
  EXPECT_EQ(Tours::DrawNameText(tour, &player, 2), "A Brown");
  EXPECT_EQ(Tours::DrawNameText(tour, &player, 7), "A Brown");
}

TEST(PlayerTexts, CodeTextsShowNamesAndQuestionMarksForMissingCodes) {
  GTour tour = MakeTour(2, 3);
  GPlayer& player = *tour.PlayerAt(1);
  player.grade = 8;
  EXPECT_EQ(Tours::GradeText(tour, &player), "3d");
  EXPECT_EQ(Tours::ClubText(tour, &player), "Northfield");
  EXPECT_EQ(Tours::CountryText(tour, &player), "England");
  // In the combined text the country stays a code while the club shows its name.
  EXPECT_EQ(Tours::CountryClubText(tour, &player), player.country + " - Northfield");

  // Codes the tournament does not know show as question marks as wide as the code: 3 for the club
  // and 2 for the country.
  player.club = "QQQ";
  player.country = "QQ";
  EXPECT_EQ(Tours::ClubText(tour, &player), "???");
  EXPECT_EQ(Tours::CountryText(tour, &player), "??");
  EXPECT_EQ(Tours::CountryClubText(tour, &player), "QQ - ???");
}

TEST(PlayerTexts, GroupAndNoteLoseTheirBlanks) {
  GTour tour = MakeTour(1, 3);
  GPlayer& player = *tour.PlayerAt(1);
  // The two-blank group from MakeTour gives an empty text.
  EXPECT_EQ(Tours::GroupText(tour, &player), "");
  player.group = "A*";
  player.note = "  pays later    ";
  EXPECT_EQ(Tours::GroupText(tour, &player), "A*");
  // The note is trimmed at both ends but keeps its inner blanks.
  EXPECT_EQ(Tours::NoteText(tour, &player), "pays later");
}

TEST(PlayerTexts, RegisterMarkByStateAndDrawnRound) {
  struct Case {
    const char* what;
    PlayerState state;
    std::uint32_t round;
    ResultCode result;  // his game of round 1
    const char* mark;
  };
  // Each row gives a state, the current round, the round-1 result and the expected mark. Empty and
  // Listed get no mark. J marks a player out of the draw whose round-1 game has no result yet, and
  // L marks one on a board whose round-1 game says not playing. Every other case shown reads R.
  const Case cases[] = {
      {"empty record", PlayerStates::Empty, 0, ResultCodes::NoResult, ""},
      {"listed only", PlayerStates::Listed, 1, ResultCodes::NoResult, ""},
      {"registered before the draw", PlayerStates::Registered, 0, ResultCodes::NoResult, "R"},
      {"out of the draw, due to join", PlayerStates::OutOfDraw, 1, ResultCodes::NoResult, "J"},
      {"out of the draw, sits it out", PlayerStates::OutOfDraw, 1, ResultCodes::NotPlaying, "R"},
      {"on a board, due to leave", PlayerStates::OnBoard, 1, ResultCodes::NotPlaying, "L"},
      {"on a board, playing", PlayerStates::OnBoard, 1, ResultCodes::NoResult, "R"},
      {"result entered", PlayerStates::ResultEntered, 1, ResultCodes::Win, "R"},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh tournament, so no state carries over from the row before.
    GTour tour = MakeTour(1, 3);
    GPlayer& player = *tour.PlayerAt(1);
    player.state = c.state;
    player.games[0].result = c.result;
    tour.currentRound = c.round;
    EXPECT_EQ(Tours::RegText(tour, &player), c.mark) << c.what;
  }
}

TEST(PlayerTexts, RoundsTextMarksTheRoundsHeSitsOut) {
  GTour tour = MakeTour(1, 12);
  GPlayer& player = *tour.PlayerAt(1);
  // Each round sat out turns into underscores as wide as its number: one for round 3 and two for
  // round 11.
  EXPECT_EQ(Tours::RoundsText(tour, &player), "1 2 3 4 5 6 7 8 9 10 11 12");
  player.games[2].result = ResultCodes::NotPlaying;
  player.games[10].result = ResultCodes::NotPlaying;
  EXPECT_EQ(Tours::RoundsText(tour, &player), "1 2 _ 4 5 6 7 8 9 10 __ 12");

  // A record short of games shows the missing rounds as not played.
  player.games.resize(2);
  tour.rules.rounds = 3;
  // rules.rounds decides how many rounds are listed, and round 3, with no game on record, counts
  // as sat out.
  EXPECT_EQ(Tours::RoundsText(tour, &player), "1 2 _");
}

TEST(PlayerTexts, ResultTextOfTheCurrentRound) {
  struct Case {
    std::uint8_t code;
    const char* text;
  };
  // Each pair is a result code and the character it shows; codes 1, 3, 9, 11 and 255 show "?".
  // With the current round at 2, the text reads games[1].
  const Case cases[] = {{0, "0"}, {1, "?"}, {2, "J"}, {3, "?"},  {4, "1"},  {5, "u"},  {6, "d"},
                        {7, "f"}, {8, "v"}, {9, "?"}, {10, "_"}, {11, "?"}, {255, "?"}};
  GTour tour = MakeTour(1, 3);
  tour.currentRound = 2;
  GPlayer& player = *tour.PlayerAt(1);
  for (const Case& c : cases) {
    player.games[1].result = FromByte<ResultCode>(c.code);
    EXPECT_EQ(Tours::ResultText(tour, &player), c.text) << int{c.code};
  }
  // A round beyond his games reads no stray memory.
  tour.currentRound = 4;
  EXPECT_EQ(Tours::ResultText(tour, &player), "?");
}

// --- Pair texts ------------------------------------------------------------------

TEST(PlayerTexts, HandicapTextInWholeStonesAndPoints) {
  struct Case {
    std::int8_t stones;
    std::int16_t komi;
    const char* text;
  };
  // Stones and komi are held in quarters and cut toward zero, so 8 gives 2 stones, 22 gives +5 and
  // -26 gives -6. The text is empty when both whole parts are 0, and whenever the komi part is not
  // 0 the stones are shown, even as 0.
  const Case cases[] = {{8, 0, "2"},  {0, 2, ""}, {8, 22, "2+5"}, {0, -26, "0-6"},
                        {4, -2, "1"}, {0, 0, ""}, {3, 3, ""},     {36, 60, "9+15"}};
  GTour tour = MakeTour(2, 3);
  tour.currentRound = 1;
  Pair(tour, 1);
  GGame& game = tour.PlayerAt(1)->games[0];
  for (const Case& c : cases) {
    game.stones = c.stones;
    game.komi = c.komi;
    EXPECT_EQ(Tours::HandicapText(tour, 1, 2), c.text) << int(c.stones) << " " << c.komi;
  }

  game.stones = 8;
  // A zero player number on either side, a number past the players, or a round of 0 gives no text.
  EXPECT_EQ(Tours::HandicapText(tour, 1, 0), "");  // an empty White place
  EXPECT_EQ(Tours::HandicapText(tour, 0, 2), "");
  EXPECT_EQ(Tours::HandicapText(tour, 9, 2), "");  // no such player
  tour.currentRound = 0;
  EXPECT_EQ(Tours::HandicapText(tour, 1, 2), "");
}

using PlayerTextsPrefs = WithGlobals;

TEST_F(PlayerTextsPrefs, UpsetTextJoinsTheDefectsInFlagOrder) {
  GTour tour = MakeTour(2, 3);
  tour.currentRound = 2;
  Pair(tour, 1);
  Pair(tour, 2);
  // Player 1's round-2 game carries a float, which gives the uneven defect.
  tour.PlayerAt(1)->games[1].floatMark = 1;
  // By default same club is marked, same country not.
  EXPECT_EQ(Tours::UpsetText(tour, 1, 2), "repeat+club+uneven");

  // Clearing the round-1 opponent removes the repeat.
  tour.PlayerAt(1)->games[0].opponent = 0;
  EXPECT_EQ(Tours::UpsetText(tour, 1, 2), "club+uneven");

  tour.PlayerAt(1)->games[1].floatMark = 0;
  ThePrefs.ScreenFlagClub = false;
  // With the club screen off and no float, nothing is left to show.
  EXPECT_EQ(Tours::UpsetText(tour, 1, 2), "");
  // Turning on the country screen marks the country the two share.
  ThePrefs.ScreenFlagLand = true;
  EXPECT_EQ(Tours::UpsetText(tour, 1, 2), "land");
}

// --- Title and the new-tournament checks -----------------------------------------

TEST(PlayerTexts, TitleIsTheTrimmedNameAndTheYear) {
  GTour tour = MakeTour(0, 3);
  tour.name = Tools::PadRight("  North Open", GTour::NameLength);
  tour.year = 2024;
  // The name loses its leading and trailing blanks and is followed by two blanks and the year.
  EXPECT_EQ(tour.Title(), "North Open  2024");
}

TEST(PlayerTexts, CheckYear) {
  struct Case {
    const char* typed;
    bool ok;
    const char* after;
  };
  // Each row gives the typed text, the expected result and the text after the call. Blanks around
  // the text are removed even when the text is refused. Shorter years are taken as years after
  // 2000, so "7" becomes "2007" and "000" becomes "2000", while four digits stay as typed. More
  // than four digits, any non-digit, a sign, or an inner blank or tab is refused.
  const Case cases[] = {
      {"7", true, "2007"},   {"99", true, "2099"},      {" 2024 ", true, "2024"}, {"0999", true, "0999"},
      {"000", true, "2000"}, {"12345", false, "12345"}, {"20a4", false, "20a4"},  {"", false, ""},
      {"   ", false, ""},    {" 2-4 ", false, "2-4"},   {"+24", false, "+24"},    {"2\t4", false, "2\t4"},
  };
  for (const Case& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(Tours::CheckYear(text), c.ok) << '"' << c.typed << '"';
    EXPECT_EQ(text, c.after) << '"' << c.typed << '"';
  }
}

TEST(PlayerTexts, CheckName) {
  struct Case {
    const char* typed;
    bool ok;
    std::string after;  // before padding to 24 characters when ok
  };
  // A name is accepted only when it holds letters and blanks. Runs of blanks shrink to one, each
  // word gets a capital followed by lower case, and the result is cut to 24 characters. Digits,
  // punctuation, a non-ASCII letter, a tab, and blank or empty text are refused.
  const Case cases[] = {
      {"  north   OPEN ", true, "North Open"},
      {"abcdefghijklmnopqrstuvwxyzabcd", true, "Abcdefghijklmnopqrstuvwx"},
      {"the  great  western  tournament", true, "The Great Western Tourna"},
      {"x", true, "X"},
      {"St. Albans", false, ""},
      {"Milton-Keynes", false, ""},
      {"Open 2024", false, ""},
      {"O'Neill Cup", false, ""},
      {"Caf\xE9 Open", false, ""},
      {"North\tOpen", false, ""},
      {"    ", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(Tours::CheckName(text), c.ok) << '"' << c.typed << '"';
    // A refused name is left exactly as typed for the director to correct.
    const std::string expected = c.ok ? Tools::PadRight(c.after, GTour::NameLength) : std::string(c.typed);
    EXPECT_EQ(text, expected) << '"' << c.typed << '"';
  }
}

// --- Pair defect flags -----------------------------------------------------------

// The preferences' default screen: same club marked, same country not.
constexpr DrawMaster::DefectScreen kClubOnly{true, false};

// The flags as a string of six '0'/'1' in flag order, for readable failures.
std::string Flags(const GTour& tour, int black, int white,
                  const DrawMaster::DefectScreen& screen = kClubOnly) {
  std::vector<bool> flags{true};  // stale content the call must replace
  DrawMaster::PairDefects(tour, black, white, screen, flags);
  std::string text;
  for (const bool flag : flags) text += flag ? '1' : '0';
  return text;
}

// Two players of different clubs and countries paired in round 2, both on
// boards, every score and grade equal.
GTour PairedInRoundTwo(DrawSystem system) {
  // Players 1 and 2 differ in both club and country, while player 3 shares only player 1's
  // country.
  GTour tour = MakeTour(3, 3);
  tour.rules.drawSystem = system;
  tour.PlayerAt(2)->club = tour.ClubCode("Southend");
  tour.PlayerAt(2)->country = tour.LandCode("Wales");
  tour.PlayerAt(3)->club = tour.ClubCode("Eastleigh");
  tour.currentRound = 2;
  Pair(tour, 2);
  return tour;
}

TEST(PairDefects, NoFlagsOutsideThePlayersOrBeforeTheFirstRound) {
  GTour tour = MakeTour(2, 3);  // same club and country: flags would show
  tour.currentRound = 1;
  Pair(tour, 1);
  // With the same club and country in round 1 and the default screen, only the club flag is set,
  // the second of six.
  EXPECT_EQ(Flags(tour, 1, 2), "010000");
  // A zero, negative or missing player on either side clears all six flags.
  for (const auto& [black, white] : std::vector<std::pair<int, int>>{{0, 2}, {1, 0}, {3, 2}, {1, 3}, {-1, 2}})
    EXPECT_EQ(Flags(tour, black, white), "000000") << black << " " << white;
  tour.currentRound = 0;
  EXPECT_EQ(Flags(tour, 1, 2), "000000");
}

TEST(PairDefects, SameClubAndCountryFollowTheScreenFlags) {
  GTour tour = MakeTour(2, 3);
  tour.rules.drawSystem = DrawSystems::Swiss;
  tour.currentRound = 1;
  Pair(tour, 1);
  // The flags run repeat, club, country, uneven, handicap, colour; here both screens are on.
  EXPECT_EQ(Flags(tour, 1, 2, {true, true}), "011000");
  EXPECT_EQ(Flags(tour, 1, 2, {false, false}), "000000");
  // Two club-less players of one country are a same-country pair only.
  tour.PlayerAt(1)->club = "NOC";
  tour.PlayerAt(2)->club = "NOC";
  EXPECT_EQ(Flags(tour, 1, 2, {true, true}), "001000");
}

TEST(PairDefects, HandicapUnevenAndColourInTheMcMahonSystems) {
  struct Case {
    const char* what;
    std::int8_t stones;
    std::int16_t komi;
    std::int8_t floatMark;
    const char* flags;
  };
  // These rows hold for McMahon and Bar Low, with stones in quarters. A handicap flag needs two
  // stones or more, or any komi. Uneven needs a float in a game without a handicap flag, so one
  // stone with a float is uneven while two stones with a float are not.
  const Case cases[] = {
      {"even game", 0, 0, 0, "000000"},
      {"one stone, no komi: no handicap game", 4, 0, 0, "000000"},
      {"one stone and a float", 4, 0, -1, "000100"},
      {"two stones", 8, 0, 0, "000010"},
      {"two stones and a float: never uneven", 8, 0, 1, "000010"},
      {"komi alone", 0, 2, 1, "000010"},
  };
  for (const DrawSystem system : {DrawSystems::McMahon, DrawSystems::BarLow}) {
    for (const Case& c : cases) {
      GTour tour = PairedInRoundTwo(system);
      GGame& game = tour.PlayerAt(1)->games[1];
      game.stones = c.stones;
      game.komi = c.komi;
      game.floatMark = c.floatMark;
      EXPECT_EQ(Flags(tour, 1, 2), c.flags) << c.what << ", system " << int(system);
    }
  }

  // Colour: Black's score before the round exceeds White's by more than
  // |handicap adjustment| (4); a result already entered is taken off.
  GTour tour = PairedInRoundTwo(DrawSystems::McMahon);
  GPlayer& black = *tour.PlayerAt(1);
  GPlayer& white = *tour.PlayerAt(2);
  black.score = 8;
  white.score = 4;
  // Before the round Black leads by 8 - 4 = 4 quarter points, which is not more than 4.
  EXPECT_EQ(Flags(tour, 1, 2), "000000");  // one point ahead: not more
  black.score = 12;
  // A lead of 12 - 4 = 8 is more than 4.
  EXPECT_EQ(Flags(tour, 1, 2), "000001");
  black.games[1].result = ResultCodes::Win;  // 12 after the win: 8 before
  EXPECT_EQ(Flags(tour, 1, 2), "000000");
  white.games[1].result = ResultCodes::Loss;
  white.score = 0;  // 0 before the round: Black 8 ahead
  EXPECT_EQ(Flags(tour, 1, 2), "000001");
  tour.rules.handicapAdjustment = 8;  // the size counts, not the sign
  // A lead of 8 is not more than the size of an adjustment of 8.
  EXPECT_EQ(Flags(tour, 1, 2), "000000");
}

TEST(PairDefects, ColourByGradeInTheHandicapSystemsOnly) {
  // Two stones and a float, which only McMahon and Bar Low mark.
  const auto floatedHandicapGame = [](DrawSystem system) {
    GTour tour = PairedInRoundTwo(system);
    tour.PlayerAt(1)->games[1].stones = 8;
    tour.PlayerAt(1)->games[1].floatMark = 1;
    return tour;
  };
  for (const DrawSystem system : {DrawSystems::SwissHandicap, DrawSystems::AllPlayAllHandicap}) {
    GTour tour = floatedHandicapGame(system);
    // In the handicap systems the colour flag compares grades: a gap of 4 passes and a gap of 5 is
    // flagged. Neither the stones nor the float raise a flag here.
    tour.PlayerAt(1)->grade = 4;
    tour.PlayerAt(2)->grade = 0;
    EXPECT_EQ(Flags(tour, 1, 2), "000000") << int(system);
    tour.PlayerAt(1)->grade = 5;
    EXPECT_EQ(Flags(tour, 1, 2), "000001") << int(system);
  }
  for (const DrawSystem system : {DrawSystems::Swiss, DrawSystems::AllPlayAll}) {
    GTour tour = floatedHandicapGame(system);
    // In plain Swiss and All Play All, neither a grade gap of 20 nor a score lead of 40 flags
    // colour, and the stones and float flag nothing.
    tour.PlayerAt(1)->grade = 20;
    tour.PlayerAt(1)->score = 40;
    EXPECT_EQ(Flags(tour, 1, 2), "000000") << int(system);
  }
}

TEST(PairDefects, RepeatLooksAtTheEarlierRoundsOnly) {
  GTour tour = PairedInRoundTwo(DrawSystems::Swiss);
  EXPECT_EQ(Flags(tour, 1, 2), "000000");  // they meet in round 2 itself
  Pair(tour, 1);
  EXPECT_EQ(Flags(tour, 1, 2), "100000");
  // The repeat flag holds whichever of the two plays Black.
  EXPECT_EQ(Flags(tour, 2, 1), "100000");
  // Player 3 never met player 1.
  EXPECT_EQ(Flags(tour, 1, 3), "000000");
  // A record short of the current round's game gives no stray read.
  tour.currentRound = 4;
  EXPECT_EQ(Flags(tour, 1, 2), "100000");
}

using PairDefectsMaster = WithGlobals;

TEST_F(PairDefectsMaster, TheMastersFormReadsThePreferences) {
  // Only the GTour part of the master is replaced. The form without a tour or screen reads
  // TheTourMaster and builds its screen from ThePrefs, which by default marks a shared club and
  // not a shared country.
  static_cast<GTour&>(TheTourMaster) = PairedInRoundTwo(DrawSystems::Swiss);
  TheTourMaster.PlayerAt(2)->club = TheTourMaster.PlayerAt(1)->club;
  std::vector<bool> flags;
  // The empty vector comes back holding six flags.
  DrawMaster::PairDefects(1, 2, flags);
  EXPECT_EQ(flags, (std::vector<bool>{false, true, false, false, false, false}));
  ThePrefs.ScreenFlagClub = false;
  // With the club screen off, the same pair shows nothing.
  DrawMaster::PairDefects(1, 2, flags);
  EXPECT_EQ(flags, std::vector<bool>(6, false));
}

}  // namespace
