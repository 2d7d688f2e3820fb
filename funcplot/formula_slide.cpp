#include "funcplot/formula_slide.h"

#include <array>

#include "funcplot/graph_plotter.h"

namespace funcplot {

namespace {

// Bright colours that stand out on black and differ from the axes (light cyan) and the grid
// (light grey).
constexpr std::array<std::int32_t, 6> kCurveColours = {14, 10, 12, 13, 15, 9};

constexpr std::int16_t kLabelFont = 3;
constexpr std::int16_t kLabelSize = 2;
constexpr std::int16_t kLabelMargin = 4;

}  // namespace

std::int32_t FormulaColour(std::size_t n) { return kCurveColours[n % kCurveColours.size()]; }

PlotRange AutoscaledRange(const Formula& formula, PlotRange x) {
  const YRange sampled = FindYRange(formula, x.from, x.to, kFormulaSegments, {-10, 10});
  if (sampled.yMin < sampled.yMax) return {sampled.yMin, sampled.yMax};
  return {static_cast<double>(sampled.yMin - 1.0L), static_cast<double>(sampled.yMax + 1.0L)};
}

void PlotFormulaSlide(graphics::Platform& platform, const FormulaSlide& slide) {
  const PlotRange y = slide.y.value_or(AutoscaledRange(slide.formula, slide.x));
  PlotGraph(platform, slide.formula, 0, slide.x.from, slide.x.to, y.from, y.to, 0, 0,
            platform.ScreenMaxX(), platform.ScreenMaxY(), kFormulaSegments, 1, 1, slide.colour,
            CurveBreaks::kAlsoAtJumps);
  platform.SetTextFont(kLabelFont, 0, kLabelSize);
  platform.SetTextAnchor(0, 0);
  platform.SetPenColour(graphics::PaletteColour{static_cast<std::uint8_t>(slide.colour)});
  platform.DrawTextAt(kLabelMargin, kLabelMargin, "y = " + slide.text);
}

}  // namespace funcplot
