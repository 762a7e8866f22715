#include "draw/PairOps.h"

#include "draw/PairTool.h"
#include "model/TourMaster.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Internal-error ids of the primitives.
constexpr int MakeGameBadSlot = 14591;
constexpr int MakeGameNoRound = 14592;
constexpr int SetGameBadSlot = 14593;
constexpr int SetGameNoRound = 14594;
constexpr int SetHandicapBadSlot = 14595;
constexpr int SetHandicapNoRound = 14596;
constexpr int HasPlayedBadSlot = 14597;

// Nine stones: beyond them the komi per extra stone takes over.
constexpr int NineStones = 36;
// One stone in quarter units.
constexpr int OneStone = 4;
// The largest komi whose negation the game's 16-bit field still holds.
constexpr int MaxKomi = std::numeric_limits<std::int16_t>::max();

int CurrentRound() { return static_cast<int>(TheTourMaster.currentRound); }

// The player of slot, or an internal error when there is none.
GPlayer& PlayerOrError(int slot, int errorId) {
  GPlayer* player = TheTourMaster.PlayerAt(slot);
  if (player == nullptr) PairTool::PairError(errorId);
  return *player;
}

// The player's game of the current round; null when the round is below 1
// or he holds no game for it.
GGame* CurrentGame(GPlayer& player) { return player.RoundGame(CurrentRound()); }

// The player's game of the current round, or an internal error without one.
GGame& CurrentGameOrError(GPlayer& player, int errorId) {
  GGame* game = CurrentGame(player);
  if (game == nullptr) PairTool::PairError(errorId);
  return *game;
}

// Takes the game's colour and float mark out of the player's tallies and
// clears them, so a game made over a stale record cannot leave the tallies
// counting a colour or float that no game holds any more.
void WithdrawTallies(GPlayer& player, GGame& game) {
  player.colourBalance = static_cast<std::int8_t>(player.colourBalance - game.colour);
  player.floatBalance = static_cast<std::int8_t>(player.floatBalance - game.floatMark);
  player.floatCount = static_cast<std::uint8_t>(player.floatCount - std::abs(game.floatMark));
  game.colour = 0;
  game.floatMark = 0;
}

// Float marks by McMahon score: the higher floats down (-1), the lower up
// (+1), equal scores none; each mark goes into its player's tallies.
void SetFloatMarks(GPlayer& a, GGame& gameA, GPlayer& b, GGame& gameB) {
  const int mark = a.score > b.score ? -1 : (a.score < b.score ? +1 : 0);
  gameA.floatMark = static_cast<std::int8_t>(mark);
  gameB.floatMark = static_cast<std::int8_t>(-mark);
  a.floatBalance = static_cast<std::int8_t>(a.floatBalance + mark);
  b.floatBalance = static_cast<std::int8_t>(b.floatBalance - mark);
  a.floatCount = static_cast<std::uint8_t>(a.floatCount + std::abs(mark));
  b.floatCount = static_cast<std::uint8_t>(b.floatCount + std::abs(mark));
}

// The two players of a pair and their games of the current round.
struct PairRecords {
  GPlayer& a;
  GGame& gameA;
  GPlayer& b;
  GGame& gameB;
};

// The pair of slots a and b; a bad slot raises badSlot, a round the games
// do not reach raises noRound, both before anything changes.
PairRecords FindPair(int a, int b, int badSlot, int noRound) {
  GPlayer& playerA = PlayerOrError(a, badSlot);
  GPlayer& playerB = PlayerOrError(b, badSlot);
  return {playerA, CurrentGameOrError(playerA, noRound), playerB, CurrentGameOrError(playerB, noRound)};
}

// Makes a and b each other's opponents in state, over a clean record: what
// their games counted before is given back first; then the float marks.
PairRecords OpenPair(int a, int b, PlayerState state, int badSlot, int noRound) {
  if (a == b) PairTool::PairError(badSlot);
  const PairRecords pair = FindPair(a, b, badSlot, noRound);
  WithdrawTallies(pair.a, pair.gameA);
  WithdrawTallies(pair.b, pair.gameB);
  pair.a.state = state;
  pair.b.state = state;
  pair.gameA.opponent = b;
  pair.gameB.opponent = a;
  SetFloatMarks(pair.a, pair.gameA, pair.b, pair.gameB);
  return pair;
}

// Counts the colours the pair's games ended with into both balances.
void CountColours(const PairRecords& pair) {
  pair.a.colourBalance = static_cast<std::int8_t>(pair.a.colourBalance + pair.gameA.colour);
  pair.b.colourBalance = static_cast<std::int8_t>(pair.b.colourBalance + pair.gameB.colour);
}

// Black holds stones and komi, White the same values negated.
void WriteHandicap(GGame& black, GGame& white, int stones, int komi) {
  black.stones = static_cast<std::int8_t>(stones);
  black.komi = static_cast<std::int16_t>(komi);
  white.stones = static_cast<std::int8_t>(-stones);
  white.komi = static_cast<std::int16_t>(-komi);
}

// Colours when neither handicap rule decides: the lower colour balance takes
// White; on equal balances two players who had opposite colours last round
// swap them, and anyone else is drawn by lot.
void ChooseColours(const GPlayer& a, GGame& gameA, const GPlayer& b, GGame& gameB) {
  int colourA = 0;
  if (a.colourBalance != b.colourBalance) {
    colourA = a.colourBalance < b.colourBalance ? +1 : -1;
  } else {
    const GGame* lastA = a.RoundGame(CurrentRound() - 1);
    const GGame* lastB = b.RoundGame(CurrentRound() - 1);
    // Only a real Black against a real White counts as different colours:
    // a record without a colour must not give this game none.
    if (lastA != nullptr && lastB != nullptr && lastA->opponent != 0 && lastB->opponent != 0 &&
        lastA->colour != 0 && lastA->colour == -lastB->colour) {
      colourA = -lastA->colour;
    } else {
      colourA = PairTool::RandomBelow(2) != 0 ? -1 : +1;
    }
  }
  gameA.colour = static_cast<std::int8_t>(colourA);
  gameB.colour = static_cast<std::int8_t>(-colourA);
}

// The values whose difference gives a Bar Low pair its handicap: scores
// when both entry scores are below the McMahon bar, grades when one is;
// false (no handicap) when both are at or above it.
bool BarLowBasis(const GPlayer& a, const GPlayer& b, int& valueA, int& valueB) {
  const GradeCode bar = TheTourMaster.rules.mcmahonBar;
  const bool aBelow = a.entryScore < bar;
  const bool bBelow = b.entryScore < bar;
  if (!aBelow && !bBelow) return false;
  valueA = aBelow && bBelow ? a.score : a.grade;
  valueB = aBelow && bBelow ? b.score : b.grade;
  return true;
}

// The values whose difference gives the pair its handicap under the draw
// system; false when the system gives this pair none. McMahon compares
// scores below the bar only, the handicap systems grades, Bar Low its own rule.
bool HandicapBasis(const GPlayer& a, const GPlayer& b, int& valueA, int& valueB) {
  const RulesRecord& rules = TheTourMaster.rules;
  switch (rules.drawSystem) {
    case DrawSystems::McMahon:
      if (a.entryScore >= rules.mcmahonBar || b.entryScore >= rules.mcmahonBar) return false;
      valueA = a.score;
      valueB = b.score;
      return true;
    case DrawSystems::SwissHandicap:
    case DrawSystems::AllPlayAllHandicap:
      valueA = a.grade;
      valueB = b.grade;
      return true;
    case DrawSystems::BarLow:
      return BarLowBasis(a, b, valueA, valueB);
    default:
      return false;
  }
}

}  // namespace

namespace PairOps {

void HandicapFromDifference(int a, int b, int& komi, int& stones) {
  const int difference = static_cast<std::int16_t>(std::abs(a - b));
  stones = 0;
  komi = 0;
  if (difference == 0) return;
  stones = difference + TheTourMaster.rules.handicapAdjustment;
  if (stones <= 0) {
    stones = 0;
    return;
  }
  const int komiPerStone = TheTourMaster.rules.komiPerStone;
  if (komiPerStone == 0) {
    // Without komi the stones would grow past what a game record holds.
    if (stones > MaxStones) stones = MaxStones;
    return;
  }
  if (stones > NineStones) {
    const long long extra = static_cast<long long>((stones - NineStones) / OneStone) * komiPerStone;
    komi = static_cast<int>(extra > MaxKomi ? MaxKomi : (extra < -MaxKomi ? -MaxKomi : extra));
    stones = NineStones;
  }
}

void SetHandicapRecords(int a, int b, GGame& gameA, GGame& gameB) {
  if (a == b) return;
  int komi = 0;
  int stones = 0;
  HandicapFromDifference(a, b, komi, stones);
  GGame& white = a > b ? gameA : gameB;
  GGame& black = a > b ? gameB : gameA;
  white.colour = +1;
  black.colour = -1;
  WriteHandicap(black, white, stones, komi);
}

void HandicapBarLow(const GPlayer& a, const GPlayer& b, int& komi, int& stones) {
  int valueA = 0;
  int valueB = 0;
  komi = 0;
  stones = 0;
  if (BarLowBasis(a, b, valueA, valueB)) HandicapFromDifference(valueA, valueB, komi, stones);
}

void SetHandicapBarLow(const GPlayer& a, const GPlayer& b, GGame& gameA, GGame& gameB) {
  int valueA = 0;
  int valueB = 0;
  if (BarLowBasis(a, b, valueA, valueB)) SetHandicapRecords(valueA, valueB, gameA, gameB);
}

void PairHandicap(const GPlayer& a, const GPlayer& b, int& komi, int& stones) {
  int valueA = 0;
  int valueB = 0;
  komi = 0;
  stones = 0;
  if (HandicapBasis(a, b, valueA, valueB)) HandicapFromDifference(valueA, valueB, komi, stones);
}

void ClearRoundGames() {
  if (CurrentRound() < 1) return;
  for (std::uint32_t slot = 1; slot <= TheTourMaster.playerCount; ++slot) {
    GPlayer* player = TheTourMaster.PlayerAt(slot);
    GGame* game = player != nullptr ? CurrentGame(*player) : nullptr;
    if (game == nullptr) continue;
    game->opponent = 0;
    game->stones = 0;
    game->komi = 0;
  }
}

signed char MakeGame(int a, int b) {
  const PairRecords pair = OpenPair(a, b, PlayerStates::Paired, MakeGameBadSlot, MakeGameNoRound);
  ChooseColours(pair.a, pair.gameA, pair.b, pair.gameB);
  WriteHandicap(pair.gameA, pair.gameB, 0, 0);
  // The handicap rule, where it applies, also decides the colours: the
  // higher score (or grade) takes White.
  int valueA = 0;
  int valueB = 0;
  if (HandicapBasis(pair.a, pair.b, valueA, valueB))
    SetHandicapRecords(valueA, valueB, pair.gameA, pair.gameB);
  CountColours(pair);
  return pair.gameA.colour;
}

void SetGame(int board, int black, int white, signed char stones, short komi) {
  const PairRecords pair = OpenPair(black, white, PlayerStates::OnBoard, SetGameBadSlot, SetGameNoRound);
  pair.gameA.board = board;
  pair.gameB.board = board;
  pair.gameA.colour = -1;
  pair.gameB.colour = +1;
  CountColours(pair);
  WriteHandicap(pair.gameA, pair.gameB, stones, komi);
}

void SetHandicap(int black, int white, signed char stones, short komi) {
  const PairRecords pair = FindPair(black, white, SetHandicapBadSlot, SetHandicapNoRound);
  if (pair.gameA.opponent != white || pair.gameB.opponent != black) return;
  WriteHandicap(pair.gameA, pair.gameB, stones, komi);
}

void UnpairPlayer(int slot) {
  const int round = CurrentRound();
  GPlayer* player = round < 1 ? nullptr : TheTourMaster.PlayerAt(slot);
  GGame* game = player != nullptr ? CurrentGame(*player) : nullptr;
  if (game == nullptr) return;

  if (player->WaitingInRound(round)) {
    player->state = PlayerStates::OnBoard;
    TheTourMaster.DrawEditsApplied = 1;
  } else if (player->AbsentInRound(round)) {
    player->state = PlayerStates::OutOfDraw;
    TheTourMaster.DrawEditsApplied = 1;
  } else if (player->PlaysRoundActive(round)) {
    player->state = round == 1 ? PlayerStates::Registered : PlayerStates::ResultEntered;
    game->result = ResultCodes::NoResult;
  }

  game->board = 0;
  game->opponent = 0;
  WithdrawTallies(*player, *game);
  game->stones = 0;
  game->komi = 0;
}

void UnpairTwo(int a, int b) {
  if (a == 0 || b == 0) return;
  UnpairPlayer(a);
  UnpairPlayer(b);
}

bool HasPlayed(int a, int b, int n) {
  const GPlayer& player = PlayerOrError(a, HasPlayedBadSlot);
  PlayerOrError(b, HasPlayedBadSlot);
  for (int round = 1; round <= n; ++round) {
    const GGame* game = player.RoundGame(round);
    if (game == nullptr) break;
    if (game->opponent == b) return true;
  }
  return false;
}

}  // namespace PairOps
