#include "draw/DrawDriver.h"

#include "draw/BoardResults.h"
#include "draw/ModelDraw.h"
#include "draw/PairOps.h"
#include "draw/PairTool.h"
#include "draw/RoundTable.h"
#include "model/BoardList.h"
#include "model/Ranking.h"
#include "model/RegisterSort.h"
#include "model/TourMaster.h"
#include "model/TourPaths.h"
#include "tools/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

GTourMaster& Master() { return TheTourMaster; }

int CurrentRound() { return static_cast<int>(TheTourMaster.currentRound); }

int PlayerCount() { return static_cast<int>(TheTourMaster.playerCount); }

// The attempt callbacks: Pair::DrawRound for the Normal and Test modes,
// SlidePairing for the Model mode.
using AttemptCallback = bool (*)(int&);

bool IsAllPlayAll(DrawSystem system) {
  return system == DrawSystems::AllPlayAll || system == DrawSystems::AllPlayAllHandicap;
}

// Empties the draw order when a draw step ends, also by an exception, so
// that the next step starts from an empty order.
class DrawOrderScope {
 public:
  explicit DrawOrderScope(int size) { PairTool::InitOrder(size); }
  ~DrawOrderScope() { PairTool::ClearOrder(); }
  DrawOrderScope(const DrawOrderScope&) = delete;
  DrawOrderScope& operator=(const DrawOrderScope&) = delete;
};

// Takes every player of the current round out of his game, with the
// opponent, giving back every colour and float tally the game took.
void UnpairRound() {
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    const GPlayer* player = Master().PlayerAt(slot);
    const GGame* game = player ? player->RoundGame(CurrentRound()) : nullptr;
    const int opponent = game ? game->opponent : 0;
    PairOps::UnpairPlayer(slot);
    PairOps::UnpairPlayer(opponent);
  }
}

// The players seated on the boards of the current round: two for each
// board with both places taken.
int PlayersOnBoards() {
  const std::vector<GBoard>& boards = Master().Boards;
  return 2 * static_cast<int>(std::count_if(boards.begin(), boards.end(),
                                            [](const GBoard& b) { return b.black != 0 && b.white != 0; }));
}

// Every player's state, slot 1 first.
std::vector<PlayerState> PlayerStatesNow() {
  std::vector<PlayerState> states;
  for (int slot = 1; slot <= PlayerCount(); ++slot) states.push_back(Master().PlayerAt(slot)->state);
  return states;
}

// Puts the round opened for a draw back as it was: the pairs of the round
// undone, the round stepped back, the scores and boards of the round now
// shown. The players get back the states taken before the round was opened
// (the round-opening rule would make those of a finished round 1 ready for
// a first draw, unlike the file); a round opened by the manual pairing,
// whose states before are not known here, gets them by that rule.
void AbandonRound(const std::vector<PlayerState>* statesBefore) {
  UnpairRound();
  DrawMaster::PreviousRound();
  if (statesBefore != nullptr && statesBefore->size() == static_cast<std::size_t>(PlayerCount())) {
    for (int slot = 1; slot <= PlayerCount(); ++slot) {
      Master().PlayerAt(slot)->state = (*statesBefore)[static_cast<std::size_t>(slot) - 1];
    }
  } else {
    DrawMaster::SetRoundStates();
  }
  // The recount of PreviousRound saw the states of the round given up.
  Master().Recount();
  DrawMaster::RecomputeScores();
  DrawMaster::LoadBoards(Master(), Master().Boards);
}

}  // namespace

namespace DrawMaster {

void RecomputeScores(GTour& tour) {
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    if (GPlayer* player = tour.PlayerAt(slot)) {
      player->score = player->McMahonScore(static_cast<int>(tour.currentRound));
    }
  }
}

void RecomputeScores() { RecomputeScores(TheTourMaster); }

int BestAttempt(const std::vector<PairMaster::PairCount>& trials, int attempts, DrawSystem system,
                int playerCount) {
  // One order over every complete attempt, so that the draw kept does not
  // depend on the order in which the attempts came: fewer uneven games
  // first, then (McMahon alone) fewer same-club pairs, then fewer
  // same-country pairs.
  const bool weighsClubs = system == DrawSystems::McMahon;
  const auto key = [weighsClubs](const PairMaster::PairCount& trial) {
    return weighsClubs ? std::array<int, 3>{trial.uneven, trial.club, trial.land}
                       : std::array<int, 3>{trial.uneven, 0, 0};
  };
  int chosen = -1;
  std::array<int, 3> best{};
  const int count = std::min(attempts, static_cast<int>(trials.size()));
  for (int i = 0; i < count; ++i) {
    const std::array<int, 3> trial = key(trials[static_cast<std::size_t>(i)]);
    // An incomplete attempt is not counted, and no draw of the field has
    // more defects than players.
    const bool counted =
        std::all_of(trial.begin(), trial.end(), [playerCount](int n) { return n >= 0 && n <= playerCount; });
    // On equal counts the later attempt is kept.
    if (counted && (chosen < 0 || trial <= best)) {
      best = trial;
      chosen = i;
    }
  }
  return std::max(chosen, 0);
}

void NextRound() {
  GTourMaster& master = Master();
  if (master.state == TourStates::RegistrationClosed || master.state == TourStates::RoundCompleted) {
    ++master.currentRound;
    master.latestRound = master.currentRound;
  } else if (master.state == TourStates::ManualDraw) {
    master.latestRound = master.currentRound;
  }
  master.Recount();
}

void PreviousRound() {
  GTourMaster& master = Master();
  if (master.currentRound > 0) --master.currentRound;
  master.latestRound = master.currentRound;
  master.state = master.currentRound > 0 ? TourStates::RoundCompleted : TourStates::RegistrationClosed;
  master.Recount();
}

void SetRoundStates() {
  const int round = CurrentRound();
  if (round == 0) return;
  const bool past = Master().ViewingPastRound();
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    GPlayer* player = Master().PlayerAt(slot);
    if (player == nullptr) continue;
    const bool plays = player->PlaysInRound(round);
    if (past) {
      player->state = plays ? PlayerStates::ResultEntered : PlayerStates::OutOfDraw;
    } else if (!plays) {
      player->state = PlayerStates::OutOfDraw;
    } else {
      player->state = round == 1 ? PlayerStates::Registered : PlayerStates::ResultEntered;
    }
  }
}

bool BeginNextRound(PairMaster::PairCount& model) {
  NextRound();
  if (Master().PlayingNow % 2 != 0) {
    PreviousRound();
    return false;
  }
  PairOps::ClearRoundGames();
  SetRoundStates();
  RecomputeScores();
  PairTool::CountFloatCodes();
  ModelCounts(model);
  return true;
}

void PrepareDraw(PairMaster::PairCount& model) {
  PairOps::ClearRoundGames();
  SetRoundStates();
  RecomputeScores();
  ModelCounts(model);
}

void CancelRound() {
  GTourMaster& master = Master();
  if (master.currentRound > 0) --master.currentRound;
  SetRoundStates();
  master.Recount();
  RecomputeScores();
}

bool RunDraw(DrawMode mode, int toPair, PairMaster::PairCount& actual,
             std::vector<PairMaster::PairCount>& trials) {
  GTourMaster& master = Master();
  const int attempts = master.pairing.Attempts();
  if (attempts == 0) return false;
  const AttemptCallback callback = mode == DrawModes::Model ? &SlidePairing : &Pair::DrawRound;

  // Every attempt starts from the same players' state, so an attempt drawn
  // again from its seed gives the same pairs.
  std::vector<int> seeds(static_cast<std::size_t>(attempts));
  for (int i = 0; i < attempts; ++i)
    seeds[static_cast<std::size_t>(i)] = i * CurrentRound() + master.PlayingNow;

  if (IsAllPlayAll(master.rules.drawSystem)) {
    if (!Pair::DrawAllPlayAll()) return false;
    CountDefects(actual);
    return true;
  }

  int mustPlay = 0;
  if (!Pair::DrawMustPlayGroups(mustPlay)) return false;
  // Compared with the players this draw was asked for: after a manual
  // pairing the hand pairs are not among them.
  if (mustPlay == toPair) {
    CountDefects(actual);
    return true;
  }

  if (trials.size() < static_cast<std::size_t>(attempts)) {
    trials.resize(static_cast<std::size_t>(attempts), PairMaster::PairCount{});
  }
  const int orderSize = PlayerCount() + 1;

  if (attempts == 1) {
    // A single attempt is not seeded, so drawing it again would give other
    // pairs: it is kept as the draw, and its counts are those of the draw.
    bool ok = false;
    {
      DrawOrderScope order(orderSize);
      trials[0] = PairMaster::PairCount{};
      int count = 0;
      ok = callback(count);
      if (ok && count + mustPlay == toPair) CountDefects(trials[0]);
    }
    if (!ok) return false;
    actual = trials[0];
    if (mode == DrawModes::Model) MakeIncompleteDraw();
    return true;
  }

  bool ok = true;
  {
    DrawOrderScope order(orderSize);
    for (int i = 0; i < attempts; ++i) {
      Tools::TheRandom().Seed(static_cast<unsigned>(seeds[static_cast<std::size_t>(i)]));
      PairMaster::PairCount& trial = trials[static_cast<std::size_t>(i)];
      trial = PairMaster::PairCount{};
      int count = 0;
      ok = callback(count);
      // The pairs of a callback that could not run are left for the caller,
      // who abandons the round.
      if (!ok) break;
      if (count + mustPlay == toPair) CountDefects(trial);
      UnpairState(PlayerStates::Paired);
    }
  }
  if (!ok) return false;

  const int chosen = BestAttempt(trials, attempts, master.rules.drawSystem, PlayerCount());
  actual = trials[static_cast<std::size_t>(chosen)];

  DrawOrderScope order(orderSize);
  Tools::TheRandom().Seed(static_cast<unsigned>(seeds[static_cast<std::size_t>(chosen)]));
  int count = 0;
  const bool drawn = callback(count);
  if (drawn && mode == DrawModes::Model) MakeIncompleteDraw();
  return drawn;
}

bool UnpairState(PlayerState s) {
  const int round = CurrentRound();
  if (round == 0) return false;
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    const GPlayer* player = Master().PlayerAt(slot);
    if (player == nullptr || player->state != s) continue;
    const GGame* game = player->RoundGame(round);
    PairOps::UnpairTwo(slot, game ? game->opponent : 0);
  }
  return true;
}

bool UndoDraw() {
  if (CurrentRound() == 0) return false;
  UnpairRound();
  PreviousRound();
  SetRoundStates();
  // The recount of PreviousRound saw the states of the round undone: a
  // player who sat the earlier round out would count as leaving it.
  Master().Recount();
  RecomputeScores();
  Master().pairing.ClearCounts();
  return true;
}

void CountDefects(PairMaster::PairCount& out) {
  out = PairMaster::PairCount{0, 0, 0};
  const int round = CurrentRound();
  const int n = PlayerCount();
  // Players already counted as one side of a pair.
  std::vector<bool> counted(static_cast<std::size_t>(n) + 1, false);
  for (int slot = 1; slot <= n; ++slot) {
    const GPlayer* player = Master().PlayerAt(slot);
    if (player == nullptr || counted[static_cast<std::size_t>(slot)]) continue;
    if (player->state != PlayerStates::Paired && player->state != PlayerStates::OnBoard) continue;
    const GGame* game = player->RoundGame(round);
    if (game == nullptr || game->opponent < 1 || game->opponent > n) continue;
    const GPlayer* opponent = Master().PlayerAt(game->opponent);
    if (std::abs(player->score - opponent->score) >= 4) ++out.uneven;
    if (player->country == opponent->country) {
      ++out.land;
      if (player->club == opponent->club) ++out.club;
    }
    counted[static_cast<std::size_t>(slot)] = true;
    counted[static_cast<std::size_t>(game->opponent)] = true;
  }
}

int AllocateBoards(int& paired) {
  paired = 0;
  GTourMaster& master = Master();
  for (int slot = 1; slot <= PlayerCount(); ++slot) {
    GPlayer* player = master.PlayerAt(slot);
    if (player != nullptr && player->state == PlayerStates::OnBoard) player->state = PlayerStates::Paired;
  }
  const int ranked = Tours::RankSort(master);
  if (ranked == 0) return -1;
  const int round = CurrentRound();
  if (round < 1) return -2;

  const int boards = master.PlayingNow / 2;
  master.Boards.assign(static_cast<std::size_t>(boards) + 1, GBoard{});
  int next = 1;
  for (int row = 1; row <= ranked && next <= boards; ++row) {
    const int slot = static_cast<int>(master.order[static_cast<std::size_t>(row)]);
    GPlayer* player = master.PlayerAt(slot);
    if (player == nullptr || player->state != PlayerStates::Paired) continue;
    GGame* game = player->RoundGame(round);
    const int opponentSlot = game ? game->opponent : 0;
    GPlayer* opponent = master.PlayerAt(opponentSlot);
    GGame* opponentGame = opponent ? opponent->RoundGame(round) : nullptr;
    if (opponentGame == nullptr || opponent->state != PlayerStates::Paired) return -3;
    GBoard& board = master.Boards[static_cast<std::size_t>(next)];
    board = game->colour == -1 ? GBoard{slot, opponentSlot} : GBoard{opponentSlot, slot};
    game->board = next;
    opponentGame->board = next;
    player->state = PlayerStates::OnBoard;
    opponent->state = PlayerStates::OnBoard;
    paired += 2;
    ++next;
  }
  Tours::SortRegister(master, master.sortColumn, master.sortDirection);
  return 0;
}

int FitRoomSizes() {
  GTourMaster& master = Master();
  const int boards = BoardCount(master.Boards);
  int sum = 0;
  int last = 0;
  for (int room = 0; room < GTour::MaxRooms; ++room) {
    const int count = master.boardsPerRoom[static_cast<std::size_t>(room)];
    sum += count;
    if (count != 0) last = room;
  }
  if (sum == 0) {
    master.boardsPerRoom[0] = boards;
  } else if (boards > sum) {
    master.boardsPerRoom[static_cast<std::size_t>(last)] += boards - sum;
  }
  return boards - sum;
}

DrawOutcome DrawNextRound(DrawRun& run, int handPaired) {
  GTourMaster& master = Master();
  master.PendingStatus = 0;
  const bool manual = master.state == TourStates::ManualDraw;
  const bool ready =
      master.state == TourStates::RegistrationClosed || master.state == TourStates::RoundCompleted;
  if ((!manual && !ready) || (!manual && CurrentRound() >= master.rules.rounds)) {
    return DrawOutcome::NotAllowed;
  }
  const int stored = master.pairing.StoredAttempts();
  run.trials.assign(static_cast<std::size_t>(std::clamp(stored, 0, PairPars::MaxAttempts)),
                    PairMaster::PairCount{});
  run.actual = PairMaster::PairCount{};
  run.paired = 0;
  run.saved = false;

  const std::uint32_t roundBefore = master.currentRound;
  // Memory as before the draw, to go back to when the file does not take it.
  const GTourMaster before = master;
  const std::vector<PlayerState> statesBefore = PlayerStatesNow();
  const std::vector<PlayerState>* restore = manual ? nullptr : &statesBefore;
  try {
    if (manual) {
      NextRound();
    } else if (!BeginNextRound(run.model)) {
      return DrawOutcome::UnevenCount;
    }
    BackupTourFile();
    run.toPair = master.PlayingNow;
    if (run.toPair > handPaired) {
      if (!RunDraw(master.pairing.DrawMode(), run.toPair - handPaired, run.actual, run.trials)) {
        const bool reason = master.PendingStatus != 0;
        AbandonRound(restore);
        return reason ? DrawOutcome::EngineRefused : DrawOutcome::EngineFailed;
      }
      if (AllocateBoards(run.paired) < 0) {
        AbandonRound(restore);
        return DrawOutcome::BoardsFailed;
      }
    } else {
      // The boards of the round shown before must not linger where the hand
      // pairs leave a board number out.
      master.Boards.clear();
      BoardsFromGames();
      CountDefects(run.actual);
      master.sortColumn = -1;
      run.paired = PlayersOnBoards();
    }
  } catch (...) {
    if (manual || master.currentRound != roundBefore) AbandonRound(restore);
    throw;
  }

  FitRoomSizes();
  master.pairing.SetCounts(run.model, run.actual, run.trials);
  const bool complete = run.paired == run.toPair;
  master.state = complete ? TourStates::DrawCompleted : TourStates::IncompleteDraw;
  run.saved = master.SaveTournament();
  if (!run.saved) {
    // The file still holds the round before; a draw kept only in memory
    // would have the next result written on top of that old file.
    GTour* const sortTour = GTour::SortTour();
    master = before;
    GTour::SetSortTour(sortTour);
    return DrawOutcome::SaveFailed;
  }
  master.Recount();
  return complete ? DrawOutcome::Completed : DrawOutcome::Incomplete;
}

}  // namespace DrawMaster
