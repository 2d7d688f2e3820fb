/*
 * Checks PixelRound on ties, on both sides of the 32-bit limits, and on infinity and NaN.
 */
#include "graphics/core/pixel_round.h"

#include <gtest/gtest.h>

#include <limits>

namespace graphics {
namespace {

TEST(PixelRound, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(PixelRound(22.5L), 22);
  EXPECT_EQ(PixelRound(23.5L), 24);
  EXPECT_EQ(PixelRound(-0.5L), 0);
  EXPECT_EQ(PixelRound(-1.5L), -2);
  // The centre of an 800-pixel surface, 799 / 2, lies on a half.
  EXPECT_EQ(PixelRound(799 / 2.0L), 400);
  // 599 / 2 is 299.5, whose even neighbour is above it.
  EXPECT_EQ(PixelRound(599 / 2.0L), 300);
}

TEST(PixelRound, EndsOfThe32BitRangeAndBeyond) {
  // Negating 2147483648 would give a type wider than int, so the minimum is built from the
  // maximum.
  constexpr std::int32_t kMax = 2147483647, kMin = -kMax - 1;
  const struct {
    long double value;
    std::int32_t pixel;
  } cases[] = {{2147483646.4L, 2147483646},
               {2147483646.5L, 2147483646},
               {2147483646.6L, kMax},
               {1e30L, kMax},
               {-2147483647.4L, -2147483647},
               {-2147483648.6L, kMin},
               {-std::numeric_limits<long double>::infinity(), kMin},
               {std::numeric_limits<long double>::quiet_NaN(), 0}};
  // The value is streamed so that a failure names its row of the table.
  for (const auto& c : cases) EXPECT_EQ(PixelRound(c.value), c.pixel) << double(c.value);
}

}  // namespace
}  // namespace graphics
