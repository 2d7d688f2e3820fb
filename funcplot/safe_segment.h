#pragma once

#include <optional>

#include "funcplot/graph_plotter.h"

namespace funcplot {

// A pixel position already rounded to whole pixels but not yet limited to any integer type, so
// that a point far outside the picture keeps its true place.
struct WidePixel {
  long double x;
  long double y;
};

struct PixelSegment {
  PixelPoint from;
  PixelPoint to;
};

// The platform takes 16-bit coordinates; every pixel handed to it stays within this distance of
// the rectangle's corner, far enough out that a clipped end changes no visible pixel.
inline constexpr long double kSafeLimit = 16384;

// The part of the segment inside -kSafeLimit ... kSafeLimit on both axes, its ends rounded to
// pixels; an end already inside is kept exactly. Nothing when no part lies inside or a
// coordinate is not finite.
std::optional<PixelSegment> ClipToSafeBox(WidePixel from, WidePixel to);

// The same test for a single point: its pixel when it lies inside the box.
std::optional<PixelPoint> InsideSafeBox(WidePixel point);

}  // namespace funcplot
