#pragma once

#include <array>
#include <cstdint>

#include "funcplot/graph_plotter.h"
#include "graphics/platform/platform.h"

namespace funcplot {

// One graph of the sequence. A slide that reaches the screen edges takes its area's right and
// bottom edge from the surface when it is drawn.
struct Slide {
  double (*func)(double);
  GraphOptions graph;
  bool reachesScreenEdges = false;
};

// The six graphs, in the order they are shown.
const std::array<Slide, 6>& Slides();

// Plots the slide; one that reaches the screen edges asks ScreenMaxX, then ScreenMaxY.
void PlotSlide(graphics::Platform& platform, const Slide& slide);

}  // namespace funcplot
