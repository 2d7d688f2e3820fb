#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "graphics/core/raster.h"
#include "graphics/core/raster_span.h"

namespace graphics {

using raster_detail::IsEmpty;
using raster_detail::VisiblePart;

namespace {

// A line seen along its major axis: pixel i (0 to length) sits at major coordinate start + i and
// minor coordinate minorStart + minorSign * offset(i), where offset(i) is the nearest integer to
// i * minorLength / length, halves going away from the start.
struct MajorAxisLine {
  long long start, minorStart, length, minorLength, minorSign;
};

MajorAxisLine AlongMajorAxis(long long major1, long long minor1, long long major2,
                             long long minor2) {
  // Always walk towards the larger major coordinate, so that both directions give the same pixels.
  if (major2 < major1) {
    std::swap(major1, major2);
    std::swap(minor1, minor2);
  }
  return {major1, minor1, major2 - major1, std::llabs(minor2 - minor1), minor2 < minor1 ? -1 : 1};
}

// Solid horizontal and vertical lines, the bulk of grids and box outlines, are plain fills.
void PlotStraightSolidLine(Page& page, const ClipRect& visible, const Pen& pen, int x1, int y1,
                           int x2, int y2) {
  const long long halfWidth = pen.thickness / 2;
  if (y1 == y2) {
    raster_detail::FillRect(page, visible, std::min(x1, x2), y1 - halfWidth, std::max(x1, x2),
                            y1 + halfWidth, pen.colour);
  } else {
    raster_detail::FillRect(page, visible, x1 - halfWidth, std::min(y1, y2), x1 + halfWidth,
                            std::max(y1, y2), pen.colour);
  }
}

// The visible steps first ... last of a line's walk along its major axis, with the visible range
// of each axis and Bresenham's error term as the full walk would have it at step `first`.
struct LineWalk {
  MajorAxisLine line;
  bool xMajor;
  long long majorLow, majorHigh, minorLow, minorHigh;
  long long first, last;
  long long twiceLength, offset, error;
};

std::optional<LineWalk> VisibleWalk(const ClipRect& visible, int x1, int y1, int x2, int y2) {
  LineWalk walk;
  walk.xMajor = std::llabs(0LL + x2 - x1) >= std::llabs(0LL + y2 - y1);
  walk.line = walk.xMajor ? AlongMajorAxis(x1, y1, x2, y2) : AlongMajorAxis(y1, x1, y2, x2);
  walk.majorLow = walk.xMajor ? visible.x1 : visible.y1;
  walk.majorHigh = walk.xMajor ? visible.x2 : visible.y2;
  walk.minorLow = walk.xMajor ? visible.y1 : visible.x1;
  walk.minorHigh = walk.xMajor ? visible.y2 : visible.x2;

  // Only the steps whose major coordinate is visible are walked, so a line far outside is cheap.
  const MajorAxisLine& line = walk.line;
  walk.first = std::max(0LL, walk.majorLow - line.start);
  walk.last = std::min(line.length, walk.majorHigh - line.start);
  if (walk.first > walk.last) return std::nullopt;

  // From the first step, the common case, the error term starts at offset 0 and error `length`
  // without a division.
  walk.twiceLength = std::max(2 * line.length, 1LL);
  const long long numerator = 2 * walk.first * line.minorLength + line.length;
  walk.offset = walk.first == 0 ? 0 : numerator / walk.twiceLength;
  walk.error = walk.first == 0 ? line.length : numerator % walk.twiceLength;
  return walk;
}

// Thin solid slanted lines, the programs' curves and arcs: one pixel a step, no pattern test,
// walked by a pointer that moves one pixel along the major axis a step and one along the minor
// axis when the error term says so.
void PlotThinSolidLine(Page& page, LineWalk walk, std::uint8_t colour) {
  const MajorAxisLine& line = walk.line;
  const bool xMajor = walk.xMajor;
  const long long width = page.width;
  const long long majorStep = xMajor ? 1 : width, minorStep = (xMajor ? width : 1) * line.minorSign;
  long long minor = line.minorStart + line.minorSign * walk.offset;
  long long major = line.start + walk.first;
  const long long lastMajor = line.start + walk.last;
  long long error = walk.error;
  // The minor coordinate moves monotonically, so when both ends of the walk are visible, so is
  // every pixel between them. A walk to the line's end ends on its end point.
  const long long lastOffset =
      walk.last == line.length
          ? line.minorLength
          : (2 * walk.last * line.minorLength + line.length) / walk.twiceLength;
  const long long lastMinor = line.minorStart + line.minorSign * lastOffset;
  if (std::min(minor, lastMinor) >= walk.minorLow && std::max(minor, lastMinor) <= walk.minorHigh) {
    std::uint8_t* at =
        page.pixels.data() + (xMajor ? minor * width + major : major * width + minor);
    for (; major <= lastMajor; ++major, at += majorStep) {
      *at = colour;
      error += 2 * line.minorLength;
      if (error >= walk.twiceLength) {
        error -= walk.twiceLength;
        at += minorStep;
      }
    }
    return;
  }
  for (; major <= lastMajor; ++major) {
    if (minor >= walk.minorLow && minor <= walk.minorHigh)
      page.pixels[std::size_t(xMajor ? minor * width + major : major * width + minor)] = colour;
    error += 2 * line.minorLength;
    if (error >= walk.twiceLength) {
      error -= walk.twiceLength;
      minor += line.minorSign;
    }
  }
}

// Any pen: each step's pattern bit decides, and a visible step widens across the major axis.
// The pattern counts steps from the line's first end, which is the walk's end when the walk was
// reversed.
void PlotPatternedLine(Page& page, LineWalk walk, const Pen& pen, bool reversed) {
  const MajorAxisLine& line = walk.line;
  const int halfWidth = pen.thickness / 2;
  long long offset = walk.offset;
  long long error = walk.error;
  for (long long i = walk.first; i <= walk.last; ++i) {
    const long long fromFirstEnd = reversed ? line.length - i : i;
    if (pen.pattern >> (15 - fromFirstEnd % 16) & 1) {
      const long long major = line.start + i;
      const long long minor = line.minorStart + line.minorSign * offset;
      for (long long m = std::max(minor - halfWidth, walk.minorLow);
           m <= std::min(minor + halfWidth, walk.minorHigh); ++m) {
        if (walk.xMajor)
          page.At(int(major), int(m)) = pen.colour;
        else
          page.At(int(m), int(major)) = pen.colour;
      }
    }
    error += 2 * line.minorLength;
    if (error >= walk.twiceLength) {
      error -= walk.twiceLength;
      ++offset;
    }
  }
}

}  // namespace

void PlotLine(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2, int y2) {
  const ClipRect visible = VisiblePart(page, clip);
  if (IsEmpty(visible)) return;
  const bool solid = pen.pattern == 0xFFFF;
  if ((y1 == y2 || x1 == x2) && solid)
    return PlotStraightSolidLine(page, visible, pen, x1, y1, x2, y2);
  const std::optional<LineWalk> walk = VisibleWalk(visible, x1, y1, x2, y2);
  if (!walk) return;
  if (pen.thickness == 1 && solid) return PlotThinSolidLine(page, *walk, pen.colour);
  const bool reversed = (walk->xMajor ? x1 : y1) != walk->line.start;
  PlotPatternedLine(page, *walk, pen, reversed);
}

}  // namespace graphics
