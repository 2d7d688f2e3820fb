#include "funcplot/slide_table.h"

#include "funcplot/graph_plotter.h"
#include "funcplot/plotted_functions.h"

namespace funcplot {

const std::array<Slide, 6>& Slides() {
  // The y ranges of the autoscaled slides are replaced by the sampled ones when drawn.
  static const std::array<Slide, 6> slides{{
      {LogWave, 1, -10, 10, -20, 20, 0, 0, 300, 400, 200, 1, 1, 11},
      {ProductWave, 1, -3, 3, -0.6, 0.6, 0, 0, 300, 400, 200, 1, 1, 12},
      {Cubic, 0, -10, 10, -1000, 1000, 0, 0, 0, 0, 200, 0, 1, 10, true},
      {Sine, 1, -5, 5, -20, 10, 0, 0, 400, 400, 100, 1, 1, 5},
      {RootWave, 1, -20, 20, -10, 10, 0, 0, 639, 200, 400, 0, 1, 3},
      {Exponential, 0, -10, 10, -500, 500, 0, 0, 639, 479, 100, 0, 0, 4},
  }};
  return slides;
}

void PlotSlide(graphics::Platform& platform, const Slide& slide) {
  std::int32_t areaX2 = slide.areaX2;
  std::int32_t areaY2 = slide.areaY2;
  if (slide.reachesScreenEdges) {
    areaX2 = platform.ScreenMaxX();
    areaY2 = platform.ScreenMaxY();
  }
  PlotGraph(platform, slide.func, slide.autoScale, slide.xMin, slide.xMax, slide.yMin, slide.yMax,
            slide.areaX1, slide.areaY1, areaX2, areaY2, slide.segments, slide.showGrid,
            slide.showAxes, slide.curveColour);
}

}  // namespace funcplot
