#pragma once
// The rating file (".h9"): the results reported to the rating list. Comment
// lines describing the event (templates the director completes in the
// rating export dialog), a column head, and one line per ranked player in
// columns aligned by blanks: position and name, grade, country, club,
// scores and tie-breaks, then one cell per round drawn. The rating list
// reads a player line by its blank-separated words, so a name too long for
// its column is kept whole and moves the rest of its line to the right.

#include "model/Values.h"
#include "textfiles/RankFile.h"

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

namespace GoRGUI {

// The stored name made one word for the family name and one for the given
// names: trimmed, NULs dropped, each blank made "_", then each "," a blank
// ("Brown,Ann Marie" gives "Brown Ann_Marie").
std::string CleanName(const std::string& name);

// q quarter points: q / 4 (toward zero) right-aligned in eight characters,
// then the quarter, half or three-quarter sign of the remainder, or a blank.
std::string QuarterPointsText(int q);

// What the rating list's tie-break values are counted from, in quarter
// points, for the rules' rounds R and novice bar N: R x N for CUSS and SOS,
// R x R x N for SOSOS, R x N / 2 (rounded down) for SODOS, 0 otherwise.
// In 32 bits: a low novice bar takes R x R x N far beyond 16 bits.
int TieBreakOffset(const GTourMaster* tour, TieBreak code);

}  // namespace GoRGUI

// The rating file writer. Its file name is the tournament file's with the
// extension ".h9"; the rating export replaces the lines and the name after
// the director has edited them.
class GoRRankFile : public RankFile {
 public:
  // The name given is not used: the file goes beside the tournament file.
  GoRRankFile(std::filesystem::path fileName, GTourMaster* tour);

  // The lines of "GoClubCodeR.kpi" (rating code, TAB, club name): the code
  // they give each of the tournament's clubs is worked out here, so the
  // lines are not kept; null (the start) keeps the tournament's own codes.
  void SetRatingClubs(const QStringList* ratingClubs);

  // The cell of one round: a played game is the opponent's position by
  // "####", the result, "/" and the colour ("b", "w", "?"); a game not
  // played is "      0" and the result; both end in the handicap stones.
  std::string RoundCell(const GGame& game) const;

 protected:
  void WriteHeader() override;
  void WritePlayer(bool newPlace, int index, int place, GPlayer* player) override;

 private:
  std::optional<Tools::ShownCodes> ratingClubs_;  // empty: own codes
};
