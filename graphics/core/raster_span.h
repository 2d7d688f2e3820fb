#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "graphics/core/page.h"

// Pixel writes shared by the rasterizer's primitives; every write is clipped here, so the
// primitives may compute coordinates far outside the page.
namespace graphics::raster_detail {

// The part of the clip rectangle that lies on the page.
inline ClipRect VisiblePart(const Page& page, const ClipRect& clip) {
  return {std::max(clip.x1, 0), std::max(clip.y1, 0), std::min(clip.x2, page.width - 1),
          std::min(clip.y2, page.height - 1)};
}

inline bool IsEmpty(const ClipRect& r) { return r.x1 > r.x2 || r.y1 > r.y2; }

// Sets `length` > 0 bytes from `span` to the colour. Box rows and outline sides are short, where
// a memset call costs more than the stores: spans of 16 and more take 16-byte stores (the last one
// may overlap the one before), shorter ones two overlapping stores of the widest width that fits.
inline void FillSpan(std::uint8_t* span, std::size_t length, std::uint8_t colour) {
  const std::uint64_t eight = 0x0101010101010101ULL * colour;
  if (length >= 16) {
    std::uint8_t* const last = span + length - 16;
#if defined(__SSE2__)
    const __m128i sixteen = _mm_set1_epi8(char(colour));
    for (; span < last; span += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(span), sixteen);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(last), sixteen);
#else
    for (; span < last; span += 16) {
      std::memcpy(span, &eight, 8);
      std::memcpy(span + 8, &eight, 8);
    }
    std::memcpy(last, &eight, 8);
    std::memcpy(last + 8, &eight, 8);
#endif
  } else if (length >= 8) {
    std::memcpy(span, &eight, 8);
    std::memcpy(span + length - 8, &eight, 8);
  } else if (length >= 4) {
    const std::uint32_t four = std::uint32_t(eight);
    std::memcpy(span, &four, 4);
    std::memcpy(span + length - 4, &four, 4);
  } else if (length >= 2) {
    const std::uint16_t two = std::uint16_t(eight);
    std::memcpy(span, &two, 2);
    std::memcpy(span + length - 2, &two, 2);
  } else {
    *span = colour;
  }
}

// Sets the pixels of row y from xa to xb, both included, that lie inside the visible rectangle.
inline void FillRow(Page& page, const ClipRect& visible, long long xa, long long xb, long long y,
                    std::uint8_t colour) {
  if (y < visible.y1 || y > visible.y2) return;
  xa = std::max<long long>(xa, visible.x1);
  xb = std::min<long long>(xb, visible.x2);
  if (xa > xb) return;
  FillSpan(&page.At(int(xa), int(y)), std::size_t(xb - xa + 1), colour);
}

// Sets the pixels of column x from ya to yb, both included, that lie inside the visible rectangle.
inline void FillColumn(Page& page, const ClipRect& visible, long long x, long long ya, long long yb,
                       std::uint8_t colour) {
  if (x < visible.x1 || x > visible.x2) return;
  ya = std::max<long long>(ya, visible.y1);
  yb = std::min<long long>(yb, visible.y2);
  for (long long y = ya; y <= yb; ++y) page.At(int(x), int(y)) = colour;
}

// Sets the pixels from (xa, ya) to (xb, yb), both corners included and xa <= xb, ya <= yb, that lie
// inside the visible rectangle.
inline void FillRect(Page& page, const ClipRect& visible, long long xa, long long ya, long long xb,
                     long long yb, std::uint8_t colour) {
  xa = std::max<long long>(xa, visible.x1);
  xb = std::min<long long>(xb, visible.x2);
  ya = std::max<long long>(ya, visible.y1);
  yb = std::min<long long>(yb, visible.y2);
  if (xa > xb || ya > yb) return;
  const std::size_t width = std::size_t(page.width), length = std::size_t(xb - xa + 1);
  const std::size_t first = std::size_t(ya) * width + std::size_t(xa);
  const std::size_t end = std::size_t(yb + 1) * width;
  std::uint8_t* const pixels = page.pixels.data();
  if (length == 1) {
    // A vertical line: a store a row, four rows a turn.
    std::size_t at = first;
    for (; at + 3 * width < end; at += 4 * width) {
      pixels[at] = colour;
      pixels[at + width] = colour;
      pixels[at + 2 * width] = colour;
      pixels[at + 3 * width] = colour;
    }
    for (; at < end; at += width) pixels[at] = colour;
#if defined(__SSE2__)
  } else if (length >= 16 && length <= 32) {
    // The width of a lifegame cell: two overlapping stores a row, chosen once for all rows.
    const __m128i sixteen = _mm_set1_epi8(char(colour));
    std::size_t at = first;
    for (; at + width < end; at += 2 * width) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + at), sixteen);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + at + length - 16), sixteen);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + at + width), sixteen);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + at + width + length - 16), sixteen);
    }
    if (at < end) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + at), sixteen);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + at + length - 16), sixteen);
    }
#endif
  } else {
    for (std::size_t at = first; at < end; at += width) FillSpan(pixels + at, length, colour);
  }
}

// A one-pixel outline of the rectangle from (xa, ya) to (xb, yb), xa < xb and ya < yb, lying
// wholly inside the visible rectangle: no clipping, and both sides in one pass down the rows.
inline void OutlineInside(Page& page, int xa, int ya, int xb, int yb, std::uint8_t colour) {
  const std::size_t width = std::size_t(page.width), length = std::size_t(xb - xa + 1);
  std::uint8_t* at = &page.At(xa, ya);
  std::uint8_t* const bottom = &page.At(xa, yb);
  FillSpan(at, length, colour);
  // The sides two rows a turn.
  for (at += width; at + width < bottom; at += 2 * width) {
    at[0] = colour;
    at[length - 1] = colour;
    at[width] = colour;
    at[width + length - 1] = colour;
  }
  if (at < bottom) {
    at[0] = colour;
    at[length - 1] = colour;
  }
  FillSpan(bottom, length, colour);
}

}  // namespace graphics::raster_detail
