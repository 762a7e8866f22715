#include "model/PlayerTexts.h"

#include "prefs/Prefs.h"
#include "tools/CharClasses.h"
#include "tools/Names.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

using Tools::TextConstants::Blank;
using Tools::TextConstants::CloseBracket;
using Tools::TextConstants::OpenBracket;

// The short name form, or the stored name when the name rule rejects it, so
// that a grid never shows an empty place for a player who is there.
std::string ShortName(const GPlayer& player) {
  std::string form;
  return Tools::NameForm(player.name, form) ? form : player.name;
}

// The short name form followed by a blank and detail in brackets.
std::string ShortNameWith(const GPlayer& player, const std::string& detail) {
  return ShortName(player) + Blank + OpenBracket + detail + CloseBracket;
}

// The name of code in list, or the list's question marks for a missing code.
std::string CodeName(const Tools::SCodeList& list, const std::string& code) {
  std::string name;
  list.FindName(code, name);
  return name;
}

// The places of the three marks in Tours::RegMarks.
constexpr std::size_t RegisteredMark = 0;
constexpr std::size_t JoiningMark = 1;
constexpr std::size_t LeavingMark = 2;

// The register mark of that place in Tours::RegMarks.
std::string RegMark(std::size_t place) { return std::string(Tours::RegMarks[place]); }

// The result characters of the results grid, by result code; '?' marks the
// codes that are not results of a played game.
constexpr char ResultGridChars[] = {'0', '?', 'J', '?', '1', 'u', 'd', 'f', 'v', '?', '_'};

// The most digits a year may have.
constexpr std::size_t YearDigits = 4;

}  // namespace

namespace Tours {

std::string NumberText(const GTour& /*tour*/, const GPlayer* player) {
  return NumberText(player == nullptr ? 0u : static_cast<unsigned>(player->number));
}

std::string NameText(const GTour& /*tour*/, const GPlayer* player) {
  if (player == nullptr) return {};
  std::string given, second, family;
  if (!Tools::SplitName(player->name, given, second, family)) return {};
  if (given.empty()) return family;
  std::string text = given;
  if (!second.empty()) text += Blank + second;
  return text + Blank + family;
}

std::string FormattedNameText(const GTour& /*tour*/, const GPlayer* player) {
  return player == nullptr ? std::string() : ShortName(*player);
}

std::string NameGradeText(const GTour& /*tour*/, const GPlayer* player) {
  return player == nullptr ? std::string() : ShortNameWith(*player, GradeShortText(player->grade));
}

std::string PaneText(const GTour& tour, const GPlayer* player) {
  if (player == nullptr) return {};
  // McMahonScore gives 0 for the round before round 1, so nothing shows an
  // entry score before the first draw.
  const int before = static_cast<int>(tour.currentRound) - 1;
  return ShortNameWith(*player, QuarterText(player->McMahonScore(before)));
}

std::string DrawNameText(const GTour& tour, const GPlayer* player, int style) {
  switch (style) {
    case PrefsMaster::Styles::None:
      return PaneText(tour, player);
    case PrefsMaster::Styles::Code:
      return NameGradeText(tour, player);
    default:
      return FormattedNameText(tour, player);
  }
}

std::string CountryClubText(const GTour& tour, const GPlayer* player) {
  if (player == nullptr) return {};
  return player->country + Blank + Tools::TextConstants::Minus + Blank + ClubText(tour, player);
}

std::string RegText(const GTour& tour, const GPlayer* player) {
  if (player == nullptr || player->state <= PlayerStates::Listed) return {};
  const int round = static_cast<int>(tour.currentRound);
  if (round >= 1) {
    if (player->WaitingInRound(round)) return RegMark(JoiningMark);
    if (player->AbsentInRound(round)) return RegMark(LeavingMark);
  }
  return RegMark(RegisteredMark);
}

std::string GradeText(const GTour& /*tour*/, const GPlayer* player) {
  return player == nullptr ? std::string() : GradeShortText(player->grade);
}

std::string ClubText(const GTour& tour, const GPlayer* player) {
  return player == nullptr ? std::string() : CodeName(tour.clubs, player->club);
}

std::string CountryText(const GTour& tour, const GPlayer* player) {
  return player == nullptr ? std::string() : CodeName(tour.countries, player->country);
}

std::string RoundsText(const GTour& tour, const GPlayer* player) {
  if (player == nullptr) return {};
  std::vector<bool> plays(static_cast<std::size_t>(std::max(tour.rules.rounds, 0)));
  for (std::size_t i = 0; i < plays.size(); ++i) plays[i] = player->PlaysInRound(static_cast<int>(i) + 1);
  std::string text;
  RoundsToText(plays, text);
  return text;
}

std::string GroupText(const GTour& /*tour*/, const GPlayer* player) {
  return player == nullptr ? std::string() : Tools::Trim(player->group);
}

std::string NoteText(const GTour& /*tour*/, const GPlayer* player) {
  return player == nullptr ? std::string() : Tools::Trim(player->note);
}

std::string ResultText(const GTour& tour, const GPlayer* player) {
  if (player == nullptr) return {};
  const GGame* game = player->RoundGame(static_cast<int>(tour.currentRound));
  if (game == nullptr || ToByte(game->result) >= std::size(ResultGridChars))
    return Tools::TextConstants::Question;
  return std::string(1, ResultGridChars[ToByte(game->result)]);
}

std::string HandicapText(const GTour& tour, int blackSlot, int whiteSlot) {
  if (tour.currentRound == 0 || blackSlot == 0 || whiteSlot == 0) return {};
  const GPlayer* black = tour.PlayerAt(blackSlot);
  const GGame* game = black == nullptr ? nullptr : black->RoundGame(static_cast<int>(tour.currentRound));
  if (game == nullptr) return {};
  // Quarter units to whole stones and points; division cuts towards zero.
  const int stones = game->stones / 4;
  const int komi = game->komi / 4;
  if (stones == 0 && komi == 0) return {};
  std::string text = Tools::IntToStd(stones);
  if (komi > 0) text += Tools::TextConstants::Plus;
  if (komi != 0) text += Tools::IntToStd(komi);
  return text;
}

bool CheckYear(std::string& text) {
  text = Tools::Trim(text);
  if (text.empty() || text.size() > YearDigits) return false;
  for (const char c : text)
    if (Tools::CharClass(c) != Tools::CharClassBits::Digit) return false;
  if (text.size() == YearDigits) return true;
  // A short year is taken as this century's: "7" is 2007.
  const int value = Tools::DigitsToInt(text.data(), text.data() + text.size());
  text = Tools::FormatInt("0000", value < 1000 ? value + 2000 : value);
  return true;
}

bool CheckName(std::string& text) {
  std::string name = Tools::SingleSpaces(text);
  if (name.empty()) return false;
  for (const char c : name)
    if (c != Tools::CharConstants::Blank && Tools::CharLacksClass(c, Tools::CharClassBits::Letter))
      return false;
  name = Tools::ToLower(name);
  for (std::size_t i = 0; i < name.size(); ++i)
    if (i == 0 || name[i - 1] == Tools::CharConstants::Blank) name[i] = Tools::UpperChar(name[i]);
  text = Tools::PadRight(name, GTour::NameLength);
  return true;
}

void RoundsToText(const std::vector<bool>& rounds, std::string& text) {
  text.clear();
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    if (i > 0) text += ' ';
    const std::size_t round = i + 1;
    // A missing round keeps the width of its number, so columns line up.
    if (rounds[i])
      text += std::to_string(round);
    else
      text += round < 10 ? "_" : "__";
  }
}

}  // namespace Tours
