#include <benchmark/benchmark.h>

#include "graphics/core/page.h"
#include "graphics/core/text.h"

namespace {

constexpr const char* kCounter = "GENERATIE = 1234";

// The text of every frame of the life program, at size 2, once its glyphs are cached.
void BM_DrawCounterText(benchmark::State& state) {
  graphics::TextRenderer renderer;
  graphics::Page page;
  const graphics::TextStyle style;
  renderer.Draw(page, {}, 15, style, 0, 0, kCounter);
  for (auto _ : state) {
    renderer.Draw(page, {}, 15, style, 0, 0, kCounter);
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_DrawCounterText);

void BM_CounterTextWidth(benchmark::State& state) {
  graphics::TextRenderer renderer;
  const graphics::TextStyle style;
  benchmark::DoNotOptimize(renderer.Width(style, kCounter));
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Width(style, kCounter));
}
BENCHMARK(BM_CounterTextWidth);

}  // namespace
