#include "commands/RulesChange.h"

#include "commands/TourSnapshot.h"

#include "draw/McMahonBars.h"
#include "model/TourMaster.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace RulesChange {

namespace {

// The most rounds a tournament has.
constexpr std::int32_t MaxRounds = 12;
// The widest values the dialog's edits take, in the tournament's quarter
// units: a sign and two digits, two digits, one digit, three digits.
constexpr int QuarterUnits = 4;
constexpr int LowestHandicapAdjustment = -99 * QuarterUnits;
constexpr int HighestHandicapAdjustment = 999 * QuarterUnits;
constexpr int HighestKomiPerStone = 99 * QuarterUnits;
constexpr int HighestSupergroupDisplacement = 9 * QuarterUnits;

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// Whether every code and number fits what the dialog offers and the file
// holds.
bool ValuesInRange(const NewRules& change) {
  const RulesRecord& r = change.rules;
  const auto scoreOk = [](int score) { return score == 0 || score == 2 || score == 4; };
  const bool codesOk = ToByte(r.drawSystem) <= ToByte(DrawSystems::BarLow) &&
                       ToByte(r.tieBreak1) <= ToByte(TieBreaks::Wins) &&
                       ToByte(r.tieBreak2) <= ToByte(TieBreaks::Wins) && r.ruleSet <= 1;
  const bool numbersOk = Within(r.handicapAdjustment, LowestHandicapAdjustment, HighestHandicapAdjustment) &&
                         Within(r.komiPerStone, 0, HighestKomiPerStone) &&
                         Within(r.supergroupDisplacement, 0, HighestSupergroupDisplacement) &&
                         Within(r.prizeThreshold, 0, r.rounds * QuarterUnits) && scoreOk(r.unresolvedScore);
  const bool roomsOk = std::all_of(change.boardsPerRoom.begin(), change.boardsPerRoom.end(),
                                   [](std::int32_t boards) { return Within(boards, 0, MostBoardsInRoom); });
  return codesOk && numbersOk && roomsOk;
}

// The searches the pairing parameters hold, as the director typed them.
std::int32_t StoredAttempts(const GTour::PairingArea& area) {
  PairPars::Image image{};
  std::memcpy(image.data(), area.data(), image.size());
  return PairPars::FromImage(image).StoredAttempts();
}

// The McMahon-like systems start every player from his grade and the bars.
bool McMahonLike(DrawSystem system) {
  return system == DrawSystems::McMahon || system == DrawSystems::BarLow;
}

// A new number of rounds: every player's games, and the blank record of the
// next new player, resized (new games empty); the last round reached or
// left again moves the state between "Round completed" and "Tournament
// completed".
void ResizeRounds(GTourMaster& master, std::int32_t rounds) {
  const std::int32_t before = master.rules.rounds;
  const auto size = static_cast<std::size_t>(rounds);
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    if (GPlayer* player = master.PlayerAt(slot)) player->games.resize(size);
  }
  if (master.spare.games.size() == static_cast<std::size_t>(before)) master.spare.games.resize(size);
  if (master.state == TourStates::TournamentCompleted && rounds > before) {
    master.state = TourStates::RoundCompleted;
  } else if (master.state == TourStates::RoundCompleted &&
             static_cast<std::uint32_t>(rounds) == master.latestRound) {
    master.state = TourStates::TournamentCompleted;
  }
}

// Stores what the dialog edits; the bars and the boards of the round stay.
void StoreRules(GTourMaster& master, const NewRules& change) {
  RulesRecord& to = master.rules;
  const RulesRecord& from = change.rules;
  to.drawSystem = from.drawSystem;
  to.tieBreak1 = from.tieBreak1;
  to.tieBreak2 = from.tieBreak2;
  to.ruleSet = from.ruleSet;
  to.segregation = from.segregation != 0 ? 1 : 0;
  to.rounds = from.rounds;
  to.handicapAdjustment = from.handicapAdjustment;
  to.komiPerStone = from.komiPerStone;
  to.supergroupDisplacement = from.supergroupDisplacement;
  to.prizeThreshold = from.prizeThreshold;
  to.unresolvedScore = from.unresolvedScore;
  master.boardsPerRoom = change.boardsPerRoom;
  master.roomCount = 0;
  for (int room = GTour::MaxRooms; room >= 1; --room) {
    if (change.boardsPerRoom[static_cast<std::size_t>(room - 1)] != 0) {
      master.roomCount = room;
      break;
    }
  }
  master.SetPairingArea(change.pairing);
}

}  // namespace

bool RulesEditable(TourState state) {
  return state > TourStates::NoTournament && state <= TourStates::TournamentCompleted;
}

Refusals::Refusal RulesRefusal(const NewRules& change) {
  using Refusals::Refusal;
  const GTourMaster& master = TheTourMaster;
  if (!RulesEditable(master.state)) return Refusal(TextId::MessageRulesReadOnly);
  const std::int32_t lowest = std::max<std::int32_t>(1, static_cast<std::int32_t>(master.latestRound));
  if (!Within(change.rules.rounds, lowest, MaxRounds)) return Refusal(TextId::MessageRoundsBelowDrawn);
  if (!Within(StoredAttempts(change.pairing), 1, PairPars::MaxAttempts))
    return Refusal(TextId::MessageAttemptsRange);
  if (!ValuesInRange(change)) return Refusal(TextId::MessageRulesValueRange);
  return {};
}

RulesOutcome ChangeRules(const NewRules& change) {
  RulesOutcome outcome;
  outcome.refusal = RulesRefusal(change);
  if (outcome.refusal) return outcome;

  GTourMaster& master = TheTourMaster;
  const MainCommands::TourSnapshot before;
  before.Guarded([&] {
    outcome.roundsChanged = change.rules.rounds != master.rules.rounds;
    if (outcome.roundsChanged) ResizeRounds(master, change.rules.rounds);
    outcome.systemClassChanged = McMahonLike(change.rules.drawSystem) != McMahonLike(master.rules.drawSystem);
    StoreRules(master, change);
    if (outcome.systemClassChanged) DrawMaster::RecomputeBarsAndHandicaps();
  });
  if (!before.SaveOrRestore()) {
    outcome.result = RulesResult::NotWritten;
    return outcome;
  }
  master.Recount();
  master.SetPendingStatus(TextId::StatusRulesDone);
  outcome.result = RulesResult::Applied;
  return outcome;
}

}  // namespace RulesChange
