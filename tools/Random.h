#pragma once
// The program's pseudo-random numbers. The draw engine's choices must come
// out the same for the same seed on every machine, so the generator is
// std::mt19937 (its sequence is fixed by the standard) and every number is
// made from its raw output by our own arithmetic: never std::rand, never a
// standard distribution (their mapping differs between libraries).

#include <cstddef>
#include <iterator>
#include <random>
#include <utility>

namespace Tools {

// A seedable generator of non-negative 31-bit numbers.
class RandomGenerator {
 public:
  // The seed a generator has before anyone seeds it (the C run time's 1).
  static constexpr unsigned DefaultSeed = 1;

  explicit RandomGenerator(unsigned seed = DefaultSeed);

  // Restarts the sequence; the same seed always gives the same sequence.
  void Seed(unsigned seed);

  // Seeds from the clock, for a run whose draws need not be repeated.
  void SeedFromClock();

  // The next number, 0 to 2^31 - 1 (the engine's 32 bits shifted right once).
  int Next();

  // A number 0 to n - 1 (the next number mod n); n <= 1 gives 0 and draws
  // nothing.
  int RandomBelow(int n);

  // A number a to b (a + the next number mod (b - a + 1)); b <= a gives a and
  // draws nothing.
  int RandomBetween(int a, int b);

 private:
  std::mt19937 engine_;
};

// The one generator of the draw engine, model counts and simulated results;
// the draw driver seeds it before each attempt so that the chosen attempt can
// be drawn again.
RandomGenerator& TheRandom();

// Puts TheRandom back to the default seed (tests).
void ResetRandom();

// The separate generator of the one-attempt shuffle, seeded from the clock
// on first use; reseeding TheRandom never touches it.
RandomGenerator& ShuffleRandom();

// Shuffles [first, last) in place (Fisher-Yates over gen.RandomBelow), so a
// seeded generator gives the same order on every machine.
template <typename RandomIt>
void Shuffle(RandomIt first, RandomIt last, RandomGenerator& gen) {
  const auto count = static_cast<int>(std::distance(first, last));
  for (int i = count - 1; i > 0; --i) {
    using std::swap;
    swap(first[i], first[gen.RandomBelow(i + 1)]);
  }
}

}  // namespace Tools
