#pragma once

#include "app/command_line.h"
#include "funcplot/funcplot_command_line.h"
#include "graphics/headless/headless_window.h"

// The desktop's pictures of funcplot: PNG and GIF files, which the browser build does not write.
namespace funcplot {

// funcplot's command line, whose --png and --gif write the slides.
app::CommandLine FuncPlotCommandLineWithPictures(FuncPlotRequest& request);

// The slides drawn in the headless window as the window shows them, written as PNG: one file per
// slide when the path holds "%d", else one sheet of them, three across, full size, 4 pixels of
// dark grey between them. Returns 0, or 1 with one line on stderr when a file cannot be written.
int WriteSlidePictures(graphics::HeadlessWindow& window, const FuncPlotRequest& request);

// How long each slide of a --gif stays without --delay.
inline constexpr int kSlideMs = 2000;

// The slides as an animated GIF, one frame each, each the picture --png writes of it. Returns 0,
// or 1 with one line on stderr when the file cannot be written.
int WriteSlideAnimation(graphics::HeadlessWindow& window, const FuncPlotRequest& request);

}  // namespace funcplot
