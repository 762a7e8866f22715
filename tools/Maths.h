#pragma once
// Small arithmetic helpers used in place of the run-time library's own, so
// that rounding and truncation behave the same everywhere. Every conversion
// from a real to a whole number truncates toward zero.

namespace Tools {

// log10 2, for the exponent pictures of the number formatting.
inline constexpr double Log10Of2 = 0.3010299956639812;

// x rounded half away from zero: 2.5 gives 3, -2.5 gives -3.
int Round(double x);

// The truncation of x for x >= 0, of x - 1 for x < 0; so a negative whole
// number gives one less than itself (-2.0 gives -3).
int Floor(double x);

// n for n >= 0, else -n.
int Abs(int n);

// x for x >= 0, else -x.
double AbsReal(double x);

// 1, -1 or 0 after the sign of n.
int Sign(int n);

// 1.0, -1.0 or 0.0 after the sign of x; -0.0 gives 0.0.
double SignReal(double x);

// Splits x into its whole part and fraction, both with the sign of x.
void SplitReal(double x, int& whole, double& fraction);

// Sets (on) or clears bit number bit (0 the lowest) of mask; a bit number
// outside 0 to 31 leaves mask unchanged.
void SetBit(int bit, bool on, int& mask);

// tanh(x (1.129324 + 0.100303 x x)): within 0.0004 of the error function.
double ErfApprox(double x);

}  // namespace Tools
