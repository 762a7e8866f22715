#include "textfiles/PrintFiles.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "textfiles/RankFile.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace {

// The four fields of a round the player does not play, and of a drawn round
// in which he met nobody.
constexpr const char* NotPlayedCell = "..";
// The four fields of a round not drawn yet: a line to write on by hand.
constexpr const char* OpenCell = "__";
// Fields of one round on a card.
constexpr int RoundFields = 4;

// The result character of a card: win, loss and jigo as "1", "0" and "J",
// the others as the grids show them; "?" for a result still missing.
std::string CardResult(ResultCode result) {
  switch (result) {
    case ResultCodes::Win:
      return "1";
    case ResultCodes::Loss:
      return "0";
    case ResultCodes::Jigo:
      return "J";
    default:
      return std::string(1, Tours::ResultChar(result));
  }
}

void AppendCells(std::string& line, const char* cell) {
  for (int i = 0; i < RoundFields; ++i) Tools::AppendField(line, cell);
}

}  // namespace

CardsPriFile::CardsPriFile(std::filesystem::path fileName, int first, int last, GTourMaster* tour)
    : TextFile(std::move(fileName), tour), first_(first), last_(last) {}

void CardsPriFile::WriteHeader() {
  const GTourMaster& tour = *Tour();
  std::string title = Tools::LoadText(TextId::KeywordCards);
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordRound));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.currentRound)));
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordRoundsOf));
  Tools::AppendField(title, Tools::IntToStd(tour.rules.rounds));
  Tools::AppendField(title, Tools::Trim(tour.name));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.year)));
  Add(title);

  std::string range = Tools::LoadText(TextId::KeywordPlayers);
  Tools::AppendField(range, Tools::IntToStd(first_));
  Tools::AppendField(range, Tools::LoadText(TextId::KeywordPlacesTo));
  Tools::AppendField(range, Tools::IntToStd(last_));
  Add(range);
}

void CardsPriFile::WriteLine(int index) {
  GTourMaster& tour = *Tour();
  const int row = first_ + index;
  if (row > static_cast<int>(tour.playerCount)) return;
  const GPlayer* player = tour.GetPlayer(row);  // row 0 raises
  if (player == nullptr) return;

  std::string line =
      Tools::FormatInt(TextSmith::NumberMask, player->place) + "  " + Tours::NameGradeText(tour, player);
  Tools::AppendField(line, Tours::ClubText(tour, player) + Tools::TextConstants::Blank + player->country);
  Tools::AppendField(line, Tools::LoadText(TextId::HeadMms));
  Tools::AppendField(line, Tours::QuarterText(player->score));
  Tools::AppendField(line, "C " + Tools::FormatInt(TextSmith::BalanceMask, player->colourBalance));
  Tools::AppendField(line, "M " + Tools::FormatInt(TextSmith::BalanceMask, player->floatBalance));
  Tools::AppendField(line, "U   " + Tools::IntToStd(player->floatCount));
  for (int r = 1; r <= tour.rules.rounds; ++r) AppendRound(line, *player, r);
  Add(line);
}

void CardsPriFile::AppendRound(std::string& line, const GPlayer& player, int r) const {
  const GTourMaster& tour = *Tour();
  const GGame& game = TextSmith::GameOfRound(player, r);
  const bool drawn = r <= static_cast<int>(tour.latestRound);
  // A drawn round without an opponent (left unpaired, or joined after the
  // draw) has no place to name: he did not play it.
  const GPlayer* opponent = drawn ? tour.PlayerAt(game.opponent) : nullptr;
  if (game.result == ResultCodes::NotPlaying || (drawn && opponent == nullptr)) {
    AppendCells(line, NotPlayedCell);
  } else if (!drawn) {
    AppendCells(line, OpenCell);
  } else {
    Tools::AppendField(line, Tools::FormatInt(TextSmith::NumberMask, opponent->place));
    Tools::AppendField(line, TextSmith::ColourLetter(game.colour));
    Tools::AppendField(line, TextSmith::ResultSign(game.floatMark));
    Tools::AppendField(line, CardResult(game.result));
  }
}
