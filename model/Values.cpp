#include "model/Values.h"

#include "tools/Maths.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

namespace Tours {

namespace {

// The grade's number and its letter, by the one rule both grade texts share;
// false for the unknown grades, whose texts are fixed.
bool SplitGrade(GradeCode grade, int& number, char& letter) {
  if (grade < 0) {
    number = -grade / 4;
    letter = Tools::CharConstants::Kyu;
    return true;
  }
  if (GradeCodes::IsUnknown(grade)) return false;
  if (grade >= GradeCodes::FirstPro) {
    number = (grade - 24) / 4;
    letter = Tools::CharConstants::Pro;
  } else {
    number = (grade + 4) / 4;
    letter = Tools::CharConstants::Dan;
  }
  return true;
}

// "0k", "0d" or "0p" for an unknown grade.
std::string UnknownGradeText(GradeCode grade) {
  if (grade == GradeCodes::UnknownKyu) return "0k";
  if (grade == GradeCodes::UnknownDan) return "0d";
  return "0p";
}

// The fraction sign of a quarter part 1 to 3; nothing for 0.
std::string FractionText(int quarters) {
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
  const int magnitude = Tools::Abs(q);
  whole = magnitude / 4;
  quarters = magnitude % 4;
}

std::string ScoreText(QuarterPoints q) {
  int sign = 0;
  int whole = 0;
  int quarters = 0;
  SplitQuarter(q, sign, whole, quarters);
  std::string text = Tools::FormatInt(" ###", sign * whole);
  // The picture shows a whole part of 0 without its sign, which would turn
  // -1/4 into +1/4; the minus goes into the blank before the digit.
  if (sign < 0 && whole == 0 && text.size() >= 2 && text[text.size() - 2] == Tools::CharConstants::Blank) {
    text[text.size() - 2] = Tools::CharConstants::Minus;
  }
  return text + (quarters > 0 ? Tools::FractionSigns[quarters] : Tools::CharConstants::Blank);
}

std::string ShortScoreText(QuarterPoints q) {
  const bool half = Tools::Abs(q) % 4 == 2;
  return Tools::FormatInt("##", q / 4) +
         (half ? Tools::CharConstants::HalfSign : Tools::CharConstants::Blank);
}

std::string QuarterText(QuarterPoints q) {
  int sign = 0;
  int whole = 0;
  int quarters = 0;
  SplitQuarter(q, sign, whole, quarters);
  return (sign < 0 ? Tools::TextConstants::Minus : "") + Tools::IntToStd(whole) + FractionText(quarters);
}

std::string HalfText(QuarterPoints q) {
  int sign = 0;
  int whole = 0;
  int quarters = 0;
  SplitQuarter(q, sign, whole, quarters);
  return (sign < 0 ? Tools::TextConstants::Minus : "") + Tools::IntToStd(whole) +
         (quarters == 2 ? FractionText(2) : "");
}

std::string NumberText(unsigned number) {
  if (number > 9999) return std::string(4, Tools::CharConstants::Question);
  return Tools::FormatInt("0000", static_cast<int>(number));
}

std::string TourStateText(TourState state) {
  if (state > TourStates::Last) return std::string();
  return Tools::LoadText(TextId::TourStateTexts + state);
}

}  // namespace Tours
