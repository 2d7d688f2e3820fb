/*
 * Compares each row of the page with a saved copy of its indices, converts the rows that differ
 * and refreshes their copy, so that copy and buffer stay in step. A changed buffer, pitch, palette
 * or size makes the copy useless, so everything is converted and saved anew.
 */
#include "graphics/core/argb_mirror.h"

#include <algorithm>
#include <cstring>

#include "graphics/core/raster.h"
#include "graphics/core/raster_argb.h"

namespace graphics {

RowSpan ArgbMirror::Update(const Page& page, const Palette& palette, std::uint32_t* out,
                           int pitchInPixels) {
  const std::size_t width = std::size_t(page.width);
  if (out != out_ || pitchInPixels != pitch_ || palette != palette_ || page.width != width_ ||
      written_.size() != page.pixels.size()) {
    ConvertToArgb(page, palette, out, pitchInPixels);
    written_ = page.pixels;
    out_ = out;
    pitch_ = pitchInPixels;
    width_ = page.width;
    palette_ = palette;
    return {0, page.height - 1};
  }
  const raster_detail::ArgbRows rows(raster_detail::FastestArgbPath(), palette);
  // Starts past the last row, so that the first changed row always wins the min below.
  RowSpan span{page.height, -1};
  for (int y = 0; y < page.height; ++y) {
    const std::uint8_t* source = page.pixels.data() + y * width;
    std::uint8_t* written = written_.data() + y * width;
    if (std::memcmp(source, written, width) == 0) continue;
    // Rows are taken top to bottom, so the row above already shows the page's row above.
    std::uint32_t* target = out + std::ptrdiff_t(y) * pitchInPixels;
    rows.Convert(source, target, page.width, y > 0 ? source - width : nullptr,
                 target - pitchInPixels);
    std::memcpy(written, source, width);
    span.first = std::min(span.first, y);
    span.last = y;
  }
  // With no change, span is still {height, -1}; callers get the plain empty {0, -1} instead.
  return span.Empty() ? RowSpan{} : span;
}

}  // namespace graphics
