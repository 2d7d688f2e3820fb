#pragma once

namespace funcplot {

// The six plotted functions. Each works in extended precision and rounds its result once.

// cos(2x) - sin(ln|x|) + x cos x, and 0 at x = 0, where the logarithm has no value.
double LogWave(double x);
// sin(3x) cos(2x) x cos x.
double ProductWave(double x);
// 5x^3 - 3x^2 - 4x - 100.
double Cubic(double x);
// sin x.
double Sine(double x);
// cos(2x) sqrt|x| x cos x.
double RootWave(double x);
// e^x.
double Exponential(double x);

}  // namespace funcplot
