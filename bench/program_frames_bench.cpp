/*
 * Times complete runs of the three programs, scripted through hooks on a headless window. Each
 * iteration builds a new window and registers its hooks before the program starts, because the run
 * call returns only when the program has ended. Opening and closing are therefore part of the
 * time, spread over the items of the run.
 */
#include <benchmark/benchmark.h>

#include "graphics/headless_window.h"
#include "life/life_screen.h"
#include "plot/funcplot_screen.h"
#include "trig/trig_study.h"

// Whole runs of each program in the headless window, so that the figures are what the programs
// themselves cost per frame or slide, without the display.

namespace {

constexpr int kFrames = 100;

void BM_LifeGameFrames(benchmark::State& state) {
  for (auto _ : state) {
    graphics::HeadlessWindow window;
    // The button is set once, at the first shown page, and no later hook releases it.
    window.AtShownPage(1,
                       [](graphics::HeadlessWindow& w) { w.SetButtons(graphics::kRightButton); });
    window.AtShownPage(kFrames, [](graphics::HeadlessWindow& w) { w.PressKey(27); });
    benchmark::DoNotOptimize(life::RunLifeGame(window));
  }
  // The count is one more than the page whose hook presses the key: 10 iterations count as 1010
  // frames.
  state.SetItemsProcessed(state.iterations() * (kFrames + 1));
  state.SetLabel("items are frames, each stepping a generation");
}
BENCHMARK(BM_LifeGameFrames)->Unit(benchmark::kMillisecond);

void BM_TrigStudyFrames(benchmark::State& state) {
  for (auto _ : state) {
    graphics::HeadlessWindow window;
    window.AtShownPage(1, [](graphics::HeadlessWindow& w) { w.MovePointer(300, 200); });
    window.AtShownPage(kFrames, [](graphics::HeadlessWindow& w) { w.PressKey(' '); });
    benchmark::DoNotOptimize(trig::RunTrigStudy(window));
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
  state.SetLabel("items are frames");
}
BENCHMARK(BM_TrigStudyFrames)->Unit(benchmark::kMillisecond);

void BM_FuncPlotSlides(benchmark::State& state) {
  for (auto _ : state) {
    graphics::HeadlessWindow window;
    // One key press is queued for each of the six key waits; the item count below must change with
    // this number.
    for (int key = 1; key <= 6; ++key) {
      window.AtNextKey(key, [](graphics::HeadlessWindow& w) { w.PressKey(' '); });
    }
    benchmark::DoNotOptimize(funcplot::RunFuncPlot(window));
  }
  state.SetItemsProcessed(state.iterations() * 6);
  state.SetLabel("items are slides");
}
BENCHMARK(BM_FuncPlotSlides)->Unit(benchmark::kMillisecond);

}  // namespace
