#pragma once

#include <cstdint>
#include <functional>

#include "graphics/core/key_codes.h"
#include "graphics/platform/forwarding_platform.h"

namespace window_figures {

// The pointer a program sees during one frame.
struct PointerInput {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t buttons = 0;
};

// Passes every call on to the window it wraps, except input: the pointer follows a script of
// frames, and once the last frame has begun a key waits and it is Escape. The same script thus
// drives a program identically in any window. A frame begins with each SetShownPage; the first
// and the last frame call onMark(1) and onMark(frames) on the program's thread as they begin.
class ScriptedPlatform final : public graphics::ForwardingPlatform {
 public:
  using Script = std::function<PointerInput(int frame)>;
  using Mark = std::function<void(int frame)>;

  ScriptedPlatform(graphics::Platform& window, int frames, Script script, Mark onMark)
      : ForwardingPlatform(window),
        window_(window),
        frames_(frames),
        script_(std::move(script)),
        onMark_(std::move(onMark)) {}

  int FramesBegun() const { return begun_; }

  void SetShownPage(std::int16_t page) override;

  // The window's own queue is still asked, so that each frame pays what it would pay.
  bool KeyWaiting() override { return window_.KeyWaiting() || begun_ >= frames_; }
  std::uint8_t NextKey() override {
    return begun_ >= frames_ ? graphics::keys::kEscape : window_.NextKey();
  }
  std::uint16_t PointerX() override { return Pointer().x; }
  std::uint16_t PointerY() override { return Pointer().y; }
  std::uint16_t PointerButtons() override { return Pointer().buttons; }

 private:
  // The window's pointer is read too, for the same reason as its key queue.
  PointerInput Pointer();

  graphics::Platform& window_;
  const int frames_;
  Script script_;
  Mark onMark_;
  int begun_ = 0;
};

}  // namespace window_figures
