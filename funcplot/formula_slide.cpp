/*
 * Draws a typed formula as a graph over the whole screen and writes its text in the corner. The y
 * range is the slide's own or, failing that, is found by sampling the formula over the x range.
 */
#include "funcplot/formula_slide.h"

#include <array>

#include "funcplot/graph_plotter.h"

namespace funcplot {

namespace {

// Bright colours that stand out on black and differ from the axes (light cyan) and the grid
// (light grey).
constexpr std::array<std::int32_t, 6> kCurveColours = {14, 10, 12, 13, 15, 9};

constexpr std::int16_t kLabelSize = 2;
constexpr std::int16_t kLabelMargin = 4;

}  // namespace

std::int32_t FormulaColour(std::size_t n) { return kCurveColours[n % kCurveColours.size()]; }

PlotRange AutoscaledRange(const Formula& formula, PlotRange x) {
  const YRange sampled = FindYRange(formula, x.from, x.to, kFormulaSegments, {-10, 10});
  if (sampled.yMin < sampled.yMax) return {sampled.yMin, sampled.yMax};
  // Equal extremes would leave a range of no height, so a constant 3 is drawn from 2 to 4.
  return {static_cast<double>(sampled.yMin - 1.0L), static_cast<double>(sampled.yMax + 1.0L)};
}

void PlotFormulaSlide(graphics::Platform& platform, const FormulaSlide& slide) {
  const PlotRange y = slide.y.value_or(AutoscaledRange(slide.formula, slide.x));
  PlotGraph(platform, slide.formula,
            {.xMin = slide.x.from,
             .xMax = slide.x.to,
             .yMin = y.from,
             .yMax = y.to,
             .area = {0, 0, platform.ScreenMaxX(), platform.ScreenMaxY()},
             .segments = kFormulaSegments,
             .showGrid = true,
             .showAxes = true,
             .curveColour = static_cast<std::uint8_t>(slide.colour),
             .breaks = CurveBreaks::kAlsoAtJumps});
  // The label comes after the graph, so it lies on top of the grid and curve, and it shares the
  // curve's colour to show which formula it names.
  platform.SetTextFont(graphics::kSansSerifFont, graphics::kHorizontalText, kLabelSize);
  platform.SetTextAnchor(graphics::kLeftEnd, graphics::kCellTop);
  platform.SetPenColour(graphics::PaletteColour{static_cast<std::uint8_t>(slide.colour)});
  platform.DrawTextAt(kLabelMargin, kLabelMargin, "y = " + slide.text);
}

}  // namespace funcplot
