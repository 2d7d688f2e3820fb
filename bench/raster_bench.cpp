#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "graphics/raster.h"

namespace graphics {
namespace {

const Pen kThinPen{15, 0xFFFF, 1};
const Pen kThickPen{15, 0xFFFF, 3};

// A frame of the Life screen: clear the page, then 50 x 50 squares of 16 pixels sharing their
// edges, half filled and half outlined; the lower rows fall below the page and are clipped.
void BM_LifeLikeFrame(benchmark::State& state) {
  Page page;
  const ClipRect clip;
  for (auto _ : state) {
    std::fill(page.pixels.begin(), page.pixels.end(), 0);
    for (int row = 0; row < 50; ++row)
      for (int column = 0; column < 50; ++column) {
        const int x = column * 16, y = row * 16;
        if ((row + column) % 2)
          PlotFilledBox(page, clip, 11, x, y, x + 16, y + 16);
        else
          PlotBoxOutline(page, clip, kThinPen, x, y, x + 16, y + 16);
      }
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_LifeLikeFrame);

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
    PlotLine(page, ClipRect{}, kThinPen, -30000, -200, 830, 450);
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_LineFromFarOutside);

void BM_Circle127(benchmark::State& state) {
  Page page;
  const Pen& pen = state.range(0) == 3 ? kThickPen : kThinPen;
  for (auto _ : state) {
    PlotCircle(page, ClipRect{}, pen, 400, 300, 127);
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_Circle127)->Arg(1)->Arg(3)->ArgName("thickness");

void BM_ConvertPageToArgb(benchmark::State& state) {
  Page page;
  for (std::size_t i = 0; i < page.pixels.size(); ++i) page.pixels[i] = std::uint8_t(i * 7);
  std::vector<std::uint32_t> out(std::size_t(page.width) * page.height);
  for (auto _ : state) {
    ConvertToArgb(page, DefaultPalette(), out.data(), page.width);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ConvertPageToArgb);

}  // namespace
}  // namespace graphics
