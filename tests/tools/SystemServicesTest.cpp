/*
 * Checks the parsing of meminfo-style text into a load percentage and byte totals, the live query
 * for this machine, and the fallbacks when no system services object is installed.
 */
#include "tools/SystemServices.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// 16 GiB, beyond what a 32-bit figure can hold.
constexpr const char* LargeMachine =
    "MemTotal:       16777216 kB\n"
    "MemFree:         1048576 kB\n"
    "MemAvailable:    4194304 kB\n"
    "Buffers:          123456 kB\n";

TEST(SystemServicesTest, MemoryFiguresAreSixtyFourBit) {
  int load = -1;
  std::uint64_t total = 0, available = 0;
  // kB figures become bytes: 16777216 kB × 1024 is 16 GiB; 4 of 16 GiB available gives a load of
  // 75.
  ASSERT_TRUE(Tools::MemoryStatusFromMemInfo(LargeMachine, load, total, available));
  EXPECT_EQ(total, 16ull << 30);
  EXPECT_EQ(available, 4ull << 30) << "MemAvailable, not MemFree";
  EXPECT_EQ(load, 75);

  // 1 kB free of 1000 kB gives 1024 bytes and a load of 100.
  ASSERT_TRUE(Tools::MemoryStatusFromMemInfo("MemTotal: 1000 kB\nMemFree: 1 kB\n", load, total, available));
  EXPECT_EQ(available, 1024u) << "MemFree where MemAvailable is missing";
  EXPECT_EQ(load, 100);

  load = 42;
  // A misspelt key or a non-numeric figure makes the parse fail, and load keeps its earlier value
  // 42.
  EXPECT_FALSE(Tools::MemoryStatusFromMemInfo("MemTotalX: 5 kB\nMemFree: 1 kB\n", load, total, available));
  EXPECT_FALSE(Tools::MemoryStatusFromMemInfo("MemTotal: lots\nMemFree: 1 kB\n", load, total, available));
  EXPECT_EQ(load, 42);
}

TEST(SystemServicesTest, MemoryStatusOfThisMachine) {
  int load = -1;
  std::uint64_t total = 0, available = 0;
  Tools::GetMemoryStatus(load, total, available);
  EXPECT_GT(total, 0u);
  EXPECT_LE(available, total);
  EXPECT_GE(load, 0);
  EXPECT_LE(load, 100);
}

TEST(SystemServicesTest, WithoutServicesTheWorkAreaIsZeroAndNothingIsDrawn) {
  // With no services installed, the work area is all zero and drawing returns 0.
  Tools::SetSystemServices(nullptr);
  int top = 1, left = 1, bottom = 1, right = 1;
  Tools::GetWorkArea(top, left, bottom, right);
  EXPECT_EQ(top | left | bottom | right, 0);
  EXPECT_EQ(Tools::DrawCellText(nullptr, 0, QRect(0, 0, 10, 10), "x"), 0);
}

}  // namespace
