#include "draw/BoardResults.h"

#include "model/Board.h"
#include "model/BoardList.h"
#include "model/Ranking.h"
#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "tools/Pictures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

int CurrentRound() { return static_cast<int>(TheTourMaster.currentRound); }

// Whether the current round is one of the rules' rounds, so that a player's
// games reach it.
bool InRulesRounds(const GTour& tour) {
  return tour.currentRound >= 1 && static_cast<std::int64_t>(tour.currentRound) <= tour.rules.rounds;
}

// What a board result changes of one player, kept so that a result the file
// did not take can be taken back.
struct KeptResult {
  KeptResult(GPlayer& p, GGame& g) : player(p), game(g), state(p.state), score(p.score), result(g.result) {}
  void PutBack() const {
    player.state = state;
    player.score = score;
    game.result = result;
  }

  GPlayer& player;
  GGame& game;
  PlayerState state;
  QuarterPoints score;
  ResultCode result;
};

// Stores Black's code, then White's.
void SetBoth(ResultCode blackCode, KeptResult& black, ResultCode whiteCode, KeptResult& white) {
  DrawMaster::SetResult(blackCode, black.game, black.player);
  DrawMaster::SetResult(whiteCode, white.game, white.player);
}

}  // namespace

namespace DrawMaster {

void BoardsFromGames() {
  GTourMaster& master = TheTourMaster;
  const int round = CurrentRound();
  master.Boards.resize(static_cast<std::size_t>(std::max(0, master.PlayingNow) / 2) + 1);
  // A hand-numbered board past the count still gets its place, but never more
  // boards than the players could fill.
  const std::int64_t most = (static_cast<std::int64_t>(master.playerCount) + 1) / 2;
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    const GGame* game = master.PlayerAt(slot)->RoundGame(round);
    if (game == nullptr || game->board < 1 || game->board > most) continue;
    const auto index = static_cast<std::size_t>(game->board);
    if (index >= master.Boards.size()) master.Boards.resize(index + 1);
    const auto self = static_cast<std::int32_t>(slot);
    GBoard& board = master.Boards[index];
    if (game->colour == -1) {
      board = {self, game->opponent};
    } else if (game->colour == +1) {
      board = {game->opponent, self};
    } else {
      board = {};
    }
  }
}

bool SetBoardResult(int board, ResultCode blackCode, ResultCode whiteCode) {
  GTourMaster& master = TheTourMaster;
  const int round = CurrentRound();
  if (round < 1 || board < 1 || board > BoardCount(master.Boards)) return false;
  const GBoard pair = master.Boards[static_cast<std::size_t>(board)];
  GPlayer* blackPlayer = master.PlayerAt(pair.black);
  GPlayer* whitePlayer = master.PlayerAt(pair.white);
  if (blackPlayer == nullptr || whitePlayer == nullptr) return true;
  GGame* blackGame = blackPlayer->RoundGame(round);
  GGame* whiteGame = whitePlayer->RoundGame(round);
  if (blackGame == nullptr || whiteGame == nullptr) return false;
  if (blackGame->result == blackCode && whiteGame->result == whiteCode) return true;

  const TourState stateBefore = master.state;
  const std::int32_t missingBefore = master.ResultsMissing;
  KeptResult black(*blackPlayer, *blackGame);
  KeptResult white(*whitePlayer, *whiteGame);

  if (black.result == ResultCodes::NoResult || white.result == ResultCodes::NoResult) {
    // A count of 0 with a result missing here means the counters disagree
    // with the games; storing would take the count below 0.
    if (master.ResultsMissing == 0) return false;
    if (blackPlayer->UndecidedInRound(round)) --master.ResultsMissing;
    if (whitePlayer->UndecidedInRound(round)) --master.ResultsMissing;
    SetBoth(blackCode, black, whiteCode, white);
  } else if (blackCode == ResultCodes::NoResult) {
    if (!blackPlayer->UndecidedInRound(round)) ClearResult(*blackGame, *blackPlayer);
    if (!whitePlayer->UndecidedInRound(round)) ClearResult(*whiteGame, *whitePlayer);
  } else {
    SetBoth(blackCode, black, whiteCode, white);
  }
  master.UpdateState();

  // Both records and the header reach the file in one save, so the file
  // never holds a result on one player only; a save that fails leaves the
  // file as it was, memory is put back to agree with it, and the file's
  // error goes on to the command that reports it.
  try {
    Tours::Save(master);
  } catch (...) {
    white.PutBack();
    black.PutBack();
    master.ResultsMissing = missingBefore;
    master.state = stateBefore;
    throw;
  }
  return true;
}

short ClearResult(GGame& game, GPlayer& player) {
  const short points = GGame::ResultPoints(game.result);
  player.score = static_cast<QuarterPoints>(player.score - points);
  player.state = PlayerStates::OnBoard;
  game.result = ResultCodes::NoResult;
  ++TheTourMaster.ResultsMissing;
  return points;
}

bool SetResult(ResultCode code, GGame& game, GPlayer& player) {
  player.score =
      static_cast<QuarterPoints>(player.score - GGame::ResultPoints(game.result) + GGame::ResultPoints(code));
  game.result = code;
  player.state = code == ResultCodes::NoResult ? PlayerStates::OnBoard : PlayerStates::ResultEntered;
  const bool undecided = player.UndecidedInRound(CurrentRound());
  if (undecided) ++TheTourMaster.ResultsMissing;
  return undecided;
}

int ApplyPlayerResult(GPlayer& player) {
  if (!InRulesRounds(TheTourMaster)) return 0;
  const int round = CurrentRound();
  if (player.WaitingInRound(round)) {
    player.RoundGame(round)->result = ResultCodes::NotPlaying;
    return -1;
  }
  if (player.AbsentInRound(round)) {
    MirrorOpponentResult(player);
    return 1;
  }
  return 0;
}

std::string ScoreText(const GPlayer* player) {
  if (player == nullptr) return {};
  const std::uint32_t latest = TheTourMaster.latestRound;
  const int points = latest < 1 ? 0 : Tours::PointsTo(true, latest - 1, *player);
  return Tours::HalfText(static_cast<QuarterPoints>(points));
}

std::string WinsText(const GPlayer* player) {
  if (player == nullptr) return {};
  return Tours::HalfText(static_cast<QuarterPoints>(Tours::Wins(TheTourMaster, *player)));
}

std::string SameClubOpponentsText(const GPlayer* player) {
  if (player == nullptr) return {};
  return Tools::IntToStd(Tours::SameClubOpponents(TheTourMaster, *player));
}

}  // namespace DrawMaster
