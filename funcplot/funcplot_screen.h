#pragma once

#include "graphics/platform/platform.h"

namespace funcplot {

inline constexpr char kCaption[] = "GRAFICE DE FUNCTII";

// Shows the six graphs one after another on the shown page, each until one key code arrives,
// clearing each before the next; closes the window after the sixth. Returns the exit status:
// 0, or 1 when the window cannot be opened.
int RunFuncPlot(graphics::Platform& platform);

}  // namespace funcplot
