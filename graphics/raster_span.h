#pragma once

#include <algorithm>
#include <cstdint>

#include "graphics/page.h"

// Pixel writes shared by the rasterizer's primitives; every write is clipped here, so the
// primitives may compute coordinates far outside the page.
namespace graphics::raster_detail {

// The part of the clip rectangle that lies on the page.
inline ClipRect VisiblePart(const Page& page, const ClipRect& clip) {
  return {std::max(clip.x1, 0), std::max(clip.y1, 0), std::min(clip.x2, page.width - 1),
          std::min(clip.y2, page.height - 1)};
}

inline bool IsEmpty(const ClipRect& r) { return r.x1 > r.x2 || r.y1 > r.y2; }

// Sets the pixels of row y from xa to xb, both included, that lie inside the visible rectangle.
inline void FillRow(Page& page, const ClipRect& visible, long long xa, long long xb, long long y,
                    std::uint8_t colour) {
  if (y < visible.y1 || y > visible.y2) return;
  xa = std::max<long long>(xa, visible.x1);
  xb = std::min<long long>(xb, visible.x2);
  if (xa > xb) return;
  std::uint8_t* row = &page.At(0, int(y));
  std::fill(row + xa, row + xb + 1, colour);
}

}  // namespace graphics::raster_detail
