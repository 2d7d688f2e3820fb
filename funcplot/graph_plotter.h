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

// Where the curve breaks: at samples without a finite value only (the six slides), or also
// between two samples where JumpsBetween finds a pole or a step (a user's formula).
enum class CurveBreaks { kAtNonFiniteSamples, kAlsoAtJumps };

// The rectangle a graph fills, by two opposite corners, edges included.
struct PlotArea {
  std::int32_t x1;
  std::int32_t y1;
  std::int32_t x2;
  std::int32_t y2;
};

// What one graph shows and where. The grid and the axes are each graph's choice: the grid has a
// line at every integer, which on a graph whose integers lie less than a pixel apart (the cubic's
// y up to ±1000) would paint the picture grey.
struct GraphOptions {
  double xMin;
  double xMax;
  double yMin;
  double yMax;
  // The y range runs from the smallest to the largest finite sample instead; yMin and yMax are
  // kept when no sample is finite.
  bool fitYToSamples = false;
  PlotArea area;
  std::int32_t segments;     // the curve is a polyline of this many segments
  bool showGrid = false;     // dashed grey lines at the integers
  bool showAxes = false;     // thick light-cyan axes through 0
  std::uint8_t curveColour;  // a palette index
  CurveBreaks breaks = CurveBreaks::kAtNonFiniteSamples;
};

// Draws one graph inside its area and changes no pixel outside it: the area cleared, then the
// axes, the grid and the curve, which is broken as `breaks` says. Leaves the drawing area on the
// rectangle and the pen at the curve's last point.
void PlotGraph(graphics::Platform& platform, const RealFunction& func, const GraphOptions& graph);

}  // namespace funcplot
