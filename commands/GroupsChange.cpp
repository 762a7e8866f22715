#include "commands/GroupsChange.h"

#include "commands/TourSnapshot.h"

#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace GroupsChange {

namespace {

// The code as the file holds it: two characters, blanks for none.
std::string StoredCode(const std::string& code) { return Tools::PadRight(code, GPlayer::GroupWidth); }

}  // namespace

GroupsOutcome ApplyGroups(const std::vector<std::string>& codes) {
  GroupsOutcome outcome;
  GTourMaster& master = TheTourMaster;
  if (codes.size() != master.playerCount) {
    outcome.refusal = Refusals::Refusal(TextId::MessageGroupsLineCount);
    master.SetPendingStatus(TextId::StatusGroupsReady);
    return outcome;
  }

  const MainCommands::TourSnapshot before;
  before.Guarded([&] {
    for (int row = 1; row <= static_cast<int>(codes.size()); ++row) {
      const std::string code = StoredCode(codes[static_cast<std::size_t>(row - 1)]);
      GPlayer& player = *master.GetPlayer(row);
      if (StoredCode(player.group) == code) continue;
      const GPlayer oldCopy = player;
      player.group = code;
      int change = RegMaster::ChangeCodes::None;
      RegMaster::refresh_player_mms(oldCopy, player, change);
      outcome.changedRows.push_back(row);
    }
  });
  if (outcome.changedRows.empty()) {
    outcome.result = GroupsResult::Unchanged;
    master.SetPendingStatus(TextId::StatusNoGroupChanges);
    return outcome;
  }
  // One whole-file write for every changed player: after a crash the file
  // holds all the new codes or none of them.
  if (!before.SaveOrRestore()) {
    outcome.result = GroupsResult::NotWritten;
    outcome.changedRows.clear();
    return outcome;
  }
  master.Recount();
  master.SetPendingStatus(TextId::StatusGroupsUpdated);
  outcome.result = GroupsResult::Changed;
  return outcome;
}

}  // namespace GroupsChange
