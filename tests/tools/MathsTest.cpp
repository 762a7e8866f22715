/*
 * Checks the small numeric helpers in Tools against tables. They cover rounding half away from
 * zero, a floor that sends negative whole numbers one lower, absolute value and sign for ints and
 * reals, and splitting a real into whole and fraction parts. They also cover setting one bit of an
 * int mask, an error-function approximation and the constant log10(2).
 */
#include "tools/Maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(Maths, RoundIsHalfAwayFromZero) {
  struct Case {
    double x;
    int expected;
  };
  // 2.5 gives 3 and -2.5 gives -3, where rounding half to even would give 2 and -2.
  const Case cases[] = {{0.0, 0}, {0.49, 0},  {-0.49, 0},  {0.5, 1}, {-0.5, -1}, {1.5, 2},
                        {2.5, 3}, {-2.5, -3}, {-1.51, -2}, {7.0, 7}, {-7.0, -7}};
  for (const auto& c : cases) EXPECT_EQ(Tools::Round(c.x), c.expected) << c.x;
}

// Zero and positive values truncate as a true floor does (2.7 gives 2, 2.0 gives 2), and negative
// fractions go one lower (-2.3 gives -3).
TEST(Maths, FloorKeepsItsNegativeWholeNumberShape) {
  struct Case {
    double x;
    int expected;
  };
  // -2.0 gives -3: the defined shape, not a true floor.
  const Case cases[] = {{2.7, 2}, {2.0, 2}, {0.0, 0}, {0.9, 0}, {-0.3, -1}, {-2.3, -3}, {-2.0, -3}};
  for (const auto& c : cases) EXPECT_EQ(Tools::Floor(c.x), c.expected) << c.x;
}

TEST(Maths, AbsAndSign) {
  struct Case {
    int n, abs, sign;
  };
  // The lowest row is -INT_MAX, whose absolute value INT_MAX still fits an int; the absolute value
  // of INT_MIN would not.
  const Case cases[] = {{0, 0, 0}, {5, 5, 1}, {-5, 5, -1}, {INT_MAX, INT_MAX, 1}, {-INT_MAX, INT_MAX, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::Abs(c.n), c.abs) << c.n;
    EXPECT_EQ(Tools::Sign(c.n), c.sign) << c.n;
  }
  struct RealCase {
    double x, abs, sign;
  };
  // 1e-300 is tiny but positive, so its sign is still 1.
  const RealCase reals[] = {{0.0, 0.0, 0.0}, {2.5, 2.5, 1.0}, {-2.5, 2.5, -1.0}, {1e-300, 1e-300, 1.0}};
  for (const auto& c : reals) {
    EXPECT_EQ(Tools::AbsReal(c.x), c.abs) << c.x;
    EXPECT_EQ(Tools::SignReal(c.x), c.sign) << c.x;
  }
  // EXPECT_EQ alone cannot tell 0.0 from -0.0, so signbit checks that the sign of -0.0 comes back
  // as positive zero.
  const double negativeZeroSign = Tools::SignReal(-0.0);
  EXPECT_EQ(negativeZeroSign, 0.0);
  EXPECT_FALSE(std::signbit(negativeZeroSign));
}

TEST(Maths, SplitRealGivesBothPartsTheSignOfX) {
  struct Case {
    double x;
    int whole;
    double fraction;
  };
  // Both parts truncate toward zero: -2.75 gives -2 and -0.75, and -0.5 gives 0 and -0.5.
  const Case cases[] = {{2.75, 2, 0.75}, {-2.75, -2, -0.75}, {0.0, 0, 0.0},   {-0.0, 0, 0.0},
                        {3.0, 3, 0.0},   {-3.0, -3, 0.0},    {0.25, 0, 0.25}, {-0.5, 0, -0.5}};
  for (const auto& c : cases) {
    // The outputs start at 99 so that one the call never writes fails the check.
    int whole = 99;
    double fraction = 99;
    Tools::SplitReal(c.x, whole, fraction);
    EXPECT_EQ(whole, c.whole) << c.x;
    EXPECT_DOUBLE_EQ(fraction, c.fraction) << c.x;
  }
}

TEST(Maths, SetBitActsOnlyOnBits0To31) {
  struct Case {
    int bit;
    bool on;
    int mask, expected;
  };
  // Bit 31 is the sign bit, so setting it in 0 gives INT_MIN and clearing it in -1 gives INT_MAX.
  // Bits 32 and -1 leave the mask unchanged either way, and clearing bit 3 of 0x7 changes nothing
  // because it is already off.
  const Case cases[] = {
      {0, true, 0, 1},        {3, true, 1, 9},          {3, false, 0xF, 0x7}, {3, false, 0x7, 0x7},
      {31, true, 0, INT_MIN}, {31, false, -1, INT_MAX}, {32, true, 0, 0},     {-1, true, 0, 0},
      {32, false, -1, -1},    {-1, false, -1, -1},
  };
  for (const auto& c : cases) {
    int mask = c.mask;
    Tools::SetBit(c.bit, c.on, mask);
    EXPECT_EQ(mask, c.expected) << "bit " << c.bit << (c.on ? " on" : " off");
  }
}

TEST(Maths, ErfApproxIsOddAndCloseToTheErrorFunction) {
  struct Case {
    double x, expected;
  };
  // The table holds the approximation's own values to 5e-8. They differ from the true function,
  // for example 0.8424711 against std::erf(1) near 0.8427, a gap the loop below allows with its
  // looser 4e-4.
  const Case cases[] = {{0.0, 0.0}, {0.5, 0.5206273}, {1.0, 0.8424711}, {2.0, 0.9956221}, {-1.0, -0.8424711}};
  for (const auto& c : cases) EXPECT_NEAR(Tools::ErfApprox(c.x), c.expected, 5e-8) << c.x;
  // Steps of 0.125 are exact in binary, so the loop meets 0 and 4.0 exactly and -x is the exact
  // negation of x.
  for (double x = -4.0; x <= 4.0; x += 0.125) {
    EXPECT_DOUBLE_EQ(Tools::ErfApprox(-x), -Tools::ErfApprox(x)) << x;
    EXPECT_NEAR(Tools::ErfApprox(x), std::erf(x), 4e-4) << x;
  }
}

// EXPECT_DOUBLE_EQ allows a difference of a few units in the last place from std::log10(2.0).
TEST(Maths, Log10Of2) { EXPECT_DOUBLE_EQ(Tools::Log10Of2, std::log10(2.0)); }

}  // namespace
