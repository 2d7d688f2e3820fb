#pragma once

#include <cstdint>

namespace graphics::baked_glyphs {

// The table that glyph_bake writes and the browser build reads, little-endian throughout:
//   Header; the characters with a glyph of their own, ascending (uint32 each);
//   for each text size 1 .. 10 its SizeMetrics as three int32;
//   for each size, an Entry per character in that order and one more for .notdef;
//   the bitmaps, one bit per pixel, most significant first, rows padded to whole bytes.
inline constexpr char kMagic[4] = {'T', 'G', 'G', '1'};
inline constexpr int kSizes = 10;

struct Header {
  char magic[4];
  std::uint32_t characterCount;
};

struct Entry {
  std::int16_t left, top, width, rows, advance, unused;
  std::uint32_t bitmapOffset;  // from the start of the bitmaps
};
static_assert(sizeof(Entry) == 16);

}  // namespace graphics::baked_glyphs
