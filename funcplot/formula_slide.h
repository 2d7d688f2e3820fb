#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "funcplot/formula.h"
#include "funcplot/plot_range.h"
#include "graphics/platform/platform.h"

namespace funcplot {

// One of the user's graphs: the formula over the whole surface.
struct FormulaSlide {
  std::string text;  // as typed
  Formula formula;
  PlotRange x;
  std::optional<PlotRange> y;  // none: autoscaled
  std::int32_t colour;         // palette index of the curve and its label
};

inline constexpr PlotRange kDefaultXRange{-10, 10};
// Samples across the surface's 800 columns: a segment every two columns.
inline constexpr std::int32_t kFormulaSegments = 400;

// The palette colour of the n-th formula's curve, counting from 0, in this order and then again:
// yellow, light green, light red, light magenta, white, light blue.
std::int32_t FormulaColour(std::size_t n);

// The y range an autoscaled formula is drawn over: its smallest and largest sampled values, one
// unit wider each way when they are equal (a constant's curve would lie on the axis), and -10 to
// 10 when no sample has a value.
PlotRange AutoscaledRange(const Formula& formula, PlotRange x);

// Draws the graph as PlotGraph does over the whole surface, as the third of the six slides: grid
// and axes, kFormulaSegments segments, the curve also broken at poles and steps between samples.
// Then writes "y = <text>" in the curve's colour at the top-left corner. Leaves the drawing area
// on the whole surface.
void PlotFormulaSlide(graphics::Platform& platform, const FormulaSlide& slide);

}  // namespace funcplot
