#include "tools/Random.h"

#include <chrono>
#include <cstdint>

namespace Tools {

RandomGenerator::RandomGenerator(unsigned seed) : engine_(seed) {}

void RandomGenerator::Seed(unsigned seed) { engine_.seed(seed); }

void RandomGenerator::SeedFromClock() {
  // Both clocks, so two starts within one tick of the wall clock still differ.
  const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto tick = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::uint64_t mixed = wall ^ (tick << 17) ^ (tick >> 15);
  Seed(static_cast<unsigned>(mixed ^ (mixed >> 32)));
}

int RandomGenerator::Next() { return static_cast<int>(static_cast<std::uint32_t>(engine_()) >> 1); }

int RandomGenerator::RandomBelow(int n) {
  if (n <= 1) return 0;
  return Next() % n;
}

int RandomGenerator::RandomBetween(int a, int b) {
  if (b <= a) return a;
  // The width of a to b may not fit an int (a negative, b large).
  const std::int64_t span = static_cast<std::int64_t>(b) - a + 1;
  return static_cast<int>(a + Next() % span);
}

RandomGenerator& TheRandom() {
  static RandomGenerator generator;
  return generator;
}

void ResetRandom() { TheRandom().Seed(RandomGenerator::DefaultSeed); }

RandomGenerator& ShuffleRandom() {
  static RandomGenerator generator = [] {
    RandomGenerator seeded;
    seeded.SeedFromClock();
    return seeded;
  }();
  return generator;
}

}  // namespace Tools
