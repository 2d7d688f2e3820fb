#include <cmath>

#include "desktop/icon_design.h"
#include "graphics/core/colour.h"

namespace desktop {
namespace {

using graphics::Platform;

// Lines one pixel wide look faint from 48 pixels up.
std::int16_t LineThickness(int size) { return size >= 48 ? 3 : 1; }

// The unit circle with an angle, its radius, cosine and sine.
void DrawUnitCircle(Platform& platform, int size) {
  const long double centre = (size - 1) / 2.0L;
  const long double radius = size * 0.4L;
  const long double angle = 0.9L;  // about 52 degrees: cosine and sine both clearly seen
  const std::int16_t c = IconPixel(centre), last = static_cast<std::int16_t>(size - 1);
  const std::int16_t pointX = IconPixel(centre + radius * std::cos(angle));
  const std::int16_t pointY = IconPixel(centre - radius * std::sin(angle));
  platform.SetPenStyle(graphics::kSolidLine, 0, 1);
  platform.SetPenColour(graphics::kWhite);
  platform.DrawLine(0, c, last, c);
  platform.DrawLine(c, 0, c, last);
  platform.SetPenColour(graphics::kLightGrey);
  platform.DrawCircle(c, c, IconPixel(radius));
  platform.SetPenStyle(graphics::kSolidLine, 0, LineThickness(size));
  platform.SetPenColour(graphics::kPink);
  platform.DrawLine(c, c, pointX, c);
  platform.SetPenColour(graphics::kCyan);
  platform.DrawLine(pointX, c, pointX, pointY);
  platform.SetPenColour(graphics::kYellow);
  platform.DrawLine(c, c, pointX, pointY);
}

}  // namespace

const IconDesign kIconDesign{"trigstudy", DrawUnitCircle};

}  // namespace desktop
