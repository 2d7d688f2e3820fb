/*
 * Checks ParseRange on texts it accepts and texts it refuses, comparing the bounds exactly and the
 * messages word for word.
 */
#include "funcplot/plot_range.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace funcplot {
namespace {

TEST(ParseRange, ReadsTwoBoundsOfNumbersOrFormulasWithoutX) {
  const double pi = std::numbers::pi;
  // No tolerance is used: -2*pi must come out as the very double that the compiler's -2 * pi
  // gives. Blanks around a bound are allowed, and 2e1 reads as 20.
  const std::pair<std::string, PlotRange> cases[] = {{"-10:10", {-10, 10}},
                                                     {"0.5:2e1", {0.5, 20}},
                                                     {"-2*pi:2*pi", {-2 * pi, 2 * pi}},
                                                     {" -1 : 1 ", {-1, 1}},
                                                     {"1e-9:2e-9", {1e-9, 2e-9}}};
  for (const auto& [text, expected] : cases) {
    const auto range = ParseRange(text);
    // The message is fetched only when the assertion fails, which is when the variant holds a
    // string.
    ASSERT_TRUE(std::holds_alternative<PlotRange>(range)) << std::get<std::string>(range);
    EXPECT_EQ(std::get<PlotRange>(range), expected) << text;
  }
}

TEST(ParseRange, RejectsEmptyRangesAndWhatIsNotANumber) {
  // These cover a wrong number of colons, bounds out of order, bounds that do not parse and bounds
  // that are not finite. In -1e308*10 both numbers are finite but the product overflows.
  const std::pair<std::string, std::string> cases[] = {
      {"5", "range '5' is not FROM:TO"},
      {"1:2:3", "range '1:2:3' is not FROM:TO"},
      {"5:1", "range '5:1' is empty: FROM must be below TO"},
      {"2:2", "range '2:2' is empty: FROM must be below TO"},
      {":3", "range ':3': '' fails: the formula is empty"},
      {"a:3", "range 'a:3': 'a' fails at column 1: unknown name 'a'"},
      {"0:x", "range '0:x': 'x' fails at column 1: unknown name 'x'"},
      {"0:1/0", "range '0:1/0': '1/0' is not a finite number"},
      {"-1e308*10:0", "range '-1e308*10:0': '-1e308*10' is not a finite number"},
      {"0:sqrt(-1)", "range '0:sqrt(-1)': 'sqrt(-1)' is not a finite number"},
  };
  for (const auto& [text, message] : cases) {
    const auto range = ParseRange(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(range)) << text;
    EXPECT_EQ(std::get<std::string>(range), message);
  }
}

}  // namespace
}  // namespace funcplot
