#include <climits>
#include <vector>

#include "graphics/core/raster.h"
#include "graphics/core/raster_span.h"

namespace graphics {

using raster_detail::FillRow;
using raster_detail::IsEmpty;
using raster_detail::VisiblePart;

namespace {

// The columns a circle lights in one row, as offsets from the centre column on one side.
struct RowReach {
  int nearest = INT_MAX;
  int farthest = -1;
};

// For each row offset 0 to radius, the columns that the midpoint circle of that radius lights on
// its right-hand side; the circle is symmetric, so this describes all of it. Each row's lit
// columns are contiguous, because the walk steps one pixel at a time.
std::vector<RowReach> MidpointCircleRows(int radius) {
  std::vector<RowReach> rows(std::size_t(radius) + 1);
  auto light = [&rows](int row, int column) {
    rows[row].nearest = std::min(rows[row].nearest, column);
    rows[row].farthest = std::max(rows[row].farthest, column);
  };
  // One eighth of the circle, from (radius, 0) up to the diagonal; mirroring gives the next eighth.
  long long x = radius, y = 0, decision = 1 - radius;
  while (x >= y) {
    light(int(y), int(x));
    light(int(x), int(y));
    ++y;
    if (decision < 0) {
      decision += 2 * y + 1;
    } else {
      --x;
      decision += 2 * (y - x) + 1;
    }
  }
  return rows;
}

}  // namespace

void PlotCircle(Page& page, const ClipRect& clip, const Pen& pen, int cx, int cy, int radius) {
  const ClipRect visible = VisiblePart(page, clip);
  if (IsEmpty(visible) || radius < 0) return;
  // A thick circle is the band from the inner ring's nearest pixels to the outer ring's farthest
  // ones, so that no pixel between the rings is left out.
  const int widen = pen.thickness / 2;
  const int outerRadius = radius + widen, innerRadius = radius - widen;
  const std::vector<RowReach> outer = MidpointCircleRows(outerRadius);
  const std::vector<RowReach> inner =
      innerRadius >= 0 ? MidpointCircleRows(innerRadius) : std::vector<RowReach>{};
  for (int row = 0; row <= outerRadius; ++row) {
    const int farthest = outer[row].farthest;
    const int nearest = row < int(inner.size()) ? inner[row].nearest : 0;
    for (long long y : {0LL + cy - row, 0LL + cy + row}) {
      FillRow(page, visible, 0LL + cx + nearest, 0LL + cx + farthest, y, pen.colour);
      FillRow(page, visible, 0LL + cx - farthest, 0LL + cx - nearest, y, pen.colour);
      if (row == 0) break;
    }
  }
}

}  // namespace graphics
