#include "draw/SimulatedResults.h"

#include "draw/BoardResults.h"
#include "draw/PairTool.h"
#include "model/Board.h"
#include "model/BoardList.h"
#include "model/Game.h"
#include "model/PairPars.h"
#include "model/TourMaster.h"
#include "tools/Maths.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

namespace {

// The win-probability model: S = sum over i of (c0[i] + c1[i] d^2) d
// exp(k i m) for the strength gap d and the weaker strength m; the higher
// terms make a gap count for more among strong players.
constexpr std::array<double, 4> LinearCoefficients{0.0571865, 0.126337, 0.0, 0.0139085};
constexpr std::array<double, 4> CubicCoefficients{0.00271373, 0.00239026, 0.0, 0.000004};
constexpr double StrengthFactor = 0.204062;

// The numbers of the result bands, from the top of the range down.
constexpr int UnresolvedFrom = 1029;
constexpr int VoidFrom = 1025;
constexpr int LostByDefaultFrom = 1019;
constexpr int WonByDefaultFrom = 1011;
constexpr int JigoFrom = 1001;
// The numbers below JigoFrom are shared between a win and a loss by the
// win probability, on this scale.
constexpr double PlayedGameScale = 1000.0;

// Runs store over boards 1, 2, ... of the current round up to the first
// that fails; after a full run the counters and the state follow the games.
bool ForEveryBoard(const std::function<bool(int)>& store) {
  for (int board = 1; board <= DrawMaster::BoardCount(TheTourMaster.Boards); ++board) {
    if (!store(board)) return false;
  }
  TheTourMaster.Recount();
  TheTourMaster.UpdateState();
  return true;
}

}  // namespace

int SimulationStrength(const GPlayer& player) { return (7 * player.grade + 3 * player.score) / 10; }

double WinProbability(int a, int b) {
  // Equal strengths are an even game whatever the strength; said outright so
  // that no term of the sum can make it anything else.
  if (a == b) return 0.5;
  const double gap = static_cast<double>(b) - static_cast<double>(a);
  const double weaker = gap >= 0 ? a : b;
  double sum = 0.0;
  for (std::size_t i = 0; i < LinearCoefficients.size(); ++i) {
    const double coefficient = LinearCoefficients[i] + CubicCoefficients[i] * gap * gap;
    // A zero term stays zero even where the exponential overflows.
    if (coefficient == 0.0) continue;
    sum += coefficient * gap * std::exp(StrengthFactor * static_cast<double>(i) * weaker);
  }
  return 0.5 * (1.0 - Tools::ErfApprox(sum));
}

void ResultOfDraw(int r, int a, int b, ResultCode& codeA, ResultCode& codeB) {
  if (r >= UnresolvedFrom) {
    codeA = codeB = ResultCodes::Unresolved;
  } else if (r >= VoidFrom) {
    codeA = codeB = ResultCodes::Void;
  } else if (r >= LostByDefaultFrom) {
    codeA = ResultCodes::LostByDefault;
    codeB = ResultCodes::WonByDefault;
  } else if (r >= WonByDefaultFrom) {
    codeA = ResultCodes::WonByDefault;
    codeB = ResultCodes::LostByDefault;
  } else if (r >= JigoFrom) {
    codeA = codeB = ResultCodes::Jigo;
  } else {
    const bool aWins = r < PlayedGameScale * WinProbability(a, b);
    codeA = aWins ? ResultCodes::Win : ResultCodes::Loss;
    codeB = aWins ? ResultCodes::Loss : ResultCodes::Win;
  }
}

void RandomResult(int a, int b, ResultCode& codeA, ResultCode& codeB) {
  ResultOfDraw(PairTool::RandomBelow(ResultDrawRange), a, b, codeA, codeB);
}

void SimulatedBoardResult(int black, int white, DrawMode drawMode, ResultCode& blackCode,
                          ResultCode& whiteCode) {
  RandomResult(black, white, blackCode, whiteCode);
  // Test mode gives every game a winner.
  if (drawMode == DrawModes::Test &&
      (blackCode == ResultCodes::Jigo || blackCode == ResultCodes::Unresolved)) {
    blackCode = ResultCodes::Loss;
    whiteCode = ResultCodes::Win;
  }
}

bool SimulateBoard(int board) {
  GTourMaster& master = TheTourMaster;
  if (master.currentRound < 1 || board < 1 || board > DrawMaster::BoardCount(master.Boards)) return false;
  const GBoard& pair = master.Boards[static_cast<std::size_t>(board)];
  const GPlayer* black = master.PlayerAt(pair.black);
  const GPlayer* white = master.PlayerAt(pair.white);
  if (black == nullptr || white == nullptr) return true;
  ResultCode blackCode = ResultCodes::NoResult;
  ResultCode whiteCode = ResultCodes::NoResult;
  SimulatedBoardResult(SimulationStrength(*black), SimulationStrength(*white), master.pairing.DrawMode(),
                       blackCode, whiteCode);
  return DrawMaster::SetBoardResult(board, blackCode, whiteCode);
}

bool SimulateRoundResults() { return ForEveryBoard(SimulateBoard); }

bool ClearRoundResults() {
  return ForEveryBoard([](int board) {
    return DrawMaster::SetBoardResult(board, ResultCodes::NoResult, ResultCodes::NoResult);
  });
}
