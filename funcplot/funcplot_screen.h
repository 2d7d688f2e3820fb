#pragma once

#include <functional>
#include <vector>

#include "graphics/platform/platform.h"

namespace funcplot {

inline constexpr char kCaption[] = "GRAFICE DE FUNCTII";

// Shows the six graphs one after another on the shown page, each until one key code arrives,
// clearing each before the next; closes the window after the sixth. Returns the exit status:
// 0, or 1 when the window cannot be opened.
int RunFuncPlot(graphics::Platform& platform);

// Draws one slide, leaving the drawing area on the rectangle it drew in, nothing outside it.
using SlideDrawing = std::function<void(graphics::Platform&)>;

// The six graphs, as RunFuncPlot shows them.
std::vector<SlideDrawing> FixedSlideDrawings();

// Shows the slides as RunFuncPlot shows the six: each until one key code arrives, clearing it
// before the next, and closes the window after the last.
int RunSlides(graphics::Platform& platform, const std::vector<SlideDrawing>& slides);

}  // namespace funcplot
