#include "common/LegacyFixture.h"

namespace TestSupport {

// A legacy file of one completed round: Ann Lee (Black) beats Bo Chan on
// board 1. Its header names it storedName.
std::string OneRoundLegacyBytes(const std::string& storedName) {
  std::string bytes(191, ' ');
  const auto put = [](std::string& block, std::size_t at, const std::string& text) {
    block.replace(at, text.size(), text);
  };
  put(bytes, 0, storedName);
  put(bytes, 16, "  7");  // round completed
  put(bytes, 20, "  1");  // current round
  put(bytes, 25, "  1");  // rounds
  put(bytes, 29, "  1");  // tie-breaks SOS and none
  put(bytes, 33, "  5");
  put(bytes, 37, "  3");   // McMahon bar 2 dan
  put(bytes, 92, "999");   // no rooms
  put(bytes, 186, "  2");  // players
  struct Player {
    const char* name;
    const char* grade;
    char colour;
    char result;
  };
  for (const Player& player : {Player{"Ann Lee", "5k", 'F', '1'}, Player{"Bo Chan", "3k", 'S', '0'}}) {
    std::string block(85, ' ');
    block[0] = static_cast<char>(93);  // entry score 0
    put(block, 2, player.name);
    put(block, 25, player.grade);
    put(block, 29, "Leeds");
    put(block, 43, "England");
    // Round 1: board, colour, float and result.
    put(block, 75, std::string("  1") + player.colour + ' ' + player.result);
    bytes += block;
  }
  return bytes;
}

}  // namespace TestSupport
