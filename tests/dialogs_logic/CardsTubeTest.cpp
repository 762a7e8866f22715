/*
 * Tests MCardsTube::TakeRange. It parses a first and a last place from text and, when they pass
 * its checks, returns a false value and stores them in First and Last. The first constructor
 * argument is the number of players and caps the range. On a refusal the tube keeps its own range,
 * 1 to 24 here, and the refusal names the first check that failed.
 */
#include "dialogs/CardsTube.h"

#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CardsMaster::MCardsTube;

TEST(CardsTubeTest, TakesARangeOfPlacesWithinTheRecords) {
  struct Case {
    const char* first;
    const char* last;
    int takenFirst, takenLast;
  };
  const Case cases[] = {
      {"1", "20", 1, 20},
      {"7", "7", 7, 7},        // one card
      {" 3  ", "12 ", 3, 12},  // the blanks of the box's empty places
  };
  for (const Case& c : cases) {
    MCardsTube tube(20, 1, 24);
    // A false result means the range was taken.
    EXPECT_FALSE(tube.TakeRange(c.first, c.last)) << c.first << " to " << c.last;
    EXPECT_EQ(tube.First, c.takenFirst);
    EXPECT_EQ(tube.Last, c.takenLast);
  }
}

TEST(CardsTubeTest, RefusesARangeWithTheFirstFaultAndKeepsItsOwn) {
  const std::string tooHigh = Tools::LoadText(TextId::MessageRangeTooHigh);
  const std::string reversed = Tools::LoadText(TextId::MessageFirstAboveLast);
  const std::string zero = Tools::LoadText(TextId::MessageFirstBelowOne);
  EXPECT_EQ(tooHigh, "First or Last is too high");
  EXPECT_EQ(reversed, "Require First <= Last");
  struct Case {
    const char* first;
    const char* last;
    std::string refusal;
  };
  const Case cases[] = {
      {"1", "24", tooHigh},  // the preset range of a tournament of 20
      {"30", "5", tooHigh},  // the maximum is tested first
      {"10", "5", reversed},
      {"0", "5", zero},  // there is no place 0
      {"0", "0", zero},
      {"", "5", "'' is not a whole number."},
      {"1", "    ", "'    ' is not a whole number."},
  };
  for (const Case& c : cases) {
    MCardsTube tube(20, 1, 24);
    // TextOf gives the refusal's message; a parse failure quotes the text exactly as given, blanks
    // included.
    EXPECT_EQ(Refusals::TextOf(tube.TakeRange(c.first, c.last)), c.refusal) << c.first << " to " << c.last;
    EXPECT_EQ(tube.First, 1);
    EXPECT_EQ(tube.Last, 24);
  }
  // With no players, even place 1 is refused as too high.
  MCardsTube empty(0, 1, 24);
  EXPECT_EQ(Refusals::TextOf(empty.TakeRange("1", "1")), tooHigh)
      << "a tournament without players has no cards";
}

}  // namespace
