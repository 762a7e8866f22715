/*
 * Turns the model's small codes into display texts and names them for streams. Both grade texts
 * share SplitGrade, which applies the kyu, dan and pro scale and leaves the three unknown grades
 * to fixed texts. The score texts share SplitQuarter, which splits a quarter-point value into
 * sign, whole points and a quarter part 0 to 3. Each operator<< looks up a table indexed by the
 * code's byte through PrintCode and prints the bare number where no name exists.
 */
#include "model/Values.h"

#include <array>
#include <ostream>
#include <string_view>

#include "tools/Maths.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace Tours {

namespace {

// The grade's number and its letter, by the one rule both grade texts share;
// false for the unknown grades, whose texts are fixed.
bool SplitGrade(GradeCode grade, int& number, char& letter) {
  // Kyu is -4n, so -grade / 4 gives n: -48 gives 12 kyu.
  if (grade < 0) {
    number = -grade / 4;
    letter = Tools::CharConstants::Kyu;
    return true;
  }
  // The unknown grades 64 to 72 lie above FirstPro, so they must be caught before the pro branch
  // would read 64 as 10 pro.
  if (GradeCodes::IsUnknown(grade)) return false;
  if (grade >= GradeCodes::FirstPro) {
    // Pro is 4n + 24: 28 gives 1 pro.
    number = (grade - 24) / 4;
    letter = Tools::CharConstants::Pro;
  } else {
    // Dan is 4(n - 1): 0 gives 1 dan, 24 gives 7 dan.
    number = (grade + 4) / 4;
    letter = Tools::CharConstants::Dan;
  }
  return true;
}

// "0k", "0d" or "0p" for an unknown grade.
std::string UnknownGradeText(GradeCode grade) {
  if (grade == GradeCodes::UnknownKyu) return "0k";
  if (grade == GradeCodes::UnknownDan) return "0d";
  // SplitGrade refuses only the three unknown grades, so the remaining one here is UnknownPro.
  return "0p";
}

// The fraction sign of a quarter part 1 to 3; nothing for 0.
std::string FractionText(int quarters) {
  // quarters indexes FractionSigns directly; SplitQuarter's remainder keeps it within 0 to 3.
  return quarters > 0 ? std::string(1, Tools::FractionSigns[quarters]) : std::string();
}

}  // namespace

char ResultChar(ResultCode result) {
  switch (result) {
    case ResultCodes::Loss:
      return '-';
    case ResultCodes::Jigo:
      return '=';
    case ResultCodes::Win:
      return '+';
    case ResultCodes::Unresolved:
      return 'u';
    case ResultCodes::LostByDefault:
      return 'd';
    case ResultCodes::WonByDefault:
      return 'f';
    case ResultCodes::Void:
      return 'v';
    case ResultCodes::NotPlaying:
      return '_';
    default:
      return '?';
  }
}

std::string GradeText(GradeCode grade) {
  int number = 0;
  char letter = 0;
  // The leading blank pads the fixed text to the three characters "##" gives: " 0k".
  if (!SplitGrade(grade, number, letter)) return Tools::TextConstants::Blank + UnknownGradeText(grade);
  return Tools::FormatInt("##", number) + letter;
}

std::string GradeShortText(GradeCode grade) {
  int number = 0;
  char letter = 0;
  if (!SplitGrade(grade, number, letter)) return UnknownGradeText(grade);
  return Tools::IntToStd(number) + letter;
}

void SplitQuarter(short q, int& sign, int& whole, int& quarters) {
  sign = Tools::Sign(q);
  // Working on the magnitude keeps the remainder non-negative: -5 gives sign -1, whole 1, quarters
  // 1.
  const int magnitude = Tools::Abs(q);
  whole = magnitude / 4;
  quarters = magnitude % 4;
}

std::string ScoreText(QuarterPoints q) {
  int sign = 0;
  int whole = 0;
  int quarters = 0;
  SplitQuarter(q, sign, whole, quarters);
  // Multiplying by sign restores a negative whole part. For q = -1 the whole part is 0, so the
  // picture gives "   0" and the step below turns it into "  -0".
  std::string text = Tools::FormatInt(" ###", sign * whole);
  // The picture shows a whole part of 0 without its sign, which would turn
  // -1/4 into +1/4; the minus goes into the blank before the digit.
  if (sign < 0 && whole == 0 && text.size() >= 2 && text[text.size() - 2] == Tools::CharConstants::Blank) {
    text[text.size() - 2] = Tools::CharConstants::Minus;
  }
  // A blank stands in when there is no quarter part, so the text always ends in one character
  // after the digits.
  return text + (quarters > 0 ? Tools::FractionSigns[quarters] : Tools::CharConstants::Blank);
}

std::string ShortScoreText(QuarterPoints q) {
  const bool half = Tools::Abs(q) % 4 == 2;
  // q / 4 truncates: 14 gives 3, and 14 % 4 == 2 adds the half sign.
  return Tools::FormatInt("##", q / 4) +
         (half ? Tools::CharConstants::HalfSign : Tools::CharConstants::Blank);
}

std::string QuarterText(QuarterPoints q) {
  int sign = 0;
  int whole = 0;
  int quarters = 0;
  SplitQuarter(q, sign, whole, quarters);
  // The sign is written separately because whole is unsigned in value: -1 gives "-0¼".
  return (sign < 0 ? Tools::TextConstants::Minus : "") + Tools::IntToStd(whole) + FractionText(quarters);
}

std::string HalfText(QuarterPoints q) {
  int sign = 0;
  int whole = 0;
  int quarters = 0;
  SplitQuarter(q, sign, whole, quarters);
  // Only a half point survives; quarters 1 or 3 are dropped, so 13 gives "3".
  return (sign < 0 ? Tools::TextConstants::Minus : "") + Tools::IntToStd(whole) +
         (quarters == 2 ? FractionText(2) : "");
}

std::string NumberText(unsigned number) {
  // More than four digits would not fit the "0000" picture.
  if (number > 9999) return std::string(4, Tools::CharConstants::Question);
  return Tools::FormatInt("0000", static_cast<int>(number));
}

std::string TourStateText(TourState state) {
  // A state above Last would load a text beyond the state texts.
  if (state > TourStates::Last) return std::string();
  return Tools::LoadText(TextId::TourStateTexts + ToByte(state));
}

}  // namespace Tours

namespace {

// Writes "Space::Name" when the code has a name in names (indexed by its
// number), else the bare number.
template <typename Code, std::size_t N>
std::ostream& PrintCode(std::ostream& out, std::string_view space,
                        const std::array<std::string_view, N>& names, Code code) {
  const int number = ToByte(code);
  // Empty names mark unused numbers such as ResultCode 1 and 3; a negative PlayerState byte and
  // numbers past the table also print bare.
  if (number >= 0 && static_cast<std::size_t>(number) < N && !names[number].empty()) {
    return out << space << "::" << names[number];
  }
  return out << number;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, ResultCode code) {
  // Indexed by the code's number, so the blanks sit at 1 and 3.
  static constexpr std::array<std::string_view, 11> Names{
      "Loss",         "",     "Jigo",       "",        "Win", "Unresolved", "LostByDefault",
      "WonByDefault", "Void", "NotPlaying", "NoResult"};
  return PrintCode(out, "ResultCodes", Names, code);
}

std::ostream& operator<<(std::ostream& out, PlayerState code) {
  static constexpr std::array<std::string_view, 7> Names{"Empty",  "Listed",  "Registered",   "OutOfDraw",
                                                         "Paired", "OnBoard", "ResultEntered"};
  return PrintCode(out, "PlayerStates", Names, code);
}

std::ostream& operator<<(std::ostream& out, TourState code) {
  static constexpr std::array<std::string_view, 13> Names{
      "NoTournament",      "WaitingToRegister", "Registering",    "RegistrationClosed",
      "DrawCompleted",     "EnteringResults",   "RoundCompleted", "TournamentCompleted",
      "WaitingToEditDraw", "IncompleteDraw",    "EditingDraw",    "ManualDraw",
      "PastRound"};
  return PrintCode(out, "TourStates", Names, code);
}

std::ostream& operator<<(std::ostream& out, TieBreak code) {
  static constexpr std::array<std::string_view, 7> Names{"None",  "Cuss",  "Cusp", "Sos",
                                                         "Sosos", "Sodos", "Wins"};
  return PrintCode(out, "TieBreaks", Names, code);
}

std::ostream& operator<<(std::ostream& out, DrawSystem code) {
  static constexpr std::array<std::string_view, 6> Names{
      "McMahon", "Swiss", "SwissHandicap", "AllPlayAll", "AllPlayAllHandicap", "BarLow"};
  return PrintCode(out, "DrawSystems", Names, code);
}

std::ostream& operator<<(std::ostream& out, DrawMode code) {
  static constexpr std::array<std::string_view, 3> Names{"Normal", "Model", "Test"};
  return PrintCode(out, "DrawModes", Names, code);
}
