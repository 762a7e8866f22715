#include "model/Player.h"

#include "tools/Text.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

// Rank of a group attribute for the sort key: its place in the group marks,
// with ':', ' ' and anything else sharing the last rank.
int AttributeRank(char attribute) {
  constexpr int kOtherRank = 4;
  const auto position = std::string_view(Tours::GroupMarks).find(attribute);
  return position == std::string_view::npos ? kOtherRank : std::min(static_cast<int>(position), kOtherRank);
}

// One grade step on the scale of the McMahon scores.
constexpr int kGradeStep = 4;

// The number k of a digit group "k:" ("0:", the top group, gives 0); -1 for
// any other group code.
int SupergroupNumber(const std::string& group) {
  if (group.size() != 2 || group[1] != Tools::CharConstants::Colon) return -1;
  if (group[0] < Tools::CharConstants::Zero || group[0] > Tools::CharConstants::Nine) return -1;
  return group[0] - Tools::CharConstants::Zero;
}

// Value of a group Id for the sort key: digits run from '9' (48) up to '0'
// (57) so that they follow every letter; other bytes go by their 1252 code.
int IdValue(char id) {
  const int code = static_cast<unsigned char>(id);
  if (id >= '0' && id <= '9') return 105 - code;
  return code - 55;
}

bool NotPlaying(const GGame& game) { return game.result == ResultCodes::NotPlaying; }

}  // namespace

GPlayer::GPlayer() = default;

GPlayer::GPlayer(int playerNumber, int rounds) : number(playerNumber) {
  // A negative count would otherwise turn into a huge unsigned size.
  if (rounds < 0) throw std::length_error("negative number of rounds");
  games.resize(static_cast<std::size_t>(rounds));
  if (rounds != 0) {
    name.assign(NameWidth, '?');
    club.assign(ClubWidth, '?');
    country.assign(CountryWidth, '?');
    group.assign(GroupWidth, '?');
    note.assign(NoteWidth, '?');
  }
}

void GPlayer::Assign(const GPlayer& source) {
  state = source.state;
  number = source.number;
  grade = source.grade;
  entryScore = source.entryScore;
  score = source.score;
  colourBalance = source.colourBalance;
  floatBalance = source.floatBalance;
  floatCount = source.floatCount;
  tieValue1 = source.tieValue1;
  tieValue2 = source.tieValue2;
  place = source.place;
  name = source.name;
  club = source.club;
  country = source.country;
  note = source.note;
  group = source.group;
  games = source.games;
  marks = source.marks;
}

int GPlayer::RecordSize() const { return 85 + GGame::RecordSize() * static_cast<int>(games.size()); }

const GGame* GPlayer::RoundGame(int r) const {
  if (r < 1 || static_cast<std::size_t>(r) > games.size()) return nullptr;
  return &games[static_cast<std::size_t>(r) - 1];
}

bool GPlayer::HasPlayed() const {
  return std::any_of(games.begin(), games.end(), [](const GGame& game) { return !NotPlaying(game); });
}

bool GPlayer::PlaysAllRounds() const { return std::none_of(games.begin(), games.end(), NotPlaying); }

bool GPlayer::PlaysInRound(int r) const {
  const GGame* game = RoundGame(r);
  return game != nullptr && !NotPlaying(*game);
}

bool GPlayer::SleepsInRound(int r) const {
  const GGame* game = RoundGame(r);
  return game != nullptr && state == PlayerStates::OutOfDraw && NotPlaying(*game);
}

bool GPlayer::WaitingInRound(int r) const {
  const GGame* game = RoundGame(r);
  return game != nullptr && state == PlayerStates::OutOfDraw && game->result == ResultCodes::NoResult;
}

bool GPlayer::AbsentInRound(int r) const {
  const GGame* game = RoundGame(r);
  return game != nullptr && state >= PlayerStates::OnBoard && NotPlaying(*game);
}

bool GPlayer::UndecidedInRound(int r) const {
  const GGame* game = RoundGame(r);
  return game != nullptr && state != PlayerStates::OutOfDraw && game->result == ResultCodes::NoResult;
}

bool GPlayer::PlaysRoundActive(int r) const {
  const GGame* game = RoundGame(r);
  return game != nullptr && state != PlayerStates::OutOfDraw && !NotPlaying(*game);
}

bool GPlayer::UnpairedInRound(int r) const {
  const GGame* game = RoundGame(r);
  return game != nullptr && ReadyForDraw() && game->opponent == 0;
}

int GPlayer::WinPoints() const {
  int points = 0;
  for (const GGame& game : games) points += GGame::WinPoints(game.result);
  return points;
}

short GPlayer::McMahonScore(int n) const {
  if (n < 0) return 0;
  // Rounds beyond his games have nothing to add (callers pass at most the
  // rules' rounds, which is his number of games).
  const std::size_t rounds = std::min(static_cast<std::size_t>(n), games.size());
  int sum = entryScore;
  int absences = 0;
  for (std::size_t i = 0; i < rounds; ++i) {
    sum += GGame::ResultPoints(games[i].result);
    if (NotPlaying(games[i])) ++absences;
  }
  // A single round sat out earns nothing; each whole pair earns a point, so
  // that a player away for a while is not left far behind.
  sum += 4 * (absences / 2);
  return static_cast<short>(sum);
}

int GPlayer::RoundsBits() const {
  unsigned bits = 0;
  for (const GGame& game : games) bits = (bits << 1) | (NotPlaying(game) ? 0u : 1u);
  return static_cast<int>(bits);
}

void GPlayer::FillRoundBits(std::vector<bool>& bits) const {
  if (bits.size() != games.size()) return;
  for (std::size_t i = 0; i < games.size(); ++i) bits[i] = !NotPlaying(games[i]);
}

QuarterPoints GPlayer::ClosedEntryScore(DrawSystem system, GradeCode noviceBar, GradeCode mcmahonBar,
                                        int supergroupStep, TopGroupRule topGroup) const {
  if (system != DrawSystems::McMahon && system != DrawSystems::BarLow) return 0;
  const int supergroup = SupergroupNumber(group);
  if (supergroup > 0 || (supergroup == 0 && topGroup == TopGroupRule::AtBar))
    return static_cast<QuarterPoints>(mcmahonBar + supergroup * supergroupStep);
  if (grade <= noviceBar) return noviceBar;
  if (grade < mcmahonBar) return grade;
  // A strong player who sits out a round starts a grade below the others, so
  // that his absence does not leave him level with them.
  return PlaysAllRounds() ? mcmahonBar : static_cast<QuarterPoints>(mcmahonBar - kGradeStep);
}

int GPlayer::GroupSortKey() const {
  if (group.empty()) return 1522;
  if (group.size() != 2) return 1523;
  return AttributeRank(group[1]) + 41 * IdValue(group[0]);
}
