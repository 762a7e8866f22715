#include "model/PlayerTexts.h"
#include "model/TourMaster.h"
#include "register/RegMaster.h"
#include "tools/CharClasses.h"
#include "tools/ErrorReport.h"
#include "tools/Maths.h"
#include "tools/Names.h"
#include "tools/Pictures.h"
#include "tools/Text.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

using Tools::CharConstants::Blank;
using Tools::CharConstants::Colon;

// The attributes a letter group may carry: the first four group marks.
constexpr std::string_view LetterAttributes = std::string_view(Tours::GroupMarks).substr(0, 4);

bool IsDigitChar(char c) { return Tools::CharClass(c) == Tools::CharClassBits::Digit; }

bool IsRegionSeparator(char c) { return c == Blank || c == Tools::CharConstants::Minus; }

// The draw systems whose register has groups: those with McMahon bars.
bool HasGroups(DrawSystem system) { return system == DrawSystems::McMahon || system == DrawSystems::BarLow; }

bool IsAllPlayAll(DrawSystem system) {
  return system == DrawSystems::AllPlayAll || system == DrawSystems::AllPlayAllHandicap;
}

// Registration stays open until the director closes it (state 3).
bool RegistrationOpen() { return TheTourMaster.state < TourStates::RegistrationClosed; }

// The capitalised parts joined into the normal form "Family,Given Second".
std::string NormalForm(std::string family, std::string given, std::string second) {
  RegMaster::capitalise(family);
  RegMaster::capitalise(given);
  RegMaster::capitalise(second);
  if (given.empty()) return family;
  std::string name = family + Tools::TextConstants::Comma + given;
  if (!second.empty()) name += Blank + second;
  return name;
}

// The grade of a grade text's digits and its kind letter; the unknown grade
// of the kind for the digits 0.
GradeCode GradeOf(int digits, char kind) {
  switch (kind) {
    case Tools::CharConstants::Kyu:
      return static_cast<GradeCode>(digits == 0 ? GradeCodes::UnknownKyu : -4 * digits);
    case Tools::CharConstants::Dan:
      return static_cast<GradeCode>(digits == 0 ? GradeCodes::UnknownDan : 4 * digits - 4);
    default:
      return static_cast<GradeCode>(digits == 0 ? GradeCodes::UnknownPro : 4 * digits + 24);
  }
}

// Rating bounds of the grade ranges.
constexpr int LowestRating = 100;
constexpr int HighestKyuRating = 2050;
constexpr int LowestProRating = 2700;
constexpr int HighestRating = 2969;

// Marks of a decimal grade text that stands for no grade.
constexpr const char* NotARating = "??.?z";
constexpr const char* RatingTooLow = "??.?n";
constexpr const char* RatingTooHigh = "??.?x";

// The report of a code list that has no code left for a new name.
int FullListMessage(int codeSize) {
  return codeSize == RegMaster::ClubCodeSize ? TextId::MessageTooManyClubs : TextId::MessageTooManyCountries;
}

}  // namespace

namespace RegMaster {

void fail(ErrorClass cls, int function, int message) {
  ToolsGUI::ThrowTour(cls, TextId::ModuleRegMaster, static_cast<std::int16_t>(function),
                      static_cast<std::int16_t>(message));
}

bool check_reg_mark(const std::string& mark) {
  return mark.empty() || std::find(RegMarks.begin(), RegMarks.end(), mark) != RegMarks.end();
}

int check_player_id(std::string& text, int& number) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigitChar)) return PlayerIdChecks::NotNumber;
  const int value = Tools::DigitsToInt(text.data(), text.data() + text.size());
  // Digits beyond the int range (-1 here) lie above any free number; their
  // text is the picture's overflow, as for every number from 10000 on.
  text = Tours::NumberText(value < 0 ? std::numeric_limits<unsigned>::max() : static_cast<unsigned>(value));
  if (value == 0) {
    number = 0;
    return PlayerIdChecks::Zero;
  }
  if (value < 0 || value > TheTourMaster.NextNumber) {
    number = TheTourMaster.NextNumber;
    return PlayerIdChecks::AboveNext;
  }
  number = value;
  return PlayerIdChecks::Valid;
}

bool check_region_text(const std::string& name) {
  if (name.empty() || !Tools::IsLetter(name.front()) || !Tools::IsLetter(name.back())) return false;
  for (std::size_t i = 1; i + 1 < name.size(); ++i) {
    const char c = name[i];
    if (Tools::IsLetter(c)) continue;
    if (!IsRegionSeparator(c) || !Tools::IsLetter(name[i - 1])) return false;
  }
  return true;
}

void capitalise(std::string& text) {
  bool startsWord = true;
  for (char& c : text) {
    if (startsWord) c = Tools::UpperChar(c);
    startsWord = c == Blank || c == '\'' || c == Tools::CharConstants::Minus;
  }
}

bool normalise_name(std::string& name) {
  if (name.empty()) return false;
  std::string given, second, family;
  if (!Tools::SplitName(Tools::NormaliseSpaces(name), given, second, family)) return false;
  name = NormalForm(family, given, second);
  return true;
}

std::string normalise_import_name(int layout, const std::string& name) {
  std::string given, second, family;
  bool valid = false;
  switch (layout) {
    case NameLayouts::GivenFirst:
      valid = Tools::SplitNameGivenFirst(name, given, second, family);
      break;
    case NameLayouts::FamilyFirst:
      valid = Tools::SplitName(name, given, second, family);
      break;
    case NameLayouts::OnePart:
      valid = Tools::IsValidNamePart(name, family);
      break;
    default:
      break;
  }
  return valid ? NormalForm(family, given, second) : std::string();
}

bool make_region(int codeSize, std::string& name, std::string& code, int reportFunction) {
  if (name.empty()) {
    code.clear();
    return false;
  }
  if (!check_region_text(name)) return false;
  capitalise(name);
  const auto function = static_cast<std::int16_t>(reportFunction);
  if (codeSize == LandCodeSize) {
    code = TheTourMaster.LandCode(name);
  } else if (codeSize == ClubCodeSize) {
    code = TheTourMaster.ClubCode(name);
  } else {
    code.clear();
    ToolsGUI::ReportSoftwareError(TextId::ModuleRegMaster, function, TextId::MessageUnknownCodeSize);
    return false;
  }
  if (!code.empty()) return true;
  // A full list is the director's to solve (re-use a known name), so it is
  // reported as an operator error rather than as a fault of the program.
  ToolsGUI::ReportOperatorError(TextId::ModuleRegMaster, function,
                                static_cast<std::int16_t>(FullListMessage(codeSize)));
  return false;
}

bool check_group(std::string& group, char& id, int& check) {
  check = GroupChecks::Valid;
  if (group.empty()) {
    group = Tours::NoGroup;
    return true;
  }
  if (!HasGroups(TheTourMaster.rules.drawSystem)) {
    group = Tours::NoGroup;
    check = GroupChecks::NoGroups;
    return false;
  }
  id = Tools::UpperChar(group.front());
  if (group.size() == 1) {
    if (IsDigitChar(id) || Tools::IsLetter(id)) {
      check = IsDigitChar(id) ? GroupChecks::BadDigit : GroupChecks::BadAttribute;
      return false;
    }
    if (id == Colon)
      check = GroupChecks::BadDigit;
    else if (LetterAttributes.find(id) != std::string_view::npos)
      check = GroupChecks::BadAttribute;
    else
      check = GroupChecks::BadForm;
    group = std::string(1, id) + Blank;
    return false;
  }
  group.resize(GPlayer::GroupWidth);
  const char attribute = group[1];
  if (IsDigitChar(id)) {
    if (attribute == Colon) return true;
    check = GroupChecks::BadDigit;
  } else if (Tools::IsLetter(id)) {
    if (LetterAttributes.find(attribute) != std::string_view::npos) return true;
    check = GroupChecks::BadAttribute;
  } else {
    check = GroupChecks::BadForm;
  }
  return false;
}

bool parse_grade(std::string& text, GradeCode& grade) {
  grade = 0;
  if (text.empty()) return false;
  text = Tools::ToLower(text);
  if (text.size() < 2 || text.size() > 3 || !IsDigitChar(text.front())) return false;
  const char kind = text.back();
  const int first = text.front() - Tools::CharConstants::Zero;
  bool valid = false;
  if (kind == Tools::CharConstants::Kyu) {
    if (text.size() == 3 && !IsDigitChar(text[1])) return false;
    grade = GradeOf(text.size() == 3 ? first * 10 + (text[1] - Tools::CharConstants::Zero) : first, kind);
    valid = true;
  } else if (kind == Tools::CharConstants::Dan || kind == Tools::CharConstants::Pro) {
    // A dan or pro grade has one digit: a longer text still gets the grade
    // of its first digit, but is refused.
    grade = GradeOf(first, kind);
    valid = text.size() == 2;
  } else {
    return false;
  }
  if (GradeCodes::IsUnknown(grade) && !RegistrationOpen()) {
    // After the close every player needs a grade the draw can use.
    grade = GradeCodes::NinetyNineKyu;
    return false;
  }
  return valid;
}

int rating_to_grade(const std::string& rating, std::string& decimal, std::string& grade) {
  int r = 0;
  if (!Tools::ParseSignedInt(rating.data(), rating.data() + rating.size(), r)) {
    decimal = NotARating;
    return 0;
  }
  if (r < LowestRating) {
    decimal = RatingTooLow;
    return 0;
  }
  if (r > HighestRating) {
    decimal = RatingTooHigh;
    return 0;
  }
  double x = 0;
  char suffix = Tools::CharConstants::Kyu;
  if (r <= HighestKyuRating) {
    x = (2100 - r) / 100.0;
  } else if (r < LowestProRating) {
    x = (r - 2000) / 100.0;
    suffix = Tools::CharConstants::Dan;
  } else {
    x = (r - 2670) / 30.0;
    suffix = Tools::CharConstants::Pro;
  }
  decimal = Tools::NumberToStd(1, x) + suffix;
  grade = Tools::IntToStd(Tools::Round(x)) + suffix;
  return 1;
}

void rounds_to_text(const std::vector<bool>& rounds, std::string& text) { Tours::RoundsToText(rounds, text); }

std::string new_player_rounds(const GTour& tour) {
  const int rounds = std::max(tour.rules.rounds, 0);
  std::vector<bool> plays(static_cast<std::size_t>(rounds));
  for (int k = 1; k <= rounds; ++k)
    plays[static_cast<std::size_t>(k - 1)] = k > static_cast<int>(tour.currentRound);
  std::string text;
  rounds_to_text(plays, text);
  return text;
}

bool text_to_rounds(std::string& text, std::vector<bool>& rounds) {
  const int roundCount = TheTourMaster.rules.rounds;
  if (roundCount < 0 || rounds.size() != static_cast<std::size_t>(roundCount)) return false;
  if (text.empty()) {
    rounds.assign(rounds.size(), true);
    return true;
  }
  if (IsAllPlayAll(TheTourMaster.rules.drawSystem)) {
    // Everyone meets everyone: no one can sit a round out.
    rounds.assign(rounds.size(), true);
    rounds_to_text(rounds, text);
    return true;
  }
  rounds.assign(rounds.size(), false);
  const char* cursor = text.data();
  const char* const end = cursor + text.size();
  while (true) {
    const char* const from = cursor;
    int round = 0;
    if (!Tools::NextNumber(cursor, end, round)) {
      // The scanner also stops at a number too long for an int; that
      // number is out of range, not the end of the text.
      return std::none_of(from, end, IsDigitChar);
    }
    if (round < 1 || round > roundCount) return false;
    rounds[static_cast<std::size_t>(round - 1)] = true;
  }
}

void set_round_play(bool plays, ResultCode& code) {
  if (!plays)
    code = ResultCodes::NotPlaying;
  else if (code == ResultCodes::NotPlaying)
    code = ResultCodes::NoResult;
}

}  // namespace RegMaster
