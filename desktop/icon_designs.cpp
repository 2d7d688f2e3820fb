/*
 * Draws the icons of three programs, chosen by name: DrawIcon compares the name and passes the
 * platform and size on to the matching drawing function. Each drawing derives its geometry from
 * size, so one function serves small and large icons. The glider and the circle work in long
 * double and round to pixels last, setting their own pen, while the sine wave is left to the
 * plotter.
 */
#include "desktop/icon_designs.h"

#include <cmath>
#include <cstdint>

#include "funcplot/graph_plotter.h"
#include "graphics/core/colour.h"
#include "graphics/core/pixel_round.h"

namespace desktop {
namespace {

using graphics::Platform;

std::int16_t Pixel(long double value) {
  return static_cast<std::int16_t>(graphics::PixelRound(value));
}

// Lines one pixel wide look faint from 48 pixels up.
std::int16_t LineThickness(int size) { return size >= 48 ? 3 : 1; }

void DrawGlider(Platform& platform, int size) {
  constexpr int kCells = 5;
  constexpr bool kLive[kCells][kCells] = {{false, false, false, false, false},
                                          {false, false, true, false, false},
                                          {false, false, false, true, false},
                                          {false, true, true, true, false},
                                          {false, false, false, false, false}};
  // Kept as a fraction because size need not divide by five: at size 16 a cell is 3.2 pixels wide.
  // Rounding each edge from its own multiple keeps errors from adding up across the board.
  const long double cell = static_cast<long double>(size) / kCells;
  platform.SetPenStyle(graphics::kSolidLine, 0, 1);
  platform.SetPenColour(graphics::kRed);
  platform.SetFillPattern(graphics::kSolidFill, graphics::kCyan);
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) {
      const std::int16_t x1 = Pixel(column * cell), y1 = Pixel(row * cell);
      // Each box ends one pixel before the next cell starts, so neighbours do not share a border.
      // At size 64, before rounding, column 1 spans 12.8 to 24.6 and column 2 starts at 25.6.
      const std::int16_t x2 = Pixel((column + 1) * cell - 1), y2 = Pixel((row + 1) * cell - 1);
      if (kLive[row][column]) {
        platform.FillBox(x1, y1, x2, y2);
      } else {
        platform.OutlineBox(x1, y1, x2, y2);
      }
    }
  }
}

void DrawUnitCircle(Platform& platform, int size) {
  // Pixels run from 0 to size - 1, so the middle of a 64-pixel square is 31.5, not 32.
  const long double centre = (size - 1) / 2.0L;
  const long double radius = size * 0.4L;
  const long double angle = 0.9L;  // about 52 degrees: cosine and sine both clearly seen
  const std::int16_t c = Pixel(centre), last = static_cast<std::int16_t>(size - 1);
  const std::int16_t pointX = Pixel(centre + radius * std::cos(angle));
  // Rows grow downwards, so the sine is subtracted to put the point above the horizontal axis. At
  // size 64 it lies near column 47, row 11.
  const std::int16_t pointY = Pixel(centre - radius * std::sin(angle));
  platform.SetPenStyle(graphics::kSolidLine, 0, 1);
  platform.SetPenColour(graphics::kWhite);
  platform.DrawLine(0, c, last, c);
  platform.DrawLine(c, 0, c, last);
  platform.SetPenColour(graphics::kLightGrey);
  platform.DrawCircle(c, c, Pixel(radius));
  // The coloured lines come after the axes because the cosine line lies on the horizontal axis and
  // would otherwise be painted over.
  platform.SetPenStyle(graphics::kSolidLine, 0, LineThickness(size));
  platform.SetPenColour(graphics::kPink);
  platform.DrawLine(c, c, pointX, c);
  platform.SetPenColour(graphics::kCyan);
  platform.DrawLine(pointX, c, pointX, pointY);
  platform.SetPenColour(graphics::kYellow);
  platform.DrawLine(c, c, pointX, pointY);
}

void DrawSineGraph(Platform& platform, int size) {
  constexpr std::uint8_t kLightGreen = 10;
  // The y range goes 0.3 beyond the sine's own -1 to 1 on both sides, which leaves a margin around
  // the crests.
  funcplot::PlotGraph(platform, [](double x) { return std::sin(static_cast<long double>(x)); },
                      {.xMin = -4,
                       .xMax = 4,
                       .yMin = -1.3,
                       .yMax = 1.3,
                       .area = {0, 0, size - 1, size - 1},
                       .segments = size,
                       .showAxes = true,
                       .curveColour = kLightGreen});
}

}  // namespace

void DrawIcon(Platform& platform, std::string_view program, int size) {
  // A name added to kIconPrograms needs its own test here, or nothing is drawn for it.
  if (program == "lifegame") DrawGlider(platform, size);
  if (program == "trigstudy") DrawUnitCircle(platform, size);
  if (program == "funcplot") DrawSineGraph(platform, size);
}

}  // namespace desktop
