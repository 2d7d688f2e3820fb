// Runs funcplot without a display and writes its six slides, each scaled to half size, as one
// grid of three by two: funcplot_picture <path.png>.
#include <cstdio>
#include <string>
#include <vector>

#include "funcplot/funcplot_screen.h"
#include "graphics/core/page.h"
#include "graphics/headless/headless_window.h"
#include "graphics/headless/png_file.h"

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kGap = 4;
// PasteHalved turns two pixels each way into one, so half the surface's sides is exactly what it
// fills.
constexpr int kSmallWidth = graphics::kSurfaceWidth / 2;
constexpr int kSmallHeight = graphics::kSurfaceHeight / 2;
constexpr graphics::Rgb kGapColour{84, 84, 84};

// The plain sum of the channels serves to rank pixels and nothing else: the grey of the gaps would
// count 252.
int Brightness(graphics::Rgb c) { return c.red + c.green + c.blue; }

// Each 2 x 2 block keeps its brightest pixel, so that one-pixel lines survive the halving.
void PasteHalved(const std::vector<graphics::Rgb>& slide, std::vector<graphics::Rgb>& grid,
                 int gridWidth, int left, int top) {
  for (int y = 0; y < kSmallHeight; ++y) {
    for (int x = 0; x < kSmallWidth; ++x) {
      graphics::Rgb best{0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // For x = 1 and y = 0 these are columns 2 and 3 of rows 0 and 1.
          const graphics::Rgb c = slide[(2 * y + dy) * graphics::kSurfaceWidth + 2 * x + dx];
          // Strictly brighter, so the first pixel wins a tie and a black block stays black.
          if (Brightness(c) > Brightness(best)) best = c;
        }
      }
      grid[(top + y) * gridWidth + left + x] = best;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: funcplot_picture <path.png>\n");
    return 2;
  }
  // With a surface of 800 x 600 the grid is 3 * 400 + 2 * 4 = 1208 wide and 2 * 300 + 4 = 604
  // high.
  const int width = kColumns * kSmallWidth + (kColumns - 1) * kGap;
  const int height = kRows * kSmallHeight + (kRows - 1) * kGap;
  // Starts out in the gap colour throughout; the slides then cover all but the gaps.
  std::vector<graphics::Rgb> grid(std::size_t(width) * height, kGapColour);

  graphics::HeadlessWindow window;
  for (int slide = 1; slide <= kColumns * kRows; ++slide) {
    // The slide number is captured by value because the loop has moved on when the callback runs.
    // The grid is captured by reference and outlives the run.
    window.AtNextKey(slide, [&, slide](graphics::HeadlessWindow& w) {
      const int column = (slide - 1) % kColumns;
      const int row = (slide - 1) / kColumns;
      PasteHalved(w.ShownPicture(), grid, width, column * (kSmallWidth + kGap),
                  row * (kSmallHeight + kGap));
      w.PressKey(' ');
    });
  }
  // The callbacks run inside this call, so the grid is complete only after it returns.
  if (funcplot::RunFuncPlot(window) != 0) return 1;
  graphics::WritePng(argv[1], width, height, grid);
  return 0;
}
