#include "textfiles/PrintFiles.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>

namespace {

// The players the wins order lists first: those who play any round. The
// rows after them hold players who have played nothing and win no prize.
int ListedPlayers(const GTourMaster& tour) {
  return static_cast<int>(std::count_if(tour.players.begin(), tour.players.end(),
                                        [](const GPlayer& player) { return player.HasPlayed(); }));
}

}  // namespace

PrizePriFile::PrizePriFile(std::filesystem::path fileName, GTourMaster* tour)
    : TextFile(std::move(fileName), tour) {}

int PrizePriFile::PrizeRows() const {
  const GTourMaster& tour = *Tour();
  // Before the last round the prize count is an estimate that may exceed
  // the field; the printout reads exactly as many lines as the title states.
  return std::clamp(tour.PrizeEstimate, 0, ListedPlayers(tour));
}

void PrizePriFile::WriteHeader() {
  const GTourMaster& tour = *Tour();
  std::string title = Tools::LoadText(TextId::KeywordPrizeList);
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordRound));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.currentRound)));
  Tools::AppendField(title, Tools::Trim(tour.name));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.year)));
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordPrizes));
  Tools::AppendField(title, Tools::IntToStd(PrizeRows()));
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordPlayers));
  Add(title);

  std::string headings = Tools::LoadText(TextId::HeadNo);
  for (const int head : {TextId::HeadId, TextId::HeadName, TextId::HeadGrade, TextId::HeadClub,
                         TextId::HeadCountry, TextId::HeadWins, TextId::HeadRank})
    Tools::AppendField(headings, Tools::LoadText(head));
  Add(headings);
}

void PrizePriFile::WriteLine(int index) {
  GTourMaster& tour = *Tour();
  if (index < 0 || index >= PrizeRows()) return;
  const int row = index + 1;
  const GPlayer* player = tour.GetPlayer(row);
  if (player == nullptr) return;

  std::string line = Tools::IntToStd(row);
  Tools::AppendField(line, Tools::FormatInt(TextSmith::NumberMask, player->number));
  Tools::AppendField(line, Tours::NameText(tour, player));
  Tools::AppendField(line, Tours::GradeText(tour, player));
  Tools::AppendField(line, Tours::ClubText(tour, player));
  Tools::AppendField(line, Tours::CountryText(tour, player));
  Tools::AppendField(line, Tours::HalfText(static_cast<QuarterPoints>(player->WinPoints())));
  Tools::AppendField(line, Tools::IntToStd(player->place));
  Add(line);
}
