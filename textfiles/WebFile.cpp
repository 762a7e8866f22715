/*
 * Writes the web rank list on top of the standard rank file. WriteHeader adds a title line, a
 * McMahon bar line and a column-head line. WritePlayer adds one line for each player the rank
 * file's driver passes it, appending fields in the same order as the heads. The club and country
 * columns follow the preferences' styles and the tie-break columns follow the rules. Both writers
 * test the same conditions, so heads and cells stay aligned whenever one of them changes.
 */
#include "textfiles/WebFile.h"

#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Maths.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace {

using PrefsMaster::Styles::None;

// The capital head of a tie-break set (1 to 6) without its trailing
// blanks; empty for a code without a head.
std::string WebTieBreakHead(TieBreak code) {
  // Only codes from Cuss to Wins have a head. The text is found by offsetting TieBreakHeads by the
  // code's byte value, so those texts must stay in the order of the codes.
  if (code < TieBreaks::Cuss || code > TieBreaks::Wins) return std::string();
  return Tools::TrimRight(Tools::LoadText(TextId::TieBreakHeads + ToByte(code)));
}

// The web list shows the second tie-break only beside the first.
bool ShowsTieBreak1(const RulesRecord& rules) { return rules.tieBreak1 != TieBreaks::None; }
bool ShowsTieBreak2(const RulesRecord& rules) {
  return ShowsTieBreak1(rules) && rules.tieBreak2 != TieBreaks::None;
}

}  // namespace

WebRankFile::WebRankFile(std::filesystem::path fileName, GTourMaster* tour)
    : StdRankFile(std::move(fileName), tour) {}

std::string WebRankFile::RoundText(const GGame& game) const {
  // The sign of stones is dropped and the value is divided by 4, rounding down: stones of 8 or -8
  // both give "(2)".
  const int stones = Tools::Abs(static_cast<int>(game.stones)) / 4;
  return "(" + Tools::IntToStd(stones) + ")" + Tools::TrimLeft(StdRankFile::RoundText(game));
}

void WebRankFile::WriteHeader() {
  const GTourMaster& tour = *Tour();
  const RulesRecord& rules = tour.rules;

  std::string title = Tools::LoadText(TextId::KeywordWeb);
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordRankList));
  Tools::AppendField(title, Tools::Trim(tour.name));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.year)));
  Add(title);

  std::string bar = Tools::LoadText(TextId::KeywordBar);
  Tools::AppendField(bar, Tools::Trim(Tours::GradeText(rules.mcmahonBar)));
  Add(bar);

  std::string heads = Tools::LoadText(TextId::HeadPosn);
  Tools::AppendField(heads, Tools::LoadText(TextId::HeadNo));
  Tools::AppendField(heads, Tools::LoadText(TextId::HeadName));
  Tools::AppendField(heads, Tools::LoadText(TextId::HeadGrade));
  if (ThePrefs.ClubStyle > None) Tools::AppendField(heads, Tools::LoadText(TextId::HeadClub));
  if (ThePrefs.LandStyle > None) Tools::AppendField(heads, Tools::LoadText(TextId::HeadCountry));
  // There is one head for each round from 1 to latestRound, so with latestRound 0 there are none.
  // This matches the round loop in WritePlayer.
  for (int r = 1; r <= static_cast<int>(tour.latestRound); ++r) Tools::AppendField(heads, Tools::IntToStd(r));
  Tools::AppendField(heads, Tools::LoadText(TextId::HeadWin));
  Tools::AppendField(heads, Tools::LoadText(TextId::HeadMms));
  if (ShowsTieBreak1(rules)) Tools::AppendField(heads, WebTieBreakHead(rules.tieBreak1));
  if (ShowsTieBreak2(rules)) Tools::AppendField(heads, WebTieBreakHead(rules.tieBreak2));
  Add(heads);
}

void WebRankFile::WritePlayer(bool newPlace, int index, int place, GPlayer* player) {
  const GTourMaster& tour = *Tour();
  const RulesRecord& rules = tour.rules;

  // A player who shares the previous place gets no place number. index fills the column headed
  // HeadNo.
  std::string line = newPlace ? Tools::IntToStd(place) : std::string();
  Tools::AppendField(line, Tools::IntToStd(index));
  Tools::AppendField(line, Tours::NameText(tour, player));
  Tools::AppendField(line, Tours::GradeShortText(player->grade));
  if (ThePrefs.ClubStyle > None) Tools::AppendField(line, ClubField(*player, ThePrefs.ClubStyle));
  if (ThePrefs.LandStyle > None) Tools::AppendField(line, LandField(*player, ThePrefs.LandStyle));
  for (int r = 1; r <= static_cast<int>(tour.latestRound); ++r) {
    Tools::AppendField(line, RoundText(TextSmith::GameOfRound(*player, r)));
  }
  // Wins is cast to QuarterPoints and shown with HalfText, while score and both tie values are
  // shown with QuarterText.
  Tools::AppendField(line, Tours::HalfText(static_cast<QuarterPoints>(Tours::Wins(tour, *player))));
  Tools::AppendField(line, Tours::QuarterText(player->score));
  if (ShowsTieBreak1(rules)) Tools::AppendField(line, Tours::QuarterText(player->tieValue1));
  if (ShowsTieBreak2(rules)) Tools::AppendField(line, Tours::QuarterText(player->tieValue2));
  Add(line);
}
