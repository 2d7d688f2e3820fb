#pragma once

#include <array>
#include <cstdint>

#include "graphics/platform/platform.h"

namespace funcplot {

// The arguments of one graph of the sequence, in PlotGraph's order. A slide that reaches the
// screen edges takes its right and bottom edge from the surface when it is drawn.
struct Slide {
  double (*func)(double);
  std::int32_t autoScale;
  double xMin;
  double xMax;
  double yMin;
  double yMax;
  std::int32_t areaX1;
  std::int32_t areaY1;
  std::int32_t areaX2;
  std::int32_t areaY2;
  std::int32_t segments;
  std::int32_t showGrid;
  std::int32_t showAxes;
  std::int32_t curveColour;
  bool reachesScreenEdges = false;
};

// The six graphs, in the order they are shown.
const std::array<Slide, 6>& Slides();

// Plots the slide; one that reaches the screen edges asks ScreenMaxX, then ScreenMaxY.
void PlotSlide(graphics::Platform& platform, const Slide& slide);

}  // namespace funcplot
