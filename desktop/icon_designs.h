#pragma once

#include <string_view>

#include "graphics/platform/platform.h"

namespace desktop {

// The programs whose icons are drawn here, in the order of their names.
inline constexpr std::string_view kIconPrograms[] = {"lifegame", "trigstudy", "funcplot"};

// Draws the program's icon into the size x size square at the surface's top-left corner, in the
// program's own colours on black, from the window's start state. Draws nothing for another name.
//   lifegame: a glider on a 5 x 5 patch of the board, cells as the program draws them;
//   trigstudy: the unit circle with an angle, its radius, cosine and sine;
//   funcplot: a sine wave with thick axes, by the program's own plotter.
void DrawIcon(graphics::Platform& platform, std::string_view program, int size);

}  // namespace desktop
