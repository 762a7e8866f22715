#include "draw/PairDefects.h"

#include "draw/PairTool.h"
#include "model/TourMaster.h"
#include "prefs/Prefs.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <cstdlib>

namespace {

// His McMahon score before the round of game: the result of that round, if
// one is entered already, taken off again.
int ScoreBeforeRound(const GPlayer& player, const GGame& game) {
  return player.score - GGame::ResultPoints(game.result);
}

// True when white met black in one of the rounds before round.
bool MetBefore(const GPlayer& black, int whiteSlot, int round) {
  for (int r = 1; r < round; ++r) {
    const GGame* game = black.RoundGame(r);
    if (game != nullptr && game->opponent == whiteSlot) return true;
  }
  return false;
}

}  // namespace

namespace DrawMaster {

void PairDefects(const GTour& tour, int blackSlot, int whiteSlot, const DefectScreen& screen,
                 std::vector<bool>& flags) {
  flags.assign(PairDefectFlags::Count, false);
  const GPlayer* black = tour.PlayerAt(blackSlot);
  const GPlayer* white = tour.PlayerAt(whiteSlot);
  const int round = static_cast<int>(tour.currentRound);
  if (black == nullptr || white == nullptr || round < 1) return;

  // Two players without a club are not a same-club pair worth pointing out.
  flags[PairDefectFlags::Club] = screen.club && black->club != PairTool::NoClub &&
                                 white->club != PairTool::NoClub && black->club == white->club;
  flags[PairDefectFlags::Land] = screen.land && black->country == white->country;

  const GGame* blackGame = black->RoundGame(round);
  const GGame* whiteGame = white->RoundGame(round);
  const int adjustment = std::abs(static_cast<int>(tour.rules.handicapAdjustment));
  switch (tour.rules.drawSystem) {
    case DrawSystems::McMahon:
    case DrawSystems::BarLow:
      if (blackGame == nullptr) break;
      // Black's stones and komi are his own (positive) values of the game.
      if (blackGame->stones > 4 || blackGame->komi != 0)
        flags[PairDefectFlags::Handicap] = true;
      else
        flags[PairDefectFlags::Uneven] = blackGame->floatMark != 0;
      if (whiteGame != nullptr)
        flags[PairDefectFlags::Colour] =
            adjustment < ScoreBeforeRound(*black, *blackGame) - ScoreBeforeRound(*white, *whiteGame);
      break;
    case DrawSystems::SwissHandicap:
    case DrawSystems::AllPlayAllHandicap:
      flags[PairDefectFlags::Colour] = adjustment < black->grade - white->grade;
      break;
    default:
      break;
  }

  flags[PairDefectFlags::Repeat] = MetBefore(*black, whiteSlot, round);
}

void PairDefects(int blackSlot, int whiteSlot, std::vector<bool>& flags) {
  PairDefects(TheTourMaster, blackSlot, whiteSlot, ScreenOfPrefs(), flags);
}

DefectScreen ScreenOfPrefs() { return {ThePrefs.ScreenFlagClub, ThePrefs.ScreenFlagLand}; }

}  // namespace DrawMaster

namespace Tours {

std::string UpsetText(const GTour& tour, int blackSlot, int whiteSlot) {
  std::vector<bool> flags;
  DrawMaster::PairDefects(tour, blackSlot, whiteSlot, DrawMaster::ScreenOfPrefs(), flags);
  std::string text;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (!flags[i]) continue;
    if (!text.empty()) text += Tools::TextConstants::Plus;
    text += Tools::LoadText(TextId::PairDefectRepeat + static_cast<int>(i));
  }
  return text;
}

}  // namespace Tours
