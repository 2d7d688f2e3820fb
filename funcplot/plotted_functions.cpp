#include "funcplot/plotted_functions.h"

#include <cmath>

namespace funcplot {

// The products and sums keep the order in which they are written; reordering them would change
// the last bits of the results.

double LogWave(double x) {
  if (x == 0) return 0;
  const long double t = x;
  return static_cast<double>((std::cos(2 * t) - std::sin(std::log(std::fabs(t)))) +
                             t * std::cos(t));
}

double ProductWave(double x) {
  const long double t = x;
  return static_cast<double>(((std::sin(3 * t) * std::cos(2 * t)) * t) * std::cos(t));
}

double Cubic(double x) {
  const long double t = x;
  return static_cast<double>(((5 * t) * t) * t - (3 * t) * t - 4 * t - 100);
}

double Sine(double x) { return static_cast<double>(std::sin(static_cast<long double>(x))); }

double RootWave(double x) {
  const long double t = x;
  return static_cast<double>(((std::cos(2 * t) * std::sqrt(std::fabs(t))) * t) * std::cos(t));
}

double Exponential(double x) { return static_cast<double>(std::exp(static_cast<long double>(x))); }

}  // namespace funcplot
