#pragma once

#include <vector>

#include "app/command_line.h"
#include "graphics/sdl/sdl_window.h"

namespace app {

// The largest --scale taken: the window would be 12,800 pixels wide.
inline constexpr int kLargestScale = 16;

// --scale N and --fullscreen, which every program takes: each sets its part of the settings.
std::vector<Option> WindowOptions(graphics::SdlWindowSettings& settings);

}  // namespace app
