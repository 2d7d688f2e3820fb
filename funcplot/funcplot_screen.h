#pragma once

#include <functional>
#include <utility>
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

// Slides shown as RunFuncPlot shows the six: each until one key code arrives, cleared before the
// next, the window closed after the last. Run takes the platform alone, as the browser build's
// Asyncify list expects of every function that a program's turn can be inside.
// The show may start at a later slide (counting from 0); those before it are left out.
class SlideShow {
 public:
  explicit SlideShow(std::vector<SlideDrawing> slides, std::size_t first = 0)
      : slides_(std::move(slides)), shown_(first) {}
  int Run(graphics::Platform& platform);
  // The slide on show (counting from 0), or the first to be shown before Run draws it.
  std::size_t Shown() const { return shown_; }

 private:
  std::vector<SlideDrawing> slides_;
  std::size_t shown_;
};

}  // namespace funcplot
