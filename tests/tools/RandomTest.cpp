#include "tools/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace {

using Tools::RandomGenerator;

std::vector<int> Draws(RandomGenerator& gen, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(gen.Next());
  return out;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  RandomGenerator a(2024);
  RandomGenerator b(7);
  b.Seed(2024);
  const auto first = Draws(a, 200);
  EXPECT_EQ(first, Draws(b, 200));
  a.Seed(2024);
  EXPECT_EQ(first, Draws(a, 200)) << "reseeding restarts the sequence";
  RandomGenerator other(2025);
  EXPECT_NE(first, Draws(other, 200));
}

// The standard fixes the 10000th output of a default-seeded mt19937; the draw
// is that 32-bit output shifted right once, so the sequence is the same on
// every machine and library.
TEST(RandomTest, DrawIsTheEngineOutputShiftedToThirtyOneBits) {
  RandomGenerator gen(5489);
  int last = 0;
  for (int i = 0; i < 10000; ++i) last = gen.Next();
  EXPECT_EQ(last, static_cast<int>(4123659995u >> 1));
}

TEST(RandomTest, RandomBelowIsTheDrawModN) {
  RandomGenerator gen(99);
  RandomGenerator reference(99);
  for (int n : {2, 3, 7, 10, 1000, INT_MAX}) {
    for (int i = 0; i < 20; ++i) {
      const int expected = reference.Next() % n;
      EXPECT_EQ(gen.RandomBelow(n), expected) << "n = " << n;
    }
  }
}

TEST(RandomTest, RandomBetweenIsADrawModTheWidth) {
  RandomGenerator gen(5);
  RandomGenerator reference(5);
  struct Range {
    int a, b;
  };
  for (const Range r : {Range{0, 1}, Range{3, 9}, Range{-4, 4}, Range{100, 101}}) {
    for (int i = 0; i < 20; ++i) {
      const int expected = r.a + reference.Next() % (r.b - r.a + 1);
      EXPECT_EQ(gen.RandomBetween(r.a, r.b), expected) << r.a << ".." << r.b;
    }
  }
  // A width beyond int stays within the range.
  for (int i = 0; i < 50; ++i) {
    const int value = gen.RandomBetween(INT_MIN, INT_MAX);
    EXPECT_EQ(value, static_cast<int>(INT_MIN + static_cast<long long>(reference.Next())));
  }
}

// A call that has nothing to choose leaves the sequence where it was, so an
// attempt redrawn from its seed makes the same later choices.
TEST(RandomTest, NothingToChooseDrawsNothing) {
  RandomGenerator gen(31);
  EXPECT_EQ(gen.RandomBelow(1), 0);
  EXPECT_EQ(gen.RandomBelow(0), 0);
  EXPECT_EQ(gen.RandomBelow(-3), 0);
  EXPECT_EQ(gen.RandomBetween(7, 7), 7);
  EXPECT_EQ(gen.RandomBetween(7, 2), 7);
  RandomGenerator fresh(31);
  EXPECT_EQ(gen.Next(), fresh.Next());
}

TEST(RandomTest, ResetGivesTheDefaultSequenceAndLeavesTheShuffleAlone) {
  Tools::TheRandom().Seed(12345);
  Tools::TheRandom().Next();
  Tools::ResetRandom();
  RandomGenerator fresh;
  EXPECT_EQ(Draws(Tools::TheRandom(), 10), Draws(fresh, 10));
  EXPECT_NE(&Tools::ShuffleRandom(), &Tools::TheRandom());
  Tools::ResetRandom();
}

TEST(RandomTest, ShuffleIsAPermutationRepeatableFromItsSeed) {
  std::vector<int> order(50);
  std::iota(order.begin(), order.end(), 0);
  auto first = order;
  auto second = order;
  RandomGenerator a(77);
  RandomGenerator b(77);
  Tools::Shuffle(first.begin(), first.end(), a);
  Tools::Shuffle(second.begin(), second.end(), b);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, order);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, order);
  std::vector<int> none;
  Tools::Shuffle(none.begin(), none.end(), a);
  EXPECT_TRUE(none.empty());
}

}  // namespace
