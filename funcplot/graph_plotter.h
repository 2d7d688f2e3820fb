#pragma once

#include <cstdint>
#include <functional>

#include "graphics/platform/platform.h"

namespace funcplot {

// A pure function of one real: the plotter evaluates it more than once at the same points.
using RealFunction = std::function<double(double)>;

// The world ranges a plot maps onto its rectangle, and the rectangle's size: width = areaX2 -
// areaX1 and height = areaY2 - areaY1, so the rectangle is width + 1 by height + 1 pixels.
struct PlotFrame {
  double xMin;
  double xMax;
  double yMin;
  double yMax;
  std::int32_t width;
  std::int32_t height;
};

struct PixelPoint {
  std::int32_t x;
  std::int32_t y;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The i-th of segments + 1 equally spaced sample points: xMin at i = 0, about xMax at i = segments.
double SamplePoint(double xMin, double xMax, std::int32_t i, std::int32_t segments);

// The pixel of a world point relative to the rectangle, halves to even: xMin on column 0, xMax on
// column width, yMax on row 0, yMin on row height. A flat range maps to the middle of its side.
PixelPoint MapToPixel(const PlotFrame& frame, double x, double y);

struct YRange {
  double yMin;
  double yMax;
};

// The smallest and largest finite sampled value; the fallback when no sample is finite.
YRange FindYRange(const RealFunction& func, double xMin, double xMax, std::int32_t segments,
                  YRange fallback);

// Draws one graph inside the rectangle (areaX1, areaY1) ... (areaX2, areaY2), edges included,
// and changes no pixel outside it. autoScale 1 takes the y range from the samples; showGrid 1
// draws dashed grey lines at the integers; showAxes 1 draws thick light-cyan axes; the curve is a
// polyline of `segments` segments in palette colour curveColour, broken at samples with no finite
// value. Leaves the drawing area on the rectangle and the pen at the curve's last point.
void PlotGraph(graphics::Platform& platform, const RealFunction& func, std::int32_t autoScale,
               double xMin, double xMax, double yMin, double yMax, std::int32_t areaX1,
               std::int32_t areaY1, std::int32_t areaX2, std::int32_t areaY2, std::int32_t segments,
               std::int32_t showGrid, std::int32_t showAxes, std::int32_t curveColour);

// Where the curve breaks: at samples without a finite value only (the six slides), or also
// between two samples where JumpsBetween finds a pole or a step (a user's formula).
enum class CurveBreaks { kAtNonFiniteSamples, kAlsoAtJumps };

// The same graph with the curve broken as `breaks` says.
void PlotGraph(graphics::Platform& platform, const RealFunction& func, std::int32_t autoScale,
               double xMin, double xMax, double yMin, double yMax, std::int32_t areaX1,
               std::int32_t areaY1, std::int32_t areaX2, std::int32_t areaY2, std::int32_t segments,
               std::int32_t showGrid, std::int32_t showAxes, std::int32_t curveColour,
               CurveBreaks breaks);

}  // namespace funcplot
