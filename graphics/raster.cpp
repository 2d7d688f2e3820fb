#include "graphics/raster.h"

#include <algorithm>

// Placeholder bodies; the rasterizer replaces them.
namespace graphics {
std::uint16_t PatternOfStyle(int, std::uint16_t userPattern) { return userPattern ? 0xFFFF : 0xFFFF; }
void PlotLine(Page&, const ClipRect&, const Pen&, int, int, int, int) {}
void PlotBoxOutline(Page&, const ClipRect&, const Pen&, int, int, int, int) {}
void PlotFilledBox(Page& page, const ClipRect& clip, std::uint8_t colour, int x1, int y1, int x2,
                   int y2) {
  for (int y = std::max({y1, clip.y1, 0}); y <= std::min({y2, clip.y2}); ++y)
    for (int x = std::max({x1, clip.x1, 0}); x <= std::min({x2, clip.x2}); ++x) page.At(x, y) = colour;
}
void PlotCircle(Page&, const ClipRect&, const Pen&, int, int, int) {}
void ConvertToArgb(const Page& page, const Palette& palette, std::uint32_t* out, int pitch) {
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      Rgb c = palette[page.At(x, y)];
      out[y * pitch + x] = 0xFF000000u | c.red << 16 | c.green << 8 | c.blue;
    }
}
}  // namespace graphics
