/*
 * Reads TheTourMaster for the joining question. The constructor copies the title and player count,
 * and MayJoin and CellText look each slot up again through PlayerNumbered, so both refuse slots
 * outside 1 to that count.
 */
#include "dialogs/JoinDrawTube.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "tools/Text.h"

namespace TourJoinMaster {

namespace {

// The player of slot player; null outside 1 to count.
const GPlayer* PlayerNumbered(int player, int count) {
  if (player < 1 || player > count) return nullptr;
  return TheTourMaster.PlayerAt(player);
}

}  // namespace

MJoinDrawTube::MJoinDrawTube()
    : Title(TheTourMaster.Title()), PlayerCount(static_cast<int>(TheTourMaster.playerCount)) {}

bool MJoinDrawTube::MayJoin(int player) const {
  const GPlayer* joining = PlayerNumbered(player, PlayerCount);
  if (joining == nullptr) return false;
  bool now = false;
  bool next = false;
  TheTourMaster.PlaysNowAndNext(*joining, now, next);
  // Only a player who is out of the current round and in the next one joins.
  return next && !now;
}

std::string MJoinDrawTube::CellText(int player) const {
  const GPlayer* joining = PlayerNumbered(player, PlayerCount);
  if (joining == nullptr) return {};
  std::string line = Tours::NameText(TheTourMaster, joining);
  Tools::AppendField(line, Tours::GradeText(TheTourMaster, joining));
  Tools::AppendField(line, Tours::RoundsText(TheTourMaster, joining));
  return line;
}

}  // namespace TourJoinMaster
