#include "tools/Pictures.h"

#include "tools/Maths.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <utility>

namespace Tools {

namespace {

constexpr char kBlank = ' ';
constexpr char kZero = '0';
constexpr char kHash = '#';
constexpr char kPoint = '.';
constexpr char kLetterE = 'e';
constexpr char kPlus = '+';
constexpr char kMinus = '-';
constexpr char kQuestion = '?';

// The fixed kind splits its value into a 32-bit whole part, so a magnitude
// from here up cannot be shown.
constexpr double kWholeLimit = 2147483648.0;
// A mantissa of more integer positions than this always reaches kWholeLimit.
constexpr int kMaxWholeDigits = 10;

bool KnownSign(int sign) { return sign >= PictureSign::None && sign <= PictureSign::PlusOrMinus; }

// The magnitude of v; the smallest int has no positive int of its own.
std::uint32_t Magnitude(int v) {
  return v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
}

// Half a unit of the f-th decimal, added before the digits are cut off.
double HalfUnit(int f) { return 5.0 * std::pow(10.0, -1.0 - f); }

// The overflow texts lead with the sign mode's text whatever the value's
// sign, so that a column of scores keeps its width: nothing, "-" or "+".
std::string IntegerOverflow(int sign, int n) {
  std::string text;
  if (sign == PictureSign::BlankOrMinus) text += kMinus;
  if (sign == PictureSign::PlusOrMinus) text += kPlus;
  return text.append(static_cast<std::size_t>(n), kQuestion);
}

std::string FixedOverflow(int sign, int n, int f) {
  return (IntegerOverflow(sign, n) + kPoint).append(static_cast<std::size_t>(f), kQuestion);
}

std::string ExponentOverflow(int sign, int n, int f, int x) {
  return (FixedOverflow(sign, n, f) + kLetterE + kPlus).append(static_cast<std::size_t>(x), kQuestion);
}

// The integer kinds over a magnitude and a separate sign, so that the fixed
// kind can show "-0" for a small negative value. sign is known, kind is 0 or
// 1 and n at least 1. False, with the overflow text in out, when the value
// does not fit.
bool FormatWhole(int sign, int kind, int n, bool negative, std::uint32_t magnitude, std::string& out) {
  if (sign == PictureSign::None && negative) {
    out = IntegerOverflow(sign, n);
    return false;
  }
  const char signChar = negative ? kMinus : (sign == PictureSign::PlusOrMinus ? kPlus : kBlank);
  const std::size_t first = sign == PictureSign::None ? 0 : 1;
  std::string text(first + static_cast<std::size_t>(n), kBlank);
  for (std::size_t i = text.size(); i > first; --i) {
    text[i - 1] = static_cast<char>(kZero + magnitude % 10);
    magnitude /= 10;
  }
  if (magnitude != 0) {
    out = IntegerOverflow(sign, n);
    return false;
  }
  std::size_t shown = first;
  if (kind == PictureKind::BlankPadded) {
    // Leading zeros become blanks; the last digit always shows, so zero is "0".
    while (shown + 1 < text.size() && text[shown] == kZero) text[shown++] = kBlank;
  }
  // The sign sits at the front for zero padding, directly left of the first
  // digit shown for blank padding.
  if (first != 0) text[shown - 1] = signChar;
  out = std::move(text);
  return true;
}

// The fixed kind; sign is known, n at least 1 and f at least 0. False, with
// the overflow text in out, when the value does not fit.
bool FormatFixed(int sign, int n, int f, double value, std::string& out) {
  const double rounded = std::fabs(value) + HalfUnit(f);
  // Also catches infinities and NaN, which compare false.
  if (!(rounded < kWholeLimit)) {
    out = FixedOverflow(sign, n, f);
    return false;
  }
  int whole = 0;
  double fraction = 0.0;
  SplitReal(rounded, whole, fraction);
  // A negative value keeps its minus sign (or overflows without a sign
  // position) even when its whole part is 0.
  if (!FormatWhole(sign, PictureKind::BlankPadded, n, value < 0, static_cast<std::uint32_t>(whole), out)) {
    out = FixedOverflow(sign, n, f);
    return false;
  }
  out += kPoint;
  for (int i = 0; i < f; ++i) {
    fraction *= 10.0;
    const int digit = static_cast<int>(fraction);
    fraction -= digit;
    out += static_cast<char>(kZero + digit);
  }
  return true;
}

// Kinds 2 and 3, which take a real whether the caller had an int or not.
std::string FormatRealKind(int sign, int kind, int n, int f, int x, double value) {
  if (kind == PictureKind::Fixed) return PictureFixed(sign, n, f, value);
  if (kind == PictureKind::Exponent) return PictureExponent(sign, n, f, x, value);
  return PictureTexts::Unknown;
}

// An output string stream in the classic locale, so that neither files nor
// grades depend on the user's number settings.
std::ostringstream ClassicStream() {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ParsePicture(const std::string& picture, int& sign, int& kind, int& n, int& f, int& x) {
  sign = PictureSign::None;
  kind = PictureKind::ZeroPadded;
  n = f = x = 0;
  std::size_t i = 0;
  const std::size_t size = picture.size();
  const auto count = [&](char c) {
    const std::size_t start = i;
    while (i < size && picture[i] == c) ++i;
    return static_cast<int>(i - start);
  };
  const auto take = [&](char c) {
    if (i == size || picture[i] != c) return false;
    ++i;
    return true;
  };

  if (take(kBlank)) {
    sign = PictureSign::BlankOrMinus;
  } else if (take(kPlus)) {
    sign = PictureSign::PlusOrMinus;
  }
  if (i < size && picture[i] == kZero) {
    n = count(kZero);
    return i == size;
  }
  n = count(kHash);
  if (n == 0) return false;
  kind = PictureKind::BlankPadded;
  if (i == size) return true;
  if (!take(kPoint)) return false;
  f = count(kHash);
  if (f == 0) return false;
  kind = PictureKind::Fixed;
  if (i == size) return true;
  if (!take(kLetterE) || !take(kPlus)) return false;
  x = count(kZero);
  kind = PictureKind::Exponent;
  return x != 0 && i == size;
}

std::string PictureInteger(int sign, int kind, int n, int value) {
  if ((kind != PictureKind::ZeroPadded && kind != PictureKind::BlankPadded) || n < 1) {
    return PictureTexts::BadArguments;
  }
  if (!KnownSign(sign)) return PictureTexts::Unknown;
  std::string text;
  FormatWhole(sign, kind, n, value < 0, Magnitude(value), text);
  return text;
}

std::string PictureFixed(int sign, int n, int f, double value) {
  if (n < 1 || f < 0) return PictureTexts::BadArguments;
  if (!KnownSign(sign)) return PictureTexts::Unknown;
  std::string text;
  FormatFixed(sign, n, f, value, text);
  return text;
}

std::string PictureExponent(int sign, int n, int f, int x, double value) {
  if (n < 1 || f < 0 || x < 1) return PictureTexts::BadArguments;
  if (!KnownSign(sign)) return PictureTexts::Unknown;
  if (value == 0.0) {
    return PictureFixed(sign, n, f, 0.0) + kLetterE +
           PictureInteger(PictureSign::PlusOrMinus, PictureKind::ZeroPadded, x, 0);
  }
  const double magnitude = std::fabs(value);
  if (magnitude >= DBL_MAX) return PictureFixed(sign, n, f, 1.0) + PictureTexts::Infinite;
  // NaN has no exponent; a mantissa this wide never fits, and stopping here
  // keeps the exponent arithmetic far from the int limits.
  if (std::isnan(value) || n > kMaxWholeDigits) return ExponentOverflow(sign, n, f, x);

  // magnitude = m * 2^e2 = m * 10^(e2 log10 2); the whole part of the power
  // is the exponent, its fraction goes into the mantissa. A mantissa that
  // stays below 1 after one step keeps its leading 0 (0.07 is "0.70e-01").
  int binaryExponent = 0;
  const double m = std::frexp(magnitude, &binaryExponent);
  int exponent = 0;
  double powerFraction = 0.0;
  SplitReal(binaryExponent * Log10Of2, exponent, powerFraction);
  double mantissa = m * std::pow(10.0, powerFraction);
  if (mantissa < 1.0) {
    mantissa *= 10.0;
    --exponent;
  }
  if (n != 1) {
    mantissa *= std::pow(10.0, n - 1);
    exponent -= n - 1;
  }
  // Rounding to f decimals may carry into a new integer position.
  if (mantissa + HalfUnit(f) >= std::pow(10.0, n)) {
    mantissa *= 0.1;
    ++exponent;
  }
  std::string mantissaText;
  std::string exponentText;
  if (!FormatFixed(sign, n, f, mantissa * SignReal(value), mantissaText) ||
      !FormatWhole(PictureSign::PlusOrMinus, PictureKind::ZeroPadded, x, exponent < 0, Magnitude(exponent),
                   exponentText)) {
    return ExponentOverflow(sign, n, f, x);
  }
  return mantissaText + kLetterE + exponentText;
}

std::string FormatInt(const std::string& picture, int value) {
  int sign = 0, kind = 0, n = 0, f = 0, x = 0;
  if (!ParsePicture(picture, sign, kind, n, f, x)) return picture;
  if (kind == PictureKind::ZeroPadded || kind == PictureKind::BlankPadded) {
    return PictureInteger(sign, kind, n, value);
  }
  return FormatRealKind(sign, kind, n, f, x, value);
}

std::string FormatReal(const std::string& picture, double value) {
  int sign = 0, kind = 0, n = 0, f = 0, x = 0;
  if (!ParsePicture(picture, sign, kind, n, f, x)) return picture;
  if (kind == PictureKind::ZeroPadded || kind == PictureKind::BlankPadded) {
    // Round would leave the int range (or meet NaN) outside these bounds.
    if (!(value > -2147483648.5 && value < 2147483647.5)) return IntegerOverflow(sign, n);
    return PictureInteger(sign, kind, n, Round(value));
  }
  return FormatRealKind(sign, kind, n, f, x, value);
}

std::string IntToStd(int value) {
  if (value == 0) return std::string(1, kZero);
  std::string digits;
  for (std::uint32_t rest = Magnitude(value); rest != 0; rest /= 10) {
    digits += static_cast<char>(kZero + rest % 10);
  }
  if (value < 0) digits += kMinus;
  return {digits.rbegin(), digits.rend()};
}

std::string IntToStdStream(int value) {
  std::ostringstream out = ClassicStream();
  out << value;
  return out.str();
}

std::string NumberToStd(int precision, double value) {
  std::ostringstream out = ClassicStream();
  out << std::fixed;
  if (precision >= 0) out.precision(precision);
  out << value;
  return out.str();
}

int DigitsToInt(const char* begin, const char* end) {
  if (begin == end) return -1;
  // Accumulated wider than int so that a run too long for 32 bits is
  // refused instead of wrapping.
  std::int64_t value = 0;
  for (const char* p = begin; p != end; ++p) {
    value = value * 10 + (*p - kZero);
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return -1;
  }
  return static_cast<int>(value);
}

bool ParseSignedInt(const char* begin, const char* end, int& value) {
  value = 0;
  if (begin == end) return false;
  const bool negative = *begin == kMinus;
  if (negative || *begin == kPlus) ++begin;
  if (!std::all_of(begin, end, IsDecimalDigit)) return false;
  // A bare sign reads the empty run as -1, so "+" gives -1 and "-" gives 1.
  const int digits = DigitsToInt(begin, end);
  if (digits < 0 && begin != end) return false;
  value = negative ? -digits : digits;
  return true;
}

}  // namespace Tools
