/*
 * Supplies line patterns and draws box outlines and filled boxes, cut to the visible part of the
 * page. An outline tries the cheap plain-box route first, goes through PlotLine when it is flat or
 * patterned, and otherwise becomes four filled bands.
 */
#include "graphics/core/raster.h"

#include "graphics/core/raster_box.h"
#include "graphics/core/raster_span.h"

namespace graphics {

using raster_detail::FillRect;
using raster_detail::IsEmpty;
using raster_detail::VisiblePart;

std::uint16_t PatternOfStyle(int style, std::uint16_t userPattern) {
  switch (style) {
    case kDottedLine:
      return 0x8888;
    case kCentreLine:
      return 0xFF18;
    case kDashedLine:
      return 0xF0F0;
    case kUserLine:
      return userPattern;
    default:
      return 0xFFFF;
  }
}

void PlotBoxOutline(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2,
                    int y2) {
  const ClipRect visible = VisiblePart(page, clip);
  // A false return has drawn nothing, so the general cases below start from an untouched page.
  if (PlotPlainBoxOutline(page, visible, pen, x1, y1, x2, y2)) return;
  // The corners go on unsorted, because a pattern starts at (x1, y1).
  if (x1 == x2 || y1 == y2) {
    PlotLine(page, clip, pen, x1, y1, x2, y2);
    return;
  }
  // 64 bits keep the sums with the reach in the solid case from overflowing.
  const long long left = std::min(x1, x2), right = std::max(x1, x2);
  const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int reach = pen.thickness / 2;
  if (pen.pattern != 0xFFFF) {
    // With thickness 3 and columns 10 to 20, this runs from 9 to 21, so pattern bit 15 falls on
    // column 9.
    PlotLine(page, clip, pen, int(left - reach), int(top), int(right + reach), int(top));
    PlotLine(page, clip, pen, int(left - reach), int(bottom), int(right + reach), int(bottom));
    PlotLine(page, clip, pen, int(left), int(top), int(left), int(bottom));
    PlotLine(page, clip, pen, int(right), int(top), int(right), int(bottom));
    return;
  }
  // A solid outline is the same pixels as its four solid sides: two bands of rows, two of columns,
  // all within the box widened by the reach, which may miss the visible part altogether.
  if (IsEmpty(visible) || right + reach < visible.x1 || left - reach > visible.x2 ||
      bottom + reach < visible.y1 || top - reach > visible.y2)
    return;
  FillRect(page, visible, left - reach, top - reach, right + reach, top + reach, pen.colour);
  FillRect(page, visible, left - reach, bottom - reach, right + reach, bottom + reach, pen.colour);
  // The sides need no reach up or down, since the bands above already cover the corners: for
  // corners (10, 10) and (20, 20) and thickness 3, the top band fills rows 9 to 11.
  FillRect(page, visible, left - reach, top, left + reach, bottom, pen.colour);
  FillRect(page, visible, right - reach, top, right + reach, bottom, pen.colour);
}

void PlotFilledBox(Page& page, const ClipRect& clip, std::uint8_t colour, int x1, int y1, int x2,
                   int y2) {
  const ClipRect visible = VisiblePart(page, clip);
  if (IsEmpty(visible)) return;
  // Sorting each axis separately accepts any two opposite corners.
  FillRect(page, visible, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
           colour);
}

}  // namespace graphics
