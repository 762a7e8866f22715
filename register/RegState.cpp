// Registration toggles, the round status of an edited player, and the writes
// of single player records.

#include "model/BoardList.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/ETour.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <cstdint>
#include <vector>

namespace {

// The slot of register row 1 to playerCount + 1 (the new-player row lies past
// the stored records). The row has been checked by GetPlayer.
int SlotOfRow(const GTour& tour, int row) {
  if (row > static_cast<int>(tour.playerCount)) return row;
  return static_cast<int>(tour.order[static_cast<std::size_t>(row)]);
}

}  // namespace

namespace RegMaster {

void set_late_entry_mms(GPlayer& player) {
  set_mcmahon_grade(player);
  // The rounds before the latest count as sat out: one point for every whole
  // pair of them, as a player who sits rounds out is scored.
  const int latest = static_cast<int>(TheTourMaster.latestRound);
  const int satOutPairs = latest > 0 ? (latest - 1) / 2 : 0;
  player.score = static_cast<QuarterPoints>(player.entryScore + 4 * satOutPairs);
  if (TheTourMaster.state > TourStates::RegistrationClosed) player.state = PlayerStates::OutOfDraw;
}

void compare_round_status(const GPlayer& oldCopy, GPlayer& newCopy, int& code) {
  code = ChangeCodes::None;
  const int round = static_cast<int>(TheTourMaster.currentRound);
  const GGame* oldGame = oldCopy.RoundGame(round);
  const GGame* newGame = newCopy.RoundGame(round);
  if (oldGame == nullptr || newGame == nullptr || oldGame->result == newGame->result) return;

  // Each test sees the copies as they stand; a later one overrides an earlier.
  if (!oldCopy.PlaysInRound(round) && newCopy.WaitingInRound(round)) {
    TheTourMaster.state = TourStates::WaitingToEditDraw;
    code = ChangeCodes::Joining;
  }
  if (oldCopy.PlaysInRound(round) && newCopy.AbsentInRound(round)) {
    TheTourMaster.state = TourStates::WaitingToEditDraw;
    code = ChangeCodes::Leaving;
  }
  if (oldCopy.WaitingInRound(round) && !newCopy.PlaysInRound(round)) code = ChangeCodes::Restored;
  if (oldCopy.AbsentInRound(round) && newCopy.PlaysInRound(round)) {
    DrawMaster::MirrorOpponentResult(newCopy);
    code = ChangeCodes::Restored;
  }
  // The counters still count the old copy: 1 means his was the only one.
  if (TheTourMaster.ForcedEdits == 1 && code == ChangeCodes::Restored) code = ChangeCodes::AllRestored;
}

int replace_player(const GPlayer& oldCopy, const GPlayer& newCopy, int row, int& code) {
  GTourMaster& master = TheTourMaster;
  GPlayer& player = *master.GetPlayer(row);
  const int slot = SlotOfRow(master, row);

  // What a record that does not reach the file must give back.
  const GPlayer playerBefore = player;
  const TourState stateBefore = master.state;
  const std::vector<GBoard> boardsBefore = master.Boards;

  const std::int32_t pendingBefore = master.ForcedEdits;
  const bool codesChanged = master.UpdatePlayer(oldCopy, newCopy);
  player.Assign(newCopy);
  // The last forced edit undone: the draw is whole again, so state and boards
  // follow the players. The player is in place first, or the recount would
  // count his old copy back in.
  const bool recounted = pendingBefore != 0 && master.ForcedEdits == 0;
  if (recounted) {
    master.Recount();
    master.UpdateState();
    DrawMaster::LoadBoards(master, master.Boards);
    code = ChangeCodes::AllRestored;
  }

  const int result = save_player(codesChanged, slot);
  if (result == WriteResults::Failed) {
    player.Assign(playerBefore);
    master.state = stateBefore;
    master.Boards = boardsBefore;
    if (recounted)
      master.Recount();
    else
      master.UpdatePlayer(newCopy, oldCopy);
    code = ChangeCodes::NotWritten;
  }
  return result;
}

void refresh_player_mms(const GPlayer& oldCopy, GPlayer& newCopy, int& code) {
  set_mcmahon_grade(newCopy);
  newCopy.score = newCopy.McMahonScore(static_cast<int>(TheTourMaster.currentRound));
  if (code == ChangeCodes::None && oldCopy.entryScore != newCopy.entryScore) code = ChangeCodes::MmsAdjusted;
}

int save_player(bool writeCodeLists, int slot) {
  try {
    TheTourMaster.WritePlayerWithHeader(slot, writeCodeLists);
    return WriteResults::Saved;
  } catch (const ToolsGUI::ETour& error) {
    // The player's save failed: the work that saved failed with it.
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(error, TextId::ModuleRegMaster, TextId::FunctionSavePlayerRecord);
  } catch (...) {
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::ReportOperatorError(TextId::ModuleRegMaster, TextId::FunctionSavePlayerRecord,
                                  TextId::MessageNotEnoughMemory);
  }
  return WriteResults::Failed;
}

int toggle_registration(int row) {
  GTourMaster& master = TheTourMaster;
  if (master.state >= TourStates::RegistrationClosed) return WriteResults::Failed;
  GPlayer& player = *master.GetPlayer(row);
  if (player.state == PlayerStates::Empty) return WriteResults::Failed;

  const PlayerState before = player.state;
  player.state = before == PlayerStates::Listed ? PlayerStates::Registered : PlayerStates::Listed;
  if (save_player(false, SlotOfRow(master, row)) == WriteResults::Failed) {
    player.state = before;
    return WriteResults::Failed;
  }
  return player.state == PlayerStates::Registered ? 1 : 0;
}

}  // namespace RegMaster
