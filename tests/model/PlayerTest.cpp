/*
 * Checks GPlayer, the record of one player with one game per round. The tests cover the
 * placeholders its constructors fill in, which fields Assign copies, scores in quarter points
 * taken from the game results, and the round tests that combine the player's state with a round's
 * result. They also cover the round bitmasks and the group sort key. WithResults builds a player
 * with one game per result given, so a result list doubles as a description of his rounds; kAway
 * marks a round sat out.
 */
#include "model/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A player with entry score entry and one game per result given.
GPlayer WithResults(QuarterPoints entry, const std::vector<ResultCode>& results) {
  // The first argument becomes the number and the second the count of games.
  GPlayer player(1, static_cast<int>(results.size()));
  player.entryScore = entry;
  for (std::size_t i = 0; i < results.size(); ++i) player.games[i].result = results[i];
  return player;
}

constexpr ResultCode kAway = ResultCodes::NotPlaying;

TEST(Player, ConstructorsFillPlaceholders) {
  const GPlayer none(5, 0);
  EXPECT_EQ(none.number, 5);
  EXPECT_TRUE(none.games.empty());
  EXPECT_TRUE(none.name.empty() && none.club.empty() && none.country.empty() && none.note.empty() &&
              none.group.empty());

  const GPlayer blank(5, 3);
  EXPECT_EQ(blank.state, PlayerStates::Empty);
  ASSERT_EQ(blank.games.size(), 3u);
  for (const GGame& game : blank.games) {
    EXPECT_EQ(game.result, ResultCodes::NoResult);
    EXPECT_EQ(game.opponent, 0);
  }
  // A record with games gets question-mark placeholders: 47 for the name, 3 for the club, 2 each
  // for country and group, and 16 for the note. A record without games leaves them all empty.
  EXPECT_EQ(blank.name, std::string(47, '?'));
  EXPECT_EQ(blank.club, "???");
  EXPECT_EQ(blank.country, "??");
  EXPECT_EQ(blank.group, "??");
  EXPECT_EQ(blank.note, std::string(16, '?'));
  // The record takes 85 bytes plus 14 per game, so three games give 127.
  EXPECT_EQ(blank.RecordSize(), 85 + 3 * 14);
  EXPECT_EQ(blank.marks, (std::array<std::uint8_t, 4>{'*', '+', '-', '~'}));
}

TEST(Player, AssignCopiesStoredFieldsButNotDrawScratch) {
  GPlayer source(4, 2);
  source.state = PlayerStates::OnBoard;
  source.name = "Smith,John";
  source.grade = -40;
  source.score = 22;
  source.tieValue2 = 7;
  source.floatCount = 2;
  source.marks = {1, 2, 3, 4};
  source.groupIndex = 9;
  source.games[1].opponent = 3;

  GPlayer target(1, 5);
  target.groupIndex = 5;
  target.Assign(source);
  EXPECT_EQ(target.number, 4);
  EXPECT_EQ(target.state, PlayerStates::OnBoard);
  EXPECT_EQ(target.name, "Smith,John");
  EXPECT_EQ(target.grade, -40);
  EXPECT_EQ(target.score, 22);
  EXPECT_EQ(target.tieValue2, 7);
  EXPECT_EQ(target.floatCount, 2);
  EXPECT_EQ(target.marks, source.marks);
  ASSERT_EQ(target.games.size(), 2u);
  EXPECT_EQ(target.games[1].opponent, 3);
  // The games follow the source, two where the target had five, but groupIndex keeps the target's
  // 5.
  EXPECT_EQ(target.groupIndex, 5);
}

TEST(Player, McMahonScoreAddsAPointForEveryPairOfRoundsAway) {
  using enum ResultCode;
  struct Case {
    const char* name;
    QuarterPoints entry;
    std::vector<ResultCode> results;
    int rounds;
    short expected;
  };
  // Scores are in quarter points: a win counts 4, a jigo or unresolved game 2, and each whole pair
  // of rounds away earns 4, so one away round adds 0 and three add 4. For example, entry 8 + win 4
  // + jigo 2 + two away rounds 4 = 18. Rounds asked for beyond his games add nothing, a count of 0
  // gives the entry score, and a negative count gives 0.
  const Case cases[] = {
      {"before round 1 the entry score", 8, {Win, Win}, 0, 8},
      {"below 0 nothing", 8, {Win, Win}, -1, 0},
      {"two rounds away earn one point", 8, {Win, kAway, Jigo, kAway}, 4, 8 + 4 + 2 + 4},
      {"one round away earns nothing", 0, {kAway, Win, Loss}, 3, 4},
      {"three rounds away earn one point", 0, {kAway, kAway, kAway}, 3, 4},
      {"four rounds away earn two points", 0, {kAway, kAway, kAway, kAway}, 4, 8},
      {"only the rounds asked for count", 0, {Win, kAway, kAway}, 2, 4},
      {"unresolved and jigo give half", -40, {Unresolved, Jigo, Loss}, 3, -40 + 2 + 2},
      {"wins by default count", 0, {WonByDefault, LostByDefault, Void, NoResult}, 4, 4},
      {"rounds beyond his games add nothing", 4, {Win}, 5, 8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithResults(c.entry, c.results).McMahonScore(c.rounds), c.expected) << c.name;
}

TEST(Player, WinPointsLeaveUnresolvedOut) {
  using enum ResultCode;
  // Win 4, jigo 2 and win by default 4 make 10. The unresolved game adds nothing here, though it
  // adds 2 to the McMahon score below.
  EXPECT_EQ(WithResults(0, {Win, Unresolved, Jigo, WonByDefault, Loss, kAway, NoResult}).WinPoints(),
            4 + 2 + 4);
  EXPECT_EQ(WithResults(0, {Unresolved}).McMahonScore(1), 2);
}

TEST(Player, RoundTests) {
  GPlayer none(1, 0);
  // With no games every round is trivially played, yet he has played none and round 1 is not his.
  EXPECT_TRUE(none.PlaysAllRounds());
  EXPECT_FALSE(none.HasPlayed());
  EXPECT_FALSE(none.PlaysInRound(1));

  // Round 1 away, round 2 waiting for a result.
  GPlayer player = WithResults(0, {kAway, ResultCodes::NoResult});
  // Rounds count from 1, and both round 0 and round 3, which lies past his two games, are never
  // his.
  EXPECT_FALSE(player.PlaysInRound(0));
  EXPECT_FALSE(player.PlaysInRound(1));
  EXPECT_TRUE(player.PlaysInRound(2));
  EXPECT_FALSE(player.PlaysInRound(3));
  // A game still waiting for its result already counts as played.
  EXPECT_TRUE(player.HasPlayed());
  EXPECT_FALSE(player.PlaysAllRounds());

  struct Case {
    PlayerState state;
    bool sleeps1, absent1, waiting2, undecided2, active2, unpaired2;
  };
  // Each row gives, for one state, the expected answers about round 1 (away) and round 2 (no
  // result yet). Only OutOfDraw makes him sleep in round 1, wait in round 2, and count as neither
  // undecided nor active there.
  const Case cases[] = {
      {PlayerStates::Registered, false, false, false, true, true, true},
      {PlayerStates::OutOfDraw, true, false, true, false, false, false},
      {PlayerStates::Paired, false, false, false, true, true, false},
      {PlayerStates::OnBoard, false, true, false, true, true, false},
      {PlayerStates::ResultEntered, false, true, false, true, true, true},
  };
  for (const auto& c : cases) {
    player.state = c.state;
    // Of the states listed, only Registered and ResultEntered are ready for the draw.
    EXPECT_EQ(player.ReadyForDraw(),
              c.state == PlayerStates::Registered || c.state == PlayerStates::ResultEntered)
        << c.state;
    EXPECT_EQ(player.SleepsInRound(1), c.sleeps1) << c.state;
    EXPECT_EQ(player.AbsentInRound(1), c.absent1) << c.state;
    EXPECT_EQ(player.WaitingInRound(2), c.waiting2) << c.state;
    EXPECT_EQ(player.UndecidedInRound(2), c.undecided2) << c.state;
    EXPECT_EQ(player.PlaysRoundActive(2), c.active2) << c.state;
    EXPECT_EQ(player.UnpairedInRound(2), c.unpaired2) << c.state;
  }
  // Rounds he has no game for are never his.
  player.state = PlayerStates::OutOfDraw;
  EXPECT_FALSE(player.WaitingInRound(3));
  EXPECT_FALSE(player.SleepsInRound(0));
}

TEST(Player, RoundMasks) {
  const GPlayer player = WithResults(0, {ResultCodes::Win, kAway, ResultCodes::Loss});
  // Bit i-1 is set for each round i he plays, so rounds 1 and 3 give 1 + 4 = 5; a default player
  // has no games and gives 0.
  EXPECT_EQ(player.RoundsBits(), 5);
  EXPECT_EQ(GPlayer().RoundsBits(), 0);

  std::vector<bool> bits(3, false);
  player.FillRoundBits(bits);
  EXPECT_EQ(bits, (std::vector<bool>{true, false, true}));

  std::vector<bool> shorter(2, false);
  // A vector shorter than his games is left untouched rather than filled in part.
  player.FillRoundBits(shorter);
  EXPECT_EQ(shorter, (std::vector<bool>{false, false}));
}

TEST(Player, GroupSortKeyOrdersNoneLettersThenDigits) {
  struct Case {
    const char* group;
    int key;
  };
  // Each pair is a group and its expected key. Two blanks come first with a negative key, followed
  // by a letter with a second character, ordered within one letter as '*', '~', '-', '+', ':'.
  // After those come the empty group, then a lone letter, then digits, with 9 before 0.
  const Case cases[] = {
      {"  ", -939}, {"A*", 410}, {"A~", 411}, {"A-", 412},   {"A+", 413},  {"A:", 414},
      {"Z+", 1438}, {"", 1522},  {"A", 1523}, {"A*x", 1523}, {"9:", 1972}, {"0:", 2341},
  };
  GPlayer player;
  std::vector<int> keys;
  for (const auto& c : cases) {
    player.group = c.group;
    EXPECT_EQ(player.GroupSortKey(), c.key) << '"' << c.group << '"';
    keys.push_back(player.GroupSortKey());
  }
  // The cases stand in ascending order of the key; the two of length 3 and 1 tie.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

}  // namespace
