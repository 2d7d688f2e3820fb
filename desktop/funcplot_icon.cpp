/*
 * Supplies the icon design for funcplot: a program name paired with a function that plots sin(x)
 * into a square of the requested size.
 */
#include <cmath>

#include "desktop/icon_design.h"
#include "funcplot/graph_plotter.h"

namespace desktop {
namespace {

// A sine wave with thick axes, by the program's own plotter.
void DrawSineGraph(graphics::Platform& platform, int size) {
  constexpr std::uint8_t kLightGreen = 10;
  // One segment for each pixel of width: at size 16 the curve advances 0.5 in x per segment.
  funcplot::PlotGraph(platform, [](double x) { return std::sin(static_cast<long double>(x)); },
                      {.xMin = -4,
                       .xMax = 4,
                       .yMin = -1.3,
                       .yMax = 1.3,
                       .area = {0, 0, size - 1, size - 1},
                       .segments = size,
                       .showAxes = true,
                       .curveColour = kLightGreen});
}

}  // namespace

const IconDesign kIconDesign{"funcplot", DrawSineGraph};

}  // namespace desktop
