#pragma once

#include <cstdint>

#include "graphics/core/draw_styles.h"
#include "graphics/core/page.h"
#include "graphics/core/palette.h"

namespace graphics {

// How lines, box outlines and circles are drawn. Bit 15 of the pattern is the first pixel of a
// line; a clear bit leaves the pixel beneath unchanged.
struct Pen {
  std::uint8_t colour = 15;
  std::uint16_t pattern = 0xFFFF;
  int thickness = 1;  // 1 or 3
};

// The 16-bit pattern of a LineStyle: solid 0xFFFF, dotted 0x8888 (one pixel in four), centre
// 0xFF18 (a long dash, a gap, a dot, a gap), dashed 0xF0F0 (four on, four off), the user line's
// pattern as given; any other number is solid.
std::uint16_t PatternOfStyle(int style, std::uint16_t userPattern);

// All coordinates below are page pixels and may lie far outside the page (up to 10^9 either way;
// a far line costs only its visible steps, a circle time and memory in its radius); nothing
// outside the clip rectangle or the page changes, and a clip with x1 > x2 or y1 > y2 draws nothing.

// Both end points included; every pixel steps one along the major axis (Bresenham; the same pixels
// whichever end comes first). Pattern bit 15 - k % 16 decides the pixel k steps from (x1, y1) along
// the major axis, clipped or not. A pen of thickness t widens each pixel by t / 2 on both sides
// across the major axis: vertical spans for a line at most 45 degrees steep, horizontal ones else.
void PlotLine(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2, int y2);
// The four sides through both corners, corners in any order; the inside is untouched. Top and
// bottom run left to right, left and right sides top to bottom, each starting its own pattern;
// top and bottom reach thickness / 2 past the corners so that thick corners are square.
// A box of one row or one column is the single line from (x1, y1) to (x2, y2).
void PlotBoxOutline(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2,
                    int y2);
// Every pixel from min(x1, x2) to max(x1, x2) and min(y1, y2) to max(y1, y2), both included.
void PlotFilledBox(Page& page, const ClipRect& clip, std::uint8_t colour, int x1, int y1, int x2,
                   int y2);
// A midpoint circle outline, symmetric about both axes and diagonals, eight-connected, whose
// leftmost, rightmost, top and bottom pixels are cx - r, cx + r, cy - r and cy + r; radius 0 is one
// pixel. A thick circle (pen thickness 3) also covers the rings of radius r - 1 and r + 1 and every
// pixel between them. Always solid: the pen's pattern is ignored.
void PlotCircle(Page& page, const ClipRect& clip, const Pen& pen, int cx, int cy, int radius);

// Writes the page as 0xAARRGGBB pixels (alpha 0xFF) through the palette; row y starts at
// out + y * pitchInPixels, and pixels between the page width and the pitch are left alone.
void ConvertToArgb(const Page& page, const Palette& palette, std::uint32_t* out, int pitchInPixels);

}  // namespace graphics
