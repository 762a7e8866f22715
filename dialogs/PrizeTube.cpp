/*
 * Gives the prize list its cells. Building the tube sorts the tournament by wins once and keeps
 * the returned count as PlayerCount. CellText then answers each grid cell on demand: row 0 gives a
 * heading, and each later row gives the player in that register row, found by
 * TourRankMaster::RankedPlayer. The columns after the name carry a two-blank prefix.
 */
#include "dialogs/PrizeTube.h"

#include "dialogs/MenuStrings.h"
#include "dialogs/RankTube.h"
#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "model/Values.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace TourPrizeMaster {

namespace {

namespace Columns {
constexpr int Row = 0;
constexpr int Number = 1;
constexpr int Name = 2;
constexpr int Grade = 3;
constexpr int Club = 4;
constexpr int Country = 5;
constexpr int Wins = 6;
constexpr int Place = 7;
}  // namespace Columns

// The columns after the name stand two blanks off the grid line.
constexpr const char* Indent = "  ";
// The heading of the row numbers.
constexpr unsigned RowHeadingWidth = 10;

// Gives row 0's text for each column. The row-number column gets ten blanks rather than a word,
// and any column past Place gets an empty string.
std::string Heading(int column) {
  switch (column) {
    case Columns::Row:
      return Tools::Spaces(RowHeadingWidth);
    case Columns::Number:
      return Tools::LoadText(TextId::ViewerHeadId);
    case Columns::Name:
      return Tools::LoadText(TextId::ViewerHeadName);
    case Columns::Grade:
      return Tools::LoadText(TextId::HeaderGrade);
    case Columns::Club:
      return Tools::LoadText(TextId::HeaderClub);
    case Columns::Country:
      return Tools::LoadText(TextId::HeaderCountry);
    case Columns::Wins:
      return Tools::LoadText(TextId::PairDetailsWins);
    case Columns::Place:
      return Tools::LoadText(TextId::PrizeHeadRank);
    default:
      return {};
  }
}

}  // namespace

// The sort runs here, before Title is read, and reorders the register that CellText later reads
// row by row.
MPrizeTube::MPrizeTube() : PlayerCount(Tours::RankSortByWins(TheTourMaster)), Title(TheTourMaster.Title()) {}

std::string MPrizeTube::CellText(int column, int row) const {
  const GTourMaster& tour = TheTourMaster;
  if (row == 0) return Heading(column);
  // This is null for a row below 1, past PlayerCount or past the register's player count. Every
  // column of such a row then shows PrizeUnknown.
  const GPlayer* player = TourRankMaster::RankedPlayer(row, PlayerCount);
  if (player == nullptr) return MenuMaster::PrizeUnknown;
  switch (column) {
    case Columns::Row:
      return Tools::IntToStd(row);
    case Columns::Number:
      return Tools::FormatInt(MenuMaster::PrizeNumberPicture, player->number);
    case Columns::Name:
      return Tours::NameText(tour, player);
    case Columns::Grade:
      return Indent + Tours::GradeText(tour, player);
    case Columns::Club:
      return Indent + Tours::ClubText(tour, player);
    case Columns::Country:
      return Indent + Tours::CountryText(tour, player);
    case Columns::Wins:
      return Indent + Tours::ShortScoreText(static_cast<QuarterPoints>(Tours::Wins(tour, *player)));
    case Columns::Place:
      return Indent + Tools::IntToStd(player->place);
    default:
      return {};
  }
}

}  // namespace TourPrizeMaster
