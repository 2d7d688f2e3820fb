#pragma once

#include <cstdint>

#include "graphics/page.h"
#include "graphics/palette.h"

namespace graphics {

// How lines, box outlines and circles are drawn. Bit 15 of the pattern is the first pixel of a
// line; a clear bit leaves the pixel beneath unchanged.
struct Pen {
  std::uint8_t colour = 15;
  std::uint16_t pattern = 0xFFFF;
  int thickness = 1;  // 1 or 3
};

// The 16-bit pattern of a line style: 0 solid, 1 dotted, 2 centre, 3 dashed, 4 the user pattern.
std::uint16_t PatternOfStyle(int style, std::uint16_t userPattern);

// All coordinates below are page pixels; nothing outside the clip rectangle changes.

// Both end points included; every pixel steps one along the major axis (Bresenham). A thick line
// widens each pixel by one on both sides across the major axis.
void PlotLine(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2, int y2);
// The four sides through both corners, corners in any order; the inside is untouched.
void PlotBoxOutline(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2,
                    int y2);
// Every pixel from min(x1, x2) to max(x1, x2) and min(y1, y2) to max(y1, y2), both included.
void PlotFilledBox(Page& page, const ClipRect& clip, std::uint8_t colour, int x1, int y1, int x2,
                   int y2);
// A circle outline whose leftmost, rightmost, top and bottom pixels are cx - r, cx + r, cy - r and
// cy + r; a thick circle adds one ring inside and one outside; radius 0 is one pixel.
void PlotCircle(Page& page, const ClipRect& clip, const Pen& pen, int cx, int cy, int radius);

// Writes the page as 0xAARRGGBB pixels through the palette; row y starts at out + y * pitch.
void ConvertToArgb(const Page& page, const Palette& palette, std::uint32_t* out,
                   int pitchInPixels);

}  // namespace graphics
