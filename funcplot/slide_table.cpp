/*
 * Holds the fixed table of six graphs and draws one of them on request. Each entry pairs a
 * function with its plotting options, and PlotSlide hands both to PlotGraph after completing the
 * area where the slide needs it. Drawing leaves the table unchanged, so one slide can be drawn on
 * surfaces of different sizes.
 */
#include "funcplot/slide_table.h"

#include "funcplot/graph_plotter.h"
#include "funcplot/plotted_functions.h"

namespace funcplot {

// The table is built on the first call, and later calls return the same object. Slide n sits at
// index n - 1. Options that an entry does not name keep the defaults of GraphOptions.
const std::array<Slide, 6>& Slides() {
  // A slide fitted to its samples keeps its own y range only when no sample is finite.
  static const std::array<Slide, 6> slides{{
      {.func = LogWave,
       .graph = {.xMin = -10,
                 .xMax = 10,
                 .yMin = -20,
                 .yMax = 20,
                 .fitYToSamples = true,
                 .area = {0, 0, 300, 400},
                 .segments = 200,
                 .showGrid = true,
                 .showAxes = true,
                 .curveColour = 11}},
      {.func = ProductWave,
       .graph = {.xMin = -3,
                 .xMax = 3,
                 .yMin = -0.6,
                 .yMax = 0.6,
                 .fitYToSamples = true,
                 .area = {0, 0, 300, 400},
                 .segments = 200,
                 .showGrid = true,
                 .showAxes = true,
                 .curveColour = 12}},
      {.func = Cubic,
       .graph = {.xMin = -10,
                 .xMax = 10,
                 .yMin = -1000,
                 .yMax = 1000,
                 .area = {0, 0, 0, 0},
                 .segments = 200,
                 .showAxes = true,
                 .curveColour = 10},
       .reachesScreenEdges = true},
      {.func = Sine,
       .graph = {.xMin = -5,
                 .xMax = 5,
                 .yMin = -20,
                 .yMax = 10,
                 .fitYToSamples = true,
                 .area = {0, 0, 400, 400},
                 .segments = 100,
                 .showGrid = true,
                 .showAxes = true,
                 .curveColour = 5}},
      {.func = RootWave,
       .graph = {.xMin = -20,
                 .xMax = 20,
                 .yMin = -10,
                 .yMax = 10,
                 .fitYToSamples = true,
                 .area = {0, 0, 639, 200},
                 .segments = 400,
                 .showAxes = true,
                 .curveColour = 3}},
      {.func = Exponential,
       .graph = {.xMin = -10,
                 .xMax = 10,
                 .yMin = -500,
                 .yMax = 500,
                 .area = {0, 0, 639, 479},
                 .segments = 100,
                 .curveColour = 4}},
  }};
  return slides;
}

void PlotSlide(graphics::Platform& platform, const Slide& slide) {
  GraphOptions graph = slide.graph;
  if (slide.reachesScreenEdges) {
    // The zeros in the table entry are replaced here; a surface of 800 by 600 gives 799 and 599.
    // Two separate statements fix the order of the queries, which would be open if both were
    // arguments of one function call.
    graph.area.x2 = platform.ScreenMaxX();
    graph.area.y2 = platform.ScreenMaxY();
  }
  PlotGraph(platform, slide.func, graph);
}

}  // namespace funcplot
