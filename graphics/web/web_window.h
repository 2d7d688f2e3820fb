#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/core/key_translation.h"
#include "graphics/platform/idle_pacing.h"
#include "graphics/platform/surface_platform.h"

namespace graphics {

// The window in a browser tab: the surface is shown on an 800 x 600 canvas by the page's script,
// which also delivers keys and the pointer. Everything runs on the tab's one thread, so the
// program gives the browser a turn from the calls it makes anyway: SetShownPage and KeyWaiting
// after each slice of kSliceMilliseconds, NextKey whenever it has to wait, SetShownPage also
// while a repeated picture waits for input (IdlePacing).
class WebWindow : public SurfacePlatform {
 public:
  static constexpr double kSliceMilliseconds = 4;

  OpenStatus OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                             std::string_view caption) override;
  void CloseGraphWindow() override;
  void SetShownPage(std::int16_t page) override;
  void DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) override;
  bool KeyWaiting() override;
  std::uint8_t NextKey() override;

  // Input from the page's handlers, between the program's turns. KeyDown tells whether the key
  // gave the program codes, so that the page keeps the browser's own use of it away.
  bool KeyDown(std::string_view key, std::string_view code, bool ctrl, bool alt);
  void PointerMoved(int x, int y, std::uint16_t buttons) {
    Pointer().Set(x, y, buttons);
    ++inputs_;
  }

  // The shown page as RGBA bytes for the canvas when it changed since the last call, else null.
  const std::uint8_t* PictureIfChanged();
  // SetShownPage calls since the window opened: the program's frames.
  std::uint32_t Frames() const { return frames_; }

 private:
  void ShownPictureChanged() override { pictureChanged_ = true; }
  void YieldIfSliceOver();
  void Yield();

  KeyTranslator translator_;
  std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(kSurfaceWidth * kSurfaceHeight);
  double sliceStart_ = 0;
  std::uint32_t frames_ = 0;
  bool pictureChanged_ = true;
  std::uint64_t inputs_ = 0;      // pointer messages and keys that gave codes
  std::uint64_t inputsSeen_ = 0;  // as of the last SetShownPage
  std::size_t keysSeen_ = 0;      // codes in the queue then
  IdlePacing pacing_;
};

// The tab's one window, which the page's script talks to.
WebWindow& TheWebWindow();

}  // namespace graphics
