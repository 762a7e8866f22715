#pragma once
// The model behind the pairing report: the defect counts of a draw (the best
// the draw engine expected, the draw made, and each attempt of the
// automatic draw) and the players who sit the current round out. The
// opener hands in the counts; the tube reads the tournament once, when it is
// built, and gives the form the text of every cell of its two grids.

#include "model/PairPars.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MonitorMaster {

// The number (slot) of a player who does not play the current round.
using iSleep = std::int32_t;

class MMonitorTube {
 public:
  // The counts are only read. They show as they are while a round is drawn
  // (states DrawCompleted to ManualDraw), as "-1" in any other state.
  MMonitorTube(const PairMaster::PairCount& model, const PairMaster::PairCount& actual,
               const std::vector<PairMaster::PairCount>& attempts);

  // Sleepers := the players who sit the current round out, by stored name
  // (bytes compared unsigned; equal names by number); none in round 0.
  void FindSleepers();

  // The count grid: a heading row, MODEL, ACTUAL and a row for each attempt
  // ("Trial 1", ...); at least 4 rows.
  int CountRowCount() const;
  // The text of cell (column 0 to 3, row): headings in row 0 and column 0,
  // the uneven, same-club and same-country counts in columns 1 to 3; empty
  // outside the grid and at (0, 0).
  std::string CountText(int column, int row) const;
  // The sleeper grid: a heading row and a row for each sleeper, at least 7
  // rows so that the grid's frame is filled.
  int SleeperRowCount() const;
  // The text of cell (column, row): "Player" and "Rounds" in row 0, a
  // sleeper's name with grade and the rounds he plays in rows 1 to the
  // sleeper count; empty anywhere else.
  std::string SleeperText(int column, int row) const;

  // The players not playing the current round, in the order shown.
  std::vector<iSleep> Sleepers;
  // The tournament title for the caption (1252).
  std::string Title;
  // Three texts for MODEL, three for ACTUAL, then three for each attempt:
  // uneven, same club, same country.
  std::vector<std::string> CountTexts;
  // The number of sleepers.
  int SleeperCount = 0;
};

}  // namespace MonitorMaster
