// What the page's controls ask of the programs' own geometry, so that the page never repeats
// their arithmetic: trigstudy's pointer x for an angle (the angle slider), lifegame's cell pixels
// (the cell cursor's highlight and its click).
#include <emscripten.h>

#include <cstdint>

#include "lifegame/cell_geometry.h"
#include "trigstudy/trig_scene.h"
#include "trigstudy/trigstudy_command_line.h"

namespace {

// One column's (or row's) pixels: its first and last, and its middle, where a click takes it.
struct CellPixels {
  std::int32_t first, last, middle;
};
CellPixels cellPixels;

}  // namespace

extern "C" {

// The pointer x whose angle lies nearest the degrees, as trigstudy's --angle picks it.
EMSCRIPTEN_KEEPALIVE int tg_trig_pointer_x(double degrees) {
  return trigstudy::PointerXNearestAngle(trigstudy::kMaxX,
                                         static_cast<double>(degrees * trigstudy::kPi / 180));
}

// The pixels of column (or row) index of lifegame's board on the 800-pixel surface; null for an
// index off the board.
EMSCRIPTEN_KEEPALIVE const CellPixels* tg_life_cell(int index) {
  if (index < 0 || index >= lifegame::kBoardSize) return nullptr;
  const lifegame::PixelBox box = lifegame::PixelsOf(
      lifegame::BoxOfCell(lifegame::CellSize(lifegame::kLastColumn), index, index));
  cellPixels = {box.x1, box.x2, lifegame::CellMiddle(index)};
  return &cellPixels;
}
}
