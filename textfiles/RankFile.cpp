/*
 * Ranks the tournament, settles shared places and lists the ranked players one by one.
 * BuildRankList sorts through Tours::RankSort, writes the header and then walks the rank order,
 * handing each player with his place to the virtual WritePlayer. StdRankFile overrides WriteHeader
 * and WritePlayer to produce the standard list. Club and country texts come from the code maps the
 * constructor reads, or from the tournament's own codes when a map is empty. GameOfRound gives the
 * round loops a game for every round, so they never test for a missing one.
 */
#include "textfiles/RankFile.h"

#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "textfiles/PrintFiles.h"
#include "tools/Pictures.h"
#include "tools/StringLists.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <array>
#include <cstdint>

namespace {

using PrefsMaster::Styles::Code;
using PrefsMaster::Styles::Named;
using PrefsMaster::Styles::None;

// The tie key of a place: players share a place exactly when these agree.
using TieKey = std::array<std::int16_t, 3>;

// Score first, then the two tie values; players differing in any one of the three get separate
// places.
TieKey KeyOf(const GPlayer& player) { return {player.score, player.tieValue1, player.tieValue2}; }

// The head of a tie-break set (1 to 6) in the standard rank list; empty for
// none or a code without a head.
std::string StdTieBreakHead(TieBreak code) {
  // The heads are consecutive text ids, so the offset from Cuss picks the head: Cuss itself maps
  // to RankTieBreakHeadCuss, the next code to the id after it.
  if (code < TieBreaks::Cuss || code > TieBreaks::Wins) return std::string();
  return Tools::LoadText(TextId::RankTieBreakHeadCuss + ToByte(code) - ToByte(TieBreaks::Cuss));
}

// The location heads (club column, country column) by the two styles.
std::array<std::string, 2> LocationHeads(int clubStyle, int landStyle) {
  const std::string club = Tools::LoadText(TextId::RankHeadClub);
  const std::string country = Tools::LoadText(TextId::RankHeadCountry);
  const std::string both = club + "/" + country;
  const bool landShown = landStyle == Code || landStyle == Named;
  // Without a club column only the country head can appear, and only when the country style shows
  // one.
  if (clubStyle == None) return {"", landShown ? country : ""};
  // Codes in both columns share one "location" head in the club column; a code with a name, in
  // either order, gets the joined "club/country" head.
  if (clubStyle == Code) {
    if (landStyle == Code) return {Tools::LoadText(TextId::RankHeadLocation), ""};
    return {landStyle == Named ? both : club, ""};
  }
  if (clubStyle == Named) {
    if (landStyle == Code) return {both, ""};
    return {club, landStyle == Named ? country : ""};
  }
  // The array always holds two heads, one for the club column and one for the country column,
  // because WritePlayer always appends both fields.
  return {"", ""};
}

// "1" when a tie-break is set, else "0".
const char* SetFlag(TieBreak code) { return code > TieBreaks::None ? "1" : "0"; }

}  // namespace

namespace TextSmith {

const GGame& GameOfRound(const GPlayer& player, int r) {
  // Static, so the returned reference stays valid after the call; it is default-constructed, so it
  // has no opponent or result.
  static const GGame none;
  const GGame* game = player.RoundGame(r);
  return game != nullptr ? *game : none;
}

}  // namespace TextSmith

// --- RankFile ------------------------------------------------------------------

RankFile::RankFile(std::filesystem::path fileName, GTourMaster* tour)
    : TextFile(std::move(fileName), tour),
      clubCodes_(TextSmith::ReadCodeFile(FileNames::ClubCodeFile, TextId::NoClubCodeFile, tour->clubs)),
      landCodes_(TextSmith::ReadCodeFile(FileNames::LandCodeFile, TextId::NoLandCodeFile, tour->countries)) {}

void RankFile::BuildRankList() {
  GTourMaster& tour = *Tour();
  // Count is set before the header is written, because StdRankFile's title prints Count().
  count_ = Tours::RankSort(tour);
  WriteHeader();
  std::optional<TieKey> key;  // none before the first player, who always opens a place
  int place = 0;
  for (int index = 1; index <= count_; ++index) {
    GPlayer* player = tour.GetPlayer(index);
    // Example: keys A, A, B at indices 1, 2, 3 give places 1, 1, 3, with newPlace true, false,
    // true.
    const bool newPlace = !key || *key != KeyOf(*player);
    if (newPlace) {
      key = KeyOf(*player);
      place = index;
    }
    WritePlayer(newPlace, index, place, player);
  }
}

// The base writes nothing; subclasses supply the player lines.
void RankFile::WritePlayer(bool, int, int, GPlayer*) {}

std::string RankFile::ClubCodeText(const GPlayer& player) const {
  return clubCodes_ ? clubCodes_->Of(player.club) : player.club;
}

std::string RankFile::LandCodeText(const GPlayer& player) const {
  return landCodes_ ? landCodes_->Of(player.country) : player.country;
}

std::string RankFile::ClubField(const GPlayer& player, int style) const {
  switch (style) {
    case None:
      return std::string();
    case Code:
      return ClubCodeText(player);
    case Named:
      return Tour()->ClubName(player.club);
    default:
      return TextSmith::ClubFiller;
  }
}

std::string RankFile::LandField(const GPlayer& player, int style) const {
  switch (style) {
    case None:
      return std::string();
    case Code:
      return LandCodeText(player);
    case Named:
      return Tour()->LandName(player.country);
    default:
      return TextSmith::CountryFiller;
  }
}

int RankFile::OpponentPlace(const GGame& game) const {
  // Slot 0 means no opponent; an opponent PlayerAt cannot find also gives 0.
  if (game.opponent == 0) return 0;
  const GPlayer* opponent = Tour()->PlayerAt(game.opponent);
  return opponent != nullptr ? opponent->place : 0;
}

// --- StdRankFile ---------------------------------------------------------------

StdRankFile::StdRankFile(std::filesystem::path fileName, GTourMaster* tour)
    : RankFile(std::move(fileName), tour) {}

std::string StdRankFile::RoundText(const GGame& game) const {
  const int place = OpponentPlace(game);
  // Catches both a game without an opponent and an opponent whose place is below 1.
  if (place < 1) return TextSmith::NotPlayedText;
  return Tools::FormatInt(TextSmith::OpponentMask, place) + Tours::ResultChar(game.result);
}

void StdRankFile::WriteHeader() {
  const GTourMaster& tour = *Tour();
  const RulesRecord& rules = tour.rules;
  // Round columns run only up to the round being viewed, not to the rules' total.
  const int rounds = static_cast<int>(tour.currentRound);
  const int clubStyle = ThePrefs.ClubStyle;
  const int landStyle = ThePrefs.LandStyle;

  std::string title = Tools::LoadText(TextId::KeywordRankList);
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordRound));
  Tools::AppendField(title, Tools::IntToStd(rounds));
  Tools::AppendField(title, Tools::Trim(tour.name));
  Tools::AppendField(title, Tools::IntToStd(static_cast<int>(tour.year)));
  Tools::AppendField(title, Tools::LoadText(TextId::KeywordPlayers));
  Tools::AppendField(title, Tools::IntToStd(Count()));
  // A packed style mark: club style, country style, then 1 or 0 for each tie-break. Club style 1,
  // country style 2 and only the first tie-break set give "1210".
  Tools::AppendField(title, Tools::IntToStd(clubStyle) + Tools::IntToStd(landStyle) +
                                SetFlag(rules.tieBreak1) + SetFlag(rules.tieBreak2));
  Add(title);

  std::string heads = Tools::LoadText(TextId::RankHeadPos);
  Tools::AppendField(heads, Tools::LoadText(TextId::RankHeadNum));
  Tools::AppendField(heads, Tools::LoadText(TextId::RankHeadName));
  Tools::AppendField(heads, Tools::LoadText(TextId::RankHeadGrade));
  // Two head fields, sometimes empty, so the heads line has the same columns as the player lines.
  for (const std::string& head : LocationHeads(clubStyle, landStyle)) Tools::AppendField(heads, head);
  for (int r = 1; r <= rounds; ++r) Tools::AppendField(heads, "  " + Tools::IntToStd(r));
  Tools::AppendField(heads, Tools::LoadText(TextId::RankHeadWin));
  Tools::AppendField(heads, Tools::LoadText(TextId::RankHeadMms));
  Tools::AppendField(heads, StdTieBreakHead(rules.tieBreak1));
  Tools::AppendField(heads, StdTieBreakHead(rules.tieBreak2));
  Add(heads);
}

void StdRankFile::WritePlayer(bool newPlace, int index, int place, GPlayer* player) {
  const GTourMaster& tour = *Tour();
  const RulesRecord& rules = tour.rules;
  const int rounds = static_cast<int>(tour.currentRound);

  // Only the first player of a tie group shows the place; the others leave that field empty but
  // keep it, so the columns stay aligned.
  std::string line = newPlace ? Tools::FormatInt(TextSmith::PlaceMask, place) : std::string();
  Tools::AppendField(line, Tools::FormatInt(TextSmith::PlaceMask, index));
  Tools::AppendField(line, Tours::NameText(tour, player));
  Tools::AppendField(line, Tours::GradeText(player->grade));
  Tools::AppendField(line, ClubField(*player, ThePrefs.ClubStyle));
  Tools::AppendField(line, LandField(*player, ThePrefs.LandStyle));
  for (int r = 1; r <= rounds; ++r) Tools::AppendField(line, RoundText(TextSmith::GameOfRound(*player, r)));
  Tools::AppendField(line, Tours::ShortScoreText(static_cast<QuarterPoints>(Tours::Wins(tour, *player))));
  Tools::AppendField(line, Tours::ScoreText(player->score));
  // A tie-break that is not set leaves an empty cell, so the line keeps the same number of fields.
  Tools::AppendField(line, rules.tieBreak1 > TieBreaks::None ? Tours::ScoreText(player->tieValue1) : "");
  Tools::AppendField(line, rules.tieBreak2 > TieBreaks::None ? Tours::ScoreText(player->tieValue2) : "");
  Add(line);
}
