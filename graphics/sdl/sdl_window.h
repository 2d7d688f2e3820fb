#pragma once

#include <functional>

#include "graphics/platform/platform.h"

namespace graphics {

// Runs the program on a second thread while this thread, the process's main one, serves the SDL2
// window from OpenGraphWindow to CloseGraphWindow. Returns the program's exit status.
int RunInSdlWindow(const std::function<int(Platform&)>& program);

}  // namespace graphics
