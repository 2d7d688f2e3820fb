#include "trigstudy/trig_drawing.h"

#include <cmath>
#include <string>

#include "graphics/core/pixel_round.h"
#include "trigstudy/value_text.h"

namespace trigstudy {

namespace {

using graphics::Platform;

// Each position is rounded once, from the long double value of its whole expression.
std::int16_t Pixel(long double value) {
  return static_cast<std::int16_t>(graphics::PixelRound(value));
}

constexpr long double kLabelDistance = 1.35L;  // the angle's name stands 1.35 arc radii out

// Texts are anchored at the centre of their bottom row. Each text's place is worked out as a point
// near its top-left corner, rounded, and then moved by a whole number of pixels to that anchor; the
// move comes after the rounding, since moving the real value would change a pixel at each half.
// The moves below are those whole numbers: right of the rounded point, and down from it.
constexpr int kValueTextsLeft = 35;      // the value texts are rounded 35 pixels further left
constexpr int kRadiansTextDown = 13;     // "Rad=", above the axis
constexpr int kDegreesTextDown = 15;     // "Gra=", below the axis
constexpr int kCurveValueTextDown = 10;  // "Cos=" and "Sin=", above their markers
constexpr int kRadiusLabelDown = 10;     // "1" on the radius
constexpr int kSineLabelRight = 25;      // "Sin(O)" beside the sine projection
constexpr int kCosineLabelRight = 30;    // "Cos(O)" beside the cosine projection
constexpr int kCosineLabelDown = 12;
constexpr int kAngleNameRight = 5;  // "O" in the middle of the angle
constexpr int kAngleNameDown = 13;

// The first line of each direction is the axis through the centre, in white; the rest dark grey.
void DrawGrid(Platform& platform, const TrigBackdrop& b) {
  platform.SetPenColour(graphics::kWhite);
  for (std::int16_t x : b.columnsForward) {
    platform.DrawLine(x, 0, x, b.maxY);
    platform.SetPenColour(graphics::kDarkGrey);
  }
  for (std::int16_t x : b.columnsBackward) platform.DrawLine(x, 0, x, b.maxY);

  platform.SetPenColour(graphics::kWhite);
  for (std::int16_t y : b.rowsForward) {
    platform.DrawLine(0, y, b.maxX, y);
    platform.SetPenColour(graphics::kDarkGrey);
  }
  for (std::int16_t y : b.rowsBackward) platform.DrawLine(0, y, b.maxX, y);
}

void DrawCurve(Platform& platform, const std::vector<CurvePoint>& points, graphics::Colour colour) {
  platform.MovePen(points.front().x, points.front().y);
  platform.SetPenColour(colour);
  for (std::size_t k = 1; k < points.size(); ++k) platform.LineToPoint(points[k].x, points[k].y);
}

void DrawAngleArc(Platform& platform, const TrigScene& s) {
  const std::vector<double> parameters = ArcParameters(s.angle, s.angleSign);
  // With no arc there is nothing to close, and a closing line would start from the last text.
  if (parameters.empty()) return;
  const ScenePoint first = ArcPoint(s, parameters.front());
  platform.MovePen(Pixel(first.x), Pixel(first.y));
  for (std::size_t k = 1; k < parameters.size(); ++k) {
    const ScenePoint point = ArcPoint(s, parameters[k]);
    platform.LineToPoint(Pixel(point.x), Pixel(point.y));
  }
  platform.LineToPoint(Pixel(static_cast<long double>(kArcRadius) + s.centreX), Pixel(s.centreY));
}

// The columns the angle gives: its tick on the curves' axis, and the anchor of the value texts.
struct AngleColumns {
  std::int16_t tick;
  std::int16_t text;
};

AngleColumns AngleColumnsOf(const TrigScene& s) {
  const long double R = s.unit, X0 = s.centreX, angle = s.angle;
  return {Pixel(R * angle + X0),
          static_cast<std::int16_t>(Pixel(R * angle + X0 - kValueTextsLeft) + kValueTextsLeft)};
}

// The angle's tick on the horizontal axis, with its value in radians above and degrees below.
void DrawAngleValues(Platform& platform, const TrigScene& s, AngleColumns at) {
  const long double Y0 = s.centreY;
  const AngleTexts texts = AngleTextsOf(s.angle);
  platform.SetPenColour(graphics::kWhite);
  platform.DrawLine(at.tick, Pixel(Y0 - 8), at.tick, Pixel(Y0 + 8));
  platform.DrawTextAt(at.text, Pixel(Y0 - 20) + kRadiansTextDown, "Rad=" + texts.radians);
  platform.DrawTextAt(at.text, Pixel(Y0 + 10) + kDegreesTextDown, "Gra=" + texts.degrees);
}

// A dot on each curve at the angle, with the curve's value above it.
void DrawCurveValues(Platform& platform, const TrigScene& s, AngleColumns at) {
  const long double R = s.unit, Y0 = s.centreY, angle = s.angle;
  const long double cosine = std::cos(angle);
  const long double sine = std::sin(angle);
  const AngleTexts texts = AngleTextsOf(s.angle);
  platform.SetPenColour(graphics::kPink);
  platform.DrawCircle(at.tick, Pixel(Y0 - cosine * R), 3);
  platform.DrawTextAt(at.text, Pixel(Y0 - cosine * R - 16) + kCurveValueTextDown,
                      "Cos=" + texts.cosine);
  platform.SetPenColour(graphics::kCyan);
  platform.DrawCircle(at.tick, Pixel(Y0 - sine * R), 3);
  platform.DrawTextAt(at.text, Pixel(Y0 - sine * R - 16) + kCurveValueTextDown,
                      "Sin=" + texts.sine);
}

// The thick radius to the point on the circle, its cosine and sine projections, and a dot at each
// of their three ends.
void DrawRadiusAndProjections(Platform& platform, const TrigScene& s) {
  const std::int16_t centreX = Pixel(s.centreX);
  const std::int16_t centreY = Pixel(s.centreY);
  const std::int16_t pointX = Pixel(s.pointX);
  const std::int16_t pointY = Pixel(s.pointY);
  platform.SetPenStyle(graphics::kSolidLine, 0, 3);
  platform.SetPenColour(graphics::kYellow);
  platform.DrawLine(centreX, centreY, pointX, pointY);
  platform.SetPenColour(graphics::kPink);
  platform.DrawLine(centreX, centreY, pointX, centreY);
  platform.SetPenColour(graphics::kCyan);
  platform.DrawLine(pointX, centreY, pointX, pointY);
  platform.SetPenColour(graphics::kWhite);
  platform.DrawCircle(centreX, centreY, 3);
  platform.DrawCircle(pointX, pointY, 3);
  platform.DrawCircle(pointX, centreY, 3);
  platform.SetPenStyle(graphics::kSolidLine, 0, 1);
}

// "1" on the radius, and the projections' names, each on the side away from the centre and away
// from the point.
void DrawLabels(Platform& platform, const TrigScene& s) {
  const long double X0 = s.centreX, Y0 = s.centreY, Px = s.pointX, Py = s.pointY;
  const long double midX = (Px + X0) / 2;
  const long double midY = (Py + Y0) / 2;
  platform.SetPenColour(graphics::kYellow);
  platform.DrawTextAt(Pixel(midX - 4), Pixel(midY - 5) + kRadiusLabelDown, "1");
  platform.SetPenColour(graphics::kCyan);
  platform.DrawTextAt(Pixel(30 * s.pointSide + Px - 22) + kSineLabelRight, Pixel(midY - 6),
                      "Sin(O)");
  platform.SetPenColour(graphics::kPink);
  platform.DrawTextAt(Pixel(midX - 22) + kCosineLabelRight,
                      Pixel((Y0 - 6) + 12 * s.angleSign) + kCosineLabelDown, "Cos(O)");
}

// The small arc from the axis to the radius, and the angle's name "O" outside its middle.
void DrawAngleWithName(Platform& platform, const TrigScene& s) {
  const long double X0 = s.centreX, Y0 = s.centreY, angle = s.angle;
  platform.SetPenColour(graphics::kYellow);
  DrawAngleArc(platform, s);
  const long double half = angle / 2;
  platform.DrawTextAt(
      Pixel(std::cos(half) * kArcRadius * kLabelDistance + X0 - 4) + kAngleNameRight,
      Pixel(Y0 - std::sin(half) * kArcRadius * kLabelDistance - 5) + kAngleNameDown, "O");
}

}  // namespace

void DrawTrigFrame(Platform& platform, const TrigScene& s, std::int16_t maxX, std::int16_t maxY) {
  DrawTrigFrame(platform, s, MakeTrigBackdrop(s, maxX, maxY));
}

void DrawTrigFrame(Platform& platform, const TrigScene& s, const TrigBackdrop& backdrop) {
  const AngleColumns at = AngleColumnsOf(s);
  DrawGrid(platform, backdrop);
  platform.SetPenColour(graphics::kLightGrey);
  platform.DrawCircle(Pixel(s.centreX), Pixel(s.centreY), Pixel(s.unit));
  DrawAngleValues(platform, s, at);
  DrawCurve(platform, backdrop.cosine, graphics::kPink);
  DrawCurve(platform, backdrop.sine, graphics::kCyan);
  DrawCurveValues(platform, s, at);
  DrawRadiusAndProjections(platform, s);
  DrawLabels(platform, s);
  DrawAngleWithName(platform, s);
}

}  // namespace trigstudy
