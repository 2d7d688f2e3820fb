#include "funcplot/graph_plotter.h"

#include <cmath>
#include <optional>

#include "funcplot/curve_jumps.h"
#include "funcplot/safe_segment.h"
#include "graphics/core/pixel_round.h"

namespace funcplot {

namespace {

constexpr std::uint8_t kAxesColour = 11;
constexpr std::uint8_t kGridColour = 7;
constexpr std::int16_t kAxesThickness = 3;

// The platform keeps only the low 16 bits of a coordinate.
std::int16_t Low16(std::int32_t value) { return static_cast<std::int16_t>(value); }

// The 32-bit difference, wrapping as the integer arithmetic of the rectangle does.
std::int32_t Span(std::int32_t low, std::int32_t high) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(high) -
                                   static_cast<std::uint32_t>(low));
}

// offset * size / range, rounded halves to even; a flat range has no scale, so everything on it
// goes to the middle of the side instead of dividing by zero.
long double ScaleToPixels(long double offset, std::int32_t size, long double range) {
  if (range == 0) return std::nearbyint(size / 2.0L);
  return std::nearbyint(offset * size / range);
}

WidePixel MapToWidePixel(const PlotFrame& frame, double x, double y) {
  return {ScaleToPixels(static_cast<long double>(x) - frame.xMin, frame.width,
                        static_cast<long double>(frame.xMax) - frame.xMin),
          ScaleToPixels(static_cast<long double>(frame.yMax) - y, frame.height,
                        static_cast<long double>(frame.yMax) - frame.yMin)};
}

void DrawSafeLine(graphics::Platform& platform, WidePixel from, WidePixel to) {
  if (auto part = ClipToSafeBox(from, to)) {
    platform.DrawLine(Low16(part->from.x), Low16(part->from.y), Low16(part->to.x),
                      Low16(part->to.y));
  }
}

// Turns the samples into MovePen and LineToPoint calls. Each segment is clipped to the safe box,
// and the pen is moved only where the polyline does not continue from where it stands: at its
// start, after a sample with no finite value, and where a clipped segment re-enters the box.
class CurvePen {
 public:
  explicit CurvePen(graphics::Platform& platform) : platform_(platform) {}

  void Break() {
    previous_.reset();
    penKnown_ = false;
  }

  void Visit(WidePixel point) {
    if (!previous_) {
      previous_ = point;
      if (const std::optional<PixelPoint> start = InsideSafeBox(point)) MoveTo(*start);
      return;
    }
    const std::optional<PixelSegment> part = ClipToSafeBox(*previous_, point);
    previous_ = point;
    if (!part) return;
    if (!penKnown_ || pen_ != part->from) MoveTo(part->from);
    platform_.LineToPoint(Low16(part->to.x), Low16(part->to.y));
    pen_ = part->to;
  }

 private:
  graphics::Platform& platform_;
  std::optional<WidePixel> previous_;  // the last sample of the unbroken piece of curve
  PixelPoint pen_{0, 0};               // where the platform's pen stands, when penKnown_
  bool penKnown_ = false;

  void MoveTo(PixelPoint point) {
    platform_.MovePen(Low16(point.x), Low16(point.y));
    pen_ = point;
    penKnown_ = true;
  }
};

void DrawAxes(graphics::Platform& platform, const PlotFrame& frame) {
  platform.SetPenStyle(graphics::kSolidLine, 0, kAxesThickness);
  DrawSafeLine(platform, MapToWidePixel(frame, frame.xMin, 0),
               MapToWidePixel(frame, frame.xMax, 0));
  DrawSafeLine(platform, MapToWidePixel(frame, 0, frame.yMin),
               MapToWidePixel(frame, 0, frame.yMax));
}

// The lowest k in [low, high] for which `reached` holds, when it holds from some k on; else none.
template <typename Predicate>
std::optional<long long> FirstReaching(long long low, long long high, Predicate reached) {
  if (low > high || !reached(high)) return std::nullopt;
  while (low < high) {
    const long long middle = low + (high - low) / 2;
    if (reached(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// Calls drawAt(k) for the integers k from first to last whose grid lines can show, given each
// line's place across the rectangle, positionOf(k), which moves monotonically with k. A line
// beyond the safe box never shows, and integers closer together than a pixel would draw the same
// line again, so only the first integer of each place is drawn: a range of billions of integers
// costs no more than the pixels it crosses.
template <typename PositionOf, typename DrawAt>
void DrawGridLines(long long first, long long last, PositionOf positionOf, DrawAt drawAt) {
  if (first > last) return;
  const long double start = positionOf(first);
  if (std::isnan(start)) return;  // then every line's place is undefined
  const long double direction = positionOf(last) < start ? -1 : 1;
  const auto along = [&](long long k) { return direction * positionOf(k); };
  std::optional<long long> k = first;
  while (k) {
    if (along(*k) < -kSafeLimit) {
      k = FirstReaching(*k + 1, last, [&](long long j) { return along(j) >= -kSafeLimit; });
      if (!k) return;
    }
    const long double place = along(*k);
    if (place > kSafeLimit) return;
    drawAt(*k);
    const auto elsewhere = [&](long long j) { return along(j) > place; };
    // Lines at least a pixel apart are the usual case: look at the next integer first.
    if (*k < last && elsewhere(*k + 1)) {
      k = *k + 1;
    } else {
      k = FirstReaching(*k + 1, last, elsewhere);
    }
  }
}

// Lines at every integer between the rounded bounds; a bound that rounds outward puts its line
// outside the rectangle, where the clipping removes it.
void DrawGrid(graphics::Platform& platform, const PlotFrame& frame) {
  platform.SetPenStyle(graphics::kDashedLine, 0, 1);
  platform.SetPenColour(graphics::PaletteColour{kGridColour});
  DrawGridLines(
      graphics::PixelRound(frame.xMin), graphics::PixelRound(frame.xMax),
      [&](long long k) { return MapToWidePixel(frame, static_cast<double>(k), frame.yMin).x; },
      [&](long long k) {
        const double x = static_cast<double>(k);
        DrawSafeLine(platform, MapToWidePixel(frame, x, frame.yMin),
                     MapToWidePixel(frame, x, frame.yMax));
      });
  DrawGridLines(
      graphics::PixelRound(frame.yMin), graphics::PixelRound(frame.yMax),
      [&](long long k) { return MapToWidePixel(frame, frame.xMin, static_cast<double>(k)).y; },
      [&](long long k) {
        const double y = static_cast<double>(k);
        DrawSafeLine(platform, MapToWidePixel(frame, frame.xMin, y),
                     MapToWidePixel(frame, frame.xMax, y));
      });
}

void DrawCurve(graphics::Platform& platform, const RealFunction& func, const PlotFrame& frame,
               std::int32_t segments, CurveBreaks breaks) {
  CurvePen pen(platform);
  const RowScale rows{frame.yMin, frame.yMax, frame.height};
  // The last sample with a finite value, when the curve has one since its last break.
  bool hasPrevious = false;
  double previousX = 0;
  double previousY = 0;
  for (long long i = 0; i == 0 || i <= segments; ++i) {
    const double x = SamplePoint(frame.xMin, frame.xMax, static_cast<std::int32_t>(i), segments);
    const double y = func(x);
    if (!std::isfinite(y)) {
      pen.Break();
      hasPrevious = false;
      continue;
    }
    if (breaks == CurveBreaks::kAlsoAtJumps && hasPrevious &&
        JumpsBetween(func, previousX, previousY, x, y, rows)) {
      pen.Break();
    }
    pen.Visit(MapToWidePixel(frame, x, y));
    hasPrevious = true;
    previousX = x;
    previousY = y;
  }
}

}  // namespace

double SamplePoint(double xMin, double xMax, std::int32_t i, std::int32_t segments) {
  if (i == 0) return xMin;
  return static_cast<double>((static_cast<long double>(xMax) - xMin) * i / segments + xMin);
}

PixelPoint MapToPixel(const PlotFrame& frame, double x, double y) {
  const WidePixel pixel = MapToWidePixel(frame, x, y);
  return {graphics::PixelRound(pixel.x), graphics::PixelRound(pixel.y)};
}

YRange FindYRange(const RealFunction& func, double xMin, double xMax, std::int32_t segments,
                  YRange fallback) {
  std::optional<YRange> found;
  for (long long i = 0; i == 0 || i <= segments; ++i) {
    const double y = func(SamplePoint(xMin, xMax, static_cast<std::int32_t>(i), segments));
    if (!std::isfinite(y)) continue;
    if (!found) {
      found = YRange{y, y};
      continue;
    }
    if (y > found->yMax) found->yMax = y;
    if (y < found->yMin) found->yMin = y;
  }
  return found.value_or(fallback);
}

void PlotGraph(graphics::Platform& platform, const RealFunction& func, const GraphOptions& graph) {
  const PlotArea& area = graph.area;
  platform.SetDrawArea(Low16(area.x1), Low16(area.y1), Low16(area.x2), Low16(area.y2), true);
  platform.ClearDrawArea();
  platform.SetPenColour(graphics::PaletteColour{kAxesColour});

  PlotFrame frame{graph.xMin,
                  graph.xMax,
                  graph.yMin,
                  graph.yMax,
                  Span(area.x1, area.x2),
                  Span(area.y1, area.y2)};
  if (graph.fitYToSamples) {
    const YRange sampled =
        FindYRange(func, graph.xMin, graph.xMax, graph.segments, {graph.yMin, graph.yMax});
    frame.yMin = sampled.yMin;
    frame.yMax = sampled.yMax;
  }
  if (graph.showAxes) DrawAxes(platform, frame);
  if (graph.showGrid) DrawGrid(platform, frame);

  platform.SetPenStyle(graphics::kSolidLine, 0, 1);
  platform.SetPenColour(graphics::PaletteColour{graph.curveColour});
  DrawCurve(platform, func, frame, graph.segments, graph.breaks);
}

}  // namespace funcplot
