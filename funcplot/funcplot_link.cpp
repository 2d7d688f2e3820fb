/*
 * Puts the state of a slide show into words, as a link's query and as a sentence. ShareQuery
 * repeats the formulas and ranges as typed, while StatusText formats the parsed bounds and takes
 * the curve's name from the fixed table or from the formula. Both are given the slide counting
 * from 0 and write it counting from 1.
 */
#include "funcplot/funcplot_link.h"

#include <array>
#include <cstdio>

#include "app/page_address.h"
#include "funcplot/slide_table.h"

namespace funcplot {

namespace {

// The six graphs in words, in the order they are shown.
constexpr std::array<const char*, 6> kGraphDescriptions = {
    "a log wave, cos(2x) - sin(ln|x|) + x cos(x)",
    "a product wave, sin(3x) cos(2x) x cos(x)",
    "a cubic, 5x^3 - 3x^2 - 4x - 100, over the whole window",
    "the sine, sin(x)",
    "a root wave, cos(2x) sqrt|x| x cos(x)",
    "the exponential, e^x",
};

// A bound as a person reads it: "-10", "0.6", "6.283".
std::string Bound(double value) {
  char text[32];
  // Four significant digits without trailing zeros: 2 pi gives 6.283. Even a long result such as
  // -1.235e-308 fits well within the buffer.
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

std::string RangeText(const char* axis, double from, double to) {
  return std::string(axis) + " from " + Bound(from) + " to " + Bound(to);
}

}  // namespace

std::string ShareQuery(const FuncPlotRequest& request, std::size_t shown) {
  std::string query = "funcplot";
  // Each formula gets an f of its own in the order typed, since slide numbers and colours follow
  // that order.
  for (const std::string& formula : request.formulas) query += "&f=" + app::QueryValue(formula);
  if (!request.xText.empty()) query += "&x=" + app::QueryValue(request.xText);
  if (!request.yText.empty()) query += "&y=" + app::QueryValue(request.yText);
  // A show starts at the first slide anyway, so the number is left out for it; shown = 1 gives
  // slide=2.
  if (shown > 0) query += "&slide=" + std::to_string(shown + 1);
  return query;
}

std::string StatusText(const FuncPlotRequest& request, std::size_t shown) {
  std::string text;
  if (request.slides.empty()) {
    // A position past the end is held to the last slide. The same index reads kGraphDescriptions,
    // so that table needs one entry for each of Slides(), in the same order.
    const std::size_t n = std::min(shown, Slides().size() - 1);
    const Slide& slide = Slides()[n];
    text = "Graph " + std::to_string(n + 1) + " of " + std::to_string(Slides().size()) + ": " +
           kGraphDescriptions[n] + ", " + RangeText("x", slide.graph.xMin, slide.graph.xMax) +
           ", " +
           (slide.graph.fitYToSamples ? std::string("y fitted to the curve")
                                      : RangeText("y", slide.graph.yMin, slide.graph.yMax));
  } else {
    // There is at least one slide in this branch, so the subtraction cannot wrap around.
    const std::size_t n = std::min(shown, request.slides.size() - 1);
    const FormulaSlide& slide = request.slides[n];
    text = "Graph " + std::to_string(n + 1) + " of " + std::to_string(request.slides.size()) +
           ": y = " + slide.text + ", " + RangeText("x", slide.x.from, slide.x.to) + ", " +
           (slide.y ? RangeText("y", slide.y->from, slide.y->to) : "y fitted to the curve");
  }
  return text;
}

}  // namespace funcplot
