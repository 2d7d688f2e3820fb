#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "graphics/platform/platform.h"

namespace graphics {

// How the SDL2 window shows the 800 x 600 surface.
struct SdlWindowSettings {
  // Each surface pixel as a scale x scale block; 0 picks the largest whole factor whose window,
  // with its frame, fits in the display's usable area (in full screen: in the whole screen).
  int scale = 0;
  // The picture centred on black over the whole screen.
  bool fullscreen = false;
  // The window's icon: iconSize x iconSize 0xAARRGGBB pixels, row by row; none when empty.
  std::span<const std::uint32_t> icon;
  int iconSize = 0;
};

// Runs the program on a second thread while this thread, the process's main one, serves the SDL2
// window from OpenGraphWindow to CloseGraphWindow. Returns the program's exit status.
int RunInSdlWindow(const std::function<int(Platform&)>& program,
                   const SdlWindowSettings& settings = {});

}  // namespace graphics
