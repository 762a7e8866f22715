#include "tools/Maths.h"

#include <cmath>

namespace Tools {

int Round(double x) { return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5); }

// Not a true floor for negative whole numbers (-2.0 gives -3); kept so,
// since its callers pass non-negative values only.
int Floor(double x) { return static_cast<int>(x >= 0 ? x : x - 1); }

int Abs(int n) { return n >= 0 ? n : -n; }

double AbsReal(double x) { return x >= 0 ? x : -x; }

int Sign(int n) { return n > 0 ? 1 : n < 0 ? -1 : 0; }

double SignReal(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }

void SplitReal(double x, int& whole, double& fraction) {
  whole = 0;
  fraction = 0;
  if (!(x > 0 || x < 0)) return;
  const double size = x < 0 ? -x : x;
  whole = Floor(size);
  fraction = size - whole;
  // Guard against a fraction that rounding has pushed out of [0, 1).
  if (fraction >= 1.0) {
    ++whole;
    fraction -= 1.0;
  }
  if (fraction < 0) fraction = 0;
  if (x < 0) {
    whole = -whole;
    fraction = -fraction;
  }
}

void SetBit(int bit, bool on, int& mask) {
  if (bit < 0 || bit > 31) return;
  // Work on the unsigned pattern so that bit 31 needs no signed shift.
  const unsigned pattern = static_cast<unsigned>(mask);
  const unsigned one = 1u << bit;
  mask = static_cast<int>(on ? pattern | one : pattern & ~one);
}

double ErfApprox(double x) {
  constexpr double kLinear = 1.129324;
  constexpr double kCubic = 0.100303;
  const double t = kCubic * x * x + kLinear;
  return std::tanh(t * x);
}

}  // namespace Tools
