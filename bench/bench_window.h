#pragma once

#include <functional>
#include <utility>

#include "graphics/headless/headless_window.h"

namespace bench {

// The headless window with one callback at every shown-page switch, the frame boundary of both
// frame loops, so that a benchmark can drive input and its own timing from inside a program's run.
class BenchWindow : public graphics::HeadlessWindow {
 public:
  using FrameHook = std::function<void(BenchWindow&, int frame)>;

  explicit BenchWindow(FrameHook hook) : hook_(std::move(hook)) { LimitFrames(kNoFrameLimit); }

  void SetShownPage(std::int16_t page) override {
    HeadlessWindow::SetShownPage(page);
    hook_(*this, ShownPageCalls());
  }

 private:
  static constexpr int kNoFrameLimit = 1 << 30;
  FrameHook hook_;
};

}  // namespace bench
