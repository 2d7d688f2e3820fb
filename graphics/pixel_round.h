#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace graphics {

// The pixel nearest to an extended-precision value, halves to the even neighbour (22.5 gives 22,
// 23.5 gives 24, -0.5 gives 0). Values beyond the 32-bit range give the nearest 32-bit end, and a
// NaN gives 0, so that no conversion is ever undefined.
inline std::int32_t PixelRound(long double value) {
  const long double nearest = std::nearbyint(value);
  if (std::isnan(nearest)) return 0;
  if (nearest <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (nearest >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(nearest);
}

}  // namespace graphics
