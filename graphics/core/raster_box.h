#pragma once

#include <algorithm>
#include <cstdint>

#include "graphics/core/raster.h"
#include "graphics/core/raster_span.h"

namespace graphics {

// The boxes a frame draws by the thousand (lifegame's cells, trigstudy's grid), drawn with no
// clipping to set up. `visible` must lie on the page, as VisiblePart gives it. Each draws exactly
// the pixels of PlotBoxOutline or PlotFilledBox and returns true when the box is such a box, and
// otherwise draws nothing and returns false. Inline, because the platform calls them once a box:
// reaching them through PlotBoxOutline's out-of-line call measured 8 to 14 % slower on whole
// frames.

// A thin solid pen, more than one row and one column, wholly inside `visible`; corners in any
// order.
inline bool PlotPlainBoxOutline(Page& page, const ClipRect& visible, const Pen& pen, int x1, int y1,
                                int x2, int y2) {
  if (pen.thickness / 2 != 0 || pen.pattern != 0xFFFF) return false;
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom || left < visible.x1 || right > visible.x2 ||
      top < visible.y1 || bottom > visible.y2) {
    return false;
  }
  raster_detail::OutlineInside(page, left, top, right, bottom, pen.colour);
  return true;
}

// Corners in order (x1 <= x2, y1 <= y2), wholly inside `visible`.
inline bool PlotPlainFilledBox(Page& page, const ClipRect& visible, std::uint8_t colour, int x1,
                               int y1, int x2, int y2) {
  if (x1 > x2 || y1 > y2 || x1 < visible.x1 || x2 > visible.x2 || y1 < visible.y1 ||
      y2 > visible.y2) {
    return false;
  }
  raster_detail::FillRect(page, visible, x1, y1, x2, y2, colour);
  return true;
}

}  // namespace graphics
