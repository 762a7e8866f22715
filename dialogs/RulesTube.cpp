/*
 * Builds the model behind the rules dialog from the open tournament, turning stored values into
 * the director's units by dividing by 2 or 4, and Outcome turns them back by multiplying by the
 * same factors. The constructor reads TheTourMaster once. After that, the form changes the fields
 * directly or through TakeEdits, TakeBoards and SetPars, and those two Take methods check typed
 * text against fixed ranges. Warning inspects the edited fields in a fixed order, and Outcome
 * packs them into the NewRules that the command applies.
 */
#include "dialogs/RulesTube.h"

#include "dialogs/MenuStrings.h"
#include "model/TourMaster.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <cstring>
#include <numeric>

namespace RulesMaster {

namespace {

constexpr int DrawSystemCount = 6;
constexpr int TieBreakCount = 7;
constexpr int UnresolvedCount = 3;
constexpr int QuarterUnits = 4;
constexpr int HalfUnits = 2;

std::vector<std::string> Names(int firstId, int count) {
  std::vector<std::string> names;
  // The names come from consecutive text ids, firstId through firstId + count - 1, in code order.
  for (int id = firstId; id < firstId + count; ++id) names.push_back(Tools::LoadText(id));
  return names;
}

// The typed text as a whole number from lowest to highest into value; no
// refusal when it is one.
Refusals::Refusal ReadWithin(const std::string& typed, int lowest, int highest, int& value) {
  // The number is read into a local, so value stays untouched when the text is refused. For
  // example, "120" within -99..999 is taken, while "1000" gets the range refusal.
  int read = 0;
  if (!MenuMaster::WholeNumber(typed, read)) return MenuMaster::NotWholeNumber(typed);
  if (read < lowest || read > highest) return Refusals::Refusal(TextId::MessageRulesValueRange);
  value = read;
  return {};
}

bool TieBreaksAre(int one, int two, TieBreak a, TieBreak b) { return one == ToByte(a) && two == ToByte(b); }

}  // namespace

MRulesTube::MRulesTube()
    : DrawSystemNames(Names(TextId::DrawSystemNames, DrawSystemCount)),
      TieBreakNames(Names(TextId::TieBreakNames, TieBreakCount)),
      UnresolvedNames(Names(TextId::UnresolvedScoreNames, UnresolvedCount)) {
  const GTourMaster& master = TheTourMaster;
  const RulesRecord& rules = master.rules;
  Title = master.Title();
  Editable = RulesChange::RulesEditable(master.state);
  DrawSystem = ToByte(rules.drawSystem);
  TieOne = ToByte(rules.tieBreak1);
  TieTwo = ToByte(rules.tieBreak2);
  // Stored quarter points become half points: a stored 2 gives 1, which is jigo.
  Unresolved = rules.unresolvedScore / HalfUnits;
  Rounds = rules.rounds;
  LatestRound = static_cast<int>(master.latestRound);
  PrizeThreshold = rules.prizeThreshold / HalfUnits;
  Segregation = rules.segregation;
  RuleSet = rules.ruleSet;
  // Integer division: a stored 12 gives 3 grades, and Outcome multiplies by 4 again.
  HandicapAdjustment = rules.handicapAdjustment / QuarterUnits;
  KomiPerStone = rules.komiPerStone / QuarterUnits;
  SupergroupDisplacement = rules.supergroupDisplacement / QuarterUnits;
  // Element 0 of the board list holds no board.
  BoardsInDraw = master.Boards.empty() ? 0 : static_cast<int>(master.Boards.size()) - 1;
  for (std::size_t room = 0; room < BoardsPerRoom.size(); ++room)
    BoardsPerRoom[room] = master.boardsPerRoom[room];
  Pairing = master.GetPairingArea();
}

std::string MRulesTube::RoomRangeText(int first, int firstAfter) {
  // A room with no boards, or a range that does not run forward, shows no text. For example, first
  // 11 and firstAfter 21 give "11-20".
  if (firstAfter == 0 || firstAfter <= first) return {};
  return Tools::IntToStd(first) + "-" + Tools::IntToStd(firstAfter - 1);
}

std::string MRulesTube::RoomRange(int room) const {
  if (room < 1 || room > Rooms) return {};
  const auto end = BoardsPerRoom.begin() + (room - 1);
  // Boards are numbered through the rooms in order. With rooms of 10 and 5 boards, room 2 starts
  // at 1 + 10 = 11 and gives "11-15".
  const int first = 1 + std::accumulate(BoardsPerRoom.begin(), end, 0);
  return RoomRangeText(first, first + *end);
}

int MRulesTube::BoardsTotal() const { return std::accumulate(BoardsPerRoom.begin(), BoardsPerRoom.end(), 0); }

std::vector<std::string> MRulesTube::RoundsItems() const {
  std::vector<std::string> items;
  // The list starts at the latest round drawn, so rounds cannot be set below it; before any draw,
  // LatestRound 0 makes it start at 1.
  for (int round = std::max(1, LatestRound); round <= MaxRounds; ++round)
    items.push_back(Tools::IntToStd(round));
  return items;
}

Refusals::Refusal MRulesTube::TakeEdits(const std::string& handicap, const std::string& komi,
                                        const std::string& supergroup) {
  int handicapValue = 0;
  int komiValue = 0;
  int supergroupValue = 0;
  Refusals::Refusal refusal = ReadWithin(handicap, -99, 999, handicapValue);
  // Each check runs only if the one before passed. The three fields are stored only after all
  // pass, so a refused komi leaves the handicap unchanged as well.
  if (!refusal) refusal = ReadWithin(komi, 0, 99, komiValue);
  if (!refusal) refusal = ReadWithin(supergroup, 0, 9, supergroupValue);
  if (refusal) return refusal;
  HandicapAdjustment = handicapValue;
  KomiPerStone = komiValue;
  SupergroupDisplacement = supergroupValue;
  return {};
}

Refusals::Refusal MRulesTube::TakeBoards(int room, const std::string& text) {
  if (room < 1 || room > Rooms) return {};
  int& boards = BoardsPerRoom[static_cast<std::size_t>(room - 1)];
  // The count is zeroed first, so a blank or refused cell counts as 0; ReadWithin writes boards
  // only on success.
  boards = 0;
  if (Tools::Trim(text).empty()) return {};
  return ReadWithin(text, 0, RulesChange::MostBoardsInRoom, boards);
}

int MRulesTube::Warning() const {
  const int none = ToByte(TieBreaks::None);
  const int sodos = ToByte(TieBreaks::Sodos);
  // Equal tie-breaks warn only when they are not None, so two Nones go on to the later checks.
  if (TieOne == TieTwo && TieOne != none) return TextId::WarningTieBreaksEqual;
  if (TieBreaksAre(TieOne, TieTwo, TieBreaks::Cuss, TieBreaks::Cusp) ||
      TieBreaksAre(TieOne, TieTwo, TieBreaks::Cusp, TieBreaks::Cuss))
    return TextId::WarningCussCusp;
  if (TieOne == sodos || TieTwo == sodos) return TextId::WarningSodosFlawed;
  if (Segregation != 0) return RuleSet == 1 ? TextId::WarningEgfSegregation : TextId::WarningNrfSegregation;
  // For example, 12 boards in the draw against rooms of 10 and 0 gives this warning, but only when
  // no earlier check applied.
  if (BoardsTotal() < BoardsInDraw) return TextId::WarningTooFewBoards;
  return Tools::NoText;
}

PairPars MRulesTube::Pars() const {
  PairPars::Image image{};
  // Exactly the image's size in bytes is copied from the start of Pairing.
  std::memcpy(image.data(), Pairing.data(), image.size());
  return PairPars::FromImage(image);
}

void MRulesTube::SetPars(const PairPars& pars) {
  const PairPars::Image image = pars.ToImage();
  std::memcpy(Pairing.data(), image.data(), image.size());
}

Refusals::Refusal MRulesTube::ReadAttempts(const std::string& text, int& attempts) {
  int read = 0;
  if (!MenuMaster::WholeNumber(text, read)) return MenuMaster::NotWholeNumber(text);
  if (read < 1 || read > PairPars::MaxAttempts) return Refusals::Refusal(TextId::MessageAttemptsRange);
  attempts = read;
  return {};
}

RulesChange::NewRules MRulesTube::Outcome() const {
  RulesChange::NewRules change;
  RulesRecord& rules = change.rules;
  rules.drawSystem = FromByte<::DrawSystem>(static_cast<std::uint8_t>(DrawSystem));
  rules.tieBreak1 = FromByte<TieBreak>(static_cast<std::uint8_t>(TieOne));
  rules.tieBreak2 = FromByte<TieBreak>(static_cast<std::uint8_t>(TieTwo));
  rules.unresolvedScore = static_cast<QuarterPoints>(Unresolved * HalfUnits);
  rules.rounds = Rounds;
  rules.prizeThreshold = static_cast<QuarterPoints>(PrizeThreshold * HalfUnits);
  // Any nonzero choice is stored as 1.
  rules.segregation = Segregation != 0 ? 1 : 0;
  rules.ruleSet = static_cast<std::uint8_t>(RuleSet);
  rules.handicapAdjustment = static_cast<std::int16_t>(HandicapAdjustment * QuarterUnits);
  rules.komiPerStone = static_cast<QuarterPoints>(KomiPerStone * QuarterUnits);
  rules.supergroupDisplacement = static_cast<std::int16_t>(SupergroupDisplacement * QuarterUnits);
  for (std::size_t room = 0; room < BoardsPerRoom.size(); ++room)
    change.boardsPerRoom[room] = BoardsPerRoom[room];
  // The pairing bytes pass through unchanged, including any that SetPars replaced.
  change.pairing = Pairing;
  return change;
}

}  // namespace RulesMaster
