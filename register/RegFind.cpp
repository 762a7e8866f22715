#include "register/RegFind.h"

#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "model/Values.h"
#include "register/RegMaster.h"
#include "tools/CharClasses.h"
#include "tools/Names.h"
#include "tools/Pictures.h"
#include "tools/Text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

// Elements of the criteria array, element 0 included.
constexpr int kElements = RegMaster::FindCriteria::Count;

// The checked criteria of one search, in the form in which they are matched.
struct FindKeys {
  // Whether each criterion is checked, by element.
  std::array<bool, kElements> checked{};
  // The texts as checked: trimmed, the group text as the group check left
  // it, the rounds text as typed.
  std::array<std::string, kElements> texts;
  // The grade parsed from the Grade text.
  GradeCode grade = 0;
  // The Initial MMS text's value in whole points.
  int initialMms = 0;
};

// The signed whole number of text: an optional sign and at least one digit.
// The digit rule matters because a bare sign reads as a number of its own.
bool ParseWholeNumber(const std::string& text, int& value) {
  if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return Tools::ParseSignedInt(text.data(), text.data() + text.size(), value);
}

// True when every character of a rounds pattern is '1', '0' or '*'.
bool IsRoundsPattern(const std::string& text) { return text.find_first_not_of("10*") == std::string::npos; }

// Whether the checked text of one criterion is valid; may rewrite the text
// into its matching form and fill the parsed values of keys.
bool CheckCriterion(int element, FindKeys& keys) {
  namespace C = RegMaster::FindCriteria;
  std::string& text = keys.texts[element];
  std::string given, second, family;
  char groupId = 0;
  int groupCode = 0;
  switch (element) {
    case C::Name:
      return Tools::SplitName(text, given, second, family);
    case C::Grade:
      return RegMaster::parse_grade(text, keys.grade);
    case C::Club:
    case C::Country:
      return Tools::IsValidName(text);
    case C::Group:
      return RegMaster::check_group(text, groupId, groupCode);
    case C::Note:
      return Tools::AllPrintable(text);
    case C::InitialMms:
      return ParseWholeNumber(text, keys.initialMms);
    case C::Playing:
      return IsRoundsPattern(text);
    default:
      return true;
  }
}

// Takes the checked criteria into keys and checks them in element order.
// Returns 0 when all are valid, else the first invalid element; NothingChecked
// when none is checked.
int CheckCriteria(const RegMaster::FindTargets& criteria, FindKeys& keys) {
  bool anyChecked = false;
  for (int element = 1; element < kElements; ++element) {
    if (!criteria[element].checked) continue;
    anyChecked = true;
    keys.checked[element] = true;
    std::string text = Tools::ToStd(criteria[element].text);
    keys.texts[element] = element == RegMaster::FindCriteria::Playing ? text : Tools::Trim(text);
    if (!CheckCriterion(element, keys)) return element;
  }
  return anyChecked ? 0 : RegMaster::FindResults::NothingChecked;
}

// Whether pattern accepts the rounds player plays: per round '1' needs him
// to play it, '0' to sit it out. A round the pattern does not reach counts as
// '*', so that a pattern of the wrong length never reads past its end.
bool PlaysRoundsOf(const std::string& pattern, const GPlayer& player, int rounds) {
  const int reach = std::min(rounds, static_cast<int>(pattern.size()));
  for (int i = 0; i < reach; ++i) {
    const bool plays = player.PlaysInRound(i + 1);
    if ((pattern[i] == '1' && !plays) || (pattern[i] == '0' && plays)) return false;
  }
  return true;
}

// Whether player satisfies criterion element of keys.
bool MatchesCriterion(int element, const FindKeys& keys, const GTour& tour, const GPlayer& player) {
  namespace C = RegMaster::FindCriteria;
  const std::string& text = keys.texts[element];
  switch (element) {
    case C::Name:
      return Tools::StartsWithNoCase(player.name, text);
    case C::Grade:
      return player.grade == keys.grade;
    case C::Club:
      return Tools::StartsWithNoCase(Tours::ClubText(tour, &player), text);
    case C::Country:
      return Tools::StartsWithNoCase(Tours::CountryText(tour, &player), text);
    case C::Group:
      return Tours::GroupText(tour, &player) == text;
    case C::Note:
      return Tools::StartsWithNoCase(Tours::NoteText(tour, &player), text);
    case C::InitialMms:
      // Compared whole, so that a number beyond the 16-bit scores finds
      // nobody rather than the players its wrapped value happens to hit.
      return static_cast<std::int64_t>(keys.initialMms) * 4 == player.entryScore;
    case C::Playing:
      return PlaysRoundsOf(text, player, tour.rules.rounds);
    default:
      return true;
  }
}

// Whether player satisfies every checked criterion; stops at the first miss.
bool MatchesAll(const FindKeys& keys, const GTour& tour, const GPlayer& player) {
  for (int element = 1; element < kElements; ++element) {
    if (keys.checked[element] && !MatchesCriterion(element, keys, tour, player)) return false;
  }
  return true;
}

}  // namespace

namespace RegMaster {

// Constant-initialised, so null in every slot before any other unit starts.
RegisterLists TheRegisterLists{};

RegisterLists& clear_register_lists(RegisterLists& lists) {
  lists.fill(nullptr);
  return lists;
}

int find_players(RegisterLists* lists, const FindTargets& criteria, QStringList& results) {
  if (!results.isEmpty()) return FindResults::ListNotEmpty;
  FindKeys keys;
  if (const int invalid = CheckCriteria(criteria, keys)) return invalid;
  const GTourMaster& tour = TheTourMaster;
  // Slot order, not the register's: the result does not follow the sort.
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) {
    const GPlayer* player = tour.PlayerAt(slot);
    if (player == nullptr || !MatchesAll(keys, tour, *player)) continue;
    QString line;
    results.append(find_line(line, lists, *player));
  }
  return FindResults::Done;
}

QString find_line(QString& line, const RegisterLists* /*lists*/, const GPlayer& player) {
  const GTourMaster& tour = TheTourMaster;
  const std::string fields[] = {
      Tours::NumberText(tour, &player),
      Tours::NameText(tour, &player),
      Tours::GradeText(tour, &player),
      Tours::ClubText(tour, &player),
      player.country,  // the code itself: the line stays short
  };
  std::string text;
  Tools::JoinTabLine(static_cast<int>(std::size(fields)), fields, text);
  line = Tools::ToAnsi(text);
  return line;
}

int id_of_find_line(const QString& line) {
  const std::string text = Tools::ToStd(line);
  const std::size_t tab = text.find('\t');
  if (tab == std::string::npos || tab == 0) return 0;
  return Tools::DigitsToInt(text.data(), text.data() + tab);
}

int row_of_id(int playerNumber) {
  const GTourMaster& tour = TheTourMaster;
  for (std::size_t row = 1; row <= tour.playerCount && row < tour.order.size(); ++row) {
    const GPlayer* player = tour.PlayerAt(tour.order[row]);
    if (player != nullptr && player->number == playerNumber) return static_cast<int>(row);
  }
  return 0;
}

}  // namespace RegMaster
