#include <cstdlib>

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

}  // namespace

void PlotLine(Page& page, const ClipRect& clip, const Pen& pen, int x1, int y1, int x2, int y2) {
  const ClipRect visible = VisiblePart(page, clip);
  if (IsEmpty(visible)) return;
  // Solid horizontal and vertical lines, the bulk of grids and box outlines, are plain fills.
  if ((y1 == y2 || x1 == x2) && pen.pattern == 0xFFFF) {
    const long long halfWidth = pen.thickness / 2;
    if (y1 == y2) {
      raster_detail::FillRect(page, visible, std::min(x1, x2), y1 - halfWidth, std::max(x1, x2),
                              y1 + halfWidth, pen.colour);
    } else {
      raster_detail::FillRect(page, visible, x1 - halfWidth, std::min(y1, y2), x1 + halfWidth,
                              std::max(y1, y2), pen.colour);
    }
    return;
  }
  const bool xMajor = std::llabs(0LL + x2 - x1) >= std::llabs(0LL + y2 - y1);
  const MajorAxisLine line =
      xMajor ? AlongMajorAxis(x1, y1, x2, y2) : AlongMajorAxis(y1, x1, y2, x2);
  const long long majorLow = xMajor ? visible.x1 : visible.y1;
  const long long majorHigh = xMajor ? visible.x2 : visible.y2;
  const long long minorLow = xMajor ? visible.y1 : visible.x1;
  const long long minorHigh = xMajor ? visible.y2 : visible.x2;

  // Only the steps whose major coordinate is visible are walked, so a line far outside is cheap.
  const long long first = std::max(0LL, majorLow - line.start);
  const long long last = std::min(line.length, majorHigh - line.start);
  if (first > last) return;

  // Bresenham's error term, started at step `first` exactly where the full walk would have it.
  // From the first step, the common case, that is offset 0 and error `length` without a division.
  const long long twiceLength = std::max(2 * line.length, 1LL);
  const long long numerator = 2 * first * line.minorLength + line.length;
  long long offset = first == 0 ? 0 : numerator / twiceLength;
  long long error = first == 0 ? line.length : numerator % twiceLength;

  if (pen.thickness == 1 && pen.pattern == 0xFFFF) {
    // Thin solid slanted lines, the programs' curves and arcs: one pixel a step, no pattern test,
    // walked by a pointer that moves one pixel along the major axis a step and one along the minor
    // axis when the error term says so.
    const long long width = page.width;
    const long long majorStep = xMajor ? 1 : width,
                    minorStep = (xMajor ? width : 1) * line.minorSign;
    long long minor = line.minorStart + line.minorSign * offset;
    long long major = line.start + first;
    const long long lastMajor = line.start + last;
    // The minor coordinate moves monotonically, so when both ends of the walk are visible, so is
    // every pixel between them. A walk to the line's end ends on its end point.
    const long long lastOffset = last == line.length
                                     ? line.minorLength
                                     : (2 * last * line.minorLength + line.length) / twiceLength;
    const long long lastMinor = line.minorStart + line.minorSign * lastOffset;
    if (std::min(minor, lastMinor) >= minorLow && std::max(minor, lastMinor) <= minorHigh) {
      std::uint8_t* at =
          page.pixels.data() + (xMajor ? minor * width + major : major * width + minor);
      for (; major <= lastMajor; ++major, at += majorStep) {
        *at = pen.colour;
        error += 2 * line.minorLength;
        if (error >= twiceLength) {
          error -= twiceLength;
          at += minorStep;
        }
      }
      return;
    }
    for (; major <= lastMajor; ++major) {
      if (minor >= minorLow && minor <= minorHigh)
        page.pixels[std::size_t(xMajor ? minor * width + major : major * width + minor)] =
            pen.colour;
      error += 2 * line.minorLength;
      if (error >= twiceLength) {
        error -= twiceLength;
        minor += line.minorSign;
      }
    }
    return;
  }

  // The pattern counts steps from (x1, y1), which is the walk's end when the walk was reversed.
  const bool reversed = (xMajor ? x1 : y1) != line.start;
  const int halfWidth = pen.thickness / 2;
  for (long long i = first; i <= last; ++i) {
    const long long fromFirstEnd = reversed ? line.length - i : i;
    if (pen.pattern >> (15 - fromFirstEnd % 16) & 1) {
      const long long major = line.start + i;
      const long long minor = line.minorStart + line.minorSign * offset;
      for (long long m = std::max(minor - halfWidth, minorLow);
           m <= std::min(minor + halfWidth, minorHigh); ++m) {
        if (xMajor)
          page.At(int(major), int(m)) = pen.colour;
        else
          page.At(int(m), int(major)) = pen.colour;
      }
    }
    error += 2 * line.minorLength;
    if (error >= twiceLength) {
      error -= twiceLength;
      ++offset;
    }
  }
}

}  // namespace graphics
