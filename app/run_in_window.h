#pragma once

#include <functional>

#include "app/command_line.h"
#include "graphics/platform/platform.h"

namespace app {

// A program's whole main: reads the command line (the program's options and the window's --scale
// and --fullscreen), then runs the program in the SDL2 window, which shows the program's icon, or
// writes its pictures without a window when the arguments ask for them.
int RunInWindow(int argc, char** argv, const CommandLine& commandLine,
                const std::function<int(graphics::Platform&)>& program);

}  // namespace app
