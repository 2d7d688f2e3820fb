/*
 * Fills and outlines boxes on a page of palette indices, picks line patterns and converts a page
 * to ARGB. Outlines go through PlotLine and fills through FillRow, which clips, so corners may lie
 * far outside the page.
 */
#include "graphics/raster.h"

#include <array>

#include "graphics/raster_span.h"

namespace graphics {

using raster_detail::FillRow;
using raster_detail::IsEmpty;
using raster_detail::VisiblePart;

// Codes outside 1 to 4 give a solid line. 0x8888 sets one pixel in four, starting with the first.
std::uint16_t PatternOfStyle(int style, std::uint16_t userPattern) {
  switch (style) {
    case 1:
      return 0x8888;
    case 2:
      return 0xFF18;
    case 3:
      return 0xF0F0;
    case 4:
      return userPattern;
    default:
      return 0xFFFF;
  }
}

void PlotBoxOutline(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2,
                    int y2) {
  if (x1 == x2 || y1 == y2) {
    PlotLine(page, clip, pen, x1, y1, x2, y2);
    return;
  }
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  // PlotLine widens only across a line, so the horizontal sides run on to fill the corners: by 1
  // for thickness 3, by 0 for thickness 1.
  const int reach = pen.thickness / 2;
  PlotLine(page, clip, pen, left - reach, top, right + reach, top);
  PlotLine(page, clip, pen, left - reach, bottom, right + reach, bottom);
  PlotLine(page, clip, pen, left, top, left, bottom);
  PlotLine(page, clip, pen, right, top, right, bottom);
}

void PlotFilledBox(Page& page, const ClipRect& clip, std::uint8_t colour, int x1, int y1, int x2,
                   int y2) {
  const ClipRect visible = VisiblePart(page, clip);
  if (IsEmpty(visible)) return;
  // Clamping the rows first keeps the loop within the page's height even for huge boxes.
  const int top = std::max(std::min(y1, y2), visible.y1);
  const int bottom = std::min(std::max(y1, y2), visible.y2);
  for (int y = top; y <= bottom; ++y)
    FillRow(page, visible, std::min(x1, x2), std::max(x1, x2), y, colour);
}

void ConvertToArgb(const Page& page, const Palette& palette, std::uint32_t* out,
                   int pitchInPixels) {
  // One entry for each value a pixel byte can take, so no index needs a range check.
  std::array<std::uint32_t, 256> argb;
  for (int i = 0; i < 256; ++i) {
    const Rgb c = palette[i];
    argb[i] = 0xFF000000u | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
  }
  for (int y = 0; y < page.height; ++y) {
    const std::uint8_t* source = page.pixels.data() + std::size_t(y) * page.width;
    std::uint32_t* target = out + std::ptrdiff_t(y) * pitchInPixels;
    for (int x = 0; x < page.width; ++x) target[x] = argb[source[x]];
  }
}

}  // namespace graphics
