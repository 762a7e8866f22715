// Deleting a range of register rows: the last record moves into each freed
// slot, and the compacted tournament is written as a whole new file, so that
// a write that fails leaves the old file whole beside the tournament as it
// was.

#include "model/TourFile.h"
#include "model/TourMaster.h"
#include "model/TourStream.h"
#include "register/RegMaster.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <list>
#include <utility>
#include <vector>

namespace {

// Everything a deletion changes in memory, kept so that a write that fails
// half way can give every player back his own record. Dropped records are
// moved aside rather than destroyed, so pointers to them stay good.
class DeletionUndo {
 public:
  explicit DeletionUndo(const GTour& tour)
      : playerCount_(tour.playerCount),
        state_(tour.state),
        bySlot_(tour.bySlot),
        order_(tour.order),
        spare_(tour.spare) {}

  // The player of slot (not the last) is about to be overwritten.
  void KeepPlayer(GPlayer& player) { overwritten_.emplace_back(&player, player); }

  // Takes the record of the last slot off the tournament.
  void DropLastSlot(GTour& tour) {
    dropped_.splice(dropped_.begin(), tour.players, std::prev(tour.players.end()));
    --tour.playerCount;
  }

  // Puts the tournament back as it was when the undo was made.
  void Restore(GTour& tour) {
    for (auto kept = overwritten_.rbegin(); kept != overwritten_.rend(); ++kept)
      kept->first->Assign(kept->second);
    tour.players.splice(tour.players.end(), dropped_);
    tour.playerCount = playerCount_;
    tour.state = state_;
    tour.bySlot = bySlot_;
    tour.order = order_;
    tour.spare = spare_;
  }

 private:
  std::uint32_t playerCount_;                              // as before
  TourState state_;                                        // as before
  std::vector<GPlayer*> bySlot_;                           // as before
  std::vector<std::uint32_t> order_;                       // as before
  GPlayer spare_;                                          // as before
  std::vector<std::pair<GPlayer*, GPlayer>> overwritten_;  // each slot given a moved player, as it was
  std::list<GPlayer> dropped_;                             // records taken off the end, in slot order
};

// Shows an error of the deletion: the program's own through the one
// handler, anything else as a failed write.
void ReportDeleteError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ToolsGUI::ETour& tourError) {
    ToolsGUI::HandleException(tourError, TextId::ModuleRegMaster, TextId::FunctionDeletePlayers);
  } catch (...) {
    ToolsGUI::ReportOperatorError(TextId::ModuleRegMaster, TextId::FunctionDeletePlayers,
                                  TextId::MessageCannotWriteFile);
  }
}

// Removes rows first to last from the master: from the highest slot down, a
// deleted player's slot takes the player of the current last slot, and the
// last slot goes. Kept players elsewhere keep their slots. A bad range raises
// "Could not delete players" with nothing changed.
void RemoveRows(GTourMaster& master, unsigned first, unsigned last, DeletionUndo& undo) {
  if (first == 0 || first > last || last > master.playerCount)
    RegMaster::fail(ErrorClasses::Software, TextId::FunctionDeletePlayers,
                    TextId::MessageCouldNotDeletePlayers);
  std::vector<bool> deleted(master.playerCount + 1, false);
  for (unsigned row = first; row <= last; ++row) deleted[master.order[row]] = true;

  for (std::uint32_t slot = master.playerCount; slot >= 1; --slot) {
    if (!deleted[slot]) continue;
    const std::uint32_t lastSlot = master.playerCount;
    if (slot != lastSlot) {
      GPlayer& freed = *master.bySlot[slot];
      undo.KeepPlayer(freed);
      freed.Assign(*master.bySlot[lastSlot]);
    }
    undo.DropLastSlot(master);
  }

  if (master.playerCount == 0) master.state = TourStates::WaitingToRegister;
  master.bySlot.resize(static_cast<std::size_t>(master.playerCount) + 2);
  master.bySlot.back() = &master.spare;
  master.spare.Assign(GPlayer(static_cast<int>(master.playerCount) + 1, master.rules.rounds));
  // The rows of the deleted players are gone; the register is sorted afresh
  // once the file is done.
  master.ResetOrder();
}

// The highest player number in the tournament; 0 without players.
std::int32_t HighestNumber(const GTour& tour) {
  std::int32_t highest = 0;
  for (const GPlayer& player : tour.players) highest = std::max(highest, player.number);
  return highest;
}

// The counters and the next free number once players are gone: numbers
// below the highest remaining one are never given again.
void CountAfterRemoval(GTourMaster& master) {
  master.Recount();
  master.NextNumber = HighestNumber(master) + 1;
}

}  // namespace

namespace RegMaster {

void remove_players(unsigned first, unsigned last) {
  GTourMaster& master = TheTourMaster;
  DeletionUndo undo(master);
  try {
    RemoveRows(master, first, last, undo);
  } catch (...) {
    undo.Restore(master);
    throw;
  }
  CountAfterRemoval(master);
}

bool delete_players(unsigned first, unsigned last) {
  GTourMaster& master = TheTourMaster;
  // A file that cannot be opened (in use, gone) passes to the caller:
  // nothing has changed. It is closed again before the new file replaces it.
  GTourStream(Tours::FileKinds::Tour, master.fileName).Close();

  DeletionUndo undo(master);
  try {
    RemoveRows(master, first, last, undo);
    // The new file goes beside the old one and is renamed over it only when
    // complete: a failure leaves the old file as it was.
    Tours::Save(master);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    undo.Restore(master);
    // Nobody deleted: the work failed.
    Tools::UnconfirmedWrites::NoteFailure();
    ReportDeleteError(error);
    return false;
  }

  CountAfterRemoval(master);
  try {
    sort_register(master.sortColumn, master.sortDirection);
  } catch (...) {
    // The file is complete; the register merely stays in slot order.
    ReportDeleteError(std::current_exception());
  }
  return true;
}

}  // namespace RegMaster
