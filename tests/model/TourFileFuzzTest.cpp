// Damaged tournament files: a seeded loop cuts and mutates a valid file at
// random and loads each result. Every case must end in a clean load or the
// program's own error, never a crash, a hang or a sanitizer report, and a
// load must never change the file or, when it fails, the tournament.

#include "TourFileFixtures.h"

#include "common/TestFolder.h"
#include "model/TourStream.h"

#include <gtest/gtest.h>

#include <exception>
#include <random>
#include <string>

namespace {

using TestSupport::ReadFileBytes;
using TestSupport::WriteFileBytes;
using TourFileTest::Dump;
using TourFileTest::SampleTour;
using TourFileTest::SaveWhole;
using TourFileTest::Set;

constexpr unsigned kSeed = 20240917;
constexpr int kCases = 2500;

// The header fields worth hitting with whole values: rounds, attempts,
// state, current and latest round, rooms, year, player count.
constexpr std::size_t kFieldOffsets[] = {18, 45, 301, 302, 306, 310, 410, 414};

class Mutator {
 public:
  explicit Mutator(std::mt19937& random) : random_(random) {}

  std::size_t Below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
  char Byte() { return static_cast<char>(random_() & 0xFF); }

  // One damaged copy of good.
  std::string Damage(const std::string& good) {
    std::string bytes = good;
    switch (Below(7)) {
      case 0:  // cut short
        bytes.resize(Below(bytes.size()));
        break;
      case 1:  // a few bytes anywhere
        for (std::size_t n = 1 + Below(8); n > 0; --n) bytes[Below(bytes.size())] = Byte();
        break;
      case 2:  // the header
        for (std::size_t n = 1 + Below(4); n > 0; --n) bytes[17 + Below(401)] = Byte();
        break;
      case 3:  // the player records
        for (std::size_t n = 1 + Below(6); n > 0; --n) bytes[8610 + Below(bytes.size() - 8610)] = Byte();
        break;
      case 4: {  // a whole header field, often a small or extreme value
        const std::size_t at = kFieldOffsets[Below(std::size(kFieldOffsets))];
        const std::uint32_t values[] = {
            0, 1, 12, 13, 16, 17, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, static_cast<std::uint32_t>(random_())};
        const std::uint32_t value = values[Below(std::size(values))];
        Set(bytes, at, value, 4);
        break;
      }
      case 5: {  // a stretch of the codes area
        const std::size_t from = 418 + Below(8192);
        for (std::size_t i = from; i < std::min<std::size_t>(from + 1 + Below(300), 8610); ++i)
          bytes[i] = Byte();
        break;
      }
      default:  // extra bytes at the end
        for (std::size_t n = 1 + Below(400); n > 0; --n) bytes.push_back(Byte());
        break;
    }
    // Half the time the size field is made to agree, so that the damage
    // reaches the checks behind the stamp block.
    if (bytes.size() >= 17 && Below(2) == 0) {
      Set(bytes, 13, static_cast<long long>(bytes.size()), 4);
    }
    return bytes;
  }

 private:
  std::mt19937& random_;
};

TEST(TourFileFuzz, DamagedFilesLoadOrAreRefusedCleanly) {
  GTour sample = SampleTour(8, 5, 77, "fuzz.kpf");
  SaveWhole(sample);
  const std::string good = ReadFileBytes("fuzz.kpf");
  const GTour held = SampleTour(3, 2, 78, "held.kpf");
  const std::string heldDump = Dump(held);

  std::mt19937 random(kSeed);
  Mutator mutator(random);
  int loaded = 0;
  int refused = 0;
  for (int i = 0; i < kCases; ++i) {
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", case " + std::to_string(i));
    const std::string bytes = mutator.Damage(good);
    WriteFileBytes("fuzz.kpf", bytes);
    GTour tour = held;
    try {
      GTourStream stream(Tours::FileKinds::Tour, "fuzz.kpf");
      stream.LoadTour(tour);
      ++loaded;
      ASSERT_EQ(tour.fileName, "fuzz.kpf");
    } catch (const ToolsGUI::ETour&) {
      ++refused;
      ASSERT_EQ(Dump(tour), heldDump);
    } catch (const std::exception& other) {
      FAIL() << "not the program's error: " << other.what();
    }
    ASSERT_EQ(ReadFileBytes("fuzz.kpf"), bytes);
  }
  // Both outcomes must have been reached for the loop to mean anything.
  EXPECT_GT(loaded, kCases / 20);
  EXPECT_GT(refused, kCases / 2);
}

}  // namespace
