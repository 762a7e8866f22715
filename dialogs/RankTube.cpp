/*
 * Gives the rank list its cells. Building the tube ranks the tournament, keeps the ranked count,
 * and sizes the grid as eleven fixed columns plus one per round of the rules. CellText reads row 0
 * as headings taken from the rules, and row n as the player now in register row n. The round
 * columns follow the second tie-break, so column 11 is round 1.
 */
#include "dialogs/RankTube.h"

#include "dialogs/MenuStrings.h"
#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "model/Values.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace TourRankMaster {

namespace {

namespace Columns {
constexpr int Place = 0;
constexpr int Number = 1;
constexpr int Name = 2;
constexpr int Grade = 3;
constexpr int Club = 4;
constexpr int Country = 5;
constexpr int Group = 6;
constexpr int Wins = 7;
constexpr int Score = 8;
constexpr int TieBreak1 = 9;
constexpr int TieBreak2 = 10;
}  // namespace Columns

// The padded headings keep room for the number and the name below them.
constexpr unsigned NumberHeadingWidth = 8;
constexpr unsigned NameHeadingWidth = 32;

// A tie-break is set: the rules name one the program knows (a damaged file
// may hold any byte).
bool TieBreakSet(TieBreak code) { return code >= TieBreaks::Cuss && code <= TieBreaks::Wins; }

// The heading of a tie-break column: its name, or noneText when none is set.
std::string TieBreakHeading(TieBreak code, int noneText) {
  // An unknown code, including a damaged byte, gets the column's own "none" heading. A known code
  // picks its name by its offset from TieBreakHeads.
  if (!TieBreakSet(code)) return Tools::LoadText(noneText);
  return Tools::LoadText(TextId::TieBreakHeads + ToByte(code));
}

std::string Heading(int column, int rounds) {
  const RulesRecord& rules = TheTourMaster.rules;
  switch (column) {
    case Columns::Place:
      return Tools::LoadText(TextId::HeadRank);
    case Columns::Number:
      return Tools::PadRight(Tools::LoadText(TextId::ViewerHeadId), NumberHeadingWidth);
    case Columns::Name:
      return Tools::PadRight(Tools::LoadText(TextId::ViewerHeadName), NameHeadingWidth);
    case Columns::Grade:
      return Tools::LoadText(TextId::HeaderGrade);
    case Columns::Club:
      return Tools::LoadText(TextId::HeaderClub);
    case Columns::Country:
      return Tools::LoadText(TextId::HeaderCountry);
    case Columns::Group:
      return Tools::LoadText(TextId::HeaderGroup);
    case Columns::Wins:
      return Tools::LoadText(TextId::HeadWins);
    case Columns::Score:
      return Tools::LoadText(TextId::HeadMms);
    case Columns::TieBreak1:
      return TieBreakHeading(rules.tieBreak1, TextId::RankNoTieBreak1);
    case Columns::TieBreak2:
      return TieBreakHeading(rules.tieBreak2, TextId::RankNoTieBreak2);
    default:
      // With 5 rounds, columns 11 to 15 are rounds 1 to 5; column 13, for example, is headed with
      // 3. Columns beyond these are empty.
      if (column > Columns::TieBreak2 && column <= Columns::TieBreak2 + rounds)
        return Tools::FormatInt(MenuMaster::RankRoundPicture, column - Columns::TieBreak2);
      return {};
  }
}

// The opponent's place and the result of round r, or the empty round cell
// for a round not yet reached, sat out, without an opponent, or against a
// player with no place.
std::string RoundCell(const GPlayer& player, int r) {
  const GTourMaster& tour = TheTourMaster;
  const GGame* game = player.RoundGame(r);
  if (r > static_cast<int>(tour.currentRound) || !player.PlaysInRound(r) || game == nullptr ||
      game->opponent == 0)
    return MenuMaster::RankEmptyRound;
  const GPlayer* opponent = tour.PlayerAt(game->opponent);
  if (opponent == nullptr || opponent->place <= 0) return MenuMaster::RankEmptyRound;
  // The cell is the opponent's place followed by the one character ResultChar gives for the
  // result; an opponent in place 4, for example, gives "4" and that character.
  return Tools::IntToStd(opponent->place) + Tours::ResultChar(game->result);
}

// The values of an unset tie-break show empty, under the "none" heading.
std::string TieValueText(TieBreak code, std::int16_t value) {
  return TieBreakSet(code) ? Tours::ScoreText(value) : std::string();
}

}  // namespace

// The row is checked against both the ranked count and the register's playerCount, so a count
// larger than the register cannot reach past it.
const GPlayer* RankedPlayer(int row, int count) {
  if (row < 1 || row > count || row > static_cast<int>(TheTourMaster.playerCount)) return nullptr;
  return TheTourMaster.GetPlayer(row);
}

// RankSort reorders the register and returns the ranked count. ColumnCount adds the eleven fixed
// columns to the rules' rounds, so 6 rounds give 17 columns.
MRankTube::MRankTube()
    : PlayerCount(Tours::RankSort(TheTourMaster)),
      ColumnCount(static_cast<int>(TheTourMaster.rules.rounds) + FixedTextColumns),
      Title(TheTourMaster.Title()) {}

std::string MRankTube::CellText(int column, int row) const {
  const GTourMaster& tour = TheTourMaster;
  // The rounds come from ColumnCount, so headings and cells keep the count that was set when the
  // tube was built.
  const int rounds = ColumnCount - FixedTextColumns;
  if (row == 0) return Heading(column, rounds);
  const GPlayer* player = RankedPlayer(row, PlayerCount);
  if (player == nullptr) return MenuMaster::RankUnknown;
  switch (column) {
    case Columns::Place:
      return Tools::IntToStd(player->place);
    case Columns::Number:
      // Two trailing blanks part the number from the name column.
      return Tools::FormatInt(MenuMaster::RankNumberPicture, player->number) + "  ";
    case Columns::Name:
      return Tours::NameText(tour, player);
    case Columns::Grade:
      return Tours::GradeText(player->grade);
    case Columns::Club:
      return player->club;
    case Columns::Country:
      return player->country;
    case Columns::Group:
      return Tours::GroupText(tour, player);
    case Columns::Wins:
      return Tours::ShortScoreText(static_cast<QuarterPoints>(Tours::Wins(tour, *player)));
    case Columns::Score:
      // Before round 1, the entry score stands in for the McMahon score.
      return Tours::ScoreText(tour.currentRound >= 1 ? player->score : player->entryScore);
    case Columns::TieBreak1:
      return TieValueText(tour.rules.tieBreak1, player->tieValue1);
    case Columns::TieBreak2:
      return TieValueText(tour.rules.tieBreak2, player->tieValue2);
    default:
      if (column > Columns::TieBreak2 && column <= Columns::TieBreak2 + rounds)
        return RoundCell(*player, column - Columns::TieBreak2);
      return {};
  }
}

}  // namespace TourRankMaster
