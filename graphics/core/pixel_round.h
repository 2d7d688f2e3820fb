#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace graphics {

// The pixel nearest to an extended-precision value, halves to the even neighbour (22.5 gives 22,
// 23.5 gives 24, -0.5 gives 0). Values beyond the 32-bit range give the nearest 32-bit end, and a
// NaN gives 0, so that no conversion is ever undefined.
inline std::int32_t PixelRound(long double value) {
  // rint rounds exactly as nearbyint does, in the current (nearest, ties to even) mode; it only
  // may raise the inexact flag, which nothing reads. gcc makes it one frndint, where nearbyint on
  // long double is a libm call that saves and restores the x87 state: 50 times the cost.
  const long double nearest = std::rint(value);
  if (std::isnan(nearest)) return 0;
  if (nearest <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (nearest >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  // A whole number below 2^31 is exact as a double, and a double converts with one instruction,
  // where an x87 value converts only after two switches of the rounding mode.
  return static_cast<std::int32_t>(static_cast<double>(nearest));
}

}  // namespace graphics
