/*
 * Tests the about box's model: its version line, and the memory lines built from byte counts given
 * to MAboutTube, or read from the running system when none are given. Also tests the Megabytes
 * formatter.
 */
#include "dialogs/AboutTube.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using AboutMaster::MAboutTube;

// 1024 × 1024 bytes, so the multiples below give exact megabyte figures.
constexpr std::uint64_t MiB = 1048576;

TEST(AboutTubeTest, NamesTheProgramAndItsVersion) {
  EXPECT_EQ(MAboutTube(0, 0).VersionLine, "Tarnel Version 6.5.1");
}

TEST(AboutTubeTest, MemoryLinesGiveBytesAndMegabytes) {
  // 6442975232 / 1048576 = 6144.5, shown with one decimal.
  const MAboutTube tube(512 * MiB, 6 * 1024 * MiB + MiB / 2);
  EXPECT_EQ(tube.MemoryLines[0], "MEMORY\tBytes\t\tMbytes");
  EXPECT_EQ(tube.MemoryLines[1], "");
  EXPECT_EQ(tube.MemoryLines[2], "Total\t\t536870912\t  512.0");
  EXPECT_EQ(tube.MemoryLines[3], "");
  // Above 4 GiB: a 32-bit count would wrap to half a megabyte.
  EXPECT_EQ(tube.MemoryLines[4], "Available\t\t6442975232\t 6144.5");
  EXPECT_EQ(tube.MemoryLines[5], " ");
}

TEST(AboutTubeTest, MegabytesRightAlignedWithOneDecimal) {
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "    0.0"},
      {MiB / 10, "    0.1"},
      {MiB + MiB / 4, "    1.3"},
      {5ULL * 1024 * MiB, " 5120.0"},
      {64ULL * 1024 * MiB, "65536.0"},
      // More than five places widen the figure instead of overflowing it.
      {512ULL * 1024 * MiB, "524288.0"},
      {std::uint64_t{1} << 50, "1073741824.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AboutMaster::Megabytes(c.bytes), c.text) << c.bytes;
}

TEST(AboutTubeTest, ThisMachineShowsItsOwnMemory) {
  // Default construction reads this machine's memory, so only the label at the start of the line
  // is fixed.
  const MAboutTube tube;
  EXPECT_NE(tube.MemoryLines[2], "Total\t\t0\t    0.0") << "the system's memory was not read";
  EXPECT_EQ(tube.MemoryLines[2].rfind("Total\t\t", 0), 0u);
}

}  // namespace
