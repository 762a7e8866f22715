/*
 * Prepares the pairing report's two grids from the counts handed to the constructor and from
 * TheTourMaster's register. CountTexts holds three texts per count: the model first, then the
 * actual draw, then each attempt. CountText maps grid cells onto it below a heading row and beside
 * a heading column. Sleepers holds the slots out of the current round, sorted by name, and
 * SleeperText reads them row by row. Both grids pad to a minimum row count with empty cells.
 */
#include "dialogs/MonitorTube.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>

namespace MonitorMaster {

namespace {

// The columns of the count grid beside its heading column.
constexpr int CountsPerRow = 3;
// The heading row, MODEL and ACTUAL.
constexpr int FirstTrialRow = 3;
constexpr int MinCountRows = 4;
constexpr int MinSleeperRows = 7;

}  // namespace

MMonitorTube::MMonitorTube(const PairMaster::PairCount& model, const PairMaster::PairCount& actual,
                           const std::vector<PairMaster::PairCount>& attempts)
    : Title(TheTourMaster.Title()) {
  // Before a draw and in a past round the stored counts belong to no draw
  // on the screen.
  const TourState state = TheTourMaster.state;
  const bool counted = state >= TourStates::DrawCompleted && state <= TourStates::ManualDraw;
  const auto append = [this, counted](const PairMaster::PairCount& count) {
    for (const int value : {count.uneven, count.club, count.land})
      CountTexts.push_back(counted ? std::to_string(value) : "-1");
  };
  append(model);
  append(actual);
  for (const PairMaster::PairCount& attempt : attempts) append(attempt);
  FindSleepers();
}

void MMonitorTube::FindSleepers() {
  Sleepers.clear();
  const int round = static_cast<int>(TheTourMaster.currentRound);
  if (round > 0) {
    for (int slot = 1; slot <= static_cast<int>(TheTourMaster.playerCount); ++slot) {
      if (TheTourMaster.PlayerAt(slot)->SleepsInRound(round)) Sleepers.push_back(slot);
    }
  }
  // std::string compares its bytes as unsigned characters.
  std::stable_sort(Sleepers.begin(), Sleepers.end(), [](iSleep a, iSleep b) {
    return TheTourMaster.PlayerAt(a)->name < TheTourMaster.PlayerAt(b)->name;
  });
  SleeperCount = static_cast<int>(Sleepers.size());
}

int MMonitorTube::CountRowCount() const {
  // One heading row plus one row per three texts: two attempts give 12 texts and (12 + 3) / 3 = 5
  // rows, while the model and actual draw alone give 3 rows, raised to 4.
  return std::max(MinCountRows, (static_cast<int>(CountTexts.size()) + CountsPerRow) / CountsPerRow);
}

std::string MMonitorTube::CountText(int column, int row) const {
  if (column < 0 || column > CountsPerRow || row < 0 || row >= CountRowCount()) return {};
  if (row == 0) return column == 0 ? std::string() : Tools::LoadText(TextId::MonitorUneven + column - 1);
  if (column == 0) {
    if (row == 1) return Tools::LoadText(TextId::MonitorModel);
    if (row == 2) return Tools::LoadText(TextId::MonitorActual);
    return Tools::LoadText(TextId::MonitorTrial) + std::to_string(row - FirstTrialRow + 1);
  }
  // Row 1 column 1 gives 0, the model's uneven count; row 2 column 3 gives 5, the actual draw's
  // land count; row 3 column 1 gives 6, the first attempt.
  const std::size_t index = static_cast<std::size_t>(CountsPerRow * row + column - 4);
  return index < CountTexts.size() ? CountTexts[index] : std::string();
}

// One heading row above the sleepers.
int MMonitorTube::SleeperRowCount() const { return std::max(MinSleeperRows, SleeperCount + 1); }

std::string MMonitorTube::SleeperText(int column, int row) const {
  if (row == 0) {
    if (column == 0) return Tools::LoadText(TextId::MonitorPlayer);
    if (column == 1) return Tools::LoadText(TextId::MonitorRounds);
    return {};
  }
  if (row < 1 || row > SleeperCount) return {};
  const GPlayer* player = TheTourMaster.PlayerAt(Sleepers[static_cast<std::size_t>(row - 1)]);
  if (column == 0) return Tours::NameGradeText(TheTourMaster, player);
  if (column == 1) return Tours::RoundsText(TheTourMaster, player);
  return {};
}

}  // namespace MonitorMaster
