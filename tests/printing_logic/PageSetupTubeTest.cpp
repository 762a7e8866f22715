/*
 * Checks that MPageSetupTube::TakeLayout accepts a paper, orientation and margins only when they
 * leave at least 50 mm to print on both across and down. Otherwise it refuses with
 * MessageMarginsLeaveTooLittle and keeps the tube's paper, orientation and edges as they were.
 */
#include "printing/PageSetupTube.h"

#include "tools/TextIds.h"

#include <gtest/gtest.h>

namespace {

using PageSetupMaster::Margins;
using PageSetupMaster::MPageSetupTube;

// A4 and A5 upright, the printer's A4 with 10 mm margins, not turned.
MPageSetupTube A4Tube() {
  // The starting paper index 0, upright, and 10 mm on every side are what a refused layout must
  // leave in place below.
  return MPageSetupTube({{"A4", 210, 297}, {"A5", 148, 210}}, 0, false, {10, 10, 10, 10});
}

// The margins must leave 50 mm across and down on the paper as it is turned.
TEST(PageSetupTubeTest, TakesALayoutThatLeavesRoomToPrintOn) {
  struct Case {
    const char* name;
    int paper;
    bool landscape;
    Margins margins;
    bool taken;
  };
  // A turned paper swaps its sides: A5 turned is 210 across and 148 down, so 50 mm above and below
  // leaves 148 - 100 = 48.
  const Case cases[] = {
      {"A4 turned, 30 mm at the top", 0, true, {10, 30, 10, 10}, true},
      {"A4 turned, the widest margins: 110 mm down", 0, true, {50, 50, 50, 50}, true},
      {"A5 upright, 49 mm at either side: 50 mm across", 1, false, {49, 10, 49, 10}, true},
      {"A5 upright, 50 mm at either side: 48 mm across", 1, false, {50, 10, 50, 10}, false},
      {"A5 turned, 50 mm above and below: 48 mm down", 1, true, {10, 50, 10, 50}, false},
      {"A5 turned, the same margins at the sides: 110 mm across", 1, true, {50, 10, 50, 10}, true},
      {"no such paper", 2, false, {10, 10, 10, 10}, false},
  };
  for (const Case& c : cases) {
    // A fresh tube each time, so a layout taken in one case is never the starting state of the
    // next.
    MPageSetupTube tube = A4Tube();
    const Refusals::Refusal refusal =
        c.taken ? Refusals::Refusal{} : Refusals::Refusal{TextId::MessageMarginsLeaveTooLittle, {}};
    EXPECT_EQ(tube.TakeLayout(c.paper, c.landscape, c.margins), refusal) << c.name;
    // Taken whole, or not at all.
    const Margins& kept = c.taken ? c.margins : Margins{10, 10, 10, 10};
    EXPECT_EQ(tube.PaperIndex, c.taken ? c.paper : 0) << c.name;
    EXPECT_EQ(tube.Landscape, c.taken && c.landscape) << c.name;
    EXPECT_EQ(tube.Edges.left, kept.left) << c.name;
    EXPECT_EQ(tube.Edges.top, kept.top) << c.name;
    EXPECT_EQ(tube.Edges.right, kept.right) << c.name;
    EXPECT_EQ(tube.Edges.bottom, kept.bottom) << c.name;
  }
}

}  // namespace
