/*
 * Supplies the icon design for lifegame: the program's name paired with DrawGlider, which draws a
 * small board of boxes, filled for live cells and outlined for the others.
 */
#include "desktop/icon_design.h"
#include "graphics/core/colour.h"

namespace desktop {
namespace {

using graphics::Platform;

// A glider on a 5 x 5 patch of the board, cells as the program draws them.
void DrawGlider(Platform& platform, int size) {
  constexpr int kCells = 5;
  constexpr bool kLive[kCells][kCells] = {{false, false, false, false, false},
                                          {false, false, true, false, false},
                                          {false, false, false, true, false},
                                          {false, true, true, true, false},
                                          {false, false, false, false, false}};
  // Five need not divide size, so the cell keeps its fraction (3.2 pixels at size 16) and each
  // edge is rounded from its own multiple.
  const long double cell = static_cast<long double>(size) / kCells;
  platform.SetPenStyle(graphics::kSolidLine, 0, 1);
  platform.SetPenColour(graphics::kRed);
  platform.SetFillPattern(graphics::kSolidFill, graphics::kCyan);
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) {
      const std::int16_t x1 = IconPixel(column * cell), y1 = IconPixel(row * cell);
      // The far edge stops a pixel short of the next cell, so that two neighbouring boxes never
      // share a border line.
      const std::int16_t x2 = IconPixel((column + 1) * cell - 1);
      const std::int16_t y2 = IconPixel((row + 1) * cell - 1);
      if (kLive[row][column]) {
        platform.FillBox(x1, y1, x2, y2);
      } else {
        platform.OutlineBox(x1, y1, x2, y2);
      }
    }
  }
}

}  // namespace

const IconDesign kIconDesign{"lifegame", DrawGlider};

}  // namespace desktop
