#include "textfiles/RatingFile.h"

#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "tools/Maths.h"
#include "tools/Pictures.h"
#include "tools/StringLists.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// The comment lines the director completes in the rating export dialog.
constexpr const char* TemplateLines[] = {
    ";CL[X]",  ";EV[tourname]", ";PC[UK, place]", ";DT[2011-mm-d1,2011-mm-d2]",
    ";HA[H9]", ";KM[7.5]",      ";TM[70]",
};
constexpr const char* BarLineStart = ";McMahon Bar ";
constexpr const char* BarLinePlayers = "  players ";
constexpr const char* HeadMiddle = "GR CO CLU    MMS WIN    ";
constexpr int HeadNameBlanks = 23;

// Round numbers of the head and the whole part of a quarter value.
const std::string WidePicture = "########";
// A line's position and an opponent's place.
const std::string PositionPicture = "####";
// The start of the cell of a round not played.
constexpr const char* NotPlayedCell = "      0";
constexpr const char* Gap = "  ";

// Position and name fill this many columns; the grade follows.
constexpr unsigned NameColumns = 32;
// Players stand in blocks of this many, an empty line between blocks.
constexpr int BlockSize = 5;

// Tours::ScoreText of a 32-bit value. A value beyond 16 bits is far beyond
// the three digits of the score picture, so clamping it keeps the
// picture's overflow text instead of showing a wrapped number.
std::string WideScoreText(int q) {
  const int clamped = std::clamp(q, static_cast<int>(std::numeric_limits<QuarterPoints>::min()),
                                 static_cast<int>(std::numeric_limits<QuarterPoints>::max()));
  return Tours::ScoreText(static_cast<QuarterPoints>(clamped));
}

// The unshortened five-character head of a tie-break code ("NONE " for none);
// empty for a code without a head.
std::string RatingTieBreakHead(TieBreak code) {
  if (code > TieBreaks::Wins) return std::string();
  return Tools::LoadText(TextId::TieBreakHeads + ToByte(code));
}

// A tie-break value counted from the novice bar, and the blanks after it:
// SOSOS takes the wide quarter form, every other tie-break the score form.
std::string TieBreakColumn(const GTourMaster* tour, TieBreak code, int value, const char* gapAfterScore) {
  const int adjusted = value - GoRGUI::TieBreakOffset(tour, code);
  if (code == TieBreaks::Sosos) return GoRGUI::QuarterPointsText(adjusted) + Gap;
  return WideScoreText(adjusted) + gapAfterScore;
}

// A round's result as the rating list reads it.
struct RoundOutcome {
  char sign;    // '-', '=', '+' or '?'
  bool played;  // a game played over the board (not by default, not a rest)
};

RoundOutcome OutcomeOf(ResultCode result) {
  switch (result) {
    case ResultCodes::Loss:
      return {'-', true};
    case ResultCodes::Jigo:
      return {'=', true};
    case ResultCodes::Win:
      return {'+', true};
    case ResultCodes::LostByDefault:
      return {'-', false};
    case ResultCodes::WonByDefault:
      return {'+', false};
    case ResultCodes::NotPlaying:
      return {'=', false};
    default:
      return {Tools::CharConstants::Question, false};
  }
}

}  // namespace

namespace GoRGUI {

std::string CleanName(const std::string& name) {
  std::string clean = Tools::Trim(name);
  Tools::RemoveNuls(clean);
  std::replace(clean.begin(), clean.end(), Tools::CharConstants::Blank, Tools::CharConstants::Underscore);
  std::replace(clean.begin(), clean.end(), ',', Tools::CharConstants::Blank);
  return clean;
}

std::string QuarterPointsText(int q) {
  const int quarters = Tools::Abs(q) % 4;
  return Tools::FormatInt(WidePicture, q / 4) +
         (quarters > 0 ? Tools::FractionSigns[quarters] : Tools::CharConstants::Blank);
}

int TieBreakOffset(const GTourMaster* tour, TieBreak code) {
  const int rounds = tour->rules.rounds;
  const int bar = tour->rules.noviceBar;
  switch (code) {
    case TieBreaks::Cuss:
    case TieBreaks::Sos:
      return rounds * bar;
    case TieBreaks::Sosos:
      return rounds * rounds * bar;
    case TieBreaks::Sodos: {
      const int whole = rounds * bar;
      return (whole - (whole < 0 ? 1 : 0)) / 2;  // halved, rounded down
    }
    default:
      return 0;
  }
}

}  // namespace GoRGUI

GoRRankFile::GoRRankFile(std::filesystem::path, GTourMaster* tour)
    : RankFile(TextSmith::WithExtension(tour->fileName, FileNames::RatingExtension), tour) {}

void GoRRankFile::SetRatingClubs(const QStringList* ratingClubs) {
  if (ratingClubs == nullptr) {
    ratingClubs_.reset();
  } else {
    ratingClubs_ = Tools::ShownCodes::FromTabLines(*ratingClubs, Tour()->clubs);
  }
}

std::string GoRRankFile::RoundCell(const GGame& game) const {
  const RoundOutcome outcome = OutcomeOf(game.result);
  std::string cell;
  if (outcome.played) {
    const char colour = game.colour == -1 ? 'b' : game.colour == 1 ? 'w' : Tools::CharConstants::Question;
    cell = Tools::FormatInt(PositionPicture, OpponentPlace(game)) + outcome.sign + "/" + colour;
  } else {
    cell = NotPlayedCell;
    cell += outcome.sign;
  }
  return cell + Tools::IntToStd(Tools::Abs(game.stones) / 4);
}

void GoRRankFile::WriteHeader() {
  const GTourMaster& tour = *Tour();
  for (const char* line : TemplateLines) Add(line);
  Add(BarLineStart + Tours::GradeShortText(tour.rules.mcmahonBar) + BarLinePlayers +
      Tools::IntToStd(tour.McMahonBarPopulation));

  std::string head = ";" + Tools::LoadText(TextId::HeadPosn) + Tools::TextConstants::Blank +
                     Tools::LoadText(TextId::HeadName) + Tools::Spaces(HeadNameBlanks) + HeadMiddle +
                     Tools::TextConstants::Blank + RatingTieBreakHead(tour.rules.tieBreak1) +
                     RatingTieBreakHead(tour.rules.tieBreak2);
  for (int r = 1; r <= static_cast<int>(tour.latestRound); ++r) {
    head += Tools::FormatInt(WidePicture, r) + Gap;
  }
  Add(head);
}

void GoRRankFile::WritePlayer(bool, int index, int, GPlayer* player) {
  const GTourMaster* tour = Tour();
  const RulesRecord& rules = tour->rules;

  // Position and name are filled up to one column short of the grade, so
  // that a blank always parts them from a two-digit kyu grade, which fills
  // all three grade columns. A longer name is never cut: the rating list
  // reads a line by its blank-separated words, and a cut name would be filed
  // under another person. It is written whole and one blank parts it from
  // the grade; the rest of that line shifts to the right.
  std::string line = Tools::FormatInt(PositionPicture, index) + Tools::TextConstants::Blank +
                     GoRGUI::CleanName(player->name);
  if (line.size() < NameColumns - 1) line = Tools::PadRight(std::move(line), NameColumns - 1);
  line += Tools::TextConstants::Blank;
  line += Tours::GradeText(player->grade) + Tools::TextConstants::Blank;
  line += LandCodeText(*player) + Tools::TextConstants::Blank;
  line += (ratingClubs_ ? ratingClubs_->Of(player->club) : player->club) + Gap;
  line += WideScoreText(player->score - rules.noviceBar) + Tools::TextConstants::Blank;
  line += Tours::ShortScoreText(static_cast<QuarterPoints>(player->WinPoints())) + Gap;
  line += TieBreakColumn(tour, rules.tieBreak1, player->tieValue1, Tools::TextConstants::Blank);
  line += TieBreakColumn(tour, rules.tieBreak2, player->tieValue2, Gap);
  for (int r = 1; r <= static_cast<int>(tour->latestRound); ++r) {
    line += RoundCell(TextSmith::GameOfRound(*player, r)) + Gap;
  }
  Add(line);
  if (index % BlockSize == 0) Add(std::string());
}
