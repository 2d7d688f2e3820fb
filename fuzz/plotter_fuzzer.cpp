// PlotGraph with any parameters: NaN and infinite bounds and values, flat ranges, segments from
// -1 to 100,000, rectangles of any corners, functions that return garbage. The page is covered
// with a pattern first; afterwards every pixel outside the rectangle the platform was handed (the
// low 16 bits of each corner) must still hold it, and the call must end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "funcplot/graph_plotter.h"
#include "fuzz/byte_reader.h"
#include "fuzz/require.h"
#include "graphics/core/palette.h"
#include "graphics/headless/headless_window.h"

namespace {

using graphics::kSurfaceHeight;
using graphics::kSurfaceWidth;

// A bound: mostly small or well-known values so that pictures appear, sometimes any 64 bits.
double ReadBound(fuzz::ByteReader& in) {
  constexpr double kSpecial[] = {0.0,
                                 -0.0,
                                 1e-300,
                                 1e300,
                                 -1e300,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest(),
                                 std::numeric_limits<double>::denorm_min(),
                                 2147483647.5,
                                 -2147483648.5,
                                 1e9,
                                 -1e9};
  switch (in.Below(4)) {
    case 0:
      return in.RawDouble();
    case 1:
      return kSpecial[in.Below(std::size(kSpecial))];
    default:
      return in.InRange(-400, 400) / 8.0;
  }
}

// A rectangle corner: mostly on or near the surface, sometimes any 32-bit value.
std::int32_t ReadCorner(fuzz::ByteReader& in) {
  if (in.Below(5) == 0) return in.I32();
  return in.InRange(-100, 900);
}

std::int32_t ReadSegments(fuzz::ByteReader& in) {
  switch (in.Below(8)) {
    case 0:
      return in.InRange(-1, 100000);
    default:
      return in.InRange(-1, 300);
  }
}

// Pure functions, one of them from a table of values the fuzzer chose: the same x always gives
// the same y.
funcplot::RealFunction ReadFunction(fuzz::ByteReader& in) {
  const std::uint32_t kind = in.Below(6);
  std::vector<double> table(1 + in.Below(8));
  for (double& value : table) value = ReadBound(in);
  switch (kind) {
    case 0:
      return [table](double) { return table[0]; };
    case 1:
      return [](double x) { return x; };
    case 2:
      return [scale = table[0]](double x) { return std::sin(x) * scale; };
    case 3:
      return [](double x) { return std::exp(x); };
    case 4:
      return [](double x) { return 1.0 / x; };
    default:
      return [table](double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        bits ^= bits >> 29;
        bits *= 0x9E3779B97F4A7C15u;
        return table[(bits >> 40) % table.size()];
      };
  }
}

// Every pixel of page 0 a colour that nothing in a plot draws.
constexpr std::uint8_t kBackdrop = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  const funcplot::RealFunction func = ReadFunction(in);
  // Flags were ints once, on only at 1: the corpus keeps its meaning.
  const bool fitYToSamples = (in.Below(4) == 0 ? in.I32() : in.Below(3)) == 1;
  const double xMin = ReadBound(in), xMax = ReadBound(in), yMin = ReadBound(in),
               yMax = ReadBound(in);
  const std::int32_t areaX1 = ReadCorner(in), areaY1 = ReadCorner(in), areaX2 = ReadCorner(in),
                     areaY2 = ReadCorner(in);
  const std::int32_t segments = ReadSegments(in);
  const bool showGrid = (in.Below(4) == 0 ? in.I32() : in.Below(2)) == 1;
  const bool showAxes = (in.Below(4) == 0 ? in.I32() : in.Below(2)) == 1;
  const auto curveColour = static_cast<std::uint8_t>(in.I32());

  // The window lives across inputs: making one costs more than most plots; opening resets it.
  static graphics::HeadlessWindow window;
  std::int16_t driver = graphics::kDriver256Colours, mode = graphics::kMode800x600;
  window.OpenGraphWindow(driver, mode, "PLOT");
  window.SetFillPattern(graphics::kSolidFill, graphics::PaletteColour{kBackdrop});
  window.FillBox(0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1);

  funcplot::PlotGraph(window, func,
                      {.xMin = xMin,
                       .xMax = xMax,
                       .yMin = yMin,
                       .yMax = yMax,
                       .fitYToSamples = fitYToSamples,
                       .area = {areaX1, areaY1, areaX2, areaY2},
                       .segments = segments,
                       .showGrid = showGrid,
                       .showAxes = showAxes,
                       .curveColour = curveColour});

  // The platform sees the low 16 bits of each corner; corners in either order bound the pixels
  // that may change.
  const int x1 = std::int16_t(areaX1), y1 = std::int16_t(areaY1);
  const int x2 = std::int16_t(areaX2), y2 = std::int16_t(areaY2);
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  // Page 0 is drawn on and shown; its picture goes into a buffer kept across inputs, since a
  // fresh copy of a page per input costs more under the sanitizers than most plots.
  static std::vector<std::uint32_t> picture(std::size_t(kSurfaceWidth) * kSurfaceHeight);
  window.CopyShownArgb(picture.data(), kSurfaceWidth);
  const graphics::Rgb backdrop = graphics::DefaultPalette()[kBackdrop];
  const std::uint32_t shownBackdrop = 0xFF000000u | std::uint32_t(backdrop.red) << 16 |
                                      std::uint32_t(backdrop.green) << 8 | backdrop.blue;
  for (int y = 0; y < kSurfaceHeight; ++y) {
    for (int x = 0; x < kSurfaceWidth; ++x) {
      const bool inside = x >= left && x <= right && y >= top && y <= bottom;
      if (!inside) {
        fuzz::Require(picture[std::size_t(y) * kSurfaceWidth + x] == shownBackdrop,
                      "a plot changed a pixel outside");
      }
    }
  }
  return 0;
}
