#include "draw/DrawEdits.h"

#include "draw/DrawDriver.h"
#include "draw/PairOps.h"
#include "model/TourMaster.h"
#include "tools/CharClasses.h"
#include "tools/Pictures.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Quarter units of one stone or one point of komi.
constexpr int QuarterUnits = 4;
// The first stone count and komi that the editor refuses.
constexpr int StoneLimit = 32;
constexpr int KomiLimit = 1000;

int CurrentRound() { return static_cast<int>(TheTourMaster.currentRound); }

bool IsDigit(char c) { return Tools::CharClass(c) == Tools::CharClassBits::Digit; }

// The length of the run of digits that starts at from.
std::size_t DigitRun(const std::string& text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// Whether the digits [from, from + length) of text name a value below limit.
// Leading zeros count for nothing, and a run too long for an int is refused
// rather than read.
bool DigitValueBelow(const std::string& text, std::size_t from, std::size_t length, int limit, int& value) {
  value = Tools::DigitsToInt(text.data() + from, text.data() + from + length);
  return value >= 0 && value < limit;
}

// Whether a is the weaker player of the pair by the measure its draw system
// gives handicaps by; no handicap systems have no weaker player.
bool WeakerByDrawSystem(const GPlayer& a, const GPlayer& b) {
  switch (TheTourMaster.rules.drawSystem) {
    case DrawSystems::McMahon:
      return a.score < b.score;
    case DrawSystems::SwissHandicap:
    case DrawSystems::AllPlayAllHandicap:
      return a.grade < b.grade;
    default:
      return false;
  }
}

// The opponent slot of the player's game of the current round; 0 without one.
int OpponentNow(int slot) {
  const GPlayer* player = TheTourMaster.PlayerAt(slot);
  const GGame* game = player != nullptr ? player->RoundGame(CurrentRound()) : nullptr;
  return game != nullptr ? game->opponent : 0;
}

// Whether slots black and white already stand as Black against White.
bool PairStands(const GPlayer& black, int whiteSlot) {
  const GGame* game = black.RoundGame(CurrentRound());
  return game != nullptr && game->opponent == whiteSlot && game->colour == -1;
}

// Puts the pair of an edited board on board number of the round: the
// players' games and the round's board list.
void PlaceOnBoard(std::vector<GBoard>& boards, int number, const GBoard& pair) {
  const auto index = static_cast<std::size_t>(number);
  if (index >= boards.size()) boards.resize(index + 1);
  boards[index] = pair;
  for (const std::int32_t slot : {pair.black, pair.white}) {
    std::vector<GGame>& games = TheTourMaster.PlayerAt(slot)->games;
    const auto round = static_cast<std::size_t>(CurrentRound());
    if (round <= games.size()) games[round - 1].board = number;
  }
}

}  // namespace

namespace DrawMaster {

int ParseHandicap(const std::string& text, int& stones, int& komi) {
  stones = 0;
  komi = 0;
  if (text.empty()) return HandicapCodes::Accepted;

  const std::size_t stoneDigits = DigitRun(text, 0);
  if (stoneDigits == 0) return HandicapCodes::BadCharacter;
  int s = 0;
  if (!DigitValueBelow(text, 0, stoneDigits, StoneLimit, s)) return HandicapCodes::TooManyStones;
  stones = s * QuarterUnits;

  std::size_t at = stoneDigits;
  if (at == text.size()) return HandicapCodes::Accepted;
  const char sign = text[at];
  if (sign != Tools::CharConstants::Plus && sign != Tools::CharConstants::Minus) return HandicapCodes::NoSign;
  ++at;
  if (at == text.size()) return HandicapCodes::NoKomi;
  const std::size_t komiDigits = DigitRun(text, at);
  if (komiDigits == 0) return HandicapCodes::BadCharacter;
  if (at + komiDigits != text.size()) return HandicapCodes::KomiNotDigits;
  int k = 0;
  if (!DigitValueBelow(text, at, komiDigits, KomiLimit, k)) return HandicapCodes::TooMuchKomi;
  komi = sign == Tools::CharConstants::Minus ? -k * QuarterUnits : k * QuarterUnits;
  return HandicapCodes::Accepted;
}

int HandicapMessage(int code) {
  if (code == HandicapCodes::Accepted) return TextId::HandicapEditAccepted;
  if (code < 0) return TextId::HandicapEditBadCharacter;
  return TextId::HandicapEditBadCharacter + code;
}

GHandicap MakeHandicap(int board, const std::string& text) {
  GHandicap handicap;
  handicap.board = board;
  ParseHandicap(text, handicap.stones, handicap.komi);
  return handicap;
}

void MergeHandicaps(const std::list<GHandicap>& loaded, std::list<GHandicap>& saved) {
  for (const GHandicap& old : loaded) {
    const bool kept = std::any_of(saved.begin(), saved.end(),
                                  [&old](const GHandicap& now) { return now.board == old.board; });
    if (!kept) saved.push_back({old.board, 0, 0});
  }
  saved.sort([](const GHandicap& a, const GHandicap& b) { return a.board < b.board; });
}

bool SaveDraw(const std::vector<GBoard>& edited, std::list<GHandicap>& loaded, std::list<GHandicap>& saved) {
  GTourMaster& master = TheTourMaster;
  const int round = CurrentRound();
  if (round < 1) {
    loaded.clear();
    saved.clear();
    return false;
  }
  // Every board is filled afresh below: a board the edit left out must not
  // keep a pair whose players now sit elsewhere or nowhere.
  master.Boards.assign(static_cast<std::size_t>(std::max(0, master.PlayingNow) / 2) + 1, GBoard{});

  MergeHandicaps(loaded, saved);
  auto typed = saved.begin();
  int renumbered = 0;
  for (std::size_t i = 1; i < edited.size(); ++i) {
    const GBoard& pair = edited[i];
    const GPlayer* black = master.PlayerAt(pair.black);
    if (black == nullptr || master.PlayerAt(pair.white) == nullptr || pair.black == pair.white) continue;

    const int board = static_cast<int>(i);
    // Handicaps typed for boards left out have no pair to go to.
    while (typed != saved.end() && typed->board < board) ++typed;
    const bool hasTyped = typed != saved.end() && typed->board == board;
    const auto stones = static_cast<signed char>(hasTyped ? typed->stones : 0);
    const auto komi = static_cast<short>(hasTyped ? typed->komi : 0);
    if (hasTyped) ++typed;

    if (!PairStands(*black, pair.white)) {
      PairOps::UnpairPlayer(OpponentNow(pair.black));
      PairOps::UnpairPlayer(pair.black);
      PairOps::UnpairPlayer(OpponentNow(pair.white));
      PairOps::UnpairPlayer(pair.white);
      PairOps::SetGame(board, pair.black, pair.white, stones, komi);
    } else if (hasTyped) {
      PairOps::SetHandicap(pair.black, pair.white, stones, komi);
    }
    PlaceOnBoard(master.Boards, ++renumbered, pair);
  }

  for (std::uint32_t slot = 1; slot <= master.playerCount; ++slot) {
    if (master.PlayerAt(slot)->AbsentInRound(round)) PairOps::UnpairPlayer(static_cast<int>(slot));
  }
  DrawMaster::RecomputeScores();
  loaded.clear();
  saved.clear();
  return true;
}

int SetBoardHandicap(int board, const GBoard& pair, const std::string& text) {
  int stones = 0;
  int komi = 0;
  const int code = ParseHandicap(text, stones, komi);
  if (code != HandicapCodes::Accepted) return code;
  PairOps::SetGame(board, pair.black, pair.white, static_cast<signed char>(stones), static_cast<short>(komi));
  return HandicapCodes::Accepted;
}

std::string HandicapText(const GPlayer* a, const GPlayer* b) {
  if (a == nullptr || b == nullptr || !WeakerByDrawSystem(*a, *b)) return {};
  int komi = 0;
  int stones = 0;
  PairOps::PairHandicap(*a, *b, komi, stones);
  stones /= QuarterUnits;
  komi /= QuarterUnits;
  if (stones == 0) return {};
  std::string text = Tools::IntToStd(stones);
  if (komi > 0) text += Tools::CharConstants::Plus;
  if (komi != 0) text += Tools::IntToStd(komi);
  return text;
}

void PairingMarks(int a, int b, bool& playedBefore, bool& reversed) {
  playedBefore = false;
  reversed = false;
  const GPlayer* black = TheTourMaster.PlayerAt(a);
  const GPlayer* white = TheTourMaster.PlayerAt(b);
  if (black == nullptr || white == nullptr) return;
  playedBefore = PairOps::HasPlayed(a, b, CurrentRound() - 1);
  int komi = 0;
  int stones = 0;
  PairOps::PairHandicap(*black, *white, komi, stones);
  reversed = stones > 0 && black->grade > white->grade;
}

}  // namespace DrawMaster
