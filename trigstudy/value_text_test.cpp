/*
 * Checks the two-decimal texts of ValueText: a table of values and limits, then decimals that only
 * look like halves, then the effect of the precision argument. The literals' suffixes matter,
 * because 0.005 and 0.005L are different binary values that lie on opposite sides of the half.
 */
#include "trigstudy/value_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trigstudy {
namespace {

// The table reaches ValueText's separate paths: 2^63 needs no shift at all, 2^70 is left to
// printf, and 1e-30 is cut to zero before any shifting. -0.0L prints without a sign because the
// sign comes from value < 0, which is false for negative zero.
TEST(ValueText, RoundsTheExactValueToHundredthsWithHalvesAwayFromZero) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {0, "0.00"},
      {180, "180.00"},
      {-180, "-180.00"},
      {0.125L, "0.13"},
      {-0.125L, "-0.13"},
      {0.375L, "0.38"},
      {0.999L, "1.00"},
      {-0.999L, "-1.00"},
      {9.999L, "10.00"},
      {1e-30L, "0.00"},
      {-1e-30L, "-0.00"},
      {-1e-4000L, "-0.00"},
      {-0.004L, "-0.00"},
      {-0.0L, "0.00"},
      {3.14159L, "3.14"},
      {-44.83L, "-44.83"},
      {65535.5L, "65535.50"},
      {0x1p63L, "9223372036854775808.00"},
      {0x1p70L, "1180591620717411303424.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValueText(c.value, ValuePrecision::kExtended), c.text)
        << static_cast<double>(c.value);
  }
}

// 0.005 and 0.015 are no halves in binary: each rounds by which side of the half it lies on.
TEST(ValueText, ANearHalfRoundsByItsExactBinaryValue) {
  EXPECT_EQ(ValueText(0.005, ValuePrecision::kDouble), "0.01");     // 0.00500000000000000010...
  EXPECT_EQ(ValueText(0.005L, ValuePrecision::kExtended), "0.00");  // 0.00499999999999999999...
  EXPECT_EQ(ValueText(0.015, ValuePrecision::kDouble), "0.01");     // 0.01499999999999999994...
  EXPECT_EQ(ValueText(-0.015, ValuePrecision::kDouble), "-0.01");
}

TEST(ValueText, DoublePrecisionRoundsTheValueToADoubleFirst) {
  // Just below 0.125 in long double, but 0.125 exactly once kept as a double.
  const long double belowHalf = std::nextafter(0.125L, 0.0L);
  EXPECT_EQ(ValueText(belowHalf, ValuePrecision::kExtended), "0.12");
  EXPECT_EQ(ValueText(belowHalf, ValuePrecision::kDouble), "0.13");
}

}  // namespace
}  // namespace trigstudy
