/*
 * Checks PairPars, a record of draw settings and pair counts: its defaults, how the stored attempt
 * count becomes the count used, how CopyTo, Assign and Reset move settings between records, how
 * counts are stored and read back, and the byte layout of the 242-byte image that ToImage and
 * FromImage convert to and from. Field rebuilds integers from image bytes, and ReadCounts runs
 * GetCounts into a trials vector of a chosen size, so each test can state what it expects as plain
 * values.
 */
#include "model/PairPars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using PairMaster::PairCount;

// The little-endian value of bytes [offset, offset + width) of an image.
std::uint64_t Field(const PairPars::Image& image, int offset, int width) {
  std::uint64_t value = 0;
  // Walks from the highest byte down, so each shift moves the bytes already read up by one place.
  // For example, bytes FE FF FF FF at offset 0 with width 4 give 0xFFFFFFFE. A width above 8 would
  // overflow the 64-bit value.
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | image[static_cast<std::size_t>(offset + i)];
  return value;
}

// What GetCounts reads into a trials vector of the size given.
struct Counts {
  PairCount model;
  PairCount actual;
  std::vector<PairCount> trials;
};
Counts ReadCounts(const PairPars& pars, std::vector<PairCount> trials) {
  // The size of the trials vector decides how many trials GetCounts fills. Entries it leaves alone
  // keep what the caller put in, which is how the tests see what was not written.
  Counts counts{{}, {}, std::move(trials)};
  pars.GetCounts(counts.model, counts.actual, counts.trials);
  return counts;
}

TEST(PairPars, Defaults) {
  const PairPars pars;
  EXPECT_EQ(pars.Attempts(), 3);
  EXPECT_EQ(pars.DrawMode(), DrawModes::Normal);
  EXPECT_EQ(pars.IncompleteChance(), 10);
  const Counts counts = ReadCounts(pars, std::vector<PairCount>(30));
  EXPECT_EQ(counts.model, (PairCount{0, 0, 0}));
  EXPECT_EQ(counts.actual, (PairCount{0, 0, 0}));
  EXPECT_EQ(counts.trials, std::vector<PairCount>(30, PairCount{0, 0, 0}));
  // A default PairCount is all -1, so the zeros read above show that GetCounts wrote every field.
  EXPECT_EQ(PairCount{}, (PairCount{-1, -1, -1}));
}

TEST(PairPars, AttemptsOutsideOneToThirtyGiveNone) {
  PairPars pars;
  // Each pair is a stored value and the Attempts() expected for it: only 1 to 30 pass through, and
  // anything else reads as 0.
  const std::pair<int, int> cases[] = {{0, 0}, {31, 0}, {32, 0}, {-5, 0}, {999, 0}, {1, 1}, {30, 30}};
  for (const auto& [stored, used] : cases) {
    pars.SetStoredAttempts(stored);
    EXPECT_EQ(pars.Attempts(), used) << stored;
  }
}

TEST(PairPars, CopyToKeepsTheAttemptsUsable) {
  PairPars typed;
  // Stored values of 31, 32 and 999 all reach the copy as 30.
  for (int stored : {31, 32, 999}) {
    typed.SetStoredAttempts(stored);
    PairPars copy;
    typed.CopyTo(&copy);
    // A stored 31 or 32 would stop every later draw: the copy holds 30.
    EXPECT_EQ(copy.StoredAttempts(), 30) << stored;
    EXPECT_EQ(copy.Attempts(), 30) << stored;
  }
  typed.SetStoredAttempts(12);
  typed.SetDrawMode(DrawModes::Test);
  PairPars copy;
  typed.CopyTo(&copy);
  EXPECT_EQ(copy.Attempts(), 12);
  EXPECT_EQ(copy.DrawMode(), DrawModes::Test);
  // A null target is passed to check that the call tolerates it.
  typed.CopyTo(nullptr);

  typed.SetStoredAttempts(999);
  // Assign, unlike CopyTo, keeps the stored 999 as it is.
  copy.Assign(typed);
  EXPECT_EQ(copy.StoredAttempts(), 999);

  PairPars::Reset(&copy);
  // Reset brings every byte back to the defaults and, like CopyTo, accepts a null pointer.
  EXPECT_EQ(copy.ToImage(), PairPars().ToImage());
  PairPars::Reset(nullptr);
}

TEST(PairPars, CountsStoreOnlyTheTrialsGiven) {
  PairPars pars;
  const std::vector<PairCount> all(30, PairCount{9, 9, 9});
  pars.SetCounts(PairCount{1, 2, 3}, PairCount{4, 5, 6}, all);
  // The second call gives three trials, so only trials 1 to 3 change and trials 4 to 30 keep their
  // 9s.
  pars.SetCounts(PairCount{1, 2, 3}, PairCount{4, 5, 6}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});

  Counts counts = ReadCounts(pars, std::vector<PairCount>(5));
  EXPECT_EQ(counts.model, (PairCount{1, 2, 3}));
  EXPECT_EQ(counts.actual, (PairCount{4, 5, 6}));
  EXPECT_EQ(counts.trials, (std::vector<PairCount>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {9, 9, 9}, {9, 9, 9}}));

  // ClearCounts sets model and actual back to PairCount{}, which is all -1, and leaves the trials
  // as they were.
  pars.ClearCounts();
  counts = ReadCounts(pars, std::vector<PairCount>(1));
  EXPECT_EQ(counts.model, PairCount{});
  EXPECT_EQ(counts.actual, PairCount{});
  EXPECT_EQ(counts.trials[0], (PairCount{1, 0, 0}));
}

TEST(PairPars, MoreThanThirtyTrialsAreNeitherStoredNorRead) {
  PairPars pars;
  pars.SetCounts(PairCount{1, 1, 1}, PairCount{2, 2, 2}, std::vector<PairCount>(30, PairCount{5, 5, 5}));
  // With 31 trials, the model and actual are stored but none of the trials are, so the earlier 5s
  // remain.
  pars.SetCounts(PairCount{3, 3, 3}, PairCount{4, 4, 4}, std::vector<PairCount>(31, PairCount{7, 7, 7}));

  // A 31-entry vector is not read into either: it comes back holding its 8s.
  const Counts tooMany = ReadCounts(pars, std::vector<PairCount>(31, PairCount{8, 8, 8}));
  EXPECT_EQ(tooMany.model, (PairCount{3, 3, 3}));
  EXPECT_EQ(tooMany.actual, (PairCount{4, 4, 4}));
  EXPECT_EQ(tooMany.trials, std::vector<PairCount>(31, PairCount{8, 8, 8}));

  EXPECT_EQ(ReadCounts(pars, std::vector<PairCount>(30)).trials,
            std::vector<PairCount>(30, PairCount{5, 5, 5}));
}

TEST(PairPars, CountsAreCutTo16Bits) {
  PairPars pars;
  // Each value keeps its low 16 bits as a signed short: 70000 becomes 4464, 32768 becomes -32768,
  // and -1 is unchanged.
  pars.SetCounts(PairCount{70000, -1, 32768}, PairCount{}, {});
  EXPECT_EQ(ReadCounts(pars, {}).model, (PairCount{70000 - 65536, -1, -32768}));
}

TEST(PairPars, DefaultImageLayout) {
  const PairPars::Image image = PairPars().ToImage();
  // The layout is four 32-bit integers at offset 0, four doubles at 16, single bytes at 48 and 49,
  // then the model at 50, the actual at 56 and 30 trials from 62. Each count is three 16-bit
  // values, so the image ends at 62 + 30 × 6 = 242.
  ASSERT_EQ(image.size(), 242u);
  const std::uint8_t head[] = {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
  // By default the four integers are 3, 1, 2 and 3, little-endian; the first is the stored
  // attempts.
  for (std::size_t i = 0; i < sizeof head; ++i) EXPECT_EQ(image[i], head[i]) << i;
  for (int offset : {16, 24, 32, 40}) {
    EXPECT_EQ(Field(image, offset, 8), std::bit_cast<std::uint64_t>(1.0)) << offset;
    // 1.0 is 0x3FF0000000000000, so its last byte in little-endian order is 0x3F.
    EXPECT_EQ(image[static_cast<std::size_t>(offset + 7)], 0x3F) << offset;
  }
  EXPECT_EQ(image[48], 0x00);
  // Byte 48 holds the draw mode (0 for Normal, 1 for Model) and byte 49 holds the incomplete
  // chance, which is 10 by default.
  EXPECT_EQ(image[49], 0x0A);
  for (std::size_t i = 50; i < image.size(); ++i) EXPECT_EQ(image[i], 0) << i;
}

TEST(PairPars, ImageFieldsAtTheirOffsets) {
  PairPars pars;
  pars.SetStoredAttempts(-2);
  pars.SetDrawMode(DrawModes::Model);
  pars.SetIncompleteChance(25);
  std::vector<PairCount> trials(30, PairCount{0, 0, 0});
  trials.front() = {7, 8, 9};
  trials.back() = {-3, 0x1234, 11};
  pars.SetCounts(PairCount{1, 2, 3}, PairCount{-1, 5, 6}, trials);
  const PairPars::Image image = pars.ToImage();

  // The stored -2 is written as its 32-bit two's complement.
  EXPECT_EQ(Field(image, 0, 4), 0xFFFFFFFEu);
  EXPECT_EQ(image[48], 1);
  EXPECT_EQ(image[49], 25);
  EXPECT_EQ(Field(image, 50, 2), 1u);  // MODEL
  EXPECT_EQ(Field(image, 54, 2), 3u);
  EXPECT_EQ(Field(image, 56, 2), 0xFFFFu);   // ACTUAL
  EXPECT_EQ(Field(image, 62, 2), 7u);        // trial 1
  // Trial 30 starts at 62 + 29 × 6 = 236, and its second value, 0x1234, is split low byte first.
  EXPECT_EQ(Field(image, 236, 2), 0xFFFDu);  // trial 30
  EXPECT_EQ(image[238], 0x34);
  EXPECT_EQ(image[239], 0x12);
  EXPECT_EQ(Field(image, 240, 2), 11u);

  // Every byte, the doubles included, survives a round trip.
  PairPars::Image odd = image;
  // The weights take both signs and include one near the top of the double range; they are written
  // bit for bit into offsets 16 to 47.
  const double weights[] = {0.5, -2.25, 1e300, 3.0};
  for (int i = 0; i < 4; ++i) {
    const auto bits = std::bit_cast<std::uint64_t>(weights[i]);
    for (int b = 0; b < 8; ++b)
      odd[static_cast<std::size_t>(16 + 8 * i + b)] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
  EXPECT_EQ(PairPars::FromImage(odd).ToImage(), odd);
  // The stored -2 lies outside 1 to 30, so Attempts reads 0 here too.
  EXPECT_EQ(PairPars::FromImage(odd).Attempts(), 0);
  EXPECT_EQ(PairPars::FromImage(odd).IncompleteChance(), 25);
}

}  // namespace
