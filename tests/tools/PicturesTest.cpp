/*
 * Tests number pictures. ParsePicture reads a picture string into a sign mode, a kind and digit
 * counts, and FormatInt and FormatReal render a value to fit it, filling with '?' on overflow and
 * returning the string unchanged when it is no picture. Also tested are the per-kind formatters
 * with their refusals of bad arguments, plain decimal conversions, and digit-run parsers that
 * refuse values past an int.
 */
#include "tools/Pictures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Pictures, ParsesEveryKind) {
  struct Case {
    std::string picture;
    int sign, kind, n, f, x;
  };
  // In these rows the sign is 0 for none, 1 for a leading blank and 2 for a leading '+'. The kind
  // is 0 for '0' digits, 1 for '#', 2 for a fixed point and 3 for an exponent. n, f and x count
  // the digits before the point, after it and in the exponent; for example, "#.##e+00" gives 1, 2
  // and 2.
  const Case cases[] = {
      // clang-format off
      {"0000",      0, 0, 4, 0, 0},
      {" 0000",     1, 0, 4, 0, 0},
      {"+0",        2, 0, 1, 0, 0},
      {"##",        0, 1, 2, 0, 0},
      {" ###",      1, 1, 3, 0, 0},
      {"#####.#",   0, 2, 5, 1, 0},
      {"+#.##",     2, 2, 1, 2, 0},
      {"#.##e+00",  0, 3, 1, 2, 2},
      {" ##.#e+0",  1, 3, 2, 1, 1},
      // clang-format on
  };
  for (const auto& c : cases) {
    // The outputs start at -1 so that one the parse leaves unwritten fails its check.
    int sign = -1, kind = -1, n = -1, f = -1, x = -1;
    ASSERT_TRUE(Tools::ParsePicture(c.picture, sign, kind, n, f, x)) << '"' << c.picture << '"';
    EXPECT_EQ(sign, c.sign) << c.picture;
    EXPECT_EQ(kind, c.kind) << c.picture;
    EXPECT_EQ(n, c.n) << c.picture;
    EXPECT_EQ(f, c.f) << c.picture;
    EXPECT_EQ(x, c.x) << c.picture;
  }
}

TEST(Pictures, AStringThatIsNoPictureComesBackUnchanged) {
  // Each string breaks a rule the valid pictures keep: a '-' sign, '0' mixed with '.' or '#', a
  // point without digits on both sides, an exponent without a point or without "e+" and its
  // digits, trailing blanks or more than one leading blank, or two signs.
  const std::string notPictures[] = {"",       " ",       "-##",   "0.0",     "0#",  "#.",   ".#", "##e+00",
                                     "#.#e00", "#.#e-00", "#.#e+", "#.#e+0#", "## ", "  ##", "+-#"};
  for (const auto& picture : notPictures) {
    int sign = 0, kind = 0, n = 0, f = 0, x = 0;
    EXPECT_FALSE(Tools::ParsePicture(picture, sign, kind, n, f, x)) << '"' << picture << '"';
    EXPECT_EQ(Tools::FormatInt(picture, 5), picture);
    EXPECT_EQ(Tools::FormatReal(picture, 5.0), picture);
  }
}

TEST(Pictures, FormatsIntegers) {
  struct Case {
    std::string picture;
    int value;
    std::string text;
  };
  const Case cases[] = {
      // Zero padding.
      {"0000", 7, "0007"},
      {"0000", 0, "0000"},
      {" 0000", 42, " 0042"},
      {" 0000", -42, "-0042"},
      {"+0000", 42, "+0042"},
      // Blank padding: the sign sits directly left of the first digit.
      {"####", 42, "  42"},
      {"####", 0, "   0"},
      {"##", 0, " 0"},
      {"#", 0, "0"},
      {" #", -7, "-7"},
      {" #", 0, " 0"},
      {"+##", 5, " +5"},
      {"+##", 0, " +0"},
      {"+##", -5, " -5"},
      {" ###", -12, " -12"},
      {" ###", 0, "   0"},
      {" ##########", INT_MIN, "-2147483648"},
      {" ##########", INT_MAX, " 2147483647"},
      // Overflow: the sign mode's text first, whatever the sign of the value.
      {"0000", 12345, "????"},
      {"0000", -5, "????"},
      {"0000", INT_MIN, "????"},
      {" 0000", 12345, "-????"},
      {"####", -42, "????"},
      {"##", 123, "??"},
      {"+##", -123, "+??"},
      {" ###", 1234, "-???"},
      // Real kinds take the int as a real.
      {"#.##", 3, "3.00"},
      {"#.##e+00", 12345, "1.23e+04"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::FormatInt(c.picture, c.value), c.text) << '"' << c.picture << "\" " << c.value;
  }
}

TEST(Pictures, FormatsReals) {
  struct Case {
    std::string picture;
    double value;
    std::string text;
  };
  // Integer kinds drop the minus of a value that rounds to 0 (" ##" with -0.4 gives "  0"), while
  // fixed kinds keep it (" #.#" with -0.04 gives "-0.0"). 999.96 rounds to 1000.0, one digit too
  // wide for "###.#". 9.999 rounds its mantissa to 10.00 and comes back as 1.00e+01. 3e9 exceeds
  // INT_MAX, 2147483647, so even twelve '#' overflow.
  const Case cases[] = {
      // Integer kinds round half away from zero.
      {"##", 2.5, " 3"},
      {"0000", 12.5, "0013"},
      {"##", -2.5, "??"},
      {" ##", -0.4, "  0"},
      // Fixed.
      {"#####.#", 1234.56, " 1234.6"},
      {"#####.#", 0.05, "    0.1"},
      {"#####.#", 0.04, "    0.0"},
      {"###.#", 999.96, "???.?"},
      {"#####.#", -2.25, "?????.?"},
      {"#####.#", -0.4, "?????.?"},
      {" ##.##", -0.4, " -0.40"},
      {" ##.##", -1.5, " -1.50"},
      {" #.#", -0.04, "-0.0"},
      {"+#.#", 2.96, "+3.0"},
      // Exponent.
      {"#.##e+00", 0.0, "0.00e+00"},
      {"#.##e+00", 12345.0, "1.23e+04"},
      {"##.#e+00", 12345.0, "12.3e+03"},
      {" #.##e+00", -12345.0, "-1.23e+04"},
      {"#.##e+00", 0.00001, "1.00e-05"},
      {"#.##e+00", 0.15, "1.50e-01"},
      {"#.##e+00", 9.999, "1.00e+01"},
      {"#.##e+00", 0.07, "0.70e-01"},  // the mantissa keeps its leading 0
      {"#.##e+0", 1e15, "?.??e+?"},
      {"#.##e+00", -1.0, "?.??e+??"},
      {"+#.##e+00", -kInfinity, "+1.00e+INF"},
      {"#.##e+00", DBL_MAX, "1.00e+INF"},
      // Values that no 32-bit picture holds give the overflow text.
      {"####", kNaN, "????"},
      {" ####", kInfinity, "-????"},
      {"############", 3e9, "????????????"},
      {"+##.#", kNaN, "+??.?"},
      {"#####.#", -kInfinity, "?????.?"},
      {"############.#", 3e9, "????????????.?"},
      {"#.#e+00", kNaN, "?.?e+??"},
      {"###########.#e+00", 5.0, "???????????.?e+??"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::FormatReal(c.picture, c.value), c.text) << '"' << c.picture << "\" " << c.value;
  }
}

TEST(Pictures, KindFormattersRefuseBadArguments) {
  // In these rows an unknown sign mode (3 or -1) gives "?". An unknown kind, a zero digit count or
  // a negative digit count gives "~~~".
  EXPECT_EQ(Tools::PictureInteger(0, 2, 4, 1), "~~~");
  EXPECT_EQ(Tools::PictureInteger(0, -1, 4, 1), "~~~");
  EXPECT_EQ(Tools::PictureInteger(0, 0, 0, 1), "~~~");
  EXPECT_EQ(Tools::PictureInteger(3, 0, 4, 1), "?");
  EXPECT_EQ(Tools::PictureInteger(-1, 1, 4, -1), "?");
  EXPECT_EQ(Tools::PictureFixed(0, 0, 1, 1.0), "~~~");
  EXPECT_EQ(Tools::PictureFixed(0, 1, -1, 1.0), "~~~");
  EXPECT_EQ(Tools::PictureFixed(5, 1, 1, 1.0), "?");
  // Zero fraction digits are accepted and keep the trailing point, with 2.5 rounding half away to
  // 3.
  EXPECT_EQ(Tools::PictureFixed(0, 2, 0, 2.5), " 3.");
  EXPECT_EQ(Tools::PictureFixed(0, 1, 20, 0.5), "0.50000000000000000000");
  EXPECT_EQ(Tools::PictureExponent(0, 1, 1, 0, 1.0), "~~~");
  EXPECT_EQ(Tools::PictureExponent(0, 0, 1, 1, 1.0), "~~~");
  EXPECT_EQ(Tools::PictureExponent(0, 1, -1, 1, 1.0), "~~~");
  EXPECT_EQ(Tools::PictureExponent(7, 1, 1, 1, 1.0), "?");
}

TEST(Pictures, PlainDecimals) {
  struct Case {
    int value;
    std::string text;
  };
  const Case cases[] = {
      {0, "0"}, {-7, "-7"}, {120, "120"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::IntToStd(c.value), c.text) << c.value;
    EXPECT_EQ(Tools::IntToStdStream(c.value), c.text) << c.value;
  }
  EXPECT_EQ(Tools::NumberToStd(2, 3.14159), "3.14");
  // NumberToStd takes the number of digits after the point first: 0 rounds 2.7 to "3", and -1
  // gives the six digits of "2.500000".
  EXPECT_EQ(Tools::NumberToStd(0, 2.7), "3");
  EXPECT_EQ(Tools::NumberToStd(-1, 2.5), "2.500000");
  EXPECT_EQ(Tools::NumberToStd(1, -1350.0), "-1350.0");
  EXPECT_EQ(Tools::NumberToStd(3, 1234567.0), "1234567.000");  // no digit grouping
}

TEST(Pictures, DigitsToIntReadsRunsThatFitAnInt) {
  struct Case {
    std::string run;
    int value;
  };
  // The empty run and any run past INT_MAX give -1; leading zeros alone do not count as too long.
  const Case cases[] = {
      {"", -1},
      {"007", 7},
      {"0", 0},
      {"2147483647", INT_MAX},
      {"00000000000000000000012", 12},  // length alone is no overflow
      {"2147483648", -1},
      {"99999999999999999999999", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::DigitsToInt(c.run.data(), c.run.data() + c.run.size()), c.value) << '"' << c.run << '"';
  }
}

TEST(Pictures, ParseSignedIntTakesASignAndDigits) {
  struct Case {
    std::string text;
    bool ok;
    int value;
  };
  // The bare signs apply the sign to the empty run's -1, so "-" gives -(-1) = 1. "-2147483648" is
  // refused although INT_MIN fits an int, because its digit run 2147483648 is read first and
  // exceeds INT_MAX.
  const Case cases[] = {
      {"12", true, 12},
      {"+12", true, 12},
      {"-12", true, -12},
      {"-0", true, 0},
      {"2147483647", true, INT_MAX},
      {"-2147483647", true, -INT_MAX},
      // A bare sign reads the empty digit run.
      {"+", true, -1},
      {"-", true, 1},
      {"", false, 0},
      {"1a", false, 0},
      {" 1", false, 0},
      {"--1", false, 0},
      {"1-", false, 0},
      // Too long for an int: refused, not wrapped.
      {"2147483648", false, 0},
      {"-2147483648", false, 0},
      {"+99999999999999999999", false, 0},
  };
  for (const auto& c : cases) {
    // value starts at 99, so every row also shows what the call stored, 0 on each failure here.
    int value = 99;
    EXPECT_EQ(Tools::ParseSignedInt(c.text.data(), c.text.data() + c.text.size(), value), c.ok)
        << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

}  // namespace
