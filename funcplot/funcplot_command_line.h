#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/picture_options.h"
#include "funcplot/formula_slide.h"
#include "funcplot/funcplot_screen.h"
#include "graphics/headless/headless_window.h"
#include "graphics/platform/platform.h"

namespace funcplot {

// What funcplot's arguments ask for.
struct FuncPlotRequest {
  std::vector<std::string> formulas;  // as typed, in order
  std::optional<PlotRange> x;         // --x
  std::optional<PlotRange> y;         // --y
  app::PictureFiles pictures;         // --png, --gif: pictures instead of the window
  std::vector<FormulaSlide> slides;   // the formulas read, once the arguments are
};

// funcplot's options and its FORMULA arguments; once they are read, finish reads each formula,
// or names the first that fails and where, in one line.
app::CommandLine FuncPlotCommandLine(FuncPlotRequest& request);

// The request's slides: the formulas' when there are any, otherwise the six graphs.
std::vector<SlideDrawing> SlideDrawingsOf(const FuncPlotRequest& request);

// Where the n-th slide's picture goes (counting from 1): "%d" in the path becomes n. Without
// "%d" all slides go to the path itself as one sheet.
std::string SlidePicturePath(const std::string& path, int n);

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
