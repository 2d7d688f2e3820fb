#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>
#include <variant>

#include "funcplot/formula.h"
#include "funcplot/formula_slide.h"
#include "funcplot/graph_plotter.h"
#include "graphics/headless/headless_window.h"

namespace {

funcplot::FormulaSlide SlideOf(const std::string& text) {
  return {text, std::get<funcplot::Formula>(funcplot::Formula::Parse(text)),
          funcplot::kDefaultXRange, std::nullopt, funcplot::FormulaColour(0)};
}

// One formula's slide as funcplot draws it, autoscaled; the count is the formula's evaluations
// per slide: 401 samples twice (range, then curve) and what the jump test adds.
void FormulaSlide(benchmark::State& state, const std::string& text) {
  graphics::HeadlessWindow window;
  std::int16_t driver = graphics::kDriver256Colours;
  std::int16_t mode = graphics::kMode800x600;
  window.OpenGraphWindow(driver, mode, "BENCH");
  funcplot::FormulaSlide slide = SlideOf(text);
  long evaluations = 0;
  const funcplot::Formula formula = slide.formula;
  const auto counted = [&](double x) {
    ++evaluations;
    return formula(x);
  };
  const funcplot::PlotRange y = funcplot::AutoscaledRange(formula, slide.x);
  funcplot::PlotGraph(window, counted,
                      {.xMin = slide.x.from,
                       .xMax = slide.x.to,
                       .yMin = y.from,
                       .yMax = y.to,
                       .area = {0, 0, 799, 599},
                       .segments = funcplot::kFormulaSegments,
                       .showGrid = true,
                       .showAxes = true,
                       .curveColour = 14,
                       .breaks = funcplot::CurveBreaks::kAlsoAtJumps});
  state.counters["evaluations"] = static_cast<double>(evaluations + funcplot::kFormulaSegments + 1);
  for (auto _ : state) funcplot::PlotFormulaSlide(window, slide);
}
BENCHMARK_CAPTURE(FormulaSlide, sinc, std::string("sin(x)/x"));
BENCHMARK_CAPTURE(FormulaSlide, tan, std::string("tan(x)"));
BENCHMARK_CAPTURE(FormulaSlide, fast_sine, std::string("sin(40*x)"));
BENCHMARK_CAPTURE(FormulaSlide, steps, std::string("rint(x)"));

// One evaluation of a parsed formula, against the same function compiled in.
void FormulaEvaluation(benchmark::State& state) {
  const funcplot::Formula formula = SlideOf("sin(x)/x").formula;
  double x = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formula(x));
    x += 1e-9;
  }
}
BENCHMARK(FormulaEvaluation);

// The same evaluation by muparser, which read the formulas before our reader and now checks it.
void FormulaEvaluationMuparser(benchmark::State& state) {
  double x = 0.5;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  parser.SetExpr("sin(x)/x");
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.Eval());
    x += 1e-9;
  }
}
BENCHMARK(FormulaEvaluationMuparser);

// Reading a formula of the pupils' notation, from the text to the program.
void FormulaReading(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(funcplot::Formula::Parse("2x² - 3|x| + √(x+1)"));
}
BENCHMARK(FormulaReading);

}  // namespace
