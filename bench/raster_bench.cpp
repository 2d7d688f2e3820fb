/*
 * Times one line or circle drawn again and again on the same page. The page is never cleared, so
 * later iterations write the same pixels over the first ones.
 */
#include <benchmark/benchmark.h>

#include "graphics/core/raster.h"

// Single primitives, to see where a frame's time goes.

namespace graphics {
namespace {

const Pen kThinPen{15, 0xFFFF, 1};
const Pen kThickPen{15, 0xFFFF, 3};

void BM_FullWidthLine(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    PlotLine(page, ClipRect{}, kThinPen, 0, 100, 799, 500);
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_FullWidthLine);

void BM_LineFromFarOutside(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    // Of the 30830 columns this line spans, only about the last 800 lie on the page.
    PlotLine(page, ClipRect{}, kThinPen, -30000, -200, 830, 450);
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_LineFromFarOutside);

void BM_Circle127(benchmark::State& state) {
  Page page;
  // Only 3 selects the thick pen; any other argument measures the thin one.
  const Pen& pen = state.range(0) == 3 ? kThickPen : kThinPen;
  for (auto _ : state) {
    PlotCircle(page, ClipRect{}, pen, 400, 300, 127);
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_Circle127)->Arg(1)->Arg(3)->ArgName("thickness");

}  // namespace
}  // namespace graphics
