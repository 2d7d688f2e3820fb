/*
 * Limits points and segments to a square box around the origin before they become integer pixels.
 * A point is kept or dropped whole, while a segment is cut where it crosses the box.
 */
#include "funcplot/safe_segment.h"

#include <algorithm>
#include <cmath>

#include "graphics/core/pixel_round.h"

namespace funcplot {

namespace {
bool IsFinite(WidePixel point) { return std::isfinite(point.x) && std::isfinite(point.y); }

PixelPoint Round(WidePixel point) {
  return {graphics::PixelRound(point.x), graphics::PixelRound(point.y)};
}
}  // namespace

std::optional<PixelPoint> InsideSafeBox(WidePixel point) {
  if (!IsFinite(point) || std::fabs(point.x) > kSafeLimit || std::fabs(point.y) > kSafeLimit) {
    return std::nullopt;
  }
  return Round(point);
}

std::optional<PixelSegment> ClipToSafeBox(WidePixel from, WidePixel to) {
  if (!IsFinite(from) || !IsFinite(to)) return std::nullopt;
  // Liang-Barsky: the points from + t * (to - from) inside the box form the interval t0 ... t1.
  const long double dx = to.x - from.x;
  const long double dy = to.y - from.y;
  // Each edge demands t * direction <= room; negative room means that `from` lies beyond that
  // edge.
  const long double directions[4] = {-dx, dx, -dy, dy};
  const long double room[4] = {from.x + kSafeLimit, kSafeLimit - from.x, from.y + kSafeLimit,
                               kSafeLimit - from.y};
  long double t0 = 0;
  long double t1 = 1;
  for (int edge = 0; edge < 4; ++edge) {
    if (directions[edge] == 0) {
      // A segment parallel to this edge is outside for every t or not limited by it at all.
      if (room[edge] < 0) return std::nullopt;
      continue;
    }
    // From x = 0 to 32768, the right edge gives 16384 / 32768 = 0.5, so the segment ends at its
    // middle.
    const long double t = room[edge] / directions[edge];
    if (directions[edge] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return std::nullopt;
  const WidePixel start = t0 == 0 ? from : WidePixel{from.x + t0 * dx, from.y + t0 * dy};
  const WidePixel end = t1 == 1 ? to : WidePixel{from.x + t1 * dx, from.y + t1 * dy};
  return PixelSegment{Round(start), Round(end)};
}

}  // namespace funcplot
