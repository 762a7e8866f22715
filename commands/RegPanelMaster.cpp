#include "commands/RegPanelMaster.h"

#include "commands/TourSnapshot.h"
#include "commands/WaysOut.h"

#include "draw/BoardResults.h"
#include "draw/DrawDriver.h"
#include "draw/McMahonBars.h"
#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "model/TourPaths.h"
#include "register/RegMaster.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <cstdint>
#include <string>

namespace RegPanelMaster {

namespace {

namespace Columns = RegMaster::RegisterFields;

// The mark of a number in a text of the string table.
constexpr char NumberMark = '#';

// The bar depths, in quarter steps, that the advice after a close reads.
constexpr int TwoGradeSteps = 8;
constexpr int ThreeGradeSteps = 12;

// The players still unregistered: all of them, and those who would play the
// first round once registered.
struct LateCount {
  int all = 0;
  int inRoundOne = 0;
};

LateCount CountLate(const GTourMaster& master) {
  LateCount late;
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    const GPlayer* player = master.PlayerAt(slot);
    if (player == nullptr || player->state >= PlayerStates::Registered) continue;
    ++late.all;
    if (player->PlaysInRound(1)) ++late.inRoundOne;
  }
  return late;
}

// Whether some player is still unregistered.
bool AnyoneLate(const GTourMaster& master) { return CountLate(master).all > 0; }

// The way out of an odd first round that registers a late player: he evens
// it only if he plays it. None when no late player does (one kept out of
// every round, say); when only some do, the way out says which.
int RegisterLateWayOut(const GTourMaster& master) {
  const LateCount late = CountLate(master);
  if (late.inRoundOne == 0) return Tools::NoText;
  return late.inRoundOne == late.all ? TextId::WayOutRegisterLate : TextId::WayOutRegisterLateInRoundOne;
}

// The text AutoBar's code is shown with; 0 for a bar set. A rule set the
// tables do not know has a text of its own: the bar-depth advice the code
// would otherwise point at says nothing of why the bar was not set.
int AutoBarMessage(int code) {
  if (code == DrawMaster::AutoBarCodes::BarSet) return Tools::NoText;
  if (code == DrawMaster::AutoBarCodes::NoLimits) return TextId::AutoBarRuleSetUnknown;
  return TextId::AutoBarAllAsleep - DrawMaster::AutoBarCodes::NoPlayers + code;
}

// The status of a close that dealt with late players by choice
// (RegMaster::LateChoices).
int LateStatus(int choice) { return TextId::StatusLateDeleted + choice; }

// The close itself once the late players are dealt with: the automatic bar,
// the McMahon bar kept at or above the handicap bar, a room, the entry
// scores and top-group marks, round 0 in RegistrationClosed. False, with
// outcome.autoBarMessage saying why, when no bar could be set.
bool SetBarAndClose(CloseOutcome& outcome) {
  GTourMaster& master = TheTourMaster;
  RulesRecord& rules = master.rules;
  int population = 0;
  const int code = DrawMaster::AutoBar(master, population);
  outcome.autoBarMessage = AutoBarMessage(code);
  if (code == DrawMaster::AutoBarCodes::NoPlayers || code == DrawMaster::AutoBarCodes::NoLimits) return false;

  if (rules.handicapBar > rules.mcmahonBar) {
    rules.mcmahonBar = rules.handicapBar;
    outcome.raisedToHandicapBar = true;
  }
  if (master.roomCount == 0) {
    master.roomCount = 1;
    master.boardsPerRoom[0] = static_cast<std::int32_t>((master.playerCount + 1) / 2);
  }
  DrawMaster::SetEntryScores(rules.noviceBar, rules.handicapBar, rules.mcmahonBar, master);
  RegMaster::set_bar_groups();
  master.latestRound = 0;
  master.currentRound = 0;
  master.state = TourStates::RegistrationClosed;
  return true;
}

// The advice on the McMahon bar's population, with its limits known: before
// the close as a status text, after it (where the bar depth counts too) in
// an information box, or "Bar edit accepted" pending when there is nothing
// to say.
void AdviseOnPopulation(int depth, int minimum, int maximum, BarOutcome& outcome) {
  GTourMaster& master = TheTourMaster;
  const int population = master.McMahonBarPopulation;
  if (master.state < TourStates::RegistrationClosed) {
    int message = TextId::BarRecalculatedAtClose;
    if (population > maximum)
      message = TextId::AutoBarPopulationTooLarge;
    else if (population < minimum)
      message = TextId::BarPopulationTooSmall;
    outcome.statusText = Tools::LoadText(message);
    return;
  }
  if (depth >= ThreeGradeSteps)
    outcome.infoText = Tools::LoadText(TextId::BarDepthAdvice);
  else if (depth >= TwoGradeSteps && population > maximum)
    outcome.infoText =
        Tools::LoadTextFilled(TextId::BarPopulationAboveMaximum, NumberMark, Tools::IntToStd(maximum));
  else if (depth == 0 && population < minimum)
    outcome.infoText =
        Tools::LoadTextFilled(TextId::BarPopulationBelowMinimum, NumberMark, Tools::IntToStd(minimum));
  else
    master.SetPendingStatus(TextId::MessageBarEditAccepted);
}

}  // namespace

CloseCheck CheckClose() {
  GTourMaster& master = TheTourMaster;
  CloseCheck check;
  if (master.Registered == 0) {
    check.refusal = {TextId::CloseRefusedNoneRegistered, {}};
    return check;
  }
  if (RegMaster::count_unknown_grades() > 0) {
    RegMaster::sort_register(Columns::Grade, +1);
    check.refusal = {TextId::CloseRefusedUnknownGrades, {}};
    check.moveCursor = true;
    check.cursorColumn = Columns::Grade;
    check.cursorRow = CursorRow::LastPlayer;
    return check;
  }
  // Before the first draw the players to pair now are those of round 1.
  if (master.PlayingNow < 2) {
    check.refusal = {TextId::CloseRefusedTooFewPlayers, {}};
    return check;
  }
  const bool everyoneRegistered = master.Registered == static_cast<std::int32_t>(master.playerCount);
  if (master.PlayingNow % 2 != 0) {
    // Sorted for the players who could even the count: those who sit out
    // round 1, or those not registered yet (last, where the way out that
    // registers one of them points).
    RegMaster::sort_register(everyoneRegistered ? Columns::Rounds : Columns::Reg, +1);
    if (everyoneRegistered) {
      check.refusal = {TextId::CloseRefusedOdd, {TextId::WayOutEvenRound}};
    } else if (const int registerLate = RegisterLateWayOut(master); registerLate != Tools::NoText) {
      check.refusal = {TextId::CloseRefusedOddSomeUnregistered, {registerLate, TextId::WayOutEvenRound}};
    } else {
      check.refusal = {TextId::CloseRefusedOddSomeUnregistered, {TextId::WayOutEvenRound}};
    }
    check.moveCursor = true;
    check.cursorColumn = Columns::Name;
    check.cursorRow = CursorRow::NewPlayer;
    return check;
  }
  if (!everyoneRegistered) {
    // The late players last, where close_late_players takes them from.
    RegMaster::sort_register(Columns::Reg, +1);
    check.latePlayers = true;
    check.moveCursor = true;
    check.cursorColumn = Columns::Reg;
    check.cursorRow = CursorRow::NewPlayer;
  }
  return check;
}

CloseOutcome CloseRegistration(int lateChoice) {
  GTourMaster& master = TheTourMaster;
  CloseOutcome outcome;
  const MainCommands::TourSnapshot before;
  const bool late = AnyoneLate(master);
  if (late && !before.Guarded([lateChoice] { return RegMaster::close_late_players(lateChoice); })) {
    before.Restore();
    outcome.result = CloseResult::LateFailed;
    return outcome;
  }

  if (!before.Guarded([&outcome] { return SetBarAndClose(outcome); })) {
    // Memory agrees with the file again: late players deleted or registered
    // in memory alone are back as they were.
    before.Restore();
    outcome.result = CloseResult::BarNotSet;
    return outcome;
  }
  // Deleted players are gone for good once the file is written: the file as
  // it stands, every player in it, is kept beside itself first, and without
  // that copy (shown why) nobody is deleted.
  const bool deleting = late && lateChoice == RegMaster::LateChoices::Delete;
  if (deleting && !BackupTourFile()) {
    before.Restore();
    outcome = CloseOutcome{};
    outcome.result = CloseResult::NotWritten;
    return outcome;
  }
  if (!before.SaveOrRestore()) {
    // Nothing of the bar is left to tell about.
    outcome = CloseOutcome{};
    outcome.result = CloseResult::NotWritten;
    return outcome;
  }

  master.Recount();
  RegMaster::sort_register(Columns::Grade, +1);
  outcome.result = CloseResult::Closed;
  outcome.cursorColumn = Columns::Name;
  outcome.cursorRow = CursorRow::NewPlayer;
  if (Tours::UsesEntryScores(master.rules.drawSystem)) {
    // The bar in the three-character grade form (" 1d", "12k").
    outcome.barInfo = Tools::LoadTextFilled(TextId::MessageBarSetAtClose, NumberMark,
                                            Tours::GradeText(master.rules.mcmahonBar));
  }
  // How the late players were treated says more than the plain close.
  if (late) master.PendingStatus = LateStatus(lateChoice);
  master.SetPendingStatus(TextId::MessageRegisterClosed);
  return outcome;
}

Refusals::Refusal RegistrationRefusal() {
  if (TheTourMaster.state < TourStates::RegistrationClosed) return {};
  return {TextId::MessageCannotRegisterAfterClose, {Refusals::WayOutChangingWhoPlays()}};
}

bool ReOpen() {
  GTourMaster& master = TheTourMaster;
  if (master.state != TourStates::RegistrationClosed) return false;
  const MainCommands::TourSnapshot before;
  master.state = TourStates::Registering;
  if (!before.SaveOrRestore()) return false;
  master.Recount();
  master.SetPendingStatus(TextId::MessageRegisterReopened);
  return true;
}

bool RegisterAll(int direction) {
  GTourMaster& master = TheTourMaster;
  const PlayerState state = direction > 0 ? PlayerStates::Registered : PlayerStates::Listed;
  const MainCommands::TourSnapshot before;
  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    if (GPlayer* player = master.PlayerAt(slot)) player->state = state;
  }
  if (!before.SaveOrRestore()) return false;
  master.Recount();
  // Replaces any status pending: this is what the director must read.
  master.PendingStatus = direction > 0 ? TextId::MessageAllRegistered : TextId::MessageAllUnregistered;
  return true;
}

RestoreResult Restore() {
  GTourMaster& master = TheTourMaster;
  if (master.currentRound == 0 || static_cast<std::int64_t>(master.currentRound) > master.rules.rounds)
    return RestoreResult::BadRound;
  if (master.ForcedEdits == 0) return RestoreResult::NoForcedEdits;

  const MainCommands::TourSnapshot before;
  const bool allUndone = before.Guarded([&master] {
    int undone = 0;
    for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
      if (GPlayer* player = master.PlayerAt(slot))
        undone += DrawMaster::ApplyPlayerResult(*player) != 0 ? 1 : 0;
    }
    // Fewer undone than counted: the count and the players disagree, and
    // what was undone cannot be taken for all of it. More undone than
    // counted leaves none pending, which is what the director asked for.
    if (undone < master.ForcedEdits) return false;
    master.Recount();
    master.UpdateState();
    master.DrawEditsApplied = 0;
    DrawMaster::LoadBoards(master, master.Boards);
    return true;
  });
  if (!allUndone) {
    before.Restore();
    return RestoreResult::Corrupt;
  }
  if (!before.SaveOrRestore()) return RestoreResult::NotWritten;
  master.SetPendingStatus(TextId::MessageRegisterEditsRemoved);
  return RestoreResult::Restored;
}

BarOutcome ChangeBar(int tag, GradeCode grade) {
  GTourMaster& master = TheTourMaster;
  RulesRecord& rules = master.rules;
  BarOutcome outcome;
  GradeCode mcmahonBar = rules.mcmahonBar;
  GradeCode handicapBar = rules.handicapBar;
  GradeCode noviceBar = rules.noviceBar;
  switch (tag) {
    case BarTags::McMahon:
      mcmahonBar = grade;
      break;
    case BarTags::Handicap:
      handicapBar = grade;
      break;
    case BarTags::Novice:
      noviceBar = grade;
      break;
    default:
      outcome.refusal = Refusals::Refusal(TextId::BarRuleUnknown);
      return outcome;
  }
  if (handicapBar < noviceBar || mcmahonBar < handicapBar) {
    outcome.refusal = Refusals::Refusal(TextId::BarsOutOfOrder);
    return outcome;
  }

  const MainCommands::TourSnapshot before;
  rules.mcmahonBar = mcmahonBar;
  rules.handicapBar = handicapBar;
  rules.noviceBar = noviceBar;
  int depth = 0;
  if (tag != BarTags::Handicap) {
    before.Guarded([&] {
      depth = DrawMaster::SetEntryScores(noviceBar, handicapBar, mcmahonBar, master);
      // SetEntryScores leaves every McMahon score at the entry score: the
      // rounds played go on top of it again.
      DrawMaster::RecomputeScores(master);
      if (tag == BarTags::McMahon) RegMaster::set_bar_groups();
    });
  }
  if (!before.SaveOrRestore()) {
    outcome.notWritten = true;
    return outcome;
  }
  master.Recount();
  if (tag != BarTags::McMahon) {
    master.SetPendingStatus(TextId::MessageBarEditAccepted);
    return outcome;
  }
  int minimum = 0;
  int maximum = 0;
  // A rule set without recommended sizes has no advice to give.
  if (!DrawMaster::BarPopulationLimits(master, minimum, maximum)) return outcome;
  AdviseOnPopulation(depth, minimum, maximum, outcome);
  outcome.reloadRegister = true;
  return outcome;
}

}  // namespace RegPanelMaster
