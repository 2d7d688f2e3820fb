#include <algorithm>
#include <climits>
#include <vector>

#include "graphics/core/raster.h"
#include "graphics/core/raster_span.h"

namespace graphics {

using raster_detail::FillRow;
using raster_detail::FillSpan;
using raster_detail::IsEmpty;
using raster_detail::VisiblePart;

namespace {

// The columns a circle lights in one row, as offsets from the centre column on one side.
struct RowReach {
  int nearest;
  int farthest;
};

// For each row offset 0 to radius, the columns that the midpoint circle of that radius lights on
// its right-hand side; the circle is symmetric, so this describes all of it. Each row's lit
// columns are contiguous, because the walk steps one pixel at a time. `rows` holds radius + 1
// entries.
void MidpointCircleRows(int radius, RowReach* rows) {
  std::fill(rows, rows + radius + 1, RowReach{INT_MAX, -1});
  auto light = [rows](int row, int column) {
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
}

// The rows of a circle, kept on the stack for the small circles that programs draw by the dozen a
// frame, and on the heap only for large ones.
class CircleRows {
 public:
  explicit CircleRows(int radius) {
    if (radius >= kOnStack) large_.resize(std::size_t(radius) + 1);
    rows_ = radius >= kOnStack ? large_.data() : small_;
    MidpointCircleRows(radius, rows_);
  }
  CircleRows(const CircleRows&) = delete;
  CircleRows& operator=(const CircleRows&) = delete;
  const RowReach& operator[](int row) const { return rows_[row]; }

 private:
  static constexpr int kOnStack = 64;
  RowReach small_[kOnStack];
  std::vector<RowReach> large_;
  RowReach* rows_;
};

}  // namespace

void PlotCircle(Page& page, const ClipRect& clip, const Pen& pen, int cx, int cy, int radius) {
  const ClipRect visible = VisiblePart(page, clip);
  if (IsEmpty(visible) || radius < 0) return;
  // A thick circle is the band from the inner ring's nearest pixels to the outer ring's farthest
  // ones, so that no pixel between the rings is left out.
  const int widen = pen.thickness / 2;
  const int outerRadius = radius + widen, innerRadius = radius - widen;
  const CircleRows outer(outerRadius);
  // A thin circle's inner ring is the circle itself, so only a thick one walks a second ring.
  const bool innerRing = widen > 0 && innerRadius >= 0;
  const CircleRows inner(innerRing ? innerRadius : 0);
  // A circle wholly visible, as the programs' circles are, needs no clipping row by row.
  const bool inside = 0LL + cx - outerRadius >= visible.x1 &&
                      0LL + cx + outerRadius <= visible.x2 &&
                      0LL + cy - outerRadius >= visible.y1 && 0LL + cy + outerRadius <= visible.y2;
  for (int row = 0; row <= outerRadius; ++row) {
    const int farthest = outer[row].farthest;
    const int nearest = widen == 0                        ? outer[row].nearest
                        : innerRing && row <= innerRadius ? inner[row].nearest
                                                          : 0;
    for (long long y : {0LL + cy - row, 0LL + cy + row}) {
      if (inside && nearest <= farthest) {
        const std::size_t length = std::size_t(farthest - nearest + 1);
        FillSpan(&page.At(cx + nearest, int(y)), length, pen.colour);
        FillSpan(&page.At(cx - farthest, int(y)), length, pen.colour);
      } else {
        FillRow(page, visible, 0LL + cx + nearest, 0LL + cx + farthest, y, pen.colour);
        FillRow(page, visible, 0LL + cx - farthest, 0LL + cx - nearest, y, pen.colour);
      }
      if (row == 0) break;
    }
  }
}

}  // namespace graphics
