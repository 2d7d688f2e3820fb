#include "funcplot/curve_jumps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace funcplot {
namespace {

// The segments of a sampled curve over -10 ... 10 that the test breaks, as the plotter samples
// it: segments + 1 equally spaced points, a 600-pixel-high picture of y from -5 to 5.
std::vector<int> BrokenSegments(const std::function<double(double)>& func, int segments) {
  const RowScale scale{-5, 5, 600};
  std::vector<int> broken;
  for (int i = 0; i < segments; ++i) {
    const double a = static_cast<double>(-10 + 20.0L * i / segments);
    const double b = static_cast<double>(-10 + 20.0L * (i + 1) / segments);
    const double fa = func(a);
    const double fb = func(b);
    if (!std::isfinite(fa) || !std::isfinite(fb)) continue;
    if (JumpsBetween(func, a, fa, b, fb, scale)) broken.push_back(i);
  }
  return broken;
}

// Every count up to 64, then the plotter's usual counts with their odd and even neighbours.
const std::vector<int> kSegmentCounts = [] {
  std::vector<int> counts;
  for (int n = 1; n <= 64; ++n) counts.push_back(n);
  for (int n : {99, 100, 101, 199, 200, 201, 399, 400, 401, 1000, 1001}) counts.push_back(n);
  return counts;
}();

// The segment whose samples enclose x, for counts where no sample lands on it.
int SegmentAround(double x, int segments) {
  return static_cast<int>(std::floor((x + 10) / 20 * segments));
}

TEST(JumpsBetween, ContinuousCurvesKeepEverySegmentWhateverTheirNumber) {
  const std::pair<std::string, std::function<double(double)>> cases[] = {
      {"sin", [](double x) { return std::sin(x); }},
      {"fast sine", [](double x) { return std::sin(40 * x); }},
      {"sin(x)/x", [](double x) { return std::sin(x) / x; }},
      {"cubic", [](double x) { return 5 * x * x * x - 3 * x * x - 4 * x - 100; }},
      {"exponential", [](double x) { return std::exp(x); }},
      {"root of |x|", [](double x) { return std::sqrt(std::fabs(x)); }},
      {"steep but continuous", [](double x) { return std::atan(1e9 * x); }},
  };
  for (const auto& [name, func] : cases) {
    for (int segments : kSegmentCounts) {
      EXPECT_EQ(BrokenSegments(func, segments), std::vector<int>{})
          << name << ", " << segments << " segments";
    }
  }
}

TEST(JumpsBetween, PolesAndStepsBreakOnlyTheSegmentThatHoldsThem) {
  const double halfPi = std::acos(0.0);
  for (int segments : kSegmentCounts) {
    // Where a sample lands on the pole its value is not finite and the plotter breaks there.
    if (segments % 2 != 0) {
      EXPECT_EQ(BrokenSegments([](double x) { return 1 / x; }, segments),
                std::vector<int>{segments / 2})
          << segments;
      EXPECT_EQ(BrokenSegments([](double x) { return std::rint(x + 0.5) > 0 ? 1 : -1; }, segments),
                std::vector<int>{segments / 2})
          << segments;
    }
    std::vector<int> tanPoles;
    for (double pole : {-5 * halfPi, -3 * halfPi, -halfPi, halfPi, 3 * halfPi, 5 * halfPi}) {
      const int segment = SegmentAround(pole, segments);
      if (tanPoles.empty() || tanPoles.back() != segment) tanPoles.push_back(segment);
    }
    EXPECT_EQ(BrokenSegments([](double x) { return std::tan(x); }, segments), tanPoles) << segments;
  }
}

TEST(JumpsBetween, APointWithoutAValueBetweenDistantSamplesBreaks) {
  const auto holed = [](double x) { return x > 0.3 && x < 0.31 ? std::nan("") : x; };
  EXPECT_TRUE(JumpsBetween(holed, 0, 0, 1, 1, {0, 1, 100}));
  EXPECT_FALSE(JumpsBetween(holed, 0, 0, 1, 1, {0, 1, 0}));  // no pixels apart: nothing to see
}

}  // namespace
}  // namespace funcplot
