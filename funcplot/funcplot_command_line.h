#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/picture_options.h"
#include "funcplot/formula_slide.h"
#include "funcplot/funcplot_screen.h"
#include "graphics/platform/platform.h"

namespace funcplot {

// What funcplot's arguments ask for.
struct FuncPlotRequest {
  std::vector<std::string> formulas;  // as typed, in order
  std::optional<PlotRange> x;         // --x
  std::optional<PlotRange> y;         // --y
  std::string xText;                  // --x and --y as typed
  std::string yText;
  app::PictureFiles pictures;         // --png, --gif: pictures instead of the window
  std::size_t firstSlide = 0;         // --slide, counting from 0: the slide shown first
  std::vector<FormulaSlide> slides;   // the formulas read, once the arguments are
};

// funcplot's options and its FORMULA arguments; once they are read, finish reads each formula,
// or names the first that fails and where, in one line. The pictures of --png are written by
// FuncPlotCommandLineWithPictures (funcplot_pictures.h).
app::CommandLine FuncPlotCommandLine(FuncPlotRequest& request);

// The request's slides: the formulas' when there are any, otherwise the six graphs.
std::vector<SlideDrawing> SlideDrawingsOf(const FuncPlotRequest& request);

// What a --png path holds in place of a slide's number.
inline constexpr std::string_view kSlideNumber = "%d";

// Where the n-th slide's picture goes (counting from 1): "%d" in the path becomes n. Without
// "%d" all slides go to the path itself as one sheet.
std::string SlidePicturePath(const std::string& path, int n);

}  // namespace funcplot
