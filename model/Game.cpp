/*
 * Turns result codes into McMahon and WINS points, and copies game records by plain assignment.
 */
#include "model/Game.h"

short GGame::ResultPoints(ResultCode result) {
  switch (result) {
    case ResultCodes::Win:
    case ResultCodes::WonByDefault:
      return 4;
    case ResultCodes::Jigo:
    // An unresolved game scores 2 here; WinPoints turns it into 0 before calling this.
    case ResultCodes::Unresolved:
      return 2;
    default:
      return 0;
  }
}

short GGame::WinPoints(ResultCode result) {
  return result == ResultCodes::Unresolved ? 0 : ResultPoints(result);
}

void GGame::Assign(GGame& destination, const GGame& source) { destination = source; }
