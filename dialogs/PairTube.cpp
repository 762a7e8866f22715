/*
 * Builds the texts of the Pair Details dialog for one board of the current round. The constructor
 * records the title, board, round and caption, and turns the pair's defect flags into comment
 * lines. CellText maps each grid cell to a heading or to a player's text, and reads the tournament
 * through TheTourMaster again on every call. PairDetailsRefusal decides whether the dialog may
 * open for a selected row at all.
 */
#include "dialogs/PairTube.h"

#include "draw/BoardResults.h"
#include "draw/PairDefects.h"
#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "model/Values.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <array>

namespace TourFormMaster {

namespace {

// Five blanks between the board and the round.
constexpr const char* CaptionGap = "     ";

// The rows of the grid.
namespace Rows {
// These row numbers are the switch cases of RowHeading and PlayerRowText. Row 0 is handled by
// CellText, so both switches fall to their default for it, which leaves cell (0,0) empty.
constexpr int Heading = 0;
constexpr int Name = 1;
constexpr int Location = 2;
constexpr int InitialMMS = 3;
constexpr int StartMMS = 4;
constexpr int Points = 5;
constexpr int Wins = 6;
constexpr int FloatBalance = 7;
constexpr int ColourBalance = 8;
constexpr int FloatCount = 9;
constexpr int HomeGames = 10;
}  // namespace Rows

// The heading of each row of column 0.
std::string RowHeading(int row) {
  switch (row) {
    case Rows::Name:
      return "Name";
    case Rows::Location:
      return "Location";
    case Rows::InitialMMS:
      return Tools::LoadText(TextId::PairDetailsInitialMMS);
    case Rows::StartMMS:
      return Tools::LoadText(TextId::PairDetailsStartMMS);
    case Rows::Points:
      return Tools::LoadText(TextId::PairDetailsPoints);
    case Rows::Wins:
      return Tools::LoadText(TextId::PairDetailsWins);
    case Rows::FloatBalance:
      return Tools::LoadText(TextId::PairDetailsFloatBalance);
    case Rows::ColourBalance:
      return Tools::LoadText(TextId::PairDetailsColourBalance);
    case Rows::FloatCount:
      return Tools::LoadText(TextId::PairDetailsFloatCount);
    case Rows::HomeGames:
      return Tools::LoadText(TextId::PairDetailsHomeGames);
    default:
      return {};
  }
}

// The text of row for player (null for an empty place).
std::string PlayerRowText(const GPlayer* player, int row) {
  // The scores and balances mean nothing before the first round.
  const int round = static_cast<int>(TheTourMaster.currentRound);
  // drawn is false for an empty place and before round 1. Rows that depend on it then show empty
  // text, while the other rows still pass the possibly null player on.
  const bool drawn = player != nullptr && round > 0;
  switch (row) {
    case Rows::Name:
      return Tours::NameGradeText(TheTourMaster, player);
    case Rows::Location:
      return Tours::CountryClubText(TheTourMaster, player);
    case Rows::InitialMMS:
      return drawn ? Tours::QuarterText(player->entryScore) : std::string();
    case Rows::StartMMS:
      // With round 5 this asks McMahonScore(4). The round > 0 test in drawn keeps the argument at
      // 0 or more.
      return drawn ? Tours::QuarterText(player->McMahonScore(round - 1)) : std::string();
    case Rows::Points:
      return DrawMaster::ScoreText(player);
    case Rows::Wins:
      return DrawMaster::WinsText(player);
    case Rows::FloatBalance:
      return drawn ? std::to_string(player->floatBalance) : std::string();
    case Rows::ColourBalance:
      return drawn ? std::to_string(player->colourBalance) : std::string();
    case Rows::FloatCount:
      return drawn ? std::to_string(player->floatCount) : std::string();
    case Rows::HomeGames:
      return DrawMaster::SameClubOpponentsText(player);
    default:
      return {};
  }
}

}  // namespace

MPairTube::MPairTube(int board, const GBoard& pair) {
  // A board of 0 or less returns here, before the resize below, so Board and Round stay 0 and both
  // Caption and CommentLines stay empty.
  if (board <= 0) return;
  Title = TheTourMaster.Title();
  Pair = pair;
  Board = board;
  Round = static_cast<int>(TheTourMaster.currentRound);
  // Board 3 in round 5 gives the board text, "3", five blanks, the round text and "5".
  Caption = Tools::LoadText(TextId::PairDetailsBoard) + std::to_string(Board) + CaptionGap +
            Tools::LoadText(TextId::PairDetailsRound) + std::to_string(Round);
  std::vector<bool> flags;
  DrawMaster::PairDefects(Pair.black, Pair.white, flags);
  for (int flag = 0; flag < DrawMaster::PairDefectFlags::Count; ++flag) {
    // The comment text ids must follow CommentRepeatGame in flag order, since flag n loads
    // CommentRepeatGame + n.
    if (flags[static_cast<std::size_t>(flag)])
      CommentLines.push_back(Tools::LoadText(TextId::CommentRepeatGame + flag));
  }
  // Pads with empty lines, or cuts, to exactly CommentLineCount; two defects give two texts and
  // then four empty lines.
  CommentLines.resize(CommentLineCount);
}

std::string MPairTube::CellText(int row, int column) const {
  if (row < 0 || row >= PairGridRows || column < 0 || column >= PairGridColumns) return {};
  // Column 0 holds the row headings; RowHeading gives an empty text for row 0.
  if (column == 0) return RowHeading(row);
  if (row == Rows::Heading)
    return Tools::LoadText(column == 1 ? TextId::PairDetailsBlack : TextId::PairDetailsWhite);
  // PlayerAt gives null for an empty place, and PlayerRowText then blanks the drawn rows.
  const GPlayer* player = TheTourMaster.PlayerAt(column == 1 ? Pair.black : Pair.white);
  return PlayerRowText(player, row);
}

Refusals::Refusal PairDetailsRefusal(int row, bool boardFound, const GBoard& board) {
  using Refusals::Refusal;
  // A row below 1 is the heading row or no selection at all.
  if (row < 1) return Refusal(TextId::MessageSelectBoard);
  if (!boardFound) return Refusal(TextId::MessageNoBoardHere);
  // The dialog is refused only when both places are empty; a board with a single player still
  // opens.
  return Refusals::RefusedIf(
      TheTourMaster.PlayerAt(board.black) == nullptr && TheTourMaster.PlayerAt(board.white) == nullptr,
      TextId::MessageSelectNonEmptyBoard);
}

}  // namespace TourFormMaster
