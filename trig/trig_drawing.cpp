#include "trig/trig_drawing.h"

#include <cmath>
#include <string>

#include "graphics/pixel_round.h"
#include "trig/value_text.h"

namespace trig {

namespace {

using graphics::Platform;

// Each position is rounded once, from the long double value of its whole expression.
std::int16_t Pixel(long double value) {
  return static_cast<std::int16_t>(graphics::PixelRound(value));
}

constexpr long double kLabelDistance = 1.35L;  // the angle's name stands 1.35 arc radii out

// The first line of each direction is the axis through the centre, in white; the rest dark grey.
void DrawGrid(Platform& platform, const TrigScene& s, std::int16_t maxX, std::int16_t maxY) {
  platform.SetPenColour(graphics::kWhite);
  const GridLines columns = GridPositions(s.centreX, s.unit, maxX);
  for (double g : columns.forward) {
    platform.DrawLine(Pixel(g), 0, Pixel(g), maxY);
    platform.SetPenColour(graphics::kDarkGrey);
  }
  for (double h : columns.backward) platform.DrawLine(Pixel(h), 0, Pixel(h), maxY);

  platform.SetPenColour(graphics::kWhite);
  const GridLines rows = GridPositions(s.centreY, s.unit, maxY);
  for (double g : rows.forward) {
    platform.DrawLine(0, Pixel(g), maxX, Pixel(g));
    platform.SetPenColour(graphics::kDarkGrey);
  }
  for (double h : rows.backward) platform.DrawLine(0, Pixel(h), maxX, Pixel(h));
}

// A curve y = centreY - f(t) * unit over one turn, started at the exact -pi.
template <typename Function>
void DrawCurve(Platform& platform, const TrigScene& s, graphics::Colour colour, Function f) {
  const long double R = s.unit, X0 = s.centreX, Y0 = s.centreY;
  platform.MovePen(Pixel(X0 - kPi * R), Pixel(Y0 - f(-kPi) * R));
  platform.SetPenColour(colour);
  for (double t : CurveParameters()) platform.LineToPoint(Pixel(R * t + X0), Pixel(Y0 - f(t) * R));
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

}  // namespace

void DrawTrigFrame(Platform& platform, const TrigScene& s, std::int16_t maxX, std::int16_t maxY) {
  // The scene's kept values, read as long double so that every expression below is extended.
  const long double R = s.unit, X0 = s.centreX, Y0 = s.centreY, Px = s.pointX, Py = s.pointY;
  const long double angle = s.angle;
  const long double cosine = std::cos(angle);
  const long double sine = std::sin(angle);
  const std::int16_t angleX = Pixel(R * angle + X0);
  // The value texts round 35 pixels further left and move back: a different pixel only at a half.
  const std::int16_t textX = static_cast<std::int16_t>(Pixel(R * angle + X0 - 35) + 35);

  DrawGrid(platform, s, maxX, maxY);

  platform.SetPenColour(graphics::kLightGrey);
  platform.DrawCircle(Pixel(X0), Pixel(Y0), Pixel(R));

  platform.SetPenColour(graphics::kWhite);
  platform.DrawLine(angleX, Pixel(Y0 - 8), angleX, Pixel(Y0 + 8));
  platform.DrawTextAt(textX, Pixel(Y0 - 20) + 13,
                      "Rad=" + ValueText(angle, ValuePrecision::kDouble));
  platform.DrawTextAt(textX, Pixel(Y0 + 10) + 15,
                      "Gra=" + ValueText(180 * angle / kPi, ValuePrecision::kExtended));

  DrawCurve(platform, s, graphics::kPink, [](long double t) { return std::cos(t); });
  DrawCurve(platform, s, graphics::kCyan, [](long double t) { return std::sin(t); });

  platform.SetPenColour(graphics::kPink);
  platform.DrawCircle(angleX, Pixel(Y0 - cosine * R), 3);
  platform.DrawTextAt(textX, Pixel(Y0 - cosine * R - 16) + 10,
                      "Cos=" + ValueText(cosine, ValuePrecision::kExtended));
  platform.SetPenColour(graphics::kCyan);
  platform.DrawCircle(angleX, Pixel(Y0 - sine * R), 3);
  platform.DrawTextAt(textX, Pixel(Y0 - sine * R - 16) + 10,
                      "Sin=" + ValueText(sine, ValuePrecision::kExtended));

  const std::int16_t centreX = Pixel(X0);
  const std::int16_t centreY = Pixel(Y0);
  const std::int16_t pointX = Pixel(Px);
  const std::int16_t pointY = Pixel(Py);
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

  const long double midX = (Px + X0) / 2;
  const long double midY = (Py + Y0) / 2;
  platform.SetPenColour(graphics::kYellow);
  platform.DrawTextAt(Pixel(midX - 4), Pixel(midY - 5) + 10, "1");
  // The projection labels stand on the side away from the centre and away from the point.
  platform.SetPenColour(graphics::kCyan);
  platform.DrawTextAt(Pixel(30 * s.pointSide + Px - 22) + 25, Pixel(midY - 6), "Sin(O)");
  platform.SetPenColour(graphics::kPink);
  platform.DrawTextAt(Pixel(midX - 22) + 30, Pixel((Y0 - 6) + 12 * s.angleSign) + 12, "Cos(O)");

  platform.SetPenColour(graphics::kYellow);
  DrawAngleArc(platform, s);
  const long double half = angle / 2;
  platform.DrawTextAt(Pixel(std::cos(half) * kArcRadius * kLabelDistance + X0 - 4) + 5,
                      Pixel(Y0 - std::sin(half) * kArcRadius * kLabelDistance - 5) + 13, "O");
}

}  // namespace trig
