#pragma once

#include <cstdint>
#include <functional>

#include "graphics/platform.h"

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
class ScriptedPlatform final : public graphics::Platform {
 public:
  using Script = std::function<PointerInput(int frame)>;
  using Mark = std::function<void(int frame)>;

  ScriptedPlatform(graphics::Platform& window, int frames, Script script, Mark onMark)
      : window_(window), frames_(frames), script_(std::move(script)), onMark_(std::move(onMark)) {}

  int FramesBegun() const { return begun_; }

  graphics::OpenStatus OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                                       std::string_view caption) override {
    return window_.OpenGraphWindow(driver, mode, caption);
  }
  void CloseGraphWindow() override { window_.CloseGraphWindow(); }
  std::int16_t ScreenMaxX() override { return window_.ScreenMaxX(); }
  std::int16_t ScreenMaxY() override { return window_.ScreenMaxY(); }
  void SetDrawPage(std::int16_t page) override { window_.SetDrawPage(page); }
  void SetShownPage(std::int16_t page) override;
  void ClearScreen() override { window_.ClearScreen(); }
  void SetDrawArea(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                   bool clip) override {
    window_.SetDrawArea(x1, y1, x2, y2, clip);
  }
  void ClearDrawArea() override { window_.ClearDrawArea(); }
  void SetPenColour(graphics::Colour colour) override { window_.SetPenColour(colour); }
  void SetPenStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness) override {
    window_.SetPenStyle(style, pattern, thickness);
  }
  void SetFillPattern(std::int16_t pattern, graphics::Colour colour) override {
    window_.SetFillPattern(pattern, colour);
  }
  void FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override {
    window_.FillBox(x1, y1, x2, y2);
  }
  void OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override {
    window_.OutlineBox(x1, y1, x2, y2);
  }
  void DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override {
    window_.DrawLine(x1, y1, x2, y2);
  }
  void MovePen(std::int16_t x, std::int16_t y) override { window_.MovePen(x, y); }
  void LineToPoint(std::int16_t x, std::int16_t y) override { window_.LineToPoint(x, y); }
  void DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) override {
    window_.DrawCircle(x, y, radius);
  }
  void SetTextFont(std::int16_t font, std::int16_t direction, std::int16_t size) override {
    window_.SetTextFont(font, direction, size);
  }
  void SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) override {
    window_.SetTextAnchor(horizontal, vertical);
  }
  void DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) override {
    window_.DrawTextAt(x, y, text);
  }

  // The window's own queue is still asked, so that each frame pays what it would pay.
  bool KeyWaiting() override { return window_.KeyWaiting() || begun_ >= frames_; }
  std::uint8_t NextKey() override { return begun_ >= frames_ ? 27 : window_.NextKey(); }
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
